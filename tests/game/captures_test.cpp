// Captures: which blue stones red encloses, in which order they blink away,
// and how they count for red.

#include "game_fixture.h"

#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// One board for the capture pass: the position before the press, and the stones that press must
// take.
struct CaptureCase {
    const char* name;
    BoardDiagram picture;   // 'r' marks the red stone the test's press places
    // Cells are (column, row), each from 1 to 9, counted left to right and top to bottom. An empty
    // list means the press captures nothing.
    std::vector<Cell> gone; // the captured stones in blink order
};

// Lets gtest print a failing parameter by its name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const CaptureCase& f) {
    return os << f.name;
}

// The cases show the rule. A blue stone is taken when every orthogonal neighbour it has on the
// board is red: two in a corner, three on an edge, four inside. Diagonal stones, red or blue, do
// not count. Two blue stones side by side are never taken, since each has a blue neighbour.
class CapturePass : public GameTestWith<CaptureCase> {};

// The press runs the capture pass over the whole board. Captured stones
// leave their cell empty; every other cell, and every red stone, stays.
TEST_P(CapturePass, CapturesExactlyTheEnclosedBlueStonesInBlinkOrder) {
    const auto& f = GetParam();
    // The returned cell is where the picture's 'r' stands. The 4 is where Gefangen starts, since
    // the check below expects 4 plus the stones taken, which shows captures are added rather than
    // reset.
    const auto board_cell = set_position(f.picture, Turn::FirstDraw, 4);
    ASSERT_TRUE(board_cell.has_value());
    const Position before = game();

    // Placing on a copy shows what place alone does, apart from the screen. The later press
    // through the game must then reach this same position.
    Position trial = before;
    const PlaceResult r = trial.place(*board_cell);
    ASSERT_TRUE(r.ok()) << r.refusal;
    // The captures mask is turned into cells in blink order and must match the case's list
    // exactly, order included.
    EXPECT_EQ(cells_in(r.captures()), f.gone);

    // Builds the mask of the expected captures. Blue after the press must be blue before minus
    // exactly these cells, no more and no fewer.
    BoardMask gone = 0;
    for (Cell c : f.gone)
        gone |= mask::of(c);
    EXPECT_EQ(cells_in(trial.blue()), cells_in(before.blue() & ~gone));
    EXPECT_EQ(cells_in(trial.red()), cells_in(before.red() | mask::of(*board_cell)))
        << "a red stone is never removed";
    // Gefangen grows by exactly the number of stones taken.
    EXPECT_EQ(trial.Gefangen(), 4 + static_cast<int>(f.gone.size()));
    // The counts returned with the result match those the position reports afterwards.
    EXPECT_EQ(r.counts, trial.counts());

    // The screen sees the red stone, then the blinks in the same order.
    screen.forget();
    // forget has cleared the recorded screen calls, so only this press's calls are compared.
    press(*board_cell);
    EXPECT_EQ(game(), trial);
    // Exactly one red stone, then one blink for each captured stone in the case's order, and
    // nothing else.
    StoneCalls expected = {red_stone_at(board_cell->column, board_cell->row)};
    for (Cell c : f.gone)
        expected.push_back(blinked_away(c.column, c.row));
    EXPECT_EQ(screen.stone_calls, expected);
}

