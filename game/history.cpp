/*
 * Builds the history in two passes. The first keeps each counted game with its score and points,
 * and collects its half points and points in parallel vectors. The second runs four moving sums
 * over those vectors, 20 and 100 games each for score and for points, and halves the score means
 * back into shares.
 */
#include "game/history.h"

#include <algorithm>
#include <variant>

namespace tamblor {

namespace {

// Scores are summed in half points so that the sums stay exact.
int half_points_of(Outcome o) {
    switch (o) {
    case Outcome::Won:
        return 2;
    case Outcome::Drawn:
        return 1;
    case Outcome::Lost:
    case Outcome::None:
        break;
    }
    // Lost and None both score nothing.
    return 0;
}

// Running sums over the last `span` values.
class MovingSum {
public:
    explicit MovingSum(std::size_t span) : m_span(span) {}

    // Adds the value at `index` of `values`, dropping the one that leaves
    // the window, and returns the mean over the window.
    double add(const std::vector<long long>& values, std::size_t index) {
        m_sum += values[index];
        // Once the window is full, the value `span` places back leaves it: with span 20, adding
        // index 20 drops index 0.
        if (index >= m_span)
            m_sum -= values[index - m_span];
        // Before the window fills, the mean covers every value so far, so index 4 divides by 5.
        const std::size_t covered = std::min(index + 1, m_span);
        return static_cast<double>(m_sum) / static_cast<double>(covered);
    }

private:
    std::size_t m_span;
    long long m_sum = 0;
};

} // namespace

bool counts_in_history(const LoggedGame& game) {
    // Demo games and games without an outcome are left out, and so is a game whose moves hold no
    // red stone.
    if (game.demo || game.record.outcome == Outcome::None)
        return false;
    return std::any_of(game.record.moves.begin(), game.record.moves.end(),
                       [](const RecordMove& m) { return std::holds_alternative<Cell>(m); });
}

std::vector<HistoryGame> compute_history(std::span<const LoggedGame> games) {
    std::vector<HistoryGame> history;
    std::vector<long long> half_points;
    std::vector<long long> points;
    for (std::size_t i = 0; i < games.size(); ++i) {
        const LoggedGame& game = games[i];
        if (!counts_in_history(game))
            continue;
        HistoryGame h;
        h.log_index = i;
        h.time_stamp = game.time_stamp;
        // 2 half points become 1.0, 1 becomes 0.5 and 0 stays 0.
        h.score = half_points_of(game.record.outcome) / 2.0;
        h.points = game.record.counts.red_score - game.record.counts.blue_stones;
        history.push_back(h);
        half_points.push_back(half_points_of(game.record.outcome));
        points.push_back(h.points);
    }
    MovingSum score_short(Short_Average_Games), score_long(Long_Average_Games);
    MovingSum points_short(Short_Average_Games), points_long(Long_Average_Games);
    for (std::size_t i = 0; i < history.size(); ++i) {
        history[i].won_share_short = score_short.add(half_points, i) / 2.0;
        history[i].won_share_long = score_long.add(half_points, i) / 2.0;
        history[i].points_short = points_short.add(points, i);
        history[i].points_long = points_long.add(points, i);
    }
    return history;
}

} // namespace tamblor
