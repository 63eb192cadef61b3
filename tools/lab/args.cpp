/*
 * Turns the words after the program name into Options or a single ArgError, and holds the help
 * text. parse_args hands them to a Parser, which maps the first word to a Command and then walks
 * the rest in order. A word starting with '-' must be an option that command takes, per `takes`,
 * and may consume the next word as its value; other words fill the command's positional slots.
 * finish then checks that each command has what it needs and fills in the default player, and the
 * first error stops parsing.
 */
#include "args.h"

#include "game/player.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace tamblor::lab {

namespace {

// Linear search over player_names; names must match exactly.
bool known_player(const std::string& name) {
    const auto names = player_names();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Comma-separated names, used in error messages and at the end of the help text.
std::string player_list() {
    std::string list;
    for (std::string_view n : player_names())
        list += (list.empty() ? "" : ", ") + std::string(n);
    return list;
}

// from_chars must consume the whole text, so "12x", " 12" or "+12" fail, as do "-1" for an
// unsigned type and any value overflowing T. Empty text is rejected outright, and lo and hi are
// both allowed.
template <class T> std::optional<T> number(const std::string& text, T lo, T hi) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value < lo || value > hi)
        return std::nullopt;
    return value;
}

// Matches are exact and case-sensitive; "help", "--help", "-h" and "--version" are also accepted
// as the first word.
std::optional<Command> command_of(const std::string& word) {
    if (word == "odds")
        return Command::Odds;
    if (word == "play")
        return Command::Play;
    if (word == "duel")
        return Command::Duel;
    if (word == "replay")
        return Command::Replay;
    if (word == "fit")
        return Command::Fit;
    if (word == "position")
        return Command::Position;
    if (word == "signature")
        return Command::Signature;
    if (word == "analyse")
        return Command::Analyse;
    if (word == "hint")
        return Command::Hint;
    if (word == "calibrate")
        return Command::Calibrate;
    if (word == "help" || word == "--help" || word == "-h")
        return Command::Help;
    if (word == "--version")
        return Command::Version;
    return std::nullopt;
}

// Which options each command takes.
bool takes(Command c, const std::string& option) {
    // The four commands that play games share --games and --seed.
    const bool games =
        c == Command::Play || c == Command::Duel || c == Command::Fit || c == Command::Calibrate;
    // Every command except fit takes --json, help and version included. Any option not listed
    // below, such as "-" alone, is rejected as unknown.
    if (option == "--json")
        return c != Command::Fit;
    if (option == "--threads")
        return games || c == Command::Signature || c == Command::Analyse;
    if (option == "--game")
        return c == Command::Analyse;
    if (option == "--fit")
        return c == Command::Calibrate;
    if (option == "--games" || option == "--seed")
        return games;
    if (option == "--moves")
        return c == Command::Position;
    if (option == "--budget" || option == "--record")
        return c == Command::Play || c == Command::Duel;
    if (option == "--player")
        return c == Command::Play || c == Command::Fit;
    return false;
}

// Holds a reference to the argument list, so the list must outlive the Parser. m_i is the shared
// cursor: option() advances it past a value, and run's loop then steps beyond that value.
class Parser {
public:
    explicit Parser(const std::vector<std::string>& args) : m_args(args) {}

    ParseResult run() {
        // No words at all return the Options exactly as default-constructed.
        if (m_args.empty())
            return m_options;
        const auto command = command_of(m_args[0]);
        if (!command)
            return ArgError{m_args[0], "unknown command (odds, play, duel, replay, fit, position, "
                                       "signature, analyse, hint, calibrate, help)"};
        m_options.command = *command;
        for (m_i = 1; m_i < m_args.size(); ++m_i) {
            if (auto error = one(m_args[m_i]))
                return *error;
        }
        return finish();
    }

private:
    std::optional<ArgError> one(const std::string& arg) {
        // --help anywhere switches the command but parsing goes on: in "duel A --help B", A
        // becomes a player, and B is then an unexpected argument for help.
        if (arg == "--help" || arg == "-h") {
            m_options.command = Command::Help;
            return std::nullopt;
        }
        // Any word starting with '-' is read as an option, so a positional argument cannot begin
        // with one.
        if (arg.starts_with("-")) {
            if (!takes(m_options.command, arg))
                return ArgError{arg, "unknown option for this command"};
            return option(arg);
        }
        return positional(arg);
    }

