#include "game/game_object.h"
#include "game_run.h"
#include "replay.h"

#include <gtest/gtest.h>

#include <sstream>

namespace tamblor::lab {
namespace {

std::vector<std::string> tokens(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> list;
    for (std::string t; in >> t;)
        list.push_back(t);
    return list;
}

std::vector<std::string> throws_of(const std::string& line) {
    std::vector<std::string> list;
    for (const std::string& t : tokens(line))
        if (t[0] == 't')
            list.push_back(t);
    return list;
}

// Every recorded game replays through the position to the outcome it
// names, and the line has the agreed shape.
TEST(Record, PlayedGamesReplayExactly) {
    for (std::string_view name : {"random", "greedy"}) {
        const auto player = make_player(name);
        for (long long i = 0; i < 50; ++i) {
            const GameResult g = play_game(*player, game_seed(4, i), std::nullopt);
            ASSERT_TRUE(g.ok);
            EXPECT_EQ(check_line(g.record), std::nullopt) << g.record;
            EXPECT_EQ(g.record.find("  "), std::string::npos);
            const auto list = tokens(g.record);
            EXPECT_EQ(list.front().substr(0, 1), "t");
            EXPECT_EQ(list.back(), outcome_token(g.outcome, g.counts));
        }
    }
}

// The game object's line of a finished game is a record line the lab replays
// to the same outcome, whether the person or the demo's computer player
// played it; the demo's game is marked after the line.
TEST(Record, GameObjectLinesReplayExactly) {
    for (bool demo : {false, true}) {
        for (std::uint64_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE((demo ? "demo, seed " : "person, seed ") + std::to_string(seed));
            ClockRandom dice(seed);
            GameObject::Setup setup;
            setup.dice = &dice;
            setup.computer = "greedy";
            GameObject game(setup);
            game.handle(command::Start{});
            game.handle(command::NewGame{});
            if (demo)
                game.handle(command::AttachComputer{});
            std::optional<step::GameRecorded> recorded;
            Outcome outcome = Outcome::None;
            for (int action = 0; action < 500 && !recorded; ++action) {
                Steps steps;
                if (demo)
                    steps = game.handle(command::Beat{});
                else if (game.game().Spieler())
                    steps =
                        game.handle(command::PlaceStone{mask::nth(game.game().legal_cells(), 0)});
                else
                    steps = game.handle(command::ThrowDice{});
                for (const Step& s : steps) {
                    if (const auto* over = std::get_if<step::GameOver>(&s)) {
                        outcome = over->outcome;
                        for (const Step& b : game.handle(command::BookGame{}))
                            if (const auto* r = std::get_if<step::GameRecorded>(&b))
                                recorded = *r;
                    }
                }
            }
            ASSERT_TRUE(recorded.has_value()) << "no game ended";
            EXPECT_EQ(check_line(recorded->line), std::nullopt) << recorded->line;
            EXPECT_TRUE(recorded->line.ends_with(outcome_token(outcome, game.game().counts())));
            EXPECT_EQ(recorded->computer_played, demo);
            EXPECT_EQ(recorded->log_line(), demo ? recorded->line + " demo" : recorded->line);
        }
    }
}

// A duel is fair only when both players see the same throws in order: the
// shorter game's throws begin the longer game's.
TEST(Record, DuelPlayersFaceTheSameThrows) {
    const auto a = make_player("random");
    const auto b = make_player("greedy");
    for (long long i = 0; i < 30; ++i) {
        auto ta = throws_of(play_game(*a, game_seed(8, i), std::nullopt).record);
        auto tb = throws_of(play_game(*b, game_seed(8, i), std::nullopt).record);
        if (ta.size() > tb.size())
            std::swap(ta, tb);
        EXPECT_TRUE(std::equal(ta.begin(), ta.end(), tb.begin())) << "game " << i;
    }
}

TEST(Record, TokensHaveTheAgreedForm) {
    EXPECT_EQ(throw_token(Throw{1, 5, 3}), "t153");
    EXPECT_EQ(stone_token(Cell(5, 7)), "r57");
    EXPECT_EQ(outcome_token(Outcome::Won, {23, 17, 6}), "=W:23:17");
    EXPECT_EQ(outcome_token(Outcome::Lost, {3, 17, -14}), "=L:3:17");
    EXPECT_EQ(outcome_token(Outcome::Drawn, {9, 9, 0}), "=D:9:9");
}

// A real game, then damaged in one place each: the check names the token.
class Damaged : public testing::TestWithParam<std::pair<std::string, std::string>> {};

std::string sample_line() {
    return play_game(*make_player("greedy"), game_seed(1, 0), std::nullopt).record;
}

TEST_P(Damaged, ReportsTheToken) {
    const auto [damage, token] = GetParam();
    std::string line = sample_line();
    if (damage == "outcome") {
        line = line.substr(0, line.rfind('=')) + "=W:99:0";
    } else if (damage == "cut") {
        line = line.substr(0, line.rfind(' '));
    } else if (damage == "after") {
        line += " t111";
    } else {
        // replace the first red stone after the first one by `damage`
        const auto first = line.find(" r");
        const auto second = line.find(" r", first + 1);
        line.replace(second + 1, 3, damage);
    }
    const auto e = check_line(line);
    ASSERT_TRUE(e.has_value()) << line;
    EXPECT_EQ(e->token, token) << e->message;
    EXPECT_FALSE(e->message.empty());
}

INSTANTIATE_TEST_SUITE_P(Lab, Damaged,
                         testing::Values(std::pair{"outcome", "=W:99:0"}, std::pair{"cut", ""},
                                         std::pair{"after", "t111"}, std::pair{"r00", "r00"},
                                         std::pair{"rx5", "rx5"}, std::pair{"q12", "q12"},
                                         std::pair{"t12", "t12"}, std::pair{"t111", "t111"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(Record, ThrowOffItsDieIsRefused) {
    const auto e = check_line("t111 r11 r12 =L:0:0");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->token, "t111");
}

TEST(Record, StoneFarFromRedIsRefused) {
    const auto e = check_line("t153 r11 r99 =L:0:0");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->token, "r99");
}

// A file with a bad line in the middle: every game is looked at, the bad
// one reported by its line number, blank lines skipped.
TEST(Record, ReplayReportsTheBadLineAndGoesOn) {
    const std::string good = sample_line();
    std::istringstream file(good + "\n\nt153 r55 garbage\n" + good + "\n");
    const ReplayReport r = replay(file);
    EXPECT_EQ(r.games, 3);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 3);
    EXPECT_EQ(r.errors[0].token, "garbage");
}

} // namespace
} // namespace tamblor::lab
