#pragma once
// The texts the rules write on the message line and the draw label.

#include <string_view>

namespace tamblor {

enum class Meldung {
    Wuerfeln, // the dice are to be thrown
    Ziehen,   // the player is to place stones
    Erster_Zug,
    Zweiter_Zug,
    Gewonnen,
    Verloren,
    Remis,
    // Beyond the design's messages: a hint asked for while the dice are to
    // throw.
    Tipp_Erst_Wuerfeln,
};

// German when tysk is true, else English.
std::string_view Meldungstext(Meldung meldung, bool tysk);

} // namespace tamblor
