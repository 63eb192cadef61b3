#include "draw/hint_marker.h"

#include "draw/colours.h"
#include "game/position.h"

namespace tamblor::draw {

namespace {
// Half the diagonal of the diamond, in board units: well inside the cell and
// larger than a stone, so it shows round a stone's rim too.
constexpr double Half_Diagonal = 215;
} // namespace

void draw_hint(Surface& picture, Cell board_cell) {
    const double x = cell_centre(board_cell.column);
    const double y = cell_centre(board_cell.row);
    const double d = Half_Diagonal;
    const int width = picture.DrawWidth;
    picture.DrawWidth = 4;
    picture.Line(x, y - d, x + d, y, colour::Hint);
    picture.Line(x + d, y, x, y + d, colour::Hint);
    picture.Line(x, y + d, x - d, y, colour::Hint);
    picture.Line(x - d, y, x, y - d, colour::Hint);
    picture.DrawWidth = width;
}

} // namespace tamblor::draw
