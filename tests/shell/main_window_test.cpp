/*
 * Tests of the main window: its start-up captions and sizes, the language switch, where secondary
 * windows open and how long they live, input refused while a capture is being shown, the exit
 * paths and the record bytes they write, and the title-screen click. Each TEST_F gets a fresh
 * window from MainWindowTest, with scripted dice, a temporary folder and an exit that is only
 * recorded. The exit test builds its own windows inside a scope, so each one is destroyed before
 * its file is read. In the expected record bytes, the draws are on the third line, the credit on
 * the sixth and the points on the seventh.
 */
#include "main_window_fixture.h"

#include "draw/colours.h"
#include "draw/twips.h"
#include "records/statistics_window.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "stakes/money_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace tamblor;
using test::MainWindowTest;
using test::wait_until;
using test::with_modal_window;

namespace {
// Joins each menu-bar title and, indented by two spaces, each entry of its drop-down, with '|'
// between them. A single string comparison then checks order, texts and access-key ampersands
// together.
QString menu_texts(const MainWindow& f) {
    QStringList texts;
    for (QAction* a : f.menuBar()->actions()) {
        texts << a->text();
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                texts << "  " + b->text();
    }
    return texts.join('|');
}
} // namespace

TEST_F(MainWindowTest, StartsWithOpeningMessageEmptyLabelsAndDesignMenus) {
    EXPECT_EQ(window->windowTitle(), "Tamblor");
    // The opening message is German because the game starts in German, which is checked again
    // below.
    EXPECT_EQ(window->lbl_Meldungen()->text(), "Würfeln Sie endlich");
    for (QLabel* l :
         {window->lbl_Zug(), window->lbl_Punkte(), window->lbl_Tamblor(), window->lbl_Stein_Anz()})
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    EXPECT_TRUE(window->mnu_Geld()->isEnabled());
    EXPECT_EQ(window->cmd_Wuerfeln()->text(), "Würfeln");
    // An indented item belongs to the title before it; the last four titles have no drop-down and
    // are bar entries themselves.
    EXPECT_EQ(menu_texts(*window), "&Spiel|  &neu|  &Tipp|  &Vorführen|  Rückb&lick|  "
                                   "&beenden|&Optionen|  &Statistik|  &Anleitung|&Regeln|"
                                   "&Nerik'sche Würfel|&Geld|&englisch");
    EXPECT_TRUE(window->game().german());
    EXPECT_EQ(s().Kredit, 5000);
}

TEST_F(MainWindowTest, ClientAreaAndBoardHaveTheirDesignedSizes) {
    EXPECT_EQ(window->drawing_surface()->size(), QSize(493, 423));
    EXPECT_EQ(window->Bild()->size(), QSize(297, 297));
    // (168, 40) in the 500 x 420 scale of the window.
    EXPECT_EQ(window->Bild()->pos(), QPoint(166, 40));
    EXPECT_EQ(window->board_scale().Bild_Hoehe, 4500);
    EXPECT_EQ(window->board_scale().Bild_Breite, 4500);
}

// The statistics, rules and dice windows are created on first use by their accessors; creating
// them here must not show them, which is checked after the captions.
TEST_F(MainWindowTest, OneSwitchTurnsEveryCaptionEnglishAndTwoTurnThemGermanAgain) {
    window->switch_language();
    EXPECT_EQ(menu_texts(*window), "&game|  &new|  &hint|  &demo|  re&view|  &exit|&options|  "
                                   "&statistics|  &instructions|&rules|"
                                   "&Nerik'ian Dice|&Money|germ&an");
    EXPECT_EQ(window->cmd_Wuerfeln()->text(), "Throw Dice");
    EXPECT_EQ(window->lbl_Meldungen()->text(), "Play dice");
    EXPECT_EQ(window->windowTitle(), "Tamblor");
    auto& statistics = window->frm_Statistik();
    EXPECT_EQ(statistics.windowTitle(), "statistics");
    EXPECT_EQ(statistics.lbl_Spiele(4)->text(), "total");
    EXPECT_EQ(statistics.cmd_loeschen()->text(), "&Clear");
    EXPECT_EQ(window->frm_Regeln().windowTitle(), "rules");
    EXPECT_EQ(window->frm_KDX().windowTitle(), "Nerik'ian Dice");
    EXPECT_EQ(window->frm_Geld().cmd_Einsatz()->text(), "click");
    EXPECT_FALSE(window->frm_Statistik().isVisible());

    // The second switch must reach the statistics window that already exists, not only the ones
    // built afterwards.
    window->switch_language();
    EXPECT_EQ(menu_texts(*window), "&Spiel|  &neu|  &Tipp|  &Vorführen|  Rückb&lick|  "
                                   "&Beenden|&Optionen|  &Statistik|  &Anleitung|&Regeln|"
                                   "&Nerik'sche Würfel|&Geld|&englisch");
    EXPECT_EQ(statistics.lbl_Spiele(1)->text(), "gewonnen");
    EXPECT_EQ(statistics.cmd_loeschen()->text(), "&löschen");
    EXPECT_EQ(window->lbl_Meldungen()->text(), "Würfeln Sie endlich");
}

