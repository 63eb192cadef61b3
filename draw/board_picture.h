#pragma once
// The board picture: a 9 x 9 grid in 4500 x 4500 board units, the shaded
// cells that show how likely the dice are to reach them, and the stones.

#include "draw/surface.h"
#include "draw/surface_widget.h"
#include "game/position.h"

#include <QColor>

#include <array>

namespace tamblor {

// What Stein_Zeichnen does with a cell.
enum class StoneKind { Rot = 1, Blau = 2, Erase = 3 };

} // namespace tamblor

namespace tamblor::draw {

// A light-grey cell and how far its box stays inside the cell's edges, as a
// fraction of a cell's side.
struct ShadedCell {
    int row;
    int column;
    double indent;
};

// The 18 cells that a throw reaches with the odds 6 in 108, in the order the
// paint shades them: the six on the board's edge keep a narrow margin, the
// twelve inner ones a wider one.
inline constexpr std::array<ShadedCell, 18> Light_Grey_Cells = {{
    {5, 1, 0.01},
    {1, 5, 0.01},
    {9, 1, 0.01},
    {1, 9, 0.01},
    {9, 5, 0.01},
    {5, 9, 0.01},
    {6, 2, 0.03},
    {2, 6, 0.03},
    {7, 2, 0.03},
    {2, 7, 0.03},
    {7, 6, 0.03},
    {6, 7, 0.03},
    {4, 3, 0.03},
    {3, 4, 0.03},
    {8, 3, 0.03},
    {3, 8, 0.03},
    {8, 4, 0.03},
    {4, 8, 0.03},
}};

// Radius of a stone and of the capture animation's circles, in board units.
inline constexpr double Stone_Radius = 180;

bool is_light_grey(int row, int column);

// The colour an empty cell shows: dark grey on the diagonal, light grey on
// the 18 shaded cells, the board's own grey elsewhere.
QColor ground_colour(int row, int column);

// The board picture's scale as read back once it is set: 4500 both ways.
struct BoardScale {
    int Bild_Hoehe = 0;
    int Bild_Breite = 0;
};

// Puts the board at its place on the main window and gives it its scale of
// board units; done once, before the first paint.
BoardScale set_up_board_picture(SurfaceWidget& picture, SurfaceWidget& main_window);

// Paint handler of the board picture: draws the board anew with the red and
// blue stones given. Draws only; the board's place and scale are set
// beforehand.
void paint_board_picture(Surface& picture, BoardMask red, BoardMask blue,
                         const BoardScale& measure);

// Every stone given, column by column, each from the top.
void Steine_Zeichnen(Surface& picture, BoardMask red, BoardMask blue);

// A red or blue stone, or (Erase) the disc in the cell's ground colour
// that ends the capture animation (see Blinker for the animation itself).
void Stein_Zeichnen(Surface& picture, int column, int row, StoneKind type);

// Covers the stone in a cell with a disc in the cell's ground colour, with
// the surface's current fill style: the last step of removing a stone.
void clear_cell(Surface& picture, int column, int row);

// One circle of the capture animation: step 0, 2, 4 blue, 1, 3, 5 red, each
// filled with whatever FillColor the board holds; step 0 sets the pen.
void blink_circle(Surface& picture, int column, int row, int step);

} // namespace tamblor::draw
