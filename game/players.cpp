#include "game/player.h"

#include "game/evaluation.h"
#include "game/seeds.h"
#include "game/throw_odds.h"

#include <algorithm>
#include <array>
#include <vector>

namespace tamblor {

namespace {

constexpr std::array<std::string_view, 3> Names = {"random", "greedy", Strongest_Player};

// A legal cell drawn uniformly by the seed.
class RandomPlayer final : public Player {
public:
    std::string_view name() const override { return Names[0]; }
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
    std::string_view name() const override { return Names[1]; }
    Cell choose(const Position& p, const Request& request) const override {
        const auto list = one_move(p, request.seed);
        return list.empty() ? Cell{} : list.front().cell;
    }
};

// The mean evaluation over the 216 equally likely throws that follow a
// completed turn; exact when the turn ended the game.
double after_throws(const Position& p) {
    if (p.over())
        return evaluate(p);
    const ThrowOdds& odds = throw_odds();
    double sum = 0;
    for (const Throw& t : odds.throws) {
        Position q = p;
        q.throw_dice(t);
        sum += evaluate(q);
    }
    return sum / Throw_Count;
}

using Clock = std::chrono::steady_clock;

// Chooses both stones of a turn together: for each first stone, the best
// second stone by the mean over the throws that follow. Candidates are
// tried in the one-move order, so a budget that runs out still leaves the
// best choice found so far.
class LookaheadPlayer final : public Player {
public:
    std::string_view name() const override { return Names[2]; }
    Cell choose(const Position& p, const Request& request) const override {
        const auto order = one_move(p, request.seed);
        if (order.empty())
            return {};
        std::optional<Clock::time_point> deadline;
        if (request.budget)
            deadline = Clock::now() + *request.budget;
        const auto out_of_time = [&] { return deadline && Clock::now() >= *deadline; };
        Cell best = order.front().cell;
        double best_value = -1;
        for (const Scored& first : order) {
            if (out_of_time())
                break;
            const double v = value_of(p, first.cell, out_of_time);
            if (v > best_value) {
                best_value = v;
                best = first.cell;
            }
        }
        return best;
    }

private:
    template <class Stop>
    static double value_of(const Position& p, Cell c, const Stop& out_of_time) {
        Position q = p;
        q.place(c);
        if (q.over() || p.turn() == Turn::SecondDraw)
            return after_throws(q);
        double best = -1;
        for (BoardMask m = q.legal_cells(); m != 0; m &= m - 1) {
            Position r = q;
            r.place(mask::cell_of(mask::lowest(m)));
            best = std::max(best, after_throws(r));
            if (out_of_time())
                break;
        }
        return best;
    }
};

} // namespace

std::span<const std::string_view> player_names() {
    return Names;
}

std::unique_ptr<Player> make_player(std::string_view name) {
    if (name == Names[0])
        return std::make_unique<RandomPlayer>();
    if (name == Names[1])
        return std::make_unique<GreedyPlayer>();
    if (name == Names[2])
        return std::make_unique<LookaheadPlayer>();
    return nullptr;
}

Cell best_cell(const Position& p, std::chrono::microseconds budget, std::uint64_t seed) {
    static const LookaheadPlayer strongest;
    return strongest.choose(p, {seed, budget});
}

} // namespace tamblor
