#pragma once
// The stake account on the game state record: raising, lowering and clearing
// the stake, the checks that refuse a throw or the money window's OK, and the
// settlement of a finished game. No toolkit here; the game object applies
// them, the money window in stakes/ puts them on screen.

#include "game/record.h"

#include <cstdint>

namespace tamblor {

// The stake moves in steps of this size.
inline constexpr std::int32_t Stake_Step = 10;
// Above this credit the whole record starts again from its reset values.
inline constexpr std::int32_t Credit_Limit = 5000000;

// True when a throw, or the money window's OK, must be refused: a stake
// above 0 is set and it is greater than the credit. Without a stake nothing
// is at risk, so a credit below 0 never locks the game.
bool stake_too_high(const Record& s);

// Raise: refused (false, stake unchanged) when the stake is greater than the
// credit; otherwise the stake grows by one step. The test comes before the
// addition, so a stake equal to the credit can still be raised once.
bool raise_stake(Record& s);

struct StakeLowering {
    bool lowered = false;       // the stake went down by one step
    bool clear_message = false; // the stake is no longer too high
};
// Lower: only from a stake of one step or more.
StakeLowering lower_stake(Record& s);

// Clear: the stake becomes 0.
void clear_stake(Record& s);

// Whether the money window's OK may hide the window.
bool may_close(const Record& s);

// A won game adds the stake to the credit, a lost one takes it off, a drawn
// one keeps it; the stake itself stays for the next game.
void settle_credit(Record& s, Outcome result);

// Strictly above the limit: a credit of exactly 5000000 is kept.
bool above_credit_limit(const Record& s);

} // namespace tamblor
