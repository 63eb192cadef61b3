// The empty board: its ground, grid, shaded cells and frame, the board's
// scale and place, and the main window's picture that its first paint fixes.

#include "board_fixture.h"
#include "game/dice.h"

#include <QCoreApplication>

namespace tamblor::draw::test {
namespace {

enum class Schattierung { Diagonal, Hellgrau, Grund };

// How a throw of the three dice reaches the cell (column k, row r): in how
// many of the 216 throws one of the six pairs names it, and whether a throw
// without a double ever does.
Schattierung Nach_Wuerfelchance(int k, int r) {
    const auto& w = Wuerfel_Flaechen;
    int treffer = 0;
    bool ohne_pasch = false;
    for (int a = 1; a <= 6; ++a) {
        for (int b = 1; b <= 6; ++b) {
            for (int c = 1; c <= 6; ++c) {
                const int zahl[3] = {w[1][a], w[2][b], w[3][c]};
                bool genannt = false;
                for (int i = 0; i < 3; ++i) {
                    for (int j = 0; j < 3; ++j)
                        genannt = genannt || (i != j && zahl[i] == k && zahl[j] == r);
                }
                if (!genannt)
                    continue;
                ++treffer;
                ohne_pasch =
                    ohne_pasch || (zahl[0] != zahl[1] && zahl[0] != zahl[2] && zahl[1] != zahl[2]);
            }
        }
    }
    if (!ohne_pasch)
        return Schattierung::Diagonal;
    return treffer * 108 == 6 * 216 ? Schattierung::Hellgrau : Schattierung::Grund;
}

QColor Erwartete_Farbe(Schattierung sch) {
    switch (sch) {
    case Schattierung::Diagonal:
        return farbe::Rgb(170, 170, 170);
    case Schattierung::Hellgrau:
        return farbe::Rgb(220, 220, 220);
    case Schattierung::Grund:
        break;
    }
    return farbe::Rgb(192, 192, 192);
}

bool Am_Rand(int k, int r) {
    return k == 1 || k == 9 || r == 1 || r == 9;
}

// Light-grey cells on the board's edge stand a third of a pixel inside
// their cell at the game's size: they may cover the grid line beside them.
bool Randfeld_Hellgrau(int k, int r) {
    return k >= 1 && k <= 9 && r >= 1 && r <= 9 &&
           Nach_Wuerfelchance(k, r) == Schattierung::Hellgrau && Am_Rand(k, r);
}

const QColor Schwarz = farbe::Rgb(0, 0, 0);

TEST(DiceOdds, DiagonalOnlyByDoublesAndEighteenCellsAtSixIn108) {
    int diagonal = 0;
    int hellgrau = 0;
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            const Schattierung sch = Nach_Wuerfelchance(k, r);
            diagonal += sch == Schattierung::Diagonal;
            hellgrau += sch == Schattierung::Hellgrau;
            if (sch == Schattierung::Diagonal) {
                EXPECT_EQ(k, r);
            }
        }
    }
    EXPECT_EQ(diagonal, 9);
    EXPECT_EQ(hellgrau, 18);
}

TEST_F(BoardPicture, EmptyBoardShadesEveryCellByTheDiceOdds) {
    Malen();
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            SCOPED_TRACE(testing::Message() << "column " << k << ", row " << r);
            const Schattierung sch = Nach_Wuerfelchance(k, r);
            EXPECT_EQ(Mittelfarbe(k, r), Erwartete_Farbe(sch));
            EXPECT_EQ(Grundfarbe(r, k), Erwartete_Farbe(sch));
            EXPECT_EQ(Ist_Hellgrau(r, k), sch == Schattierung::Hellgrau);
        }
    }
}

TEST_F(BoardPicture, EmptyBoardDrawsTheGridLinesBetweenAllCells) {
    Malen();
    for (int i = 1; i <= 8; ++i) {
        for (int j = 1; j <= 9; ++j) {
            SCOPED_TRACE(testing::Message() << "line " << i << ", cell " << j);
            // The vertical line between columns i and i + 1 in row j, and
            // the horizontal one between rows i and i + 1 in column j.
            if (!Randfeld_Hellgrau(i, j) && !Randfeld_Hellgrau(i + 1, j)) {
                EXPECT_EQ(Farbe_Bei(B(), i * 500, Zellmitte(j)), Schwarz);
            }
            if (!Randfeld_Hellgrau(j, i) && !Randfeld_Hellgrau(j, i + 1)) {
                EXPECT_EQ(Farbe_Bei(B(), Zellmitte(j), i * 500), Schwarz);
            }
        }
    }
}

TEST_F(BoardPicture, GridLinesAreThinAndDiagonalCellsHaveABoldOutline) {
    Malen();
    const QColor grund = farbe::Rgb(192, 192, 192);
    for (int k = 1; k <= 8; ++k) {
        for (int r = 1; r <= 8; ++r) {
            SCOPED_TRACE(testing::Message() << "column " << k << ", row " << r);
            // One device pixel inside the cell's right and bottom edges.
            const QPoint rechts = Geraetepixel(B(), k * 500, Zellmitte(r)) - QPoint(1, 0);
            const QPoint unten = Geraetepixel(B(), Zellmitte(k), r * 500) - QPoint(0, 1);
            if (k == r) {
                EXPECT_EQ(B().Bild().pixelColor(rechts), Schwarz);
                EXPECT_EQ(B().Bild().pixelColor(unten), Schwarz);
                EXPECT_EQ(B().Bild().pixelColor(rechts - QPoint(3, 0)),
                          Erwartete_Farbe(Schattierung::Diagonal));
            } else if (Nach_Wuerfelchance(k, r) == Schattierung::Grund && k + 1 != r &&
                       r + 1 != k) {
                EXPECT_EQ(B().Bild().pixelColor(rechts), grund);
                EXPECT_EQ(B().Bild().pixelColor(unten), grund);
            }
        }
    }
}

