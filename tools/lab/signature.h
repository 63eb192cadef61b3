#pragma once
// The behaviour signature: one number that every recorded move of a fixed
// set of seeded games goes into, games of every player, thought through to
// the end (no time budget). A change to the rules, the dice or any player's
// play changes it; the number of threads never does.

#include <cstdint>
#include <string_view>
#include <vector>

namespace tamblor::lab {

struct SignatureGames {
    std::string_view player;
    long long games = 0;
    std::uint64_t seed = 0;
};

// The fixed set: every player, the cheap ones over more games.
std::vector<SignatureGames> signature_set();

// The games of `set`, played on `threads` threads (0: every core), folded in
// order into one number.
std::uint64_t signature(const std::vector<SignatureGames>& set, int threads);

} // namespace tamblor::lab
