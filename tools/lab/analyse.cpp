/*
 * Implements the analyse and hint commands, writing results to `out` and every complaint to `err`.
 * analyse_command parses each non-blank line of a file with parse_log_line, optionally keeps one
 * game, and runs analyse_game on the games in parallel through run_parallel. It then pools every
 * action into one summary and a Distribution of losses and lucks, and prints text or JSON.
 * hint_command turns a position text or a move list into a Position and prints value_cells for it.
 * Any read, parse or play error returns 2; success returns 0, and the helpers build the output
 * strings with fixed decimals through format.
 */
#include "analyse.h"

#include "escape.h"
#include "parallel.h"
#include "record_file.h"

#include "game/analysis.h"
#include "game/position_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <variant>
#include <vector>

namespace tamblor::lab {

namespace {

// Gives the word used both in the text lines and in the JSON "class" field; a value outside the
// four cases yields an empty string.
std::string choice_name(ChoiceClass c) {
    switch (c) {
    case ChoiceClass::Good:
        return "good";
    case ChoiceClass::Doubtful:
        return "doubtful";
    case ChoiceClass::Bad:
        return "bad";
    case ChoiceClass::VeryBad:
        return "very bad";
    }
    return "";
}

std::string luck_name(LuckClass c) {
    switch (c) {
    case LuckClass::Ordinary:
        return "ordinary";
    case LuckClass::Lucky:
        return "lucky";
    case LuckClass::Unlucky:
        return "unlucky";
    }
    return "";
}

// A move is printed as a throw token when it holds a Throw, and is otherwise read as a Cell and
// printed as a stone token.
std::string move_text(const RecordMove& m) {
    if (const auto* t = std::get_if<Throw>(&m))
        return throw_token(*t);
    return stone_token(std::get<Cell>(m));
}

// Fills a 64-byte buffer with snprintf, so a result longer than 63 characters is cut short rather
// than overrunning.
std::string format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The q-quantile (0..1) of sorted values, by the nearest rank.
double quantile(const std::vector<double>& sorted, double q) {
    if (sorted.empty())
        return 0;
    // Nearest rank: with 10 values and q = 0.75, ceil(7.5) = 8, giving index 7, the eighth
    // smallest; q = 0 gives i = 0 and index 0, and the min keeps q = 1 or above at the last
    // element.
    const auto i = static_cast<std::size_t>(std::ceil(q * static_cast<double>(sorted.size())));
    return sorted[std::min(sorted.size() - 1, i == 0 ? 0 : i - 1)];
}

// Keeps each game's line in the file so that a later analysis error and the output can name it;
// blank lines are counted in this number too.
struct LineGame {
    long long line = 0; // from 1
    GameRecord record;
};

std::string summary_text(const GameSummary& s) {
    return std::to_string(s.stones) + " stones, points lost " + format("%.1f", s.points_lost) +
           ", mean loss per stone " + format("%.2f", s.mean_loss) + ", luck total " +
           format("%+.1f", s.luck_total) + ", rating " + format("%.2f", s.rating);
}

std::string summary_json(const GameSummary& s) {
    return "{\"stones\": " + std::to_string(s.stones) +
           ", \"points_lost\": " + format("%.3f", s.points_lost) +
           ", \"luck_total\": " + format("%.3f", s.luck_total) +
           ", \"mean_loss\": " + format("%.4f", s.mean_loss) +
           ", \"rating\": " + format("%.3f", s.rating) + "}";
}

// The text numbers actions from 1, while action_json keeps the index from 0; stones show chosen,
// best and loss, throws show a signed luck.
std::string action_text(const ActionAnalysis& a) {
    std::string text = "  " + std::to_string(a.index + 1) + " " + move_text(a.move) + "  value " +
                       format("%.1f", a.value);
    if (a.is_stone())
        return text + "  chosen " + format("%.1f", a.chosen) + "  best " + format("%.1f", a.best) +
               " (" + stone_token(a.best_cell) + ")  loss " + format("%.1f", a.loss) + "  " +
               choice_name(a.choice) + "\n";
    return text + "  luck " + format("%+.1f", a.luck) + "  " + luck_name(a.luck_class) + "\n";
}

std::string action_json(const ActionAnalysis& a) {
    std::string text = "{\"index\": " + std::to_string(a.index) + ", \"move\": \"" +
                       move_text(a.move) + "\", \"value\": " + format("%.3f", a.value);
    if (a.is_stone())
        return text + ", \"chosen\": " + format("%.3f", a.chosen) +
               ", \"best\": " + format("%.3f", a.best) + ", \"best_cell\": \"" +
               stone_token(a.best_cell) + "\", \"loss\": " + format("%.3f", a.loss) +
               ", \"class\": \"" + choice_name(a.choice) + "\"}";
    return text + ", \"luck\": " + format("%.3f", a.luck) + ", \"class\": \"" +
           luck_name(a.luck_class) + "\"}";
}

// The losses of every stone and the luck of every throw over all games,
// by quantile: what the classes' thresholds are chosen from.
struct Distribution {
    // One loss per stone and one luck per throw, over every game passed to add.
    std::vector<double> losses, lucks;

