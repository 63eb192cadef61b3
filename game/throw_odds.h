#pragma once
// The 216 equally likely throws and how often each cell is named by them.
// Players weigh cells by these counts and the lab prints them; the cells a
// throw names come from the position itself, thrown on an empty board.

#include "game/board_mask.h"
#include "game/dice.h"

#include <array>

namespace tamblor {

inline constexpr int Throw_Count = 6 * 6 * 6;

struct ThrowOdds {
    // Every face combination once, die 1 slowest, die 3 fastest.
    std::array<Throw, Throw_Count> throws;
    // The cells each throw names (six, or three for a double).
    std::array<BoardMask, Throw_Count> named;
    // [column][row], 1..9: how many of the 216 throws name the cell.
    std::array<std::array<int, 10>, 10> naming;

    int naming_of(Cell c) const {
        return naming[static_cast<std::size_t>(c.column)][static_cast<std::size_t>(c.row)];
    }
};

// Computed once, shared read-only by every thread.
const ThrowOdds& throw_odds();

} // namespace tamblor
