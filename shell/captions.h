#pragma once
// Every caption the language switch writes, in German and English, and the
// captions its targets are designed with. The designed captions are not all
// the same as the switch's German ones ("&beenden" against "&Beenden"): a
// window shows its design until the first switch.

#include <QString>

#include <array>

namespace tamblor {

// What the language switch captions, in the order it sets them.
enum class Ziel {
    mnu_Spiel,
    mnu_neu,
    mnu_exit,
    mnu_Optionen,
    mnu_Statistik,
    mnu_Regeln,
    mnu_NerikWuerfel,
    mnu_Sprache,
    mnu_Geld,
    frm_Statistik, // the window's caption
    lbl_Spiele_1,  // the five labels of the statistics window
    lbl_Spiele_2,
    lbl_Spiele_3,
    lbl_Spiele_4,
    lbl_Spiele_5,
    cmd_loeschen, // the clear button of the statistics window
    frm_Regeln,   // the window's caption
    frm_KDX,      // the window's caption
    mnu_GeldRegeln,
    lbl_Einsatz,
    lbl_Kredit,
    cmd_Einsatz,
    cmd_Loeschen, // the clear button of the money window
    cmd_Wuerfeln,
    lbl_Meldungen,
    // Beyond the design: captioned after its 25 steps.
    mnu_Tipp,
    mnu_Vorfuehren,
};

inline constexpr std::size_t Anzahl_Beschriftungsschritte = 25;

struct Beschriftungsschritt {
    Ziel ziel;
    const char* deutsch; // UTF-8
    const char* englisch;
};

// The 25 steps of the language switch, in the order they are carried out.
const std::array<Beschriftungsschritt, Anzahl_Beschriftungsschritte>& Sprachtabelle();

// The captions of the menu entries that go beyond the design: the switch
// sets them after its 25 steps, in this order.
const std::array<Beschriftungsschritt, 2>& Zusatztabelle();

// The switch's text for one target in the given language.
QString Sprachtext(Ziel ziel, bool tysk);
QString Sprachtext(const Beschriftungsschritt& schritt, bool tysk);

// The caption a target is designed with: what its window shows from creation
// until the first language switch. It is not always the switch's German text:
// "&beenden" against "&Beenden", "gewonnen:" against "gewonnen", "&Löschen"
// against "&löschen".
const char* Entwurfstext(Ziel ziel);

// Designed captions that no switch touches.
namespace entwurf {
inline constexpr char frm_Tamblor[] = "Tamblor";
// Replaced by the turn line before the main window is first shown.
inline constexpr char lbl_Zug[] = "Zug";
} // namespace entwurf

} // namespace tamblor
