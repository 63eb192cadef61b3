// The emblem's geometry and picture, and the title screen.

#include "draw/emblem.h"
#include "draw/side_panel.h"
#include "picture_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tamblor::draw::test {
namespace {

TEST(Emblem, CornersArrowAndCentreForTheMainWindowsEmblem) {
    const LogoGeometry g = logo_points(450, 370, 9);
    EXPECT_FLOAT_EQ(g.s, 9.0f * std::sqrt(3.0f));
    EXPECT_NEAR(g.s, 15.59, 0.005);
    EXPECT_NEAR(g.left.x, 434.41, 0.005);
    EXPECT_NEAR(g.left.y, 379, 1e-6);
    EXPECT_NEAR(g.right.x, 465.59, 0.005);
    EXPECT_NEAR(g.right.y, 379, 1e-6);
    EXPECT_NEAR(g.apex.x, 450, 1e-6);
    EXPECT_NEAR(g.apex.y, 352, 1e-6);
    EXPECT_NEAR(g.shaft.x, 454.5, 0.005);
    EXPECT_NEAR(g.shaft.y, 362.21, 0.005);
    EXPECT_NEAR(g.arrow.x, 456.75, 0.005);
    EXPECT_NEAR(g.arrow.y, 358.31, 0.005);
    // The arrow leaves the circle: P lies on it, 60 degrees above the right.
    EXPECT_NEAR(std::hypot(g.shaft.x - 450, g.shaft.y - 370), 9, 0.01);
    // The barbs point back from the tip.
    EXPECT_LT(g.barb_1.x, g.arrow.x);
    EXPECT_GT(g.barb_1.y, g.arrow.y);
    EXPECT_GT(g.barb_2.y, g.arrow.y);
}

TEST(Emblem, CentreIsRoundedDownToWholeUnits) {
    const LogoGeometry g = logo_points(90.99f, 209.5f, 20);
    EXPECT_EQ(g.centre.x, 90.0f);
    EXPECT_EQ(g.centre.y, 209.0f);
    EXPECT_NEAR(g.apex.y, 169, 1e-4);
    EXPECT_NEAR(g.left.y, 229, 1e-4);
}

TEST(Emblem, DrawsCircleBaseLeftSideArrowAndArcInItsColour) {
    Surface h;
    // Three times the game's size, so single lines stand apart.
    set_up_as_main_window(h, Main_Window_Size * 3);
    const QColor colour = colour::rgb(10, 20, 30);
    Logo_Zeichnen(h, 450, 370, 9, 10, 20, 30);
    auto ink_at = [&](double x, double y) { return found_near(h, x, y, 1, is_colour(colour)); };
    EXPECT_TRUE(ink_at(450, 361));                  // top of the circle
    EXPECT_TRUE(ink_at(441, 370));                  // left of the circle
    EXPECT_TRUE(ink_at(440, 379));                  // base
    EXPECT_TRUE(ink_at(460, 379));                  // base
    EXPECT_TRUE(ink_at(438.31, 372.25));            // left side, a quarter up
    EXPECT_TRUE(ink_at(455.62, 360.26));            // arrow shaft
    EXPECT_TRUE(ink_at(456.75, 358.31));            // arrow tip
    EXPECT_TRUE(ink_at(448.22, 386.25));            // arc below the base
    EXPECT_TRUE(ink_at(434.41 + 1.0, 379 - 15.55)); // arc's end above the corner
    // The right side of the triangle is left out, and so is the arc's far side.
    EXPECT_FALSE(found_near(h, 461.69, 372.25, 2, is_colour(colour)));
    EXPECT_FALSE(found_near(h, 418.82, 379, 2, is_colour(colour)));
    // Outline only: the circle's centre stays clear.
    EXPECT_EQ(colour_at(h, 450, 370), colour::Window_Green);
}

TEST(Emblem, DrawingItTwiceChangesNothing) {
    Surface h;
    set_up_as_main_window(h);
    Logo_Zeichnen(h, 90, 209, 20, 255, 0, 0);
    const QImage drawn_once = h.Bild().copy();
    Logo_Zeichnen(h, 90, 209, 20, 255, 0, 0);
    EXPECT_TRUE(h.Bild() == drawn_once);
    EXPECT_TRUE(found_near(h, 90, 229, 1, is_colour(colour::Emblem)));
}

// Title text is printed in palette colour 5 on palette colour 1; smoothed
// glyph edges mix the two, so their green stays 0 and their blue 128.
bool is_title_ink(QRgb p) {
    return qGreen(p) == 0 && qBlue(p) == 128 && qRed(p) > 40;
}

class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override { set_up_as_main_window(h); }
    Surface h;
    int recoloured = 0;
    void reveal() {
        title_screen(h, [this] { ++recoloured; });
    }
};

