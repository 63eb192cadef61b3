// The throw display on the main window: faces, double detection, throw
// squares, the histogram and its colours, and the printed numbers.

#include "draw/side_panel.h"
#include "picture_helpers.h"

#include <gtest/gtest.h>

namespace tamblor::draw::test {
namespace {

const QColor Markierung = farbe::Rgb(255, 255, 255);

class ThrowDisplay : public ::testing::Test {
protected:
    void SetUp() override { Als_Hauptfenster(h); }

    void Werfen(int w1, int w2, int w3) {
        Wurf_Anzeigen(h, s,
                      {static_cast<std::uint8_t>(w1), static_cast<std::uint8_t>(w2),
                       static_cast<std::uint8_t>(w3)});
    }

    void Dunkel() {
        h.BackColor = farbe::Palette_1;
        h.Cls();
    }

    Flaeche h;
    Seitenleiste s = Neue_Seitenleiste();
};

TEST_F(ThrowDisplay, ThrowCountsEachDieAndADoubleOnceForItsNumber) {
    struct Fall {
        int w1, w2, w3;
        int pasch; // 0: no double
    };
    for (const Fall& fall :
         {Fall{7, 5, 7, 7}, Fall{9, 9, 8, 9}, Fall{5, 4, 4, 4}, Fall{1, 3, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << fall.w1 << fall.w2 << fall.w3);
        s.Zahl_Anz = {0, 1, 2, 3, 4, 5, 6, 5, 4, 3};
        s.Pasch_Anz = {0, 3, 1, 0, 2, 0, 1, 2, 0, 1};
        Zahlenzaehler zahl = s.Zahl_Anz;
        Zahlenzaehler pasch = s.Pasch_Anz;
        for (int w : {fall.w1, fall.w2, fall.w3})
            ++zahl[w];
        if (fall.pasch != 0)
            ++pasch[fall.pasch];
        Werfen(fall.w1, fall.w2, fall.w3);
        EXPECT_EQ(s.Pasch, fall.pasch != 0);
        EXPECT_EQ(s.Zahl_Anz, zahl);
        EXPECT_EQ(s.Pasch_Anz, pasch);
        EXPECT_EQ(s.Wurf_Alt, s.Wurf);
    }
}

TEST_F(ThrowDisplay, NewFacesReplaceTheLastThrowsFacesCompletely) {
    Werfen(7, 5, 7);
    Werfen(2, 9, 3);
    // Each face region must look exactly like that face drawn alone.
    Flaeche allein;
    Als_Hauptfenster(allein);
    struct Fall {
        int wert;
        double x;
        QColor farbe;
    };
    for (const Fall& fall :
         {Fall{2, 255, farbe::Rgb(0, 0, 255)}, Fall{9, 295, farbe::Rgb(255, 0, 0)},
          Fall{3, 335, farbe::Rgb(149, 149, 149)}}) {
        SCOPED_TRACE(testing::Message() << "face at " << fall.x);
        allein.Cls();
        Wuerfel_Zeichnen(allein, fall.wert, fall.x, 345, fall.farbe);
        const QRect feld = Geraetebereich(h, fall.x + 5, 350, fall.x + 45, 390);
        EXPECT_TRUE(h.Bild().copy(feld) == allein.Bild().copy(feld));
        EXPECT_GT(Zusammenhaengende_Flecken(h.Bild(), feld, Ist(fall.farbe)), 1);
    }
}

TEST_F(ThrowDisplay, FirstThrowOfAGameErasesTheFacesOneThreeTwoOnAClearWindow) {
    // Faces 1, 3, 2 in the window's colour leave a clear window clear.
    Werfen(5, 8, 6);
    Flaeche erwartet;
    Als_Hauptfenster(erwartet);
    Seitenleiste t;
    Wurf_Anzeigen(erwartet, t, Als_Wurf(s.Wurf));
    EXPECT_TRUE(h.Bild() == erwartet.Bild());
}

TEST_F(ThrowDisplay, ThrowSquaresGrowWithTheDiceAndPileUp) {
    Dunkel(); // the green square shows on the dark background only
    const QColor rot = farbe::Rgb(255, 0, 0), gruen = farbe::Rgb(0, 255, 0),
                 blau = farbe::Rgb(0, 0, 255);
    Werfen(1, 3, 2);
    EXPECT_EQ(Farbe_Bei(h, 25, 10), rot);
    EXPECT_EQ(Farbe_Bei(h, 40, 25), rot);
    EXPECT_EQ(Farbe_Bei(h, 35, 50), gruen);
    EXPECT_EQ(Farbe_Bei(h, 50, 35), gruen);
    // Die 3's square for a 2 has no size: a dot at (30, 30).
    EXPECT_EQ(Farbe_Bei(h, 30, 30), blau);
    EXPECT_FALSE(In_Der_Naehe(h, 60, 60, 3, Ist(rot)));
    // The squares' lines are four pixels wide.
    const QPoint oben = Geraetepixel(h, 25, 10);
    int breite = 0;
    for (int y = oben.y() - 4; y <= oben.y() + 4; ++y)
        breite += h.Bild().pixelColor(oben.x(), y) == rot;
    EXPECT_EQ(breite, 4);

    Werfen(9, 1, 8);
    EXPECT_EQ(Farbe_Bei(h, 120, 65), rot);
    EXPECT_EQ(Farbe_Bei(h, 65, 120), rot);
    EXPECT_EQ(Farbe_Bei(h, 90, 60), blau);
    EXPECT_EQ(Farbe_Bei(h, 60, 90), blau);
    EXPECT_EQ(Farbe_Bei(h, 30, 25), gruen); // die 2's square for a 1
    EXPECT_FALSE(In_Der_Naehe(h, 130, 65, 3, Ist(rot)));
    // The first throw's squares are still there.
    EXPECT_EQ(Farbe_Bei(h, 40, 25), rot);
    EXPECT_EQ(Farbe_Bei(h, 50, 35), gruen);
}

TEST_F(ThrowDisplay, BarsRiseTenUnitsPerCount) {
    s.Zahl_Anz[5] = 9;
    s.Pasch_Anz[7] = 2;
    Werfen(5, 1, 3); // 5 now counted 10 times: the full height
    const double xz = 16 * 5 + 3;
    EXPECT_EQ(Farbe_Bei(h, xz, 255), farbe::Zahlbalken);
    EXPECT_EQ(Farbe_Bei(h, xz, 165), farbe::Zahlbalken);
    EXPECT_EQ(Farbe_Bei(h, xz, 155), farbe::Fenster_Gruen);
    const double xp = 16 * 7 + 6;
    EXPECT_EQ(Farbe_Bei(h, xp, 245), farbe::Paschbalken);
    EXPECT_EQ(Farbe_Bei(h, xp, 235), farbe::Fenster_Gruen);
    // Die 1 showed 1 once before: a bar one count high.
    EXPECT_EQ(Farbe_Bei(h, 16 * 1 + 3, 255), farbe::Zahlbalken);
    EXPECT_EQ(Farbe_Bei(h, 16 * 1 + 3, 245), farbe::Fenster_Gruen);
}

TEST_F(ThrowDisplay, CounterPastTenWipesItsBarAndStartsAgain) {
    struct Fall {
        Wurfwerte wurf;
        int n;
        int zahl_vorher, pasch_vorher; // counts of n before the throw
        bool paschbalken;
        double gewischt_bis; // top of the wipe
        Wurfwerte naechster; // counts n once more
    };
    const Fall faelle[] = {
        {{0, 5, 1, 3}, 5, 10, 0, false, 150, {0, 5, 1, 3}}, // one die: to 11
        {{0, 7, 5, 7}, 7, 10, 0, false, 140, {0, 7, 5, 3}}, // two dice: to 12
        {{0, 7, 5, 7}, 7, 0, 10, true, 150, {0, 7, 5, 7}},  // the double: to 11
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message()
                     << "number " << fall.n << (fall.paschbalken ? " double" : ""));
        s = Neue_Seitenleiste();
        h.Cls();
        // Something under the histogram shows how far the wipe reaches.
        h.Gefuellte_Box(0, 120, 160, 265, Markierung);
        s.Zahl_Anz[fall.n] = static_cast<std::int16_t>(fall.zahl_vorher);
        s.Pasch_Anz[fall.n] = static_cast<std::int16_t>(fall.pasch_vorher);
        Werfen(fall.wurf[1], fall.wurf[2], fall.wurf[3]);
        const std::int16_t zaehler = fall.paschbalken ? s.Pasch_Anz[fall.n] : s.Zahl_Anz[fall.n];
        EXPECT_EQ(zaehler, 0);
        const double x = 16 * fall.n + (fall.paschbalken ? 6 : 3);
        for (double y : {255.0, 205.0, fall.gewischt_bis + 4})
            EXPECT_EQ(Farbe_Bei(h, x, y), farbe::Fenster_Gruen) << "y " << y;
        EXPECT_EQ(Farbe_Bei(h, x, fall.gewischt_bis - 5), Markierung);

        // The next die showing the number starts a new bar.
        Werfen(fall.naechster[1], fall.naechster[2], fall.naechster[3]);
        const QColor balken = fall.paschbalken ? farbe::Paschbalken : farbe::Zahlbalken;
        EXPECT_EQ(Farbe_Bei(h, x, 255), balken);
        EXPECT_EQ(Farbe_Bei(h, x, 245), farbe::Fenster_Gruen);
    }
}

TEST_F(ThrowDisplay, WipeBaselineAndTicksFollowTheWindowBackground) {
    struct Fall {
        QColor hintergrund, strich;
    };
    for (const Fall& fall : {Fall{farbe::Fenster_Gruen, farbe::Palette_1},
                             Fall{farbe::Palette_1, farbe::Fenster_Gruen}}) {
        SCOPED_TRACE(testing::Message() << "background " << fall.hintergrund.name().toStdString());
        h.BackColor = fall.hintergrund;
        h.Cls();
        h.Gefuellte_Box(0, 120, 160, 265, Markierung);
        s = Neue_Seitenleiste();
        s.Zahl_Anz[2] = 10;
        Werfen(2, 4, 6);
        EXPECT_EQ(Hintergrundfarbe(h), fall.hintergrund);
        EXPECT_EQ(Strichfarbe(h), fall.strich);
        EXPECT_EQ(Farbe_Bei(h, 16 * 2 + 3, 205), fall.hintergrund); // wiped bar
        EXPECT_EQ(Farbe_Bei(h, 100, 260), fall.hintergrund);        // baseline
        for (double y : {250, 160}) {
            EXPECT_TRUE(In_Der_Naehe(h, 11, y, 1, Ist(fall.strich))) << "tick at " << y;
            EXPECT_TRUE(In_Der_Naehe(h, 100, y, 1, Ist(farbe::Histogramm_Gitter))) << y;
        }
        EXPECT_EQ(Farbe_Bei(h, 100, 155), Markierung); // ten grid lines, no more
        EXPECT_EQ(Farbe_Bei(h, 7, 205), farbe::Histogramm_Achse);
        EXPECT_EQ(Farbe_Bei(h, 7, 155), Markierung); // the axis ends at the top line
    }
}

TEST_F(ThrowDisplay, PrintedNumbersAreInTheWindowsForeColor) {
    Dunkel();
    h.ForeColor = farbe::Titel_Zahlen;
    Werfen(1, 3, 2);
    const double zeile = h.TextHeight();
    const QRect achse = Geraetebereich(h, 12, 262, 200, 262 + zeile);
    EXPECT_GT(Zusammenhaengende_Flecken(h.Bild(), achse, Ist(farbe::Titel_Zahlen)), 0);
    const QRect spalten = Geraetebereich(h, 180, 20, 470, 20 + zeile);
    EXPECT_GT(Zusammenhaengende_Flecken(h.Bild(), spalten, Ist(farbe::Titel_Zahlen)), 0);
}

class SideNumbers : public ::testing::Test {
protected:
    void SetUp() override { Als_Hauptfenster(h); }
    Flaeche h;
};

TEST_F(SideNumbers, AxisNumbersStandOnOneLineBelowTheHistogram) {
    Achsenzahlen(h);
    const QRect ganz = h.Bild().rect();
    const auto zeilen = Zeilenbaender(h.Bild(), ganz, Nicht(h.BackColor));
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_GE(zeilen[0].first, Geraetepixel(h, 0, 262).y());
    EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), ganz, Nicht(h.BackColor)), 9);
    // The cursor stays on the line, behind the last number.
    EXPECT_NEAR(h.CurrentY, 262, 1e-9);
    EXPECT_GT(h.CurrentX, 16 * 9 + 3);
}

