#include "summary.h"

#include <algorithm>
#include <cstdio>

namespace tamblor::lab {

namespace {

double percentile(std::vector<double>& v, double q) {
    if (v.empty())
        return 0;
    const auto k = static_cast<std::size_t>(q * static_cast<double>(v.size() - 1) + 0.5);
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

std::string format(const char* f, auto... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, f, args...);
    return buffer;
}

std::string share_row(const char* name, long long k, long long n, Interval i) {
    const double share = n > 0 ? 100.0 * static_cast<double>(k) / static_cast<double>(n) : 0;
    return format("  %-7s %8lld  %6.2f %%  (95 %% interval %.2f-%.2f %%)\n", name, k, share,
                  100 * i.low, 100 * i.high);
}

std::string share_json(const char* name, long long k, Interval i) {
    return format("\"%s\": {\"count\": %lld, \"low\": %.6f, \"high\": %.6f}", name, k, i.low,
                  i.high);
}

} // namespace

Summary summarise(const std::string& player, const std::vector<GameResult>& games, double seconds) {
    Summary s;
    s.player = player;
    s.games = static_cast<long long>(games.size());
    s.seconds = seconds;
    std::vector<double> times;
    double points = 0;
    double total_ms = 0;
    for (const GameResult& g : games) {
        s.wins += g.outcome == Outcome::Won;
        s.draws += g.outcome == Outcome::Drawn;
        s.losses += g.outcome == Outcome::Lost;
        s.illegal += !g.ok;
        points += g.counts.points;
        for (double t : g.decision_ms) {
            times.push_back(t);
            total_ms += t;
        }
    }
    if (s.games > 0)
        s.mean_points = points / static_cast<double>(s.games);
    if (!times.empty())
        s.decision_mean_ms = total_ms / static_cast<double>(times.size());
    s.decision_p50_ms = percentile(times, 0.50);
    s.decision_p95_ms = percentile(times, 0.95);
    return s;
}

std::string summary_text(const Summary& s) {
    std::string t = format("player %s, %lld games\n", s.player.c_str(), s.games);
    t += share_row("won", s.wins, s.games, s.win_interval());
    t += share_row("drawn", s.draws, s.games, s.draw_interval());
    t += share_row("lost", s.losses, s.games, s.loss_interval());
    if (s.illegal > 0)
        t += format("  ILLEGAL CELLS in %lld games\n", s.illegal);
    t += format("  mean points %.2f\n", s.mean_points);
    t += format("  time per decision: mean %.3f ms, p50 %.3f ms, p95 %.3f ms\n", s.decision_mean_ms,
                s.decision_p50_ms, s.decision_p95_ms);
    const double rate = s.seconds > 0 ? static_cast<double>(s.games) / s.seconds : 0;
    t += format("  %.1f s, %.1f games per second\n", s.seconds, rate);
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
    const double rate = s.seconds > 0 ? static_cast<double>(s.games) / s.seconds : 0;
    j += format("\"seconds\": %.3f, \"games_per_second\": %.2f}", s.seconds, rate);
    return j;
}

} // namespace tamblor::lab
