// Counting and the end of a game: the score labels, when a game is over, how
// the result is booked and announced, the result windows, and the new game
// that follows.

#include "game_fixture.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using Texts = std::vector<std::string>;

// Adds nothing to GameTest; the TEST_F cases below use its shared game, screen, record and press
// helpers, each starting from the fixture's own fresh state.
class GameEnd : public GameTest {};

// ---------------------------------------------------------------- counting

TEST_F(GameEnd, CountAddsCapturesToRedAndShowsPointsRedAndBlueInThatOrder) {
    // clang-format off
    const auto board_cell = set_position({
        "R R R R . . . . .",
        "R R R R . . . . .",
        "R R R r . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "B B B B B B B B B",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::FirstDraw, 3);
    // clang-format on
    ASSERT_TRUE(board_cell.has_value());
    // A copy of the game is played directly through Position so its counts can be compared with
    // what the harness press then shows.
    Position p = game();
    // Red is 4 + 4 + 3 standing stones plus the pressed 'r' cell, 12, plus 3 captures, 15; blue is
    // the full row of 9; points are 15 - 9 = 6.
    EXPECT_EQ(p.place(*board_cell).counts, (Counts{15, 9, 6}));
    // Clears the recorded screen calls so the log below holds only what this press causes.
    screen.forget();
    press(*board_cell);
    EXPECT_EQ(game().counts(), (Counts{15, 9, 6}));
    EXPECT_FALSE(game().over());
    // The labels come in the order points, red, blue; the turn was FirstDraw, so the caption asks
    // for the second draw.
    EXPECT_EQ(screen.call_log,
              (Texts{"stone 4,3 red", "lbl_Punkte=6", "lbl_Tamblor=15", "lbl_Stein_Anz=9",
                     "lbl_Meldungen=Sie müssen ziehen", "lbl_Zug=Zweiter Zug"}));
}

// The score label shows a negative value with an ordinary minus sign, the same number that is
// booked into the record.
TEST_F(GameEnd, MoreBlueThanRedGivesNegativePointsWithAPlainMinusSign) {
    // clang-format off
    set_position({
        "R . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . B B B B B",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw);
    // clang-format on
    press(2, 1);
    // The corner red plus the pressed (2,1) make 2 red with no captures, against 5 blue: 2 - 5 =
    // -3.
    EXPECT_EQ(game().counts(), (Counts{2, 5, -3}));
    EXPECT_EQ(record().Punkte, -3);
    EXPECT_EQ(screen.text(Label::lbl_Punkte), "-3");
    EXPECT_EQ(screen.text(Label::lbl_Tamblor), "2");
    EXPECT_EQ(screen.text(Label::lbl_Stein_Anz), "5");
}

// ---------------------------------------------------------------- end or not

struct EndCase {
    const char* name;
    // read_board finds the 'r' cell as player_move; the test presses that cell after setting up
    // the rest.
    BoardDiagram picture; // 'r' marks the red stone the last press places
    // Whether the press must end the game.
    bool end;
};

// Prints only the name, so failure messages name the case rather than its whole board.
std::ostream& operator<<(std::ostream& os, const EndCase& f) {
    return os << f.name;
}

// Parameterised over EndCase, so each entry of End_Cases runs as its own test.
class EndCheck : public GameTestWith<EndCase> {};

// The game is over when no red stone has an empty orthogonal neighbour on
// the board. The press is the game's first stone when no other red stands.
TEST_P(EndCheck, EndsExactlyWhenNoRedStoneHasAFreeNeighbour) {
    const auto& f = GetParam();
    const BoardContents b = read_board(f.picture);
    ASSERT_TRUE(b.player_move.has_value());
    // With no other red standing, the press is the game's first stone, so the position starts in
    // FreeDraw; otherwise it is an ordinary first draw.
    set_position(f.picture, b.red == 0 ? Turn::FreeDraw : Turn::FirstDraw);

    // The direct Position result is checked first; the harness press afterwards must agree with
    // it.
    Position p = game();
    const PlaceResult r = p.place(*b.player_move);
    ASSERT_TRUE(r.ok()) << r.refusal;
    // An outcome other than None is reported exactly when the case expects the end.
    EXPECT_EQ(r.outcome != Outcome::None, f.end);
    EXPECT_EQ(p.over(), f.end);
    // red_can_move and legal_cells must agree with the end: an ended game has no legal cell, a
    // running one at least one.
    EXPECT_EQ(p.red_can_move(), !f.end);
    EXPECT_EQ(p.legal_cells() == 0, f.end);
    // why_not_ok is expected to return an empty string whether or not the game ended.
    EXPECT_EQ(p.why_not_ok(), "");

    press(*b.player_move);
    // Only an ending press opens the statistics window and books one game into one of the three
    // counters.
    EXPECT_EQ(screen.statistics, f.end ? 1 : 0);
    EXPECT_EQ(record().gewonnene_partien + record().verlorene_partien + record().remis_partien,
              f.end ? 1 : 0);
    // After an end the harness starts a fresh game, so game() equals a default Position; otherwise
    // it equals the copy played above.
    EXPECT_EQ(game(), f.end ? Position() : p) << "a new game follows the end";
}

// clang-format off
const EndCase End_Cases[] = {
    {"CornerRedWithBothNeighboursTaken", {
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"CornerRedWithOneNeighbourFree", {
        "r B . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, false},
    {"BottomRightCornerRedEnclosed", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . B",
        ". . . . . . . B r"}, true},
    {"EdgeRedWithItsThreeNeighboursTaken", {
        ". . . B r B . . .",
        ". . . . B . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"RedWithOnlyDiagonalCellsFree", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . B . . . .",
        ". . . B r B . . .",
        ". . . . B . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"BlueWithFreeNeighboursDoesNotKeepTheGameGoing", {
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . B . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"RedGroupWithOneFreeCellAtTheFarEnd", {
        "r R R R R R R R R",
        "B B B B B B B B .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, false},
    {"RedGroupShutInByItsLastStone", {
        "R R R R R R R R r",
        "B B B B B B B B B",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"EmptyTrapNextToRedKeepsTheGameGoing", {
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B r B B B B",
        "B B B B R B B B B",
        "B B B R . R B B B",
        "B B B B R B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B"}, false},
    {"FullBoard", {
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B R B B B B",
        "B B B R r R B B B",
        "B B B B R B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B"}, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameEnd, EndCheck, ::testing::ValuesIn(End_Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A game that has ended takes no move until a new one starts.
TEST(GameOver, RefusesEveryMoveAndKeepsThePosition) {
    // clang-format off
    const BoardContents b = read_board({
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    });
    // clang-format on
    Position p = *Position::set_up(b.red, b.blue, Turn::FreeDraw);
    // The lone corner red is shut in by two blue: 1 red against 2 blue, so the game is lost.
    ASSERT_EQ(p.place(*b.player_move).outcome, Outcome::Lost);
    // Snapshot of the ended position, to show the refused moves below leave it untouched.
    const Position end = p;
    // Both kinds of move, a press and a throw, are refused with GameOver rather than InvalidThrow
    // or a cell refusal.
    EXPECT_EQ(p.place(Cell(5, 5)).refusal, Refusal::GameOver);
    EXPECT_EQ(p.throw_dice(throw_of(1, 3, 2)).refusal, Refusal::GameOver);
    EXPECT_EQ(p, end);
    // The outcome stays readable after the refusals.
    EXPECT_EQ(p.outcome(), Outcome::Lost);
    EXPECT_EQ(p.why_not_ok(), "");
}

// ---------------------------------------------------------------- outcome

struct ResultCase {
    const char* name;
    // The board has red on (1,1) and (1,2) and blue on (2,1), (2,2) and (1,3), so points are 2 +
    // captured - 3.
    int captured; // red: 2 stones + this; blue: 3 stones
    Outcome result;
    // Pointer to the Record counter this outcome must raise by one.
    GameCount Record::*counter;
    const char* in_german;
    const char* in_english;
};

std::ostream& operator<<(std::ostream& os, const ResultCase& f) {
    return os << f.name;
}

// Each result case runs once per language; the bool is true for German.
class Result : public GameTestWith<std::tuple<ResultCase, bool>> {};

TEST_P(Result, IsBookedOnceAndAnnouncedInTheCurrentLanguage) {
    const auto& [f, german] = GetParam();
    // The fixture starts in German, as the German captions elsewhere show; false switches to
    // English.
    if (!german)
        set_language(false);
    // clang-format off
    const auto board_cell = set_position({
        "R B . . . . . . .",
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw, f.captured);
    // clang-format on
    ASSERT_TRUE(board_cell.has_value());
    // Distinct starting counts of 10, 20 and 30 make a sum of 60, so the 61 checked later proves
    // exactly one booking.
    edit_record([](Record& r) {
        r.gewonnene_partien = 10;
        r.verlorene_partien = 20;
        r.remis_partien = 30;
    });
    const std::string message = german ? f.in_german : f.in_english;
    // The expected counter after booking, e.g. Won: 10 + 1 = 11.
    const int booked = record().*f.counter + 1;
    int seen = 0;
    // Runs at the moment the statistics window shows: the result text is still on screen, the move
    // caption is cleared, the game is already booked and the final board has not yet been
    // replaced.
    screen.on_statistics = [&] {
        ++seen;
        EXPECT_EQ(screen.text(Label::lbl_Meldungen), message) << "the result stays on screen";
        EXPECT_EQ(screen.text(Label::lbl_Zug), "");
        EXPECT_EQ(record().*f.counter, booked) << "booked before the statistics window shows";
        EXPECT_EQ(game().outcome(), f.result) << "the final board is still there";
    };
    // Forgets earlier screen calls so the log starts with the press.
    screen.forget();

    const Steps s = press(*board_cell);

    EXPECT_EQ(seen, 1);
    EXPECT_EQ(record().gewonnene_partien + record().verlorene_partien + record().remis_partien, 61);
    EXPECT_EQ(record().*f.counter, booked);
    // Red total for the labels and the record line, e.g. Won: 2 + 2 = 4, points 4 - 3 = 1.
    const int red = 2 + f.captured;
    const char letter = f.result == Outcome::Won ? 'W' : f.result == Outcome::Lost ? 'L' : 'D';
    // min keeps the slice inside the log when fewer than ten calls were made, so a short log fails
    // the comparison below.
    const Texts until_new_game(screen.call_log.begin(),
                               screen.call_log.begin() +
                                   std::min<std::size_t>(10, screen.call_log.size()));
    // For Won in German this expects lbl_Punkte=1, lbl_Tamblor=4 and the record line with W:4:3;
    // no settlement appears between the statistics window and saving.
    EXPECT_EQ(until_new_game,
              (Texts{
                  "stone 1,2 red",
                  "lbl_Punkte=" + std::to_string(red - 3),
                  "lbl_Tamblor=" + std::to_string(red),
                  "lbl_Stein_Anz=3",
                  "lbl_Meldungen=" + message,
                  "lbl_Zug=",
                  "recorded r12 =" + std::string(1, letter) + ":" + std::to_string(red) + ":3",
                  "statistics",
                  "saved",
                  "cls",
              }))
        << "no stake, so no settlement before the saving and the new game";
    // The press itself produces the NewBoard step that resets the game.
    EXPECT_TRUE(contains<step::NewBoard>(s));
    EXPECT_EQ(game(), Position()) << "a new game follows";
}

// Captures 2, 0 and 1 give red 4, 2 and 3 against blue 3: points +1, -1 and 0.
const ResultCase Result_Cases[] = {
    {"Won", 2, Outcome::Won, &Record::gewonnene_partien, "Sie haben gewonnen", "You win"},
    {"Lost", 0, Outcome::Lost, &Record::verlorene_partien, "Sie haben verloren!", "You lost !"},
    {"Drawn", 1, Outcome::Drawn, &Record::remis_partien, "unendschieden!", "remis!"},
};

// Combine yields six tests, three outcomes times two languages.
INSTANTIATE_TEST_SUITE_P(GameEnd, Result,
                         ::testing::Combine(::testing::ValuesIn(Result_Cases), ::testing::Bool()),
                         [](const auto& info) {
                             // Test names join the case name and the language name, for example
                             // Won_ followed by the language.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    language_name(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- stake

class Settlement : public GameTestWith<int> {};

// A game's end settles the stake after the statistics window, only when a
// stake is set, while the outcome is still known.
TEST_P(Settlement, FollowsTheStatisticsWindowOnlyWhenAStakeIsSet) {
    // The stake under test; 0 and -10 both count as no stake, only positive values settle.
    const int stake = GetParam();
    // clang-format off
    const auto board_cell = set_position({
        "R B . . . . . . .",
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw, 2);
    // clang-format on
    ASSERT_TRUE(board_cell.has_value());
    // Sets the stake before the ending press, which captures 2 and so wins with 4 red against 3
    // blue.
    set_stake(stake);
    // Runs during the settlement: the statistics window has shown once, the Won outcome is still
    // readable and booked, and the new game has not cleared the screen.
    screen.on_settlement = [&] {
        EXPECT_EQ(screen.statistics, 1);
        EXPECT_EQ(game().outcome(), Outcome::Won) << "the outcome is still known";
        EXPECT_EQ(record().gewonnene_partien, 1);
        EXPECT_EQ(screen.cls, 0) << "the new game comes after the settlement";
    };
    screen.forget();
    const Steps s = press(*board_cell);

    // Locates the statistics step in the returned steps; the step right after it tells whether a
    // settlement ran.
    const auto statistics = std::find_if(s.begin(), s.end(), [](const Step& step) {
        return std::holds_alternative<step::StatisticsMoment>(step);
    });
    // The statistics step must exist and must not be the last step.
    ASSERT_NE(statistics, s.end());
    ASSERT_NE(statistics + 1, s.end());
    // A positive stake puts the settlement straight after the statistics window; with no stake,
    // saving the record comes next.
    if (stake > 0)
        EXPECT_TRUE(std::holds_alternative<step::Settlement>(*(statistics + 1)));
    else
        EXPECT_TRUE(std::holds_alternative<step::SaveRecord>(*(statistics + 1)));
    EXPECT_EQ(screen.statistics, 1);
    EXPECT_EQ(screen.settlements, stake > 0 ? 1 : 0);
}

// Includes 1 and 5000 as small and large stakes, and -10 as a negative one that must not settle.
INSTANTIATE_TEST_SUITE_P(GameEnd, Settlement, ::testing::Values(0, 10, 1, 5000, -10),
                         [](const auto& info) { return "Stake" + number_name(info.param); });

// ---------------------------------------------------------------- in play

// A red stone in the top left corner with (2,1) blue; throw (1, 9, 2) puts
// blue on (1,9) (1,2) (9,1) (9,2) (2,1) (2,9), so the corner is shut in.
// clang-format off
const BoardDiagram Corner_Half_Closed = {
    "R B . . . . . . .",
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

TEST_F(GameEnd, GameEndingThrowBooksTheResultThenStartsANewGame) {
    // The corner red with one blue neighbour and no captures; the dice are to be thrown next.
    set_position(Corner_Half_Closed, Turn::Throw);
    // A stake of 20 makes the game's end run a settlement as well as the statistics window.
    set_stake(20);
    // At the statistics window the six blue stones of the final board are still there: (2,1)
    // already stood and the throw adds five.
    screen.on_statistics = [&] {
        EXPECT_EQ(mask::count(game().blue()), 6) << "the final board is still there";
        EXPECT_EQ(screen.cls, 0);
    };
    Position p = game();
    const ThrowResult r = p.throw_dice(throw_of(1, 9, 2));
    EXPECT_TRUE(r.checked);
    EXPECT_EQ(r.outcome, Outcome::Lost);
    // One red against six blue: points 1 - 6 = -5, a loss.
    EXPECT_EQ(r.counts, (Counts{1, 6, -5}));

    screen.forget();
    play_throw(1, 9, 2);
    EXPECT_EQ(record().verlorene_partien, 1);
    EXPECT_EQ(screen.statistics, 1);
    EXPECT_EQ(screen.settlements, 1);
    // The result, then cleared, then the new game's prompt to throw.
    EXPECT_EQ(screen.texts(Label::lbl_Meldungen),
              (Texts{"Sie haben verloren!", "", "Würfeln Sie endlich"}));
    EXPECT_EQ(screen.texts(Label::lbl_Zug), (Texts{"", "", ""}));
    // The new game comes after the result windows.
    const auto statistics = std::find(screen.call_log.begin(), screen.call_log.end(), "statistics");
    const auto settlements =
        std::find(screen.call_log.begin(), screen.call_log.end(), "settlement");
    const auto cls = std::find(screen.call_log.begin(), screen.call_log.end(), "cls");
    EXPECT_LT(statistics, settlements);
    EXPECT_LT(settlements, cls);
    EXPECT_NE(cls, screen.call_log.end());
    // A fresh game with the dice to throw; the points keep their last value.
    EXPECT_EQ(game(), Position());
    // The booked points keep the last game's -5, while the label is cleared for the new game and
    // the money menu is enabled again.
    EXPECT_EQ(record().Punkte, 1 - 6);
    EXPECT_EQ(screen.text(Label::lbl_Punkte), "");
    EXPECT_TRUE(screen.mnu_Geld_enabled);
}

TEST_F(GameEnd, GameEndingThrowInEnglishWithEarlierCapturesIsAWin) {
    set_language(false);
    // Ten earlier captures turn the same shut-in corner into 1 + 10 = 11 red against 6 blue, a win
    // of 5.
    set_position(Corner_Half_Closed, Turn::Throw, 10);
    screen.forget();
    play_throw(1, 9, 2);
    EXPECT_EQ(record().gewonnene_partien, 1);
    EXPECT_EQ(screen.texts(Label::lbl_Meldungen), (Texts{"You win", "", "Play dice"}));
    EXPECT_EQ(record().Punkte, 11 - 6);
}

// The first draw of a game can end it at once.
TEST_F(GameEnd, GameCanEndOnTheFirstDrawOfAGame) {
    // On an empty board this throw puts blue on both neighbours of the (1,1) corner.
    play_throw(2, 1, 3); // blue on (2,1) (2,3) (1,2) (1,3) (3,2) (3,1)
    screen.forget();
    // The first draw into the corner shuts itself in: 1 red against 6 blue, a loss.
    press(1, 1);
    EXPECT_EQ(screen.stone_calls, (StoneCalls{red_stone_at(1, 1)}));
    EXPECT_EQ(record().verlorene_partien, 1);
    EXPECT_EQ(screen.statistics, 1);
    // No stake is set in this test, so no settlement follows the statistics window.
    EXPECT_EQ(screen.settlements, 0);
    EXPECT_EQ(screen.texts(Label::lbl_Meldungen),
              (Texts{"Sie haben verloren!", "", "Würfeln Sie endlich"}));
    EXPECT_EQ(game(), Position());
    EXPECT_EQ(record().Punkte, 1 - 6);
}

// The second draw can end it too; here the count is even.
TEST_F(GameEnd, GameCanEndOnTheSecondDrawAsADraw) {
    // English, with one earlier capture; pressing (1,2) closes the red pair, whose only free
    // neighbour was (1,2) itself.
    set_language(false);
    // clang-format off
    set_position({
        "R B . . . . . . .",
        ". B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw, 1);
    // clang-format on
    screen.forget();
    press(1, 2);
    EXPECT_EQ(record().remis_partien, 1);
    EXPECT_EQ(record().gewonnene_partien + record().verlorene_partien, 0);
    EXPECT_EQ(screen.texts(Label::lbl_Meldungen), (Texts{"remis!", "", "Play dice"}));
    // Red 2 + 1 captured = 3 against 3 blue gives 0 points, a draw.
    EXPECT_EQ(record().Punkte, 0);
    // After the draw a new game starts, waiting for its first throw.
    EXPECT_EQ(game().turn(), Turn::FirstThrow);
}

TEST_F(GameEnd, FirstDrawThatLeavesAFreeNeighbourDoesNotEndTheGame) {
    play_throw(2, 1, 3);
    // (4,4) has free neighbours, so no game is recorded and the turn moves on to the second draw.
    const Steps s = press(4, 4);
    EXPECT_FALSE(contains<step::GameRecorded>(s));
    EXPECT_EQ(screen.statistics, 0);
    EXPECT_EQ(game().turn(), Turn::SecondDraw);
}

// Each loop plays a full game to a loss; the counter and the statistics calls rise by exactly one
// per game, showing each new game books only its own result.
TEST_F(GameEnd, ResultIsBookedOnceAcrossSeveralGames) {
    for (int game_no = 1; game_no <= 3; ++game_no) {
        play_throw(2, 1, 3);
        press(1, 1);
        EXPECT_EQ(record().verlorene_partien, game_no);
        EXPECT_EQ(screen.statistics, game_no);
    }
    EXPECT_EQ(record().gewonnene_partien, 0);
    EXPECT_EQ(record().remis_partien, 0);
}

} // namespace
