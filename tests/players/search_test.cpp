// The look-ahead's choice worked out here again the plain way, from the
// evaluation, the list of throws and the rules alone: every order of two
// stones, every one of the 216 throws, no merging of equal positions.

#include "positions.h"

#include "game/evaluation.h"
#include "game/player.h"
#include "game/throw_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// The three best ends by one throw, and how the second throw ranks them.
TEST(LookaheadSearch, ChoosesTheBestOfTheTopThreeOverTwoThrows) {
    const auto lookahead = make_player("lookahead");
    int first_stones = 0, second_stones = 0;
    for (const Position& p : test::decision_positions(3, 21)) {
        const bool second = p.turn() == Turn::SecondDraw;
        if (p.turn() == Turn::FreeDraw || (second ? second_stones : first_stones) >= 6)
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
        // A tie at the edge of the three leaves the pick to the seed.
        if (ends.size() > 3 && ends[2].one == ends[3].one)
            continue;
        ends.resize(std::min<std::size_t>(ends.size(), 3));
        double best = -1;
        for (End& e : ends) {
            e.two = mean_over_throws(e.end, best_turn);
            best = std::max(best, e.two);
        }
        // Any first stone of a best end will do: the other order reaches it.
        const Cell chosen = lookahead->choose(p, {1, std::nullopt});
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
    EXPECT_EQ(first_stones, 6);
    EXPECT_EQ(second_stones, 6);
}

} // namespace
} // namespace tamblor
