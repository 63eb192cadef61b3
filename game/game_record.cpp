#include "game/game_record.h"

#include <charconv>
#include <ctime>
#include <optional>

namespace tamblor {

namespace {

constexpr std::string_view Demo_Mark = "demo";
// The largest red score or blue count an outcome token may name: more than
// any game reaches (a cell freed by a capture may be taken and captured
// again), small enough to stay a number the position can hold.
constexpr int Max_Count = 9999;

int digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t i = 0;
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (i < line.size()) {
        while (i < line.size() && blank(line[i]))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && !blank(line[i]))
            ++i;
        if (i > start)
            words.push_back(line.substr(start, i - start));
    }
    return words;
}

std::optional<int> count_of(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || digit(text[0]) < 0 || ec != std::errc() || ptr != end || value > Max_Count)
        return std::nullopt;
    return value;
}

// "=O:RED:BLUE"; empty text when it is well formed.
std::string read_outcome(std::string_view token, Outcome& outcome, Counts& counts) {
    const std::string_view body = token.substr(1);
    const std::size_t first = body.find(':');
    const std::size_t second = first == std::string_view::npos ? first : body.find(':', first + 1);
    if (second == std::string_view::npos || first != 1)
        return "an outcome is =W:RED:BLUE, =L:RED:BLUE or =D:RED:BLUE";
    switch (body[0]) {
    case 'W':
        outcome = Outcome::Won;
        break;
    case 'L':
        outcome = Outcome::Lost;
        break;
    case 'D':
        outcome = Outcome::Drawn;
        break;
    default:
        return "the outcome is W, L or D";
    }
    const auto red = count_of(body.substr(first + 1, second - first - 1));
    const auto blue = count_of(body.substr(second + 1));
    if (!red || !blue)
        return "the red score and the blue stones are whole numbers from 0 to 9999";
    counts.red_score = *red;
    counts.blue_stones = *blue;
    counts.points = *red - *blue;
    return {};
}

// One move token; empty text when it is well formed.
std::string read_move(std::string_view token, std::vector<RecordMove>& moves) {
    if (token[0] == 't') {
        if (token.size() != 4 || digit(token[1]) < 0 || digit(token[2]) < 0 || digit(token[3]) < 0)
            return "a throw needs three digits";
        moves.emplace_back(Throw{static_cast<std::uint8_t>(digit(token[1])),
                                 static_cast<std::uint8_t>(digit(token[2])),
                                 static_cast<std::uint8_t>(digit(token[3]))});
        return {};
    }
    if (token[0] == 'r') {
        if (token.size() != 3 || digit(token[1]) < 0 || digit(token[2]) < 0)
            return "a red stone needs two digits";
        moves.emplace_back(Cell(digit(token[1]), digit(token[2])));
        return {};
    }
    return "not a move (tABC or rCR) nor an outcome (=W:RED:BLUE)";
}

std::string move_token(const RecordMove& m) {
    if (const auto* t = std::get_if<Throw>(&m))
        return throw_token(*t);
    return stone_token(std::get<Cell>(m));
}

std::variant<GameRecord, RecordError> parse_words(const std::vector<std::string_view>& words,
                                                  bool outcome_needed = true) {
    GameRecord record;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view token = words[i];
        if (token[0] == '=') {
            if (auto why = read_outcome(token, record.outcome, record.counts); !why.empty())
                return RecordError{std::string(token), why};
            if (i + 1 < words.size())
                return RecordError{std::string(words[i + 1]), "a token after the outcome"};
            return record;
        }
        if (auto why = read_move(token, record.moves); !why.empty())
            return RecordError{std::string(token), why};
    }
    if (!outcome_needed)
        return record;
    return RecordError{"", "the line ends without an outcome"};
}

// "YYYY-MM-DDThh:mm:ssZ", each digit a digit.
bool is_time_stamp(std::string_view w) {
    constexpr std::string_view Shape = "0000-00-00T00:00:00Z";
    if (w.size() != Shape.size())
        return false;
    for (std::size_t i = 0; i < w.size(); ++i)
        if (Shape[i] == '0' ? digit(w[i]) < 0 : w[i] != Shape[i])
            return false;
    return true;
}

} // namespace

