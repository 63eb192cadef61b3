#pragma once
// The player's lasting record: what outlives a run and is kept in the data
// file. The game in progress lives apart from it (game/position.h); a
// finished game is booked into it here.

#include "game/position.h"

#include <cstdint>

namespace tamblor {

// The game counters are whole numbers kept wide, so that adding one or
// summing three never overflows, whatever the data file held.
using Partienzahl = std::int64_t;

// A game counter may be at most this far from zero: the reader refuses
// anything beyond, so the game never counts past it either.
inline constexpr Partienzahl Groesste_Partienzahl = Partienzahl{1} << 53;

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
