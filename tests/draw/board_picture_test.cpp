// The empty board: its ground, grid, shaded cells and frame, the board's
// scale and place, and the main window's picture that its first paint fixes.

#include "board_fixture.h"
#include "game/dice.h"

#include <QCoreApplication>

namespace tamblor::draw::test {
namespace {

enum class Shading { Diagonal, LightGrey, Ground };

// How a throw of the three dice reaches the cell (column k, row r): in how
// many of the 216 throws one of the six pairs names it, and whether a throw
// without a double ever does.
Shading shading_by_dice_odds(int k, int r) {
    const auto& w = Dice_Faces;
    int hits = 0;
    bool without_double = false;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int c = 1; c <= 6; ++c) {
                const int figure[3] = {w[1][a], w[2][b], w[3][c]};
                bool is_named = false;
                for (int i = 0; i < 3; ++i) {
                    for (int j = 0; j < 3; ++j)
                        is_named = is_named || (i != j && figure[i] == k && figure[j] == r);
                }
                if (!is_named)
                    continue;
                ++hits;
                without_double =
                    without_double ||
                    (figure[0] != figure[1] && figure[0] != figure[2] && figure[1] != figure[2]);
            }
        }
    }
    if (!without_double)
        return Shading::Diagonal;
    return hits * 108 == 6 * 216 ? Shading::LightGrey : Shading::Ground;
}

QColor expected_colour(Shading sch) {
    switch (sch) {
    case Shading::Diagonal:
        return colour::rgb(170, 170, 170);
    case Shading::LightGrey:
        return colour::rgb(220, 220, 220);
    case Shading::Ground:
        break;
    }
    return colour::rgb(192, 192, 192);
}

bool on_edge(int k, int r) {
    return k == 1 || k == 9 || r == 1 || r == 9;
}

// Light-grey cells on the board's edge stand a third of a pixel inside
// their cell at the game's size: they may cover the grid line beside them.
bool light_grey_edge_cell(int k, int r) {
    return k >= 1 && k <= 9 && r >= 1 && r <= 9 &&
           shading_by_dice_odds(k, r) == Shading::LightGrey && on_edge(k, r);
}

const QColor Black = colour::rgb(0, 0, 0);

TEST(DiceOdds, DiagonalOnlyByDoublesAndEighteenCellsAtSixIn108) {
    int diagonal = 0;
    int light_grey = 0;
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            const Shading sch = shading_by_dice_odds(k, r);
            diagonal += sch == Shading::Diagonal;
            light_grey += sch == Shading::LightGrey;
            if (sch == Shading::Diagonal) {
                EXPECT_EQ(k, r);
            }
        }
    }
    EXPECT_EQ(diagonal, 9);
    EXPECT_EQ(light_grey, 18);
}

TEST_F(BoardPicture, EmptyBoardShadesEveryCellByTheDiceOdds) {
    paint_board();
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            SCOPED_TRACE(testing::Message() << "column " << k << ", row " << r);
            const Shading sch = shading_by_dice_odds(k, r);
            EXPECT_EQ(centre_colour(k, r), expected_colour(sch));
            EXPECT_EQ(ground_colour(r, k), expected_colour(sch));
            EXPECT_EQ(is_light_grey(r, k), sch == Shading::LightGrey);
        }
    }
}

TEST_F(BoardPicture, EmptyBoardDrawsTheGridLinesBetweenAllCells) {
    paint_board();
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 9; ++j) {
            SCOPED_TRACE(testing::Message() << "line " << i << ", cell " << j);
            // The vertical line between columns i and i + 1 in row j, and
            // the horizontal one between rows i and i + 1 in column j.
            if (!light_grey_edge_cell(i, j) && !light_grey_edge_cell(i + 1, j)) {
                EXPECT_EQ(colour_at(board_surface(), i * 500, centre_of_cell(j)), Black);
            }
            if (!light_grey_edge_cell(j, i) && !light_grey_edge_cell(j, i + 1)) {
                EXPECT_EQ(colour_at(board_surface(), centre_of_cell(j), i * 500), Black);
            }
        }
    }
}

TEST_F(BoardPicture, GridLinesAreThinAndDiagonalCellsHaveABoldOutline) {
    paint_board();
    const QColor ground = colour::rgb(192, 192, 192);
    for (int k = 1; k <= 8; ++k) {
        for (int r = 1; r <= 8; ++r) {
            SCOPED_TRACE(testing::Message() << "column " << k << ", row " << r);
            // One device pixel inside the cell's right and bottom edges.
            const QPoint right =
                device_pixel(board_surface(), k * 500, centre_of_cell(r)) - QPoint(1, 0);
            const QPoint bottom =
                device_pixel(board_surface(), centre_of_cell(k), r * 500) - QPoint(0, 1);
            if (k == r) {
                EXPECT_EQ(board_surface().Bild().pixelColor(right), Black);
                EXPECT_EQ(board_surface().Bild().pixelColor(bottom), Black);
                EXPECT_EQ(board_surface().Bild().pixelColor(right - QPoint(3, 0)),
                          expected_colour(Shading::Diagonal));
            } else if (shading_by_dice_odds(k, r) == Shading::Ground && k + 1 != r && r + 1 != k) {
                EXPECT_EQ(board_surface().Bild().pixelColor(right), ground);
                EXPECT_EQ(board_surface().Bild().pixelColor(bottom), ground);
            }
        }
    }
}

