// The player turn: finding the cell under the pointer, the placement rule,
// and what an accepted draw shows.

#include "partie.h"

#include <cmath>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using Ablauf = std::vector<std::string>;

const Brettbild Leeres_Brett = {
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

// ---------------------------------------------------------------- first stone

struct Zelle {
    int spalte;
    int reihe;
};

class Free_First_Stone : public Partie_Mit<Zelle> {};

TEST_P(Free_First_Stone, GoesOnAnyEmptyCellIncludingCornersAndEdges) {
    const auto [spalte, reihe] = GetParam();
    Werfen(9, 5, 4); // blue on (9,5) (9,4) (5,9) (5,4) (4,9) (4,5), every corner free
    screen.Vergessen();
    Druecken(spalte, reihe);
    EXPECT_EQ(s.Rot[reihe][spalte], 1);
    EXPECT_EQ(Anzahl(s.Rot), 1);
    EXPECT_EQ(screen.steine, (std::vector<Steinaufruf>{{spalte, reihe, Steinart::Rot}}));
    EXPECT_FALSE(s.Erster_Stein);
    EXPECT_EQ(Zug_Von(s), Zug::Zweiter_Zug);
}

INSTANTIATE_TEST_SUITE_P(PlayerTurn, Free_First_Stone,
                         ::testing::Values(Zelle{1, 1}, Zelle{9, 1}, Zelle{1, 9}, Zelle{9, 9},
                                           Zelle{2, 8}, Zelle{5, 5}, Zelle{1, 5}, Zelle{7, 9}),
                         [](const auto& info) {
                             return "Column" + std::to_string(info.param.spalte) + "Row" +
                                    std::to_string(info.param.reihe);
                         });

TEST_F(Partie, AcceptedDrawsShowTheStoneThenTheCountThenTheNextStep) {
    Werfen(9, 5, 4);
    screen.Vergessen();
    Druecken(2, 8);
    EXPECT_EQ(screen.ablauf, (Ablauf{
                                 "stone 2,8 kind 1",
                                 "lbl_Punkte=-5",
                                 "lbl_Tamblor=1",
                                 "lbl_Stein_Anz=6",
                                 "lbl_Meldungen=Sie müssen ziehen",
                                 "lbl_Zug=Zweiter Zug",
                             }));
    screen.Vergessen();
    Druecken(2, 7);
    EXPECT_EQ(screen.ablauf, (Ablauf{
                                 "stone 2,7 kind 1",
                                 "lbl_Punkte=-4",
                                 "lbl_Tamblor=2",
                                 "lbl_Stein_Anz=6",
                                 "lbl_Meldungen=Würfeln Sie endlich",
                                 "lbl_Zug=",
                             }));
    EXPECT_EQ(s.Rot_Anz, 2);
    EXPECT_EQ(s.Stein_Anz, 6);
    EXPECT_EQ(s.Punkte, -4);
}

TEST_F(Partie, FirstStoneFreedomEndsWithTheFirstStoneAndReturnsWithANewGame) {
    Werfen(9, 5, 4);
    Druecken(2, 8);
    Druecken(2, 7);
    Werfen(6, 9, 6);
    Druecken(8, 2); // far from red: refused now
    EXPECT_EQ(s.Rot[2][8], 0);
    EXPECT_FALSE(s.Erster_Stein);
    regeln.Neues_Spiel();
    Werfen(9, 5, 4);
    Druecken(8, 2);
    EXPECT_EQ(s.Rot[2][8], 1);
}

// ---------------------------------------------------------------- adjacency

struct Nachbarfall {
    const char* name;
    Zelle zelle;
    bool angenommen;
};

std::ostream& operator<<(std::ostream& os, const Nachbarfall& f) {
    return os << f.name;
}

class Adjacency : public Partie_Mit<std::tuple<Nachbarfall, Zug>> {};

// One red stone at (5, 5); every later stone must touch red orthogonally.
TEST_P(Adjacency, LaterStonesMustTouchRedOrthogonally) {
    const auto& [f, zug] = GetParam();
    Stellung(
        {
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . R . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        zug);
    const std::string vorher = Brett_Lesen(s);
    screen.Vergessen();
    Druecken(f.zelle.spalte, f.zelle.reihe);
    if (f.angenommen) {
        EXPECT_EQ(s.Rot[f.zelle.reihe][f.zelle.spalte], 1);
        EXPECT_EQ(Anzahl(s.Rot), 2);
        EXPECT_EQ(Zug_Von(s), zug == Zug::Erster_Zug ? Zug::Zweiter_Zug : Zug::Wurf);
    } else {
        EXPECT_EQ(Brett_Lesen(s), vorher);
        EXPECT_EQ(Zug_Von(s), zug);
        EXPECT_TRUE(screen.ablauf.empty()) << "a refused press shows nothing";
    }
}

const Nachbarfall Nachbarfaelle[] = {
    {"Below", {5, 6}, true},
    {"Above", {5, 4}, true},
    {"Right", {6, 5}, true},
    {"Left", {4, 5}, true},
    {"DiagonalUpLeft", {4, 4}, false},
    {"DiagonalUpRight", {6, 4}, false},
    {"DiagonalDownLeft", {4, 6}, false},
    {"DiagonalDownRight", {6, 6}, false},
    {"TwoBelow", {5, 7}, false},
    {"TwoRight", {7, 5}, false},
    {"FarAway", {9, 9}, false},
    {"OnTheRedStone", {5, 5}, false},
};

INSTANTIATE_TEST_SUITE_P(PlayerTurn, Adjacency,
                         ::testing::Combine(::testing::ValuesIn(Nachbarfaelle),
                                            ::testing::Values(Zug::Erster_Zug, Zug::Zweiter_Zug)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Zug::Erster_Zug ? "_FirstDraw"
                                                                                : "_SecondDraw");
                         });

struct Randfall {
    const char* name;
    Brettbild bild;
    Zelle zelle;
    bool angenommen;
};

std::ostream& operator<<(std::ostream& os, const Randfall& f) {
    return os << f.name;
}

class Board_Edge : public Partie_Mit<Randfall> {};

// On the edge only neighbours on the board count; nothing wraps round to the
// other side or to the next row.
TEST_P(Board_Edge, OnlyNeighboursOnTheBoardCount) {
    const auto& f = GetParam();
    Stellung(f.bild, Zug::Erster_Zug);
    Druecken(f.zelle.spalte, f.zelle.reihe);
    EXPECT_EQ(s.Rot[f.zelle.reihe][f.zelle.spalte], f.angenommen ? 1 : 0);
    EXPECT_EQ(Zug_Von(s), f.angenommen ? Zug::Zweiter_Zug : Zug::Erster_Zug);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerTurn, Board_Edge,
    ::testing::Values(Randfall{"CornerNextToRedOnItsRight",
                               {". R . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                               {1, 1},
                               true},
                      Randfall{"CornerBelowRed",
                               {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . R", ". . . . . . . . ."},
                               {9, 9},
                               true},
                      Randfall{"LeftEdgeAboveRed",
                               {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", "R . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                               {1, 4},
                               true},
                      Randfall{"BottomEdgeLeftOfRed",
                               {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . R . . . ."},
                               {4, 9},
                               true},
                      Randfall{"LeftEdgeWithRedAtTheEndOfTheRowAbove",
                               {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . R", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                               {1, 5},
                               false},
                      Randfall{"RightEdgeWithRedAtTheStartOfTheRowBelow",
                               {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", "R . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                               {9, 5},
                               false},
                      Randfall{"TopEdgeWithRedOnTheBottomRow",
                               {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . R . . . ."},
                               {5, 1},
                               false},
                      Randfall{"RightEdgeWithRedOnTheLeftEdge",
                               {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", "R . . . . . . . .", ". . . . . . . . .",
                                ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                               {9, 5},
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- hit test

struct Trefferfall {
    double x;
    double y;
    Zelle zelle;
};

class Hit_Test : public Partie_Mit<Trefferfall> {};

// A position on a cell boundary belongs to the cell to its right or below.
TEST_P(Hit_Test, FindsTheCellUnderThePointer) {
    const auto& f = GetParam();
    Stellung(Leeres_Brett, Zug::Erster_Zug_Frei);
    regeln.Bild_Druecken(f.x, f.y);
    EXPECT_EQ(screen.steine,
              (std::vector<Steinaufruf>{{f.zelle.spalte, f.zelle.reihe, Steinart::Rot}}));
    EXPECT_EQ(s.Rot[f.zelle.reihe][f.zelle.spalte], 1);
    EXPECT_EQ(Anzahl(s.Rot), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PlayerTurn, Hit_Test,
    ::testing::Values(Trefferfall{0, 0, {1, 1}}, Trefferfall{-0.0, -0.0, {1, 1}},
                      Trefferfall{499.999, 250, {1, 1}}, Trefferfall{500, 250, {2, 1}},
                      Trefferfall{250, 500, {1, 2}}, Trefferfall{4000, 250, {9, 1}},
                      Trefferfall{3999.999, 250, {8, 1}}, Trefferfall{4499, 4499, {9, 9}},
                      Trefferfall{4499.999, 2250, {9, 5}}, Trefferfall{2250, 1000, {5, 3}},
                      Trefferfall{1234.5, 3210.9, {3, 7}}));

// Positions off the board are refused before they reach the grids, also
// where the cell they would name has red next to it.
class Off_Board : public Partie_Mit<std::tuple<std::pair<double, double>, Zug>> {};

TEST_P(Off_Board, PressIsRefusedWithoutTouchingTheGrids) {
    const auto& [pos, zug] = GetParam();
    // Red along every edge, so that a column or row 0 or 10 would find a red
    // neighbour; the first free draw would take any cell at all.
    Stellung(
        {
            ". R R R R R R R .",
            "R . . . . . . . R",
            "R . . . . . . . R",
            "R . . . . . . . R",
            "R . . . . . . . R",
            "R . . . . . . . R",
            "R . . . . . . . R",
            "R . . . . . . . R",
            ". R R R R R R R .",
        },
        zug);
    if (zug == Zug::Erster_Zug_Frei)
        Brett_Setzen(s, Leeres_Brett);
    const Spielzustand vorher = s;
    screen.Vergessen();
    regeln.Bild_Druecken(pos.first, pos.second);
    EXPECT_TRUE(screen.ablauf.empty());
    EXPECT_EQ(s.Rot, vorher.Rot);
    EXPECT_EQ(s.Blau, vorher.Blau);
    EXPECT_EQ(Zug_Von(s), zug);
    EXPECT_FALSE(regeln.Zug_Laeuft());
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    PlayerTurn, Off_Board,
    ::testing::Combine(::testing::Values(std::pair{-0.001, 2250.0}, std::pair{2250.0, -0.001},
                                         std::pair{-500.0, 2250.0}, std::pair{-499.0, 2250.0},
                                         std::pair{4500.0, 2250.0}, std::pair{2250.0, 4500.0},
                                         std::pair{4500.0, 4500.0}, std::pair{4999.0, 2250.0},
                                         std::pair{nan, 2250.0}, std::pair{2250.0, nan},
                                         std::pair{nan, nan}, std::pair{inf, 2250.0},
                                         std::pair{-inf, 2250.0}, std::pair{2250.0, inf},
                                         std::pair{1e300, 2250.0}, std::pair{-1e300, 2250.0},
                                         std::pair{2250.0, 1e18}, std::pair{32767.0 * 500, 2250.0},
                                         std::pair{65536.0 * 500 + 250, 250.0},
                                         std::pair{4294967296.0 * 500 + 250, 250.0}),
                       ::testing::Values(Zug::Erster_Zug_Frei, Zug::Erster_Zug, Zug::Zweiter_Zug)));

} // namespace
