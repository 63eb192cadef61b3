// A storm of random input on the real main window: presses anywhere on and
// around the board with any button, throws, menu commands, title-screen and
// emblem clicks, secondary windows closed by their close box. The storm runs
// from a timer, so its steps also land inside capture animations and modal
// windows, as impatient input would. After every step the record must be
// sound and the score labels must tell the truth. The seed is printed with
// any failure; TAMBLOR_STORM_SEED replays it.

#include "records/record_format.h"
#include "shell/main_window.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>

using namespace tamblor;

namespace {

constexpr int Max_Steps = 2000;
constexpr int Max_Duration_ms = 20000;
constexpr std::uint64_t Default_Seed = 20240613;

std::uint64_t storm_seed() {
    bool ok = false;
    const auto val = qEnvironmentVariable("TAMBLOR_STORM_SEED").toULongLong(&ok);
    return ok ? val : Default_Seed;
}

// What must hold between any two inputs; empty when it does.
std::string violation(MainWindow& f) {
    const Position& p = f.game().game();
    if (auto error = p.why_not_ok(); !error.empty())
        return error;
    // Between moves the score labels show the board as it stands.
    if (f.playback_running() || f.lbl_Stein_Anz()->text().isEmpty())
        return {};
    const Counts c = p.counts();
    if (f.lbl_Stein_Anz()->text() != QString::number(c.blue_stones))
        return "lbl_Stein_Anz shows " + f.lbl_Stein_Anz()->text().toStdString() + " for " +
               std::to_string(c.blue_stones) + " blue stones";
    if (f.lbl_Tamblor()->text() != QString::number(c.red_score))
        return "lbl_Tamblor shows " + f.lbl_Tamblor()->text().toStdString() +
               " for a red score of " + std::to_string(c.red_score);
    if (f.lbl_Punkte()->text() != QString::number(c.points) || f.player_record().Punkte != c.points)
        return "lbl_Punkte shows " + f.lbl_Punkte()->text().toStdString() + " for " +
               std::to_string(c.points) + " points";
    return {};
}

class Storm {
public:
    Storm(MainWindow& f, std::uint64_t seed) : m_f(f), m_random_source(seed) {}

    // Runs the storm to its end; the first broken rule stops it.
    void run_storm() {
        m_stopwatch.start();
        plan_next_step();
        m_end_loop.exec();
    }

    const std::string& fault() const { return m_error; }
    int steps_taken() const { return m_step; }
    int deepest_nesting() const { return m_deepest; }

private:
    int random_below(int n) {
        return std::uniform_int_distribution<int>(0, n - 1)(m_random_source);
    }

    // Each step first plans the next one, so that the next step runs
    // inside whatever waits this one starts (a capture animation, a modal
    // window), as input that arrives meanwhile would.
    // Inside a capture animation the input comes every 25 ms, some two
    // dozen presses and clicks per captured stone, so that the storm also
    // gets to play whole games.
    void plan_next_step() {
        const int gap = m_f.playback_running() ? 25 : 0;
        QTimer::singleShot(gap, &m_context, [this] { take_step(); });
    }

    bool is_over() const {
        return m_step >= Max_Steps || m_stopwatch.elapsed() > Max_Duration_ms || !m_error.empty();
    }

    void take_step() {
        if (is_over()) {
            // Wind down: answer the modal windows still open and let the
            // running moves finish before the storm ends.
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->hide();
            if (m_depth == 0 && !QApplication::activeModalWidget())
                m_end_loop.quit();
            else
                plan_next_step();
            return;
        }
        plan_next_step();
        const int step = m_step++;
        ++m_depth;
        m_deepest = std::max(m_deepest, m_depth);
        const std::string was = act();
        --m_depth;
        if (auto error = violation(m_f); !error.empty() && m_error.empty())
            m_error = "step " + std::to_string(step) + " (" + was + "): " + error;
    }