    // Duel collects its first two words as players, replay and analyse one file, and hint one
    // position. Position takes one text unless --moves was given; every word beyond these slots is
    // an error.
    std::optional<ArgError> positional(const std::string& arg) {
        const Command c = m_options.command;
        if (c == Command::Duel && m_options.players.size() < 2)
            return add_player(arg);
        if ((c == Command::Replay || c == Command::Analyse) && m_options.file.empty()) {
            m_options.file = arg;
            return std::nullopt;
        }
        if (c == Command::Hint && m_options.position.empty()) {
            m_options.position = arg;
            return std::nullopt;
        }
        if (c == Command::Position && m_options.position.empty() && !m_options.moves) {
            m_options.position = arg;
            return std::nullopt;
        }
        return ArgError{arg, "unexpected argument"};
    }

    std::optional<ArgError> add_player(const std::string& name) {
        if (!known_player(name))
            return ArgError{name, "unknown player (" + player_list() + ")"};
        m_options.players.push_back(name);
        return std::nullopt;
    }

    // The two flags take no value; every other option consumes the next word, even one starting
    // with '-': "--games --json" reports --json as a bad value.
    std::optional<ArgError> option(const std::string& name) {
        if (name == "--json") {
            m_options.json = true;
            return std::nullopt;
        }
        if (name == "--fit") {
            m_options.fit = true;
            return std::nullopt;
        }
        if (m_i + 1 >= m_args.size())
            return ArgError{name, "needs a value"};
        const std::string& value = m_args[++m_i];
        if (name == "--player") {
            // --player is a single option, so play and fit run exactly one player.
            if (!m_options.players.empty())
                return ArgError{name, "given twice"};
            return add_player(value);
        }
        if (name == "--moves") {
            // Together with the check in positional(), a position text and --moves exclude each
            // other in either order.
            if (!m_options.position.empty())
                return ArgError{name, "a position text or --moves, not both"};
            m_options.position = value;
            m_options.moves = true;
            return std::nullopt;
        }
        if (name == "--record") {
            if (value.empty())
                return ArgError{name, "needs a file name"};
            m_options.record = value;
            return std::nullopt;
        }
        // The options left after the ones above are the numeric ones; given what `takes` allows,
        // the final branch of numeric handles --threads.
        return numeric(name, value);
    }

    std::optional<ArgError> numeric(const std::string& name, const std::string& value) {
        constexpr long long Max_Games = 100'000'000;
        // Its message prefixes every range note, giving e.g. "bad value 'abc': a whole number from
        // 1 to 256".
        const ArgError bad{name, "bad value '" + value + "'"};
        if (name == "--games") {
            const auto n = number<long long>(value, 1, Max_Games);
            if (!n)
                return ArgError{name, bad.message + ": a whole number from 1 to 100000000"};
            m_options.games = *n;
        } else if (name == "--seed") {
            // The range spans every uint64_t, so only non-digits or overflow such as
            // 18446744073709551616 fail.
            const auto n =
                number<std::uint64_t>(value, 0, std::numeric_limits<std::uint64_t>::max());
            if (!n)
                return ArgError{name, bad.message + ": a whole number from 0 to 2^64-1"};
            m_options.seed = *n;
        } else if (name == "--game") {
            const auto n = number<long long>(value, 1, Max_Games);
            if (!n)
                return ArgError{name, bad.message + ": a whole number from 1 to 100000000"};
            m_options.game = *n;
        } else if (name == "--budget") {
            const auto n = number<long long>(value, 0, 3'600'000);
            if (!n)
                return ArgError{name, bad.message + ": milliseconds from 0 to 3600000"};
            m_options.budget_ms = *n;
        } else {
            const auto n = number<int>(value, 1, 256);
            if (!n)
                return ArgError{name, bad.message + ": a whole number from 1 to 256"};
            m_options.threads = *n;
        }
        return std::nullopt;
    }

