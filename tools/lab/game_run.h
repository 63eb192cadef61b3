#pragma once
// One seeded game of a computer player against the dice, with its record
// line and the time each decision took.

#include "game/game_record.h"
#include "game/player.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tamblor::lab {

struct GameResult {
    Outcome outcome = Outcome::None;
    Counts counts;
    std::string record; // one line, no newline
    std::vector<double> decision_ms;
    bool ok = true; // false when the player named an illegal cell
};

// The dice of game `game_seed` throw the same sequence whatever the player
// does, so two players given one seed face the same throws in order.
GameResult play_game(const Player& player, std::uint64_t game_seed,
                     std::optional<std::chrono::microseconds> budget);

// Calls visit(position) at every decision of a game, before the choice,
// and before every throw of the dice.
template <class Visit>
GameResult play_game(const Player& player, std::uint64_t game_seed,
                     std::optional<std::chrono::microseconds> budget, Visit&& visit);

// The seed of game i of a run started with `seed`.
std::uint64_t game_seed(std::uint64_t seed, long long i);

// The record tokens, shared with the game's own record of a game.
using tamblor::outcome_token;
using tamblor::stone_token;
using tamblor::throw_token;

} // namespace tamblor::lab

#include "game_run_impl.h"
