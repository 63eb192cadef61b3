// The dice turn: where a throw puts its blue stones, in which order, what it
// counts and shows, and when it runs the capture pass and the end check.

#include "partie.h"

#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

struct Platzierungsfall {
    const char* name;
    int a, b, c;
    Steine erwartet; // kind-2 calls in order
};

std::ostream& operator<<(std::ostream& os, const Platzierungsfall& f) {
    return os << f.name;
}

class Blue_Placement : public Partie_Mit<Platzierungsfall> {};

// The six cells go in the order AB, AC, BA, BC, CA, CB, the first number the
// column; a cell filled earlier in the same throw counts as occupied.
TEST_P(Blue_Placement, FillsTheNamedEmptyCellsInOrderOnAnEmptyBoard) {
    const auto& f = GetParam();
    Werfen(f.a, f.b, f.c);
    EXPECT_EQ(screen.steine, f.erwartet);
    Gitter blau{};
    for (const auto& st : f.erwartet)
        blau[st.reihe][st.spalte] = 1;
    EXPECT_EQ(s.Blau, blau);
    EXPECT_EQ(Anzahl(s.Rot), 0);
    EXPECT_EQ(screen.Text(Label::Stein_Anz), std::to_string(f.erwartet.size()));
}

INSTANTIATE_TEST_SUITE_P(
    DiceTurn, Blue_Placement,
    ::testing::Values(
        Platzierungsfall{"AllDifferent_1_3_2",
                         1,
                         3,
                         2,
                         {Blau(1, 3), Blau(1, 2), Blau(3, 1), Blau(3, 2), Blau(2, 1), Blau(2, 3)}},
        Platzierungsfall{"AllDifferent_9_5_4",
                         9,
                         5,
                         4,
                         {Blau(9, 5), Blau(9, 4), Blau(5, 9), Blau(5, 4), Blau(4, 9), Blau(4, 5)}},
        // A = B: AB and BA are the same diagonal cell, AC = BC, CA = CB.
        Platzierungsfall{"FirstEqualsSecond", 1, 1, 4, {Blau(1, 1), Blau(1, 4), Blau(4, 1)}},
        // A = C: AC and CA are the same diagonal cell, AB = CB, BA = BC.
        Platzierungsfall{"FirstEqualsThird", 7, 5, 7, {Blau(7, 5), Blau(7, 7), Blau(5, 7)}},
        // B = C: BC and CB are the same diagonal cell, AB = AC, BA = CA.
        Platzierungsfall{"SecondEqualsThird", 5, 8, 8, {Blau(5, 8), Blau(8, 5), Blau(8, 8)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DiceTurn, DiagonalCellsComeOnlyFromEqualNumbersAndAtMostThreeStonesThen) {
    // Every throw the dice can show, placed on an empty board.
    for (int f1 = 1; f1 <= 6; ++f1)
        for (int f2 = 1; f2 <= 6; ++f2)
            for (int f3 = 1; f3 <= 6; ++f3) {
                Spielzustand s;
                Aufzeichnung screen(s);
                Skriptwuerfel dice;
                Regeln regeln(s, screen, dice);
                regeln.Starten([] {}, [] {});
                dice.Flaechen(f1, f2, f3);
                regeln.Wuerfeln();
                const int a = s.Wurf[1], b = s.Wurf[2], c = s.Wurf[3];
                ASSERT_FALSE(a == b && b == c) << "no number stands on all three dice";
                const bool pasch = a == b || a == c || b == c;
                int diagonal = 0;
                for (int k = 1; k <= 9; ++k)
                    diagonal += s.Blau[k][k];
                const int anzahl = Anzahl(s.Blau);
                EXPECT_EQ(anzahl, pasch ? 3 : 6) << a << b << c;
                EXPECT_EQ(diagonal, pasch ? 1 : 0) << a << b << c;
                EXPECT_EQ(static_cast<int>(screen.steine.size()), anzahl);
            }
}

TEST_F(Partie, FirstThrowCountsAndAsksForTheFirstDraw) {
    Werfen(1, 3, 2);
    EXPECT_EQ(screen.Text(Label::Tamblor), "0");
    EXPECT_EQ(screen.Text(Label::Stein_Anz), "6");
    EXPECT_EQ(screen.Text(Label::Punkte), "-6");
    EXPECT_EQ(s.Punkte, -6);
    EXPECT_EQ(s.Rot_Anz, 0);
    EXPECT_EQ(s.Stein_Anz, 0) << "only the end check counts the blue stones into the record";
    EXPECT_EQ(Angezeigt(), (Zeilen{"Sie müssen ziehen", "Erster Zug"}));
    EXPECT_EQ(Zug_Von(s), Zug::Erster_Zug_Frei);
}

TEST_F(Partie, FirstThrowRunsNoCapturePassAndNoEndCheck) {
    // Without a red stone the end check would end the game at once.
    screen.Vergessen();
    Werfen(1, 3, 2);
    EXPECT_EQ(screen.statistik, 0);
    EXPECT_FALSE(s.Spielende);
    EXPECT_EQ(screen.ablauf, (std::vector<std::string>{
                                 "stake check",
                                 "throw shown",
                                 "stone 1,3 kind 2",
                                 "stone 1,2 kind 2",
                                 "stone 3,1 kind 2",
                                 "stone 3,2 kind 2",
                                 "stone 2,1 kind 2",
                                 "stone 2,3 kind 2",
                                 "lbl_Tamblor=0",
                                 "lbl_Stein_Anz=6",
                                 "lbl_Punkte=-6",
                                 "lbl_Meldungen=Sie müssen ziehen",
                                 "lbl_Zug=Erster Zug",
                             }));
}

TEST_F(Partie, ThrowIsShownAfterTheDiceAreThrownAndBeforeAnyStoneIsPlaced) {
    screen.bei_wurf_anzeigen = [&] {
        EXPECT_EQ(s.Wurf, (Wurfwerte{0, 9, 5, 4}));
        EXPECT_EQ(Anzahl(s.Blau), 0);
    };
    Werfen(9, 5, 4);
    EXPECT_EQ(screen.wurf_anzeigen, 1);
    EXPECT_EQ(s.Wurf_Spalte, s.Wurf);
    EXPECT_EQ(s.Wurf_Reihe, s.Wurf);
}

TEST_F(Partie, OccupiedCellsAreSkippedAndRedStaysRed) {
    // Throw (1, 3, 2) names (1,3) (1,2) (3,1) (3,2) (2,1) (2,3) as column, row.
    Stellung(
        {
            ". . B . . . . . .", // (3,1) blue already
            "R . . . . . . . .", // (1,2) red
            ". R . . . . . . .", // (2,3) red
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Wurf);
    Werfen(1, 3, 2);
    EXPECT_EQ(screen.Steine(Steinart::Blau), (Steine{Blau(1, 3), Blau(3, 2), Blau(2, 1)}));
    EXPECT_EQ(Brett_Lesen(s), Als_Text({
                                  ". B B . . . . . .",
                                  "R . B . . . . . .",
                                  "B R . . . . . . .",
                                  ". . . . . . . . .",
                                  ". . . . . . . . .",
                                  ". . . . . . . . .",
                                  ". . . . . . . . .",
                                  ". . . . . . . . .",
                                  ". . . . . . . . .",
                              }));
}

TEST_F(Partie, AThrowMayPlaceNoStoneAtAll) {
    Stellung(
        {
            ". B B . . . . . .",
            "R . B . . . . . .",
            "B R . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Wurf);
    const std::string vorher = Brett_Lesen(s);
    Werfen(1, 3, 2);
    EXPECT_TRUE(screen.steine.empty());
    EXPECT_EQ(Brett_Lesen(s), vorher);
    EXPECT_EQ(screen.Text(Label::Punkte), "-2");
    EXPECT_EQ(Zug_Von(s), Zug::Erster_Zug) << "the turn passes to the player all the same";
}

// With red on the board a throw counts, then captures, then counts again in
// the end check; the first count already includes earlier captures.
TEST_F(Partie, ThrowCountsThenCapturesThenChecksTheEnd) {
    Stellung(
        {
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . R . . . .",
            ". . . R . R . . .",
            ". . . . R . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Wurf);
    s.Gefangen = 2;
    screen.Vergessen();
    Werfen(5, 5, 2); // (5,5) into the trap, (5,2), (2,5)
    EXPECT_EQ(screen.ablauf, (std::vector<std::string>{
                                 "stake check",
                                 "throw shown",
                                 "stone 5,5 kind 2",
                                 "stone 5,2 kind 2",
                                 "stone 2,5 kind 2",
                                 "lbl_Tamblor=6",
                                 "lbl_Stein_Anz=3",
                                 "lbl_Punkte=3",
                                 "stone 5,5 kind 3",
                                 "lbl_Punkte=5",
                                 "lbl_Tamblor=7",
                                 "lbl_Stein_Anz=2",
                                 "lbl_Meldungen=Sie müssen ziehen",
                                 "lbl_Zug=Erster Zug",
                             }));
    EXPECT_EQ(s.Gefangen, 3);
    EXPECT_EQ(s.Rot_Anz, 7);
    EXPECT_EQ(s.Stein_Anz, 2);
    EXPECT_EQ(s.Punkte, 5);
    EXPECT_EQ(Zug_Von(s), Zug::Erster_Zug);
}

TEST_F(Partie, SecondThrowOfAGameAsksForAnOrdinaryFirstDraw) {
    Werfen(1, 3, 2);
    Druecken(7, 7);
    Druecken(7, 8);
    Werfen(6, 9, 6);
    EXPECT_EQ(Zug_Von(s), Zug::Erster_Zug);
    EXPECT_FALSE(s.Zweiter_Zug);
    EXPECT_EQ(Angezeigt(), (Zeilen{"Sie müssen ziehen", "Erster Zug"}));
    // The first draw must now touch red.
    Druecken(2, 8);
    EXPECT_EQ(s.Rot[8][2], 0);
    Druecken(8, 8);
    EXPECT_EQ(s.Rot[8][8], 1);
}

} // namespace
