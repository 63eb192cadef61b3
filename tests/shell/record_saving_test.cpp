// The main window and its record: a finished game is saved at once, what
// start-up found is told once the window shows, a failed final save is
// offered again, and every number shows whole.

#include "draw/whole_text.h"
#include "records/record.h"
#include "records/record_reporter.h"
#include "shell/main_window.h"
#include "shell/signal_watch.h"
#include "support/modal_window.h"
#include "support/scripted_dice.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <limits>
#include <memory>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// Answers every question at once and keeps what it was told.
class FakeReporter final : public RecordReporter {
public:
    void tell(const RecordNotice& notice, bool german) override {
        told << notice;
        told_german << german;
    }
    bool retry_save(const RecordNotice& notice, bool) override {
        asked << notice;
        if (on_ask)
            on_ask();
        return answers.isEmpty() ? false : answers.takeFirst();
    }

    QList<RecordNotice> told;
    QList<bool> told_german;
    QList<RecordNotice> asked;
    QList<bool> answers;
    std::function<void()> on_ask;
};

class RecordSaving : public testing::Test {
protected:
    void start_run() {
        window = std::make_unique<MainWindow>(MainWindow::Setup{
            &die, dir.path(), [this](int code) { exit_code = code; }, &reporter, {}});
        window->on_load();
        window->show();
    }
    void TearDown() override {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isVisible())
                w->hide();
        window.reset();
        QApplication::processEvents();
    }
    QString record_path() const { return QDir(dir.path()).filePath(DataFile::File_Name); }
    QByteArray on_disk() const {
        QFile f(record_path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Notices wait until the main window is on screen with the focus.
    void wait_until_told() {
        wait_until([this] { return !reporter.told.isEmpty(); });
    }
    // Ends the game with a won position; closes the statistics window.
    // The red stone at column 1, row 2 shuts red in: two stones and two
    // captures against three blue stones.
    void finish_a_won_game() {
        BoardMask blue = 0;
        for (Cell c : {Cell(2, 1), Cell(2, 2), Cell(1, 3)})
            blue |= mask::of(c);
        window->game().set_position(
            *Position::set_up(mask::of(Cell(1, 1)), blue, Turn::SecondDraw, 2));
        QTimer closer;
        closer.setInterval(10);
        QObject::connect(&closer, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
        });
        closer.start();
        window->press_Bild(250, 750);
        wait_until([this] { return !window->playback_running(); });
    }

    QTemporaryDir dir;
    ScriptedDice die;
    FakeReporter reporter;
    std::unique_ptr<MainWindow> window;
    int exit_code = -1;
};

} // namespace

TEST_F(RecordSaving, AFinishedGameIsOnDiskBeforeTheRunEnds) {
    start_run();
    finish_a_won_game();
    EXPECT_TRUE(on_disk().startsWith("1\r\n0\r\n0\r\n1\r\n0\r\n5000\r\n"))
        << on_disk().toStdString();
    EXPECT_EQ(on_disk(), QByteArray::fromStdString(encode_record(window->player_record())));
    EXPECT_EQ(exit_code, -1) << "the run goes on";
    EXPECT_TRUE(reporter.told.isEmpty());
}

