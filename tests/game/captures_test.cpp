// Captures: which blue stones red encloses, in which order they blink away,
// and how they count for red.

#include "partie.h"

#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

struct Fangfall {
    const char* name;
    Brettbild bild;
    Steine gefangen; // kind-3 calls in order, as (column, row)
};

std::ostream& operator<<(std::ostream& os, const Fangfall& f) {
    return os << f.name;
}

class Capture_Pass : public Partie_Mit<Fangfall> {};

// Captured stones leave both grids empty at their cell; every other cell,
// and every red stone, stays as it was.
TEST_P(Capture_Pass, CapturesExactlyTheEnclosedBlueStones) {
    const auto& f = GetParam();
    Stellung(f.bild, Zug::Wurf);
    s.Gefangen = 4;
    Spielzustand erwartet = s;
    for (const auto& st : f.gefangen)
        erwartet.Blau[st.reihe][st.spalte] = 0;
    screen.Vergessen();

    regeln.Fangen();

    EXPECT_EQ(screen.steine, f.gefangen);
    EXPECT_EQ(s.Gefangen, 4 + static_cast<int>(f.gefangen.size()));
    EXPECT_EQ(Brett_Lesen(s), Brett_Lesen(erwartet));
    EXPECT_EQ(s.Rot, erwartet.Rot) << "a red stone is never removed";
    EXPECT_EQ(screen.Steine(Steinart::Entfernen).size(), screen.ablauf.size())
        << "the pass only blinks stones away";
}

