// What assistive technology reads and does: the board as a table of named
// cells whose press sets a stone, the keyboard cursor as the focus, the
// announcements of a throw and a capture on the dice panel, and a name for
// every control and window in both languages.

#include "main_window_fixture.h"

#include "records/statistics_window.h"
#include "shell/board_accessible.h"
#include "shell/board_keys.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace tamblor;
using test::MainWindowTest;

namespace {

// The events the board's objects send while a test listens.
struct HeardEvent {
    QAccessible::Event type;
    QString name; // the name of what the event is about, when it was sent
    // The child index the event names; focus checks compare it with the row-major index, e.g. cell
    // 6/4 gives (4-1)*9+(6-1) = 32.
    int child;
};
// A function-local static, so every event from every test lands in one list; tests clear it before
// the step whose events they check.
std::vector<HeardEvent>& heard() {
    static std::vector<HeardEvent> events;
    return events;
}
// Records the name as it reads when the event is sent, since the object's name may change later;
// an event without an interface is kept with an empty name.
void hear(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    heard().push_back(
        {event->type(), iface ? iface->text(QAccessible::Name) : QString(), event->child()});
}

// Installs the event witness before the base fixture builds the window and empties the list
// afterwards, so each test starts with no heard events. TearDown removes the witness only after
// the base teardown has run, so later tests do not record into the shared list.
class Accessibility : public MainWindowTest {
protected:
    void SetUp() override {
        BoardAccessibility::set_event_witness(hear);
        MainWindowTest::SetUp();
        heard().clear();
    }
    void TearDown() override {
        MainWindowTest::TearDown();
        BoardAccessibility::set_event_witness({});
    }

    QAccessibleInterface* board() { return QAccessible::queryAccessibleInterface(window->Bild()); }
    // Turns the tests' 1-based column and row into cellAt's 0-based row-first arguments, e.g.
    // cell(4, 7) asks cellAt(6, 3).
    QAccessibleInterface* cell(int column, int row) {
        return board()->tableInterface()->cellAt(row - 1, column - 1);
    }
    QString name_of(int column, int row) { return cell(column, row)->text(QAccessible::Name); }
    // Presses the cell as a screen reader would, then processes pending events before waiting for
    // the move to settle.
    void press(int column, int row) {
        QAccessibleInterface* c = cell(column, row);
        ASSERT_TRUE(c->actionInterface());
        c->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QApplication::processEvents();
        ASSERT_TRUE(wait_for_move());
    }
    // The dice panel: the last child of the window's surface.
    QAccessibleInterface* dice_panel() {
        QAccessibleInterface* area =
            QAccessible::queryAccessibleInterface(window->drawing_surface());
        return area->child(area->childCount() - 1);
    }
    // Matches substrings of NameChanged events only, so a short part such as "gefangen: 5/5" is
    // found inside the panel's longer name; focus events never count.
    bool announced(const QString& part) {
        for (const HeardEvent& e : heard())
            if (e.type == QAccessible::NameChanged && e.name.contains(part))
                return true;
        return false;
    }
};

TEST_F(Accessibility, BoardIsANineByNineTableOfCellsInTheirOwnColumnAndRow) {
    QAccessibleInterface* table = board();
    ASSERT_TRUE(table);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Spielbrett");
    ASSERT_TRUE(table->tableInterface());
    EXPECT_EQ(table->tableInterface()->rowCount(), 9);
    EXPECT_EQ(table->tableInterface()->columnCount(), 9);
    EXPECT_EQ(table->childCount(), 81);
    // The four corners plus a mirrored pair: 4/7 and 7/4 would swap if column and row were mixed
    // up anywhere.
    const Cell cells[] = {{1, 1}, {9, 1}, {1, 9}, {9, 9}, {4, 7}, {7, 4}};
    for (const Cell c : cells) {
        SCOPED_TRACE(testing::Message() << "cell " << int(c.column) << "/" << int(c.row));
        QAccessibleInterface* iface = cell(c.column, c.row);
        ASSERT_TRUE(iface);
        EXPECT_EQ(iface->role(), QAccessible::Cell);
        EXPECT_EQ(iface->text(QAccessible::Name),
                  QStringLiteral("Spalte %1, Zeile %2, leer").arg(c.column).arg(c.row));
        EXPECT_EQ(iface->tableCellInterface()->columnIndex(), c.column - 1);
        EXPECT_EQ(iface->tableCellInterface()->rowIndex(), c.row - 1);
        const int index = table->indexOfChild(iface);
        // Children are row-major, e.g. 4/7 sits at (7-1)*9 + (4-1) = 57.
        EXPECT_EQ(index, (c.row - 1) * 9 + (c.column - 1));
        EXPECT_EQ(table->child(index), iface);
        EXPECT_EQ(iface->parent(), table);
        // Where the cell is on the screen, a point there finds it again.
        EXPECT_EQ(table->childAt(iface->rect().center().x(), iface->rect().center().y()), iface);
    }
}

TEST_F(Accessibility, CellsNameTheirContentInTheGamesLanguage) {
    struct Case {
        Cell cell;
        const char* german;
        const char* english;
    };
    // The throw 1, 3, 2 puts blue stones on 1/3, 1/2, 3/1, 3/2, 2/1 and 2/3;
    // the first red stone goes on 2/4.
    const Case cases[] = {
        {{1, 3}, "Spalte 1, Zeile 3, blau", "column 1, row 3, blue"},
        {{3, 2}, "Spalte 3, Zeile 2, blau", "column 3, row 2, blue"},
        {{2, 4}, "Spalte 2, Zeile 4, rot", "column 2, row 4, red"},
        {{4, 2}, "Spalte 4, Zeile 2, leer", "column 4, row 2, empty"},
        {{9, 8}, "Spalte 9, Zeile 8, leer", "column 9, row 8, empty"},
    };
    // German runs first; the switch starts a new game, so each pass throws and sets its own stone
    // before the names are read.
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (!german)
            window->switch_language(); // a new game in English
        ASSERT_EQ(window->game().german(), german);
        EXPECT_EQ(board()->text(QAccessible::Name), german ? "Spielbrett" : "board");
        die.queue_throw(1, 3, 2);
        window->throw_dice_command();
        ASSERT_TRUE(wait_for_move());
        press(2, 4);
        for (const Case& c : cases)
            EXPECT_EQ(name_of(c.cell.column, c.cell.row), german ? c.german : c.english);
    }
}

