// The analysis of a game: each stone's loss against the best cell, each
// throw's luck, the summary, and the computer players measured by it.

#include "calibrate.h"
#include "game_run.h"

#include "game/analysis.h"
#include "game/throw_odds.h"
#include "game/value_calibration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace tamblor {
namespace {

GameRecord record_of(const std::string& line) {
    auto parsed = GameRecord::parse_moves(line);
    EXPECT_TRUE(std::holds_alternative<GameRecord>(parsed)) << line;
    return std::get<GameRecord>(parsed);
}

GameAnalysis analysed(const GameRecord& g) {
    auto a = analyse_game(g);
    EXPECT_TRUE(std::holds_alternative<GameAnalysis>(a));
    return std::get<GameAnalysis>(a);
}

struct PlayerGames {
    std::vector<GameRecord> records;
    std::vector<GameAnalysis> analyses;
};

// Seeded games of a computer player, analysed.
PlayerGames analysed_games(std::string_view name, int count) {
    PlayerGames games;
    const auto player = make_player(name);
    for (int i = 0; i < count; ++i) {
        const auto g = lab::play_game(*player, lab::game_seed(4242, i), std::nullopt);
        games.records.push_back(record_of(g.record));
        games.analyses.push_back(analysed(games.records.back()));
    }
    return games;
}

double mean_loss(const PlayerGames& games) {
    std::vector<ActionAnalysis> all;
    for (const GameAnalysis& a : games.analyses)
        all.insert(all.end(), a.actions.begin(), a.actions.end());
    return summarise(all).mean_loss;
}

// A stone's loss is how far its cell falls short of the best legal cell:
// never negative, zero for the best cell; a throw's luck is its luck in the
// position before it; the summary adds them up.
void expect_consistent(const GameAnalysis& g) {
    double lost = 0, luck = 0;
    int stones = 0;
    for (const ActionAnalysis& a : g.actions) {
        EXPECT_NEAR(a.value, position_value(a.after), 1e-9);
        if (!a.is_stone()) {
            EXPECT_EQ(a.luck, throw_luck(a.before, std::get<Throw>(a.move)));
            EXPECT_EQ(a.luck_class, luck_class(a.luck));
            luck += a.luck;
            continue;
        }
        ++stones;
        lost += a.loss;
        const auto cells = value_cells(a.before);
        ASSERT_EQ(static_cast<int>(cells.size()), mask::count(a.before.legal_cells()));
        EXPECT_TRUE(
            std::is_sorted(cells.begin(), cells.end(), [](const CellValue& x, const CellValue& y) {
                return x.value > y.value;
            }));
        const Cell chosen = std::get<Cell>(a.move);
        const auto it = std::find_if(cells.begin(), cells.end(),
                                     [chosen](const CellValue& c) { return c.cell == chosen; });
        ASSERT_NE(it, cells.end());
        EXPECT_EQ(a.chosen, it->value);
        EXPECT_EQ(a.best, cells.front().value);
        EXPECT_EQ(a.best_cell, cells.front().cell);
        EXPECT_GE(a.loss, 0);
        EXPECT_NEAR(a.loss, a.best - a.chosen, 1e-9);
        EXPECT_EQ(a.choice, choice_class(a.loss));
        if (chosen == a.best_cell) {
            EXPECT_EQ(a.loss, 0);
        }
    }
    EXPECT_EQ(g.summary.stones, stones);
    EXPECT_NEAR(g.summary.points_lost, lost, 1e-9);
    EXPECT_NEAR(g.summary.luck_total, luck, 1e-9);
    EXPECT_NEAR(g.summary.mean_loss, stones ? lost / stones : 0, 1e-9);
    EXPECT_EQ(g.summary.rating, rating_of(g.summary.mean_loss));
}

TEST(PlayersAnalysed, MeanLossOrdersTheComputerPlayersAndEachLossIsBestMinusChosen) {
    const PlayerGames random = analysed_games("random", 5);
    const PlayerGames greedy = analysed_games("greedy", 5);
    const PlayerGames lookahead = analysed_games("lookahead", 5);
    EXPECT_GT(mean_loss(random), mean_loss(greedy));
    EXPECT_GT(mean_loss(greedy), mean_loss(lookahead));
    EXPECT_LT(mean_loss(lookahead), 0.5);
    // Valuing every cell again is slow: one game of each player.
    for (const PlayerGames* games : {&random, &greedy, &lookahead})
        expect_consistent(games->analyses.front());
}

// The analysis sees each cell as the strongest player does: its look names
// the cell the player chooses, and that cell loses nothing.
TEST(StrongestLook, NamesThePlayersChoiceWhichLosesNothing) {
    const auto lookahead = make_player("lookahead");
    const GameRecord g = record_of(
        lab::play_game(*make_player("greedy"), lab::game_seed(99, 0), std::nullopt).record);
    Position p;
    std::uint64_t seed = 1000;
    for (const RecordMove& m : g.moves) {
        if (const auto* t = std::get_if<Throw>(&m)) {
            p.throw_dice(*t);
            continue;
        }
        std::vector<FirstLook> looks;
        const Cell choice = deep_look(p, ++seed, looks);
        EXPECT_EQ(choice, lookahead->choose(p, {seed, std::nullopt}));
        const auto cells = value_cells(looks);
        const auto it = std::find_if(cells.begin(), cells.end(),
                                     [choice](const CellValue& c) { return c.cell == choice; });
        ASSERT_NE(it, cells.end());
        EXPECT_EQ(it->value, cells.front().value);
        p.place(std::get<Cell>(m));
    }
}

// Over all 216 throws from one position the lucks cancel out: a throw's
// luck is measured against the mean throw.
TEST(AnalysisLuck, TheLucksOfAllThrowsFromAPositionAverageToZero) {
    const ThrowOdds& odds = throw_odds();
    for (const std::string moves : {"", "t548 r23 r24", "t548 r23 r24 t636 r22 r32"}) {
        SCOPED_TRACE(moves);
        const Position before = std::get<Position>(record_of(moves).play());
        double sum = 0, spread = 0;
        for (const Throw& t : odds.throws) {
            const double luck = throw_luck(before, t);
            sum += luck;
            spread += std::abs(luck);
        }
        EXPECT_NEAR(sum / Throw_Count, 0, 1e-9);
        EXPECT_GT(spread, Throw_Count * 0.1); // throws differ, so their lucks do
    }
}

TEST(AnalysisRecord, AGameInProgressIsAnalysedToItsLastMove) {
    const GameRecord g = record_of("t548 r23 r24 t636 r22");
    const GameAnalysis a = analysed(g);
    ASSERT_EQ(a.actions.size(), g.moves.size());
    for (std::size_t i = 0; i < a.actions.size(); ++i) {
        EXPECT_EQ(a.actions[i].index, i);
        EXPECT_EQ(a.actions[i].move, g.moves[i]);
        const Position before = i > 0 ? a.actions[i - 1].after : Position();
        EXPECT_EQ(a.actions[i].before, before);
    }
    EXPECT_EQ(a.actions.back().after, std::get<Position>(g.play()));
}

TEST(AnalysisRecord, ARefusedMoveGivesTheRecordErrorNamingItsToken) {
    struct Case {
        const char* moves;
        const char* token;
    };
    const Case cases[] = {
        {"t548 r23 r99", "r99"},     // no red neighbour
        {"t548 t636", "t636"},       // a throw while red is to place
        {"t548 r23 r24 r25", "r25"}, // a stone while the dice are to throw
        {"t548 r23 r23", "r23"},     // an occupied cell
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moves);
        const auto result = analyse_game(record_of(c.moves));
        ASSERT_TRUE(std::holds_alternative<RecordError>(result));
        EXPECT_EQ(std::get<RecordError>(result).token, c.token);
        EXPECT_EQ(std::get<RecordError>(result), std::get<RecordError>(record_of(c.moves).play()));
    }
}

