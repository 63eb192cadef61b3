// Pen widths are logical pixels: at two device pixels per logical pixel every
// line, box outline and stone rim covers twice as many device pixels, so the
// picture looks as heavy as at ratio 1, only sharper.

#include "picture_helpers.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {
namespace {

const QColor Tinte = farbe::Rgb(0, 0, 255);

// The length of the run of ink pixels in device pixel row y that starts at
// or after x0.
int Tintenlauf(const QImage& bild, int y, int x0) {
    int x = x0;
    while (x < bild.width() && (bild.pixel(x, y) & 0xffffff) != (Tinte.rgb() & 0xffffff))
        ++x;
    int laenge = 0;
    while (x < bild.width() && (bild.pixel(x, y) & 0xffffff) == (Tinte.rgb() & 0xffffff)) {
        ++x;
        ++laenge;
    }
    return laenge;
}

enum class Form { Linie, Rahmen, Kreis };

// Draws one shape whose left edge crosses the middle row at x = 100 units on
// a 200 x 200 surface of 200 x 200 logical pixels, and measures that edge.
int Kantenbreite(Form form, int breite, qreal dpr) {
    Flaeche f;
    f.BackColor = farbe::Rgb(255, 255, 255);
    f.Groesse_Setzen(QSize(200, 200), dpr);
    f.Scale(0, 0, 200, 200);
    f.Cls();
    f.DrawWidth = breite;
    switch (form) {
    case Form::Linie:
        f.Line(100, 20, 100, 180, Tinte);
        break;
    case Form::Rahmen:
        f.Box(100, 20, 180, 180, Tinte);
        break;
    case Form::Kreis:
        f.Circle(150, 100, 50, Tinte);
        break;
    }
    const int mitte = static_cast<int>(100 * dpr);
    return Tintenlauf(f.Bild(), mitte, static_cast<int>(90 * dpr));
}

TEST(LineWidth, WidthsAreLogicalPixelsSoRatioTwoCoversTwiceTheDevicePixels) {
    struct Fall {
        Form form;
        const char* name;
    };
    for (const Fall& fall :
         {Fall{Form::Linie, "line"}, Fall{Form::Rahmen, "box"}, Fall{Form::Kreis, "circle"}}) {
        for (int breite : {1, 2, 3, 4}) {
            SCOPED_TRACE(testing::Message() << fall.name << ", width " << breite);
            const int bei_1 = Kantenbreite(fall.form, breite, 1);
            const int bei_2 = Kantenbreite(fall.form, breite, 2);
            EXPECT_EQ(bei_1, breite);
            EXPECT_EQ(bei_2, 2 * bei_1);
        }
    }
}

TEST(LineWidth, WidthZeroDrawsAsOneLogicalPixel) {
    EXPECT_EQ(Kantenbreite(Form::Linie, 0, 1), 1);
    EXPECT_EQ(Kantenbreite(Form::Linie, 0, 2), 2);
}

} // namespace
} // namespace tamblor::draw::test
