#pragma once
// The emblem (a circle in a triangle with an arrow and an arc) and the dark
// title screen, both drawn on the main window in its units (500 x 420).

#include "draw/surface.h"

#include <array>
#include <functional>

namespace tamblor {

// Where an emblem stands, how large and in which colour.
struct Emblem {
    float x, y, r;
    int red, green, blue;
};
// Beside the board, and on the title screen.
inline constexpr Emblem Small_Emblem = {450, 370, 9, 255, 0, 0};
inline constexpr Emblem Large_Emblem = {90, 209, 20, 255, 0, 0};

} // namespace tamblor

namespace tamblor::draw {

struct LogoPoint {
    float x;
    float y;
};

// The emblem's geometry around (x, y) with circle radius r, computed in
// single precision.
struct LogoGeometry {
    LogoPoint centre; // (x, y) rounded down to whole units
    float r;          // radius of the circle
    float s;          // r * sqrt(3): half the triangle's base
    LogoPoint left;   // bottom-left corner of the triangle
    LogoPoint right;  // bottom-right corner
    LogoPoint apex;   // apex
    LogoPoint shaft;  // P: where the arrow leaves the circle
    LogoPoint arrow;  // Q: the arrow's tip
    LogoPoint barb_1;
    LogoPoint barb_2;
};

LogoGeometry logo_points(float x, float y, float r);

// Draws the emblem in RGB(red, green, blue), one pixel wide; the circle is
// filled only if the surface's FillStyle says so.
void Logo_Zeichnen(Surface& main_window, float x, float y, float r, int red, int green, int blue);
// The same for one of the game's two emblems.
void Logo_Zeichnen(Surface& main_window, const Emblem& emblem);

// Font size of each of the nine title lines, top first.
inline constexpr std::array<double, 9> Title_Line_Points = {14, 12, 12, 10, 10, 8, 8, 8, 8};

// The title screen: clears the window to a dark background, prints the
// dice's name nine times and the game's name in a right-aligned column, and
// leaves the window's colours and font size changed for the rest of the run.
// `recolour_labels` recolours the labels that sit on the window.
void title_screen(Surface& main_window, const std::function<void()>& recolour_labels);

} // namespace tamblor::draw