const Fangfall Fangfaelle[] = {
    {"TopLeftCorner",
     {"B R . . . . . . .", "R . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(1, 1)}},
    {"TopLeftCornerRedOnlyRight",
     {"B R . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"TopLeftCornerRedOnlyBelow",
     {"B . . . . . . . .", "R . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"BottomLeftCorner",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R . . . . . . . .",
      "B R . . . . . . ."},
     {Weg(1, 9)}},
    {"BottomLeftCornerRedOnlyAbove",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R . . . . . . . .",
      "B . . . . . . . ."},
     {}},
    {"TopRightCorner",
     {". . . . . . . R B", ". . . . . . . . R", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(9, 1)}},
    {"TopRightCornerRedOnlyLeft",
     {". . . . . . . R B", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"BottomRightCorner",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . R",
      ". . . . . . . R B"},
     {Weg(9, 9)}},
    {"BottomRightCornerRedOnlyAbove",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . R",
      ". . . . . . . . B"},
     {}},
    {"LeftEdge",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R . . . . . . . .",
      "B R . . . . . . .", "R . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(1, 5)}},
    {"LeftEdgeMissingBelow",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", "R . . . . . . . .",
      "B R . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"LeftEdgeNextToTopLeftCorner",
     {"R . . . . . . . .", "B R . . . . . . .", "R . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(1, 2)}},
    {"RightEdge",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . R", ". . . . . . . R B",
      ". . . . . . . . R", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(9, 4)}},
    {"RightEdgeMissingLeft",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . R", ". . . . . . . . B",
      ". . . . . . . . R", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"TopEdge",
     {". . . R B R . . .", ". . . . R . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(5, 1)}},
    {"TopEdgeMissingRight",
     {". . . R B . . . .", ". . . . R . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"BottomEdge",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . R . . . . . .",
      ". R B R . . . . ."},
     {Weg(3, 9)}},
    {"BottomEdgeMissingAbove",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". R B R . . . . ."},
     {}},
    {"Interior",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . R . . . .",
      ". . . R B R . . .", ". . . . R . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(5, 5)}},
    {"InteriorAmongBlueDiagonals",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . B R B . . .",
      ". . . R B R . . .", ". . . B R B . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {Weg(5, 5)}},
    {"InteriorMissingOneSide",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . R . . . .",
      ". . . R B R . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"InteriorOnlyDiagonalRed",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . R . R . . .",
      ". . . . B . . . .", ". . . R . R . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"TwoAdjacentBlueEnclosedTogether",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . R R . . .", ". . . R B B R . .",
      ". . . . R R . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"TwoAdjacentBlueInTheCorner",
     {"B B R . . . . . .", "R R . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    {"EmptyBoard",
     {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
      ". . . . . . . . ."},
     {}},
    // Corners first (top left, bottom left, top right, bottom right), then
    // column by column from the left, each column from the top; a corner is
    // not taken a second time by the scan.
    {"SeveralInOnePass",
     {
         "B R . . R B R R B",
         "R . R . . R . . R",
         ". R B R . . . . .",
         "R . R . . . R . R",
         "B R . . . R B R B",
         "R . R . . . R . R",
         ". R B R . . . . .",
         "R . R . R . . . R",
         "B R . R B R . R B",
     },
     {Weg(1, 1), Weg(1, 9), Weg(9, 1), Weg(9, 9), Weg(1, 5), Weg(3, 3), Weg(3, 7), Weg(5, 9),
      Weg(6, 1), Weg(7, 5), Weg(9, 5)}},
};

INSTANTIATE_TEST_SUITE_P(Captures, Capture_Pass, ::testing::ValuesIn(Fangfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// The cell is emptied and counted before the stone blinks away.
TEST_F(Partie, CaptureEmptiesAndCountsTheCellBeforeItBlinks) {
    Stellung(
        {
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . R . . . .",
            ". . . R B R . . .",
            ". . . . R . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Wurf);
    int gesehen = 0;
    screen.bei_stein = [&](const Steinaufruf& a) {
        ++gesehen;
        EXPECT_EQ(a, Weg(5, 5));
        EXPECT_EQ(s.Blau[5][5], 0);
        EXPECT_EQ(s.Rot[5][5], 0);
        EXPECT_EQ(s.Gefangen, 1);
    };
    regeln.Fangen();
    EXPECT_EQ(gesehen, 1);
}

// A press that closes the ring captures at once, and the capture counts for
// red in the very same count.
TEST_F(Partie, PressThatClosesTheRingCapturesAndCountsForRed) {
    Stellung(
        {
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . R . . . .",
            ". . . R B R . . .",
            ". . . R . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Erster_Zug);
    screen.Vergessen();
    Druecken(5, 6);
    EXPECT_EQ(screen.ablauf, (std::vector<std::string>{
                                 "stone 5,6 kind 1",
                                 "stone 5,5 kind 3",
                                 "lbl_Punkte=6",
                                 "lbl_Tamblor=6",
                                 "lbl_Stein_Anz=0",
                                 "lbl_Meldungen=Sie müssen ziehen",
                                 "lbl_Zug=Zweiter Zug",
                             }));
    EXPECT_EQ(s.Gefangen, 1);
    EXPECT_EQ(s.Rot_Anz, 5 + 1);
    EXPECT_EQ(s.Stein_Anz, 0);
    EXPECT_EQ(s.Punkte, 6);
    // The emptied cell takes a red stone like any empty cell next to red.
    Druecken(5, 5);
    EXPECT_EQ(s.Rot[5][5], 1);
    EXPECT_EQ(Zug_Von(s), Zug::Wurf);
}

// A trap keeps catching: each stone the dice throw into it is taken, and
// the cell is empty again afterwards.
TEST_F(Partie, TrapCatchesEveryStoneTheDiceThrowIntoIt) {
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
    Werfen(5, 5, 2); // (5,5) into the trap, (5,2), (2,5)
    EXPECT_EQ(screen.Steine(Steinart::Entfernen), (Steine{Weg(5, 5)}));
    EXPECT_EQ(s.Gefangen, 1);
    EXPECT_EQ(s.Blau[5][5], 0);
    Druecken(7, 4);
    EXPECT_EQ(s.Rot[4][7], 0) << "not next to red";
    Druecken(6, 4);
    Druecken(7, 4);
    ASSERT_EQ(Zug_Von(s), Zug::Wurf);
    screen.Vergessen();
    Werfen(5, 5, 2); // only the trap is still empty among the three cells
    EXPECT_EQ(screen.steine, (Steine{{5, 5, Steinart::Blau}, Weg(5, 5)}));
    EXPECT_EQ(s.Gefangen, 2);
    EXPECT_EQ(s.Blau[5][5], 0);
    EXPECT_EQ(s.Rot_Anz, 6 + 2);
    EXPECT_EQ(screen.Text(Label::Tamblor), "8");
    EXPECT_EQ(screen.Text(Label::Stein_Anz), "2");
    EXPECT_EQ(screen.Text(Label::Punkte), "6");
}

} // namespace
