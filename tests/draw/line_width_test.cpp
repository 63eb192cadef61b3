// Pen widths are logical pixels: at two device pixels per logical pixel every
// line, box outline and stone rim covers twice as many device pixels, so the
// picture looks as heavy as at ratio 1, only sharper.

#include "picture_helpers.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {
namespace {

const QColor Ink = colour::rgb(0, 0, 255);

// The length of the run of ink pixels in device pixel row y that starts at
// or after x0.
int ink_run_length(const QImage& picture, int y, int x0) {
    int x = x0;
    while (x < picture.width() && (picture.pixel(x, y) & 0xffffff) != (Ink.rgb() & 0xffffff))
        ++x;
    int length = 0;
    while (x < picture.width() && (picture.pixel(x, y) & 0xffffff) == (Ink.rgb() & 0xffffff)) {
        ++x;
        ++length;
    }
    return length;
}

enum class Form { LineShape, FrameShape, CircleShape };

// Draws one shape whose left edge crosses the middle row at x = 100 units on
// a 200 x 200 surface of 200 x 200 logical pixels, and measures that edge.
int edge_width(Form form, int width, qreal dpr) {
    Surface f;
    f.BackColor = colour::rgb(255, 255, 255);
    f.set_size(QSize(200, 200), dpr);
    f.Scale(0, 0, 200, 200);
    f.Cls();
    f.DrawWidth = width;
    switch (form) {
    case Form::LineShape:
        f.Line(100, 20, 100, 180, Ink);
        break;
    case Form::FrameShape:
        f.box(100, 20, 180, 180, Ink);
        break;
    case Form::CircleShape:
        f.Circle(150, 100, 50, Ink);
        break;
    }
    const int centre = static_cast<int>(100 * dpr);
    return ink_run_length(f.Bild(), centre, static_cast<int>(90 * dpr));
}

TEST(LineWidth, WidthsAreLogicalPixelsSoRatioTwoCoversTwiceTheDevicePixels) {
    struct Case {
        Form form;
        const char* name;
    };
    for (const Case& test_case : {Case{Form::LineShape, "line"}, Case{Form::FrameShape, "box"},
                                  Case{Form::CircleShape, "circle"}}) {
        for (int width : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << test_case.name << ", width " << width);
            const int at_1 = edge_width(test_case.form, width, 1);
            const int at_2 = edge_width(test_case.form, width, 2);
            EXPECT_EQ(at_1, width);
            EXPECT_EQ(at_2, 2 * at_1);
        }
    }
}

TEST(LineWidth, WidthZeroDrawsAsOneLogicalPixel) {
    EXPECT_EQ(edge_width(Form::LineShape, 0, 1), 1);
    EXPECT_EQ(edge_width(Form::LineShape, 0, 2), 2);
}

} // namespace
} // namespace tamblor::draw::test
