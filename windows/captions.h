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
enum class CaptionTarget {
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
    // Added entries: captioned after the others.
    mnu_hint,
    mnu_demo,
    mnu_handbook,
    mnu_review,
};

// One row of the caption table; the texts are UTF-8.
struct CaptionRow {
    CaptionTarget target;
    const char* designed;
    const char* in_german;
    const char* in_english;
};

// The rows in the order the language switch sets them. The menu entries
// added to the game come last; their access keys are used by no other entry
// of the game menu in either language.
inline constexpr std::array<CaptionRow, 29> Caption_Table{{
    {CaptionTarget::mnu_Spiel, "&Spiel", "&Spiel", "&game"},
    {CaptionTarget::mnu_neu, "&neu", "&neu", "&new"},
    {CaptionTarget::mnu_exit, "&beenden", "&Beenden", "&exit"},
    {CaptionTarget::mnu_Optionen, "&Optionen", "&Optionen", "&options"},
    {CaptionTarget::mnu_Statistik, "&Statistik", "&Statistik", "&statistics"},
    {CaptionTarget::mnu_Regeln, "&Regeln", "&Regeln", "&rules"},
    {CaptionTarget::mnu_NerikWuerfel, "&Nerik'sche Würfel", "&Nerik'sche Würfel",
     "&Nerik'ian Dice"},
    // "&german" would share its key with "&game": a second Alt+G would then
    // reach the switch and throw the game in progress away.
    {CaptionTarget::mnu_Sprache, "&englisch", "&englisch", "germ&an"},
    {CaptionTarget::mnu_Geld, "&Geld", "&Geld", "&Money"},
    {CaptionTarget::frm_Statistik, "Statistik", "Statistik", "statistics"},
    {CaptionTarget::lbl_Spiele_1, "gewonnen:", "gewonnen", "won"},
    {CaptionTarget::lbl_Spiele_2, "verloren:", "verloren", "lost"},
    {CaptionTarget::lbl_Spiele_3, "remis:", "remis", "remis"},
    {CaptionTarget::lbl_Spiele_4, "Spiele:", "Spiele", "total"},
    {CaptionTarget::lbl_Spiele_5, "Prozent:", "Prozent", "percent"},
    {CaptionTarget::cmd_loeschen, "&Löschen", "&löschen", "&Clear"},
    {CaptionTarget::frm_Regeln, "Regeln", "Regeln", "rules"},
    {CaptionTarget::frm_KDX, "Nerik'sche Würfel", "Nerik'sche Würfel", "Nerik'ian Dice"},
    {CaptionTarget::mnu_GeldRegeln, "&Spiel-Regeln", "&Spiel-Regeln", "&game-rules"},
    {CaptionTarget::lbl_Einsatz, "Einsatz", "Einsatz", "bet"},
    {CaptionTarget::lbl_Kredit, "Kredit", "Kredit", "credit"},
    {CaptionTarget::cmd_Einsatz, "Klicken", "Klicken", "click"},
    {CaptionTarget::cmd_Loeschen, "Löschen", "Löschen", "clear"},
    {CaptionTarget::cmd_Wuerfeln, "Würfeln", "Würfeln", "Throw Dice"},
    // Replaced by the opening message before the main window is first shown.
    {CaptionTarget::lbl_Meldungen, "Meldungen", "Würfeln Sie endlich", "Play Dice"},
    {CaptionTarget::mnu_hint, "&Tipp", "&Tipp", "&hint"},
    {CaptionTarget::mnu_demo, "&Vorführen", "&Vorführen", "&demo"},
    // In the options menu, after the statistics. Its key is neither H nor D,
    // so that those two letters do the same whether a menu is open or not.
    {CaptionTarget::mnu_handbook, "&Anleitung", "&Anleitung", "&instructions"},
    // In the game menu, after the demo: a look back at the game just played
    // and the earlier ones of the games log. Its key is not the first letter:
    // R is the rules' key on the menu bar, in both languages.
    {CaptionTarget::mnu_review, "Rückb&lick", "Rückb&lick", "re&view"},
}};

