#pragma once
// A game as the review steps through it: the position before and after each
// action of its record and what the action captured, played by the rules
// from a new game. Plain C++; the analysis values come separately.

#include "game/game_record.h"
#include "game/position.h"

#include <array>
#include <optional>
#include <vector>

namespace tamblor {

struct ReviewFrame {
    RecordMove move;
    Position before;
    Position after;
    BoardMask captured = 0;
    bool is_stone() const { return std::holds_alternative<Cell>(move); }
};

struct ReviewGame {
    std::vector<ReviewFrame> frames;
    // The first move the rules refuse; the frames stop before it.
    std::optional<RecordError> error;
};

ReviewGame play_for_review(const GameRecord& game);

// The cells a throw names, in the order the blue stones go down (AB, AC,
// BA, BC, CA, CB); a value off the board names no cell.
std::vector<Cell> named_cells(const Throw& t);

} // namespace tamblor