TEST_F(TitleScreen, NineTitleLinesAndThirtyOneNamesRightAlignedOnDarkBlue) {
    reveal();
    EXPECT_EQ(recoloured, 1);
    const auto heading = line_bands(h.Bild(), device_rect(h, 3, 0, 150, 420), is_title_ink);
    EXPECT_EQ(heading.size(), 9u);
    // Sizes 14, 12, 12, 10, 10, 8, 8, 8, 8 pt: each line no taller than the one above.
    for (size_t i = 1; i < heading.size(); ++i) {
        EXPECT_LE(heading[i].second - heading[i].first,
                  heading[i - 1].second - heading[i - 1].first);
    }
    EXPECT_GT(heading[0].second - heading[0].first, heading[8].second - heading[8].first);

    const double left = 500 - (h.TextWidth("Tamblor") + 1);
    const QRect column = device_rect(h, left, 0, 470, 420);
    EXPECT_EQ(line_bands(h.Bild(), column, is_title_ink).size(), 31u);
    // The names' left edge is the column's: one unit plus a name's width
    // from the right.
    const QRect right_half = device_rect(h, 250, 0, 500, 420);
    int leftmost = right_half.right();
    for (int y = right_half.top(); y <= right_half.bottom(); ++y) {
        for (int x = right_half.left(); x < leftmost; ++x) {
            if (is_title_ink(h.Bild().pixel(x, y)))
                leftmost = x;
        }
    }
    EXPECT_NEAR(h.to_units(QPointF(leftmost, 0)).x(), left, 1.5);

    EXPECT_EQ(colour_at(h, 250, 300), colour::Palette_1);
    EXPECT_TRUE(found_near(h, 450, 379, 1, is_colour(colour::Emblem)));
    // The coordinate numbers come last, in light grey.
    EXPECT_GT(connected_blobs(h.Bild(), device_rect(h, 175, 15, 440, 35),
                              is_colour(colour::Title_Numbers)),
              0);
}

TEST_F(TitleScreen, ColoursAndFontSizeLastForTheRestOfTheRun) {
    reveal();
    EXPECT_EQ(h.BackColor, colour::Palette_1);
    EXPECT_EQ(h.ForeColor, colour::rgb(192, 192, 192));
    EXPECT_DOUBLE_EQ(h.typeface().pointSizeF(), 8);
    EXPECT_TRUE(h.typeface().bold());

    // A new game clears to the dark colour; its first throw prints grey
    // numbers and draws the histogram in the dark scheme.
    h.Cls();
    EXPECT_EQ(colour_at(h, 250, 300), colour::Palette_1);
    SidePanel s = new_side_panel();
    Wurf_Anzeigen(h, s, Throw{1, 3, 2});
    const QRect axis_area = device_rect(h, 12, 262, 200, 262 + h.TextHeight());
    EXPECT_GT(connected_blobs(h.Bild(), axis_area, is_colour(colour::rgb(192, 192, 192))), 0);
    EXPECT_TRUE(found_near(h, 11, 250, 1, is_colour(colour::Window_Green)));
}

TEST_F(TitleScreen, SecondTitleScreenLooksLikeTheFirst) {
    reveal();
    const QImage first_picture = h.Bild().copy();
    SidePanel s = new_side_panel();
    Wurf_Anzeigen(h, s, Throw{9, 9, 8});
    reveal();
    EXPECT_TRUE(h.Bild() == first_picture);
    EXPECT_EQ(recoloured, 2);
}

} // namespace
} // namespace tamblor::draw::test
