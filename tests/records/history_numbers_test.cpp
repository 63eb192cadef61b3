// The player's history as read from the games log: which games count, and
// the moving averages of won share and points over the last 20 and 100.

#include "game/history.h"
#include "records/games_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamblor;

namespace {

// A log line of a short game with one red stone and the outcome token given
// ("W:14:9"); the reader does not play the moves.
std::string game_line(const std::string& outcome, bool demo = false) {
    return "2026-12-13T14:05:09Z t125 r55 =" + outcome + (demo ? " demo" : "") + "\n";
}

std::string repeated(int times, const std::string& outcome) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += game_line(outcome);
    return text;
}

// What one game of the history should hold; `game` counts from 1.
struct Expected {
    std::size_t game;
    double score;
    int points;
    double won_share_short, won_share_long;
    double points_short, points_long;
};

struct HistoryCase {
    const char* name;
    std::string log;
    std::size_t games;
    bool course;
    std::vector<Expected> expected;
};

std::vector<HistoryCase> history_cases() {
    return {
        {"empty log", "", 0, false, {}},
        {"one game", game_line("W:14:9"), 1, false, {{1, 1, 5, 1, 1, 5, 5}}},
        {"two games start the course",
         game_line("W:14:9") + game_line("L:8:11"),
         2,
         true,
         {{1, 1, 5, 1, 1, 5, 5}, {2, 0, -3, 0.5, 0.5, 1, 1}}},
        {"a draw scores half",
         game_line("D:10:10") + game_line("D:12:12") + game_line("W:20:2"),
         3,
         true,
         {{3, 1, 18, 2.0 / 3, 2.0 / 3, 6, 6}}},
        {"demo games are left out",
         game_line("W:14:9", true) + game_line("L:8:11") + game_line("W:30:1", true) +
             game_line("D:9:9"),
         2,
         true,
         {{1, 0, -3, 0, 0, -3, -3}, {2, 0.5, 0, 0.25, 0.25, -1.5, -1.5}}},
        {"games without a red stone are left out",
         "2026-12-13T14:05:09Z t125 =L:0:3\n" + game_line("W:14:9") +
             "2026-12-13T14:06:00Z t125 t346 =L:0:5\n",
         1,
         false,
         {{1, 1, 5, 1, 1, 5, 5}}},
        {"damaged lines are skipped",
         game_line("L:8:11") + "2026-12-13T14:05:09Z t125 r55 =Q:1:1\nnot a game\n" +
             game_line("W:14:9") + "2026-12-13T14:05:09Z t125 r55 =W:3",
         2,
         true,
         {{2, 1, 5, 0.5, 0.5, 1, 1}}},
        // One loss by 10, then wins by 4: the loss leaves the short window
        // with the 21st game.
        {"exactly twenty games",
         game_line("L:5:15") + repeated(19, "W:14:10"),
         20,
         true,
         {{20, 1, 4, 19.0 / 20, 19.0 / 20, 66.0 / 20, 66.0 / 20}}},
        {"twenty-one games",
         game_line("L:5:15") + repeated(20, "W:14:10"),
         21,
         true,
         {{20, 1, 4, 19.0 / 20, 19.0 / 20, 66.0 / 20, 66.0 / 20},
          {21, 1, 4, 1, 20.0 / 21, 4, 70.0 / 21}}},
        // One loss by 10, then draws: it leaves the long window with the
        // 101st game, a win by 5.
        {"exactly a hundred games",
         game_line("L:5:15") + repeated(99, "D:12:12"),
         100,
         true,
         {{20, 0.5, 0, 19.0 / 40, 19.0 / 40, -0.5, -0.5},
          {21, 0.5, 0, 0.5, 10.0 / 21, 0, -10.0 / 21},
          {100, 0.5, 0, 0.5, 49.5 / 100, 0, -0.1}}},
        {"a hundred and one games",
         game_line("L:5:15") + repeated(99, "D:12:12") + game_line("W:15:10"),
         101,
         true,
         {{100, 0.5, 0, 0.5, 49.5 / 100, 0, -0.1}, {101, 1, 5, 10.5 / 20, 50.5 / 100, 0.25, 0.05}}},
    };
}

TEST(History, CountsPlayersGamesAndAveragesOverTheLastTwentyAndHundred) {
    for (const HistoryCase& c : history_cases()) {
        SCOPED_TRACE(c.name);
        const LogContents log = read_games_log_text(c.log);
        const std::vector<HistoryGame> history = compute_history(log.games);
        ASSERT_EQ(history.size(), c.games);
        EXPECT_EQ(history_has_course(history), c.course);
        for (const Expected& e : c.expected) {
            SCOPED_TRACE("game " + std::to_string(e.game));
            const HistoryGame& h = history.at(e.game - 1);
            EXPECT_DOUBLE_EQ(h.score, e.score);
            EXPECT_EQ(h.points, e.points);
            EXPECT_DOUBLE_EQ(h.won_share_short, e.won_share_short);
            EXPECT_DOUBLE_EQ(h.won_share_long, e.won_share_long);
            EXPECT_DOUBLE_EQ(h.points_short, e.points_short);
            EXPECT_DOUBLE_EQ(h.points_long, e.points_long);
        }
    }
}

// The window finds a history game's moves again through its log index,
// also when games before it were left out.
TEST(History, KeepsEachGamesPlaceInTheLog) {
    const LogContents log =
        read_games_log_text(game_line("W:14:9", true) + "2026-12-13T14:05:09Z t125 =L:0:3\n" +
                            "2026-12-13T14:07:00Z t346 r11 r12 =L:2:20\n" + game_line("D:9:9"));
    const std::vector<HistoryGame> history = compute_history(log.games);
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].log_index, 2u);
    EXPECT_EQ(history[0].time_stamp, "2026-12-13T14:07:00Z");
    EXPECT_EQ(log.games[history[0].log_index].record.to_line(), "t346 r11 r12 =L:2:20");
    EXPECT_EQ(history[1].log_index, 3u);
}

} // namespace
