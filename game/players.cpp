#include "game/player.h"

#include "game/evaluation.h"
#include "game/seeds.h"
#include "game/throw_odds.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace tamblor {

namespace {

// A legal cell drawn uniformly by the seed.
class RandomPlayer final : public Player {
public:
    std::string_view name() const override { return "random"; }
    Cell choose(const Position& p, const Request& request) const override {
        const BoardMask legal = p.legal_cells();
        if (legal == 0)
            return {};
        return mask::nth(legal, static_cast<int>(mix64(request.seed) % mask::count(legal)));
    }
};

struct Scored {
    Cell cell;
    double value = 0;
};

// Every legal cell with the evaluation of the position right after it,
// best first; equal values keep the seed's order so ties vary with it.
std::vector<Scored> one_move(const Position& p, std::uint64_t seed) {
    std::vector<Scored> list;
    for (BoardMask m = p.legal_cells(); m != 0; m &= m - 1) {
        Position q = p;
        const Cell c = mask::cell_of(mask::lowest(m));
        q.place(c);
        list.push_back({c, evaluate(q)});
    }
    const std::uint64_t tie = mix64(seed);
    std::stable_sort(list.begin(), list.end(), [tie](const Scored& x, const Scored& y) {
        if (x.value != y.value)
            return x.value > y.value;
        return (mix64(tie ^ mask::bit_of(x.cell)) < mix64(tie ^ mask::bit_of(y.cell)));
    });
    return list;
}

// The cell whose position right after it evaluates best.
class GreedyPlayer final : public Player {
public:
    std::string_view name() const override { return "greedy"; }
    Cell choose(const Position& p, const Request& request) const override {
        const auto list = one_move(p, request.seed);
        return list.empty() ? Cell{} : list.front().cell;
    }
};

// The mean of value(position after the throw) over the 216 equally likely
// throws that follow a completed turn. Throws that land blue stones on the
// same empty cells lead to the same position, so each such group is valued
// once and weighed by its size.
template <class Value, class Stop>
std::optional<double> over_throws(const Position& p, const Value& value, const Stop& stop) {
    const ThrowOdds& odds = throw_odds();
    const BoardMask empty = p.empty_cells();
    std::array<std::pair<BoardMask, int>, Throw_Count> landed;
    for (std::size_t i = 0; i < landed.size(); ++i)
        landed[i] = {odds.named[i] & empty, static_cast<int>(i)};
    std::sort(landed.begin(), landed.end());
    double sum = 0;
    for (std::size_t i = 0; i < landed.size();) {
        std::size_t j = i + 1;
        while (j < landed.size() && landed[j].first == landed[i].first)
            ++j;
        Position q = p;
        q.throw_dice(odds.throws[static_cast<std::size_t>(landed[i].second)]);
        sum += static_cast<double>(j - i) * value(q);
        if (stop())
            return std::nullopt;
        i = j;
    }
    return sum / Throw_Count;
}

// The mean evaluation over the throws that follow a completed turn; exact
// when the turn ended the game.
double after_throws(const Position& p) {
    if (p.over())
        return evaluate(p);
    const auto never = [] { return false; };
    return *over_throws(
        p, [](const Position& q) { return evaluate(q); }, never);
}

// One way to complete the turn begun in the position searched: the stone to
// place now and the position at the turn's end.
struct Completion {
    Cell first;
    Position end;
    double value = 0;
};

CellList cells_of(BoardMask m) {
    CellList list;
    for (; m != 0; m &= m - 1)
        list.push(mask::cell_of(mask::lowest(m)));
    return list;
}

// Calls visit(first, end) for each distinct end of the turn that begins or
// goes on in p, trying the stones to place now in the order given. Two
// stones placed in either order leave the same position, visited once under
// the first stone tried first: a pair is skipped when its second stone was
// tried as a first stone before and that stone alone did not end the game
// (a first stone that ends the game leaves one red stone fewer, another
// end). A cell freed by a capture was never a first stone, so its pair is
// always new. Stops early when visit returns false.
template <class Visit>
void each_completion(const Position& p, const CellList& firsts, const Visit& visit) {
    const bool pair = p.turn() != Turn::SecondDraw;
    BoardMask tried = 0;
    for (const Cell first : firsts) {
        Position q = p;
        q.place(first);
        if (!pair || q.over()) {
            if (!visit(first, q))
                return;
            continue;
        }
        for (BoardMask n = q.legal_cells() & ~tried; n != 0; n &= n - 1) {
            Position r = q;
            r.place(mask::cell_of(mask::lowest(n)));
            if (!visit(first, r))
                return;
        }
        tried |= mask::of(first);
    }
}

// The best turn red can play in a position after a throw, valued by the
// evaluation of turn ends; exact when the game is over.
double best_turn(const Position& p) {
    if (p.over())
        return evaluate(p);
    double best = 0;
    each_completion(p, cells_of(p.legal_cells()), [&best](Cell, const Position& end) {
        best = std::max(best, end.over() ? evaluate(end) : evaluate_turn_end(end));
        return true;
    });
    return best;
}

// The same, but the best `keep` turns by the evaluation of turn ends are
// valued again by the mean evaluation over the throw that follows them, as
// the first look values the turn being chosen.
double best_turn_deeper(const Position& p, std::size_t keep) {
    if (p.over())
        return evaluate(p);
    std::array<std::pair<double, Position>, 4> top{};
    std::size_t n = 0;
    keep = std::min(keep, top.size());
    if (keep == 0)
        return best_turn(p);
    each_completion(p, cells_of(p.legal_cells()), [&](Cell, const Position& end) {
        const double v = end.over() ? evaluate(end) : evaluate_turn_end(end);
        if (n < keep) {
            top[n++] = {v, end};
        } else if (v > top[keep - 1].first) {
            top[keep - 1] = {v, end};
        } else {
            return true;
        }
        for (std::size_t i = n - 1; i > 0 && top[i].first > top[i - 1].first; --i)
            std::swap(top[i], top[i - 1]);
        return true;
    });
    double best = 0;
    for (std::size_t i = 0; i < n; ++i)
        best = std::max(best, after_throws(top[i].second));
    return best;
}

using Clock = std::chrono::steady_clock;

// Chooses both stones of a turn together. Every way to complete the turn is
// valued by the mean evaluation over the 216 throws that follow; the best
// few are then valued again over two throws, with the best turn between
// them. Stones are tried in the one-move order, so a budget that runs out
// still leaves the best choice found so far.
class LookaheadPlayer final : public Player {
public:
    LookaheadPlayer(std::string_view name, LookaheadDepth depth) : m_name(name), m_depth(depth) {}
    std::string_view name() const override { return m_name; }
    Cell choose(const Position& p, const Request& request) const override {
        return decide(p, request, nullptr);
    }

