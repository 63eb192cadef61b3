/*
 * Fits logistic weights for the evaluation features from self-play. fit_command plays seeded games
 * with one player and collects feature samples at two kinds of position. Each sample is labelled
 * with its game's score once the game ends. One weight vector per kind is then fitted with
 * fit_logistic, which takes Newton steps and solves each one with solve. The result is printed as
 * two C++ Weights definitions.
 */
#include "fit.h"

#include "game_run.h"
#include "parallel.h"

#include <cmath>
#include <cstdio>

namespace tamblor::lab {

namespace {

constexpr int K = Feature_Count;
using Matrix = std::array<std::array<double, K>, K>;

// Solves a x = b by Gaussian elimination with partial pivoting.
Weights solve(Matrix a, Weights b) {
    // a and b are taken by value, so the caller's matrix stays untouched. For each column the row
    // with the largest magnitude becomes the pivot before the rows below are eliminated. Back
    // substitution then runs from the last row up.
    for (int c = 0; c < K; ++c) {
        int pivot = c;
        for (int r = c + 1; r < K; ++r)
            if (std::abs(a[r][c]) > std::abs(a[pivot][c]))
                pivot = r;
        std::swap(a[c], a[pivot]);
        std::swap(b[c], b[pivot]);
        for (int r = c + 1; r < K; ++r) {
            const double f = a[r][c] / a[c][c];
            for (int j = c; j < K; ++j)
                a[r][j] -= f * a[c][j];
            b[r] -= f * b[c];
        }
    }
    Weights x{};
    for (int r = K - 1; r >= 0; --r) {
        double s = b[r];
        for (int j = r + 1; j < K; ++j)
            s -= a[r][j] * x[j];
        x[r] = s / a[r][r];
    }
    return x;
}

} // namespace

// Newton's method on the mean log-likelihood with a small ridge penalty. The gradient is the mean
// of (outcome - p) times f, the Hessian the mean of p(1 - p) f fᵀ, and the step solves H step =
// gradient. It runs a fixed number of iterations with no convergence test. From zero weights every
// p is 0.5 on the first pass, and draw labels of 0.5 fit the same form.
Weights fit_logistic(const std::vector<Sample>& samples, int iterations) {
    constexpr double Ridge = 1e-4;
    Weights w{};
    const double n = static_cast<double>(samples.size());
    for (int it = 0; it < iterations; ++it) {
        Weights gradient{};
        Matrix hess{};
        for (const Sample& s : samples) {
            double z = 0;
            for (int i = 0; i < K; ++i)
                z += w[i] * s.f[i];
            const double p = 1 / (1 + std::exp(-z));
            const double v = p * (1 - p);
            for (int i = 0; i < K; ++i) {
                gradient[i] += (s.outcome - p) * s.f[i] / n;
                for (int j = 0; j < K; ++j)
                    hess[i][j] += v * s.f[i] * s.f[j] / n;
            }
        }
        for (int i = 0; i < K; ++i) {
            // Adding Ridge to the diagonal keeps the Hessian invertible even when a feature never
            // varies. With no samples the gradient is -Ridge times zero weights, so the step is
            // zero and the weights stay zero.
            gradient[i] -= Ridge * w[i];
            hess[i][i] += Ridge;
        }
        const Weights step = solve(hess, gradient);
        for (int i = 0; i < K; ++i)
            w[i] += step[i];
    }
    return w;
}

namespace {

std::string weights_text(const char* name, const Weights& w) {
    std::string text = std::string("inline constexpr Weights ") + name + " = {\n";
    char line[128];
    // One line per weight, in feature index order, with the feature's name as a trailing comment.
    for (int i = 0; i < K; ++i) {
        std::snprintf(line, sizeof line, "    %.6g, // %s\n", w[static_cast<std::size_t>(i)],
                      std::string(feature_names()[static_cast<std::size_t>(i)]).c_str());
        text += line;
    }
    return text + "};\n";
}

} // namespace

std::string fit_command(const std::string& player, long long games, std::uint64_t seed,
                        int threads) {
    const auto who = make_player(player);
    // Per game: positions where red begins a turn, and positions where the
    // dice are about to be thrown.
    std::vector<std::array<std::vector<Sample>, 2>> per_game(static_cast<std::size_t>(games));
    run_parallel(games, threads, "fit: games", [&](long long i) {
        auto& mine = per_game[static_cast<std::size_t>(i)];
        // Positions at FirstDraw go to list 0 and positions at Throw to list 1; every other turn
        // is ignored.
        const GameResult g =
            play_game(*who, game_seed(seed, i), std::nullopt, [&](const Position& p) {
                if (p.turn() == Turn::FirstDraw)
                    mine[0].push_back({features(p), 0});
                else if (p.turn() == Turn::Throw)
                    mine[1].push_back({features(p), 0});
            });
        // The label is set after the game ends (win 1, draw 0.5, loss 0) for every sample in both
        // lists.
        const double label = g.outcome == Outcome::Won     ? 1.0
                             : g.outcome == Outcome::Drawn ? 0.5
                                                           : 0.0;
        for (auto& list : mine)
            for (Sample& s : list)
                s.outcome = label;
    });
    std::array<std::vector<Sample>, 2> all;
    // Joined in game order, so the samples do not depend on thread timing.
    for (const auto& g : per_game)
        for (std::size_t k = 0; k < 2; ++k)
            all[k].insert(all[k].end(), g[k].begin(), g[k].end());
    std::string text = "// tamblor-lab fit --player " + player + " --games " +
                       std::to_string(games) + " --seed " + std::to_string(seed) + ": " +
                       std::to_string(all[0].size()) + " turn starts, " +
                       std::to_string(all[1].size()) + " turn ends\n";
    return text + weights_text("Fitted_Weights", fit_logistic(all[0])) +
           weights_text("Turn_End_Weights", fit_logistic(all[1]));
}

} // namespace tamblor::lab
