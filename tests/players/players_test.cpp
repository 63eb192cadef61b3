#include "positions.h"

#include "game/player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

namespace tamblor {
namespace {

using namespace std::chrono_literals;

bool legal(const Position& p, Cell c) {
    return c.is_ok() && mask::has(p.legal_cells(), c);
}

struct Case {
    std::string_view player;
    int games; // how many seeded games to take positions from
    std::optional<std::chrono::microseconds> budget;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.player << ", " << c.games << " games";
    if (c.budget)
        *os << ", budget " << c.budget->count() << " us";
}

class EveryPlayer : public testing::TestWithParam<Case> {};

// A cell the rules refuse would stop a lab game and mislead a hint.
TEST_P(EveryPlayer, NamesALegalCellInEverySeededPosition) {
    const Case c = GetParam();
    const auto player = make_player(c.player);
    ASSERT_NE(player, nullptr);
    const auto positions = test::decision_positions(c.games, 77);
    ASSERT_FALSE(positions.empty());
    std::set<Turn> turns;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Position& p = positions[i];
        turns.insert(p.turn());
        const Cell cell = player->choose(p, {i, c.budget});
        ASSERT_TRUE(legal(p, cell)) << c.player << " position " << i << " cell " << int(cell.column)
                                    << "," << int(cell.row);
    }
    EXPECT_EQ(turns, (std::set<Turn>{Turn::FreeDraw, Turn::FirstDraw, Turn::SecondDraw}));
}

// Same position and seed give the same cell: the lab's runs replay. (A
// budget of zero stops before any search, so it is deterministic too.)
TEST_P(EveryPlayer, SameSeedSameCell) {
    const Case c = GetParam();
    const auto player = make_player(c.player);
    const auto positions = test::decision_positions(2, 5);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_EQ(player->choose(positions[i], {i * 31, c.budget}),
                  player->choose(positions[i], {i * 31, c.budget}))
            << c.player << " position " << i;
}

INSTANTIATE_TEST_SUITE_P(Players, EveryPlayer,
                         testing::Values(Case{"random", 200, std::nullopt},
                                         Case{"greedy", 200, std::nullopt},
                                         Case{"lookahead-top3", 3, std::nullopt},
                                         Case{"lookahead", 3, std::nullopt},
                                         Case{"lookahead", 100, 0us}),
                         [](const auto& info) {
                             std::string name(info.param.player);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name + (info.param.budget ? "_no_time" : "");
                         });

TEST(Players, UnknownNameGivesNoPlayer) {
    EXPECT_EQ(make_player("grandmaster"), nullptr);
    EXPECT_EQ(make_player(""), nullptr);
    for (std::string_view name : player_names())
        EXPECT_EQ(make_player(name)->name(), name);
}

// With no legal cell (dice to throw, or game over) a player says so
// instead of naming some cell.
TEST(Players, NoLegalCellGivesNoCell) {
    Position fresh;
    for (std::string_view name : player_names())
        EXPECT_FALSE(make_player(name)->choose(fresh, {1, std::nullopt}).is_ok()) << name;
}

TEST(Players, RandomPlayerSpreadsOverTheLegalCells) {
    Position p;
    p.throw_dice(Throw{1, 1, 2});
    std::set<int> seen;
    const auto random = make_player("random");
    for (std::uint64_t seed = 0; seed < 400; ++seed)
        seen.insert(mask::bit_of(random->choose(p, {seed, std::nullopt})));
    EXPECT_EQ(static_cast<int>(seen.size()), mask::count(p.legal_cells()));
}

// A budget that runs out anywhere in the search still leaves a legal cell.
TEST(Players, LookaheadNamesALegalCellWhateverTheBudget) {
    const auto lookahead = make_player("lookahead");
    const auto positions = test::decision_positions(2, 33);
    for (const auto budget : {1us, 300us, 3000us, 30000us})
        for (std::size_t i = 0; i < positions.size(); ++i)
            ASSERT_TRUE(legal(positions[i], lookahead->choose(positions[i], {i, budget})))
                << "budget " << budget.count() << " us, position " << i;
}

TEST(Players, BestCellIsLegalWithNoTime) {
    const auto positions = test::decision_positions(5, 9);
    for (const Position& p : positions)
        ASSERT_TRUE(legal(p, best_cell(p, 0us)));
}

// The hint shows the ranking's first cell and tells the values of the next
// ones: the first must be the very cell the strongest player chooses, and
// every cell a legal one named once.
TEST(Players, RankedCellsBeginWithTheStrongestPlayersChoice) {
    const auto strongest = make_player(Strongest_Player);
    const auto positions = test::decision_positions(3, 41);
    for (const auto budget : {0us, 2000us, std::chrono::microseconds(std::chrono::hours(1))}) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            SCOPED_TRACE("budget " + std::to_string(budget.count()) + " us, position " +
                         std::to_string(i));
            const Position& p = positions[i];
            const auto ranked = ranked_cells(p, budget, i);
            ASSERT_FALSE(ranked.empty());
            if (budget > 1min) {
                EXPECT_EQ(ranked.front().cell, strongest->choose(p, {i, std::nullopt}));
            }
            std::set<int> seen;
            for (const FirstLook& look : ranked) {
                EXPECT_TRUE(legal(p, look.cell));
                EXPECT_TRUE(seen.insert(look.cell.column * 10 + look.cell.row).second)
                    << "cell " << look.cell.column << "," << look.cell.row << " named twice";
                EXPECT_GE(look.value, 0.0);
                EXPECT_LE(look.value, 1.0);
            }
        }
    }
}

} // namespace
} // namespace tamblor
