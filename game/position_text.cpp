/*
 * Writes a position as one line of space-separated fields and reads such a line back. Writing
 * walks the board row by row, then appends the turn name, the capture count, the last throw or
 * "-", and " =" with an outcome letter once the game is over. Reading splits the text at each
 * single space, checks the board and then the form of each later field, and passes the parts to
 * Position::restore for the checks across fields. It finally compares the outcome restore derives
 * from the board with the one written. Each error carries the character, counted from 1, where the
 * fault lies or where its field starts.
 */
#include "game/position_text.h"

#include "game/game_record.h"

#include <array>
#include <charconv>
#include <vector>

namespace tamblor {

namespace {

struct TurnName {
    Turn turn;
    std::string_view name;
};

// Writing and reading both go through this table, so a name changed here changes both directions
// at once.
constexpr std::array<TurnName, 5> Turn_Names = {{
    {Turn::FirstThrow, "first-throw"},
    {Turn::Throw, "throw"},
    {Turn::FreeDraw, "free"},
    {Turn::FirstDraw, "first"},
    {Turn::SecondDraw, "second"},
}};

constexpr std::string_view No_Throw = "-";
// Nine rows of nine cells plus the eight slashes between the rows: 81 + 8 = 89 characters.
constexpr std::size_t Board_Text_Size = 9 * 9 + 8;

char outcome_letter(Outcome o) {
    // Every caller passes the outcome of an ended game, so anything other than Won or Lost reads
    // as a draw.
    return o == Outcome::Won ? 'W' : o == Outcome::Lost ? 'L' : 'D';
}

int digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

// The fields as they stand, each with its first character's place (from 0).
struct Field {
    std::string_view text;
    std::size_t at = 0;
};

// Splits at every single space, so two spaces in a row give an empty field, and a leading or
// trailing space gives an empty first or last field. An empty text gives no fields rather than one
// empty field. For example, "ab c" gives ("ab", 0) and ("c", 3).
std::vector<Field> fields_of(std::string_view text) {
    std::vector<Field> fields;
    if (text.empty())
        return fields;
    std::size_t start = 0;
    // Letting i reach text.size() treats the end of the text as one more separator, so the last
    // field is pushed too.
    for (std::size_t i = 0; i <= text.size(); ++i)
        if (i == text.size() || text[i] == ' ') {
            fields.push_back({text.substr(start, i - start), start});
            start = i + 1;
        }
    return fields;
}

// Places are counted from 0 while parsing; the error reports them from 1.
PositionTextError error_at(std::size_t at, std::string message) {
    return {at + 1, std::move(message)};
}

struct Board {
    BoardMask red = 0;
    BoardMask blue = 0;
};

// Expects exactly 81 cell characters with a '/' after each of rows 1 to 8. Here i indexes the
// field's own text, and f.at + i is the place in the whole line. Rows run from the top, and each
// character becomes Cell(column, row), so the eleventh character (after the first slash) is column
// 1 of row 2.
std::variant<Board, PositionTextError> read_board(const Field& f) {
    Board b;
    std::size_t i = 0;
    for (int row = 1; row <= 9; ++row) {
        for (int column = 1; column <= 9; ++column, ++i) {
            const std::string place =
                "row " + std::to_string(row) + ", column " + std::to_string(column);
            // A board field that is too short fails here, pointing just past its last character.
            if (i >= f.text.size())
                return error_at(f.at + i, "the board ends early at " + place);
            const char c = f.text[i];
            if (c == 'R')
                b.red |= mask::of(Cell(column, row));
            else if (c == 'B')
                b.blue |= mask::of(Cell(column, row));
            else if (c != '.')
                return error_at(f.at + i,
                                place + ": '" + std::string(1, c) +
                                    "' is no cell (R red, B blue, . empty; rows end with /)");
        }
        // Row 9 takes no slash, so whatever follows it in the field is caught as an extra row by
        // the check below.
        if (row < 9) {
            if (i >= f.text.size() || f.text[i] != '/')
                return error_at(f.at + i, "row " + std::to_string(row) +
                                              " has more or fewer than 9 cells (rows end with /)");
            ++i;
        }
    }
    // For example, a tenth row "/........." leaves i at 89 while the field is longer, and the
    // error points at that slash.
    if (i != f.text.size())
        return error_at(f.at + i, "the board has more than 9 rows of 9 cells");
    return b;
}

} // namespace

std::string position_text(const Position& p) {
    std::string text;
    text.reserve(Board_Text_Size + 24);
    for (int row = 1; row <= 9; ++row) {
        if (row > 1)
            text += '/';
        for (int column = 1; column <= 9; ++column) {
            const Cell c(column, row);
            text += p.Rot(c) ? 'R' : p.Blau(c) ? 'B' : '.';
        }
    }
    // Appends the one name that matches the turn.
    for (const TurnName& t : Turn_Names)
        if (t.turn == p.turn())
            text += ' ' + std::string(t.name);
    text += ' ' + std::to_string(p.Gefangen());
    // An all-zero throw stands for "no throw yet" and is written as "-", which the reader turns
    // back into an all-zero throw.
    text += ' ' + (p.last_throw() == Throw{} ? std::string(No_Throw) : throw_token(p.last_throw()));
    // The outcome field is written only for an ended game; a game in progress has exactly four
    // fields.
    if (p.over())
        text += std::string(" =") + outcome_letter(p.outcome());
    return text;
}

std::variant<Position, PositionTextError> parse_position_text(std::string_view text) {
    const std::vector<Field> fields = fields_of(text);
    const auto ends_early = [&] {
        return error_at(text.size(), "the text ends after " + std::to_string(fields.size()) +
                                         " of 4 fields (board, turn, captures, last throw)");
    };
    // An empty text fails as "0 of 4 fields", pointing at character 1.
    if (fields.empty())
        return ends_early();
    // The board is read before the field count is checked, so a malformed board is reported even
    // when fields are missing.
    const auto board = read_board(fields[0]);
    if (const auto* e = std::get_if<PositionTextError>(&board))
        return *e;
    if (fields.size() < 4)
        return ends_early();
    // A text may have at most five fields, and a sixth one is pointed at directly.
    if (fields.size() > 5)
        return error_at(fields[5].at, "a field after the outcome");
    const Board& b = std::get<Board>(board);

    const Field& turn_field = fields[1];
    const TurnName* turn = nullptr;
    // Only an exact match counts; "Throw" or "first " finds no name.
    for (const TurnName& t : Turn_Names)
        if (t.name == turn_field.text)
            turn = &t;
    if (!turn)
        return error_at(turn_field.at, "the turn is first-throw, throw, free, first or second");

    const Field& captures_field = fields[2];
    int captured = 0;
    const char* end = captures_field.text.data() + captures_field.text.size();
    const auto [ptr, ec] = std::from_chars(captures_field.text.data(), end, captured);
    // from_chars accepts a leading '-', which the first-digit check refuses. ptr != end refuses
    // trailing characters such as "12x", and a number too large for int fails through ec. The
    // upper bound of 32767 is the largest value of the 16-bit capture counter the position keeps.
    if (captures_field.text.empty() || digit(captures_field.text[0]) < 0 || ec != std::errc() ||
        ptr != end || captured > INT16_MAX)
        return error_at(captures_field.at, "the captures are a whole number from 0 to 32767");

    const Field& throw_field = fields[3];
    Throw last{};
    if (throw_field.text != No_Throw) {
        const std::string_view t = throw_field.text;
        // Each die value is a single digit, so "t943" reads as 9, 4 and 3, and anything but four
        // characters is refused.
        if (t.size() != 4 || t[0] != 't' || digit(t[1]) < 0 || digit(t[2]) < 0 || digit(t[3]) < 0)
            return error_at(throw_field.at, "the last throw is tABC, or - before the first");
        last = {static_cast<std::uint8_t>(digit(t[1])), static_cast<std::uint8_t>(digit(t[2])),
                static_cast<std::uint8_t>(digit(t[3]))};
        // Throw::is_ok decides whether each digit is a face of its die.
        if (!last.is_ok())
            return error_at(throw_field.at, "the last throw shows a value that is not on its die");
    }

    Outcome written = Outcome::None;
    // With four fields, written stays None, so the text claims a game that is still in progress.
    if (fields.size() == 5) {
        const std::string_view o = fields[4].text;
        // Any fifth field other than these three forms leaves written at None and is refused just
        // below.
        written = o == "=W"   ? Outcome::Won
                  : o == "=L" ? Outcome::Lost
                  : o == "=D" ? Outcome::Drawn
                              : written;
        if (written == Outcome::None)
            return error_at(fields[4].at, "the outcome of an ended game is =W, =L or =D");
    }

    // restore makes the checks across fields; the parser only sharpens where one kind of error
    // points.
    const auto restored = Position::restore(b.red, b.blue, turn->turn, captured, last);
    if (const auto* why = std::get_if<std::string>(&restored)) {
        // When exactly one of "no last throw" and "turn is first-throw" holds, the error points at
        // the throw field with this message, in place of the reason restore gave.
        if ((last == Throw{}) != (turn->turn == Turn::FirstThrow))
            return error_at(throw_field.at, "only a new game (first-throw) has no last throw");
        // Any other contradiction points at character 1 and carries the reason restore gave.
        return error_at(0, "no game reaches this position: " + *why);
    }
    const Position* p = &std::get<Position>(restored);
    // restore derives the outcome from the board, and the written outcome must match it: it is
    // missing, present without an ended game, or naming the wrong letter.
    if (p->outcome() != written) {
        // Without a fifth field, the error points just past the end of the text, where the outcome
        // would go.
        const std::size_t at = fields.size() == 5 ? fields[4].at : text.size();
        if (written == Outcome::None)
            return error_at(at, std::string("the board ends the game: the outcome =") +
                                    outcome_letter(p->outcome()) + " is missing");
        if (!p->over())
            return error_at(at, "an outcome, but a red stone still has a free neighbour");
        return error_at(at, std::string("the board gives the outcome =") +
                                outcome_letter(p->outcome()));
    }
    return *p;
}

std::string describe(const PositionTextError& e) {
    return "character " + std::to_string(e.at) + ": " + e.message;
}

} // namespace tamblor