    // The turns as choose() values them, for the analysis: every way to
    // complete the turn by the first look, best first, and the values over
    // two throws of the first `second.size()` of them.
    struct Look {
        std::vector<Completion> turns;
        std::vector<double> second;
    };
    Cell look(const Position& p, std::uint64_t seed, Look& seen) const {
        return decide(p, {seed, std::nullopt}, &seen);
    }

private:
    Cell decide(const Position& p, const Request& request, Look* seen) const {
        const auto order = one_move(p, request.seed);
        if (order.empty())
            return {};
        std::optional<Clock::time_point> deadline;
        if (request.budget)
            deadline = Clock::now() + *request.budget;
        const auto out_of_time = [&] { return deadline && Clock::now() >= *deadline; };
        CellList firsts;
        for (const Scored& s : order)
            firsts.push(s.cell);
        Look own;
        std::vector<Completion>& turns = (seen ? *seen : own).turns;
        each_completion(p, firsts, [&](Cell first, const Position& end) {
            if (out_of_time())
                return false;
            turns.push_back({first, end, after_throws(end)});
            return true;
        });
        if (turns.empty())
            return order.front().cell;
        // Equal values keep the one-move order of their first stones.
        std::stable_sort(turns.begin(), turns.end(), [](const Completion& x, const Completion& y) {
            return x.value > y.value;
        });
        if (out_of_time())
            return turns.front().first;
        return second_look(turns, out_of_time, (seen ? *seen : own).second);
    }

    template <class Stop>
    Cell second_look(const std::vector<Completion>& turns, const Stop& out_of_time,
                     std::vector<double>& second) const {
        std::size_t k = std::min(turns.size(), m_depth.least);
        while (k < std::min(turns.size(), m_depth.most) &&
               turns.front().value - turns[k].value <= m_depth.margin)
            ++k;
        const std::size_t inner = m_depth.inner;
        const auto value = [inner](const Position& q) {
            return inner == 0 ? best_turn(q) : best_turn_deeper(q, inner);
        };
        Cell best = turns.front().first;
        double best_value = -1;
        for (std::size_t i = 0; i < k; ++i) {
            // Out of time: the best of those valued over two throws so far,
            // which is the best by one throw when none is.
            const Position& end = turns[i].end;
            const auto v = end.over() ? std::optional<double>(evaluate(end))
                                      : over_throws(end, value, out_of_time);
            if (!v)
                return best;
            second.push_back(*v);
            if (*v > best_value) {
                best_value = *v;
                best = turns[i].first;
            }
        }
        return best;
    }

