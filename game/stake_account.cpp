#include "game/stake_account.h"

#include <algorithm>
#include <limits>

namespace tamblor {

namespace {
// Stake and credit come from the data file and may stand anywhere in the
// 32-bit range. Every sum is formed in 64 bits and clamped (saturated) to
// the 32-bit range, so an account at its edge stops there instead of
// wrapping round to the other sign.
std::int32_t clamp_to_int32(std::int64_t val) {
    constexpr std::int64_t smallest = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(val, smallest, largest));
}
} // namespace

bool stake_too_high(const Record& s) {
    return s.Einsatz > 0 && s.Einsatz > s.Kredit;
}

bool raise_stake(Record& s) {
    if (s.Einsatz > s.Kredit)
        return false;
    s.Einsatz = clamp_to_int32(std::int64_t{s.Einsatz} + Stake_Step);
    return true;
}

StakeLowering lower_stake(Record& s) {
    if (s.Einsatz < Stake_Step)
        return {};
    s.Einsatz -= Stake_Step;
    return {true, !stake_too_high(s)};
}

void clear_stake(Record& s) {
    s.Einsatz = 0;
}

bool may_close(const Record& s) {
    return !stake_too_high(s);
}

void settle_credit(Record& s, Outcome result) {
    if (result == Outcome::Won)
        s.Kredit = clamp_to_int32(std::int64_t{s.Kredit} + s.Einsatz);
    if (result == Outcome::Lost)
        s.Kredit = clamp_to_int32(std::int64_t{s.Kredit} - s.Einsatz);
}

bool above_credit_limit(const Record& s) {
    return s.Kredit > Credit_Limit;
}

} // namespace tamblor
