#include "stakes/stake_account.h"

#include <algorithm>
#include <limits>

namespace tamblor {

namespace {
// Stake and credit come from the data file and may stand anywhere in the
// 32-bit range. Every sum is formed in 64 bits and clamped (saturated) to
// the 32-bit range, so an account at its edge stops there instead of
// wrapping round to the other sign.
std::int32_t Begrenzt(std::int64_t wert) {
    constexpr std::int64_t kleinster = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t groesster = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(wert, kleinster, groesster));
}
} // namespace

bool Einsatz_Zu_Hoch(const Spielstand& s) {
    return s.Einsatz > 0 && s.Einsatz > s.Kredit;
}

bool Einsatz_Erhoehen(Spielstand& s) {
    if (s.Einsatz > s.Kredit)
        return false;
    s.Einsatz = Begrenzt(std::int64_t{s.Einsatz} + Einsatzschritt);
    return true;
}

Verringerung Einsatz_Verringern(Spielstand& s) {
    if (s.Einsatz < Einsatzschritt)
        return {};
    s.Einsatz -= Einsatzschritt;
    return {true, !Einsatz_Zu_Hoch(s)};
}

void Einsatz_Loeschen(Spielstand& s) {
    s.Einsatz = 0;
}

bool Schliessen_Erlaubt(const Spielstand& s) {
    return !Einsatz_Zu_Hoch(s);
}

void Kredit_Abrechnen(Spielstand& s, Outcome ergebnis) {
    if (ergebnis == Outcome::Won)
        s.Kredit = Begrenzt(std::int64_t{s.Kredit} + s.Einsatz);
    if (ergebnis == Outcome::Lost)
        s.Kredit = Begrenzt(std::int64_t{s.Kredit} - s.Einsatz);
}

bool Ueber_Kreditgrenze(const Spielstand& s) {
    return s.Kredit > Kreditgrenze;
}

} // namespace tamblor
