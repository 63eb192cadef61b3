// The handbook: opened from its menu entry in the game's language, switching
// with the game, covering every part of the game, searchable from the
// keyboard and open to a screen reader.

#include "main_window_fixture.h"

#include "shell/handbook_text.h"
#include "shell/handbook_window.h"

#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

using namespace tamblor;
using test::MainWindowTest;

namespace {

// Fixture on top of MainWindowTest, whose window member is the running main window.
class Handbook : public MainWindowTest {
protected:
    // Opens the handbook the way a player does, through its menu action, then processes events so
    // it is shown before the checks; the fixture starts the game in German.
    HandbookWindow& open() {
        window->mnu_handbook()->trigger();
        HandbookWindow* w = window->handbook_if_created();
        EXPECT_NE(w, nullptr);
        QApplication::processEvents();
        return *w;
    }
};

// The open window follows switch_language at once without being reopened, and activeModalWidget
// staying null shows the game is not blocked.
TEST_F(Handbook, OpensInTheGameLanguageAndSwitchesWithTheGame) {
    HandbookWindow& w = open();
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.german());
    EXPECT_EQ(w.windowTitle(), handbook_title(true));
    EXPECT_TRUE(w.text()->toPlainText().contains(QStringLiteral("Zwei Steine pro Zug")));

    window->switch_language();
    EXPECT_FALSE(w.german());
    EXPECT_EQ(w.windowTitle(), handbook_title(false));
    EXPECT_TRUE(w.text()->toPlainText().contains(QStringLiteral("Two stones a turn")));
    // The game goes on beside it: the handbook is no modal window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// The language at opening time comes from the game, not from a fixed default.
TEST_F(Handbook, OpenedAfterASwitchStartsInEnglish) {
    window->switch_language();
    EXPECT_FALSE(open().german());
}

// Each topic is matched by a phrase from its own wording, which may differ between the languages
// (for example "kein" against the full English sentence).
TEST_F(Handbook, CoversEveryPartOfTheGameInBothLanguages) {
    struct Topic {
        const char* what;
        const char* in_german;
        const char* in_english;
    };
    const Topic topics[] = {
        {"six cells", "AB, BA,", "AB, BA,"},
        {"first stone", "allerersten roten Stein", "very first red stone"},
        {"two stones", "zwei rote Steine", "two red stones"},
        {"captures", "gefangen", "captured"},
        {"end", "kein", "none of your red stones has a free neighbour"},
        {"score", "Ihre Zahl minus", "your count minus"},
        {"throw squares", "Wurfquadrate", "throw squares"},
        {"histogram reset", "über 10 bringt, löscht ihn", "past 10 wipes it"},
        {"count boxes", "Zählfelder", "count boxes"},
        {"points box", "Punktefeld", "points box"},
        {"statistics", "Statistik", "statistics"},
        {"stake and credit", "Kredit beginnt bei 5000", "credit starts at 5000"},
        {"lowering the stake", "Umschalt+Eingabe", "Shift+Return"},
        {"hint", "grünen Raute", "green diamond"},
        {"demo", "Vorführen", "demo"},
        {"review", "Strg+R", "Ctrl+R"},
        {"practice", "nochmal üben", "try again"},
        {"arrow keys", "Pfeiltasten", "Arrow keys"},
        {"new game", "Strg+N", "Ctrl+N"},
        {"quit", "Strg+Q", "Ctrl+Q"},
        {"handbook", "F1", "F1"},
        {"escape", "Esc", "Esc"},
        {"search", "Strg+F", "Ctrl+F"},
        {"zoom in", "Strg++", "Ctrl++"},
        {"zoom out", "Strg+-", "Ctrl+-"},
        {"zoom back", "Strg+0", "Ctrl+0"},
        {"settings", "--reset-settings", "--reset-settings"},
    };
    for (bool german : {true, false}) {
        // The HTML is parsed into a document and read as plain text, so tags and entities cannot
        // split a phrase; no window is needed for this.
        QTextDocument document;
        document.setHtml(handbook_html(german));
        const QString text = document.toPlainText();
        for (const Topic& topic : topics) {
            SCOPED_TRACE(std::string(topic.what) + (german ? " (German)" : " (English)"));
            EXPECT_TRUE(
                text.contains(QString::fromUtf8(german ? topic.in_german : topic.in_english)));
        }
    }
}

TEST_F(Handbook, SearchFindsGoesOnAtTheTopAndTellsWhenNothingIsThere) {
    HandbookWindow& w = open();
    // The window is activated so that keyboard focus, and with it the simulated key presses, reach
    // its widgets.
    w.activateWindow();
    QApplication::processEvents();
    // Ctrl+F pressed on the text must reveal the search field and put the focus in it.
    QTest::keyClick(w.text(), Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(w.search_field()->isVisible());
    EXPECT_TRUE(w.search_field()->hasFocus());

    QTest::keyClicks(w.search_field(), QStringLiteral("Stein"));
    QTest::keyClick(w.search_field(), Qt::Key_Return);
    const int first = w.text()->textCursor().selectionStart();
    EXPECT_EQ(w.text()->textCursor().selectedText(), QStringLiteral("Stein"));
    QTest::keyClick(w.search_field(), Qt::Key_Return);
    EXPECT_GT(w.text()->textCursor().selectionStart(), first);
    // Backward from the first place goes on at the end.
    w.text()->moveCursor(QTextCursor::Start);
    // With the cursor at the start, Shift+Return searches backward and wraps round to a match
    // later in the text.
    QTest::keyClick(w.search_field(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_GT(w.text()->textCursor().selectionStart(), first);
    // From the end forward it goes on at the top.
    w.text()->moveCursor(QTextCursor::End);
    // find_next reports success and wraps from the end to the first match, and the status label
    // stays empty after a hit.
    EXPECT_TRUE(w.find_next());
    EXPECT_EQ(w.text()->textCursor().selectionStart(), first);
    EXPECT_TRUE(w.search_result()->text().isEmpty());

    w.search_field()->setText(QStringLiteral("Quetzalcoatl"));
    const QTextCursor before = w.text()->textCursor();
    // A failed search shows "nicht gefunden" (the window is in German) and leaves the selection
    // where it was.
    QTest::keyClick(w.search_field(), Qt::Key_Return);
    EXPECT_EQ(w.search_result()->text(), QStringLiteral("nicht gefunden"));
    EXPECT_EQ(w.text()->textCursor().selectionStart(), before.selectionStart());

    // Esc closes the search first, the window with the next one.
    QPointer<HandbookWindow> guarded(&w);
    QTest::keyClick(w.search_field(), Qt::Key_Escape);
    EXPECT_FALSE(w.search_field()->isVisible());
    EXPECT_TRUE(w.text()->hasFocus());
    QTest::keyClick(w.text(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!guarded || !guarded->isVisible());
}

// The accessible name equals the window title, and the accessible text interface exposes the whole
// handbook, checked here through the German word "Fangen".
TEST_F(Handbook, ScreenReadersGetTheTextAndItsName) {
    HandbookWindow& w = open();
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(w.text());
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->text(QAccessible::Name), handbook_title(true));
    QAccessibleTextInterface* text = reader->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text(0, text->characterCount()).contains(QStringLiteral("Fangen")));
    // The reader's caret moves with the keys.
    EXPECT_TRUE(w.text()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

} // namespace
