// The lab's position and signature commands, and replay reading the games
// log as the game writes it.

#include "args.h"
#include "commands.h"
#include "game_run.h"
#include "replay.h"
#include "signature.h"

#include "game/position_text.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <sstream>

namespace tamblor::lab {
namespace {

// Outcome of one lab invocation: the exit status and everything written to the output and error
// streams.
struct LabRun {
    int status = 0;
    std::string out, err;
};

// Parses the arguments as the lab would; a parse error returns status 2 with "argument: message"
// and never reaches run_command, so usage errors and command errors can be told apart by status.
LabRun run_lab(const std::vector<std::string>& args) {
    const ParseResult parsed = parse_args(args);
    if (const auto* e = std::get_if<ArgError>(&parsed))
        return {2, "", e->argument + ": " + e->message};
    std::ostringstream out, err;
    const int status = run_command(std::get<Options>(parsed), out, err);
    return {status, out.str(), err.str()};
}

// Moves starts with a throw token and alternates throws with red stone tokens; After_Moves is the
// position text these moves reach.
const std::string Moves = "t548 r23 r24 t636 r25 r22 t943";
const std::string After_Moves =
    "........./.R......./.R.B.B..B/.RB.B..BB/.R.B...B./..B..B.../........./...BB..../..BB..... "
    "first 0 t943";

TEST(LabPosition, MovesLeadToThePositionTextAndTheTextReadsBack) {
    const LabRun played = run_lab({"position", "--moves", Moves});
    ASSERT_EQ(played.status, 0) << played.err;
    // Only the first output line is the position text; the legal cells follow on later lines.
    EXPECT_EQ(played.out.substr(0, played.out.find('\n')), After_Moves);
    EXPECT_NE(played.out.find("legal: r21 r12 r32 r13 r33 r14 r15 r35 r26"), std::string::npos)
        << played.out;

    // Reading the printed text back must echo it unchanged in the JSON, so printing and parsing
    // agree.
    const LabRun shown = run_lab({"position", After_Moves, "--json"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("\"position\": \"" + After_Moves + "\""), std::string::npos);
    EXPECT_NE(shown.out.find("\"points\": -11"), std::string::npos) << shown.out;
}

TEST(LabPosition, WrongTextOrMoveIsNamedWithExitStatusOne) {
    // Each case gives arguments, the expected exit status (1 for a bad position or move, 2 for
    // misused arguments) and a piece of the error text. The second case keeps the first 90
    // characters of After_Moves and puts an unknown word in the next field, so the error points at
    // character 91.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* in_err;
    } cases[] = {
        {{"position", "RRR"}, 1, "character 4: the board ends early at row 1, column 4"},
        {{"position", After_Moves.substr(0, 90) + "nobody 0 t943"}, 1, "character 91"},
        {{"position", "--moves", "t548 r23 r99"}, 1, "'r99': the cell is not next to a red"},
        {{"position", "--moves", "t548 x"}, 1, "'x': not a move"},
        {{"position"}, 2, "position: needs a position text"},
        {{"position", After_Moves, "--moves", Moves}, 2, "--moves: a position text or --moves"},
        {{"signature", "--games", "3"}, 2, "--games"},
    };
    for (const auto& c : cases) {
        // The last argument tells the cases apart in a failure report.
        SCOPED_TRACE(c.args.back());
        const LabRun r = run_lab(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_NE(r.err.find(c.in_err), std::string::npos) << r.err;
    }
}

// The number must not depend on how the games are spread over threads,
// and must see every player's play.
TEST(LabSignature, SameOnOneAndOnSeveralThreads) {
    std::vector<SignatureGames> set;
    for (const SignatureGames& s : signature_set())
        set.push_back({s.player, s.player == Strongest_Player ? 2 : 12, s.seed});
    const std::uint64_t one = signature(set, 1);
    EXPECT_EQ(signature(set, 2), one);
    EXPECT_EQ(signature(set, 3), one);
    // The full set must name every registered player at least once.
    std::set<std::string_view> players;
    for (const SignatureGames& s : signature_set())
        players.insert(s.player);
    EXPECT_EQ(players.size(), player_names().size());
}

TEST(LabSignature, ChangesWithAnyGameOfTheSet) {
    const std::vector<SignatureGames> base = {{"random", 5, 1}, {"greedy", 5, 1}};
    const std::uint64_t number = signature(base, 1);
    EXPECT_NE(signature({{"random", 5, 2}, {"greedy", 5, 1}}, 1), number);
    EXPECT_NE(signature({{"random", 5, 1}, {"greedy", 4, 1}}, 1), number);
    // Only the order differs here, so the number depends on the order of the set's entries.
    EXPECT_NE(signature({{"greedy", 5, 1}, {"random", 5, 1}}, 1), number);
}

// A games log as the game writes it: time stamps first, demo marks last,
// one line damaged by hand.
TEST(LabReplay, ReadsTheGamesLogAsItStands) {
    const GameResult g = play_game(*make_player("greedy"), game_seed(3, 0), std::nullopt);
    const auto now = std::chrono::system_clock::now();
    std::string damaged = log_line(now, g.record, false);
    // The text after the first " r" is replaced by the three characters "r00", which damages that
    // stone token.
    damaged.replace(damaged.find(" r") + 1, 3, "r00");
    // Three lines: plain, demo-marked and damaged; only the third may fail, and lines are counted
    // from 1.
    std::istringstream log(log_line(now, g.record, false) + "\n" + log_line(now, g.record, true) +
                           "\n" + damaged + "\n");
    const ReplayReport r = replay(log);
    EXPECT_EQ(r.games, 3);
    ASSERT_EQ(r.errors.size(), 1u);
    EXPECT_EQ(r.errors[0].line, 3);
    EXPECT_EQ(r.errors[0].token, "r00");
}

} // namespace
} // namespace tamblor::lab
