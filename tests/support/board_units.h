#pragma once
// The board in the rules' units: nine cells of 500 units a side, column and
// row counted from 1 at the top left.

namespace tamblor::test {

// The centre of column or row k, in board units.
inline constexpr double centre_of_cell(int k) {
    return k * 500.0 - 250.0;
}

} // namespace tamblor::test
