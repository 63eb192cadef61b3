/*
 * Checks parse_args on whole command lines. Each good line must give an Options with the expected
 * command, players, game count, seed, budget, record name and JSON flag. Each bad line must give
 * an ArgError that names the refused argument and carries a message. Both parameterised suites
 * take their case names from args_name, and PrintTo shows a failing case as the shell command it
 * stands for.
 */
#include "args.h"
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tamblor::lab {
namespace {

using Args = std::vector<std::string>;

// The command line as the case's name: "play_games_5" for play --games 5.
std::string args_name(const Args& args) {
    // The empty command line gets a fixed name because gtest does not accept an empty case name.
    if (args.empty())
        return "no_arguments";
    // Each argument passes through test::text_name, and the pieces are joined with underscores.
    std::string name;
    for (const std::string& a : args)
        name += (name.empty() ? "" : "_") + test::text_name(a);
    return name;
}

// Each argument is put in single quotes, so an empty argument or one holding spaces stays visible
// in failure output.
void print_args(const Args& args, std::ostream* os) {
    *os << "tamblor-lab";
    for (const std::string& a : args)
        *os << " '" << a << "'";
}

// One accepted command line and the Options it must give. budget stays empty when no --budget is
// given, and players holds the names parse_args must pick, "lookahead" being the default for play.
struct Good {
    Args args;
    Command command;
    std::vector<std::string> players;
    long long games;
    std::uint64_t seed;
    std::optional<long long> budget;
    std::string record;
    bool json;
};

// gtest calls PrintTo for a parameter, so a failing case shows its command line instead of raw
// bytes.
void PrintTo(const Good& g, std::ostream* os) {
    print_args(g.args, os);
}

class ParsesGood : public testing::TestWithParam<Good> {};

TEST_P(ParsesGood, GivesTheOptions) {
    const Good g = GetParam();
    const ParseResult r = parse_args(g.args);
    // The streamed message is built only when the assertion fails, and then it shows the argument
    // the parser refused.
    ASSERT_TRUE(std::holds_alternative<Options>(r)) << std::get<ArgError>(r).argument;
    const Options& o = std::get<Options>(r);
    EXPECT_EQ(o.command, g.command);
    EXPECT_EQ(o.players, g.players);
    EXPECT_EQ(o.games, g.games);
    EXPECT_EQ(o.seed, g.seed);
    EXPECT_EQ(o.budget_ms, g.budget);
    EXPECT_EQ(o.record, g.record);
    EXPECT_EQ(o.json, g.json);
}

// The largest 64-bit unsigned seed is accepted, and the Bad cases refuse one above it. The duel
// case with --seed between its names shows that options and player names may interleave. In the
// last case --help wins over play, yet the --games 9 read before it still reaches games.
INSTANTIATE_TEST_SUITE_P(
    Lab, ParsesGood,
    testing::Values(
        Good{{}, Command::Help, {}, 1000, 1, {}, "", false},
        Good{{"--help"}, Command::Help, {}, 1000, 1, {}, "", false},
        Good{{"odds", "--json"}, Command::Odds, {}, 1000, 1, {}, "", true},
        Good{{"play"}, Command::Play, {"lookahead"}, 1000, 1, {}, "", false},
        Good{{"play", "--player", "random", "--games", "5", "--seed", "18446744073709551615"},
             Command::Play,
             {"random"},
             5,
             18446744073709551615ULL,
             {},
             "",
             false},
        Good{{"play", "--budget", "0", "--record", "r.txt", "--json"},
             Command::Play,
             {"lookahead"},
             1000,
             1,
             0,
             "r.txt",
             true},
        Good{{"duel", "random", "greedy", "--games", "7"},
             Command::Duel,
             {"random", "greedy"},
             7,
             1,
             {},
             "",
             false},
        Good{{"duel", "--seed", "3", "greedy", "lookahead", "--budget", "50"},
             Command::Duel,
             {"greedy", "lookahead"},
             1000,
             3,
             50,
             "",
             false},
        Good{{"replay", "games.txt", "--json"}, Command::Replay, {}, 1000, 1, {}, "", true},
        Good{{"play", "--games", "9", "--help"}, Command::Help, {}, 9, 1, {}, "", false}),
    [](const testing::TestParamInfo<Good>& info) { return args_name(info.param.args); });

// argument is the exact token the error must name. It is the option itself for a bad or missing
// value, the token for an unknown command, player or extra word, and the command word when duel's
// players or replay's file are missing.
struct Bad {
    Args args;
    std::string argument; // the error must name it
};

void PrintTo(const Bad& b, std::ostream* os) {
    print_args(b.args, os);
}

class RefusesBad : public testing::TestWithParam<Bad> {};

TEST_P(RefusesBad, NamesTheArgument) {
    const Bad b = GetParam();
    const ParseResult r = parse_args(b.args);
    ASSERT_TRUE(std::holds_alternative<ArgError>(r));
    const ArgError& e = std::get<ArgError>(r);
    EXPECT_EQ(e.argument, b.argument);
    // Naming the argument is not enough: the error must also explain itself.
    EXPECT_FALSE(e.message.empty());
}

// Every bad --games value (zero, negative, trailing letters, empty, too large for long long) names
// --games. A second --player, in play or after duel's two names, names --player. An option a
// command does not take, like --games for odds or --json for fit, is named itself.
INSTANTIATE_TEST_SUITE_P(
    Lab, RefusesBad,
    testing::Values(
        Bad{{"plya"}, "plya"}, Bad{{""}, ""}, Bad{{"play", "--games"}, "--games"},
        Bad{{"play", "--games", "0"}, "--games"}, Bad{{"play", "--games", "-3"}, "--games"},
        Bad{{"play", "--games", "12x"}, "--games"}, Bad{{"play", "--games", ""}, "--games"},
        Bad{{"play", "--games", "99999999999999999999999"}, "--games"},
        Bad{{"play", "--seed", "18446744073709551616"}, "--seed"},
        Bad{{"play", "--seed", "-1"}, "--seed"}, Bad{{"play", "--budget", "1.5"}, "--budget"},
        Bad{{"play", "--threads", "0"}, "--threads"},
        Bad{{"play", "--player", "deep blue"}, "deep blue"},
        Bad{{"play", "--player", "random", "--player", "greedy"}, "--player"},
        Bad{{"play", "--record", ""}, "--record"}, Bad{{"play", "extra"}, "extra"},
        Bad{{"play", "--fast"}, "--fast"}, Bad{{"odds", "--games", "3"}, "--games"},
        Bad{{"duel", "random"}, "duel"}, Bad{{"duel"}, "duel"},
        Bad{{"duel", "random", "chess"}, "chess"},
        Bad{{"duel", "random", "greedy", "lookahead"}, "lookahead"},
        Bad{{"duel", "random", "greedy", "--player", "greedy"}, "--player"},
        Bad{{"replay"}, "replay"}, Bad{{"replay", "a", "b"}, "b"},
        Bad{{"fit", "--json"}, "--json"}),
    [](const testing::TestParamInfo<Bad>& info) { return args_name(info.param.args); });

} // namespace
} // namespace tamblor::lab
