// The dice faces: pips and box for 1..9, nothing otherwise, and erasing by
// drawing once more in the window's own colour.

#include "draw/side_panel.h"
#include "picture_helpers.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {
namespace {

// Pure blue ink, which is_colour tells apart from the main window's background.
const QColor Blau = colour::rgb(0, 0, 255);

class DiceFaces : public ::testing::Test {
protected:
    // Each test gets a fresh surface set up as the main window.
    void SetUp() override { set_up_as_main_window(h); }
    Surface h;
};

TEST_F(DiceFaces, FaceShowsAsManyPipsAsItsValueInsideItsBox) {
    constexpr double x = 255, y = 345;
    for (int val = 1; val <= 9; ++val) {
        SCOPED_TRACE(testing::Message() << "value " << val);
        h.Cls();
        Wuerfel_Zeichnen(h, val, x, y, Blau);
        // The box outline lies at offsets 11 and 39, so this rectangle from 13 to 37 counts only
        // the pips: value 5 gives 5 blobs.
        const QRect inner = device_rect(h, x + 13, y + 13, x + 37, y + 37);
        EXPECT_EQ(connected_blobs(h.Bild(), inner, is_colour(Blau)), val);
        // The box outline on all four sides.
        EXPECT_EQ(colour_at(h, x + 11, y + 25), Blau);
        EXPECT_EQ(colour_at(h, x + 39, y + 25), Blau);
        EXPECT_EQ(colour_at(h, x + 25, y + 11), Blau);
        EXPECT_EQ(colour_at(h, x + 25, y + 39), Blau);
        // Pips and box together form one box with the pips inside it.
        const QRect outer = device_rect(h, x + 9, y + 9, x + 41, y + 41);
        // The pips plus one connected box: value 9 gives 10 blobs. The same count over the whole
        // picture shows that nothing is drawn outside the box.
        EXPECT_EQ(connected_blobs(h.Bild(), outer, is_colour(Blau)), val + 1);
        EXPECT_EQ(connected_blobs(h.Bild(), h.Bild().rect(), is_colour(Blau)), val + 1);
    }
}

TEST_F(DiceFaces, OneAndNineSitOnTheFacesCentreAndCorners) {
    constexpr double x = 100, y = 100;
    Wuerfel_Zeichnen(h, 1, x, y, Blau);
    EXPECT_TRUE(found_near(h, x + 25, y + 25, 3, is_colour(Blau)));
    h.Cls();
    Wuerfel_Zeichnen(h, 9, x, y, Blau);
    // Nine points on a grid at offsets 17, 25 and 33, each found within 2 units.
    for (double dx : {17, 25, 33}) {
        for (double dy : {17, 25, 33})
            EXPECT_TRUE(found_near(h, x + dx, y + dy, 2, is_colour(Blau))) << dx << ", " << dy;
    }
}

TEST_F(DiceFaces, ValuesOutsideOneToNineDrawNothing) {
    // The copy is detached, so the comparisons below test against the untouched picture.
    const QImage blank = h.Bild().copy();
    for (int val : {0, 10, -1, 99}) {
        // All four values are drawn onto the same surface without Cls, and the picture must still
        // equal the blank one.
        Wuerfel_Zeichnen(h, val, 255, 345, Blau);
        EXPECT_TRUE(h.Bild() == blank) << "value " << val;
    }
}

TEST_F(DiceFaces, DrawingAFaceAgainInBackColorLeavesNoTrace) {
    struct Case {
        QColor background;
        qreal dpr;
    };
    // Two background colours, and a device pixel ratio of 2, check that erasing works at both
    // densities.
    for (const Case& test_case : {Case{colour::Window_Green, 1}, Case{colour::Palette_1, 1},
                                  Case{colour::Window_Green, 2}}) {
        Surface f;
        set_up_as_main_window(f, Main_Window_Size, test_case.dpr);
        f.BackColor = test_case.background;
        f.Cls();
        const QImage blank = f.Bild().copy();
        for (int val = 1; val <= 9; ++val) {
            SCOPED_TRACE(testing::Message() << "value " << val << ", ratio " << test_case.dpr);
            Wuerfel_Zeichnen(f, val, 295, 345, colour::Die_3);
            // This guards against a face that drew nothing, which would make the erase check below
            // pass trivially.
            ASSERT_FALSE(f.Bild() == blank);
            // Drawing once more in BackColor must restore every pixel, smoothed edges included.
            Wuerfel_Zeichnen(f, val, 295, 345, f.BackColor);
            EXPECT_TRUE(f.Bild() == blank);
        }
    }
}

} // namespace
} // namespace tamblor::draw::test
