#pragma once
// The outcome table of many games of one player.

#include "game_run.h"
#include "stats.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tamblor::lab {

struct Summary {
    std::string player;
    long long games = 0;
    long long wins = 0;
    long long draws = 0;
    long long losses = 0;
    long long illegal = 0; // games stopped by an illegal cell
    double mean_points = 0;
    double decision_mean_ms = 0;
    double decision_p50_ms = 0;
    double decision_p95_ms = 0;
    double seconds = 0; // spent in this player's games, summed over the threads

    Interval win_interval() const { return wilson95(wins, games); }
    Interval draw_interval() const { return wilson95(draws, games); }
    Interval loss_interval() const { return wilson95(losses, games); }
};

// Decision times gathered one at a time. The percentiles are exact up to
// Exact_Times times and read from a logarithmic histogram with bins 0.6 %
// wide after that, so the memory stays bounded whatever the number of games.
class DecisionTimes {
public:
    static constexpr std::size_t Exact_Times = std::size_t{1} << 20;

    void add(double ms);
    long long count() const { return m_count; }
    double mean() const;
    // The q-quantile (0..1), as the time at rank q * (count - 1), rounded.
    double percentile(double q) const;

private:
    static constexpr int Bins_Per_Decade = 200;
    static constexpr int Lowest_Decade = -4; // 0.1 microseconds
    static constexpr int Decades = 12;       // up to 10^8 ms
    static int bin_of(double ms);
    static double middle_of(int bin);

    long long m_count = 0;
    double m_total_ms = 0;
    std::vector<double> m_exact;
    std::vector<long long> m_bins; // filled once the exact times are dropped
};

// The outcome table of one player, folded game by game: nothing is kept per
// game, so a run of any length needs the same memory.
class Tally {
public:
    void add(const GameResult& g);
    Summary summary(const std::string& player, double seconds) const;

private:
    Summary m_counts;
    double m_points = 0;
    DecisionTimes m_times;
};

Summary summarise(const std::string& player, const std::vector<GameResult>& games, double seconds);

std::string summary_text(const Summary& s);
std::string summary_json(const Summary& s);

} // namespace tamblor::lab
