#pragma once
// The keyboard's cell on the board: the arrow keys move it, a frame over the
// board picture shows it once a key has been used, and the mouse hides it
// again. Its place is kept while it is hidden.

#include "draw/surface.h"

#include <QPointF>
#include <QRectF>

class QPainter;

namespace tamblor::draw {

class BoardCursor {
public:
    // Column and row, 1..9; the cursor starts on the middle cell.
    int cursor_column() const { return m_column; }
    int cursor_row() const { return m_row; }
    bool is_shown() const { return m_shown; }

    // One step in a direction, stopping at the board's edge; shows the
    // cursor. Returns true when what the board shows has changed.
    bool move_by(int columns, int rows);
    // Straight to a cell (1..9 each; others are ignored), shown or hidden
    // as before. Returns true when what the board shows has changed.
    bool move_to(int column, int row);
    bool reveal();
    bool conceal();

    // The middle of the cursor's cell in board units, where a mouse press
    // on that cell would land.
    QPointF centre_of() const;

private:
    int m_column = 5;
    int m_row = 5;
    bool m_shown = false;
};

// The frame's square in board units: inside the cell, clear of the grid
// lines and outside a stone's rim.
QRectF cursor_frame(int column, int row);

// Paints the frame over the picture, in the widget's logical pixels: a
// bright yellow square edged in black on both sides, which neither a round
// stone nor a flat grey shade nor a black cell outline resembles. Paints
// nothing while the cursor is hidden.
void draw_cursor(QPainter& p, const Surface& picture, const BoardCursor& cursor);
// The keyboard frame's look, a bright band edged in black, around `frame`
// (in the painter's pixels); every focus mark of the game draws it.
void draw_focus_band(QPainter& p, const QRectF& frame);
void draw_focus_band(QPainter& p, const QRect& frame);

} // namespace tamblor::draw