std::string GameRecord::finished(Outcome o, const Counts& c) const {
    GameRecord ended = *this;
    ended.outcome = o;
    ended.counts = c;
    return ended.to_line();
}

std::string GameRecord::to_line() const {
    std::string line;
    for (const RecordMove& m : moves)
        line += (line.empty() ? "" : " ") + move_token(m);
    if (outcome != Outcome::None)
        line += (line.empty() ? "" : " ") + outcome_token(outcome, counts);
    return line;
}

std::variant<GameRecord, RecordError> GameRecord::parse_line(std::string_view line) {
    return parse_words(split_words(line));
}

std::variant<GameRecord, RecordError> GameRecord::parse_moves(std::string_view line) {
    return parse_words(split_words(line), false);
}

std::variant<Position, RecordError> GameRecord::play() const {
    Position p;
    for (const RecordMove& m : moves) {
        if (p.over())
            return RecordError{move_token(m), "the game was already over"};
        const Refusal refused = std::holds_alternative<Throw>(m)
                                    ? p.throw_dice(std::get<Throw>(m)).refusal
                                    : p.place(std::get<Cell>(m)).refusal;
        if (refused != Refusal::None)
            return RecordError{move_token(m), refusal_text(refused)};
    }
    return p;
}

std::variant<Position, RecordError> GameRecord::replay() const {
    auto played = play();
    if (std::holds_alternative<RecordError>(played))
        return played;
    const Position& p = std::get<Position>(played);
    const std::string written = outcome_token(outcome, counts);
    if (!p.over())
        return RecordError{written, "the game is not over at this point"};
    if (const std::string expected = outcome_token(p.outcome(), p.counts()); written != expected)
        return RecordError{written, "the replayed outcome is " + expected};
    return p;
}

std::string throw_token(const Throw& t) {
    return {'t', static_cast<char>('0' + t.a), static_cast<char>('0' + t.b),
            static_cast<char>('0' + t.c)};
}

std::string stone_token(Cell c) {
    return {'r', static_cast<char>('0' + c.column), static_cast<char>('0' + c.row)};
}

std::string outcome_token(Outcome o, const Counts& c) {
    const char letter = o == Outcome::Won    ? 'W'
                        : o == Outcome::Lost ? 'L'
                        : o == Outcome::None ? '?'
                                             : 'D';
    return "=" + std::string(1, letter) + ":" + std::to_string(c.red_score) + ":" +
           std::to_string(c.blue_stones);
}

std::string refusal_text(Refusal r) {
    switch (r) {
    case Refusal::None:
        return "";
    case Refusal::GameOver:
        return "the game was already over";
    case Refusal::NotDiceTurn:
        return "a throw while red is to place a stone";
    case Refusal::NotPlayerTurn:
        return "a red stone while the dice are to throw";
    case Refusal::InvalidThrow:
        return "a value that is not on its die";
    case Refusal::OffBoard:
        return "a cell off the board";
    case Refusal::Occupied:
        return "the cell holds a stone";
    case Refusal::NoRedNeighbour:
        return "the cell is not next to a red stone";
    }
    return "refused";
}

std::string log_time_stamp(std::chrono::system_clock::time_point when) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t n = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return std::string(text, n);
}

std::string log_line(std::chrono::system_clock::time_point when, std::string_view record_line,
                     bool demo) {
    std::string line = log_time_stamp(when) + ' ' + std::string(record_line);
    if (demo)
        line += ' ' + std::string(Demo_Mark);
    return line;
}

std::variant<LoggedGame, RecordError> parse_log_line(std::string_view line) {
    std::vector<std::string_view> words = split_words(line);
    LoggedGame game;
    if (!words.empty() && digit(words.front()[0]) >= 0) {
        if (!is_time_stamp(words.front()))
            return RecordError{std::string(words.front()),
                               "not a time stamp (YYYY-MM-DDThh:mm:ssZ)"};
        game.time_stamp = std::string(words.front());
        words.erase(words.begin());
    }
    if (!words.empty() && words.back() == Demo_Mark) {
        game.demo = true;
        words.pop_back();
    }
    auto parsed = parse_words(words);
    if (auto* error = std::get_if<RecordError>(&parsed))
        return *error;
    game.record = std::move(std::get<GameRecord>(parsed));
    return game;
}

} // namespace tamblor
