/*
 * Looks each message up in one table of German and English pairs, indexed by the enum's value, so
 * the rows must stay in the order of Message's enumerators.
 */
#include "game/messages.h"

#include <array>

namespace tamblor {

namespace {
struct TextPair {
    std::string_view in_german;
    std::string_view in_english;
};

constexpr std::array<TextPair, 8> Texts = {{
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

std::string_view message_text(Message message, bool german) {
    // The views point at string literals, so they stay valid after the call.
    const TextPair& pair = Texts[static_cast<std::size_t>(message)];
    return german ? pair.in_german : pair.in_english;
}

} // namespace tamblor
