#pragma once
// The outcome table of many games of one player.

#include "game_run.h"
#include "stats.h"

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
    double seconds = 0;

    Interval win_interval() const { return wilson95(wins, games); }
    Interval draw_interval() const { return wilson95(draws, games); }
    Interval loss_interval() const { return wilson95(losses, games); }
};

Summary summarise(const std::string& player, const std::vector<GameResult>& games, double seconds);

std::string summary_text(const Summary& s);
std::string summary_json(const Summary& s);

} // namespace tamblor::lab
