#pragma once
// The main window's drawing area with the board picture on it, wired as the
// game wires them: each surface's paint handler draws its picture.

#include "draw/board_picture.h"
#include "draw/side_panel.h"
#include "picture_helpers.h"
#include "support/board_units.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {

using tamblor::test::centre_of_cell;

class BoardPicture : public ::testing::Test {
protected:
    void SetUp() override {
        main_window.resize(Main_Window_Size);
        set_up_as_main_window(main_window.surface());
        main_window.on_paint = [this] {
            ++main_paints;
            paint_main_window(main_window.surface());
        };
        main_window.AutoRedraw_after_first_paint();
        set_board_size(Board_Size_px);
        measure = set_up_board_picture(picture, main_window);
        picture.on_paint = [this] { paint_board(); };
    }

    void set_board_size(QSize extent, qreal dpr = 1) {
        picture.resize(extent);
        board_surface().BackColor = colour::Board_Ground;
        board_surface().ForeColor = colour::Text;
        board_surface().set_size(extent, dpr);
    }

    // The paint handler of the board, called as the toolkit would.
    void paint_board() { paint_board_picture(picture.surface(), red, blue, measure); }
    // Puts a stone into the picture's model, or takes it away.
    static void place_stone(BoardMask& colour, int column, int row, bool present = true) {
        const BoardMask bit = mask::of(Cell(column, row));
        colour = present ? (colour | bit) : (colour & ~bit);
    }

    Surface& board_surface() { return picture.surface(); }

    QColor centre_colour(int column, int row) {
        return colour_at(board_surface(), centre_of_cell(column), centre_of_cell(row));
    }

    SurfaceWidget main_window;
    SurfaceWidget picture{&main_window};
    BoardMask red = 0;
    BoardMask blue = 0;
    BoardScale measure;
    int main_paints = 0;
};

} // namespace tamblor::draw::test
