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

const QColor Rot = farbe::Rgb(255, 0, 0);
const QColor Blau = farbe::Rgb(0, 0, 255);
const QColor Schwarz = farbe::Rgb(0, 0, 0);
const QColor Grund = farbe::Rgb(192, 192, 192);

struct Lauf {
    QRgb farbe;
    int laenge;
};

// The runs of colour met walking from the device pixel (x, y) in the
// direction (dx, dy) for `weite` pixels.
std::vector<Lauf> Strahl(const QImage& bild, QPoint start, QPoint richtung, int weite) {
    std::vector<Lauf> laeufe;
    for (int i = 0; i < weite; ++i) {
        const QRgb p = bild.pixel(start + i * richtung) & 0xffffff;
        if (laeufe.empty() || laeufe.back().farbe != p)
            laeufe.push_back({p, 0});
        ++laeufe.back().laenge;
    }
    return laeufe;
}

struct Steinmass {
    int rand_min = 1000;
    int rand_max = 0;
    // Diameter through the middle of the rim, across and down, in pixels.
    double durchmesser_x = 0;
    double durchmesser_y = 0;
};

// Walks from the disc's centre in the four axis directions: fill, rim, ground.
Steinmass Stein_Vermessen(const Flaeche& f, double x, double y, const QColor& fuellung) {
    const QPoint mitte = Geraetepixel(f, x, y);
    Steinmass m;
    int bis_aussen[4] = {};
    int i = 0;
    for (QPoint r : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
        const auto laeufe = Strahl(f.Bild(), mitte, r, static_cast<int>(20 * f.Dpr()));
        EXPECT_EQ(laeufe.size(), 3u);
        if (laeufe.size() != 3)
            return m;
        EXPECT_EQ(laeufe[0].farbe, fuellung.rgb() & 0xffffff);
        EXPECT_EQ(laeufe[1].farbe, Schwarz.rgb() & 0xffffff);
        EXPECT_EQ(laeufe[2].farbe, Grund.rgb() & 0xffffff);
        m.rand_min = std::min(m.rand_min, laeufe[1].laenge);
        m.rand_max = std::max(m.rand_max, laeufe[1].laenge);
        bis_aussen[i++] = laeufe[0].laenge + laeufe[1].laenge;
    }
    // The start pixel counts in both directions; half a rim lies outside the
    // middle of the rim on each side.
    m.durchmesser_x = bis_aussen[0] + bis_aussen[1] - 1 - m.rand_max;
    m.durchmesser_y = bis_aussen[2] + bis_aussen[3] - 1 - m.rand_max;
    return m;
}

TEST(StonePicture, StoneIsAFilledDiscOfRadius180WithABlackRimThreeLogicalPixelsWide) {
    struct Fall {
        Steinart art;
        QColor fuellung;
    };
    std::vector<double> radius_bei;
    for (qreal dpr : {1.0, 2.0}) {
        for (const Fall& fall : {Fall{Steinart::Rot, Rot}, Fall{Steinart::Blau, Blau}}) {
            SCOPED_TRACE(testing::Message() << "device pixel ratio " << dpr << ", kind "
                                            << static_cast<int>(fall.art));
            Flaeche f;
            Als_Brett(f, Brettgroesse_Px, dpr);
            Stein_Zeichnen(f, 3, 6, fall.art);
            const Steinmass m = Stein_Vermessen(f, 1250, 2750, fall.fuellung);
            // Three logical pixels: three or six device pixels.
            EXPECT_EQ(m.rand_min, 3 * dpr);
            EXPECT_EQ(m.rand_max, 3 * dpr);
            // 180 units of 4500 across 297 pixels, the rim centred on it.
            EXPECT_NEAR(m.durchmesser_x, 2 * 180 * 297.0 / 4500 * dpr, 1.0);
            EXPECT_NEAR(m.durchmesser_y, 2 * 180 * 297.0 / 4500 * dpr, 1.0);
            radius_bei.push_back(m.durchmesser_x / 2);

            // No blended pixels: fill, rim and ground only.
            std::set<QRgb> farben;
            const QRect feld = Geraetebereich(f, 1000, 2500, 1500, 3000);
            for (int y = feld.top(); y < feld.bottom(); ++y) {
                for (int x = feld.left(); x < feld.right(); ++x)
                    farben.insert(f.Bild().pixel(x, y) & 0xffffff);
            }
            EXPECT_EQ(farben.size(), 3u);
        }
    }
    ASSERT_EQ(radius_bei.size(), 4u);
    EXPECT_NEAR(radius_bei[2], 2 * radius_bei[0], 1);
}

