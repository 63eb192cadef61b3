// The throw display on the main window: faces, double detection, throw
// squares, the histogram and its colours, and the printed numbers.

#include "draw/side_panel.h"
#include "picture_helpers.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {
namespace {

const QColor Marker = colour::rgb(255, 255, 255);

class ThrowDisplay : public ::testing::Test {
protected:
    void SetUp() override { set_up_as_main_window(h); }

    void play_throw(int w1, int w2, int w3) {
        Wurf_Anzeigen(h, s,
                      {static_cast<std::uint8_t>(w1), static_cast<std::uint8_t>(w2),
                       static_cast<std::uint8_t>(w3)});
    }

    void use_dark_background() {
        h.BackColor = colour::Palette_1;
        h.Cls();
    }

    Surface h;
    SidePanel s = new_side_panel();
};

TEST_F(ThrowDisplay, ThrowCountsEachDieAndADoubleOnceForItsNumber) {
    struct Case {
        int w1, w2, w3;
        int doubled; // 0: no double
    };
    for (const Case& test_case :
         {Case{7, 5, 7, 7}, Case{9, 9, 8, 9}, Case{5, 4, 4, 4}, Case{1, 3, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << test_case.w1 << test_case.w2 << test_case.w3);
        s.Zahl_Anz = {0, 1, 2, 3, 4, 5, 6, 5, 4, 3};
        s.Pasch_Anz = {0, 3, 1, 0, 2, 0, 1, 2, 0, 1};
        NumberCounters figure = s.Zahl_Anz;
        NumberCounters doubled = s.Pasch_Anz;
        for (int w : {test_case.w1, test_case.w2, test_case.w3})
            ++figure[w];
        if (test_case.doubled != 0)
            ++doubled[test_case.doubled];
        play_throw(test_case.w1, test_case.w2, test_case.w3);
        EXPECT_EQ(s.Pasch, test_case.doubled != 0);
        EXPECT_EQ(s.Zahl_Anz, figure);
        EXPECT_EQ(s.Pasch_Anz, doubled);
        EXPECT_EQ(s.Wurf_Alt, s.Wurf);
    }
}

TEST_F(ThrowDisplay, NewFacesReplaceTheLastThrowsFacesCompletely) {
    play_throw(7, 5, 7);
    play_throw(2, 9, 3);
    // Each face region must look exactly like that face drawn alone.
    Surface alone;
    set_up_as_main_window(alone);
    struct Case {
        int val;
        double x;
        QColor colour;
    };
    for (const Case& test_case :
         {Case{2, 255, colour::rgb(0, 0, 255)}, Case{9, 295, colour::rgb(255, 0, 0)},
          Case{3, 335, colour::rgb(149, 149, 149)}}) {
        SCOPED_TRACE(testing::Message() << "face at " << test_case.x);
        alone.Cls();
        Wuerfel_Zeichnen(alone, test_case.val, test_case.x, 345, test_case.colour);
        const QRect cell = device_rect(h, test_case.x + 5, 350, test_case.x + 45, 390);
        EXPECT_TRUE(h.Bild().copy(cell) == alone.Bild().copy(cell));
        EXPECT_GT(connected_blobs(h.Bild(), cell, is_colour(test_case.colour)), 1);
    }
}

TEST_F(ThrowDisplay, FirstThrowOfAGameErasesTheFacesOneThreeTwoOnAClearWindow) {
    // Faces 1, 3, 2 in the window's colour leave a clear window clear.
    play_throw(5, 8, 6);
    Surface expected;
    set_up_as_main_window(expected);
    SidePanel t;
    Wurf_Anzeigen(expected, t, as_throw(s.Wurf));
    EXPECT_TRUE(h.Bild() == expected.Bild());
}

TEST_F(ThrowDisplay, ThrowSquaresGrowWithTheDiceAndPileUp) {
    use_dark_background(); // the green square shows on the dark background only
    const QColor red = colour::rgb(255, 0, 0), green = colour::rgb(0, 255, 0),
                 blue = colour::rgb(0, 0, 255);
    play_throw(1, 3, 2);
    EXPECT_EQ(colour_at(h, 25, 10), red);
    EXPECT_EQ(colour_at(h, 40, 25), red);
    EXPECT_EQ(colour_at(h, 35, 50), green);
    EXPECT_EQ(colour_at(h, 50, 35), green);
    // Die 3's square for a 2 has no size: a dot at (30, 30).
    EXPECT_EQ(colour_at(h, 30, 30), blue);
    EXPECT_FALSE(found_near(h, 60, 60, 3, is_colour(red)));
    // The squares' lines are four pixels wide.
    const QPoint top = device_pixel(h, 25, 10);
    int width = 0;
    for (int y = top.y() - 4; y <= top.y() + 4; ++y)
        width += h.Bild().pixelColor(top.x(), y) == red;
    EXPECT_EQ(width, 4);

    play_throw(9, 1, 8);
    EXPECT_EQ(colour_at(h, 120, 65), red);
    EXPECT_EQ(colour_at(h, 65, 120), red);
    EXPECT_EQ(colour_at(h, 90, 60), blue);
    EXPECT_EQ(colour_at(h, 60, 90), blue);
    EXPECT_EQ(colour_at(h, 30, 25), green); // die 2's square for a 1
    EXPECT_FALSE(found_near(h, 130, 65, 3, is_colour(red)));
    // The first throw's squares are still there.
    EXPECT_EQ(colour_at(h, 40, 25), red);
    EXPECT_EQ(colour_at(h, 50, 35), green);
}

TEST_F(ThrowDisplay, BarsRiseTenUnitsPerCount) {
    s.Zahl_Anz[5] = 9;
    s.Pasch_Anz[7] = 2;
    play_throw(5, 1, 3); // 5 now counted 10 times: the full height
    const double xz = 16 * 5 + 3;
    EXPECT_EQ(colour_at(h, xz, 255), colour::Number_Bar);
    EXPECT_EQ(colour_at(h, xz, 165), colour::Number_Bar);
    EXPECT_EQ(colour_at(h, xz, 155), colour::Window_Green);
    const double xp = 16 * 7 + 6;
    EXPECT_EQ(colour_at(h, xp, 245), colour::Double_Bar);
    EXPECT_EQ(colour_at(h, xp, 235), colour::Window_Green);
    // Die 1 showed 1 once before: a bar one count high.
    EXPECT_EQ(colour_at(h, 16 * 1 + 3, 255), colour::Number_Bar);
    EXPECT_EQ(colour_at(h, 16 * 1 + 3, 245), colour::Window_Green);
}

TEST_F(ThrowDisplay, CounterPastTenWipesItsBarAndStartsAgain) {
    struct Case {
        ThrowValues dice_throw;
        int n;
        int number_count_before, double_count_before; // counts of n before the throw
        bool double_bar;
        double wiped_to;       // top of the wipe
        ThrowValues following; // counts n once more
    };
    const Case cases[] = {
        {{0, 5, 1, 3}, 5, 10, 0, false, 150, {0, 5, 1, 3}}, // one die: to 11
        {{0, 7, 5, 7}, 7, 10, 0, false, 140, {0, 7, 5, 3}}, // two dice: to 12
        {{0, 7, 5, 7}, 7, 0, 10, true, 150, {0, 7, 5, 7}},  // the double: to 11
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(testing::Message()
                     << "number " << test_case.n << (test_case.double_bar ? " double" : ""));
        s = new_side_panel();
        h.Cls();
        // Something under the histogram shows how far the wipe reaches.
        h.filled_box(0, 120, 160, 265, Marker);
        s.Zahl_Anz[test_case.n] = static_cast<std::int16_t>(test_case.number_count_before);
        s.Pasch_Anz[test_case.n] = static_cast<std::int16_t>(test_case.double_count_before);
        play_throw(test_case.dice_throw[1], test_case.dice_throw[2], test_case.dice_throw[3]);
        const std::int16_t counter =
            test_case.double_bar ? s.Pasch_Anz[test_case.n] : s.Zahl_Anz[test_case.n];
        EXPECT_EQ(counter, 0);
        const double x = 16 * test_case.n + (test_case.double_bar ? 6 : 3);
        for (double y : {255.0, 205.0, test_case.wiped_to + 4})
            EXPECT_EQ(colour_at(h, x, y), colour::Window_Green) << "y " << y;
        EXPECT_EQ(colour_at(h, x, test_case.wiped_to - 5), Marker);

        // The next die showing the number starts a new bar.
        play_throw(test_case.following[1], test_case.following[2], test_case.following[3]);
        const QColor bar_colour = test_case.double_bar ? colour::Double_Bar : colour::Number_Bar;
        EXPECT_EQ(colour_at(h, x, 255), bar_colour);
        EXPECT_EQ(colour_at(h, x, 245), colour::Window_Green);
    }
}

TEST_F(ThrowDisplay, WipeBaselineAndTicksFollowTheWindowBackground) {
    struct Case {
        QColor background, tick;
    };
    for (const Case& test_case : {Case{colour::Window_Green, colour::Palette_1},
                                  Case{colour::Palette_1, colour::Window_Green}}) {
        SCOPED_TRACE(testing::Message()
                     << "background " << test_case.background.name().toStdString());
        h.BackColor = test_case.background;
        h.Cls();
        h.filled_box(0, 120, 160, 265, Marker);
        s = new_side_panel();
        s.Zahl_Anz[2] = 10;
        play_throw(2, 4, 6);
        EXPECT_EQ(background_colour(h), test_case.background);
        EXPECT_EQ(tick_colour(h), test_case.tick);
        EXPECT_EQ(colour_at(h, 16 * 2 + 3, 205), test_case.background); // wiped bar
        EXPECT_EQ(colour_at(h, 100, 260), test_case.background);        // baseline
        for (double y : {250, 160}) {
            EXPECT_TRUE(found_near(h, 11, y, 1, is_colour(test_case.tick))) << "tick at " << y;
            EXPECT_TRUE(found_near(h, 100, y, 1, is_colour(colour::Histogram_Grid))) << y;
        }
        EXPECT_EQ(colour_at(h, 100, 155), Marker); // ten grid lines, no more
        EXPECT_EQ(colour_at(h, 7, 205), colour::Histogram_Axis);
        EXPECT_EQ(colour_at(h, 7, 155), Marker); // the axis ends at the top line
    }
}

TEST_F(ThrowDisplay, PrintedNumbersAreInTheWindowsForeColor) {
    use_dark_background();
    h.ForeColor = colour::Title_Numbers;
    play_throw(1, 3, 2);
    const double line = h.TextHeight();
    const QRect axis_area = device_rect(h, 12, 262, 200, 262 + line);
    EXPECT_GT(connected_blobs(h.Bild(), axis_area, is_colour(colour::Title_Numbers)), 0);
    const QRect columns = device_rect(h, 180, 20, 470, 20 + line);
    EXPECT_GT(connected_blobs(h.Bild(), columns, is_colour(colour::Title_Numbers)), 0);
}

// The numbers are printed again on the retained picture at every throw.
// Each print must give the pixels of the first one: smoothed edges printed
// over themselves grew darker until the digits were blots.
TEST(ThrowNumbers, TwentyThrowsLeaveTheNumbersAsOneThrowAndAFreshPrintShowThem) {
    struct Case {
        const char* name;
        qreal dpr;
        bool dark; // the title screen's background and number colour
    };
    const Throw throws[] = {{1, 3, 2}, {9, 9, 8}, {5, 4, 4}, {7, 5, 7}, {2, 6, 8}};
    for (const Case& test_case :
         {Case{"1x", 1, false}, Case{"2x", 2, false}, Case{"1x on dark", 1, true}}) {
        SCOPED_TRACE(test_case.name);
        auto window = [&] {
            Surface f;
            set_up_as_main_window(f, Main_Window_Size, test_case.dpr);
            if (test_case.dark) {
                f.BackColor = colour::Palette_1;
                f.ForeColor = colour::Title_Numbers;
                f.Cls();
            }
            return f;
        };
        Surface once = window();
        SidePanel s1 = new_side_panel();
        Wurf_Anzeigen(once, s1, throws[0]);
        Surface twenty = window();
        SidePanel s20 = new_side_panel();
        for (int i = 0; i < 20; ++i)
            Wurf_Anzeigen(twenty, s20, throws[i % 5]);
        Surface fresh = window();
        print_axis_numbers(fresh);
        print_coordinates(fresh);

        const double line = once.TextHeight();
        const struct {
            const char* name;
            QRect pixels;
        } areas[] = {
            {"axis numbers", device_rect(once, 0, 263, 170, 262 + line)},
            {"column numbers", device_rect(once, 168, 20, 500, 20 + line)},
            {"row numbers", device_rect(once, 470, 45, 500, 420)},
        };
        for (const auto& area : areas) {
            SCOPED_TRACE(area.name);
            const QImage first = once.Bild().copy(area.pixels);
            ASSERT_GT(connected_blobs(once.Bild(), area.pixels, is_not_colour(once.BackColor)), 8);
            EXPECT_TRUE(twenty.Bild().copy(area.pixels) == first);
            EXPECT_TRUE(fresh.Bild().copy(area.pixels) == first);
        }
    }
}

class SideNumbers : public ::testing::Test {
protected:
    void SetUp() override { set_up_as_main_window(h); }
    Surface h;
};

TEST_F(SideNumbers, AxisNumbersStandOnOneLineBelowTheHistogram) {
    print_axis_numbers(h);
    const QRect whole = h.Bild().rect();
    const auto lines = line_bands(h.Bild(), whole, is_not_colour(h.BackColor));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GE(lines[0].first, device_pixel(h, 0, 262).y());
    EXPECT_EQ(connected_blobs(h.Bild(), whole, is_not_colour(h.BackColor)), 9);
    // The cursor stays on the line, behind the last number.
    EXPECT_NEAR(h.CurrentY, 262, 1e-9);
    EXPECT_GT(h.CurrentX, 16 * 9 + 3);
}

// Runs of device pixel columns in which some pixel of the region matches,
// each as (first column, last column).
std::vector<std::pair<int, int>> column_runs(const QImage& picture, QRect bounds,
                                             const PixelTest& matches) {
    std::vector<std::pair<int, int>> runs;
    bool in_run = false;
    for (int x = bounds.left(); x <= bounds.right(); ++x) {
        bool ink = false;
        for (int y = bounds.top(); y <= bounds.bottom() && !ink; ++y)
            ink = matches(picture.pixel(x, y));
        if (ink && !in_run)
            runs.push_back({x, x});
        if (ink)
            runs.back().second = x;
        in_run = ink;
    }
    return runs;
}

double centre_of(std::pair<int, int> run) {
    return (run.first + run.second) / 2.0;
}

// On a window three times the designed size, with a bar of both kinds for
// every number, each digit's ink is centred under the middle of its own two
// bars, as measured from the picture.
TEST_F(ThrowDisplay, EachAxisNumberIsCentredUnderItsOwnPairOfBars) {
    set_up_as_main_window(h, Main_Window_Size * 3);
    for (int n = 1; n <= 9; ++n) {
        s.Zahl_Anz[n] = 2;
        s.Pasch_Anz[n] = 2;
    }
    play_throw(1, 3, 2);
    const QRect bar_row = device_rect(h, 10, 252, 170, 254);
    const auto number_bar = column_runs(h.Bild(), bar_row, is_colour(colour::Number_Bar));
    const auto double_bar = column_runs(h.Bild(), bar_row, is_colour(colour::Double_Bar));
    ASSERT_EQ(number_bar.size(), 9u);
    ASSERT_EQ(double_bar.size(), 9u);
    const QRect digit_row = device_rect(h, 0, 263, 170, 262 + h.TextHeight());
    // Dark ink on the green window, smoothed edges included.
    const auto digits = column_runs(h.Bild(), digit_row, [](QRgb p) { return qGreen(p) < 160; });
    ASSERT_EQ(digits.size(), 9u);
    // A quarter of the 16 units between neighbouring pairs.
    const double tolerance = 4 * h.pixels_per_unit_x();
    for (size_t i = 0; i < 9; ++i) {
        const double pair = (centre_of(number_bar[i]) + centre_of(double_bar[i])) / 2;
        EXPECT_NEAR(centre_of(digits[i]), pair, tolerance) << "number " << i + 1;
    }
}

TEST_F(SideNumbers, ColumnNumbersAboveTheBoardAndRowNumbersToItsRight) {
    print_coordinates(h);
    const double line = h.TextHeight();
    // Column numbers: nine digits on the line at y = 20, over the board.
    const QRect top = device_rect(h, 168, 20, 500, 20 + line);
    EXPECT_EQ(connected_blobs(h.Bild(), top, is_not_colour(h.BackColor)), 9);
    // Row numbers: nine lines at x = 475, the first at y = 50, each a text
    // line and 20 units below the last.
    const QRect right = device_rect(h, 470, 45, 500, 420);
    const auto lines = line_bands(h.Bild(), right, is_not_colour(h.BackColor));
    ASSERT_EQ(lines.size(), 9u);
    const double gap = (line + 20) * h.pixels_per_unit_y();
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_NEAR(lines[i].first - lines[i - 1].first, gap, 1.0) << "row " << i + 1;
    EXPECT_GE(lines[0].first, device_pixel(h, 0, 50).y());
    EXPECT_LT(lines[0].first, device_pixel(h, 0, 50 + line).y());
    // Nothing else printed: the two groups are all there is.
    EXPECT_EQ(connected_blobs(h.Bild(), h.Bild().rect(), is_not_colour(h.BackColor)), 18);
}

TEST_F(SideNumbers, MainWindowPaintPrintsTheNumbersAndDrawsTheEmblem) {
    paint_main_window(h);
    EXPECT_TRUE(found_near(h, 450, 379, 1, is_colour(colour::Emblem)));
    const QRect axis_area = device_rect(h, 12, 262, 200, 262 + h.TextHeight());
    EXPECT_EQ(connected_blobs(h.Bild(), axis_area, is_not_colour(h.BackColor)), 9);
    const QRect top = device_rect(h, 168, 20, 500, 20 + h.TextHeight());
    EXPECT_EQ(connected_blobs(h.Bild(), top, is_not_colour(h.BackColor)), 9);
}

} // namespace
} // namespace tamblor::draw::test