TEST(AnalysisRecord, ProgressSeesEveryActionAndStopsWhenAsked) {
    const GameRecord g = record_of("t548 r23 r24 t636 r22 r32");
    std::vector<std::size_t> seen;
    const auto whole =
        analyse_game(g, [&](const ActionAnalysis& a, std::size_t done, std::size_t total) {
            EXPECT_EQ(a.index + 1, done);
            EXPECT_EQ(total, g.moves.size());
            seen.push_back(done);
            return true;
        });
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 2, 3, 4, 5, 6}));
    const auto part = analyse_game(
        g, [](const ActionAnalysis&, std::size_t done, std::size_t) { return done < 3; });
    const GameAnalysis& p = std::get<GameAnalysis>(part);
    ASSERT_EQ(p.actions.size(), 3u);
    EXPECT_EQ(p.summary.stones, 2);
    EXPECT_EQ(p.actions[2].value, std::get<GameAnalysis>(whole).actions[2].value);
}

// The map from estimate to expected score keeps the order of values and
// the ends of the scale, whatever table is pasted in.
TEST(AnalysisCalibration, TheMapRisesAndIsPinnedAtBothEnds) {
    const auto& k = Value_Calibration;
    EXPECT_EQ(k.front().chance, 0);
    EXPECT_EQ(k.front().score, 0);
    EXPECT_EQ(k.back().chance, 1);
    EXPECT_EQ(k.back().score, 100);
    for (std::size_t i = 1; i < k.size(); ++i) {
        EXPECT_GE(k[i].chance, k[i - 1].chance) << i;
        EXPECT_GE(k[i].score, k[i - 1].score) << i;
    }
    double previous = -1;
    for (int i = 0; i <= 1000; ++i) {
        const double v = calibrated(i / 1000.0);
        EXPECT_GE(v, previous) << i;
        previous = v;
    }
}

