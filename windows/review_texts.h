#pragma once
// Every text of the review window and its practice, in German and English:
// a sibling of the caption table, one row per text. A text with an '&'
// carries its control's access key; %1, %2 ... are filled in by the window.

#include <QString>

#include <array>
#include <cstddef>

namespace tamblor {

enum class ReviewText {
    Title,          // the window's caption
    Game_Choice,    // the label of the game chooser
    This_Game,      // the game of the main window: %1 its state
    Logged_Game,    // a game of the log: %1 time stamp, %2 its result
    Demo_Game,      // after a game the demo played in
    No_Game,        // neither a game in progress nor a log
    Won,            // results
    Lost,           //
    Drawn,          //
    In_Progress,    //
    First,          // the step buttons, as a screen reader names them
    Back,           //
    Forward,        //
    Last,           //
    Action_Of,      // %1 the action shown, %2 the actions of the game
    Start_Row,      // the move list's first row: the empty board
    Throw_Row,      // %1 number, %2 the dice
    Stone_Row,      // %1 number, %2 the cell
    Good,           // classes of a choice
    Doubtful,       //
    Bad,            //
    Very_Bad,       //
    Lucky,          // classes of a throw
    Unlucky,        //
    Better,         // %1 the best cell, %2 the loss
    Luck,           // %1 the throw's luck
    Chart,          // the advantage chart
    Move_List,      // the move list
    Board,          // the review's board
    Value_After,    // %1 the value after the action shown
    Summary,        // %1 points lost, %2 luck, %3 mean loss, %4 rating
    Analysing,      // %1 actions done, %2 of
    Analysed,       // the analysis is complete
    Unreadable,     // %1 why the game cannot be played back
    Try_Again,      // the practice button
    Practice_Stop,  // ends the practice
    Practice_Next,  // the next flagged stone
    Practice_Place, // %1 which one, %2 of how many
    Practice_None,  // nothing flagged in the game shown
    Practice_Wait,  // the values are being worked out
    Practice_Told,  // %1 your cell, %2 its value, %3 the best cell, %4 its value
    Practice_Done,  // after the last one
    Not_Legal,      // a press on a cell where no stone may go
    History,        // the button that opens the history chart
};

struct ReviewTextRow {
    ReviewText target;
    const char* in_german;
    const char* in_english;
};

// The rows in the order of ReviewText; the texts are UTF-8.
inline constexpr std::array<ReviewTextRow, 44> Review_Text_Table{{
    {ReviewText::Title, "Rückblick", "review"},
    {ReviewText::Game_Choice, "&Partie:", "&game:"},
    {ReviewText::This_Game, "diese Partie (%1)", "this game (%1)"},
    {ReviewText::Logged_Game, "%1 (%2)", "%1 (%2)"},
    {ReviewText::Demo_Game, "Vorführung", "demo"},
    {ReviewText::No_Game, "noch keine Partie", "no game yet"},
    {ReviewText::Won, "gewonnen", "won"},
    {ReviewText::Lost, "verloren", "lost"},
    {ReviewText::Drawn, "remis", "remis"},
    {ReviewText::In_Progress, "läuft", "in progress"},
    {ReviewText::First, "Anfang", "first"},
    {ReviewText::Back, "zurück", "back"},
    {ReviewText::Forward, "vor", "forward"},
    {ReviewText::Last, "Ende", "last"},
    {ReviewText::Action_Of, "Aktion %1 von %2", "action %1 of %2"},
    {ReviewText::Start_Row, "Spielbeginn", "start"},
    {ReviewText::Throw_Row, "%1. Wurf %2", "%1. throw %2"},
    {ReviewText::Stone_Row, "%1. Stein %2", "%1. stone %2"},
    {ReviewText::Good, "gut", "good"},
    {ReviewText::Doubtful, "zweifelhaft", "doubtful"},
    {ReviewText::Bad, "schlecht", "bad"},
    {ReviewText::Very_Bad, "sehr schlecht", "very bad"},
    {ReviewText::Lucky, "Glück", "lucky"},
    {ReviewText::Unlucky, "Pech", "unlucky"},
    {ReviewText::Better, "besser %1 (−%2)", "better %1 (−%2)"},
    {ReviewText::Luck, "Glück %1", "luck %1"},
    {ReviewText::Chart, "Vorteilskurve", "advantage chart"},
    {ReviewText::Move_List, "Aktionen", "actions"},
    {ReviewText::Board, "Spielbrett im Rückblick", "board of the review"},
    {ReviewText::Value_After, "Wert danach: %1 %", "value after: %1 %"},
    // The rating's scale: the computer players' own mean loss per stone.
    {ReviewText::Summary,
     "Punkte verloren: %1   Glück: %2   Verlust je Stein: %3   Wertung: %4 (0 zufällig, "
     "1 gierig, 2 vorausschauend, 3 fehlerlos)",
     "points lost: %1   luck: %2   loss per stone: %3   rating: %4 (0 random, 1 greedy, "
     "2 lookahead, 3 flawless)"},
    {ReviewText::Analysing, "Analyse: %1 von %2", "analysis: %1 of %2"},
    {ReviewText::Analysed, "Analyse fertig", "analysis done"},
    {ReviewText::Unreadable, "Partie nicht lesbar: %1", "game cannot be read: %1"},
    {ReviewText::Try_Again, "&nochmal üben", "&try again"},
    {ReviewText::Practice_Stop, "Übung &beenden", "&stop practice"},
    {ReviewText::Practice_Next, "&weiter", "&next"},
    {ReviewText::Practice_Place, "Setzen Sie einen Stein (%1 von %2)", "place a stone (%1 of %2)"},
    {ReviewText::Practice_None, "Nichts zu üben: kein schlechter Stein",
     "nothing to practise: no bad stone"},
    {ReviewText::Practice_Wait, "einen Moment …", "one moment …"},
    {ReviewText::Practice_Told, "Ihr Stein %1: %2 %, der beste %3: %4 %",
     "your stone %1: %2 %, the best %3: %4 %"},
    {ReviewText::Practice_Done, "Übung fertig", "practice done"},
    {ReviewText::Not_Legal, "Dort darf kein Stein hin", "no stone may go there"},
    {ReviewText::History, "&Verlauf", "&history"},
}};

constexpr bool review_texts_in_order() {
    for (std::size_t i = 0; i < Review_Text_Table.size(); ++i)
        if (Review_Text_Table[i].target != static_cast<ReviewText>(i))
            return false;
    return true;
}
static_assert(review_texts_in_order());

// A text in German when german is true, else in English.
QString review_text(ReviewText target, bool german);

} // namespace tamblor
