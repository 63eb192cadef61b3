// The record outlives whatever ends the run: a signal, the end of the X
// session, a renamed folder, a second copy of the game in the same folder.
// Played from outside as everywhere here; results read from the data file
// and the program's exit code.

#include "board.h"
#include "game_window.h"
#include "player.h"
#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace tamblor::e2e {
namespace {

const QString Notice_Title = QStringLiteral("Tamblor_.dat");

// Plays one game to its end and closes the statistics window; a new game
// is on the board afterwards.
void play_a_whole_game(const XSession& x, GameWindow& game, ScreenPlayer& player) {
    bool first_throw = true;
    bool ended = false;
    for (int turn = 0; turn < 60 && !ended; ++turn) {
        ended = player.throw_dice(!first_throw) == MoveEnd::Spielende;
        first_throw = false;
        for (int draw = 0; draw < 2 && !ended; ++draw) {
            const auto z = next_stone(player.board_now(), player.Erster_Stein());
            if (!z)
                throw std::runtime_error("a running game always leaves the player a cell");
            ended = player.place_stone(*z) == MoveEnd::Spielende;
        }
    }
    if (!ended)
        throw std::runtime_error("the game does not end within 60 turns");
    const QString statistics = game.other_windows().value(0);
    x.execute(QStringLiteral("xdotool"),
              {QStringLiteral("windowactivate"), QStringLiteral("--sync"), statistics});
    game.press_keys(QStringLiteral("Return"));
    player.await_new_game();
}

// One game counted, no stake, and the points of the first throw of the
// next game (no red stone yet, so minus the blue ones).
void expect_one_game_and_points(const QByteArray& file, int points) {
    const auto record = record_file_values(file);
    ASSERT_TRUE(record) << file.toStdString();
    const auto [won, lost, drawn, total, stake, credit, points_read] = *record;
    EXPECT_EQ(won + lost + drawn, 1);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(stake, 0);
    EXPECT_EQ(credit, 5000);
    EXPECT_EQ(points_read, points);
}

class Record : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_x = std::make_unique<XSession>();
    }
    std::unique_ptr<GameWindow> start_game(const QString& folder) {
        return std::make_unique<GameWindow>(*m_x, folder);
    }
    // A throw that opens a game: the points are minus the blue stones.
    void second_copy_loses_no_game_of_the_first(GameWindow& first, const QString& second_folder,
                                                bool second_ends_by_signal);
    static int opening_throw_points(ScreenPlayer& player) {
        if (player.throw_dice(false) != MoveEnd::Continue)
            throw std::runtime_error("the first throw of a game cannot end it");
        return -player.board_now().count_of(Stone::Blau);
    }

    QTemporaryDir m_folder;
    std::unique_ptr<XSession> m_x;
};

// ---- Signals ----

class Signals : public Record, public testing::WithParamInterface<int> {};

TEST_P(Signals, AfterAFinishedGameTheSignalSavesAndEndsInOrder) {
    auto game = start_game(m_folder.path());
    game->launch();
    ScreenPlayer player(*game);
    player.begin_game();
    play_a_whole_game(*m_x, *game, player);
    // Saved when the game ended, before anything else happens.
    expect_one_game_and_points(game->data_file(), record_file_values(game->data_file()).value()[6]);
    const int points = opening_throw_points(player);

    ASSERT_EQ(::kill(static_cast<pid_t>(game->process_id()), GetParam()), 0);
    EXPECT_EQ(game->wait_for_end(), 0) << game->program_output().toStdString();
    expect_one_game_and_points(game->data_file(), points);
}