    // Runs after every word is read, so these checks do not depend on argument order; help,
    // version and the other commands need nothing more.
    ParseResult finish() {
        const Command c = m_options.command;
        if (c == Command::Duel && m_options.players.size() != 2)
            return ArgError{"duel", "needs two player names (" + player_list() + ")"};
        if (c == Command::Replay && m_options.file.empty())
            return ArgError{"replay", "needs a record file"};
        if (c == Command::Analyse && m_options.file.empty())
            return ArgError{"analyse", "needs a record file or a games log"};
        if (c == Command::Hint && m_options.position.empty())
            return ArgError{"hint", "needs a position text or a game's moves"};
        if (c == Command::Position && m_options.position.empty())
            return ArgError{"position", "needs a position text or --moves MOVES"};
        // Play defaults to Strongest_Player and fit to "lookahead" when no --player was given.
        if ((c == Command::Play || c == Command::Fit) && m_options.players.empty())
            m_options.players.emplace_back(c == Command::Play ? Strongest_Player : "lookahead");
        return m_options;
    }

    const std::vector<std::string>& m_args;
    std::size_t m_i = 0;
    Options m_options;
};

} // namespace

// The Parser is a temporary bound to `args`, which outlives it for the whole call.
ParseResult parse_args(const std::vector<std::string>& args) {
    return Parser(args).run();
}

// The players line is built at run time from player_names, so it always lists the current players.
std::string help_text() {
    return "usage: tamblor-lab COMMAND [OPTIONS]\n"
           "\n"
           "commands:\n"
           "  odds                  the chance that a throw names each cell, and the dice facts\n"
           "  play                  plays games with one player and prints the outcome table\n"
           "  duel A B              both players face the same throws game by game\n"
           "  replay FILE           replays a record file or a games log and checks every\n"
           "                        game's outcome\n"
           "  fit                   fits the evaluation weights to simulated games\n"
           "  position TEXT         checks a position text and shows the position\n"
           "  position --moves M    plays the moves M (tABC rCR ...) from a new game and\n"
           "                        shows the position text they lead to\n"
           "  signature             one number from a fixed set of seeded games of every\n"
           "                        player; it changes only when the rules or the play do\n"
           "  analyse FILE          analyses every game of a record file or a games log:\n"
           "                        each stone's loss against the best cell, each throw's\n"
           "                        luck, and the game's summary\n"
           "  hint POSITION         every legal cell with its value, best first; POSITION\n"
           "                        is a position text or a game's moves (t548 r23 ...)\n"
           "  calibrate             checks the values against the outcomes of seeded games\n"
           "                        of the strongest player, tenth by tenth\n"
           "  help                  this text\n"
           "\n"
           "options:\n"
           "  --player NAME         play, fit: the player (default: the strongest)\n"
           "  --games N             play, duel, fit, calibrate: games to play (default 1000)\n"
           "  --seed S              play, duel, fit, calibrate: first seed; game i uses a\n"
           "                        seed derived from S and i (default 1)\n"
           "  --budget MS           play, duel: time cap per decision in milliseconds\n"
           "  --threads T           play, duel, fit, calibrate, analyse, signature: threads\n"
           "                        (default: every core)\n"
           "  --game N              analyse: only game N of the file (from 1)\n"
           "  --fit                 calibrate: fit the map from estimate to expected score\n"
           "                        and print it as C++ instead\n"
           "  --record FILE         play, duel: one line per game (duel: A's game, then B's):\n"
           "                        tABC a throw (die 1, 2, 3), rCR a red stone\n"
           "                        (column, row), last =W:RED:BLUE (W, L or D)\n"
           "  --json                machine-readable output\n"
           "  --version             the version, and nothing else\n"
           "\n"
           "exit status: 0 done, 1 a replayed game does not check out, a player named an\n"
           "illegal cell or calibrate found a tenth off, 2 a bad argument, a file that\n"
           "cannot be read or written, or a game or position analyse or hint cannot read\n"
           "\n"
           "players: " +
           player_list() + "\n";
}

} // namespace tamblor::lab