TEST_F(BoardPicture, FrameIsThreePixelsWideAndTenUnitsInsideTheFarEdges) {
    paint_board();
    const QColor ground = colour::rgb(192, 192, 192);
    // Row 2 and column 2 meet the frame in plain cells on all four sides.
    const int y = device_pixel(board_surface(), 0, centre_of_cell(2)).y();
    const int x = device_pixel(board_surface(), centre_of_cell(2), 0).x();
    for (int i : {0, 1}) {
        EXPECT_EQ(board_surface().Bild().pixelColor(i, y), Black);
        EXPECT_EQ(board_surface().Bild().pixelColor(x, i), Black);
    }
    EXPECT_EQ(board_surface().Bild().pixelColor(2, y), ground);
    EXPECT_EQ(board_surface().Bild().pixelColor(x, 2), ground);
    const QPoint far_corner = device_pixel(board_surface(), 4490, 4490);
    for (int i : {far_corner.x() - 1, far_corner.x()}) {
        EXPECT_EQ(board_surface().Bild().pixelColor(i, y), Black);
        EXPECT_EQ(board_surface().Bild().pixelColor(x, i), Black);
    }
    EXPECT_EQ(board_surface().Bild().pixelColor(far_corner.x() - 2, y), ground);
    EXPECT_EQ(board_surface().Bild().pixelColor(x, far_corner.y() - 2), ground);
}

TEST_F(BoardPicture, LightGreyBoxesStandFiveUnitsInsideOnTheEdgeAndFifteenInside) {
    // Large enough that 5 units are 2 pixels and 15 units 6.
    set_board_size(QSize(1800, 1800));
    paint_board();
    const QColor ground = colour::rgb(192, 192, 192);
    const QColor light = colour::rgb(220, 220, 220);
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            if (shading_by_dice_odds(k, r) != Shading::LightGrey)
                continue;
            SCOPED_TRACE(testing::Message() << "column " << k << ", row " << r);
            const QColor at_10 = on_edge(k, r) ? light : ground;
            const double left = (k - 1) * 500, right = k * 500;
            const double top = (r - 1) * 500, bottom = r * 500;
            // The sides that face another cell; the frame covers the others.
            if (k > 1) {
                EXPECT_EQ(colour_at(board_surface(), left + 10, centre_of_cell(r)), at_10);
                EXPECT_EQ(colour_at(board_surface(), left + 20, centre_of_cell(r)), light);
            }
            if (k < 9) {
                EXPECT_EQ(colour_at(board_surface(), right - 10, centre_of_cell(r)), at_10);
                EXPECT_EQ(colour_at(board_surface(), right - 20, centre_of_cell(r)), light);
            }
            if (r > 1) {
                EXPECT_EQ(colour_at(board_surface(), centre_of_cell(k), top + 10), at_10);
                EXPECT_EQ(colour_at(board_surface(), centre_of_cell(k), top + 20), light);
            }
            if (r < 9) {
                EXPECT_EQ(colour_at(board_surface(), centre_of_cell(k), bottom - 10), at_10);
                EXPECT_EQ(colour_at(board_surface(), centre_of_cell(k), bottom - 20), light);
            }
        }
    }
}

TEST_F(BoardPicture, SetUpGivesTheBoardItsScaleAndPlacesItOnTheMainWindow) {
    EXPECT_EQ(measure.Bild_Hoehe, 4500);
    EXPECT_EQ(measure.Bild_Breite, 4500);
    EXPECT_DOUBLE_EQ(board_surface().ScaleHeight(), 4500);
    EXPECT_DOUBLE_EQ(board_surface().ScaleWidth(), 4500);
    const QPointF corner = main_window.surface().to_units(QPointF(picture.pos()));
    EXPECT_NEAR(corner.x(), 168, 1);
    EXPECT_NEAR(corner.y(), 40, 1);
    // Painting draws only: the place and the scale stay as they were.
    const QPoint location = picture.pos();
    paint_board();
    EXPECT_EQ(picture.pos(), location);
    EXPECT_DOUBLE_EQ(board_surface().ScaleHeight(), 4500);
}

TEST_F(BoardPicture, MainWindowKeepsWhatIsDrawnOnceItsOwnPaintHasRun) {
    EXPECT_FALSE(main_window.AutoRedraw());
    main_window.show();
    QCoreApplication::processEvents();
    ASSERT_GE(main_paints, 1);
    EXPECT_TRUE(main_window.AutoRedraw());
    // The main window's paint drew its emblem.
    EXPECT_TRUE(found_near(main_window.surface(), 450, 379, 1, is_colour(colour::Emblem)));

    // What is drawn on the main window from now on is kept.
    const int runs = main_paints;
    main_window.surface().filled_box(20, 300, 60, 340, colour::White);
    picture.Refresh();
    picture.Refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(main_paints, runs);
    EXPECT_EQ(colour_at(main_window.surface(), 40, 320), colour::White);
}

} // namespace
} // namespace tamblor::draw::test
