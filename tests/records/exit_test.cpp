/*
 * Tests ExitRoutine together with WindowList and DataFile. The fixture builds a main LoggingWindow
 * and three secondary dialogs, registers them in a WindowList, and records every save, close event
 * and end code in event_log; make_routine wires the routine's save, close-all and end callbacks to
 * these. The tests check the order save, windows closed newest first, then end, and that a
 * re-entered or repeated execute does nothing. They also check that a failed final save is offered
 * again through an ask callback, and that run_without_asking never asks and can cut short a
 * pending question.
 */
#include "records/data_file.h"
#include "records/exit.h"
#include "windows/windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

using namespace tamblor;

namespace {

// A window that notes its close events; the main window runs the exit from
// its close event, as the game's main window does.
class LoggingWindow : public QWidget {
public:
    // Secondary windows are dialogs parented to the main window and marked WA_DeleteOnClose, so
    // closing them schedules their deletion; the main window belongs to the fixture's unique_ptr
    // instead.
    LoggingWindow(QString name, QStringList& event_log, QWidget* main_window = nullptr)
        : QWidget(main_window, main_window ? Qt::Dialog : Qt::Window), m_name(std::move(name)),
          m_event_log(event_log) {
        if (main_window)
            setAttribute(Qt::WA_DeleteOnClose);
    }

    // Only the main window gets a routine in these tests; secondary windows leave it null and only
    // log their close.
    ExitRoutine* routine = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override {
        // The entry is logged before the routine runs, so a close that starts the exit appears
        // ahead of the exit's own entries.
        m_event_log << QStringLiteral("close ") + m_name;
        if (routine)
            routine->execute();
        event->accept();
    }

private:
    QString m_name;
    QStringList& m_event_log;
};

class Exit : public testing::Test {
protected:
    // s gets values unlike a fresh record. Only frm_Geld is shown, yet Expected_Routine lists
    // close events for all three secondary windows.
    Exit() {
        s.gewonnene_partien = 4;
        s.verlorene_partien = 2;
        s.remis_partien = 1;
        s.gesamte_partien = 7;
        s.Einsatz = 20;
        s.Kredit = 4980;
        s.Punkte = -3;
        main_window = std::make_unique<LoggingWindow>(QStringLiteral("frm_Tamblor"), event_log);
        window_list.created(main_window.get());
        for (const char* name : {"frm_Statistik", "frm_Geld", "frm_Regeln"}) {
            auto* f = new LoggingWindow(QString::fromLatin1(name), event_log, main_window.get());
            secondary << f;
            window_list.created(f);
        }
        secondary[1]->show();
    }

    // The save callback logs "schreiben" and returns the DataFile result; it captures file by
    // reference, so the DataFile must outlive the routine.
    ExitRoutine make_routine(DataFile& file) {
        return ExitRoutine(
            [this, &file] {
                event_log << QStringLiteral("schreiben");
                return file.Datei_Schreiben(s);
            },
            [this] { window_list.close_all(); },
            [this](int code) { event_log << QStringLiteral("ende %1").arg(code); });
    }