// Another program puts its record at the name during play: the finished
// game is not written over it, the player is told at once, and the exit
// says that this copy's games were not saved; a request from outside, which
// asks nothing, says it on standard error only.
TEST_F(RecordSaving, ARecordChangedElsewhereIsNeverWrittenOverAndTheExitSaysTheGamesAreLost) {
    const QByteArray other("3\r\n1\r\n0\r\n4\r\n0\r\n5000\r\n8\r\n");
    for (const bool by_menu : {true, false}) {
        SCOPED_TRACE(by_menu ? "the exit command" : "a signal");
        reporter.told.clear();
        exit_code = -1;
        QFile::remove(record_path());
        start_run();
        {
            QFile f(record_path() + ".new");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(other);
        }
        ASSERT_TRUE(QFile::remove(record_path()));
        ASSERT_TRUE(QFile::rename(record_path() + ".new", record_path()));

        finish_a_won_game();
        wait_until_told();
        ASSERT_EQ(reporter.told.size(), 1);
        EXPECT_EQ(reporter.told[0].kind, RecordNotice::Kind::InUse);
        if (by_menu)
            window->Beenden();
        else
            window->quit_on_request();
        EXPECT_EQ(exit_code, ExitRoutine::Exit_Saved);
        EXPECT_EQ(on_disk(), other);
        QList<RecordNotice::Kind> kinds;
        for (const RecordNotice& n : reporter.told)
            kinds << n.kind;
        EXPECT_EQ(kinds, by_menu ? (QList<RecordNotice::Kind>{RecordNotice::Kind::InUse,
                                                              RecordNotice::Kind::GamesNotSaved})
                                 : QList<RecordNotice::Kind>{RecordNotice::Kind::InUse});
        window.reset();
    }
}