TEST(AnalysisCalibration, TenthsOffByMoreThanThreePointsFailOnlyWithEnoughPositions) {
    // 200 positions predicted at 55 %: a score of 57.5 % passes, 58.5 % fails,
    // and so does nothing with 199 positions.
    const auto tenth = [](int n, int won_per_thousand) {
        std::vector<lab::ValuedPosition> list;
        for (int i = 0; i < n; ++i)
            list.push_back({55.0, (i * 1000 / n) < won_per_thousand ? 1.0 : 0.0});
        return list;
    };
    struct Case {
        int positions;
        int won_per_thousand;
        bool pass;
    };
    const Case cases[] = {{200, 575, true},
                          {200, 585, false},
                          {200, 515, false},
                          {199, 900, true},
                          {1000, 550, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.positions) + " at " + std::to_string(c.won_per_thousand));
        const auto tenths = lab::tenths_of(tenth(c.positions, c.won_per_thousand));
        EXPECT_EQ(tenths[5].positions, c.positions);
        EXPECT_EQ(lab::tenths_pass(tenths), c.pass);
    }
}

TEST(AnalysisCalibration, TheIsotonicFitNeverFallsAndFollowsTheScores) {
    // Scores that rise with the chance but dip in the middle.
    std::vector<lab::ValuedPosition> list;
    for (int i = 0; i < 1000; ++i) {
        const double chance = i / 1000.0;
        const bool dip = i >= 400 && i < 500;
        list.push_back({chance, dip ? 0.0 : (i % 100 < i / 10 ? 1.0 : 0.0)});
    }
    const auto knots = lab::fit_isotonic(list, 20);
    ASSERT_GE(knots.size(), 2u);
    for (std::size_t i = 1; i < knots.size(); ++i) {
        EXPECT_GT(knots[i].chance, knots[i - 1].chance);
        EXPECT_GE(knots[i].score, knots[i - 1].score);
    }
    EXPECT_LT(knots.front().score, 10);
    EXPECT_GT(knots.back().score, 90);
}

// The rating places a mean loss between the computer players' own.
TEST(AnalysisRating, ThePlayersLossesMarkTheScale) {
    const auto refs = reference_losses();
    ASSERT_EQ(refs.size(), 3u);
    EXPECT_GT(refs[0].mean_loss, refs[1].mean_loss);
    EXPECT_GT(refs[1].mean_loss, refs[2].mean_loss);
    struct Case {
        double loss;
        double rating;
    };
    const Case cases[] = {
        {refs[0].mean_loss * 2, 0},
        {refs[0].mean_loss, 0},
        {(refs[0].mean_loss + refs[1].mean_loss) / 2, 0.5},
        {refs[1].mean_loss, 1},
        {refs[2].mean_loss, 2},
        {refs[2].mean_loss / 2, 2.5},
        {0, 3},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(rating_of(c.loss), c.rating, 1e-9) << c.loss;
}

} // namespace
} // namespace tamblor