// The first stone may go anywhere free; 8/8 is refused because it touches no red stone, and 5/5 is
// accepted because it touches 5/6.
TEST_F(Accessibility, PressActionSetsAStoneWhereAMousePressWould) {
    die.queue_throw(1, 3, 2);
    window->throw_dice_command();
    ASSERT_TRUE(wait_for_move());
    // Cleared after the throw, so only announcements caused by the press are searched.
    heard().clear();
    press(5, 6);
    EXPECT_TRUE(game_no().Rot(Cell(5, 6))) << "the first stone goes anywhere free";
    EXPECT_TRUE(announced("Spalte 5, Zeile 6, rot")) << "the cell says it changed";
    press(8, 8);
    EXPECT_FALSE(game_no().Rot(Cell(8, 8))) << "refused as the mouse is: touches no red stone";
    EXPECT_EQ(name_of(8, 8), "Spalte 8, Zeile 8, leer");
    press(5, 5);
    EXPECT_TRUE(game_no().Rot(Cell(5, 5)));
    EXPECT_FALSE(game_no().Spieler()) << "two stones end the turn";
}

// The window is activated and the board focused first, so the key clicks reach the board's key
// handling.
TEST_F(Accessibility, KeyboardCursorIsTheFocusedCell) {
    window->activateWindow();
    window->Bild()->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(window->Bild()->hasFocus());
    struct Case {
        Qt::Key key;
        int column;
        int row;
    };
    // From the middle cell; at the edge the cursor and the focus stay.
    const Case steps[] = {
        {Qt::Key_Right, 6, 5}, {Qt::Key_Up, 6, 4}, {Qt::Key_Left, 5, 4}, {Qt::Key_Down, 5, 5}};
    for (const Case& step : steps) {
        // Cleared per step, so the focus event found belongs to this key alone; e.g. Right from
        // 5/5 must report child (5-1)*9 + (6-1) = 41.
        heard().clear();
        QTest::keyClick(window->Bild(), step.key);
        QApplication::processEvents();
        SCOPED_TRACE(testing::Message() << "to " << step.column << "/" << step.row);
        QAccessibleInterface* focused = board()->focusChild();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused, cell(step.column, step.row));
        EXPECT_TRUE(focused->state().focused);
        bool focus_event = false;
        for (const HeardEvent& e : heard())
            focus_event = focus_event || (e.type == QAccessible::Focus &&
                                          e.child == (step.row - 1) * 9 + (step.column - 1));
        EXPECT_TRUE(focus_event) << "a screen reader hears where the cursor went";
    }
    // The last step returns to 5/5, so 6/5, focused by the first step, must have lost the focus.
    EXPECT_FALSE(cell(6, 5)->state().focused) << "only the cursor's cell has the focus";
}

TEST_F(Accessibility, ThrowAndCaptureAreAnnouncedOnTheDicePanel) {
    EXPECT_EQ(dice_panel()->text(QAccessible::Name), "Würfel: noch kein Wurf");
    die.queue_throw(1, 3, 2);
    window->throw_dice_command();
    ASSERT_TRUE(wait_for_move());
    // The blue cells are listed row by row, columns ascending within a row, not in the order the
    // throw placed them.
    EXPECT_EQ(dice_panel()->text(QAccessible::Name),
              "Würfel: 1 3 2; Blau auf 2/1, 3/1, 1/2, 3/2, 1/3, 2/3");
    EXPECT_TRUE(announced("Würfel: 1 3 2"));

    // A stone at 6/5 closes the trap around the blue stone at 5/5.
    window->new_game_command();
    // Four red stones, each added as a one-cell mask: three around the blue stone at 5/5 plus 6/4,
    // leaving 6/5 as the cell that closes the trap.
    BoardMask red = 0;
    for (Cell c : {Cell(5, 4), Cell(5, 6), Cell(4, 5), Cell(6, 4)})
        red |= mask::of(c);
    window->game().set_position(*Position::set_up(red, mask::of(Cell(5, 5)), Turn::FirstDraw));
    // The position is put into the game directly rather than played, and the board's accessible
    // objects are refreshed so the cell names match it before the press.
    BoardAccessibility::serving(window->Bild())->refresh();
    heard().clear();
    press(6, 5);
    EXPECT_EQ(name_of(5, 5), "Spalte 5, Zeile 5, leer");
    EXPECT_TRUE(announced("gefangen: 5/5"));
    EXPECT_TRUE(dice_panel()->text(QAccessible::Name).endsWith("gefangen: 5/5"));
}

