// The review in the real program: a games log from the lab's random player
// in the private data folder, the review opened from the game menu with the
// keyboard, stepped with the keys and closed with Esc; the log stays as it
// was and the program leaves in order.

#include "game_window.h"
#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>

namespace tamblor::e2e {
namespace {

constexpr int Wait_ms = 15000;

QByteArray read_all(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ReviewInTheProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_x = std::make_unique<XSession>();
        m_window = std::make_unique<GameWindow>(*m_x, m_folder.path());
    }

    // A picture of the screen once it has stayed the same for a while: the
    // analysis fills the review in for a few seconds after it opens.
    QImage settled_screen(int still_shots = 3) const {
        QImage last = m_window->screen_shot();
        int same = 0;
        for (int i = 0; i < 200 && same < still_shots; ++i) {
            QThread::msleep(150);
            QImage now = m_window->screen_shot();
            same = now == last ? same + 1 : 0;
            last = now;
        }
        return last;
    }

    QTemporaryDir m_folder;
    std::unique_ptr<XSession> m_x;
    std::unique_ptr<GameWindow> m_window;
};

TEST_F(ReviewInTheProgram, OpensFromTheGameMenuStepsWithTheKeysAndClosesWithEscape) {
    // Two whole games of the random player as the games log.
    const QString record = m_folder.filePath(QStringLiteral("games.txt"));
    QProcess lab;
    lab.start(QStringLiteral(TAMBLOR_LAB_PATH),
              {QStringLiteral("play"), QStringLiteral("--player"), QStringLiteral("random"),
               QStringLiteral("--games"), QStringLiteral("2"), QStringLiteral("--seed"),
               QStringLiteral("3"), QStringLiteral("--threads"), QStringLiteral("1"),
               QStringLiteral("--record"), record});
    ASSERT_TRUE(lab.waitForFinished(60000));
    ASSERT_EQ(lab.exitCode(), 0) << lab.readAll().toStdString();
    const QByteArray games = read_all(record);
    ASSERT_EQ(games.count('\n'), 2);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(m_window->games_log()).path()));
    {
        QFile log(m_window->games_log());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(games);
    }

    m_window->launch();
    m_window->activate_main_window();
    // Alt+S opens the game menu; L is the review's key.
    m_window->press_keys(QStringLiteral("alt+s"));
    ASSERT_TRUE(wait_until([&] { return !m_window->other_windows().isEmpty(); }, Wait_ms));
    m_window->press_keys(QStringLiteral("l"));
    QStringList review;
    ASSERT_TRUE(wait_until(
        [&] {
            review = m_window->windows_named(QStringLiteral("Rückblick"));
            return review.size() == 1;
        },
        Wait_ms))
        << m_window->program_output().toStdString();
    m_window->activate(review.front());

    // It opens at the end of the last game; Home goes to the empty board,
    // End back to the end, each showing another picture.
    const QImage at_end = settled_screen(20);
    m_window->press_keys(QStringLiteral("Home"));
    const QImage at_start = settled_screen();
    EXPECT_NE(at_start, at_end);
    m_window->press_keys(QStringList{QStringLiteral("Right"), QStringLiteral("Right")});
    const QImage two_on = settled_screen();
    EXPECT_NE(two_on, at_start);
    m_window->press_keys(QStringLiteral("End"));
    EXPECT_EQ(settled_screen(), at_end);

    m_window->press_keys(QStringLiteral("Escape"));
    EXPECT_TRUE(wait_until(
        [&] { return m_window->windows_named(QStringLiteral("Rückblick")).isEmpty(); }, Wait_ms));
    EXPECT_EQ(read_all(m_window->games_log()), games) << "the review only reads the log";
    m_window->exit_by_menu();
    EXPECT_EQ(m_window->wait_for_end(), 0) << m_window->program_output().toStdString();
}

} // namespace
} // namespace tamblor::e2e
