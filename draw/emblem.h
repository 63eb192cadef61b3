#pragma once
// The emblem (a circle in a triangle with an arrow and an arc) and the dark
// title screen, both drawn on the main window in its units (500 x 420).

#include "draw/surface.h"
#include "game/screen.h"

#include <array>
#include <functional>

namespace tamblor::draw {

struct Logo_Punkt {
    float x;
    float y;
};

// The emblem's geometry around (x, y) with circle radius r, computed in
// single precision.
struct Logo_Geometrie {
    Logo_Punkt mitte;  // (x, y) rounded down to whole units
    float r;           // radius of the circle
    float s;           // r * sqrt(3): half the triangle's base
    Logo_Punkt links;  // bottom-left corner of the triangle
    Logo_Punkt rechts; // bottom-right corner
    Logo_Punkt spitze; // apex
    Logo_Punkt schaft; // P: where the arrow leaves the circle
    Logo_Punkt pfeil;  // Q: the arrow's tip
    Logo_Punkt widerhaken_1;
    Logo_Punkt widerhaken_2;
};

Logo_Geometrie Logo_Punkte(float x, float y, float r);

// Draws the emblem in RGB(rot, gruen, blau), one pixel wide; the circle is
// filled only if the surface's FillStyle says so.
void Logo_Zeichnen(Flaeche& haupt, float x, float y, float r, int rot, int gruen, int blau);
// The same for one of the game's two emblems.
void Logo_Zeichnen(Flaeche& haupt, const Emblem& emblem);

// Font size of each of the nine title lines, top first.
inline constexpr std::array<double, 9> Titelzeilen_Punkte = {14, 12, 12, 10, 10, 8, 8, 8, 8};

// The title screen: clears the window to a dark background, prints the
// dice's name nine times and the game's name in a right-aligned column, and
// leaves the window's colours and font size changed for the rest of the run.
// `labels_umfaerben` recolours the labels that sit on the window.
void Titelbild(Flaeche& haupt, const std::function<void()>& labels_umfaerben);

} // namespace tamblor::draw
