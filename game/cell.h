#pragma once
// One cell of the board, named by column and row (both 1..9, column 1 at
// the left, row 1 at the top). Keeping the two in a type of their own means
// a column can never be passed where a row is expected.

#include <cstdint>

namespace tamblor {

struct Cell {
    std::int8_t column = 0;
    std::int8_t row = 0;

    constexpr Cell() = default;
    constexpr Cell(int c, int r)
        : column(static_cast<std::int8_t>(c)), row(static_cast<std::int8_t>(r)) {}

    constexpr bool is_ok() const { return column >= 1 && column <= 9 && row >= 1 && row <= 9; }
    // The cells on the dark diagonal from top left to bottom right.
    constexpr bool on_diagonal() const { return column == row; }

    constexpr bool operator==(const Cell&) const = default;
};

} // namespace tamblor
