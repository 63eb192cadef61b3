#pragma once
// What the main window shows around the board during play: the dice faces
// of the throw, the throw squares, the number histogram with its axis
// numbers, and the board's coordinate numbers. All positions are in the
// main window's units (500 x 420).

#include "draw/surface.h"
#include "game/dice.h"

#include <QColor>

#include <array>
#include <cstdint>

namespace tamblor::draw {

// Indexed 1..9 (per number) or 1..3 (per die); index 0 unused.
using NumberCounters = std::array<std::int16_t, 10>;
using ThrowValues = std::array<std::int16_t, 4>;

// What the side panel keeps between throws: the throw on screen and the
// faces to erase before the next one, and the histogram's counters, which
// run on across the games of a run.
struct SidePanel {
    ThrowValues Wurf{};
    ThrowValues Wurf_Alt{};
    bool Pasch = false;
    NumberCounters Zahl_Anz{};
    NumberCounters Pasch_Anz{};

    // A new game: its first throw erases the faces 1, 3 and 2.
    void reset_Wurf_Alt() { Wurf_Alt = {0, 1, 3, 2}; }
};

// A die's face showing `val` (1..9) with its reference point at (x, y):
// pips and a box 11 to 39 units right of and below that point. Any other
// value draws nothing. Drawing a face again in the window's BackColor
// erases it.
void Wuerfel_Zeichnen(Surface& main_window, int val, double x, double y, const QColor& colour);

// Where the two bars of the number n (1..9) stand, and the middle between
// them.
inline constexpr double number_bar_x(int n) {
    return 16 * n + 3;
}
inline constexpr double double_bar_x(int n) {
    return 16 * n + 6;
}
inline constexpr double bar_pair_centre(int n) {
    return (number_bar_x(n) + double_bar_x(n)) / 2;
}
// The top of the axis numbers' line.
inline constexpr double Axis_Numbers_Top = 262;

// What the numbers are printed on: a picture painted afresh, or the retained
// picture that already shows them, where each number's box is cleared first
// so that its smoothed edges do not pile up into a blot throw after throw.
enum class Ground { Fresh, Retained };

// The histogram's numbers 1..9 on one line below its baseline, each centred
// under its own pair of bars; the cursor stays behind the last one.
void print_axis_numbers(Surface& main_window, Ground ground = Ground::Fresh);

// The column numbers above the board and the row numbers to its right.
void print_coordinates(Surface& main_window, Ground ground = Ground::Fresh);

// Shows a throw: replaces the faces of s.Wurf_Alt, detects a double, adds
// the throw squares, counts the numbers and redraws the histogram.
void Wurf_Anzeigen(Surface& main_window, SidePanel& s, Throw dice_throw);

// Paint handler of the main window while it is not retained.
void paint_main_window(Surface& main_window);

// The colour that wipes a histogram bar and draws the baseline, and the
// colour of the ticks: they follow the window's background, which the
// title screen darkens.
QColor background_colour(const Surface& main_window);
QColor tick_colour(const Surface& main_window);

} // namespace tamblor::draw
