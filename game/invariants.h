#pragma once

#include "game/state.h"

#include <string>

namespace tamblor {

// Empty when the record is consistent, else what is wrong: a border cell not
// 0, a cell holding something other than 0 or 1 or both colours, or turn
// flags in a combination no game reaches.
std::string Invarianten_Verletzt(const Spielzustand& s);

} // namespace tamblor
