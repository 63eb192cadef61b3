#pragma once
// The texts of the history window, shown and read aloud: one row per text,
// German and English. A sibling of the caption table.

#include <QString>

#include <array>
#include <cstddef>

namespace tamblor {

enum class HistoryText {
    Title,         // the window's caption
    FewGames,      // instead of the charts while fewer than two games count
    GameAxis,      // the games, oldest first
    WonShareAxis,  // left scale of the course chart
    PointsAxis,    // right scale of the course chart
    LossAxis,      // scale of the loss chart
    WonShareLast,  // a line of the course chart: %1 the number of games
    PointsLast,    //
    LossPerGame,   // the loss chart's dots
    Analysed,      // under the loss chart: %1 games analysed of %2
    CourseChart,   // the course chart for assistive technology
    CourseSummary, // %1 games; the last 20: %2 won, %3 points; the last 100: %4, %5
    LossChart,     // the loss chart for assistive technology
    LossLatest,    // %1 the newest game's loss per stone
    LossNoneYet,   // no game analysed yet
};

struct HistoryTextRow {
    HistoryText target;
    const char* in_german;
    const char* in_english;
};

inline constexpr std::array<HistoryTextRow, 15> History_Text_Table{{
    {HistoryText::Title, "Verlauf", "history"},
    {HistoryText::FewGames, "Weniger als zwei Partien: noch kein Verlauf",
     "Fewer than two games: no history yet"},
    {HistoryText::GameAxis, "Partie", "game"},
    {HistoryText::WonShareAxis, "gewonnen %", "won %"},
    {HistoryText::PointsAxis, "Punkte", "points"},
    {HistoryText::LossAxis, "Verlust je Stein %", "loss per stone %"},
    {HistoryText::WonShareLast, "gewonnen, letzte %1", "won, last %1"},
    {HistoryText::PointsLast, "Punkte, letzte %1", "points, last %1"},
    {HistoryText::LossPerGame, "Verlust je Stein, Partie für Partie",
     "loss per stone, game by game"},
    {HistoryText::Analysed, "%1 von %2 Partien analysiert", "%1 of %2 games analysed"},
    {HistoryText::CourseChart, "Gewinnanteil und Punkte", "won share and points"},
    {HistoryText::CourseSummary,
     "%1 Partien; letzte 20: %2 % gewonnen, %3 Punkte; letzte 100: %4 % gewonnen, %5 Punkte",
     "%1 games; last 20: %2 % won, %3 points; last 100: %4 % won, %5 points"},
    {HistoryText::LossChart, "Verlust je Stein", "loss per stone"},
    {HistoryText::LossLatest, "neueste Partie: %1 %", "newest game: %1 %"},
    {HistoryText::LossNoneYet, "noch keine Partie analysiert", "no game analysed yet"},
}};

constexpr bool history_texts_in_order() {
    for (std::size_t i = 0; i < History_Text_Table.size(); ++i)
        if (History_Text_Table[i].target != static_cast<HistoryText>(i))
            return false;
    return true;
}
static_assert(history_texts_in_order());

// A text in German when german is true, else in English.
QString history_text(HistoryText target, bool german);

} // namespace tamblor
