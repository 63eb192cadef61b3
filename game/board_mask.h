#pragma once
// The board as a bit mask: one bit per cell, ten bits per row (the tenth
// always clear), so that a shift by one moves a stone sideways and a shift
// by ten moves it up or down without wrapping into the next row.

#include "game/cell.h"

#include <bit>
#include <cstdint>

namespace tamblor {

using BoardMask = unsigned __int128;

namespace mask {

inline constexpr int RowStride = 10;

constexpr int bit_of(Cell c) {
    return (c.row - 1) * RowStride + (c.column - 1);
}
constexpr Cell cell_of(int bit) {
    return Cell(bit % RowStride + 1, bit / RowStride + 1);
}
constexpr BoardMask of(Cell c) {
    return BoardMask{1} << bit_of(c);
}

constexpr BoardMask make_board() {
    BoardMask m = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            m |= of(Cell(k, r));
    return m;
}

// Every cell of the board, and nothing of the spare tenth column.
inline constexpr BoardMask Board = make_board();

// The cells that touch a cell of m horizontally or vertically.
constexpr BoardMask neighbours(BoardMask m) {
    return ((m << 1) | (m >> 1) | (m << RowStride) | (m >> RowStride)) & Board;
}

// Counted by bit arithmetic rather than std::popcount, which without a
// popcount instruction in the target becomes a library call on every use;
// the computer players count masks millions of times per decision.
constexpr int count64(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0fULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

constexpr int count(BoardMask m) {
    return count64(static_cast<std::uint64_t>(m)) + count64(static_cast<std::uint64_t>(m >> 64));
}

constexpr bool has(BoardMask m, Cell c) {
    return (m & of(c)) != 0;
}

// The lowest set bit's index; m must not be empty.
constexpr int lowest(BoardMask m) {
    const auto lo = static_cast<std::uint64_t>(m);
    return lo != 0 ? std::countr_zero(lo)
                   : 64 + std::countr_zero(static_cast<std::uint64_t>(m >> 64));
}

// The n-th (from 0) set bit's cell, counted from the top-left row by row.
constexpr Cell nth(BoardMask m, int n) {
    for (; n > 0; --n)
        m &= m - 1;
    return cell_of(lowest(m));
}

} // namespace mask
} // namespace tamblor