INSTANTIATE_TEST_SUITE_P(TermIntHup, Signals, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// ---- The end of the X session ----

TEST_F(Record, WhenTheDisplayGoesTheRecordIsSaved) {
    auto game = start_game(m_folder.path());
    game->launch();
    ScreenPlayer player(*game);
    player.begin_game();
    const int points = opening_throw_points(player);

    m_x->end_x_server();
    EXPECT_EQ(game->wait_for_end(), 0) << "an orderly end with the record saved, not a crash: "
                                       << game->program_output().toStdString();
    EXPECT_EQ(game->data_file(), record_file_bytes({0, 0, 0, 0, 0, 5000, points}))
        << game->program_output().toStdString();
}

// With the display gone no window can tell that the save failed: the line
// on standard error does, and the status.
TEST_F(Record, WhenTheDisplayGoesWhileTheSaveFailsItIsToldOnStandardErrorWithoutACrash) {
    auto game = start_game(m_folder.path());
    game->launch();
    ScreenPlayer player(*game);
    player.begin_game();
    opening_throw_points(player);
    const QByteArray before = game->data_file();
    const QByteArray path = QFile::encodeName(m_folder.filePath(QStringLiteral("Tamblor_.dat")));
    ASSERT_EQ(::chmod(path.constData(), 0444), 0);

    m_x->end_x_server();
    EXPECT_EQ(game->wait_for_end(), 1) << "a normal end that says the record is not saved, not "
                                          "a crash: "
                                       << game->program_output().toStdString();
    EXPECT_TRUE(game->program_output().contains(QStringLiteral("could not save")))
        << game->program_output().toStdString();
    EXPECT_EQ(game->data_file(), before);
}

// ---- A second signal ----

TEST_F(Record, ASecondSignalDuringTheOrderlyExitChangesNothing) {
    auto game = start_game(m_folder.path());
    game->launch();
    ScreenPlayer player(*game);
    player.begin_game();
    const int points = opening_throw_points(player);

    const auto pid = static_cast<pid_t>(game->process_id());
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    ASSERT_EQ(::kill(pid, SIGHUP), 0);
    EXPECT_EQ(game->wait_for_end(), 0) << game->program_output().toStdString();
    EXPECT_EQ(game->data_file(), record_file_bytes({0, 0, 0, 0, 0, 5000, points}));
}

// ---- A renamed folder ----

TEST_F(Record, TheRecordFollowsTheFolderRenamedDuringPlay) {
    const QString before = m_folder.filePath(QStringLiteral("spiel"));
    const QString after = m_folder.filePath(QStringLiteral("umbenannt"));
    ASSERT_TRUE(QDir().mkdir(before));
    auto game = start_game(before);
    game->launch();
    ScreenPlayer player(*game);
    player.begin_game();
    const int points = opening_throw_points(player);
    ASSERT_TRUE(QDir().rename(before, after));

    game->exit_by_menu();
    EXPECT_EQ(game->wait_for_end(), 0) << game->program_output().toStdString();
    QFile file(QDir(after).filePath(QStringLiteral("Tamblor_.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), record_file_bytes({0, 0, 0, 0, 0, 5000, points}));
    EXPECT_FALSE(QFileInfo::exists(before));
}

// ---- Two copies in one folder ----

// The second copy says at once that the record is in use and plays without
// saving: the first copy's finished game stays counted whatever the second
// does and whichever leaves last.
void Record::second_copy_loses_no_game_of_the_first(GameWindow& first, const QString& second_folder,
                                                    bool second_ends_by_signal) {
    auto second = start_game(second_folder);
    second->start_process();
    QStringList notice;
    ASSERT_TRUE(wait_until(
        [&] {
            notice = second->windows_named(Notice_Title);
            return !notice.isEmpty();
        },
        30000))
        << "no notice window; the second copy said: " << second->program_output().toStdString();
    EXPECT_TRUE(wait_until(
        [&] { return second->program_output().contains(QStringLiteral("in use by another copy")); },
        5000))
        << second->program_output().toStdString();
    // The toolkit may map more than one X window of that name while the
    // message comes up; the one that takes the focus answers keys.
    auto name_of_active = [&] {
        const QByteArray active =
            m_x->execute(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                .output.trimmed();
        return QString::fromLocal8Bit(
            m_x->execute(QStringLiteral("xdotool"),
                         {QStringLiteral("getwindowname"), QString::fromLatin1(active)})
                .output.trimmed());
    };
    ASSERT_TRUE(wait_until(
        [&] {
            for (const QString& game : second->windows_named(Notice_Title))
                m_x->execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), game});
            return name_of_active() == Notice_Title;
        },
        15000))
        << "the notice window never takes the focus; it is on " << name_of_active().toStdString();
    second->press_keys(QStringLiteral("Return"));
    ASSERT_TRUE(wait_until([&] { return second->windows_named(Notice_Title).isEmpty(); }, 15000))
        << "Return does not close the notice: " << [&] {
               std::string text;
               for (const QString& f : second->windows_named(Notice_Title))
                   text +=
                       f.toStdString() + " " +
                       m_x->execute(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), f})
                           .output.toStdString();
               return text + " active " + name_of_active().toStdString();
           }();
    second->wait_for_board();
    second->move_to({m_x->screen_size().width() - 520, 0});

    ScreenPlayer player_1(first);
    player_1.begin_game();
    play_a_whole_game(*m_x, first, player_1);
    const QByteArray after_the_game = first.data_file();
    expect_one_game_and_points(after_the_game, record_file_values(after_the_game).value()[6]);

    // Two games, so that a record of the second copy can never equal the
    // first one's.
    ScreenPlayer player_2(*second);
    player_2.begin_game();
    play_a_whole_game(*m_x, *second, player_2);
    play_a_whole_game(*m_x, *second, player_2);
    if (second_ends_by_signal)
        ASSERT_EQ(::kill(static_cast<pid_t>(second->process_id()), SIGTERM), 0);
    else
        second->exit_by_menu();
    EXPECT_EQ(second->wait_for_end(), 0) << second->program_output().toStdString();
    EXPECT_EQ(first.data_file(), after_the_game) << "the second copy never writes";

    first.exit_by_menu();
    EXPECT_EQ(first.wait_for_end(), 0) << first.program_output().toStdString();
    EXPECT_EQ(first.data_file(), after_the_game);
}

TEST_F(Record, ASecondCopyInTheSameFolderIsRefusedAndLosesNoGameOfTheFirst) {
    auto first = start_game(m_folder.path());
    first->launch();
    first->move_to({0, 0});
    second_copy_loses_no_game_of_the_first(*first, m_folder.path(), false);
}

// Two folders whose record is one file: the lock is on the file itself.
TEST_F(Record, ASecondCopyReachingTheFileThroughALinkIsRefusedAndLosesNoGameOfTheFirst) {
    const QString one = m_folder.filePath(QStringLiteral("one"));
    const QString two = m_folder.filePath(QStringLiteral("two"));
    ASSERT_TRUE(QDir().mkdir(one) && QDir().mkdir(two));
    auto first = start_game(one);
    first->launch();
    first->move_to({0, 0});
    ASSERT_TRUE(QFile::link(QStringLiteral("../one/Tamblor_.dat"),
                            QDir(two).filePath(QStringLiteral("Tamblor_.dat"))));
    second_copy_loses_no_game_of_the_first(*first, two, true);
}

// ---- No display ----

TEST(NoDisplay, TheProgramSaysSoInOneLineAndEndsWithStatus1) {
    QTemporaryDir folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(program_path(), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no core dump";
    EXPECT_EQ(program.exitCode(), 1);
    const QByteArray errors = program.readAllStandardError();
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("display")) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Tamblor_.dat"))));
}

} // namespace
} // namespace tamblor::e2e
