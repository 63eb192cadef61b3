#include "game/invariants.h"

namespace tamblor {

namespace {
bool Am_Rand(int i) {
    return i == 0 || i == 10;
}

std::string Zelle_Pruefen(const Spielzustand& s, int r, int k) {
    const int rot = s.Rot[r][k];
    const int blau = s.Blau[r][k];
    // The position is spelled out only for a fault: this runs for every
    // cell after every change in checked builds.
    auto wo = [r, k] { return " at row " + std::to_string(r) + ", column " + std::to_string(k); };
    if ((rot != 0 && rot != 1) || (blau != 0 && blau != 1))
        return "cell value other than 0 or 1" + wo();
    if (rot && blau)
        return "cell holds both colours" + wo();
    if ((Am_Rand(r) || Am_Rand(k)) && (rot || blau))
        return "stone in the border ring" + wo();
    return {};
}
} // namespace

std::string Invarianten_Verletzt(const Spielzustand& s) {
    for (int r = 0; r <= 10; ++r)
        for (int k = 0; k <= 10; ++k)
            if (auto fehler = Zelle_Pruefen(s, r, k); !fehler.empty())
                return fehler;
    if (s.Zweiter_Zug && !s.Spieler)
        return "second draw outside the player's turn";
    if (s.Zweiter_Zug && s.Erster_Stein)
        return "second draw before the first stone";
    return {};
}

} // namespace tamblor
