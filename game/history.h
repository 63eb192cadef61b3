#pragma once
// The player's history: the logged games a player played themselves, each
// with its outcome score and points, and moving averages that show whether
// the player improves. Plain numbers, no toolkit.
//
// A game counts when the demo did not play in it, when the player set at
// least one red stone, and when it has an outcome. Its score is 1 for a win,
// 1/2 for a draw and 0 for a loss (the weighting of the statistics window's
// success rate); its points are the red score less the blue stones, as the
// outcome token holds them.
//
// A moving average over the last N games covers the game itself and the
// N - 1 counted games before it; before N games have been played it covers
// all games so far, so a new player sees a line from the second game on.

#include "game/game_record.h"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace tamblor {

inline constexpr std::size_t Short_Average_Games = 20;
inline constexpr std::size_t Long_Average_Games = 100;

struct HistoryGame {
    std::size_t log_index = 0; // into the logged games the history was made from
    std::string time_stamp;
    double score = 0; // 1, 0.5 or 0
    int points = 0;   // red score - blue stones
    // Mean score and mean points over the last 20 and the last 100 games.
    double won_share_short = 0;
    double won_share_long = 0;
    double points_short = 0;
    double points_long = 0;
    bool operator==(const HistoryGame&) const = default;
};

// Whether a logged game belongs in the history.
bool counts_in_history(const LoggedGame& game);

// The counted games in the order of the log, with their moving averages.
std::vector<HistoryGame> compute_history(std::span<const LoggedGame> games);

// A history needs two games before it shows a course.
inline bool history_has_course(std::span<const HistoryGame> history) {
    return history.size() >= 2;
}

} // namespace tamblor
