#pragma once
// The game counters stay within the range the data file's reader accepts, so
// that whatever the game counts it can read back at its next start. At the
// edge a counter stops instead of growing past it.

#include "game/state.h"

#include <algorithm>

namespace tamblor {

// A game counter may be at most this far from zero; the reader refuses
// anything beyond.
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

} // namespace tamblor
