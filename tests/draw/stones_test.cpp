// Stones on the board: their look at any density, the order the paint draws
// them in, removing them, and the capture animation.

#include "board_fixture.h"
#include "draw/blinker.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <set>
#include <vector>

namespace tamblor::draw::test {
namespace {

const QColor Rot = colour::rgb(255, 0, 0);
const QColor Blau = colour::rgb(0, 0, 255);
const QColor Black = colour::rgb(0, 0, 0);
const QColor Ground = colour::rgb(192, 192, 192);

struct ColourRun {
    QRgb colour;
    int length;
};

// The runs of colour met walking from the device pixel (x, y) in the
// direction (dx, dy) for `reach` pixels.
std::vector<ColourRun> runs_along_ray(const QImage& picture, QPoint start, QPoint direction,
                                      int reach) {
    std::vector<ColourRun> runs;
    for (int i = 0; i < reach; ++i) {
        const QRgb p = picture.pixel(start + i * direction) & 0xffffff;
        if (runs.empty() || runs.back().colour != p)
            runs.push_back({p, 0});
        ++runs.back().length;
    }
    return runs;
}

struct StoneMeasure {
    int rim_min = 1000;
    int rim_max = 0;
    // Diameter through the middle of the rim, across and down, in pixels.
    double diameter_x = 0;
    double diameter_y = 0;
};

// Walks from the disc's centre in the four axis directions: fill, rim, ground.
StoneMeasure measure_stone(const Surface& f, double x, double y, const QColor& filling) {
    const QPoint centre = device_pixel(f, x, y);
    StoneMeasure m;
    int to_outside[4] = {};
    int i = 0;
    for (QPoint r : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const auto runs = runs_along_ray(f.Bild(), centre, r, static_cast<int>(20 * f.dpr()));
        EXPECT_EQ(runs.size(), 3u);
        if (runs.size() != 3)
            return m;
        EXPECT_EQ(runs[0].colour, filling.rgb() & 0xffffff);
        EXPECT_EQ(runs[1].colour, Black.rgb() & 0xffffff);
        EXPECT_EQ(runs[2].colour, Ground.rgb() & 0xffffff);
        m.rim_min = std::min(m.rim_min, runs[1].length);
        m.rim_max = std::max(m.rim_max, runs[1].length);
        to_outside[i++] = runs[0].length + runs[1].length;
    }
    // The start pixel counts in both directions; half a rim lies outside the
    // middle of the rim on each side.
    m.diameter_x = to_outside[0] + to_outside[1] - 1 - m.rim_max;
    m.diameter_y = to_outside[2] + to_outside[3] - 1 - m.rim_max;
    return m;
}

TEST(StonePicture, StoneIsAFilledDiscOfRadius180WithABlackRimThreeLogicalPixelsWide) {
    struct Case {
        StoneKind type;
        QColor filling;
    };
    std::vector<double> radius_at;
    for (qreal dpr : {1.0, 2.0}) {
        for (const Case& test_case : {Case{StoneKind::Rot, Rot}, Case{StoneKind::Blau, Blau}}) {
            SCOPED_TRACE(testing::Message() << "device pixel ratio " << dpr << ", kind "
                                            << static_cast<int>(test_case.type));
            Surface f;
            set_up_as_board(f, Board_Size_px, dpr);
            Stein_Zeichnen(f, 3, 6, test_case.type);
            const StoneMeasure m = measure_stone(f, 1250, 2750, test_case.filling);
            // Three logical pixels: three or six device pixels.
            EXPECT_EQ(m.rim_min, 3 * dpr);
            EXPECT_EQ(m.rim_max, 3 * dpr);
            // 180 units of 4500 across 297 pixels, the rim centred on it.
            EXPECT_NEAR(m.diameter_x, 2 * 180 * 297.0 / 4500 * dpr, 1.0);
            EXPECT_NEAR(m.diameter_y, 2 * 180 * 297.0 / 4500 * dpr, 1.0);
            radius_at.push_back(m.diameter_x / 2);

            // No blended pixels: fill, rim and ground only.
            std::set<QRgb> colours;
            const QRect cell = device_rect(f, 1000, 2500, 1500, 3000);
            for (int y = cell.top(); y < cell.bottom(); ++y) {
                for (int x = cell.left(); x < cell.right(); ++x)
                    colours.insert(f.Bild().pixel(x, y) & 0xffffff);
            }
            EXPECT_EQ(colours.size(), 3u);
        }
    }
    ASSERT_EQ(radius_at.size(), 4u);
    EXPECT_NEAR(radius_at[2], 2 * radius_at[0], 1);
}

TEST_F(BoardPicture, PaintDrawsTheStonesOfBothGridsColumnByColumn) {
    place_stone(red, 1, 9);  // column 1, row 9
    place_stone(blue, 2, 1); // column 2, row 1
    place_stone(red, 4, 4);
    paint_board();
    EXPECT_EQ(centre_colour(1, 9), Rot);
    EXPECT_EQ(centre_colour(2, 1), Blau);
    EXPECT_EQ(centre_colour(4, 4), Rot);
    EXPECT_EQ(centre_colour(1, 1), colour::rgb(170, 170, 170));
    // Column 4 comes last, even though row 9 lies lowest.
    EXPECT_EQ(board_surface().FillColor, Rot);
    place_stone(red, 4, 4, false);
    paint_board();
    EXPECT_EQ(board_surface().FillColor, Blau);
    EXPECT_EQ(centre_colour(4, 4), colour::rgb(170, 170, 170));
}

TEST_F(BoardPicture, RemovedStoneLeavesTheCellAsTheEmptyBoardShowsIt) {
    struct Case {
        int row, column;
        QColor ground;
    };
    const Case cases[] = {
        {6, 2, colour::rgb(220, 220, 220)}, {6, 3, colour::rgb(192, 192, 192)},
        {4, 4, colour::rgb(170, 170, 170)}, {1, 5, colour::rgb(220, 220, 220)},
        {1, 4, colour::rgb(192, 192, 192)},
    };
    paint_board();
    const QImage blank = board_surface().Bild().copy();
    for (const Case& test_case : cases) {
        SCOPED_TRACE(testing::Message()
                     << "row " << test_case.row << ", column " << test_case.column);
        Stein_Zeichnen(board_surface(), test_case.column, test_case.row, StoneKind::Blau);
        ASSERT_EQ(centre_colour(test_case.column, test_case.row), Blau);
        clear_cell(board_surface(), test_case.column, test_case.row);
        EXPECT_EQ(centre_colour(test_case.column, test_case.row), test_case.ground);
        EXPECT_TRUE(board_surface().Bild() == blank);
    }
}

// The one test that waits: a capture as the game runs it, with the board on
// screen and a repaint arriving in the middle of the animation.
TEST_F(BoardPicture, CaptureBlinksForAtLeastSixTenthsAndEndsInTheGroundColour) {
    main_window.show();
    QCoreApplication::processEvents();
    // A red stone completes the trap round the blue one at row 6, column 2;
    // the capture pass has already taken the blue stone off the grid.
    place_stone(red, 2, 5);
    Stein_Zeichnen(board_surface(), 2, 6, StoneKind::Blau);
    Stein_Zeichnen(board_surface(), 2, 5, StoneKind::Rot);
    ASSERT_EQ(centre_colour(2, 6), Blau);

    // Rim and centre of the captured cell after each drawing step.
    struct BlinkStep {
        QColor edge, centre;
    };
    std::vector<BlinkStep> steps;
    auto showing = board_surface().on_change;
    board_surface().on_change = [&] {
        showing();
        steps.push_back({colour_at(board_surface(), centre_of_cell(2) + 175, centre_of_cell(6)),
                         centre_colour(2, 6)});
    };
    QColor after_repaint;
    int steps_before_repaint = -1;
    QTimer::singleShot(0, &picture, [&] {
        steps_before_repaint = static_cast<int>(steps.size());
        picture.Refresh();
        after_repaint = centre_colour(2, 6);
    });

    QElapsedTimer timer;
    timer.start();
    Blinker blinker(board_surface());
    bool done = false;
    qint64 duration = 0;
    blinker.start(Cell(2, 6), [&] {
        done = true;
        duration = timer.elapsed();
    });
    // The animation runs on the event loop; nothing waits inside it.
    EXPECT_TRUE(blinker.running());
    while (!done && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(done);
    board_surface().on_change = showing;

    EXPECT_GE(duration, 600);
    const QColor light = colour::rgb(220, 220, 220);
    // The repaint ran during the first circle and took the stone away at once.
    EXPECT_EQ(steps_before_repaint, 1);
    EXPECT_EQ(after_repaint, light);

    // Blue and red circles in turn, three times, all filled red: the colour
    // of the last stone drawn before each circle.
    std::vector<QColor> circles;
    for (const BlinkStep& sch : steps) {
        if (sch.edge != Blau && sch.edge != Rot)
            continue;
        EXPECT_EQ(sch.centre, Rot);
        if (circles.empty() || circles.back() != sch.edge)
            circles.push_back(sch.edge);
    }
    EXPECT_EQ(circles, (std::vector<QColor>{Blau, Rot, Blau, Rot, Blau, Rot}));

    // The whole disc, rim included, is back to the cell's light grey.
    const QRect disc =
        device_rect(board_surface(), centre_of_cell(2) - 200, centre_of_cell(6) - 200,
                    centre_of_cell(2) + 200, centre_of_cell(6) + 200);
    EXPECT_EQ(connected_blobs(board_surface().Bild(), disc, is_not_colour(light)), 0);
    EXPECT_EQ(centre_colour(2, 5), Rot);
}

} // namespace
} // namespace tamblor::draw::test