// clang-format off
const CaptureCase Capture_Cases[] = {
    {"TopLeftCorner", {
        "B R . . . . . . .",
        "r R . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{1, 1}}},
    {"TopLeftCornerRedOnlyRight", {
        "B R r . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"TopLeftCornerRedOnlyBelow", {
        "B . . . . . . . .",
        "R r . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"BottomLeftCorner", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "R R . . . . . . .",
        "B r . . . . . . ."}, {{1, 9}}},
    {"BottomLeftCornerRedOnlyAbove", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "R r . . . . . . .",
        "B . . . . . . . ."}, {}},
    {"TopRightCorner", {
        ". . . . . . . R B",
        ". . . . . . . R r",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{9, 1}}},
    {"TopRightCornerRedOnlyLeft", {
        ". . . . . . . R B",
        ". . . . . . . r .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"BottomRightCorner", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . R R",
        ". . . . . . . r B"}, {{9, 9}}},
    {"BottomRightCornerRedOnlyAbove", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . r R",
        ". . . . . . . . B"}, {}},
    {"LeftEdge", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "R . . . . . . . .",
        "B R . . . . . . .",
        "r R . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{1, 5}}},
    {"LeftEdgeMissingBelow", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "R . . . . . . . .",
        "B R . . . . . . .",
        ". r . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"LeftEdgeNextToTopLeftCorner", {
        "R . . . . . . . .",
        "B R . . . . . . .",
        "r R . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{1, 2}}},
    {"RightEdge", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . R",
        ". . . . . . . R B",
        ". . . . . . . R r",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{9, 4}}},
    {"RightEdgeMissingLeft", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . R",
        ". . . . . . . . B",
        ". . . . . . . r R",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"TopEdge", {
        ". . . R B r . . .",
        ". . . . R R . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{5, 1}}},
    {"TopEdgeMissingRight", {
        ". . . R B . . . .",
        ". . . r R . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"BottomEdge", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . R R . . . . .",
        ". R B r . . . . ."}, {{3, 9}}},
    {"BottomEdgeMissingAbove", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". r . . . . . . .",
        ". R B R . . . . ."}, {}},
    {"Interior", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R . . . .",
        ". . . R B R . . .",
        ". . . R r . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{5, 5}}},
    {"InteriorAmongBlueDiagonals", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . B R B . . .",
        ". . . R B R . . .",
        ". . . B r B . . .",
        ". . . . R . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {{5, 5}}},
    {"InteriorMissingOneSide", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R . . . .",
        ". . . R B R . . .",
        ". . . r . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"InteriorOnlyDiagonalRed", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . R . R . . .",
        ". . . . B . . . .",
        ". . . R . R . . .",
        ". . . r . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"TwoAdjacentBlueEnclosedTogether", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R R . . .",
        ". . . R B B R . .",
        ". . . . R r . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"TwoAdjacentBlueInTheCorner", {
        "B B R . . . . . .",
        "R r . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    {"NoBlueStone", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R r . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, {}},
    // Corners first (top left, bottom left, top right, bottom right), then
    // column by column from the left, each column from the top; a corner is
    // not taken a second time by the scan. The press closes the ring at
    // (5, 9); the other rings were closed when the board was set up, and
    // the one pass takes them all.
    {"SeveralInOnePass", {
        "B R . . R B R R B",
        "R . R . . R . . R",
        ". R B R . . . . .",
        "R . R . . . R . R",
        "B R . . . R B R B",
        "R . R . . . R . R",
        ". R B R . . . . .",
        "R . R R r . . . R",
        "B R . R B R . R B"},
     {{1, 1}, {1, 9}, {9, 1}, {9, 9}, {1, 5}, {3, 3}, {3, 7}, {5, 9}, {6, 1}, {7, 5}, {9, 5}}},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Captures, CapturePass, ::testing::ValuesIn(Capture_Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Single captures played through presses and throws, with the screen's calls and labels checked.
class Captures : public GameTest {};

// A press that closes the ring captures at once, and the capture counts for
// red in the very same count.
TEST_F(Captures, PressThatClosesTheRingCapturesAndCountsForRed) {
    // clang-format off
    set_position({
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R . . . .",
        ". . . R B R . . .",
        ". . . R . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::FirstDraw);
    // clang-format on
    screen.forget();
    // (5,6) is the last missing side of the ring around (5,5): before it, the blue stone has red
    // above, to the left and to the right.
    press(5, 6);
    // The red stone comes first, then the blink, then the labels. 6 is the five red stones plus
    // the one capture; 0 blue stones remain; the move goes on to the second draw.
    EXPECT_EQ(screen.call_log, (std::vector<std::string>{
                                   "stone 5,6 red",
                                   "stone 5,5 blink away",
                                   "lbl_Punkte=6",
                                   "lbl_Tamblor=6",
                                   "lbl_Stein_Anz=0",
                                   "lbl_Meldungen=Sie müssen ziehen",
                                   "lbl_Zug=Zweiter Zug",
                               }));
    EXPECT_EQ(game().Gefangen(), 1);
    // Counts holds, in this order, what lbl_Tamblor, lbl_Stein_Anz and lbl_Punkte show.
    EXPECT_EQ(game().counts(), (Counts{5 + 1, 0, 6}));
    // The emptied cell takes a red stone like any empty cell next to red.
    press(5, 5);
    EXPECT_TRUE(game().Rot(Cell(5, 5)));
    // After the second move the turn passes to the throw.
    EXPECT_EQ(game().turn(), Turn::Throw);
}

// A trap keeps catching: each stone the dice throw into it is taken, and
// the cell is empty again afterwards.
TEST_F(Captures, TrapCatchesEveryStoneTheDiceThrowIntoIt) {
    // clang-format off
    set_position({
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R . . . .",
        ". . . R . R . . .",
        ". . . . R . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::Throw);
    // clang-format on
    play_throw(5, 5, 2); // (5,5) into the trap, (5,2), (2,5)
    // Only the stone thrown into (5,5) blinks; the two other thrown stones stay blue.
    EXPECT_EQ(screen.stones_of(StoneKind::Erase), (StoneCalls{blinked_away(5, 5)}));
    EXPECT_EQ(game().Gefangen(), 1);
    EXPECT_FALSE(game().Blau(Cell(5, 5)));
    // A press the game refuses yields an empty result.
    EXPECT_TRUE(press(7, 4).empty()) << "not next to red";
    // (6,4) touches red at (5,4) and (6,5); after it, (7,4) touches the new red stone and is
    // taken.
    press(6, 4);
    press(7, 4);
    // Both moves of the draw are used, so the next throw may follow.
    ASSERT_EQ(game().turn(), Turn::Throw);
    screen.forget();
    // (5,2) and (2,5) still hold the blue stones of the first throw, so only (5,5) receives a
    // stone.
    play_throw(5, 5, 2); // only the trap is still empty among the three cells
    // The trap cell first shows a blue stone and then its blink; the same throw both places and
    // takes it.
    EXPECT_EQ(screen.stone_calls, (StoneCalls{blue_stone_at(5, 5), blinked_away(5, 5)}));
    EXPECT_EQ(game().Gefangen(), 2);
    EXPECT_FALSE(game().Blau(Cell(5, 5)));
    // Six red stones plus two captures make 8; the two blue stones at (5,2) and (2,5) remain.
    EXPECT_EQ(game().counts(), (Counts{6 + 2, 2, 6}));
    EXPECT_EQ(screen.text(Label::lbl_Tamblor), "8");
    EXPECT_EQ(screen.text(Label::lbl_Stein_Anz), "2");
    EXPECT_EQ(screen.text(Label::lbl_Punkte), "6");
}

// The blink order does not depend on the order the stones were enclosed:
// corners first, then columns from the left, each from the top.
struct OrderCase {
    const char* name;
    std::vector<Cell> captured;
    std::vector<Cell> order;
};

std::ostream& operator<<(std::ostream& os, const OrderCase& f) {
    return os << f.name;
}

// Needs no game: capture_order works on a bare mask.
class BlinkOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(BlinkOrder, PutsCornersFirstThenColumnsFromTheTop) {
    const auto& f = GetParam();
    // Duplicate cells in captured would merge into one bit of the mask.
    BoardMask m = 0;
    for (Cell c : f.captured)
        m |= mask::of(c);
    // The result must match the expected order exactly, whatever order the cells were listed in.
    EXPECT_EQ(cells_in(capture_order(m)), f.order);
}

// In ColumnBeforeRow, (1,2) lies in column 1 and so comes before (2,1) in column 2, even though
// (2,1) is in the top row. In LateCornerBeforeEarlyEdge, (9,9) is a corner and precedes every cell
// that is not one.
INSTANTIATE_TEST_SUITE_P(
    Captures, BlinkOrder,
    ::testing::Values(
        OrderCase{"Nothing", {}, {}},
        OrderCase{"CornersInTheirOwnOrder",
                  {{9, 9}, {9, 1}, {1, 9}, {1, 1}},
                  {{1, 1}, {1, 9}, {9, 1}, {9, 9}}},
        OrderCase{"ColumnBeforeRow", {{2, 1}, {1, 2}}, {{1, 2}, {2, 1}}},
        OrderCase{"LateCornerBeforeEarlyEdge", {{1, 2}, {9, 9}}, {{9, 9}, {1, 2}}},
        OrderCase{"SameColumnFromTheTop", {{4, 8}, {4, 2}, {4, 5}}, {{4, 2}, {4, 5}, {4, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
