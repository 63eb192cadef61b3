// Whole games played from start-up to the booked result through the public
// entry points only (start-up, the throw command, presses on the board),
// with chosen throws and a simple player. The player sees only what the
// screen is asked to draw, and keeps its own board from that; the result
// booked must agree with that board.

#include "game_fixture.h"
#include "screen_board.h"

#include <optional>
#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// The simple player: the first stone in the middle, then the first empty
// cell in reading order next to a red stone.
std::pair<int, int> next_move(const ScreenBoard& board) {
    if (board.count_of('R') == 0 && board.cell_char(5, 5) == '.')
        return {5, 5};
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (board.cell_char(k, r) == '.' &&
                (board.count_of('R') == 0 || board.red_beside(k, r)))
                return {k, r};
    ADD_FAILURE() << "no cell left to play, but the game goes on\n" << board.text();
    return {1, 1};
}

const Throw Throws[] = {throw_of(1, 3, 2), throw_of(9, 5, 4), throw_of(6, 8, 7), throw_of(2, 1, 3),
                        throw_of(5, 4, 6), throw_of(7, 9, 8), throw_of(1, 5, 4), throw_of(9, 1, 2),
                        throw_of(6, 3, 3), throw_of(2, 9, 7), throw_of(5, 8, 6), throw_of(7, 4, 2)};

struct GamePlan {
    const char* name;
    bool german;
    int stake;
    int first_throw; // where in the list of throws the game starts
};

std::ostream& operator<<(std::ostream& os, const GamePlan& p) {
    return os << p.name;
}

class WholeGamePlan : public GameTestWith<GamePlan> {
protected:
    void SetUp() override {
        board.follow(screen);
        screen.on_statistics = [this] { check_result(); };
        screen.on_settlement = [this] {
            EXPECT_EQ(screen.statistics, 1) << "the settlement follows the statistics";
        };
    }

    // At the statistics window: the position and the result against the
    // board on screen.
    void check_result() {
        const bool german = GetParam().german;
        EXPECT_EQ(board.text(), board_text(game()));
        EXPECT_TRUE(board.is_over()) << board.text();
        const int red = board.count_of('R') + board.Gefangen();
        const int blue = board.count_of('B');
        EXPECT_EQ(screen.text(Label::lbl_Tamblor), std::to_string(red));
        EXPECT_EQ(screen.text(Label::lbl_Stein_Anz), std::to_string(blue));
        EXPECT_EQ(screen.text(Label::lbl_Punkte), std::to_string(red - blue));
        EXPECT_EQ(screen.text(Label::lbl_Zug), "");
        if (red > blue) {
            result = "won";
            EXPECT_EQ(screen.text(Label::lbl_Meldungen), german ? "Sie haben gewonnen" : "You win");
        } else if (red < blue) {
            result = "lost";
            EXPECT_EQ(screen.text(Label::lbl_Meldungen),
                      german ? "Sie haben verloren!" : "You lost !");
        } else {
            result = "drawn";
            EXPECT_EQ(screen.text(Label::lbl_Meldungen), german ? "unendschieden!" : "remis!");
        }
        EXPECT_EQ(describe_outcome(game().outcome()), *result);
        points = red - blue;
    }

    bool is_over() const { return screen.statistics > 0; }

    ScreenBoard board;
    std::optional<std::string> result;
    int points = 0;
};

TEST_P(WholeGamePlan, RunsFromStartUpToABookedResult) {
    const GamePlan& plan = GetParam();
    if (!plan.german)
        set_language(false);
    set_stake(plan.stake);
    const bool german = plan.german;
    std::size_t next_throw = static_cast<std::size_t>(plan.first_throw);
    int throws = 0;
    int moves = 0;

    while (!is_over() && throws < 100) {
        // The dice.
        ASSERT_EQ(shown_captions(), expected_captions(Turn::Throw, german));
        const Throw w = Throws[next_throw++ % std::size(Throws)];
        play_throw(w);
        ++throws;
        if (is_over())
            break;
        ASSERT_EQ(shown_captions(), expected_captions(Turn::FirstDraw, german));
        ASSERT_EQ(board.text(), board_text(game()));

        // The player: two stones, the game may end after either.
        for (int player_move = 1; player_move <= 2 && !is_over(); ++player_move) {
            const auto [k, r] = next_move(board);
            const int reds_before = board.count_of('R');
            run(command::PressBoard{centre_of_cell(k) + 200, centre_of_cell(r) - 200});
            ++moves;
            if (is_over())
                break;
            ASSERT_EQ(board.count_of('R'), reds_before + 1) << "the press at " << k << "," << r;
            ASSERT_EQ(shown_captions(),
                      expected_captions(player_move == 1 ? Turn::SecondDraw : Turn::Throw, german));
        }
    }

    ASSERT_TRUE(is_over()) << "no end after " << throws << " throws\n" << board.text();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(screen.statistics, 1);
    EXPECT_EQ(screen.settlements, plan.stake > 0 ? 1 : 0);
    EXPECT_EQ(record().gewonnene_partien, *result == "won" ? 1 : 0);
    EXPECT_EQ(record().verlorene_partien, *result == "lost" ? 1 : 0);
    EXPECT_EQ(record().remis_partien, *result == "drawn" ? 1 : 0);
    EXPECT_EQ(record().Punkte, points);
    EXPECT_GT(moves, 2) << "a whole game, not one move";
    // A new game is ready, the dice to throw.
    EXPECT_EQ(game(), Position());
    EXPECT_EQ(board.text(), board_text(game()));
    EXPECT_EQ(board.count_of('.'), 81);
    EXPECT_EQ(shown_captions(), expected_captions(Turn::FirstThrow, german));
    EXPECT_EQ(screen.text(Label::lbl_Punkte), "");
    EXPECT_TRUE(screen.mnu_Geld_enabled);
    RecordProperty("result", *result);
    RecordProperty("throws", throws);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, WholeGamePlan,
                         ::testing::Values(GamePlan{"GermanNoStake", true, 0, 0},
                                           GamePlan{"EnglishWithStake", false, 50, 3},
                                           GamePlan{"GermanWithStakeLaterStart", true, 10, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
