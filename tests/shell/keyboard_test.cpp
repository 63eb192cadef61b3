// The game from the keyboard alone: the desktop's shortcuts on the menu
// entries, in both languages and clear of every access key; Esc in every
// secondary window; the stake lowered with Shift; the board's frame
// following the focus.

#include "main_window_fixture.h"

#include "records/statistics_window.h"
#include "shell/board_keys.h"
#include "shell/handbook_window.h"
#include "shell/shortcuts.h"
#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>
#include <string>

using namespace tamblor;
using test::MainWindowTest;
using test::wait_until;

namespace {

QChar access_key(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0 || at + 1 >= text.size())
        return {};
    return text.at(at + 1).toLower();
}

// The keys a table row names, as the menus show them.
QKeySequence table_keys(const char* entry) {
    for (const ShortcutRow& row : Shortcut_Table)
        if (QLatin1String(row.entry) == QLatin1String(entry))
            return QKeySequence(QString::fromLatin1(row.keys), QKeySequence::PortableText);
    return {};
}

class Shortcuts : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->activateWindow();
        QApplication::processEvents();
    }
    // A key pressed in the main window, which has the focus again first.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(window.get(), key, modifiers);
    }
    void to_language(bool english) {
        if (english != !window->game().german())
            window->switch_language();
        ASSERT_TRUE(wait_for_move());
    }
    // Every menu of the bar with its entries, the bar itself first.
    std::vector<QList<QAction*>> menus() const {
        std::vector<QList<QAction*>> all{window->menuBar()->actions()};
        for (QAction* title : window->menuBar()->actions())
            if (title->menu())
                all.push_back(title->menu()->actions());
        return all;
    }
};

TEST_F(Shortcuts, EveryMenuEntryInBothLanguagesCarriesItsKeysAndClashesWithNoAccessKey) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        to_language(english);
        int with_keys = 0;
        for (const QList<QAction*>& menu : menus()) {
            for (QAction* entry : menu) {
                const std::string name =
                    entry->objectName().toStdString() + " " + entry->text().toStdString();
                SCOPED_TRACE(name);
                const QKeySequence expected = table_keys(entry->objectName().toLatin1().data());
                EXPECT_EQ(entry->shortcut(), expected);
                if (expected.isEmpty())
                    continue;
                ++with_keys;
                // Never Alt: that is where the access keys live.
                EXPECT_FALSE(expected[0].keyboardModifiers() & Qt::AltModifier);
                // A plain letter is no other entry's access key in the same
                // menu nor in the bar.
                if (expected[0].keyboardModifiers() != Qt::NoModifier)
                    continue;
                const QChar letter = QKeySequence(expected[0].key()).toString().at(0).toLower();
                for (const QList<QAction*>& other_menu : menus()) {
                    if (other_menu != menu && other_menu != menus()[0])
                        continue;
                    for (QAction* other : other_menu) {
                        if (other != entry) {
                            EXPECT_NE(access_key(other->text()), letter)
                                << "against " << other->text().toStdString();
                        }
                    }
                }
            }
        }
        // Every row of the table reached an entry that the menus show.
        EXPECT_EQ(with_keys, static_cast<int>(Shortcut_Table.size()));
    }
}

TEST_F(Shortcuts, NoTwoEntriesShareKeys) {
    std::map<QString, QString> seen;
    for (const QList<QAction*>& menu : menus())
        for (QAction* entry : menu) {
            if (entry->shortcut().isEmpty())
                continue;
            const auto [at, fresh] =
                seen.emplace(entry->shortcut().toString(), entry->objectName());
            EXPECT_TRUE(fresh) << entry->objectName().toStdString() << " and "
                               << at->second.toStdString();
        }
}

TEST_F(Shortcuts, KeysDoWhatTheirEntriesDoInBothLanguages) {
    for (bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "German");
        to_language(english);

        // H: the hint, once a stone is due.
        die.queue_throw(5, 8, 6);
        window->cmd_Wuerfeln()->click();
        ASSERT_TRUE(wait_for_move());
        ASSERT_TRUE(game_no().Spieler());
        press(Qt::Key_H);
        EXPECT_TRUE(window->hint().has_value());

        // Ctrl+N: a new game, the dice to throw again.
        press(Qt::Key_N, Qt::ControlModifier);
        ASSERT_TRUE(wait_for_move());
        EXPECT_FALSE(game_no().Spieler());
        EXPECT_FALSE(window->hint().has_value());

        // F1: the handbook, in the game's language.
        press(Qt::Key_F1);
        HandbookWindow* handbook = window->handbook_if_created();
        ASSERT_NE(handbook, nullptr);
        EXPECT_TRUE(handbook->isVisible());
        EXPECT_EQ(handbook->german(), !english);
        handbook->close();
        QApplication::processEvents();

        // D: the demo, which the next key stops.
        press(Qt::Key_D);
        EXPECT_TRUE(window->demo().running());
        press(Qt::Key_Space);
        EXPECT_FALSE(window->demo().running());
    }
    // Ctrl+Q: the exit.
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(wait_until([this] { return finished; }));
    EXPECT_EQ(exit_code, 0);
}

TEST_F(Shortcuts, LetterThatStopsTheDemoDoesNothingElse) {
    // A modifier's own press already stops the demo, so Ctrl+N and the like
    // act as usual; a plain letter is the stopping key itself.
    for (Qt::Key key : {Qt::Key_H, Qt::Key_D}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        window->mnu_demo()->trigger();
        ASSERT_TRUE(window->demo().running());
        press(key);
        EXPECT_FALSE(window->demo().running());
        EXPECT_FALSE(window->hint().has_value());
        QApplication::processEvents();
        EXPECT_FALSE(window->demo().running()) << "D stopped the demo and started it again";
    }
}

