/*
 * Supplies play_game without a visitor, and the seed of each game of a run, derived from the run's
 * seed.
 */
#include "game_run.h"

namespace tamblor::lab {

GameResult play_game(const Player& player, std::uint64_t game_seed,
                     std::optional<std::chrono::microseconds> budget) {
    return play_game(player, game_seed, budget, [](const Position&) {});
}

std::uint64_t game_seed(std::uint64_t seed, long long i) {
    // Game i takes derived stream i + 1, so game 0 gets derive_seed(seed, 1).
    return derive_seed(seed, static_cast<std::uint64_t>(i) + 1);
}

} // namespace tamblor::lab
