// The emblem's geometry and picture, and the title screen.

#include "draw/emblem.h"
#include "draw/side_panel.h"
#include "picture_helpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tamblor::draw::test {
namespace {

TEST(Emblem, CornersArrowAndCentreForTheMainWindowsEmblem) {
    const Logo_Geometrie g = Logo_Punkte(450, 370, 9);
    EXPECT_FLOAT_EQ(g.s, 9.0f * std::sqrt(3.0f));
    EXPECT_NEAR(g.s, 15.59, 0.005);
    EXPECT_NEAR(g.links.x, 434.41, 0.005);
    EXPECT_NEAR(g.links.y, 379, 1e-6);
    EXPECT_NEAR(g.rechts.x, 465.59, 0.005);
    EXPECT_NEAR(g.rechts.y, 379, 1e-6);
    EXPECT_NEAR(g.spitze.x, 450, 1e-6);
    EXPECT_NEAR(g.spitze.y, 352, 1e-6);
    EXPECT_NEAR(g.schaft.x, 454.5, 0.005);
    EXPECT_NEAR(g.schaft.y, 362.21, 0.005);
    EXPECT_NEAR(g.pfeil.x, 456.75, 0.005);
    EXPECT_NEAR(g.pfeil.y, 358.31, 0.005);
    // The arrow leaves the circle: P lies on it, 60 degrees above the right.
    EXPECT_NEAR(std::hypot(g.schaft.x - 450, g.schaft.y - 370), 9, 0.01);
    // The barbs point back from the tip.
    EXPECT_LT(g.widerhaken_1.x, g.pfeil.x);
    EXPECT_GT(g.widerhaken_1.y, g.pfeil.y);
    EXPECT_GT(g.widerhaken_2.y, g.pfeil.y);
}

TEST(Emblem, CentreIsRoundedDownToWholeUnits) {
    const Logo_Geometrie g = Logo_Punkte(90.99f, 209.5f, 20);
    EXPECT_EQ(g.mitte.x, 90.0f);
    EXPECT_EQ(g.mitte.y, 209.0f);
    EXPECT_NEAR(g.spitze.y, 169, 1e-4);
    EXPECT_NEAR(g.links.y, 229, 1e-4);
}

TEST(Emblem, DrawsCircleBaseLeftSideArrowAndArcInItsColour) {
    Flaeche h;
    // Three times the game's size, so single lines stand apart.
    Als_Hauptfenster(h, Hauptgroesse * 3);
    const QColor farbe = farbe::Rgb(10, 20, 30);
    Logo_Zeichnen(h, 450, 370, 9, 10, 20, 30);
    auto gezeichnet = [&](double x, double y) { return In_Der_Naehe(h, x, y, 1, Ist(farbe)); };
    EXPECT_TRUE(gezeichnet(450, 361));                  // top of the circle
    EXPECT_TRUE(gezeichnet(441, 370));                  // left of the circle
    EXPECT_TRUE(gezeichnet(440, 379));                  // base
    EXPECT_TRUE(gezeichnet(460, 379));                  // base
    EXPECT_TRUE(gezeichnet(438.31, 372.25));            // left side, a quarter up
    EXPECT_TRUE(gezeichnet(455.62, 360.26));            // arrow shaft
    EXPECT_TRUE(gezeichnet(456.75, 358.31));            // arrow tip
    EXPECT_TRUE(gezeichnet(448.22, 386.25));            // arc below the base
    EXPECT_TRUE(gezeichnet(434.41 + 1.0, 379 - 15.55)); // arc's end above the corner
    // The right side of the triangle is left out, and so is the arc's far side.
    EXPECT_FALSE(In_Der_Naehe(h, 461.69, 372.25, 2, Ist(farbe)));
    EXPECT_FALSE(In_Der_Naehe(h, 418.82, 379, 2, Ist(farbe)));
    // Outline only: the circle's centre stays clear.
    EXPECT_EQ(Farbe_Bei(h, 450, 370), farbe::Fenster_Gruen);
}

TEST(Emblem, DrawingItTwiceChangesNothing) {
    Flaeche h;
    Als_Hauptfenster(h);
    Logo_Zeichnen(h, 90, 209, 20, 255, 0, 0);
    const QImage einmal = h.Bild().copy();
    Logo_Zeichnen(h, 90, 209, 20, 255, 0, 0);
    EXPECT_TRUE(h.Bild() == einmal);
    EXPECT_TRUE(In_Der_Naehe(h, 90, 229, 1, Ist(farbe::Emblem)));
}

// Title text is printed in palette colour 5 on palette colour 1; smoothed
// glyph edges mix the two, so their green stays 0 and their blue 128.
bool Titeltinte(QRgb p) {
    return qGreen(p) == 0 && qBlue(p) == 128 && qRed(p) > 40;
}

class TitleScreen : public ::testing::Test {
protected:
    void SetUp() override { Als_Hauptfenster(h); }
    Flaeche h;
    int umgefaerbt = 0;
    void Zeigen() {
        Titelbild(h, [this] { ++umgefaerbt; });
    }
};

TEST_F(TitleScreen, NineTitleLinesAndThirtyOneNamesRightAlignedOnDarkBlue) {
    Zeigen();
    EXPECT_EQ(umgefaerbt, 1);
    const auto titel = Zeilenbaender(h.Bild(), Geraetebereich(h, 3, 0, 150, 420), Titeltinte);
    EXPECT_EQ(titel.size(), 9u);
    // Sizes 14, 12, 12, 10, 10, 8, 8, 8, 8 pt: each line no taller than the one above.
    for (size_t i = 1; i < titel.size(); ++i) {
        EXPECT_LE(titel[i].second - titel[i].first, titel[i - 1].second - titel[i - 1].first);
    }
    EXPECT_GT(titel[0].second - titel[0].first, titel[8].second - titel[8].first);

    const double links = 500 - (h.TextWidth("Tamblor") + 1);
    const QRect spalte = Geraetebereich(h, links, 0, 470, 420);
    EXPECT_EQ(Zeilenbaender(h.Bild(), spalte, Titeltinte).size(), 31u);
    // The names' left edge is the column's: one unit plus a name's width
    // from the right.
    const QRect rechte_haelfte = Geraetebereich(h, 250, 0, 500, 420);
    int ganz_links = rechte_haelfte.right();
    for (int y = rechte_haelfte.top(); y <= rechte_haelfte.bottom(); ++y) {
        for (int x = rechte_haelfte.left(); x < ganz_links; ++x) {
            if (Titeltinte(h.Bild().pixel(x, y)))
                ganz_links = x;
        }
    }
    EXPECT_NEAR(h.Nach_Einheiten(QPointF(ganz_links, 0)).x(), links, 1.5);

    EXPECT_EQ(Farbe_Bei(h, 250, 300), farbe::Palette_1);
    EXPECT_TRUE(In_Der_Naehe(h, 450, 379, 1, Ist(farbe::Emblem)));
    // The coordinate numbers come last, in light grey.
    EXPECT_GT(Zusammenhaengende_Flecken(h.Bild(), Geraetebereich(h, 175, 15, 440, 35),
                                        Ist(farbe::Titel_Zahlen)),
              0);
}

TEST_F(TitleScreen, ColoursAndFontSizeLastForTheRestOfTheRun) {
    Zeigen();
    EXPECT_EQ(h.BackColor, farbe::Palette_1);
    EXPECT_EQ(h.ForeColor, farbe::Rgb(192, 192, 192));
    EXPECT_DOUBLE_EQ(h.Schrift().pointSizeF(), 8);
    EXPECT_TRUE(h.Schrift().bold());

    // A new game clears to the dark colour; its first throw prints grey
    // numbers and draws the histogram in the dark scheme.
    h.Cls();
    EXPECT_EQ(Farbe_Bei(h, 250, 300), farbe::Palette_1);
    Seitenleiste s = Neue_Seitenleiste();
    Wurf_Anzeigen(h, s, Throw{1, 3, 2});
    const QRect achse = Geraetebereich(h, 12, 262, 200, 262 + h.TextHeight());
    EXPECT_GT(Zusammenhaengende_Flecken(h.Bild(), achse, Ist(farbe::Rgb(192, 192, 192))), 0);
    EXPECT_TRUE(In_Der_Naehe(h, 11, 250, 1, Ist(farbe::Fenster_Gruen)));
}

TEST_F(TitleScreen, SecondTitleScreenLooksLikeTheFirst) {
    Zeigen();
    const QImage erstes = h.Bild().copy();
    Seitenleiste s = Neue_Seitenleiste();
    Wurf_Anzeigen(h, s, Throw{9, 9, 8});
    Zeigen();
    EXPECT_TRUE(h.Bild() == erstes);
    EXPECT_EQ(umgefaerbt, 2);
}

} // namespace
} // namespace tamblor::draw::test