TEST_F(MainWindowTest, SecondaryWindowsOpenLeftOfTheMainWindowWhereverItStands) {
    struct Case {
        int main_left;
        int expected;
    };
    // Each case expects the window's left edge 2700 units, converted to pixels, left of the main
    // window's left edge, at the same top. For example, a main window at 200 puts it at 200 -
    // to_px(2700).
    for (Case test_case :
         {Case{200, 200 - draw::to_px(2700)}, Case{100, 100 - draw::to_px(2700)}}) {
        window->move(test_case.main_left, 50);
        auto& statistics = window->frm_Statistik();
        EXPECT_EQ(statistics.pos(), QPoint(test_case.expected, 50));
        statistics.close(); // the close box destroys it; the next use places it anew
        QApplication::processEvents();
        // Deleting is deferred, so without this flush the closed window would still exist and the
        // next accessor would return it unplaced.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(window->frm_Statistik_if_created(), nullptr);
    }
}

// OK only hides the window, so the object and its English captions survive. The close box destroys
// it, and the next accessor builds a fresh one with the German captions.
TEST_F(MainWindowTest, OkHidesAndKeepsCaptionsWhileTheCloseBoxDestroysThem) {
    window->switch_language();
    auto& statistics = window->frm_Statistik();
    with_modal_window([&] { window->statistics_command(); },
                      [](QWidget* w) {
                          // A null cast means some other window came up modally, and the test
                          // stops there.
                          auto* f = qobject_cast<StatisticsWindow*>(w);
                          ASSERT_NE(f, nullptr);
                          f->cmd_OK()->click();
                      });
    ASSERT_EQ(window->frm_Statistik_if_created(), &statistics);
    EXPECT_EQ(statistics.windowTitle(), "statistics");

    with_modal_window([&] { window->statistics_command(); }, [](QWidget* w) { w->close(); });
    // Runs the deferred delete that the close box queued, so the accessor below has to build a new
    // window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->frm_Statistik_if_created(), nullptr);
    EXPECT_EQ(window->frm_Statistik().windowTitle(), "Statistik");
    EXPECT_EQ(window->frm_Statistik().lbl_Spiele(1)->text(), "gewonnen:");
}

// The sentinel text shows whether closing rewrote the message label. All four windows must open
// application-modal.
TEST_F(MainWindowTest, ClosingRulesDiceOrMoneyWindowRewritesTheMessagesButNotStatistics) {
    struct Case {
        const char* name;
        void (MainWindow::*command)();
        bool message_after;
    };
    const Case cases[] = {
        {"rules", &MainWindow::rules_command, true},
        {"dice information", &MainWindow::dice_info_command, true},
        {"money", &MainWindow::money_command, true},
        {"statistics", &MainWindow::statistics_command, false},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        window->lbl_Meldungen()->setText("sentinel");
        bool was_modal = false;
        // Calls the case's command through its member pointer on the window.
        with_modal_window([&] { (window.get()->*test_case.command)(); },
                          [&](QWidget* w) {
                              was_modal = w->windowModality() == Qt::ApplicationModal;
                              w->close();
                          });
        EXPECT_TRUE(was_modal);
        EXPECT_EQ(window->lbl_Meldungen()->text(),
                  test_case.message_after ? "Würfeln Sie endlich" : "sentinel");
    }
}

