#pragma once
// The player's lasting record: what outlives a run and is kept in the data
// file. The game in progress lives apart from it (game/position.h); a
// finished game is booked into it here.

#include "game/position.h"

#include <algorithm>
#include <cstdint>

namespace tamblor {

// The game counters are whole numbers kept wide, so that adding one or
// summing three never overflows, whatever the data file held.
using Partienzahl = std::int64_t;

// A game counter may be at most this far from zero: the reader refuses
// anything beyond, so the game never counts past it either, and whatever it
// counts it can read back at its next start.
inline constexpr Partienzahl Groesste_Partienzahl = Partienzahl{1} << 53;

constexpr Partienzahl Clamp_Game_Count(Partienzahl count) {
    return std::clamp(count, -Groesste_Partienzahl, Groesste_Partienzahl);
}

// One more game on a counter; a counter at the upper edge stays there.
constexpr Partienzahl Add_Game(Partienzahl count) {
    return Clamp_Game_Count(count < Groesste_Partienzahl ? count + 1 : count);
}

// The total of the three counters. Each is within the range, so the sum
// itself cannot overflow before it is clamped.
constexpr Partienzahl Sum_Of_Games(Partienzahl won, Partienzahl lost, Partienzahl drawn) {
    return Clamp_Game_Count(Clamp_Game_Count(won) + Clamp_Game_Count(lost) +
                            Clamp_Game_Count(drawn));
}

// The credit of a fresh record: the one a first start writes, and the one
// the record is reset to.
inline constexpr std::int32_t Startkredit = 5000;

struct Spielstand {
    Partienzahl gewonnene_partien = 0;
    Partienzahl verlorene_partien = 0;
    Partienzahl remis_partien = 0;
    Partienzahl gesamte_partien = 0;
    std::int32_t Einsatz = 0;
    std::int32_t Kredit = 0;
    // The red score minus the blue stones, as last counted.
    std::int32_t Punkte = 0;

    bool operator==(const Spielstand&) const = default;
};

// One more game won, lost or drawn; a counter at its limit stays there.
void Ergebnis_Buchen(Spielstand& s, Outcome ergebnis);

} // namespace tamblor
