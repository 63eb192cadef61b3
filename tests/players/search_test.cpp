// The look-ahead's choice worked out here again the plain way, from the
// evaluation, the list of throws and the rules alone: every order of two
// stones, every one of the 216 throws, no merging of equal positions.

#include "positions.h"

#include "game/evaluation.h"
#include "game/player.h"
#include "game/throw_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace tamblor {
namespace {

// A way to end the turn begun in the position, with the stone placed now.
struct End {
    Cell first;
    Position end;
    double one = 0; // mean evaluation over the next throw
    double two = 0; // mean over the next throw of the best turn after it
};

// Every sequence of the turn's remaining stones, first stone included.
std::vector<std::pair<Cell, Position>> turn_ends(const Position& p) {
    std::vector<std::pair<Cell, Position>> ends;
    for (BoardMask m = p.legal_cells(); m != 0; m &= m - 1) {
        const Cell first = mask::cell_of(mask::lowest(m));
        Position q = p;
        q.place(first);
        if (q.over() || p.turn() == Turn::SecondDraw) {
            ends.emplace_back(first, q);
            continue;
        }
        for (BoardMask n = q.legal_cells(); n != 0; n &= n - 1) {
            Position r = q;
            r.place(mask::cell_of(mask::lowest(n)));
            ends.emplace_back(first, r);
        }
    }
    return ends;
}

template <class Value> double mean_over_throws(const Position& p, Value value) {
    if (p.over())
        return evaluate(p);
    double sum = 0;
    for (const Throw& t : throw_odds().throws) {
        Position q = p;
        q.throw_dice(t);
        sum += value(q);
    }
    return sum / Throw_Count;
}

double one_throw(const Position& p) {
    return evaluate(p);
}

double best_turn(const Position& p) {
    if (p.over())
        return evaluate(p);
    double best = 0;
    for (const auto& [first, end] : turn_ends(p))
        best = std::max(best, end.over() ? evaluate(end) : evaluate_turn_end(end));
    return best;
}

// Red's reply valued one throw deeper: the `inner` best turn ends by the
// evaluation of turn ends, each by the mean evaluation over the next throw.
double best_turn_deeper(const Position& p, std::size_t inner) {
    if (p.over())
        return evaluate(p);
    std::vector<std::pair<double, Position>> ends;
    for (const auto& [first, end] : turn_ends(p))
        ends.emplace_back(end.over() ? evaluate(end) : evaluate_turn_end(end), end);
    std::sort(ends.begin(), ends.end(),
              [](const auto& x, const auto& y) { return x.first > y.first; });
    double best = 0;
    for (std::size_t i = 0; i < std::min(inner, ends.size()); ++i)
        best = std::max(best, mean_over_throws(ends[i].second, one_throw));
    return best;
}

struct SearchCase {
    std::string_view player; // a registered name, or empty for `depth` alone
    LookaheadDepth depth;    // how the player is meant to search
    int per_turn_state;      // positions of each turn state to check
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << (c.player.empty() ? "unnamed" : c.player) << " least " << c.depth.least << " most "
        << c.depth.most << " margin " << c.depth.margin << " inner " << c.depth.inner;
}

class LookaheadSearch : public testing::TestWithParam<SearchCase> {};

// The best ends by one throw, how many of them the depth takes to a second
// throw, and how that throw ranks them.
TEST_P(LookaheadSearch, ChoosesTheBestOfItsCandidatesOverTwoThrows) {
    const SearchCase c = GetParam();
    const auto player = c.player.empty() ? make_lookahead("test", c.depth) : make_player(c.player);
    ASSERT_NE(player, nullptr);
    int first_stones = 0, second_stones = 0, widened = 0;
    for (const Position& p : test::decision_positions(3, 21)) {
        const bool second = p.turn() == Turn::SecondDraw;
        if (p.turn() == Turn::FreeDraw ||
            (second ? second_stones : first_stones) >= c.per_turn_state)
            continue;
        std::vector<End> ends;
        for (const auto& [first, end] : turn_ends(p)) {
            const bool again =
                std::any_of(ends.begin(), ends.end(), [&](const End& e) { return e.end == end; });
            if (!again)
                ends.push_back({first, end, mean_over_throws(end, one_throw), 0});
        }
        std::sort(ends.begin(), ends.end(),
                  [](const End& x, const End& y) { return x.one > y.one; });
        std::size_t k = std::min(ends.size(), c.depth.least);
        while (k < std::min(ends.size(), c.depth.most) &&
               ends.front().one - ends[k].one <= c.depth.margin)
            ++k;
        // A tie at the edge of the candidates leaves the pick to the seed.
        if (ends.size() > k && ends[k - 1].one == ends[k].one)
            continue;
        widened += k > c.depth.least;
        ends.resize(k);
        double best = -1;
        for (End& e : ends) {
            e.two = c.depth.inner == 0 ? mean_over_throws(e.end, best_turn)
                                       : mean_over_throws(e.end, [&](const Position& q) {
                                             return best_turn_deeper(q, c.depth.inner);
                                         });
            best = std::max(best, e.two);
        }
        // Any first stone of a best end will do: the other order reaches it.
        const Cell chosen = player->choose(p, {1, std::nullopt});
        const bool leads_to_best = std::any_of(ends.begin(), ends.end(), [&](const End& e) {
            if (std::abs(e.two - best) > 1e-12)
                return false;
            for (const auto& [first, end] : turn_ends(p))
                if (first == chosen && end == e.end)
                    return true;
            return false;
        });
        EXPECT_TRUE(leads_to_best) << "position " << first_stones + second_stones << " cell "
                                   << int(chosen.column) << "," << int(chosen.row);
        ++(second ? second_stones : first_stones);
    }
    EXPECT_EQ(first_stones, c.per_turn_state);
    EXPECT_EQ(second_stones, c.per_turn_state);
    // A margin wide enough to matter must have taken more than the least.
    if (c.depth.margin > 0.01) {
        EXPECT_GT(widened, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Players, LookaheadSearch,
                         testing::Values(SearchCase{"lookahead-top3", {3, 3, 0, 0}, 6},
                                         SearchCase{"lookahead", {5, 5, 0, 1}, 3},
                                         SearchCase{"", {1, 12, 0.03, 0}, 6},
                                         SearchCase{"", {2, 2, 0, 2}, 3}));

} // namespace
} // namespace tamblor
