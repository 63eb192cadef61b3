/*
 * Plays seeded games and compares the value the analysis gives each position along the way with
 * the score the game finally reached, or fits a monotone map from raw chance to score.
 * calibrate_command collects ValuedPosition pairs per game in parallel; each game writes only its
 * own slot of per_game, so no lock is needed. The pairs are then joined in game order. When
 * checking, tenths_of buckets them by value and tenths_pass judges the buckets; when fitting,
 * fit_isotonic pools them into knots and knots_text prints those as C++ source.
 */
#include "calibrate.h"

#include "game_run.h"
#include "parallel.h"

#include "game/analysis.h"
#include "game/seeds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace tamblor::lab {

// Each value picks its tenth by integer division by 10, clamped to 0..9. A value of 37.5 goes to
// tenth 3, and 100 shares tenth 9 with 90 to 99.9; a negative value lands in tenth 0. Sums are
// kept first and divided into means afterwards.
std::vector<Tenth> tenths_of(const std::vector<ValuedPosition>& positions) {
    std::vector<Tenth> tenths(10);
    for (const ValuedPosition& v : positions) {
        const auto k = static_cast<std::size_t>(std::clamp(static_cast<int>(v.value / 10), 0, 9));
        ++tenths[k].positions;
        tenths[k].predicted += v.value;
        // Scores are 0, 0.5 or 1, so they are scaled to percent to share a unit with the predicted
        // value.
        tenths[k].observed += v.score * 100;
    }
    // Empty tenths keep their zero means instead of dividing by zero.
    for (Tenth& t : tenths)
        if (t.positions > 0) {
            t.predicted /= static_cast<double>(t.positions);
            t.observed /= static_cast<double>(t.positions);
        }
    return tenths;
}

// A tenth fails only when it holds at least Checked_Tenth_Positions positions and its difference
// exceeds the tolerance in either direction. Thinner tenths never fail, so a run with few
// positions passes.
bool tenths_pass(const std::vector<Tenth>& tenths) {
    return std::none_of(tenths.begin(), tenths.end(), [](const Tenth& t) {
        return t.positions >= Checked_Tenth_Positions &&
               std::abs(t.difference()) > Calibration_Tolerance;
    });
}

// Sorting by value makes each equal-count bin a run of neighbouring values. Bin b takes indices
// b*n/count up to (b+1)*n/count, so n = 10 and count = 4 give bins of 2, 3, 2 and 3 positions.
// When n is below count some bins are empty and are skipped, and bins below 1 count as 1.
std::vector<Knot> fit_isotonic(std::vector<ValuedPosition> positions, int bins) {
    std::sort(positions.begin(), positions.end(),
              [](const ValuedPosition& x, const ValuedPosition& y) { return x.value < y.value; });
    // Sums rather than means, so merging two blocks is plain addition and every mean stays
    // weighted by its number of positions.
    struct Block {
        double weight = 0, chance = 0, score = 0; // sums
    };
    std::vector<Block> blocks;
    const std::size_t n = positions.size();
    const auto count = static_cast<std::size_t>(std::max(1, bins));
    for (std::size_t b = 0; b < count; ++b) {
        Block block;
        for (std::size_t i = b * n / count; i < (b + 1) * n / count; ++i) {
            block.weight += 1;
            block.chance += positions[i].value;
            block.score += positions[i].score * 100;
        }
        if (block.weight == 0)
            continue;
        blocks.push_back(block);
        // Pool adjacent violators: merge while the mean score falls.
        while (blocks.size() > 1) {
            Block& last = blocks.back();
            Block& prev = blocks[blocks.size() - 2];
            if (prev.score / prev.weight <= last.score / last.weight)
                break;
            prev.weight += last.weight;
            prev.chance += last.chance;
            prev.score += last.score;
            blocks.pop_back();
        }
    }
    // Inside a run of pooled blocks of one score only its ends are knots.
    std::vector<Knot> knots;
    // A knot between two knots of the same score is overwritten rather than kept. Scores 40, 55,
    // 55, 55 leave three knots: 40, the first 55 and the last 55. Pooling merges only on a
    // strictly higher predecessor, so equal neighbouring means can occur.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Knot k{blocks[i].chance / blocks[i].weight, blocks[i].score / blocks[i].weight};
        const bool inside = knots.size() >= 2 && knots.back().score == k.score &&
                            knots[knots.size() - 2].score == k.score;
        if (inside)
            knots.back() = k;
        else
            knots.push_back(k);
    }
    return knots;
}

namespace {

// Two fixed end knots, (0, 0) and (1, 100), frame the fitted ones, which is why the declared array
// size is knots.size() + 2.
std::string knots_text(const std::vector<Knot>& knots, long long games, std::uint64_t seed,
                       std::size_t positions, double seconds) {
    char line[200];
    std::string text;
    std::snprintf(
        line, sizeof line,
        "// tamblor-lab calibrate --fit --games %lld --seed %llu: %zu positions, %.0f s\n", games,
        static_cast<unsigned long long>(seed), positions, seconds);
    text += line;
    std::snprintf(line, sizeof line,
                  "inline constexpr std::array<CalibrationKnot, %zu> Value_Calibration = {{\n",
                  knots.size() + 2);
    text += line;
    text += "    {0.0, 0.0},\n";
    for (const Knot& k : knots) {
        std::snprintf(line, sizeof line, "    {%.4f, %.2f},\n", k.chance, k.score);
        text += line;
    }
    return text + "    {1.0, 100.0},\n}};\n";
}

} // namespace

