/*
 * Implements `position`. The position comes either from a position text or from a list of record
 * moves played from a new game. Either way the result goes to describe_position, which writes one
 * JSON line or a board grid with the turn, the counts and the legal cells. A parse or play error
 * is written to `err` with exit status 1; success returns 0.
 */
#include "position_command.h"

#include "game/game_record.h"
#include "game/position_text.h"

namespace tamblor::lab {

namespace {

std::string turn_words(const Position& p) {
    // The end of the game is checked before turn(), so a finished game is described by its
    // outcome. Any outcome other than Won or Lost reads as drawn.
    if (p.over())
        return p.outcome() == Outcome::Won    ? "the game is over, red won"
               : p.outcome() == Outcome::Lost ? "the game is over, red lost"
                                              : "the game is over, drawn";
    switch (p.turn()) {
    case Turn::FirstThrow:
        return "a new game: the dice are to throw";
    case Turn::Throw:
        return "the dice are to throw";
    case Turn::FreeDraw:
        return "red places the first stone, on any empty cell";
    case Turn::FirstDraw:
        return "red places the first stone of the turn";
    case Turn::SecondDraw:
        return "red places the second stone of the turn";
    }
    // Reached only for a Turn value outside the cases above.
    return "";
}

std::string legal_list(const Position& p) {
    std::string list;
    // m &= m - 1 clears the lowest set bit, so the cells come out in rising mask-bit order, each
    // exactly once.
    for (BoardMask m = p.legal_cells(); m != 0; m &= m - 1)
        list += (list.empty() ? "" : " ") + stone_token(mask::cell_of(mask::lowest(m)));
    return list;
}

void describe_position(const Position& p, bool json, std::ostream& out) {
    const Counts c = p.counts();
    // The JSON form carries the position text and the legal list as strings, unlike the board grid
    // of the text form.
    if (json) {
        out << "{\"command\": \"position\", \"position\": \"" << position_text(p)
            << "\", \"red_score\": " << c.red_score << ", \"blue_stones\": " << c.blue_stones
            << ", \"points\": " << c.points << ", \"over\": " << (p.over() ? "true" : "false")
            << ", \"legal\": \"" << legal_list(p) << "\"}\n";
        return;
    }
    out << position_text(p) << "\n\n   1 2 3 4 5 6 7 8 9\n";
    for (int row = 1; row <= 9; ++row) {
        out << ' ' << row;
        for (int column = 1; column <= 9; ++column) {
            const Cell cell(column, row);
            // Each cell shows R for red, B for blue or . for empty; red is tested first.
            out << ' ' << (p.Rot(cell) ? 'R' : p.Blau(cell) ? 'B' : '.');
        }
        out << '\n';
    }
    out << '\n'
        << turn_words(p) << "\nred score " << c.red_score << " (captured " << p.Gefangen()
        << "), blue stones " << c.blue_stones << ", points " << c.points << '\n';
    // The legal line is left out when no cell is legal, for example once the game is over.
    if (const std::string legal = legal_list(p); !legal.empty())
        out << "legal: " << legal << '\n';
}

} // namespace

int position_command(const std::string& argument, bool from_moves, bool json, std::ostream& out,
                     std::ostream& err) {
    if (from_moves) {
        const auto parsed = GameRecord::parse_moves(argument);
        // The initial RecordError is only a placeholder; both branches below overwrite it.
        std::variant<Position, RecordError> played = RecordError{};
        if (const auto* e = std::get_if<RecordError>(&parsed))
            played = *e;
        else
            played = std::get<GameRecord>(parsed).play();
        if (const auto* e = std::get_if<RecordError>(&played)) {
            // A message without a token, as for a line cut short, gets no quoted prefix.
            err << "tamblor-lab: position: " << (e->token.empty() ? "" : "'" + e->token + "': ")
                << e->message << "\n";
            return 1;
        }
        describe_position(std::get<Position>(played), json, out);
        return 0;
    }
    const auto parsed = parse_position_text(argument);
    if (const auto* e = std::get_if<PositionTextError>(&parsed)) {
        err << "tamblor-lab: position: " << describe(*e) << "\n";
        return 1;
    }
    describe_position(std::get<Position>(parsed), json, out);
    return 0;
}

} // namespace tamblor::lab