    // One input a person could make at this moment.
    std::string act() {
        // A modal window takes all input: the person answers it, with its
        // OK button (hide) or its close box (which destroys it).
        if (QWidget* modal = QApplication::activeModalWidget()) {
            if (random_below(2))
                modal->hide();
            else
                modal->close();
            return "modal window dismissed";
        }
        const int choice = random_below(100);
        if (choice < 50)
            return press();
        if (choice < 80) {
            m_f.cmd_Wuerfeln()->click();
            return "throw";
        }
        if (choice < 81) {
            m_f.mnu_neu()->trigger();
            return "new game";
        }
        if (choice < 82) {
            m_f.mnu_Sprache()->trigger();
            return "language";
        }
        if (choice < 85) {
            m_f.mnu_Statistik()->trigger();
            return "statistics";
        }
        if (choice < 87) {
            m_f.mnu_Regeln()->trigger();
            return "rules";
        }
        if (choice < 89) {
            m_f.mnu_NerikWuerfel()->trigger();
            return "dice information";
        }
        if (choice < 91) {
            m_f.mnu_Geld()->trigger();
            return "money";
        }
        if (choice < 95)
            return close_secondary_window();
        if (choice < 97) {
            QTest::mouseClick(m_f.lbl_Meldungen(), Qt::LeftButton, Qt::NoModifier, {20, 8});
            return "emblem";
        }
        QTest::mouseClick(m_f.drawing_surface(), Qt::LeftButton, Qt::NoModifier, {60, 100});
        return "title screen";
    }

    // A cell the rules would take now, if any: a random empty cell next to
    // a red stone (any empty cell for the first stone of a game).
    std::optional<QPointF> allowed_cell_point() {
        const BoardMask allowed = m_f.game().game().legal_cells();
        const int amount = mask::count(allowed);
        if (amount == 0)
            return std::nullopt;
        const Cell c = mask::nth(allowed, random_below(amount));
        const double board_cell = m_f.Bild()->width() / 9.0;
        return QPointF((c.column - 1 + random_below(100) / 100.0) * board_cell,
                       (c.row - 1 + random_below(100) / 100.0) * board_cell);
    }

    // A press with any button, released where it was pressed: half of them
    // on a cell the rules allow, so that games run to their end, the others
    // anywhere on the board or up to 30 pixels around it.
    std::string press() {
        const auto allowed = random_below(2) ? allowed_cell_point() : std::nullopt;
        const QPointF point =
            allowed ? *allowed : QPointF(random_below(360) - 30, random_below(360) - 30);
        const Qt::MouseButton button =
            std::array{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}[random_below(3)];
        QTest::mouseClick(m_f.Bild(), button, Qt::NoModifier, point.toPoint());
        return "press at (" + std::to_string(static_cast<int>(point.x())) + ", " +
               std::to_string(static_cast<int>(point.y())) + ")";
    }

    std::string close_secondary_window() {
        std::vector<QWidget*> pending;
        for (QWidget* w : m_f.windows().existing())
            if (w != &m_f && w->isVisible())
                pending.push_back(w);
        if (pending.empty())
            return "nothing to close";
        pending[static_cast<std::size_t>(random_below(static_cast<int>(pending.size())))]->close();
        return "close box";
    }

    MainWindow& m_f;
    QObject m_context;
    QEventLoop m_end_loop;
    std::mt19937_64 m_random_source;
    QElapsedTimer m_stopwatch;
    int m_step = 0;
    int m_depth = 0;
    int m_deepest = 0;
    std::string m_error;
};

} // namespace

TEST(ClickStorm, RandomInputKeepsTheRecordSoundAndTheLabelsTrue) {
    const std::uint64_t seed = storm_seed();
    SCOPED_TRACE("seed " + std::to_string(seed) +
                 " (replay with TAMBLOR_STORM_SEED=" + std::to_string(seed) + ")");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ClockRandom die(seed);
    int finished = 0;
    int code = -1;
    auto window = std::make_unique<MainWindow>(MainWindow::Setup{&die,
                                                                 folder.path(),
                                                                 [&](int c) {
                                                                     ++finished;
                                                                     code = c;
                                                                 },
                                                                 nullptr,
                                                                 {}});
    window->on_load();
    window->show();
    QApplication::processEvents();

    Storm storm(*window, seed);
    storm.run_storm();
    EXPECT_EQ(storm.fault(), "");
    EXPECT_GE(storm.steps_taken(), 200) << "the storm hardly ran";
    const Record& s = window->player_record();
    testing::Test::RecordProperty(
        "games_finished",
        static_cast<int>(s.gewonnene_partien + s.verlorene_partien + s.remis_partien));
    testing::Test::RecordProperty("deepest_nesting", storm.deepest_nesting());
    EXPECT_EQ(finished, 0) << "no step of the storm ends the program";

    // Closing the main window still saves exactly the record and ends once.
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(code, 0);
    QFile file(folder.filePath(QStringLiteral("Tamblor_.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    const DecodeResult read_back =
        decode_record(std::string_view(content.constData(), content.size()));
    ASSERT_TRUE(read_back) << read_back.error;
    EXPECT_EQ(*read_back.record, window->player_record());

    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != window.get())
            w->hide();
    window.reset();
    QApplication::processEvents();
}
