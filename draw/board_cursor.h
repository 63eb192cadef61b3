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
    int Spalte() const { return m_spalte; }
    int Reihe() const { return m_reihe; }
    bool Sichtbar() const { return m_sichtbar; }

    // One step in a direction, stopping at the board's edge; shows the
    // cursor. Returns true when what the board shows has changed.
    bool Bewegen(int spalten, int reihen);
    bool Zeigen();
    bool Verbergen();

    // The middle of the cursor's cell in board units, where a mouse press
    // on that cell would land.
    QPointF Mitte() const;

private:
    int m_spalte = 5;
    int m_reihe = 5;
    bool m_sichtbar = false;
};

// The frame's square in board units: inside the cell, clear of the grid
// lines and outside a stone's rim.
QRectF Cursorrahmen(int spalte, int reihe);

// Paints the frame over the picture, in the widget's logical pixels: a
// square of yellow and black dashes, which neither a round stone nor a
// flat grey shade resembles. Paints nothing while the cursor is hidden.
void Cursor_Zeichnen(QPainter& p, const Flaeche& bild, const BoardCursor& cursor);

} // namespace tamblor::draw