// A throw disables the money menu. A new game must enable it again, reset the position to the
// default one and keep the statistics that were edited in between.
TEST_F(MainWindowTest, NewGameFromTheMenuKeepsTheRecordAndReopensTheMoneyMenu) {
    die.queue_throw(1, 3, 2);
    window->cmd_Wuerfeln()->click();
    EXPECT_FALSE(window->mnu_Geld()->isEnabled());
    edit_record([](Record& r) { r.gewonnene_partien = 4; });
    window->mnu_neu()->trigger();
    EXPECT_TRUE(window->mnu_Geld()->isEnabled());
    EXPECT_EQ(s().gewonnene_partien, 4);
    EXPECT_EQ(game_no(), Position());
}

namespace {
// A board where the player's next stone at (column 6, row 5) closes a trap
// around a blue stone at (column 5, row 5).
Position trap_position() {
    BoardMask red = 0;
    for (Cell c : {Cell(5, 4), Cell(5, 6), Cell(4, 5), Cell(6, 4)})
        red |= mask::of(c);
    // set_up's result is dereferenced without a check, so this layout must be one it accepts.
    return *Position::set_up(red, mask::of(Cell(5, 5)), Turn::FirstDraw);
}
} // namespace

// Each case fires one input 150 ms into the capture's blinking. Afterwards the state must be what
// the capture alone gives: the input left no trace.
TEST_F(MainWindowTest, InputDuringACaptureIsRefusedInsteadOfNested) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> input;
    };
    const Case cases[] = {
        {"press",
         [](MainWindow& f) { f.press_Bild(test::centre_of_cell(6), test::centre_of_cell(3)); }},
        {"throw", [](MainWindow& f) { f.cmd_Wuerfeln()->click(); }},
        {"new game", [](MainWindow& f) { f.mnu_neu()->trigger(); }},
        {"language", [](MainWindow& f) { f.mnu_Sprache()->trigger(); }},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        window->new_game_command();
        window->game().set_position(trap_position());
        // The total of won, lost and drawn games, which none of the inputs may change.
        const auto before = s().gewonnene_partien + s().verlorene_partien + s().remis_partien;
        window->press_Bild(test::centre_of_cell(6), test::centre_of_cell(5));
        // The captured stone blinks on a timer: the press has returned, the
        // move is still being shown, and the window takes events meanwhile.
        ASSERT_TRUE(window->playback_running());
        // With the window as context, the timer is dropped if the window is gone before it fires.
        QTimer::singleShot(150, window.get(), [&] { test_case.input(*window); });
        ASSERT_TRUE(wait_for_move());
        EXPECT_EQ(game_no().Gefangen(), 1);
        // Only the "press" case would put a red stone on (6, 3); its absence shows the press was
        // refused.
        EXPECT_FALSE(game_no().Rot(Cell(6, 3)));
        EXPECT_EQ(game_no().turn(), Turn::SecondDraw);
        EXPECT_TRUE(window->game().german());
        EXPECT_EQ(s().gewonnene_partien + s().verlorene_partien + s().remis_partien, before);
        EXPECT_EQ(window->lbl_Zug()->text(), "Zweiter Zug");
        EXPECT_EQ(window->lbl_Tamblor()->text(), "6");
    }
}

