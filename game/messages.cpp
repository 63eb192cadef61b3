#include "game/messages.h"

#include <array>

namespace tamblor {

namespace {
struct Textpaar {
    std::string_view deutsch;
    std::string_view englisch;
};

constexpr std::array<Textpaar, 8> Texte = {{
    {"Würfeln Sie endlich", "Play dice"},
    {"Sie müssen ziehen", "Move your stones"},
    {"Erster Zug", "first draw"},
    {"Zweiter Zug", "second draw"},
    {"Sie haben gewonnen", "You win"},
    {"Sie haben verloren!", "You lost !"},
    {"unendschieden!", "remis!"},
    {"Tipp: erst würfeln", "Hint: throw first"},
}};
} // namespace

std::string_view Meldungstext(Meldung meldung, bool tysk) {
    const Textpaar& paar = Texte[static_cast<std::size_t>(meldung)];
    return tysk ? paar.deutsch : paar.englisch;
}

} // namespace tamblor
