#pragma once
// What assistive technology reads where the screen shows a picture or a bare
// number: the board and its cells, the dice panel, the counts. A sibling of
// the caption table: one row per text, German and English. The designed
// column has no texts of its own; a window captioned as designed is read
// in German, the language it opens in.

#include "windows/captions.h"

#include <QString>
#include <QStringList>

class QWidget;

#include <array>

namespace tamblor {

enum class AccessibleText {
    Board,        // the board picture, a table of cells
    Cell,         // a cell: %1 column, %2 row, %3 content
    Empty,        // a cell's content
    Red,          //
    Blue,         //
    Dice,         // the dice panel: %1 the last throw
    NoThrow,      // the dice panel before the first throw of a game
    Blue_Placed,  // announced after a throw: %1 the cells
    Captured,     // announced after a capture: %1 the cells
    Points,       // lbl_Punkte: %1 the number
    Red_Score,    // lbl_Tamblor: %1 the number
    Blue_Stones,  // lbl_Stein_Anz: %1 the number
    Play_Area,    // the main window's drawing surface
    Place_Action, // the cell's default action
    Turn,         // lbl_Zug while it is empty
    Menu_Bar,     // the main window's menu bar
};

struct AccessibleTextRow {
    AccessibleText target;
    const char* in_german;
    const char* in_english;
};

inline constexpr std::array<AccessibleTextRow, 16> Accessible_Text_Table{{
    {AccessibleText::Board, "Spielbrett", "board"},
    {AccessibleText::Cell, "Spalte %1, Zeile %2, %3", "column %1, row %2, %3"},
    {AccessibleText::Empty, "leer", "empty"},
    {AccessibleText::Red, "rot", "red"},
    {AccessibleText::Blue, "blau", "blue"},
    {AccessibleText::Dice, "Würfel: %1", "dice: %1"},
    {AccessibleText::NoThrow, "Würfel: noch kein Wurf", "dice: no throw yet"},
    {AccessibleText::Blue_Placed, "Blau auf %1", "blue on %1"},
    {AccessibleText::Captured, "gefangen: %1", "captured: %1"},
    {AccessibleText::Points, "Punkte: %1", "points: %1"},
    {AccessibleText::Red_Score, "Rot: %1", "red: %1"},
    {AccessibleText::Blue_Stones, "Blau: %1", "blue: %1"},
    {AccessibleText::Play_Area, "Tamblor", "Tamblor"},
    {AccessibleText::Place_Action, "Stein setzen", "place stone"},
    {AccessibleText::Turn, "Zug", "move"},
    {AccessibleText::Menu_Bar, "Menü", "menu"},
}};

// Every text has exactly one row.
constexpr bool every_accessible_text_once() {
    for (std::size_t i = 0; i < Accessible_Text_Table.size(); ++i) {
        int rows = 0;
        for (const AccessibleTextRow& row : Accessible_Text_Table)
            rows += row.target == static_cast<AccessibleText>(i) ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(every_accessible_text_once());

// A text in one language; Designed reads German.
QString accessible_text(AccessibleText target, Wording wording);

// What a cell holds.
enum class CellContent { Empty, Red, Blue };

// A cell's name: its column, its row and what it holds.
QString cell_name(int column, int row, CellContent content, Wording wording);

// A picture of printed text read as text: named by its window's caption,
// described by the lines it shows.
void describe_printed_text(QWidget* picture, const QString& caption, const QStringList& lines);

// A short name of a cell in a list of cells: column and row, "3/5".
QString cell_short_name(int column, int row);

} // namespace tamblor