// Exit in the middle of a capture: the exit is reported at once with code 0.
TEST_F(MainWindowTest, LeavingDuringACaptureSavesOnceAndShowsNothingMore) {
    window->game().set_position(trap_position());
    edit_record([](Record& r) { r.Punkte = 42; });
    window->press_Bild(test::centre_of_cell(6), test::centre_of_cell(5));
    ASSERT_TRUE(window->playback_running());
    window->mnu_exit()->trigger();
    EXPECT_TRUE(finished);
    EXPECT_EQ(exit_code, 0);
    // The rest of the move is dropped: its captions never come.
    QElapsedTimer timer;
    timer.start();
    // 800 ms is long enough for the rest of the blinking, had it gone on, to set its captions.
    wait_until([&] { return timer.elapsed() > 800; });
    EXPECT_FALSE(window->playback_running());
    EXPECT_EQ(window->lbl_Tamblor()->text(), "");
    QFile file(folder.filePath("Tamblor_.dat"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The edited points, 42, are the seventh line, so the record was saved as it stood when the
    // exit came.
    EXPECT_EQ(file.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n42\r\n"));
}

namespace {
// The window lives in an inner scope, so its destructor has run before the exit count is checked.
// A count of exactly 1 means destruction did not report a second exit. A file that cannot be
// opened reads as empty bytes, and the caller's comparison then fails.
QByteArray exit_and_read(const std::function<void(MainWindow&)>& gone) {
    QTemporaryDir folder;
    test::ScriptedDice die;
    int finished = 0;
    {
        MainWindow f({&die, folder.path(), [&](int) { ++finished; }, nullptr, {}});
        f.on_load();
        f.show();
        test::edit_record_of(f, [](Record& r) { r.Punkte = -7; });
        test::edit_record_of(f, [](Record& r) { r.remis_partien = 3; });
        // Calling the accessor creates the statistics window, so the exit has a secondary window
        // to close.
        f.frm_Statistik(); // a secondary window exists and is closed too
        gone(f);
        EXPECT_FALSE(f.isVisible());
        if (StatisticsWindow* statistics = f.frm_Statistik_if_created()) {
            EXPECT_FALSE(statistics->isVisible());
        }
    }
    EXPECT_EQ(finished, 1);
    QFile file(folder.filePath("Tamblor_.dat"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}
} // namespace

TEST(MainWindowExit, MenuAndCloseBoxEndTheProcessOnceAndWriteTheSameBytes) {
    // The draws edited to 3 are the third line and the points, -7, the seventh; the credit stays
    // at its start value of 5000.
    const QByteArray expected("0\r\n0\r\n3\r\n0\r\n0\r\n5000\r\n-7\r\n");
    EXPECT_EQ(exit_and_read([](MainWindow& f) { f.mnu_exit()->trigger(); }), expected);
    EXPECT_EQ(exit_and_read([](MainWindow& f) { f.close(); }), expected);
}

// If Return does not close the window, it is hidden here so that the modal helper can return.
TEST_F(MainWindowTest, ReturnClicksTheFocusedButtonOfTheStatisticsWindow) {
    bool closed = false;
    with_modal_window([&] { window->statistics_command(); },
                      [&](QWidget* w) {
                          auto* f = qobject_cast<StatisticsWindow*>(w);
                          ASSERT_NE(f, nullptr);
                          f->cmd_OK()->setFocus();
                          QTest::keyClick(f->cmd_OK(), Qt::Key_Return);
                          closed = !f->isVisible();
                          if (!closed)
                              f->hide();
                      });
    EXPECT_TRUE(closed);
}

// A click on any of the labels must leave the window's green background; only a click on the
// drawing surface itself turns it to the title screen's colour.
TEST_F(MainWindowTest, OnlyAClickOnTheWindowsOwnAreaBringsUpTheTitleScreen) {
    const auto& surface = window->drawing_surface()->surface();
    for (QLabel* l : {window->lbl_Zug(), window->lbl_Punkte(), window->lbl_Tamblor(),
                      window->lbl_Stein_Anz(), window->lbl_Meldungen()}) {
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_EQ(surface.BackColor, colour::Window_Green) << l->objectName().toStdString();
    }
    QTest::mouseClick(window->drawing_surface(), Qt::LeftButton);
    EXPECT_EQ(surface.BackColor, colour::Palette_1);
}

// The stake-rules window prints in the language of the moment it paints,
// which the game object keeps: after a switch, and after a switch back.
TEST_F(MainWindowTest, StakeRulesWindowFollowsTheLanguageSwitch) {
    MoneyRulesWindow& rules = window->frm_GeldRegeln();
    // Shows the window, repaints it and copies its picture before hiding it again, so each
    // language gets a fresh painting.
    const auto printed = [&rules] {
        rules.show();
        rules.drawing_surface()->Refresh();
        const QImage picture = rules.drawing_surface()->surface().Bild();
        rules.hide();
        return picture;
    };
    const QImage in_german = printed();
    window->switch_language();
    // The switch starts a move that is shown step by step; the test waits until it has ended
    // before painting again.
    ASSERT_TRUE(wait_for_move());
    const QImage in_english = printed();
    EXPECT_NE(in_english, in_german);
    window->switch_language();
    ASSERT_TRUE(wait_for_move());
    // After a switch and a switch back, the picture must match the first German one pixel for
    // pixel.
    EXPECT_EQ(printed(), in_german);
}
