#pragma once
// What the main window shows around the board during play: the dice faces
// of the throw, the throw squares, the number histogram with its axis
// numbers, and the board's coordinate numbers. All positions are in the
// main window's units (500 x 420).

#include "draw/surface.h"
#include "game/state.h"

#include <QColor>

namespace tamblor::draw {

// A die's face showing `wert` (1..9) with its reference point at (x, y):
// pips and a box 11 to 39 units right of and below that point. Any other
// value draws nothing. Drawing a face again in the window's BackColor
// erases it.
void Wuerfel_Zeichnen(Flaeche& haupt, int wert, double x, double y, const QColor& farbe);

// Where the two bars of the number n (1..9) stand, and the middle between
// them.
inline constexpr double Zahlbalken_X(int n) {
    return 16 * n + 3;
}
inline constexpr double Paschbalken_X(int n) {
    return 16 * n + 6;
}
inline constexpr double Balkenpaar_Mitte(int n) {
    return (Zahlbalken_X(n) + Paschbalken_X(n)) / 2;
}
// The top of the axis numbers' line.
inline constexpr double Achsenzahlen_Oben = 262;

// The histogram's numbers 1..9 on one line below its baseline, each centred
// under its own pair of bars; the cursor stays behind the last one.
void Achsenzahlen(Flaeche& haupt);

// The column numbers above the board and the row numbers to its right.
void Koordinatenzahlen(Flaeche& haupt);

// Shows the throw in s.Wurf: replaces the faces of s.Wurf_Alt, detects a
// double, adds the throw squares, counts the numbers and redraws the
// histogram. Writes Wurf_Alt, Pasch, Zahl_Anz and Pasch_Anz.
void Wurf_Anzeigen(Flaeche& haupt, Spielzustand& s);

// Paint handler of the main window while it is not retained.
void Hauptfenster_Zeichnen(Flaeche& haupt);

// The colour that wipes a histogram bar and draws the baseline, and the
// colour of the ticks: they follow the window's background, which the
// title screen darkens.
QColor Hintergrundfarbe(const Flaeche& haupt);
QColor Strichfarbe(const Flaeche& haupt);

} // namespace tamblor::draw
