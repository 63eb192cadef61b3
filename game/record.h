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
using GameCount = std::int64_t;

// A game counter may be at most this far from zero: the reader refuses
// anything beyond, so the game never counts past it either, and whatever it
// counts it can read back at its next start.
inline constexpr GameCount Largest_Game_Count = GameCount{1} << 53;

constexpr GameCount clamp_game_count(GameCount count) {
    return std::clamp(count, -Largest_Game_Count, Largest_Game_Count);
}

// One more game on a counter; a counter at the upper edge stays there.
constexpr GameCount add_game(GameCount count) {
    return clamp_game_count(count < Largest_Game_Count ? count + 1 : count);
}

// The total of the three counters. Each is within the range, so the sum
// itself cannot overflow before it is clamped.
constexpr GameCount sum_of_games(GameCount won, GameCount lost, GameCount drawn) {
    return clamp_game_count(clamp_game_count(won) + clamp_game_count(lost) +
                            clamp_game_count(drawn));
}

// The credit of a fresh record: the one a first start writes, and the one
// the record is reset to.
inline constexpr std::int32_t Start_Credit = 5000;

struct Record {
    GameCount gewonnene_partien = 0;
    GameCount verlorene_partien = 0;
    GameCount remis_partien = 0;
    GameCount gesamte_partien = 0;
    std::int32_t Einsatz = 0;
    std::int32_t Kredit = 0;
    // The red score minus the blue stones, as last counted.
    std::int32_t Punkte = 0;

    bool operator==(const Record&) const = default;
};

// The record of a first start, and the one the credit limit resets to.
constexpr Record starting_record() {
    Record r;
    r.Kredit = Start_Credit;
    return r;
}

// One more game won, lost or drawn; a counter at its limit stays there.
void book_result(Record& s, Outcome result);

} // namespace tamblor