TEST_F(BoardPicture, FrameIsThreePixelsWideAndTenUnitsInsideTheFarEdges) {
    Malen();
    const QColor grund = farbe::Rgb(192, 192, 192);
    // Row 2 and column 2 meet the frame in plain cells on all four sides.
    const int y = Geraetepixel(B(), 0, Zellmitte(2)).y();
    const int x = Geraetepixel(B(), Zellmitte(2), 0).x();
    for (int i : {0, 1}) {
        EXPECT_EQ(B().Bild().pixelColor(i, y), Schwarz);
        EXPECT_EQ(B().Bild().pixelColor(x, i), Schwarz);
    }
    EXPECT_EQ(B().Bild().pixelColor(2, y), grund);
    EXPECT_EQ(B().Bild().pixelColor(x, 2), grund);
    const QPoint fern = Geraetepixel(B(), 4490, 4490);
    for (int i : {fern.x() - 1, fern.x()}) {
        EXPECT_EQ(B().Bild().pixelColor(i, y), Schwarz);
        EXPECT_EQ(B().Bild().pixelColor(x, i), Schwarz);
    }
    EXPECT_EQ(B().Bild().pixelColor(fern.x() - 2, y), grund);
    EXPECT_EQ(B().Bild().pixelColor(x, fern.y() - 2), grund);
}

TEST_F(BoardPicture, LightGreyBoxesStandFiveUnitsInsideOnTheEdgeAndFifteenInside) {
    // Large enough that 5 units are 2 pixels and 15 units 6.
    Brett_Groesse(QSize(1800, 1800));
    Malen();
    const QColor grund = farbe::Rgb(192, 192, 192);
    const QColor hell = farbe::Rgb(220, 220, 220);
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            if (Nach_Wuerfelchance(k, r) != Schattierung::Hellgrau)
                continue;
            SCOPED_TRACE(testing::Message() << "column " << k << ", row " << r);
            const QColor bei_10 = Am_Rand(k, r) ? hell : grund;
            const double links = (k - 1) * 500, rechts = k * 500;
            const double oben = (r - 1) * 500, unten = r * 500;
            // The sides that face another cell; the frame covers the others.
            if (k > 1) {
                EXPECT_EQ(Farbe_Bei(B(), links + 10, Zellmitte(r)), bei_10);
                EXPECT_EQ(Farbe_Bei(B(), links + 20, Zellmitte(r)), hell);
            }
            if (k < 9) {
                EXPECT_EQ(Farbe_Bei(B(), rechts - 10, Zellmitte(r)), bei_10);
                EXPECT_EQ(Farbe_Bei(B(), rechts - 20, Zellmitte(r)), hell);
            }
            if (r > 1) {
                EXPECT_EQ(Farbe_Bei(B(), Zellmitte(k), oben + 10), bei_10);
                EXPECT_EQ(Farbe_Bei(B(), Zellmitte(k), oben + 20), hell);
            }
            if (r < 9) {
                EXPECT_EQ(Farbe_Bei(B(), Zellmitte(k), unten - 10), bei_10);
                EXPECT_EQ(Farbe_Bei(B(), Zellmitte(k), unten - 20), hell);
            }
        }
    }
}

TEST_F(BoardPicture, SetUpGivesTheBoardItsScaleAndPlacesItOnTheMainWindow) {
    EXPECT_EQ(mass.Bild_Hoehe, 4500);
    EXPECT_EQ(mass.Bild_Breite, 4500);
    EXPECT_DOUBLE_EQ(B().ScaleHeight(), 4500);
    EXPECT_DOUBLE_EQ(B().ScaleWidth(), 4500);
    const QPointF ecke = haupt.flaeche().Nach_Einheiten(QPointF(bild.pos()));
    EXPECT_NEAR(ecke.x(), 168, 1);
    EXPECT_NEAR(ecke.y(), 40, 1);
    // Painting draws only: the place and the scale stay as they were.
    const QPoint ort = bild.pos();
    Malen();
    EXPECT_EQ(bild.pos(), ort);
    EXPECT_DOUBLE_EQ(B().ScaleHeight(), 4500);
}

TEST_F(BoardPicture, MainWindowKeepsWhatIsDrawnOnceItsOwnPaintHasRun) {
    EXPECT_FALSE(haupt.AutoRedraw());
    haupt.show();
    QCoreApplication::processEvents();
    ASSERT_GE(hauptbild_laeufe, 1);
    EXPECT_TRUE(haupt.AutoRedraw());
    // The main window's paint drew its emblem.
    EXPECT_TRUE(In_Der_Naehe(haupt.flaeche(), 450, 379, 1, Ist(farbe::Emblem)));

    // What is drawn on the main window from now on is kept.
    const int laeufe = hauptbild_laeufe;
    haupt.flaeche().Gefuellte_Box(20, 300, 60, 340, farbe::Weiss);
    bild.Refresh();
    bild.Refresh();
    QCoreApplication::processEvents();
    EXPECT_EQ(hauptbild_laeufe, laeufe);
    EXPECT_EQ(Farbe_Bei(haupt.flaeche(), 40, 320), farbe::Weiss);
}

} // namespace
} // namespace tamblor::draw::test
