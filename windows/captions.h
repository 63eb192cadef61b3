#pragma once
// Every caption of the game's windows. The captions the language switch
// writes are rows of one table: each row holds the caption its control is
// designed with, which the window shows from creation until the first
// switch, and the switch's German and English texts. The designed caption is
// not always the switch's German one ("&beenden" against "&Beenden"). Each
// window captions its own controls from the table; the captions that no
// switch touches are named constants below.

#include <QString>

#include <array>
#include <cstddef>

namespace tamblor {

// What the language switch captions.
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
    // Beyond the design: captioned after the others.
    mnu_Tipp,
    mnu_Vorfuehren,
};

// One row of the caption table; the texts are UTF-8.
struct Beschriftungszeile {
    Ziel ziel;
    const char* entwurf;
    const char* deutsch;
    const char* englisch;
};

// The rows in the order the language switch sets them. The menu entries
// beyond the design come last; their access keys are used by no other entry
// of the game menu in either language.
inline constexpr std::array<Beschriftungszeile, 27> Beschriftungstabelle{{
    {Ziel::mnu_Spiel, "&Spiel", "&Spiel", "&game"},
    {Ziel::mnu_neu, "&neu", "&neu", "&new"},
    {Ziel::mnu_exit, "&beenden", "&Beenden", "&exit"},
    {Ziel::mnu_Optionen, "&Optionen", "&Optionen", "&options"},
    {Ziel::mnu_Statistik, "&Statistik", "&Statistik", "&statistics"},
    {Ziel::mnu_Regeln, "&Regeln", "&Regeln", "&rules"},
    {Ziel::mnu_NerikWuerfel, "&Nerik'sche Würfel", "&Nerik'sche Würfel", "&Nerik'ian Dice"},
    {Ziel::mnu_Sprache, "&englisch", "&englisch", "&german"},
    {Ziel::mnu_Geld, "&Geld", "&Geld", "&Money"},
    {Ziel::frm_Statistik, "Statistik", "Statistik", "statistics"},
    {Ziel::lbl_Spiele_1, "gewonnen:", "gewonnen", "won"},
    {Ziel::lbl_Spiele_2, "verloren:", "verloren", "lost"},
    {Ziel::lbl_Spiele_3, "remis:", "remis", "remis"},
    {Ziel::lbl_Spiele_4, "Spiele:", "Spiele", "total"},
    {Ziel::lbl_Spiele_5, "Prozent:", "Prozent", "percent"},
    {Ziel::cmd_loeschen, "&Löschen", "&löschen", "&Clear"},
    {Ziel::frm_Regeln, "Regeln", "Regeln", "rules"},
    {Ziel::frm_KDX, "Nerik'sche Würfel", "Nerik'sche Würfel", "Nerik'ian Dice"},
    {Ziel::mnu_GeldRegeln, "&Spiel-Regeln", "&Spiel-Regeln", "&game-rules"},
    {Ziel::lbl_Einsatz, "Einsatz", "Einsatz", "bet"},
    {Ziel::lbl_Kredit, "Kredit", "Kredit", "credit"},
    {Ziel::cmd_Einsatz, "Klicken", "Klicken", "click"},
    {Ziel::cmd_Loeschen, "Löschen", "Löschen", "clear"},
    {Ziel::cmd_Wuerfeln, "Würfeln", "Würfeln", "Throw Dice"},
    // Replaced by the opening message before the main window is first shown.
    {Ziel::lbl_Meldungen, "Meldungen", "Würfeln Sie endlich", "Play Dice"},
    {Ziel::mnu_Tipp, "&Tipp", "&Tipp", "&hint"},
    {Ziel::mnu_Vorfuehren, "&Vorführen", "&Vorführen", "&demo"},
}};

// Every target has exactly one row.
constexpr bool Jedes_Ziel_Einmal() {
    for (std::size_t i = 0; i < Beschriftungstabelle.size(); ++i) {
        int zeilen = 0;
        for (const Beschriftungszeile& zeile : Beschriftungstabelle)
            zeilen += zeile.ziel == static_cast<Ziel>(i) ? 1 : 0;
        if (zeilen != 1)
            return false;
    }
    return true;
}
static_assert(Jedes_Ziel_Einmal());

// The row of a target.
constexpr const Beschriftungszeile& Zeile_Von(Ziel ziel) {
    for (const Beschriftungszeile& zeile : Beschriftungstabelle) {
        if (zeile.ziel == ziel)
            return zeile;
    }
    return Beschriftungstabelle.front(); // not reached: every target has a row
}

// Which column of the table a window captions its controls from.
enum class Fassung { Entwurf, Deutsch, Englisch };

// The column the language switch writes for the language flag.
constexpr Fassung Sprachfassung(bool tysk) {
    return tysk ? Fassung::Deutsch : Fassung::Englisch;
}

// A target's caption in one column.
QString Beschriftungstext(Ziel ziel, Fassung fassung);

// Designed captions that no switch touches, the same in both languages.
namespace entwurf {
inline constexpr char frm_Tamblor[] = "Tamblor";
inline constexpr char frm_Geld[] = "Tamblor - Win";
inline constexpr char frm_GeldRegeln[] = "Regeln";
// Every OK button of the game.
inline constexpr char cmd_OK[] = "&OK";
// Replaced by the turn line before the main window is first shown.
inline constexpr char lbl_Zug[] = "Zug";
} // namespace entwurf

} // namespace tamblor