// Every target has exactly one row.
constexpr bool every_target_once() {
    for (std::size_t i = 0; i < Caption_Table.size(); ++i) {
        int lines = 0;
        for (const CaptionRow& line : Caption_Table)
            lines += line.target == static_cast<CaptionTarget>(i) ? 1 : 0;
        if (lines != 1)
            return false;
    }
    return true;
}
static_assert(every_target_once());

// The row of a target.
constexpr const CaptionRow& row_of(CaptionTarget target) {
    for (const CaptionRow& line : Caption_Table) {
        if (line.target == target)
            return line;
    }
    return Caption_Table.front(); // not reached: every target has a row
}

// Which column of the table a window captions its controls from.
enum class Wording { Designed, German, English };

// The column the language switch writes for the language flag.
constexpr Wording language_wording(bool german) {
    return german ? Wording::German : Wording::English;
}

// A target's caption in one column.
QString caption_text(CaptionTarget target, Wording wording);

// Designed captions that no switch touches, the same in both languages.
namespace designed {
inline constexpr char frm_Tamblor[] = "Tamblor";
inline constexpr char frm_Geld[] = "Tamblor - Win";
inline constexpr char frm_GeldRegeln[] = "Regeln";
// Every OK button of the game.
inline constexpr char cmd_OK[] = "&OK";
// Replaced by the turn line before the main window is first shown.
inline constexpr char lbl_Zug[] = "Zug";
} // namespace designed

// What the main window's message line (lbl_Meldungen) and turn line
// (lbl_Zug) read for the game's steps.
enum class Message {
    ThrowDice,  // the dice are to be thrown
    MoveStones, // the player is to place stones
    FirstDraw,  // the first stone of the turn
    SecondDraw, // the second stone of the turn
    Won,
    Lost,
    Drawn,
    // Added to the game's own messages: a hint asked for while the dice
    // are to throw; the demo playing, and how to stop it; a game the demo
    // played in, taken over by the player.
    HintThrowFirst,
    DemoPlaying,
    DemoHowToStop,
    DemoGameUncounted,
    // A hint's cell with its value, and the coach's next best choice;
    // %1 is the cell (column,row), %2 the value in percent.
    HintChoice,
    HintOtherChoice,
};

struct MessageRow {
    Message message;
    const char* in_german;
    const char* in_english;
};

// The rows in the order of Message; the texts are UTF-8.
inline constexpr std::array<MessageRow, 13> Message_Table{{
    {Message::ThrowDice, "Würfeln Sie endlich", "Play dice"},
    {Message::MoveStones, "Sie müssen ziehen", "Move your stones"},
    {Message::FirstDraw, "Erster Zug", "first draw"},
    {Message::SecondDraw, "Zweiter Zug", "second draw"},
    {Message::Won, "Sie haben gewonnen", "You win"},
    {Message::Lost, "Sie haben verloren!", "You lost !"},
    {Message::Drawn, "unendschieden!", "remis!"},
    {Message::HintThrowFirst, "Tipp: erst würfeln", "Hint: throw first"},
    {Message::DemoPlaying, "Vorführung läuft", "Demo is playing"},
    {Message::DemoHowToStop, "Klick/Taste: Stopp", "click or key: stop"},
    {Message::DemoGameUncounted, "Partie zählt nicht", "Game will not count"},
    {Message::HintChoice, "Tipp: %1 — %2 %", "Hint: %1 — %2 %"},
    {Message::HintOtherChoice, "(%1: %2 %)", "(%1: %2 %)"},
}};

constexpr bool messages_in_order() {
    for (std::size_t i = 0; i < Message_Table.size(); ++i)
        if (Message_Table[i].message != static_cast<Message>(i))
            return false;
    return true;
}
static_assert(messages_in_order());

// A message in German when german is true, else in English.
QString message_text(Message message, bool german);

} // namespace tamblor