    std::string_view m_name;
    LookaheadDepth m_depth;
};

// The look-aheads by name: the earlier one, whose red reply within the
// second throw is valued by the evaluation of turn ends, kept for
// comparison; then the strongest, which takes the best five turns to the
// second throw and values its reply there, its best turn, over the throw
// after it, as the first look values its own turns.
constexpr std::array<std::string_view, 4> Names = {"random", "greedy", "lookahead-top3",
                                                   Strongest_Player};
constexpr std::array<LookaheadDepth, 2> Depths = {{{3, 3, 0, 0}, {5, 5, 0, 1}}};

} // namespace

std::span<const std::string_view> player_names() {
    return Names;
}

std::unique_ptr<Player> make_player(std::string_view name) {
    if (name == Names[0])
        return std::make_unique<RandomPlayer>();
    if (name == Names[1])
        return std::make_unique<GreedyPlayer>();
    for (std::size_t i = 2; i < Names.size(); ++i)
        if (name == Names[i])
            return std::make_unique<LookaheadPlayer>(Names[i], Depths[i - 2]);
    return nullptr;
}

namespace {

const LookaheadPlayer& strongest() {
    static const LookaheadPlayer player(Strongest_Player, Depths.back());
    return player;
}

// Each way to complete the turn was valued once, under the stone tried
// first; its value belongs to both of its stones, for either may be placed
// first, unless the other one alone would end the game.
std::vector<FirstLook> cell_values(const Position& p, const LookaheadPlayer::Look& seen,
                                   bool deep) {
    std::vector<FirstLook> looks;
    BoardMask ends_alone = 0;
    const BoardMask legal = p.legal_cells();
    for (BoardMask m = legal; m != 0; m &= m - 1) {
        const Cell c = mask::cell_of(mask::lowest(m));
        looks.push_back({c, -1, false});
        Position q = p;
        q.place(c);
        if (q.over())
            ends_alone |= mask::of(c);
    }
    const auto credit = [&looks](Cell c, double v, bool exact) {
        for (FirstLook& look : looks)
            if (look.cell == c) {
                if (v > look.value)
                    look = {c, v, exact};
                return;
            }
    };
    // A turn the player did not take to the second look ranked below every
    // one it did, and keeps that rank: it is worth at most the least of them.
    double cap = 1;
    if (deep)
        for (const double v : seen.second)
            cap = std::min(cap, v);
    for (std::size_t i = 0; i < seen.turns.size(); ++i) {
        const Completion& t = seen.turns[i];
        const bool deeper = deep && i < seen.second.size();
        const double v =
            deeper ? seen.second[i] : (t.end.over() ? t.value : std::min(t.value, cap));
        credit(t.first, v, t.end.over());
        const BoardMask second = t.end.red() & ~p.red() & ~mask::of(t.first) & legal & ~ends_alone;
        if (second != 0)
            credit(mask::cell_of(mask::lowest(second)), v, t.end.over());
    }
    return looks;
}

} // namespace

std::vector<FirstLook> first_look(const Position& p) {
    LookaheadPlayer::Look seen;
    each_completion(p, cells_of(p.legal_cells()), [&seen](Cell first, const Position& end) {
        seen.turns.push_back({first, end, after_throws(end)});
        return true;
    });
    return cell_values(p, seen, false);
}

Cell deep_look(const Position& p, std::uint64_t seed, std::vector<FirstLook>& cells) {
    LookaheadPlayer::Look seen;
    const Cell choice = strongest().look(p, seed, seen);
    cells = cell_values(p, seen, true);
    return choice;
}

double second_look_value(const Position& p) {
    if (p.over())
        return evaluate(p);
    return *over_throws(
        p, [](const Position& q) { return best_turn_deeper(q, Depths.back().inner); },
        [] { return false; });
}

double turn_end_value(const Position& p) {
    return after_throws(p);
}

std::unique_ptr<Player> make_lookahead(std::string_view name, LookaheadDepth depth) {
    return std::make_unique<LookaheadPlayer>(name, depth);
}

Cell best_cell(const Position& p, std::chrono::microseconds budget, std::uint64_t seed) {
    return strongest().choose(p, {seed, budget});
}

} // namespace tamblor
