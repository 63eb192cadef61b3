// The player turn: finding the cell under the pointer, the placement rule,
// and what an accepted draw shows.

#include "partie.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using Ablauf = std::vector<std::string>;

// clang-format off
const Brettbild Leeres_Brett = {
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
};
// clang-format on

std::string Zellname(Cell c) {
    return "Column" + std::to_string(c.column) + "Row" + std::to_string(c.row);
}

// ---------------------------------------------------------------- first stone

class FreeFirstStone : public Partie_Mit<Cell> {};

TEST_P(FreeFirstStone, GoesOnAnyEmptyCellIncludingCornersAndEdges) {
    const Cell c = GetParam();
    Werfen(9, 5, 4); // blue on (9,5) (9,4) (5,9) (5,4) (4,9) (4,5), every corner free
    screen.Vergessen();
    Druecken(c);
    EXPECT_EQ(Zellen(Partie().red()), (std::vector<Cell>{c}));
    EXPECT_EQ(screen.steine, (Steine{Rot(c.column, c.row)}));
    EXPECT_FALSE(Partie().Erster_Stein());
    EXPECT_EQ(Partie().turn(), Turn::SecondDraw);
}

INSTANTIATE_TEST_SUITE_P(PlayerTurn, FreeFirstStone,
                         ::testing::Values(Cell{1, 1}, Cell{9, 1}, Cell{1, 9}, Cell{9, 9},
                                           Cell{2, 8}, Cell{5, 5}, Cell{1, 5}, Cell{7, 9}),
                         [](const auto& info) { return Zellname(info.param); });

class PlayerTurn : public Partie_Test {};

TEST_F(PlayerTurn, AcceptedDrawsShowTheStoneThenTheCountThenTheNextStep) {
    Werfen(9, 5, 4);
    screen.Vergessen();
    Druecken(2, 8);
    EXPECT_EQ(screen.ablauf, (Ablauf{
                                 "stone 2,8 red",
                                 "points -5",
                                 "lbl_Punkte=-5",
                                 "lbl_Tamblor=1",
                                 "lbl_Stein_Anz=6",
                                 "lbl_Meldungen=Sie müssen ziehen",
                                 "lbl_Zug=Zweiter Zug",
                             }));
    screen.Vergessen();
    Druecken(2, 7);
    EXPECT_EQ(screen.ablauf, (Ablauf{
                                 "stone 2,7 red",
                                 "points -4",
                                 "lbl_Punkte=-4",
                                 "lbl_Tamblor=2",
                                 "lbl_Stein_Anz=6",
                                 "lbl_Meldungen=Würfeln Sie endlich",
                                 "lbl_Zug=",
                             }));
    EXPECT_EQ(Partie().counts(), (Counts{2, 6, -4}));
    EXPECT_EQ(screen.Punkte, -4);
}

TEST_F(PlayerTurn, PlaceReportsTheCellAndTheCount) {
    Werfen(9, 5, 4);
    Position p = Partie();
    const PlaceResult r = p.place(Cell(2, 8));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.cell, Cell(2, 8));
    EXPECT_EQ(r.counts, (Counts{1, 6, -5}));
    EXPECT_EQ(r.outcome, Outcome::None);
    EXPECT_TRUE(r.captures().empty());
}

TEST_F(PlayerTurn, FirstStoneFreedomEndsWithTheFirstStoneAndReturnsWithANewGame) {
    Werfen(9, 5, 4);
    Druecken(2, 8);
    Druecken(2, 7);
    Werfen(6, 9, 6);
    EXPECT_TRUE(Druecken(8, 2).empty()) << "far from red: refused now";
    EXPECT_FALSE(Partie().Rot(Cell(8, 2)));
    EXPECT_FALSE(Partie().Erster_Stein());
    Spielen(regeln.Neues_Spiel());
    Werfen(9, 5, 4);
    Druecken(8, 2);
    EXPECT_TRUE(Partie().Rot(Cell(8, 2)));
}

// ---------------------------------------------------------------- adjacency

struct Nachbarfall {
    const char* name;
    Cell zelle;
    Refusal grund; // None when the stone is taken
};

std::ostream& operator<<(std::ostream& os, const Nachbarfall& f) {
    return os << f.name;
}

class Adjacency : public Partie_Mit<std::tuple<Nachbarfall, Turn>> {};