    QByteArray file_contents() const {
        QFile f(QDir(dir.path()).filePath(DataFile::File_Name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    Record s;
    QStringList event_log;
    WindowList window_list;
    std::unique_ptr<LoggingWindow> main_window;
    QList<QPointer<QWidget>> secondary;
};

// The secondary windows were registered as Statistik, Geld, Regeln after the main window, and they
// close in the reverse order, with the main window last and end code 0 after it.
const QStringList Expected_Routine{
    "schreiben",           "close frm_Regeln",  "close frm_Geld",
    "close frm_Statistik", "close frm_Tamblor", "ende 0",
};

} // namespace

TEST_F(Exit, SavesOnceClosesTheLastCreatedWindowFirstThenEnds) {
    DataFile file(dir.path(), [](const RecordNotice&) {});
    ExitRoutine routine = make_routine(file);
    main_window->routine = &routine;

    // Closing the main window runs its close event, which calls execute while this call is still
    // running; the log still holds one save and one end.
    routine.execute();

    // Closing the main window ran its close event, which ran the exit again.
    EXPECT_EQ(event_log, Expected_Routine);
    EXPECT_EQ(file_contents(), QByteArray("4\r\n2\r\n1\r\n7\r\n20\r\n4980\r\n-3\r\n"));
    EXPECT_TRUE(routine.is_running());
    EXPECT_FALSE(main_window->isVisible());
    // Runs the deletions that WA_DeleteOnClose posted, after which each QPointer in secondary
    // becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& f : secondary)
        EXPECT_TRUE(f.isNull()) << "every secondary window is destroyed";
}

TEST_F(Exit, ClosingTheMainWindowRunsTheSameExitOnce) {
    DataFile file(dir.path(), [](const RecordNotice&) {});
    ExitRoutine routine = make_routine(file);
    main_window->routine = &routine;

    // Here the close box starts the exit, so the main window's close entry comes first, not after
    // the secondary windows; the remove and prepend below move it there.
    main_window->close();

    QStringList expected = Expected_Routine;
    // The close box raised the first close event; the main window, already
    // closing, is hidden without another one.
    expected.removeAll(QStringLiteral("close frm_Tamblor"));
    expected.prepend(QStringLiteral("close frm_Tamblor"));
    EXPECT_EQ(event_log, expected);
    EXPECT_EQ(file_contents(), QByteArray("4\r\n2\r\n1\r\n7\r\n20\r\n4980\r\n-3\r\n"));
}

TEST_F(Exit, ALaterCallDoesNothing) {
    DataFile file(dir.path(), [](const RecordNotice&) {});
    ExitRoutine routine = make_routine(file);
    routine.execute();
    event_log.clear();
    // After a completed run, a second execute saves, closes and ends nothing.
    routine.execute();
    EXPECT_TRUE(event_log.isEmpty()) << event_log.join(QLatin1Char('|')).toStdString();
}

// After a failed final save the player may try again; leaving without the
// record saved ends the process with a non-zero code.
TEST_F(Exit, AFailedFinalSaveIsOfferedAgainAndLeavingWithoutItEndsWithCode1) {
    // In each case the data file name is taken by a directory, so saves fail. The ask callback
    // gives the next answer, or false once the answers run out. When name_freed_after is set, it
    // removes that directory, so the following save succeeds.
    const struct {
        const char* name;
        QList<bool> answers;   // the player's answers, in order
        bool name_freed_after; // the name is freed after this many answers
        int code;
    } cases[] = {
        {"leave at once", {false}, false, ExitRoutine::Exit_Not_Saved},
        {"try again in vain, then leave", {true, true, false}, false, ExitRoutine::Exit_Not_Saved},
        {"try again once the cause is gone", {true}, true, ExitRoutine::Exit_Saved},
    };
    // "try again in vain" is asked three times: two true answers retry the failing save, and the
    // final false ends with Exit_Not_Saved.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir own;
        const QString name = QDir(own.path()).filePath(DataFile::File_Name);
        ASSERT_TRUE(QDir().mkdir(name));
        DataFile file(own.path(), [](const RecordNotice&) {});
        int asked = 0;
        int code = -1;
        ExitRoutine routine([&] { return file.Datei_Schreiben(s); }, [] {},
                            [&code](int exit_code) { code = exit_code; },
                            [&] {
                                const bool again = c.answers.value(asked++, false);
                                if (c.name_freed_after)
                                    QDir().rmdir(name);
                                return again;
                            });
        routine.execute();
        EXPECT_EQ(asked, c.name_freed_after ? 1 : c.answers.size());
        EXPECT_EQ(code, c.code);
        // The data file exists afterwards only when the final code is Exit_Saved.
        EXPECT_EQ(QFileInfo(name).isFile(), c.code == ExitRoutine::Exit_Saved);
    }
}

// run_without_asking never calls the ask callback, even though it would answer true; the one
// failed save ends with Exit_Not_Saved.
TEST_F(Exit, ARequestFromOutsideNeverAsksAndAFailedSaveEndsWithCode1) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(DataFile::File_Name));
    DataFile file(dir.path(), [](const RecordNotice&) {});
    int asked = 0;
    QList<int> codes;
    ExitRoutine routine([&] { return file.Datei_Schreiben(s); }, [] {},
                        [&codes](int c) { codes << c; }, [&asked] { return ++asked < 5; });
    routine.run_without_asking();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(codes, QList<int>{ExitRoutine::Exit_Not_Saved});
}

// The nested run_without_asking, made from inside ask, ends at once with Exit_Not_Saved. The outer
// execute then gets false and ends with the same code, so end is called twice.
TEST_F(Exit, ARequestFromOutsideWhileThePlayerIsAskedEndsTheProcessAtOnce) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(DataFile::File_Name));
    DataFile file(dir.path(), [](const RecordNotice&) {});
    QList<int> codes;
    ExitRoutine* active_routine = nullptr;
    ExitRoutine routine([&] { return file.Datei_Schreiben(s); }, [] {},
                        [&codes](int c) { codes << c; },
                        [&] {
                            // The desktop session ends while the question is open.
                            active_routine->run_without_asking();
                            return false;
                        });
    active_routine = &routine;
    routine.execute();
    EXPECT_EQ(codes, (QList<int>{ExitRoutine::Exit_Not_Saved, ExitRoutine::Exit_Not_Saved}));
}

// A second request to quit (SIGTERM and SIGHUP at once, or the end of the
// session during a signal's exit) must not turn a saved record into a
// failed exit: only an exit that waits for the player's answer is cut short.
TEST_F(Exit, ASecondRequestDuringOrAfterAnOrderlyExitChangesNothing) {
    // The second request comes either from inside the close-all callback or after the run
    // finished.
    struct Case {
        const char* name;
        bool first_by_request; // the first exit came from outside
        bool second_while_closing;
    };
    const Case cases[] = {
        {"a signal, then another while the windows close", true, true},
        {"a signal, then another after the end", true, false},
        {"the exit command, then a signal while the windows close", false, true},
        {"the exit command, then a signal after the end", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DataFile file(dir.path(), [](const RecordNotice&) {});
        QList<int> codes;
        QList<bool> told;
        ExitRoutine* active = nullptr;
        ExitRoutine routine([&] { return file.Datei_Schreiben(s); },
                            [&] {
                                if (c.second_while_closing)
                                    active->run_without_asking();
                            },
                            [&codes](int code) { codes << code; }, [] { return false; },
                            [&told](bool may_ask) { told << may_ask; });
        active = &routine;
        if (c.first_by_request)
            routine.run_without_asking();
        else
            routine.execute();
        if (!c.second_while_closing)
            routine.run_without_asking();
        // In all four cases end is called once with Exit_Saved. The fifth callback is called once,
        // with false when the first exit came by request and true when it came from execute.
        EXPECT_EQ(codes, QList<int>{ExitRoutine::Exit_Saved});
        EXPECT_EQ(told, QList<bool>{!c.first_by_request})
            << "the outcome is told once, as a window only when the exit may ask";
    }
}