// Runs of device pixel columns in which some pixel of the region matches,
// each as (first column, last column).
std::vector<std::pair<int, int>> Spaltenlaeufe(const QImage& bild, QRect bereich,
                                               const Pixeltest& passt) {
    std::vector<std::pair<int, int>> laeufe;
    bool im_lauf = false;
    for (int x = bereich.left(); x <= bereich.right(); ++x) {
        bool tinte = false;
        for (int y = bereich.top(); y <= bereich.bottom() && !tinte; ++y)
            tinte = passt(bild.pixel(x, y));
        if (tinte && !im_lauf)
            laeufe.push_back({x, x});
        if (tinte)
            laeufe.back().second = x;
        im_lauf = tinte;
    }
    return laeufe;
}

double Mitte(std::pair<int, int> lauf) {
    return (lauf.first + lauf.second) / 2.0;
}

// On a window three times the designed size, with a bar of both kinds for
// every number, each digit's ink is centred under the middle of its own two
// bars, as measured from the picture.
TEST_F(ThrowDisplay, EachAxisNumberIsCentredUnderItsOwnPairOfBars) {
    Als_Hauptfenster(h, Hauptgroesse * 3);
    for (int n = 1; n <= 9; ++n) {
        s.Zahl_Anz[n] = 2;
        s.Pasch_Anz[n] = 2;
    }
    Werfen(1, 3, 2);
    const QRect balkenzeile = Geraetebereich(h, 10, 252, 170, 254);
    const auto zahlbalken = Spaltenlaeufe(h.Bild(), balkenzeile, Ist(farbe::Zahlbalken));
    const auto paschbalken = Spaltenlaeufe(h.Bild(), balkenzeile, Ist(farbe::Paschbalken));
    ASSERT_EQ(zahlbalken.size(), 9u);
    ASSERT_EQ(paschbalken.size(), 9u);
    const QRect ziffernzeile = Geraetebereich(h, 0, 263, 170, 262 + h.TextHeight());
    // Dark ink on the green window, smoothed edges included.
    const auto ziffern =
        Spaltenlaeufe(h.Bild(), ziffernzeile, [](QRgb p) { return qGreen(p) < 160; });
    ASSERT_EQ(ziffern.size(), 9u);
    // A quarter of the 16 units between neighbouring pairs.
    const double toleranz = 4 * h.Pixel_Pro_Einheit_X();
    for (size_t i = 0; i < 9; ++i) {
        const double paar = (Mitte(zahlbalken[i]) + Mitte(paschbalken[i])) / 2;
        EXPECT_NEAR(Mitte(ziffern[i]), paar, toleranz) << "number " << i + 1;
    }
}