// One red stone at (5, 5); every later stone must touch red orthogonally.
TEST_P(Adjacency, LaterStonesMustTouchRedOrthogonally) {
    const auto& [f, turn] = GetParam();
    // clang-format off
    Stellung({
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, turn);
    // clang-format on
    const Position vorher = Partie();
    Position kopie = vorher;
    EXPECT_EQ(kopie.place(f.zelle).refusal, f.grund);
    EXPECT_EQ(mask::has(vorher.legal_cells(), f.zelle), f.grund == Refusal::None);
    screen.Vergessen();
    const Script s = Druecken(f.zelle);
    if (f.grund == Refusal::None) {
        EXPECT_TRUE(Partie().Rot(f.zelle));
        EXPECT_EQ(mask::count(Partie().red()), 2);
        EXPECT_EQ(Partie().turn(), turn == Turn::FirstDraw ? Turn::SecondDraw : Turn::Throw);
    } else {
        EXPECT_EQ(Partie(), vorher);
        EXPECT_TRUE(s.empty());
        EXPECT_TRUE(screen.ablauf.empty()) << "a refused press shows nothing";
    }
}

const Nachbarfall Nachbarfaelle[] = {
    {"Below", {5, 6}, Refusal::None},
    {"Above", {5, 4}, Refusal::None},
    {"Right", {6, 5}, Refusal::None},
    {"Left", {4, 5}, Refusal::None},
    {"DiagonalUpLeft", {4, 4}, Refusal::NoRedNeighbour},
    {"DiagonalUpRight", {6, 4}, Refusal::NoRedNeighbour},
    {"DiagonalDownLeft", {4, 6}, Refusal::NoRedNeighbour},
    {"DiagonalDownRight", {6, 6}, Refusal::NoRedNeighbour},
    {"TwoBelow", {5, 7}, Refusal::NoRedNeighbour},
    {"TwoRight", {7, 5}, Refusal::NoRedNeighbour},
    {"FarAway", {9, 9}, Refusal::NoRedNeighbour},
    {"OnTheRedStone", {5, 5}, Refusal::Occupied},
};

INSTANTIATE_TEST_SUITE_P(PlayerTurn, Adjacency,
                         ::testing::Combine(::testing::ValuesIn(Nachbarfaelle),
                                            ::testing::Values(Turn::FirstDraw, Turn::SecondDraw)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Turn_Name(std::get<1>(info.param));
                         });

struct Randfall {
    const char* name;
    Brettbild bild; // 'r' marks the pressed cell
    bool angenommen;
};

std::ostream& operator<<(std::ostream& os, const Randfall& f) {
    return os << f.name;
}

class BoardEdge : public Partie_Mit<Randfall> {};

// On the edge only neighbours on the board count; nothing wraps round to the
// other side or to the next row.
TEST_P(BoardEdge, OnlyNeighboursOnTheBoardCount) {
    const auto& f = GetParam();
    const auto zelle = Stellung(f.bild, Turn::FirstDraw);
    ASSERT_TRUE(zelle.has_value());
    Position kopie = Partie();
    EXPECT_EQ(kopie.place(*zelle).refusal, f.angenommen ? Refusal::None : Refusal::NoRedNeighbour);
    Druecken(*zelle);
    EXPECT_EQ(Partie().Rot(*zelle), f.angenommen);
    EXPECT_EQ(Partie().turn(), f.angenommen ? Turn::SecondDraw : Turn::FirstDraw);
}

// clang-format off
const Randfall Randfaelle[] = {
    {"CornerNextToRedOnItsRight", {
        "r R . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"CornerBelowRed", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . R",
        ". . . . . . . . r"}, true},
    {"LeftEdgeAboveRed", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "r . . . . . . . .",
        "R . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"BottomEdgeLeftOfRed", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . r R . . . ."}, true},
    {"LeftEdgeWithRedAtTheEndOfTheRowAbove", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . R",
        "r . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, false},
    {"RightEdgeWithRedAtTheStartOfTheRowBelow", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . r",
        "R . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, false},
    {"TopEdgeWithRedOnTheBottomRow", {
        ". . . . r . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R . . . ."}, false},
    {"RightEdgeWithRedOnTheLeftEdge", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "R . . . . . . . r",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, false},
    {"BottomEdgeWithRedOnTheTopRow", {
        ". . . . R . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . r . . . ."}, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(PlayerTurn, BoardEdge, ::testing::ValuesIn(Randfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- hit test

struct Trefferfall {
    double x;
    double y;
    Cell zelle;
};

std::ostream& operator<<(std::ostream& os, const Trefferfall& f) {
    return os << std::setprecision(10) << "(" << f.x << ", " << f.y << ") in cell " << f.zelle;
}

class HitTest : public Partie_Mit<Trefferfall> {};

// A position on a cell boundary belongs to the cell to its right or below.
TEST_P(HitTest, FindsTheCellUnderThePointer) {
    const auto& f = GetParam();
    EXPECT_EQ(cell_at(f.x, f.y), std::optional<Cell>(f.zelle));
    Stellung(Leeres_Brett, Turn::FreeDraw);
    Spielen(regeln.Bild_Druecken(f.x, f.y));
    EXPECT_EQ(screen.Steine(Steinart::Rot), (Steine{Rot(f.zelle.column, f.zelle.row)}));
    EXPECT_EQ(Zellen(Partie().red()), (std::vector<Cell>{f.zelle}));
}

INSTANTIATE_TEST_SUITE_P(
    PlayerTurn, HitTest,
    ::testing::Values(Trefferfall{0, 0, {1, 1}}, Trefferfall{-0.0, -0.0, {1, 1}},
                      Trefferfall{499.999, 250, {1, 1}}, Trefferfall{500, 250, {2, 1}},
                      Trefferfall{250, 500, {1, 2}}, Trefferfall{4000, 250, {9, 1}},
                      Trefferfall{3999.999, 250, {8, 1}}, Trefferfall{4499, 4499, {9, 9}},
                      Trefferfall{4499.999, 2250, {9, 5}}, Trefferfall{2250, 1000, {5, 3}},
                      Trefferfall{1234.5, 3210.9, {3, 7}}),
    [](const auto& info) { return "X" + Zahlname(info.param.x) + "_Y" + Zahlname(info.param.y); });

// Stones, the hint and the keyboard cursor are centred here: half a cell in
// from the cell's edges, so the hit test finds the cell itself.
TEST(CellCentre, LiesHalfACellInsideItsOwnCell) {
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r)
            EXPECT_EQ(cell_at(Feldmitte(k), Feldmitte(r)), std::optional<Cell>(Cell(k, r)));
    }
    EXPECT_EQ(Feldmitte(1), 250);
    EXPECT_EQ(Feldmitte(9), Brettgroesse - 250);
}

// Positions off the board are refused before they name a cell, also where
// the cell they would name has red next to it.
class OffBoard : public Partie_Mit<std::tuple<std::pair<double, double>, Turn>> {};

TEST_P(OffBoard, PressIsRefusedWithoutTouchingTheBoard) {
    const auto& [pos, turn] = GetParam();
    EXPECT_EQ(cell_at(pos.first, pos.second), std::nullopt);
    // Red along every edge, so that a column or row 0 or 10 would find a red
    // neighbour; the first free draw would take any cell at all.
    // clang-format off
    const Brettbild rand = {
        ". R R R R R R R .",
        "R . . . . . . . R",
        "R . . . . . . . R",
        "R . . . . . . . R",
        "R . . . . . . . R",
        "R . . . . . . . R",
        "R . . . . . . . R",
        "R . . . . . . . R",
        ". R R R R R R R .",
    };
    // clang-format on
    Stellung(turn == Turn::FreeDraw ? Leeres_Brett : rand, turn);
    const Position vorher = Partie();
    screen.Vergessen();
    const Script s = Spielen(regeln.Bild_Druecken(pos.first, pos.second));
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(screen.ablauf.empty());
    EXPECT_EQ(Partie(), vorher);
}

const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    PlayerTurn, OffBoard,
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
                       ::testing::Values(Turn::FreeDraw, Turn::FirstDraw, Turn::SecondDraw)),
    [](const auto& info) {
        const auto& pos = std::get<0>(info.param);
        return "X" + Zahlname(pos.first) + "_Y" + Zahlname(pos.second) + "_" +
               Turn_Name(std::get<1>(info.param));
    });

// A cell outside 1..9 handed straight to the position is refused as well.
class OffBoardCell : public ::testing::TestWithParam<Cell> {};

TEST_P(OffBoardCell, IsRefusedByThePosition) {
    Position p = *Position::set_up(mask::of(Cell(1, 1)) | mask::of(Cell(9, 9)), 0, Turn::FirstDraw);
    const Position vorher = p;
    EXPECT_EQ(p.place(GetParam()).refusal, Refusal::OffBoard);
    EXPECT_EQ(p, vorher);
}

INSTANTIATE_TEST_SUITE_P(PlayerTurn, OffBoardCell,
                         ::testing::Values(Cell{0, 1}, Cell{1, 0}, Cell{10, 9}, Cell{9, 10},
                                           Cell{0, 0}, Cell{-1, 5}, Cell{5, -128}),
                         [](const auto& info) {
                             std::string n = "Column" + Zahlname(info.param.column) + "Row" +
                                             Zahlname(info.param.row);
                             return n;
                         });

} // namespace