// ---- Esc in every secondary window ----

using EscapeKey = MainWindowTest;

TEST_F(EscapeKey, ClosesEverySecondaryWindowThatHasTheFocus) {
    const std::pair<const char*, std::function<QWidget*()>> windows[] = {
        {"statistics", [this] { return &window->frm_Statistik(); }},
        {"rules", [this] { return &window->frm_Regeln(); }},
        {"dice", [this] { return &window->frm_KDX(); }},
        {"money", [this] { return &window->frm_Geld(); }},
        {"stake rules", [this] { return &window->frm_GeldRegeln(); }},
        {"handbook",
         [this] {
             window->handbook_command();
             return window->handbook_if_created();
         }},
    };
    for (const auto& [name, open] : windows) {
        SCOPED_TRACE(name);
        QPointer<QWidget> w = open();
        w->show();
        w->activateWindow();
        QApplication::processEvents();
        QWidget* target = w->focusWidget() ? w->focusWidget() : w.data();
        QTest::keyClick(target, Qt::Key_Escape);
        QApplication::processEvents();
        EXPECT_TRUE(!w || !w->isVisible());
        EXPECT_TRUE(window->isVisible()) << "Esc reached the main window";
    }
}

// ---- The stake from the keyboard ----

using StakeKeys = MainWindowTest;

TEST_F(StakeKeys, ShiftWithTheButtonsKeysLowersThePlainKeysRaise) {
    struct Case {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int change;
    };
    const Case cases[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, +10},
        {"Space", Qt::Key_Space, Qt::NoModifier, +10},
        {"Shift+Return", Qt::Key_Return, Qt::ShiftModifier, -10},
        {"Shift+Enter", Qt::Key_Enter, Qt::ShiftModifier | Qt::KeypadModifier, -10},
        {"Shift+Space", Qt::Key_Space, Qt::ShiftModifier, -10},
    };
    MoneyWindow& money = window->frm_Geld();
    money.show();
    money.activateWindow();
    QApplication::processEvents();
    const auto set_stake = [this](std::int32_t stake) {
        Record r = s();
        r.Einsatz = stake;
        window->game().load_record(r);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set_stake(50);
        money.cmd_Einsatz()->setFocus();
        QTest::keyClick(money.cmd_Einsatz(), c.key, c.modifiers);
        QApplication::processEvents();
        EXPECT_EQ(s().Einsatz, 50 + c.change);
    }
    // Lowered from the keyboard it stops at nothing, as with the mouse.
    set_stake(10);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(money.cmd_Einsatz(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(s().Einsatz, 0);
    EXPECT_EQ(money.txt_Einsatz()->text(), "0");
}

// ---- The board's frame follows the focus ----

class BoardFocus : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        window->activateWindow();
        QApplication::processEvents();
    }
    const draw::BoardCursor& cursor() { return window->board_keys()->cursor(); }
};

TEST_F(BoardFocus, FrameStaysHiddenAtTheStartUntilAKey) {
    ASSERT_EQ(QApplication::focusWidget(), window->Bild());
    EXPECT_FALSE(cursor().is_shown());
}

TEST_F(BoardFocus, FrameHidesWhileTheFocusIsElsewhereAndComesBackWithIt) {
    QTest::keyClick(window->Bild(), Qt::Key_Right);
    ASSERT_TRUE(cursor().is_shown());
    QTest::keyClick(window->Bild(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->cmd_Wuerfeln());
    EXPECT_FALSE(cursor().is_shown());
    window->Bild()->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(cursor().is_shown());
    EXPECT_EQ(cursor().cursor_column(), 6);
}

TEST_F(BoardFocus, TabToTheBoardShowsTheFrameAndTheFirstArrowMovesIt) {
    window->cmd_Wuerfeln()->setFocus(Qt::MouseFocusReason);
    ASSERT_FALSE(cursor().is_shown());
    QTest::keyClick(window->cmd_Wuerfeln(), Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), window->Bild());
    EXPECT_TRUE(cursor().is_shown());
    QTest::keyClick(window->Bild(), Qt::Key_Down);
    EXPECT_EQ(cursor().cursor_row(), 6);
    EXPECT_EQ(cursor().cursor_column(), 5);
}

TEST_F(BoardFocus, FrameTheMouseHidDoesNotComeBackWithTheFocus) {
    QTest::keyClick(window->Bild(), Qt::Key_Left);
    QTest::mouseClick(window->Bild(), Qt::LeftButton, {}, QPoint(3, 3));
    ASSERT_FALSE(cursor().is_shown());
    window->cmd_Wuerfeln()->setFocus(Qt::MouseFocusReason);
    window->Bild()->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(cursor().is_shown());
}

TEST_F(BoardFocus, ThrowButtonShowsAMarkWhileItHasTheFocus) {
    QPushButton* button = window->cmd_Wuerfeln();
    ASSERT_FALSE(button->hasFocus());
    const QImage without = button->grab().toImage();
    QTest::keyClick(window->Bild(), Qt::Key_Tab);
    ASSERT_TRUE(button->hasFocus());
    const QImage with = button->grab().toImage();
    ASSERT_EQ(with.size(), without.size());
    int changed = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            changed += with.pixel(x, y) != without.pixel(x, y);
    EXPECT_GT(changed, with.width()) << "pixels changed by the focus: " << changed;
    // The mark: a yellow band just inside the edge, all round.
    int yellow = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            yellow += (with.pixel(x, y) & 0xffffff) == 0xffff00;
    EXPECT_GT(yellow, 2 * (with.width() + with.height()));
    // Gone again with the focus: the designed button.
    QTest::keyClick(button, Qt::Key_Tab);
    ASSERT_FALSE(button->hasFocus());
    EXPECT_EQ(button->grab().toImage(), without);
}

} // namespace
