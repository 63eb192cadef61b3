// The player turn: finding the cell under the pointer, the placement rule,
// and what an accepted draw shows.

#include "game_fixture.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using CallLog = std::vector<std::string>;

// clang-format off
const BoardDiagram Empty_Board = {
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

std::string cell_name(Cell c) {
    // Builds the parameter part of a test name, so Cell{2, 8} appears as "Column2Row8".
    return "Column" + std::to_string(c.column) + "Row" + std::to_string(c.row);
}

// ---------------------------------------------------------------- first stone

class FreeFirstStone : public GameTestWith<Cell> {};

// After the opening throw, the first stone needs no red neighbour. The press must put exactly one
// red stone on c, draw only that stone, clear the first-stone freedom and pass to the second draw.
TEST_P(FreeFirstStone, GoesOnAnyEmptyCellIncludingCornersAndEdges) {
    const Cell c = GetParam();
    play_throw(9, 5, 4); // blue on (9,5) (9,4) (5,9) (5,4) (4,9) (4,5), every corner free
    // Called before the press, so the comparison of stone calls below concerns only what the press
    // shows.
    screen.forget();
    press(c);
    EXPECT_EQ(cells_in(game().red()), (std::vector<Cell>{c}));
    EXPECT_EQ(screen.stone_calls, (StoneCalls{red_stone_at(c.column, c.row)}));
    EXPECT_FALSE(game().Erster_Stein());
    EXPECT_EQ(game().turn(), Turn::SecondDraw);
}

// The cells cover all four corners, edges and the centre. None of them is among the blue cells
// that throw (9, 5, 4) leaves.
INSTANTIATE_TEST_SUITE_P(PlayerTurn, FreeFirstStone,
                         ::testing::Values(Cell{1, 1}, Cell{9, 1}, Cell{1, 9}, Cell{9, 9},
                                           Cell{2, 8}, Cell{5, 5}, Cell{1, 5}, Cell{7, 9}),
                         [](const auto& info) { return cell_name(info.param); });

class PlayerTurn : public GameTest {};

// Each accepted draw shows its stone first. Then come the points, the red count, the blue count,
// the message and the draw label. The first stone gives -5 points with 1 red and 6 blue. The
// second gives -4 with 2 red, and it hands the turn to the dice, so the draw label is empty.
TEST_F(PlayerTurn, AcceptedDrawsShowTheStoneThenTheCountThenTheNextStep) {
    play_throw(9, 5, 4);
    screen.forget();
    press(2, 8);
    EXPECT_EQ(screen.call_log, (CallLog{
                                   "stone 2,8 red",
                                   "lbl_Punkte=-5",
                                   "lbl_Tamblor=1",
                                   "lbl_Stein_Anz=6",
                                   "lbl_Meldungen=Sie müssen ziehen",
                                   "lbl_Zug=Zweiter Zug",
                               }));
    screen.forget();
    press(2, 7);
    EXPECT_EQ(screen.call_log, (CallLog{
                                   "stone 2,7 red",
                                   "lbl_Punkte=-4",
                                   "lbl_Tamblor=2",
                                   "lbl_Stein_Anz=6",
                                   "lbl_Meldungen=Würfeln Sie endlich",
                                   "lbl_Zug=",
                               }));
    // The position's counts match the last labels, and the record holds the same -4 points.
    EXPECT_EQ(game().counts(), (Counts{2, 6, -4}));
    EXPECT_EQ(record().Punkte, -4);
}

// Calls place directly on a copy of the position, without the screen, to check the result it
// returns.
TEST_F(PlayerTurn, PlaceReportsTheCellAndTheCount) {
    play_throw(9, 5, 4);
    Position p = game();
    const PlaceResult r = p.place(Cell(2, 8));
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.cell, Cell(2, 8));
    EXPECT_EQ(r.counts, (Counts{1, 6, -5}));
    EXPECT_EQ(r.outcome, Outcome::None);
    EXPECT_TRUE(r.captures().empty());
}

// Once the first stone is down, the freedom is gone: (8, 2) has no red neighbour and is refused,
// with no steps. A new game restores the freedom, so the same cell is taken after its opening
// throw.
TEST_F(PlayerTurn, FirstStoneFreedomEndsWithTheFirstStoneAndReturnsWithANewGame) {
    play_throw(9, 5, 4);
    press(2, 8);
    press(2, 7);
    play_throw(6, 9, 6);
    EXPECT_TRUE(press(8, 2).empty()) << "far from red: refused now";
    EXPECT_FALSE(game().Rot(Cell(8, 2)));
    EXPECT_FALSE(game().Erster_Stein());
    // Starts the game over through the same command the program uses.
    run(command::NewGame{});
    play_throw(9, 5, 4);
    press(8, 2);
    EXPECT_TRUE(game().Rot(Cell(8, 2)));
}

// ---------------------------------------------------------------- adjacency

struct NeighbourCase {
    const char* name;
    Cell board_cell;
    // The refusal the position must give for the cell; None means the stone is accepted.
    Refusal ground; // None when the stone is taken
};

