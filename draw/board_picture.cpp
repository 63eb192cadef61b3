/*
 * Paints the board picture in board units, layer by layer, and draws, erases and blinks single
 * stones on it. paint_board_picture lays down the grid, the shaded cells, the diagonal and the
 * frame, then the stones, so each later layer covers the earlier ones where they overlap.
 * Coordinates are whole multiples of Feld, so set_up_board_picture must have given the surface its
 * scale first. ground_colour is shared by the paint and by clear_cell, so a cleared cell gets back
 * the colour the paint gave it.
 */
#include "draw/board_picture.h"

#include "draw/colours.h"

#include <cmath>

namespace tamblor::draw {

namespace {
// The board's place on the main window, in the main window's units.
constexpr double Board_Left = 168;
constexpr double Board_Top = 40;

constexpr double Feld = Cell_Size;

// Only the eight inner lines are drawn here; the outer edge comes from draw_frame. Each line spans
// the full height or width read back into `measure`.
void draw_grid(Surface& picture, const BoardScale& measure) {
    for (int i = 1; i <= 8; ++i) {
        picture.Line(i * Feld, 0, i * Feld, measure.Bild_Hoehe);
        picture.Line(0, i * Feld, measure.Bild_Breite, i * Feld);
    }
}

void draw_light_grey_cells(Surface& picture) {
    for (const ShadedCell& f : Light_Grey_Cells) {
        // Each box is inset by indent × Feld on every side: column 5, row 1, indent 0.01 runs from
        // 4.01 × Feld to 4.99 × Feld across and 0.01 × Feld to 0.99 × Feld down.
        picture.filled_box((f.column - 1 + f.indent) * Feld, (f.row - 1 + f.indent) * Feld,
                           (f.column - f.indent) * Feld, (f.row - f.indent) * Feld,
                           colour::Light_Grey_Cell);
    }
}

void draw_diagonal(Surface& picture) {
    picture.DrawWidth = 2;
    // i = 0..8 covers the cells (1,1) to (9,9). Each is filled dark and then outlined in black
    // with a 2-wide pen, over the grid lines already there.
    for (int i = 0; i <= 8; ++i) {
        const double start_at = i * Feld;
        const double stop_at = (i + 1) * Feld;
        picture.filled_box(start_at, start_at, stop_at, stop_at, colour::Diagonal_Cell);
        picture.box(start_at, start_at, stop_at, stop_at, colour::Diagonal_Edge);
    }
}

void draw_frame(Surface& picture) {
    picture.DrawWidth = 3;
    // The frame stops 10 units short of the picture's far edge on both axes, and it takes the
    // surface's ForeColor.
    const double edge = 9 * Feld - 10;
    picture.box(0, 0, edge, edge, picture.ForeColor);
}
} // namespace

bool is_light_grey(int row, int column) {
    // This is a linear search of the 18 entries. The arguments are row then column, matching the
    // fields.
    for (const ShadedCell& f : Light_Grey_Cells) {
        if (f.row == row && f.column == column)
            return true;
    }
    return false;
}

QColor ground_colour(int row, int column) {
    // The diagonal is tested first. No shaded cell has row equal to column, so the order does not
    // change any result.
    if (row == column)
        return colour::Diagonal_Cell;
    if (is_light_grey(row, column))
        return colour::Light_Grey_Cell;
    return colour::Board_Ground;
}

BoardScale set_up_board_picture(SurfaceWidget& picture, SurfaceWidget& main_window) {
    // The main window's units map to its pixels only once its size is known.
    main_window.match_size();
    picture.place_at(main_window.surface(), Board_Left, Board_Top);
    Surface& f = picture.surface();
    // Both sides are set to Board_Size and then read back and rounded, so measure holds the scale
    // the surface actually reports.
    BoardScale measure;
    f.ScaleHeight(Board_Size);
    measure.Bild_Hoehe = static_cast<int>(std::lround(f.ScaleHeight()));
    f.ScaleWidth(Board_Size);
    measure.Bild_Breite = static_cast<int>(std::lround(f.ScaleWidth()));
    return measure;
}

void paint_board_picture(Surface& f, BoardMask red, BoardMask blue, const BoardScale& measure) {
    f.Cls();
    // These start values hold for the grid and the shaded cells. Later layers set their own pen
    // width.
    f.FillStyle = FillMode::Transparent;
    f.DrawWidth = 1;
    draw_grid(f, measure);
    draw_light_grey_cells(f);
    draw_diagonal(f);
    draw_frame(f);
    Steine_Zeichnen(f, red, blue);
}

void Steine_Zeichnen(Surface& picture, BoardMask red, BoardMask blue) {
    // k is the column and r the row. Red is drawn before blue, so a cell set in both masks shows
    // blue.
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            if (mask::has(red, Cell(k, r)))
                Stein_Zeichnen(picture, k, r, StoneKind::Rot);
            if (mask::has(blue, Cell(k, r)))
                Stein_Zeichnen(picture, k, r, StoneKind::Blau);
        }
    }
}

void Stein_Zeichnen(Surface& picture, int column, int row, StoneKind type) {
    // The solid fill and 3-wide pen are set before the switch, so Erase clears with them too. Both
    // stay set after the call.
    picture.FillStyle = FillMode::Solid;
    picture.DrawWidth = 3;
    switch (type) {
    case StoneKind::Rot:
        picture.FillColor = colour::Red_Stone;
        break;
    case StoneKind::Blau:
        picture.FillColor = colour::Blue_Stone;
        break;
    case StoneKind::Erase:
        // The animation runs on a timer (Blinker); this is its last step.
        clear_cell(picture, column, row);
        return;
    }
    picture.Circle(cell_centre(column), cell_centre(row), Stone_Radius, colour::Stone_Rim);
}

void clear_cell(Surface& picture, int column, int row) {
    // Outline and fill are both the ground colour, for example Diagonal_Cell for (3,3). Under a
    // transparent fill only the ring would be covered.
    const QColor ground = ground_colour(row, column);
    picture.FillColor = ground;
    picture.Circle(cell_centre(column), cell_centre(row), Stone_Radius, ground);
}

void blink_circle(Surface& picture, int column, int row, int step) {
    // Later steps rely on the pen and fill style set at step 0 staying in place. The disc inside
    // is filled with FillColor, not with circle_colour.
    if (step == 0) {
        picture.FillStyle = FillMode::Solid;
        picture.DrawWidth = 3;
    }
    // For example, step 3 is odd, so it draws Blink_Second.
    const QColor& circle_colour = step % 2 == 0 ? colour::Blink_First : colour::Blink_Second;
    picture.Circle(cell_centre(column), cell_centre(row), Stone_Radius, circle_colour);
}

} // namespace tamblor::draw
