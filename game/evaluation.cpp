#include "game/evaluation.h"

#include "game/evaluation_weights.h"
#include "game/throw_odds.h"

#include <cmath>

namespace tamblor {

namespace {

// Cells whose neighbour on one side is in m; off-board neighbours never are.
struct Sides {
    BoardMask d[4];
    explicit Sides(BoardMask m)
        : d{(m << 1) & mask::Board, (m >> 1) & mask::Board, (m << mask::RowStride) & mask::Board,
            (m >> mask::RowStride) & mask::Board} {}
    BoardMask none() const { return mask::Board & ~(d[0] | d[1] | d[2] | d[3]); }
    BoardMask exactly_one() const {
        const BoardMask a = d[0] ^ d[1], b = d[2] ^ d[3];
        return (a ^ b) & ~((d[0] & d[1]) | (d[2] & d[3]));
    }
    BoardMask exactly_two() const {
        const BoardMask a = d[0] ^ d[1], b = d[2] ^ d[3];
        const BoardMask c1 = d[0] & d[1], c2 = d[2] & d[3];
        return (a & b & ~c1 & ~c2) | (~a & ~b & (c1 ^ c2));
    }
};

// The empty cells red can still reach by growing through empty cells.
BoardMask reachable(BoardMask red, BoardMask empty) {
    BoardMask reach = empty & mask::neighbours(red);
    for (;;) {
        const BoardMask next = reach | (mask::neighbours(reach) & empty);
        if (next == reach)
            return reach;
        reach = next;
    }
}

// How many throws name the cells of one row's pattern, for each row and
// each of the 512 patterns, so a mask is weighed in nine look-ups.
using RowNaming = std::array<std::array<int, 512>, 9>;

RowNaming naming_by_row() {
    RowNaming table{};
    const ThrowOdds& odds = throw_odds();
    for (int r = 0; r < 9; ++r)
        for (int pattern = 0; pattern < 512; ++pattern)
            for (int k = 0; k < 9; ++k)
                if ((pattern >> k) & 1)
                    table[static_cast<std::size_t>(r)][static_cast<std::size_t>(pattern)] +=
                        odds.naming_of(Cell(k + 1, r + 1));
    return table;
}

const RowNaming Naming = naming_by_row();

// The chance, summed over the cells of m, that the next throw names them.
// Rows 1 to 6 lie in the low 64 bits, row 7 straddles the halves.
double naming_weight(BoardMask m) {
    const auto lo = static_cast<std::uint64_t>(m);
    const auto hi = static_cast<std::uint64_t>(m >> 64);
    int sum = 0;
    for (std::size_t r = 0; r < 6; ++r)
        sum += Naming[r][(lo >> (r * mask::RowStride)) & 511];
    sum += Naming[6][((lo >> 60) | (hi << 4)) & 511];
    sum += Naming[7][(hi >> 6) & 511];
    sum += Naming[8][(hi >> 16) & 511];
    return static_cast<double>(sum) / Throw_Count;
}

} // namespace

const std::array<std::string_view, Feature_Count>& feature_names() {
    static const std::array<std::string_view, Feature_Count> names = {
        "bias",          "points",         "free neighbours", "reachable empty",
        "dead empty",    "pocket chance",  "near pockets",    "blue one away",
        "blue two away", "points/reach",   "frontier chance", "reach chance",
        "capture next",  "dead ends",      "stones",          "red stones",
        "points*stones", "frontier/reach",
    };
    return names;
}

Features features(const Position& p) {
    const BoardMask red = p.red();
    const BoardMask blue = p.blue();
    const BoardMask empty = p.empty_cells();
    const BoardMask not_red = mask::Board & ~red;
    const Sides open(not_red);
    const Sides free(empty);
    const BoardMask frontier = empty & mask::neighbours(red);
    const BoardMask reach = reachable(red, empty);
    const double points = p.counts().points;
    const double reach_n = mask::count(reach);
    const double frontier_n = mask::count(frontier);
    // A blue stone whose only side that is not red is empty falls to the
    // next red stone there.
    const BoardMask capturable = blue & open.exactly_one() & ~free.none();
    const double stones = mask::count(red | blue) / 81.0;
    return {
        1.0,
        points,
        frontier_n,
        reach_n,
        static_cast<double>(mask::count(empty & ~reach)),
        naming_weight(empty & open.none()),
        naming_weight(frontier & open.exactly_one()),
        static_cast<double>(mask::count(blue & open.exactly_one())),
        static_cast<double>(mask::count(blue & open.exactly_two())),
        points / (1.0 + reach_n),
        naming_weight(frontier),
        naming_weight(reach),
        static_cast<double>(mask::count(capturable)),
        // Frontier cells that lead nowhere: no empty side of their own.
        static_cast<double>(mask::count(frontier & free.none())),
        stones,
        static_cast<double>(mask::count(red)),
        points * stones,
        frontier_n / (1.0 + reach_n),
    };
}

double evaluate(const Position& p, const Weights& w) {
    switch (p.outcome()) {
    case Outcome::Won:
        return 1.0;
    case Outcome::Lost:
        return 0.0;
    case Outcome::Drawn:
        return 0.5;
    case Outcome::None:
        break;
    }
    const Features f = features(p);
    double z = 0;
    for (std::size_t i = 0; i < f.size(); ++i)
        z += w[i] * f[i];
    return 1.0 / (1.0 + std::exp(-z));
}

double evaluate(const Position& p) {
    return evaluate(p, Fitted_Weights);
}

double evaluate_turn_end(const Position& p) {
    return evaluate(p, Turn_End_Weights);
}

} // namespace tamblor
