#pragma once
// The hint's mark on the board: a green diamond inside the cell, drawn over
// whatever the cell shows. Neither a disc nor a square nor grey, so it is
// never taken for a stone, a shaded cell or the keyboard cursor.

#include "draw/surface.h"
#include "game/cell.h"

namespace tamblor::draw {

void draw_hint(Surface& picture, Cell board_cell);

} // namespace tamblor::draw