TEST_F(BoardPicture, PaintDrawsTheStonesOfBothGridsColumnByColumn) {
    Setzen(rot, 1, 9);  // column 1, row 9
    Setzen(blau, 2, 1); // column 2, row 1
    Setzen(rot, 4, 4);
    Malen();
    EXPECT_EQ(Mittelfarbe(1, 9), Rot);
    EXPECT_EQ(Mittelfarbe(2, 1), Blau);
    EXPECT_EQ(Mittelfarbe(4, 4), Rot);
    EXPECT_EQ(Mittelfarbe(1, 1), farbe::Rgb(170, 170, 170));
    // Column 4 comes last, even though row 9 lies lowest.
    EXPECT_EQ(B().FillColor, Rot);
    Setzen(rot, 4, 4, false);
    Malen();
    EXPECT_EQ(B().FillColor, Blau);
    EXPECT_EQ(Mittelfarbe(4, 4), farbe::Rgb(170, 170, 170));
}

TEST_F(BoardPicture, RemovedStoneLeavesTheCellAsTheEmptyBoardShowsIt) {
    struct Fall {
        int reihe, spalte;
        QColor grund;
    };
    const Fall faelle[] = {
        {6, 2, farbe::Rgb(220, 220, 220)}, {6, 3, farbe::Rgb(192, 192, 192)},
        {4, 4, farbe::Rgb(170, 170, 170)}, {1, 5, farbe::Rgb(220, 220, 220)},
        {1, 4, farbe::Rgb(192, 192, 192)},
    };
    Malen();
    const QImage leer = B().Bild().copy();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(testing::Message() << "row " << fall.reihe << ", column " << fall.spalte);
        Stein_Zeichnen(B(), fall.spalte, fall.reihe, Steinart::Blau);
        ASSERT_EQ(Mittelfarbe(fall.spalte, fall.reihe), Blau);
        Feld_Freimachen(B(), fall.spalte, fall.reihe);
        EXPECT_EQ(Mittelfarbe(fall.spalte, fall.reihe), fall.grund);
        EXPECT_TRUE(B().Bild() == leer);
    }
}

// The one test that waits: a capture as the game runs it, with the board on
// screen and a repaint arriving in the middle of the animation.
TEST_F(BoardPicture, CaptureBlinksForAtLeastSixTenthsAndEndsInTheGroundColour) {
    haupt.show();
    QCoreApplication::processEvents();
    // A red stone completes the trap round the blue one at row 6, column 2;
    // the capture pass has already taken the blue stone off the grid.
    Setzen(rot, 2, 5);
    Stein_Zeichnen(B(), 2, 6, Steinart::Blau);
    Stein_Zeichnen(B(), 2, 5, Steinart::Rot);
    ASSERT_EQ(Mittelfarbe(2, 6), Blau);

    // Rim and centre of the captured cell after each drawing step.
    struct Schritt {
        QColor rand, mitte;
    };
    std::vector<Schritt> schritte;
    auto zeigen = B().on_change;
    B().on_change = [&] {
        zeigen();
        schritte.push_back({Farbe_Bei(B(), Zellmitte(2) + 175, Zellmitte(6)), Mittelfarbe(2, 6)});
    };
    QColor nach_neuzeichnen;
    int schritte_vor_neuzeichnen = -1;
    QTimer::singleShot(0, &bild, [&] {
        schritte_vor_neuzeichnen = static_cast<int>(schritte.size());
        bild.Refresh();
        nach_neuzeichnen = Mittelfarbe(2, 6);
    });

    QElapsedTimer uhr;
    uhr.start();
    Blinker blinker(B());
    bool fertig = false;
    qint64 dauer = 0;
    blinker.start(Cell(2, 6), [&] {
        fertig = true;
        dauer = uhr.elapsed();
    });
    // The animation runs on the event loop; nothing waits inside it.
    EXPECT_TRUE(blinker.running());
    while (!fertig && uhr.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(fertig);
    B().on_change = zeigen;

    EXPECT_GE(dauer, 600);
    const QColor hell = farbe::Rgb(220, 220, 220);
    // The repaint ran during the first circle and took the stone away at once.
    EXPECT_EQ(schritte_vor_neuzeichnen, 1);
    EXPECT_EQ(nach_neuzeichnen, hell);

    // Blue and red circles in turn, three times, all filled red: the colour
    // of the last stone drawn before each circle.
    std::vector<QColor> kreise;
    for (const Schritt& sch : schritte) {
        if (sch.rand != Blau && sch.rand != Rot)
            continue;
        EXPECT_EQ(sch.mitte, Rot);
        if (kreise.empty() || kreise.back() != sch.rand)
            kreise.push_back(sch.rand);
    }
    EXPECT_EQ(kreise, (std::vector<QColor>{Blau, Rot, Blau, Rot, Blau, Rot}));

    // The whole disc, rim included, is back to the cell's light grey.
    const QRect scheibe = Geraetebereich(B(), Zellmitte(2) - 200, Zellmitte(6) - 200,
                                         Zellmitte(2) + 200, Zellmitte(6) + 200);
    EXPECT_EQ(Zusammenhaengende_Flecken(B().Bild(), scheibe, Nicht(hell)), 0);
    EXPECT_EQ(Mittelfarbe(2, 5), Rot);
}

} // namespace
} // namespace tamblor::draw::test
