// The dice turn: where a throw puts its blue stones, in which order, what it
// counts and shows, and when it runs the capture pass and the end check.

#include "game_fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using CallLog = std::vector<std::string>;

struct PlacementCase {
    const char* name;
    int a, b, c;
    std::vector<Cell> blue; // in placement order
};

std::ostream& operator<<(std::ostream& os, const PlacementCase& f) {
    return os << f.name;
}

std::vector<Cell> blue_cells(const ThrowResult& r) {
    return {r.blue.begin(), r.blue.begin() + r.blue_count};
}

class BluePlacementByThrow : public GameTestWith<PlacementCase> {};

// The six cells go in the order AB, AC, BA, BC, CA, CB, the first number the
// column; a cell filled earlier in the same throw counts as occupied.
TEST_P(BluePlacementByThrow, FillsTheNamedEmptyCellsInOrderOnAnEmptyBoard) {
    const auto& f = GetParam();
    Position p;
    const ThrowResult r = p.throw_dice(throw_of(f.a, f.b, f.c));
    ASSERT_TRUE(r.ok()) << r.refusal;
    EXPECT_EQ(blue_cells(r), f.blue);
    EXPECT_EQ(cells_in(p.blue()).size(), f.blue.size());
    for (Cell c : f.blue)
        EXPECT_TRUE(p.Blau(c)) << c;
    EXPECT_TRUE(cells_in(p.red()).empty());

    play_throw(f.a, f.b, f.c);
    EXPECT_EQ(game(), p);
    StoneCalls expected;
    for (Cell c : f.blue)
        expected.push_back(blue_stone_at(c.column, c.row));
    EXPECT_EQ(screen.stone_calls, expected);
    EXPECT_EQ(screen.text(Label::lbl_Stein_Anz), std::to_string(f.blue.size()));
}

