/*
 * Sums game results into a Summary and formats it as text or JSON. Tally adds each GameResult's
 * outcome, points and decision times. DecisionTimes keeps every time exactly until Exact_Times of
 * them are stored, then moves them into a log-scaled histogram. Percentiles are exact before that
 * switch and bin midpoints after it.
 */
#include "summary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace tamblor::lab {

namespace {

std::size_t rank_of(double q, long long count) {
    // Nearest rank: with q = 0.95 and 21 times, 0.95 × 20 + 0.5 = 19.5, which truncates to rank 19
    // counted from 0.
    return static_cast<std::size_t>(q * static_cast<double>(count - 1) + 0.5);
}

std::string format(const char* f, auto... args) {
    char buffer[256];
    // Output longer than 255 characters is cut off by snprintf.
    std::snprintf(buffer, sizeof buffer, f, args...);
    return buffer;
}

std::string share_row(const char* name, long long k, long long n, Interval i) {
    // With no games the share shows as 0 %.
    const double share = n > 0 ? 100.0 * static_cast<double>(k) / static_cast<double>(n) : 0;
    return format("  %-7s %8lld  %6.2f %%  (95 %% interval %.2f-%.2f %%)\n", name, k, share,
                  100 * i.low, 100 * i.high);
}

std::string share_json(const char* name, long long k, Interval i) {
    return format("\"%s\": {\"count\": %lld, \"low\": %.6f, \"high\": %.6f}", name, k, i.low,
                  i.high);
}

} // namespace

void DecisionTimes::add(double ms) {
    ++m_count;
    m_total_ms += ms;
    // Once the bins exist, later times always go to the bins and m_exact stays empty.
    if (m_bins.empty() && m_exact.size() < Exact_Times) {
        m_exact.push_back(ms);
        return;
    }
    if (m_bins.empty()) {
        // The stored exact times move into the new bins, and swapping with an empty vector frees
        // their memory.
        m_bins.assign(static_cast<std::size_t>(Decades * Bins_Per_Decade), 0);
        for (double t : m_exact)
            ++m_bins[static_cast<std::size_t>(bin_of(t))];
        std::vector<double>().swap(m_exact);
    }
    ++m_bins[static_cast<std::size_t>(bin_of(ms))];
}

double DecisionTimes::mean() const {
    return m_count > 0 ? m_total_ms / static_cast<double>(m_count) : 0;
}

int DecisionTimes::bin_of(double ms) {
    // Zero, negative and NaN times all go to bin 0. Values outside the covered decades are clamped
    // to the first or last bin.
    if (!(ms > 0))
        return 0;
    const double at = (std::log10(ms) - Lowest_Decade) * Bins_Per_Decade;
    return static_cast<int>(std::clamp(std::floor(at), 0.0, Decades * Bins_Per_Decade - 1.0));
}

double DecisionTimes::middle_of(int bin) {
    // The midpoint is taken on the log scale, so it is the geometric middle of the bin.
    return std::pow(10.0, Lowest_Decade + (bin + 0.5) / Bins_Per_Decade);
}

double DecisionTimes::percentile(double q) const {
    if (m_count == 0)
        return 0;
    const std::size_t k = rank_of(q, m_count);
    if (m_bins.empty()) {
        std::vector<double> v = m_exact;
        // Works on a copy, because nth_element reorders its range and the method is const.
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
        return v[k];
    }
    long long below = 0;
    // Returns the first bin whose running count passes rank k, so rank k lies inside it.
    for (std::size_t b = 0; b < m_bins.size(); ++b) {
        below += m_bins[b];
        if (below > static_cast<long long>(k))
            return middle_of(static_cast<int>(b));
    }
    return middle_of(static_cast<int>(m_bins.size()) - 1);
}

void Tally::add(const GameResult& g) {
    ++m_counts.games;
    // Each bool comparison adds 0 or 1.
    m_counts.wins += g.outcome == Outcome::Won;
    m_counts.draws += g.outcome == Outcome::Drawn;
    m_counts.losses += g.outcome == Outcome::Lost;
    m_counts.illegal += !g.ok;
    m_points += g.counts.points;
    for (double t : g.decision_ms)
        m_times.add(t);
}

Summary Tally::summary(const std::string& player, double seconds) const {
    Summary s = m_counts;
    s.player = player;
    s.seconds = seconds;
    // mean_points is set only when there was at least one game.
    if (s.games > 0)
        s.mean_points = m_points / static_cast<double>(s.games);
    s.decision_mean_ms = m_times.mean();
    s.decision_p50_ms = m_times.percentile(0.50);
    s.decision_p95_ms = m_times.percentile(0.95);
    return s;
}

Summary summarise(const std::string& player, const std::vector<GameResult>& games, double seconds) {
    Tally tally;
    for (const GameResult& g : games)
        tally.add(g);
    return tally.summary(player, seconds);
}

std::string summary_text(const Summary& s) {
    std::string t =
        format("player %s, %lld %s\n", s.player.c_str(), s.games, s.games == 1 ? "game" : "games");
    t += share_row("won", s.wins, s.games, s.win_interval());
    t += share_row("drawn", s.draws, s.games, s.draw_interval());
    t += share_row("lost", s.losses, s.games, s.loss_interval());
    if (s.illegal > 0)
        t += format("  ILLEGAL CELLS in %lld games\n", s.illegal);
    t += format("  mean points %.2f\n", s.mean_points);
    t += format("  time per decision: mean %.3f ms, p50 %.3f ms, p95 %.3f ms\n", s.decision_mean_ms,
                s.decision_p50_ms, s.decision_p95_ms);
    // seconds is summed over all threads, so the rate is games per second on one thread.
    const double rate = s.seconds > 0 ? static_cast<double>(s.games) / s.seconds : 0;
    t += format("  %.1f s in its games, summed over the threads: %.1f games per second on one "
                "thread\n",
                s.seconds, rate);
    return t;
}

std::string summary_json(const Summary& s) {
    std::string j = "{\"player\": \"" + s.player + "\", ";
    j += format("\"games\": %lld, ", s.games);
    j += share_json("won", s.wins, s.win_interval()) + ", ";
    j += share_json("drawn", s.draws, s.draw_interval()) + ", ";
    j += share_json("lost", s.losses, s.loss_interval()) + ", ";
    j += format("\"illegal\": %lld, \"mean_points\": %.4f, ", s.illegal, s.mean_points);
    j += format("\"decision_ms\": {\"mean\": %.4f, \"p50\": %.4f, \"p95\": %.4f}, ",
                s.decision_mean_ms, s.decision_p50_ms, s.decision_p95_ms);
    // The same per-thread rate as the text form, with zero seconds giving a rate of 0.
    const double rate = s.seconds > 0 ? static_cast<double>(s.games) / s.seconds : 0;
    j += format("\"thread_seconds\": %.3f, \"games_per_thread_second\": %.2f}", s.seconds, rate);
    return j;
}

} // namespace tamblor::lab
