/*
 * Holds the two caption tables as function-local statics, built on first call and shared for the
 * rest of the process, and gives the designed captions through a switch. Each row of the main
 * table sits at the position of its Ziel value, and the two extra rows follow from position 25 on,
 * so Sprachtext indexes straight by the enum value instead of searching by the ziel field.
 * Entwurfstext takes the two extra targets' designed captions from the second table's German
 * column, so those never differ from their switch captions.
 */
#include "shell/captions.h"

namespace tamblor {

const std::array<Beschriftungsschritt, Anzahl_Beschriftungsschritte>& Sprachtabelle() {
    // Reordering these rows would break Sprachtext, which reads row i for the target whose value
    // is i.
    static const std::array<Beschriftungsschritt, Anzahl_Beschriftungsschritte> tabelle{{
        {Ziel::mnu_Spiel, "&Spiel", "&game"},
        {Ziel::mnu_neu, "&neu", "&new"},
        {Ziel::mnu_exit, "&Beenden", "&exit"},
        {Ziel::mnu_Optionen, "&Optionen", "&options"},
        {Ziel::mnu_Statistik, "&Statistik", "&statistics"},
        {Ziel::mnu_Regeln, "&Regeln", "&rules"},
        {Ziel::mnu_NerikWuerfel, "&Nerik'sche Würfel", "&Nerik'ian Dice"},
        {Ziel::mnu_Sprache, "&englisch", "&german"},
        {Ziel::mnu_Geld, "&Geld", "&Money"},
        {Ziel::frm_Statistik, "Statistik", "statistics"},
        {Ziel::lbl_Spiele_1, "gewonnen", "won"},
        {Ziel::lbl_Spiele_2, "verloren", "lost"},
        {Ziel::lbl_Spiele_3, "remis", "remis"},
        {Ziel::lbl_Spiele_4, "Spiele", "total"},
        {Ziel::lbl_Spiele_5, "Prozent", "percent"},
        {Ziel::cmd_loeschen, "&löschen", "&Clear"},
        {Ziel::frm_Regeln, "Regeln", "rules"},
        {Ziel::frm_KDX, "Nerik'sche Würfel", "Nerik'ian Dice"},
        {Ziel::mnu_GeldRegeln, "&Spiel-Regeln", "&game-rules"},
        {Ziel::lbl_Einsatz, "Einsatz", "bet"},
        {Ziel::lbl_Kredit, "Kredit", "credit"},
        {Ziel::cmd_Einsatz, "Klicken", "click"},
        {Ziel::cmd_Loeschen, "Löschen", "clear"},
        {Ziel::cmd_Wuerfeln, "Würfeln", "Throw Dice"},
        {Ziel::lbl_Meldungen, "Würfeln Sie endlich", "Play Dice"},
    }};
    return tabelle;
}

const std::array<Beschriftungsschritt, 2>& Zusatztabelle() {
    // Access keys that no other entry of the game menu uses, in either
    // language: n and b (n and e) stay the design's.
    static const std::array<Beschriftungsschritt, 2> tabelle{{
        {Ziel::mnu_Tipp, "&Tipp", "&hint"},
        {Ziel::mnu_Vorfuehren, "&Vorführen", "&demo"},
    }};
    return tabelle;
}

const char* Entwurfstext(Ziel ziel) {
    switch (ziel) {
    case Ziel::mnu_Spiel:
        return "&Spiel";
    case Ziel::mnu_neu:
        return "&neu";
    case Ziel::mnu_exit:
        return "&beenden";
    case Ziel::mnu_Optionen:
        return "&Optionen";
    case Ziel::mnu_Statistik:
        return "&Statistik";
    case Ziel::mnu_Regeln:
        return "&Regeln";
    case Ziel::mnu_NerikWuerfel:
        return "&Nerik'sche Würfel";
    case Ziel::mnu_Sprache:
        return "&englisch";
    case Ziel::mnu_Geld:
        return "&Geld";
    case Ziel::frm_Statistik:
        return "Statistik";
    case Ziel::lbl_Spiele_1:
        return "gewonnen:";
    case Ziel::lbl_Spiele_2:
        return "verloren:";
    case Ziel::lbl_Spiele_3:
        return "remis:";
    case Ziel::lbl_Spiele_4:
        return "Spiele:";
    case Ziel::lbl_Spiele_5:
        return "Prozent:";
    case Ziel::cmd_loeschen:
        return "&Löschen";
    case Ziel::frm_Regeln:
        return "Regeln";
    case Ziel::frm_KDX:
        return "Nerik'sche Würfel";
    case Ziel::mnu_GeldRegeln:
        return "&Spiel-Regeln";
    case Ziel::lbl_Einsatz:
        return "Einsatz";
    case Ziel::lbl_Kredit:
        return "Kredit";
    case Ziel::cmd_Einsatz:
        return "Klicken";
    case Ziel::cmd_Loeschen:
        return "Löschen";
    case Ziel::cmd_Wuerfeln:
        return "Würfeln";
    case Ziel::lbl_Meldungen:
        // Replaced by the opening message before the main window is first
        // shown.
        return "Meldungen";
    case Ziel::mnu_Tipp:
        return Zusatztabelle()[0].deutsch;
    case Ziel::mnu_Vorfuehren:
        return Zusatztabelle()[1].deutsch;
    }
    // Reached only for a value outside the enum's named targets, since every named one returns
    // above.
    return "";
}

QString Sprachtext(const Beschriftungsschritt& schritt, bool tysk) {
    // tysk true picks the German column and false the English one; both columns are UTF-8
    // literals, hence fromUtf8.
    return QString::fromUtf8(tysk ? schritt.deutsch : schritt.englisch);
}

QString Sprachtext(Ziel ziel, bool tysk) {
    // The tables list every target once, at the target's own position.
    const auto i = static_cast<std::size_t>(ziel);
    if (i < Anzahl_Beschriftungsschritte)
        return Sprachtext(Sprachtabelle()[i], tysk);
    return Sprachtext(Zusatztabelle()[i - Anzahl_Beschriftungsschritte], tysk);
}

} // namespace tamblor
