#include "draw/board_cursor.h"

#include "draw/colours.h"
#include "game/position.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace tamblor::draw {

namespace {
constexpr int First_Cell = 1;
constexpr int Last_Cell = 9;

// How far the frame's middle stays inside the cell's edges, in board units:
// a stone of radius 180 in a cell of 500 leaves 70 units free on each side,
// about 4.6 logical pixels, which the frame with its edges fills.
constexpr double Frame_Inset = 30;
// Width of the frame's bright band and of the dark edge on each side of it,
// in logical pixels, so that the frame looks alike at every density.
constexpr double Frame_Width = 2;
constexpr double Edge_Width = 1;
} // namespace

bool BoardCursor::move_by(int columns, int rows) {
    const int column = std::clamp(m_column + columns, First_Cell, Last_Cell);
    const int row = std::clamp(m_row + rows, First_Cell, Last_Cell);
    const bool was_moved = column != m_column || row != m_row;
    m_column = column;
    m_row = row;
    return reveal() || was_moved;
}

bool BoardCursor::move_to(int column, int row) {
    if (column < First_Cell || column > Last_Cell || row < First_Cell || row > Last_Cell)
        return false;
    const bool was_moved = column != m_column || row != m_row;
    m_column = column;
    m_row = row;
    return was_moved && m_shown;
}

bool BoardCursor::reveal() {
    const bool was_shown = m_shown;
    m_shown = true;
    return !was_shown;
}

bool BoardCursor::conceal() {
    const bool was_shown = m_shown;
    m_shown = false;
    return was_shown;
}

QPointF BoardCursor::centre_of() const {
    return QPointF(cell_centre(m_column), cell_centre(m_row));
}

QRectF cursor_frame(int column, int row) {
    const double left = (column - 1) * Cell_Size + Frame_Inset;
    const double top = (row - 1) * Cell_Size + Frame_Inset;
    const double side = Cell_Size - 2 * Frame_Inset;
    return QRectF(left, top, side, side);
}

void draw_cursor(QPainter& p, const Surface& picture, const BoardCursor& cursor) {
    if (!cursor.is_shown())
        return;
    const QRectF units = cursor_frame(cursor.cursor_column(), cursor.cursor_row());
    const QRectF frame = QRectF(picture.to_pixels(units.left(), units.top()),
                                picture.to_pixels(units.right(), units.bottom()))
                             .normalized();
    draw_focus_band(p, frame);
}

namespace {
// One drawing for whole-pixel and fractional frames, each drawn as given.
template <class Rect> void draw_band(QPainter& p, const Rect& frame) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setBrush(Qt::NoBrush);
    // The edge first, as one band wide enough to show on both sides of the
    // bright one drawn over it.
    QPen edge(colour::Cursor_Edge, Frame_Width + 2 * Edge_Width);
    edge.setJoinStyle(Qt::MiterJoin);
    p.setPen(edge);
    p.drawRect(frame);
    QPen band(colour::Cursor_Frame, Frame_Width);
    band.setJoinStyle(Qt::MiterJoin);
    p.setPen(band);
    p.drawRect(frame);
    p.restore();
}
} // namespace

void draw_focus_band(QPainter& p, const QRectF& frame) {
    draw_band(p, frame);
}

void draw_focus_band(QPainter& p, const QRect& frame) {
    draw_band(p, frame);
}

} // namespace tamblor::draw