TEST_F(RecordSaving, WhatStartUpFoundIsToldOnceWhenTheWindowShowsInItsLanguage) {
    ASSERT_EQ(::mkfifo(QFile::encodeName(record_path()).constData(), 0644), 0);
    start_run();
    EXPECT_TRUE(reporter.told.isEmpty()) << "not before the window shows";
    wait_until_told();
    ASSERT_EQ(reporter.told.size(), 1);
    EXPECT_EQ(reporter.told[0].kind, RecordNotice::Kind::UnusableName);
    EXPECT_EQ(reporter.told_german, QList<bool>{true});
    EXPECT_TRUE(reporter.told[0].text(true).contains(record_path()));
    EXPECT_TRUE(reporter.told[0].text(true).contains(QStringLiteral("ohne Speichern")));

    // Playing on saves nothing and tells nothing more; the pipe stays.
    finish_a_won_game();
    window->Beenden();
    EXPECT_EQ(reporter.told.size(), 1);
    EXPECT_TRUE(reporter.asked.isEmpty());
    EXPECT_EQ(exit_code, ExitRoutine::Exit_Saved) << "nothing failed: saving was off";
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(record_path()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(RecordSaving, ASaveThatFailsDuringPlayIsToldOnceAndTheFinalOneIsOfferedAgain) {
    start_run();
    // The name is taken by a folder during play.
    ASSERT_TRUE(QFile::remove(record_path()));
    ASSERT_TRUE(QDir().mkdir(record_path()));
    finish_a_won_game();
    finish_a_won_game();
    wait_until_told();
    ASSERT_EQ(reporter.told.size(), 1) << "the same failure twice is told once";
    EXPECT_EQ(reporter.told[0].kind, RecordNotice::Kind::SaveFailed);

    // Try again after the folder is gone: saved, an orderly end.
    reporter.answers = {true};
    reporter.on_ask = [this] { QDir().rmdir(record_path()); };
    window->Beenden();
    EXPECT_EQ(reporter.asked.size(), 1);
    EXPECT_EQ(reporter.told.size(), 1) << "the final failure is a question, not a notice";
    EXPECT_EQ(exit_code, ExitRoutine::Exit_Saved);
    EXPECT_TRUE(on_disk().startsWith("2\r\n0\r\n0\r\n2\r\n")) << on_disk().toStdString();
}

TEST_F(RecordSaving, LeavingWithoutSavingEndsWithANonZeroCode) {
    start_run();
    ASSERT_TRUE(QFile::remove(record_path()));
    ASSERT_TRUE(QDir().mkdir(record_path()));
    reporter.answers = {false};
    window->Beenden();
    ASSERT_EQ(reporter.asked.size(), 1);
    EXPECT_TRUE(reporter.asked[0].text(false).contains(record_path()));
    EXPECT_EQ(exit_code, ExitRoutine::Exit_Not_Saved);
}

// ---- Numbers shown whole ----

namespace {
bool fits(const QLabel* l) {
    return QFontMetricsF(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width();
}
// A line edit paints its text inside its style's contents rectangle, less a
// margin of 2 pixels on either side.
bool fits(const QLineEdit* t) {
    QStyleOptionFrame option;
    option.initFrom(t);
    option.rect = t->rect();
    option.lineWidth = t->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, t);
    const int width = t->style()->subElementRect(QStyle::SE_LineEditContents, &option, t).width();
    return QFontMetricsF(t->font()).horizontalAdvance(t->text()) <= width - 4;
}
} // namespace

TEST_F(RecordSaving, EveryNumberTheWindowsShowFitsItsControlAndSmallOnesKeepTheirFont) {
    constexpr auto i32_min = std::numeric_limits<std::int32_t>::min();
    start_run();
    Record s = window->player_record();
    const QFont lbl_Punkte_font = window->lbl_Punkte()->font();
    auto& statistics = window->frm_Statistik();
    const QFont lbl_Anzahl_font = statistics.lbl_Anzahl(0)->font();

    s.gewonnene_partien = Largest_Game_Count;
    s.verlorene_partien = -Largest_Game_Count;
    s.remis_partien = Largest_Game_Count;
    s.Punkte = i32_min;
    window->game().load_record(s);
    statistics.show_values();
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(fits(statistics.lbl_Anzahl(i)))
            << statistics.lbl_Anzahl(i)->text().toStdString();
        EXPECT_TRUE(statistics.lbl_Anzahl(i)->text().endsWith(QLatin1String("740992")));
    }
    auto& stake_window = window->frm_Geld();
    s.Kredit = i32_min;
    s.Einsatz = i32_min;
    window->game().load_record(s);
    stake_window.show();
    QApplication::processEvents();
    EXPECT_EQ(stake_window.txt_Kredit()->text(), QStringLiteral("-2147483648"));
    EXPECT_TRUE(fits(stake_window.txt_Kredit()));
    EXPECT_TRUE(fits(stake_window.txt_Einsatz()));
    draw::show_whole(window->lbl_Punkte(), QStringLiteral("-2147483648"));
    EXPECT_TRUE(fits(window->lbl_Punkte()));
    stake_window.hide();

    // Back to small values: the designed fonts again.
    s.gewonnene_partien = 7;
    window->game().load_record(s);
    statistics.show_values();
    EXPECT_EQ(statistics.lbl_Anzahl(0)->font(), lbl_Anzahl_font);
    draw::show_whole(window->lbl_Punkte(), QStringLiteral("-17"));
    EXPECT_EQ(window->lbl_Punkte()->font(), lbl_Punkte_font);
}

// ---- Signals ----

TEST(SignalWatchTest, EachWatchedSignalArrivesInTheMainLoop) {
    QList<int> received;
    SignalWatch watch([&received](int signal) { received << signal; });
    ASSERT_TRUE(watch.is_active());
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        ASSERT_EQ(std::raise(signal), 0);
    wait_until([&received] { return received.size() >= 3; });
    EXPECT_EQ(received, (QList<int>{SIGTERM, SIGINT, SIGHUP}));
}

// Once the run ends in order, a late signal neither reaches the program nor
// ends the process with the signal's status, also after the watch is gone.
TEST(SignalWatchTest, AfterAnOrderlyEndTheWatchedSignalsAreIgnored) {
    QList<int> received;
    {
        SignalWatch watch([&received](int signal) { received << signal; });
        ASSERT_TRUE(watch.is_active());
        watch.ignore_from_now_on();
        ASSERT_EQ(std::raise(SIGHUP), 0);
        QCoreApplication::processEvents();
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction now {};
        ASSERT_EQ(::sigaction(signal, nullptr, &now), 0);
        EXPECT_EQ(now.sa_handler, SIG_IGN) << sigabbrev_np(signal);
        std::signal(signal, SIG_DFL);
    }
    EXPECT_TRUE(received.isEmpty());
}