std::ostream& operator<<(std::ostream& os, const NeighbourCase& f) {
    return os << f.name;
}

// Every neighbour case runs in both the first and the second draw.
class Adjacency : public GameTestWith<std::tuple<NeighbourCase, Turn>> {};

// One red stone at (5, 5); every later stone must touch red orthogonally.
TEST_P(Adjacency, LaterStonesMustTouchRedOrthogonally) {
    // Each case supplies the cell to press, and the turn it is pressed in.
    const auto& [f, turn] = GetParam();
    // clang-format off
    set_position({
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
    const Position before = game();
    // A copy checks the refusal reason without touching the game. legal_cells must agree with it:
    // a cell is legal exactly when place refuses nothing.
    Position trial = before;
    EXPECT_EQ(trial.place(f.board_cell).refusal, f.ground);
    EXPECT_EQ(mask::has(before.legal_cells(), f.board_cell), f.ground == Refusal::None);
    screen.forget();
    // The same cell is then pressed through the program, as a player would.
    const Steps s = press(f.board_cell);
    if (f.ground == Refusal::None) {
        EXPECT_TRUE(game().Rot(f.board_cell));
        EXPECT_EQ(mask::count(game().red()), 2);
        // An accepted first draw leads to the second draw; an accepted second draw hands the turn
        // to the dice.
        EXPECT_EQ(game().turn(), turn == Turn::FirstDraw ? Turn::SecondDraw : Turn::Throw);
    } else {
        // A refused press must leave the position equal to before, return no steps and make no
        // screen calls.
        EXPECT_EQ(game(), before);
        EXPECT_TRUE(s.empty());
        EXPECT_TRUE(screen.call_log.empty()) << "a refused press shows nothing";
    }
}

// The four orthogonal neighbours of (5, 5) are accepted, while diagonals, cells two away and far
// cells are refused. Pressing (5, 5) itself must be refused as occupied, even though none of its
// neighbours is red.
const NeighbourCase Neighbour_Cases[] = {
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
                         ::testing::Combine(::testing::ValuesIn(Neighbour_Cases),
                                            ::testing::Values(Turn::FirstDraw, Turn::SecondDraw)),
                         [](const auto& info) {
                             // Joins the case name and the turn, for example "Below_FirstDraw".
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    turn_name(std::get<1>(info.param));
                         });

// A board picture with the pressed cell marked 'r', and whether the press must be accepted.
struct EdgeCase {
    const char* name;
    BoardDiagram picture; // 'r' marks the pressed cell
    bool accepted;
};

std::ostream& operator<<(std::ostream& os, const EdgeCase& f) {
    return os << f.name;
}

class BoardEdge : public GameTestWith<EdgeCase> {};

// On the edge only neighbours on the board count; nothing wraps round to the
// other side or to the next row.
TEST_P(BoardEdge, OnlyNeighboursOnTheBoardCount) {
    const auto& f = GetParam();
    // set_position returns the cell marked 'r'. The assertion stops the test if the picture lacks
    // one.
    const auto board_cell = set_position(f.picture, Turn::FirstDraw);
    ASSERT_TRUE(board_cell.has_value());
    Position trial = game();
    // The trial copy must give no refusal, or exactly the missing-neighbour refusal.
    EXPECT_EQ(trial.place(*board_cell).refusal,
              f.accepted ? Refusal::None : Refusal::NoRedNeighbour);
    press(*board_cell);
    EXPECT_EQ(game().Rot(*board_cell), f.accepted);
    // A refused press leaves the turn in the first draw; an accepted one moves it to the second.
    EXPECT_EQ(game().turn(), f.accepted ? Turn::SecondDraw : Turn::FirstDraw);
}

// clang-format off
const EdgeCase Edge_Cases[] = {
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

INSTANTIATE_TEST_SUITE_P(PlayerTurn, BoardEdge, ::testing::ValuesIn(Edge_Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- hit test

struct HitCase {
    // A pointer position in board units, and the cell it must fall into.
    double x;
    double y;
    Cell board_cell;
};

std::ostream& operator<<(std::ostream& os, const HitCase& f) {
    // Ten digits of precision keep values such as 499.999 and 500 apart in failure messages.
    return os << std::setprecision(10) << "(" << f.x << ", " << f.y << ") in cell " << f.board_cell;
}

class HitTest : public GameTestWith<HitCase> {};

// A position on a cell boundary belongs to the cell to its right or below.
TEST_P(HitTest, FindsTheCellUnderThePointer) {
    // The cell is checked twice, through cell_at directly and through a board press. The free
    // first draw on an empty board accepts any cell, so exactly one red stone must land there.
    const auto& f = GetParam();
    EXPECT_EQ(cell_at(f.x, f.y), std::optional<Cell>(f.board_cell));
    set_position(Empty_Board, Turn::FreeDraw);
    run(command::PressBoard{f.x, f.y});
    EXPECT_EQ(screen.stones_of(StoneKind::Rot),
              (StoneCalls{red_stone_at(f.board_cell.column, f.board_cell.row)}));
    EXPECT_EQ(cells_in(game().red()), (std::vector<Cell>{f.board_cell}));
}

// Cells are 500 units wide starting at 0. So 499.999 still falls in column 1, 500 starts column 2,
// 3999.999 is column 8 and 4000 is column 9. For 1234.5, 1234.5 / 500 = 2.47, which gives column
// 3; for 3210.9, 3210.9 / 500 = 6.42, which gives row 7. Negative zero counts as 0.
INSTANTIATE_TEST_SUITE_P(
    PlayerTurn, HitTest,
    ::testing::Values(HitCase{0, 0, {1, 1}}, HitCase{-0.0, -0.0, {1, 1}},
                      HitCase{499.999, 250, {1, 1}}, HitCase{500, 250, {2, 1}},
                      HitCase{250, 500, {1, 2}}, HitCase{4000, 250, {9, 1}},
                      HitCase{3999.999, 250, {8, 1}}, HitCase{4499, 4499, {9, 9}},
                      HitCase{4499.999, 2250, {9, 5}}, HitCase{2250, 1000, {5, 3}},
                      HitCase{1234.5, 3210.9, {3, 7}}),
    [](const auto& info) {
        // number_name turns each coordinate into a part of the test name.
        return "X" + number_name(info.param.x) + "_Y" + number_name(info.param.y);
    });

// Stones, the hint and the keyboard cursor are centred here: half a cell in
// from the cell's edges, so the hit test finds the cell itself.
TEST(CellCentre, LiesHalfACellInsideItsOwnCell) {
    // Every one of the 81 cell centres must fall back into its own cell.
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r)
            EXPECT_EQ(cell_at(cell_centre(k), cell_centre(r)), std::optional<Cell>(Cell(k, r)));
    }
    // A cell is 500 units wide, so the first centre sits 250 units in from the edge, and the last
    // 250 units in from the far edge.
    EXPECT_EQ(cell_centre(1), 250);
    EXPECT_EQ(cell_centre(9), Board_Size - 250);
}

// Positions off the board are refused before they name a cell, also where
// the cell they would name has red next to it.
class OffBoard : public GameTestWith<std::tuple<std::pair<double, double>, Turn>> {};

// Each off-board position is tried in every draw state. cell_at must name no cell.
TEST_P(OffBoard, PressIsRefusedWithoutTouchingTheBoard) {
    const auto& [pos, turn] = GetParam();
    EXPECT_EQ(cell_at(pos.first, pos.second), std::nullopt);
    // Red along every edge, so that a column or row 0 or 10 would find a red
    // neighbour; the first free draw would take any cell at all.
    // clang-format off
    const BoardDiagram edge = {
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
    set_position(turn == Turn::FreeDraw ? Empty_Board : edge, turn);
    // The press must return no steps, make no screen calls and leave the position equal to before.
    const Position before = game();
    screen.forget();
    const Steps s = run(command::PressBoard{pos.first, pos.second});
    EXPECT_TRUE(s.empty());
    EXPECT_TRUE(screen.call_log.empty());
    EXPECT_EQ(game(), before);
}

// NaN compares false with everything, so a position made of it must be refused rather than slip
// through range checks.
const double nan = std::numeric_limits<double>::quiet_NaN();
const double inf = std::numeric_limits<double>::infinity();

// The positions lie just past each edge, far beyond them, or are NaN or infinite. 65536 * 500 +
// 250 is the centre of cell index 65536 counted from 0, and 4294967296 * 500 + 250 that of index
// 2^32. A coordinate narrowed to a 16- or 32-bit index would wrap to the first column, and these
// must be refused.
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
        // Joins the two coordinates and the turn into the test name.
        const auto& pos = std::get<0>(info.param);
        return "X" + number_name(pos.first) + "_Y" + number_name(pos.second) + "_" +
               turn_name(std::get<1>(info.param));
    });

// A cell outside 1..9 handed straight to the position is refused as well.
class OffBoardCell : public ::testing::TestWithParam<Cell> {};

// Red at (1, 1) and (9, 9) gives every edge cell a red neighbour within reach. Any cell outside
// 1..9 must still be refused as off the board, leaving the position unchanged.
TEST_P(OffBoardCell, IsRefusedByThePosition) {
    Position p = *Position::set_up(mask::of(Cell(1, 1)) | mask::of(Cell(9, 9)), 0, Turn::FirstDraw);
    const Position before = p;
    EXPECT_EQ(p.place(GetParam()).refusal, Refusal::OffBoard);
    EXPECT_EQ(p, before);
}

INSTANTIATE_TEST_SUITE_P(PlayerTurn, OffBoardCell,
                         ::testing::Values(Cell{0, 1}, Cell{1, 0}, Cell{10, 9}, Cell{9, 10},
                                           Cell{0, 0}, Cell{-1, 5}, Cell{5, -128}),
                         [](const auto& info) {
                             // Builds the name from the column and row through number_name,
                             // including for negative values.
                             std::string n = "Column" + number_name(info.param.column) + "Row" +
                                             number_name(info.param.row);
                             return n;
                         });

} // namespace
