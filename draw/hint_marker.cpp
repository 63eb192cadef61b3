#include "draw/hint_marker.h"

#include "draw/colours.h"
#include "game/position.h"

namespace tamblor::draw {

namespace {
// Half the diagonal of the diamond, in board units: well inside the cell and
// larger than a stone, so it shows round a stone's rim too.
constexpr double Halbe_Diagonale = 215;
} // namespace

void Tipp_Zeichnen(Flaeche& bild, Cell zelle) {
    const double x = Feldmitte(zelle.column);
    const double y = Feldmitte(zelle.row);
    const double d = Halbe_Diagonale;
    const int breite = bild.DrawWidth;
    bild.DrawWidth = 4;
    bild.Line(x, y - d, x + d, y, farbe::Tipp);
    bild.Line(x + d, y, x, y + d, farbe::Tipp);
    bild.Line(x, y + d, x - d, y, farbe::Tipp);
    bild.Line(x - d, y, x, y - d, farbe::Tipp);
    bild.DrawWidth = breite;
}

} // namespace tamblor::draw