    // Each action goes to losses with its loss when it is a stone, and to lucks with its luck
    // otherwise.
    void add(const GameAnalysis& g) {
        for (const ActionAnalysis& a : g.actions)
            (a.is_stone() ? losses : lucks).push_back(a.is_stone() ? a.loss : a.luck);
    }
    // Must run after the last add and before text or json, since quantile reads its input as
    // already sorted.
    void finish() {
        std::sort(losses.begin(), losses.end());
        std::sort(lucks.begin(), lucks.end());
    }
    static constexpr std::array<double, 5> Loss_Q = {0.5, 0.75, 0.9, 0.95, 0.99};
    static constexpr std::array<double, 7> Luck_Q = {0.01, 0.05, 0.1, 0.5, 0.9, 0.95, 0.99};

    std::string text() const {
        std::string t = "loss per stone by quantile:";
        for (double q : Loss_Q)
            t += " p" + format("%.0f", q * 100) + " " + format("%.2f", quantile(losses, q));
        t += "\nluck per throw by quantile:";
        for (double q : Luck_Q)
            t += " p" + format("%.0f", q * 100) + " " + format("%+.2f", quantile(lucks, q));
        return t + "\n";
    }
    std::string json() const {
        std::string t = "{\"stones\": " + std::to_string(losses.size()) +
                        ", \"throws\": " + std::to_string(lucks.size()) + ", \"loss\": {";
        for (std::size_t i = 0; i < Loss_Q.size(); ++i)
            t += (i ? ", \"p" : "\"p") + format("%.0f", Loss_Q[i] * 100) +
                 "\": " + format("%.3f", quantile(losses, Loss_Q[i]));
        t += "}, \"luck\": {";
        for (std::size_t i = 0; i < Luck_Q.size(); ++i)
            t += (i ? ", \"p" : "\"p") + format("%.0f", Luck_Q[i] * 100) +
                 "\": " + format("%.3f", quantile(lucks, Luck_Q[i]));
        return t + "}}";
    }
};

} // namespace

int analyse_command(const std::string& file, std::optional<long long> game, int threads, bool json,
                    std::ostream& out, std::ostream& err) {
    std::string why = unreadable(file);
    std::ifstream in;
    if (why.empty()) {
        // Cleared so that a value left by an earlier call is not reported as the reason the open
        // failed.
        errno = 0;
        in.open(file, std::ios::binary);
        if (!in)
            why = errno ? std::strerror(errno) : "cannot be opened";
    }
    if (!why.empty()) {
        err << "tamblor-lab: analyse: cannot read '" << file << "': " << why << "\n";
        return 2;
    }
    std::vector<LineGame> games;
    std::string line;
    // n counts every line read, blank ones included, so reported numbers match the file's own
    // lines.
    for (long long n = 1; std::getline(in, line); ++n) {
        // Lines holding only spaces, tabs or carriage returns are skipped, which also covers files
        // with CRLF endings.
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        const auto parsed = parse_log_line(line);
        if (const auto* e = std::get_if<RecordError>(&parsed)) {
            err << "tamblor-lab: analyse: " << file << ":" << n << ": "
                << (e->token.empty() ? "" : "'" + shown_token(e->token) + "': ") << e->message
                << "\n";
            // The first unreadable line ends the command before any game is analysed.
            return 2;
        }
        games.push_back({n, std::get<LoggedGame>(parsed).record});
    }
    // End of file also stops getline, so only bad(), a real read failure, counts as an error here.
    if (in.bad()) {
        err << "tamblor-lab: analyse: reading '" << file << "' failed\n";
        return 2;
    }
    if (game) {
        // Only the upper bound is checked here; the argument parser accepts --game from 1. A file
        // of 3 games with --game 5 reports "holds 3 games", and an empty file rejects any --game.
        if (*game > static_cast<long long>(games.size())) {
            err << "tamblor-lab: analyse: --game " << *game << ": '" << file << "' holds "
                << games.size() << (games.size() == 1 ? " game\n" : " games\n");
            return 2;
        }
        // The list shrinks to the chosen game, keeping its line; `first` below restores its number
        // for the output.
        games = {games[static_cast<std::size_t>(*game - 1)]};
    }
    // Sized up front so that each parallel task writes only its own slot k and the vector never
    // grows during the run.
    std::vector<std::variant<GameAnalysis, RecordError>> results(games.size());
    run_parallel(static_cast<long long>(games.size()), threads, "games", [&](long long i) {
        const auto k = static_cast<std::size_t>(i);
        results[k] = analyse_game(games[k].record);
    });
    std::vector<ActionAnalysis> every_stone_and_throw;
    Distribution spread;
    // Results are checked in file order, so the earliest failing game is the one named, however
    // the threads finished; any failure returns 2 before anything is written to `out`.
    for (std::size_t k = 0; k < results.size(); ++k) {
        if (const auto* e = std::get_if<RecordError>(&results[k])) {
            err << "tamblor-lab: analyse: " << file << ":" << games[k].line << ": "
                << (e->token.empty() ? "" : "'" + shown_token(e->token) + "': ") << e->message
                << "\n";
            return 2;
        }
        const GameAnalysis& g = std::get<GameAnalysis>(results[k]);
        every_stone_and_throw.insert(every_stone_and_throw.end(), g.actions.begin(),
                                     g.actions.end());
        spread.add(g);
    }
    spread.finish();
    // Pools the actions of all games into one summary rather than combining the per-game
    // summaries.
    const GameSummary all = summarise(every_stone_and_throw);
    const long long first = game ? *game : 1;
    // JSON always carries "all" and "distribution", even for one game or none; the text form below
    // adds them only when there is more than one game.
    if (json) {
        out << "{\"command\": \"analyse\", \"file\": " << json_string(file) << ", \"games\": [";
        for (std::size_t k = 0; k < results.size(); ++k) {
            const GameAnalysis& g = std::get<GameAnalysis>(results[k]);
            out << (k ? ", " : "") << "{\"game\": " << first + static_cast<long long>(k)
                << ", \"line\": " << games[k].line
                << ", \"start_value\": " << format("%.3f", g.start_value)
                << ", \"summary\": " << summary_json(g.summary) << ", \"actions\": [";
            for (std::size_t i = 0; i < g.actions.size(); ++i)
                out << (i ? ", " : "") << action_json(g.actions[i]);
            out << "]}";
        }
        out << "], \"all\": " << summary_json(all) << ", \"distribution\": " << spread.json()
            << "}\n";
        return 0;
    }
    for (std::size_t k = 0; k < results.size(); ++k) {
        const GameAnalysis& g = std::get<GameAnalysis>(results[k]);
        out << "game " << first + static_cast<long long>(k) << " (line " << games[k].line
            << "): " << summary_text(g.summary) << "\n  start value "
            << format("%.1f", g.start_value) << "\n";
        for (const ActionAnalysis& a : g.actions)
            out << action_text(a);
    }
    // An empty file prints nothing in text form and still returns 0.
    if (results.size() > 1)
        out << "all " << results.size() << " games: " << summary_text(all) << "\n" << spread.text();
    return 0;
}

int hint_command(const std::string& argument, bool json, std::ostream& out, std::ostream& err) {
    std::variant<Position, RecordError> reached = RecordError{};
    // A position text holds its rows separated by '/'; moves never do.
    if (argument.find('/') != std::string::npos) {
        const auto parsed = parse_position_text(argument);
        if (const auto* e = std::get_if<PositionTextError>(&parsed)) {
            // Finds the space-separated word holding offset at-1 (offset 0 when at is 0): in
            // "abc/def xyz" with at 9, the offset is 8, the previous space is at 7, and the word
            // shown is "xyz".
            const std::size_t at = e->at == 0 ? 0 : e->at - 1;
            const std::size_t from = argument.rfind(' ', at);
            const std::size_t start = from == std::string::npos ? 0 : from + 1;
            const std::string word = argument.substr(start, argument.find(' ', start) - start);
            err << "tamblor-lab: hint: '" << shown_token(word) << "': " << describe(*e) << "\n";
            return 2;
        }
        reached = std::get<Position>(parsed);
    } else {
        // Anything without '/' is taken as moves; a parse error is kept in `reached` so that both
        // failures share the report below.
        const auto parsed = GameRecord::parse_moves(argument);
        if (const auto* e = std::get_if<RecordError>(&parsed))
            reached = *e;
        else
            reached = std::get<GameRecord>(parsed).play();
    }
    if (const auto* e = std::get_if<RecordError>(&reached)) {
        err << "tamblor-lab: hint: "
            << (e->token.empty() ? "" : "'" + shown_token(e->token) + "': ")
            << (e->message.empty() ? "no moves" : e->message) << "\n";
        return 2;
    }
    const Position& p = std::get<Position>(reached);
    // A hint needs Spieler() to be true and the game not over; any other position names which of
    // the two reasons applies.
    if (!p.Spieler() || p.over()) {
        err << "tamblor-lab: hint: '" << position_text(p) << "': red is not to place a stone here ("
            << (p.over() ? "the game is over" : "the dice are to throw") << ")\n";
        return 2;
    }
    // front() is taken as the position's own value, so the list is read as ordered best first.
    const auto cells = value_cells(p);
    if (json) {
        out << "{\"command\": \"hint\", \"position\": \"" << position_text(p)
            << "\", \"value\": " << format("%.3f", cells.front().value) << ", \"cells\": [";
        for (std::size_t i = 0; i < cells.size(); ++i)
            out << (i ? ", " : "") << "{\"cell\": \"" << stone_token(cells[i].cell)
                << "\", \"value\": " << format("%.3f", cells[i].value) << "}";
        out << "]}\n";
        return 0;
    }
    out << position_text(p) << "\n";
    for (const CellValue& c : cells)
        out << stone_token(c.cell) << "  " << c.cell.column << "," << c.cell.row << "  "
            << format("%5.1f", c.value) << " %\n";
    return 0;
}

} // namespace tamblor::lab