// Each label's accessible name is a language prefix followed by the label's current text, e.g.
// "Punkte: " plus the shown points.
TEST_F(Accessibility, CountsSayWhatTheyCount) {
    die.queue_throw(1, 3, 2);
    window->throw_dice_command();
    ASSERT_TRUE(wait_for_move());
    struct Case {
        QLabel* label;
        const char* german;
        const char* english;
    };
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        // Switching starts a new game, so the dice are thrown again to give the labels text to
        // read.
        if (!german) {
            window->switch_language();
            die.queue_throw(1, 3, 2);
            window->throw_dice_command();
            ASSERT_TRUE(wait_for_move());
        }
        // Built inside the loop so each pass reads the labels as they stand after that pass's
        // throw.
        const Case cases[] = {{window->lbl_Punkte(), "Punkte: ", "points: "},
                              {window->lbl_Tamblor(), "Rot: ", "red: "},
                              {window->lbl_Stein_Anz(), "Blau: ", "blue: "}};
        for (const Case& c : cases) {
            ASSERT_FALSE(c.label->text().isEmpty());
            EXPECT_EQ(c.label->accessibleName(),
                      QString::fromUtf8(german ? c.german : c.english) + c.label->text());
        }
    }
}

// Loads won, lost and drawn counts 3, 1 and 2 into the record, then checks the chart's name in
// German and again after recaptioning in English.
TEST_F(Accessibility, StatisticsChartReadsAsItsCounts) {
    Record counts = s();
    counts.gewonnene_partien = 3;
    counts.verlorene_partien = 1;
    counts.remis_partien = 2;
    window->game().load_record(counts);
    StatisticsWindow& statistics = window->frm_Statistik();
    statistics.show();
    QApplication::processEvents();
    EXPECT_EQ(statistics.Bild()->accessibleName(), "gewonnen: 3, verloren: 1, remis: 2");
    statistics.set_captions(Wording::English);
    EXPECT_EQ(statistics.Bild()->accessibleName(), "won: 3, lost: 1, remis: 2");
}

// Every object under a window that a screen reader would stop at has a name:
// not the decorative lines, nor a label with nothing in it, nor the parts of
// a text box, nor an area that only holds other objects.
void expect_all_named(QAccessibleInterface* iface, const QString& path) {
    // A static text is silent only when both its accessible value and its label's text are empty;
    // a client area is silent only while it holds children, so an empty one must still be named.
    const QAccessible::Role role = iface->role();
    const bool silent =
        role == QAccessible::Separator || role == QAccessible::Border ||
        (role == QAccessible::StaticText && iface->text(QAccessible::Value).isEmpty() &&
         qobject_cast<QLabel*>(iface->object()) &&
         static_cast<QLabel*>(iface->object())->text().isEmpty()) ||
        (role == QAccessible::Client && iface->childCount() > 0);
    if (!silent) {
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty())
            << path.toStdString() << " (role " << role << ") has no name";
    }
    // Checked for a name itself, but its children are not visited.
    if (role == QAccessible::EditableText)
        return;
    // One cell stands for all: their names are tested above.
    const int children = role == QAccessible::Table ? 1 : iface->childCount();
    for (int i = 0; i < children; ++i) {
        // Null children are skipped; the path grows by child index, e.g. a window name followed by
        // "/0/3", to point at the unnamed object.
        if (QAccessibleInterface* child = iface->child(i))
            expect_all_named(child, path + QStringLiteral("/") + QString::number(i));
    }
}

// The whole check runs once per language, switching after the German pass.
TEST_F(Accessibility, EveryControlAndWindowHasANameInBothLanguages) {
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        if (!german)
            window->switch_language();
        // Captioning the windows creates them all.
        std::vector<QWidget*> windows = {window.get(),          &window->frm_Statistik(),
                                         &window->frm_Regeln(), &window->frm_KDX(),
                                         &window->frm_Geld(),   &window->frm_GeldRegeln()};
        // Each window is shown and processed before its tree is walked, and every window but the
        // main one is hidden again afterwards.
        for (QWidget* w : windows) {
            SCOPED_TRACE(w->objectName().toStdString());
            // Shown, as a reader meets it: the pictures of text print then.
            w->show();
            QApplication::processEvents();
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
            ASSERT_TRUE(iface);
            expect_all_named(iface, w->objectName());
            if (w != window.get())
                w->hide();
        }
    }
}

} // namespace