int calibrate_command(long long games, std::uint64_t seed, int threads, bool fit, bool json,
                      std::ostream& out) {
    std::vector<std::vector<ValuedPosition>> per_game(static_cast<std::size_t>(games));
    const auto start = std::chrono::steady_clock::now();
    run_parallel(games, threads, "games", [&](long long i) {
        // The game `play` plays for this seed: the player's own look at each
        // decision both chooses and values it.
        auto& mine = per_game[static_cast<std::size_t>(i)];
        const std::uint64_t seed_i = game_seed(seed, i);
        // The dice use the stream derive_seed(seed_i, 0), while each decision gets its own stream
        // from ++decision, starting at 1, so dice and searches draw from separate derived seeds.
        ClockRandom dice(derive_seed(seed_i, 0));
        std::uint64_t decision = 0;
        Position p;
        std::vector<FirstLook> looks;
        while (!p.over()) {
            if (!p.Spieler()) {
                // A new game's value is the same in every game: the mean of
                // the values after the first throw, which are checked.
                if (p.turn() != Turn::FirstThrow) {
                    const double raw = second_look_value(p);
                    // When fitting, the raw value is stored. When checking, calibrated() of it is
                    // stored, the percent scale tenths_of buckets.
                    mine.push_back({fit ? raw : calibrated(raw), 0});
                }
                p.throw_dice(Wurf_Neu(dice));
                continue;
            }
            // The position is valued by the highest raw value and the highest percent_of among the
            // looks deep_look fills. Both maxima start at 0, so an empty list gives 0.
            const Cell c = deep_look(p, derive_seed(seed_i, ++decision), looks);
            double raw = 0, value = 0;
            for (const FirstLook& look : looks) {
                raw = std::max(raw, look.value);
                value = std::max(value, percent_of(look));
            }
            mine.push_back({fit ? raw : value, 0});
            p.place(c);
        }
        const double score = p.outcome() == Outcome::Won     ? 1.0
                             : p.outcome() == Outcome::Drawn ? 0.5
                                                             : 0.0;
        // The score is known only once the game is over, so it is written back into every position
        // of this game. Until then each score field holds 0.
        for (ValuedPosition& v : mine)
            v.score = score;
    });
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::vector<ValuedPosition> all;
    // Joined in game order, so the pooled data do not depend on which thread finished first.
    for (const auto& g : per_game)
        all.insert(all.end(), g.begin(), g.end());
    // Fit mode prints only the knots, ignores json and returns 0.
    if (fit) {
        out << knots_text(fit_isotonic(all), games, seed, all.size(), seconds);
        return 0;
    }
    const std::vector<Tenth> tenths = tenths_of(all);
    const bool pass = tenths_pass(tenths);
    char line[200];
    if (json) {
        std::snprintf(line, sizeof line,
                      "{\"command\": \"calibrate\", \"games\": %lld, \"seed\": %llu, "
                      "\"positions\": %zu, \"wall_seconds\": %.1f, \"tenths\": [",
                      games, static_cast<unsigned long long>(seed), all.size(), seconds);
        out << line;
        for (std::size_t k = 0; k < tenths.size(); ++k) {
            const Tenth& t = tenths[k];
            std::snprintf(line, sizeof line,
                          "%s{\"from\": %zu, \"to\": %zu, \"positions\": %lld, \"predicted\": "
                          "%.2f, \"observed\": %.2f, \"difference\": %.2f}",
                          k ? ", " : "", k * 10, k * 10 + 10, t.positions, t.predicted, t.observed,
                          t.difference());
            out << line;
        }
        out << "], \"calibrated\": " << (pass ? "true" : "false") << "}\n";
        return pass ? 0 : 1;
    }
    std::snprintf(line, sizeof line, "seed %llu, %lld games, %zu positions, %.1f s wall time\n",
                  static_cast<unsigned long long>(seed), games, all.size(), seconds);
    out << line << "tenth     positions  predicted  observed  difference\n";
    for (std::size_t k = 0; k < tenths.size(); ++k) {
        const Tenth& t = tenths[k];
        // The row's "off" mark repeats the test in tenths_pass, so the marked rows are exactly
        // those that make the run fail.
        std::snprintf(line, sizeof line, "%3zu-%-3zu %11lld %10.2f %9.2f %+11.2f%s\n", k * 10,
                      k * 10 + 10, t.positions, t.predicted, t.observed, t.difference(),
                      t.positions >= Checked_Tenth_Positions &&
                              std::abs(t.difference()) > Calibration_Tolerance
                          ? "  off"
                          : "");
        out << line;
    }
    out << (pass ? "calibrated: every tenth with 200 or more positions is within 3 points\n"
                 : "not calibrated: a tenth with 200 or more positions is off by more than 3 "
                   "points\n");
    return pass ? 0 : 1;
}

} // namespace tamblor::lab