INSTANTIATE_TEST_SUITE_P(
    DiceTurn, BluePlacementByThrow,
    ::testing::Values(
        PlacementCase{
            "AllDifferent_1_3_2", 1, 3, 2, {{1, 3}, {1, 2}, {3, 1}, {3, 2}, {2, 1}, {2, 3}}},
        PlacementCase{
            "AllDifferent_9_5_4", 9, 5, 4, {{9, 5}, {9, 4}, {5, 9}, {5, 4}, {4, 9}, {4, 5}}},
        // A = B: AB and BA are the same diagonal cell, AC = BC, CA = CB.
        PlacementCase{"FirstEqualsSecond", 1, 1, 4, {{1, 1}, {1, 4}, {4, 1}}},
        // A = C: AC and CA are the same diagonal cell, AB = CB, BA = BC.
        PlacementCase{"FirstEqualsThird", 7, 5, 7, {{7, 5}, {7, 7}, {5, 7}}},
        // B = C: BC and CB are the same diagonal cell, AB = AC, BA = CA.
        PlacementCase{"SecondEqualsThird", 5, 8, 8, {{5, 8}, {8, 5}, {8, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every throw the dice can show, on an empty board: six different cells
// off the diagonal, or with a double three cells of which one lies on it.
TEST(BluePlacement, EveryThrowPlacesTheCellsItNamesAndDoublesCollapseToThree) {
    for (int f1 = 1; f1 <= 6; ++f1)
        for (int f2 = 1; f2 <= 6; ++f2)
            for (int f3 = 1; f3 <= 6; ++f3) {
                const Throw w = Throw::from_faces(f1, f2, f3);
                SCOPED_TRACE(::testing::PrintToString(w));
                ASSERT_TRUE(w.is_ok());
                ASSERT_FALSE(w.a == w.b && w.b == w.c) << "no number stands on all three dice";
                Position p;
                const ThrowResult r = p.throw_dice(w);
                ASSERT_TRUE(r.ok());
                const std::vector<Cell> blue = blue_cells(r);

                // Exactly the cells named by two different dice, each once.
                std::vector<Cell> named;
                for (int k = 1; k <= 3; ++k)
                    for (int r2 = 1; r2 <= 3; ++r2)
                        if (k != r2)
                            named.push_back(Cell(w.die(k), w.die(r2)));
                for (Cell c : named)
                    EXPECT_NE(std::find(blue.begin(), blue.end(), c), blue.end()) << c;
                for (Cell c : blue)
                    EXPECT_EQ(std::count(blue.begin(), blue.end(), c), 1) << c;
                EXPECT_EQ(cells_in(p.blue()).size(), blue.size());

                const int diagonal = static_cast<int>(std::count_if(
                    blue.begin(), blue.end(), [](Cell c) { return c.on_diagonal(); }));
                EXPECT_EQ(r.blue_count, w.is_double() ? 3 : 6);
                EXPECT_EQ(diagonal, w.is_double() ? 1 : 0);
                EXPECT_EQ(blue.front(), Cell(w.a, w.b)) << "the first stone is AB";

                // The game object places the same stones in the same order.
                GameHarness run;
                std::vector<Cell> ink_at;
                for (const Step& step : run.play_throw(w))
                    if (const auto* stone = std::get_if<step::StonePlaced>(&step))
                        if (stone->colour == StoneColour::Blue)
                            ink_at.push_back(stone->cell);
                EXPECT_EQ(ink_at, blue);
            }
}

class DiceTurn : public GameTest {};

TEST_F(DiceTurn, FirstThrowCountsAndAsksForTheFirstDraw) {
    Position p = game();
    const ThrowResult r = p.throw_dice(throw_of(1, 3, 2));
    EXPECT_EQ(r.counted, (Counts{0, 6, -6}));
    EXPECT_EQ(r.counts, r.counted);
    EXPECT_EQ(r.outcome, Outcome::None);

    play_throw(1, 3, 2);
    EXPECT_EQ(screen.text(Label::lbl_Tamblor), "0");
    EXPECT_EQ(screen.text(Label::lbl_Stein_Anz), "6");
    EXPECT_EQ(screen.text(Label::lbl_Punkte), "-6");
    EXPECT_EQ(record().Punkte, -6);
    EXPECT_EQ(shown_captions(), (Captions{"Sie müssen ziehen", "Erster Zug"}));
    EXPECT_EQ(game().turn(), Turn::FreeDraw);
}

TEST_F(DiceTurn, FirstThrowRunsNoCapturePassAndNoEndCheck) {
    // Without a red stone the end check would end the game at once.
    Position p = game();
    EXPECT_FALSE(p.throw_dice(throw_of(1, 3, 2)).checked);
    EXPECT_FALSE(p.over());
    screen.forget();
    play_throw(1, 3, 2);
    EXPECT_EQ(screen.statistics, 0);
    EXPECT_EQ(screen.call_log, (CallLog{
                                   "mnu_Geld disabled",
                                   "throw shown 1,3,2",
                                   "stone 1,3 blue",
                                   "stone 1,2 blue",
                                   "stone 3,1 blue",
                                   "stone 3,2 blue",
                                   "stone 2,1 blue",
                                   "stone 2,3 blue",
                                   "lbl_Punkte=-6",
                                   "lbl_Tamblor=0",
                                   "lbl_Stein_Anz=6",
                                   "lbl_Meldungen=Sie müssen ziehen",
                                   "lbl_Zug=Erster Zug",
                               }));
}

TEST_F(DiceTurn, ThrowIsShownBeforeAnyStoneIsPlacedAndKeptAsTheLastThrow) {
    const Steps s = play_throw(9, 5, 4);
    // The stake check and the money menu come first; then the throw, before
    // any stone.
    std::size_t first_stone = s.size();
    std::size_t shown_at = s.size();
    for (std::size_t i = s.size(); i-- > 0;) {
        if (std::holds_alternative<step::StonePlaced>(s[i]))
            first_stone = i;
        if (const auto* t = std::get_if<step::DiceThrown>(&s[i])) {
            shown_at = i;
            EXPECT_EQ(t->dice_throw, throw_of(9, 5, 4));
        }
    }
    ASSERT_LT(shown_at, s.size());
    EXPECT_LT(shown_at, first_stone);
    EXPECT_EQ(screen.throws, (std::vector<Throw>{throw_of(9, 5, 4)}));
    EXPECT_EQ(game().last_throw(), throw_of(9, 5, 4));
}

TEST_F(DiceTurn, OccupiedCellsAreSkippedAndRedStaysRed) {
    // Throw (1, 3, 2) names (1,3) (1,2) (3,1) (3,2) (2,1) (2,3) as column, row.
    // clang-format off
    set_position({
        ". . B . . . . . .", // (3,1) blue already
        "R . . . . . . . .", // (1,2) red
        ". R . . . . . . .", // (2,3) red
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::Throw);
    // clang-format on
    play_throw(1, 3, 2);
    EXPECT_EQ(screen.stones_of(StoneKind::Blau),
              (StoneCalls{blue_stone_at(1, 3), blue_stone_at(3, 2), blue_stone_at(2, 1)}));
    // clang-format off
    EXPECT_EQ(board_text(game()), as_text({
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
    // clang-format on
}

TEST_F(DiceTurn, AThrowMayPlaceNoStoneAtAll) {
    // clang-format off
    set_position({
        ". B B . . . . . .",
        "R . B . . . . . .",
        "B R . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::Throw);
    // clang-format on
    const Position before = game();
    play_throw(1, 3, 2);
    EXPECT_TRUE(screen.stones_of(StoneKind::Blau).empty());
    EXPECT_EQ(board_text(game()), board_text(before));
    EXPECT_EQ(screen.text(Label::lbl_Punkte), "-2");
    EXPECT_EQ(game().turn(), Turn::FirstDraw) << "the turn passes to the player all the same";
}

// With red on the board a throw counts, then captures, then counts again in
// the end check; the first count already includes earlier captures.
TEST_F(DiceTurn, ThrowCountsThenCapturesThenChecksTheEnd) {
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
    }, Turn::Throw, 2);
    // clang-format on
    Position p = game();
    const ThrowResult r = p.throw_dice(throw_of(5, 5, 2)); // (5,5) into the trap, (5,2), (2,5)
    EXPECT_TRUE(r.checked);
    EXPECT_EQ(r.counted, (Counts{6, 3, 3}));
    EXPECT_EQ(cells_in(r.captures()), (std::vector<Cell>{{5, 5}}));
    EXPECT_EQ(r.counts, (Counts{7, 2, 5}));
    EXPECT_EQ(r.outcome, Outcome::None);

    screen.forget();
    play_throw(5, 5, 2);
    EXPECT_EQ(screen.call_log, (CallLog{
                                   "mnu_Geld disabled",
                                   "throw shown 5,5,2",
                                   "stone 5,5 blue",
                                   "stone 5,2 blue",
                                   "stone 2,5 blue",
                                   "lbl_Punkte=3",
                                   "lbl_Tamblor=6",
                                   "lbl_Stein_Anz=3",
                                   "stone 5,5 blink away",
                                   "lbl_Punkte=5",
                                   "lbl_Tamblor=7",
                                   "lbl_Stein_Anz=2",
                                   "lbl_Meldungen=Sie müssen ziehen",
                                   "lbl_Zug=Erster Zug",
                               }));
    EXPECT_EQ(game(), p);
    EXPECT_EQ(game().Gefangen(), 3);
    EXPECT_EQ(record().Punkte, 5);
    EXPECT_EQ(game().turn(), Turn::FirstDraw);
}

TEST_F(DiceTurn, SecondThrowOfAGameAsksForAnOrdinaryFirstDraw) {
    play_throw(1, 3, 2);
    press(7, 7);
    press(7, 8);
    play_throw(6, 9, 6);
    EXPECT_EQ(game().turn(), Turn::FirstDraw);
    EXPECT_FALSE(game().Zweiter_Zug());
    EXPECT_EQ(shown_captions(), (Captions{"Sie müssen ziehen", "Erster Zug"}));
    // The first draw must now touch red.
    EXPECT_TRUE(press(2, 8).empty());
    EXPECT_FALSE(game().Rot(Cell(2, 8)));
    press(8, 8);
    EXPECT_TRUE(game().Rot(Cell(8, 8)));
}

// An invalid throw (no die shows a number twice with a third) is refused
// whatever the turn, and changes nothing.
TEST_F(DiceTurn, InvalidThrowIsRefusedAndChangesNothing) {
    play_throw(1, 3, 2);
    press(5, 5);
    press(5, 6);
    ASSERT_EQ(game().turn(), Turn::Throw);
    const Position before = game();
    Position p = before;
    EXPECT_EQ(p.throw_dice(throw_of(3, 3, 3)).refusal, Refusal::InvalidThrow);
    EXPECT_EQ(p, before);
}

} // namespace
