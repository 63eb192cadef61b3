// The dice faces: pips and box for 1..9, nothing otherwise, and erasing by
// drawing once more in the window's own colour.

#include "draw/side_panel.h"
#include "picture_helpers.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {
namespace {

const QColor Blau = farbe::Rgb(0, 0, 255);

class DiceFaces : public ::testing::Test {
protected:
    void SetUp() override { Als_Hauptfenster(h); }
    Flaeche h;
};

TEST_F(DiceFaces, FaceShowsAsManyPipsAsItsValueInsideItsBox) {
    constexpr double x = 255, y = 345;
    for (int wert = 1; wert <= 9; ++wert) {
        SCOPED_TRACE(testing::Message() << "value " << wert);
        h.Cls();
        Wuerfel_Zeichnen(h, wert, x, y, Blau);
        const QRect innen = Geraetebereich(h, x + 13, y + 13, x + 37, y + 37);
        EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), innen, Ist(Blau)), wert);
        // The box outline on all four sides.
        EXPECT_EQ(Farbe_Bei(h, x + 11, y + 25), Blau);
        EXPECT_EQ(Farbe_Bei(h, x + 39, y + 25), Blau);
        EXPECT_EQ(Farbe_Bei(h, x + 25, y + 11), Blau);
        EXPECT_EQ(Farbe_Bei(h, x + 25, y + 39), Blau);
        // Pips and box together form one box with the pips inside it.
        const QRect aussen = Geraetebereich(h, x + 9, y + 9, x + 41, y + 41);
        EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), aussen, Ist(Blau)), wert + 1);
        EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), h.Bild().rect(), Ist(Blau)), wert + 1);
    }
}

TEST_F(DiceFaces, OneAndNineSitOnTheFacesCentreAndCorners) {
    constexpr double x = 100, y = 100;
    Wuerfel_Zeichnen(h, 1, x, y, Blau);
    EXPECT_TRUE(In_Der_Naehe(h, x + 25, y + 25, 3, Ist(Blau)));
    h.Cls();
    Wuerfel_Zeichnen(h, 9, x, y, Blau);
    for (double dx : {17, 25, 33}) {
        for (double dy : {17, 25, 33})
            EXPECT_TRUE(In_Der_Naehe(h, x + dx, y + dy, 2, Ist(Blau))) << dx << ", " << dy;
    }
}

TEST_F(DiceFaces, ValuesOutsideOneToNineDrawNothing) {
    const QImage leer = h.Bild().copy();
    for (int wert : {0, 10, -1, 99}) {
        Wuerfel_Zeichnen(h, wert, 255, 345, Blau);
        EXPECT_TRUE(h.Bild() == leer) << "value " << wert;
    }
}

TEST_F(DiceFaces, DrawingAFaceAgainInBackColorLeavesNoTrace) {
    struct Fall {
        QColor hintergrund;
        qreal dpr;
    };
    for (const Fall& fall : {Fall{farbe::Fenster_Gruen, 1}, Fall{farbe::Palette_1, 1},
                             Fall{farbe::Fenster_Gruen, 2}}) {
        Flaeche f;
        Als_Hauptfenster(f, Hauptgroesse, fall.dpr);
        f.BackColor = fall.hintergrund;
        f.Cls();
        const QImage leer = f.Bild().copy();
        for (int wert = 1; wert <= 9; ++wert) {
            SCOPED_TRACE(testing::Message() << "value " << wert << ", ratio " << fall.dpr);
            Wuerfel_Zeichnen(f, wert, 295, 345, farbe::Wuerfel_3);
            ASSERT_FALSE(f.Bild() == leer);
            Wuerfel_Zeichnen(f, wert, 295, 345, f.BackColor);
            EXPECT_TRUE(f.Bild() == leer);
        }
    }
}

} // namespace
} // namespace tamblor::draw::test
