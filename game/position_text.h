#pragma once
// Any position a game can reach as one line of text, for the lab, the
// tests and whatever reads a game back:
//
//   ........./.R......./.R.B.B..B/.RB.B..BB/.R.B...B./..B..B.../........./...BB..../..BB..... first
//   0 t943
//
// (red has set four stones in column 2 and is to set the first stone of a
// turn; the last throw showed 9, 4, 3).
//
// Five fields separated by one space:
//   1. the board, rows 1 to 9 from the top, separated by '/'; in each row
//      the columns 1 to 9 from the left: 'R' a red stone, 'B' a blue
//      stone, '.' an empty cell;
//   2. the turn: "first-throw" (a new game, the dice to throw), "throw"
//      (the dice to throw), "free" (the first red stone, on any empty cell),
//      "first" or "second" (the first or second red stone of a turn); in an
//      ended game, the turn it stopped in;
//   3. the blue stones captured so far, a whole number;
//   4. the last throw, tABC (die 1, 2, 3), or "-" before the first throw;
//   5. in an ended game only, its outcome: "=W", "=L" or "=D".
// The outcome follows from the board and is checked against it.

#include "game/position.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace tamblor {

// Where a text is wrong: the character (from 1) at which the fault starts,
// and why, naming the field, row or column.
struct PositionTextError {
    std::size_t at = 0;
    std::string message;
    bool operator==(const PositionTextError&) const = default;
};

std::string position_text(const Position& p);

// Reads a position text; never throws. A text whose fields are well formed
// but contradict each other (red stones before the first stone, captures in
// a new game, a missing or wrong outcome) is an error too.
std::variant<Position, PositionTextError> parse_position_text(std::string_view text);

// The error as one line: "character 12: row 2, column 3: ...".
std::string describe(const PositionTextError& e);

} // namespace tamblor
