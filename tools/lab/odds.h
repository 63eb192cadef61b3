#pragma once
// `tamblor-lab odds`: the chance that a throw names each cell, and the
// facts of the three dice.

#include <array>
#include <string>

namespace tamblor::lab {

// [row 1..9][column 1..9] as index [row-1][column-1]: "n/108" (or "n/216"
// should a count ever be odd).
using OddsTable = std::array<std::array<std::string, 9>, 9>;
OddsTable odds_fractions();

// How many of the 216 throws show a double.
int double_count();

std::string odds_text();
std::string odds_json();

} // namespace tamblor::lab