TEST_F(SideNumbers, ColumnNumbersAboveTheBoardAndRowNumbersToItsRight) {
    Koordinatenzahlen(h);
    const double zeile = h.TextHeight();
    // Column numbers: nine digits on the line at y = 20, over the board.
    const QRect oben = Geraetebereich(h, 168, 20, 500, 20 + zeile);
    EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), oben, Nicht(h.BackColor)), 9);
    // Row numbers: nine lines at x = 475, the first at y = 50, each a text
    // line and 20 units below the last.
    const QRect rechts = Geraetebereich(h, 470, 45, 500, 420);
    const auto zeilen = Zeilenbaender(h.Bild(), rechts, Nicht(h.BackColor));
    ASSERT_EQ(zeilen.size(), 9u);
    const double abstand = (zeile + 20) * h.Pixel_Pro_Einheit_Y();
    for (size_t i = 1; i < zeilen.size(); ++i)
        EXPECT_NEAR(zeilen[i].first - zeilen[i - 1].first, abstand, 1.0) << "row " << i + 1;
    EXPECT_GE(zeilen[0].first, Geraetepixel(h, 0, 50).y());
    EXPECT_LT(zeilen[0].first, Geraetepixel(h, 0, 50 + zeile).y());
    // Nothing else printed: the two groups are all there is.
    EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), h.Bild().rect(), Nicht(h.BackColor)), 18);
}

TEST_F(SideNumbers, MainWindowPaintPrintsTheNumbersAndDrawsTheEmblem) {
    Hauptfenster_Zeichnen(h);
    EXPECT_TRUE(In_Der_Naehe(h, 450, 379, 1, Ist(farbe::Emblem)));
    const QRect achse = Geraetebereich(h, 12, 262, 200, 262 + h.TextHeight());
    EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), achse, Nicht(h.BackColor)), 9);
    const QRect oben = Geraetebereich(h, 168, 20, 500, 20 + h.TextHeight());
    EXPECT_EQ(Zusammenhaengende_Flecken(h.Bild(), oben, Nicht(h.BackColor)), 9);
}

} // namespace
} // namespace tamblor::draw::test
