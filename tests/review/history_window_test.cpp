// The history window: the note instead of empty charts, the charts drawn
// from the log, the losses filling in from a worker thread newest game
// first and kept for a reopened window, both languages, and closing while a
// game is being analysed.

#include "draw/colours.h"
#include "game/analysis.h"
#include "review/history_window.h"
#include "support/modal_window.h"
#include "windows/history_texts.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

using namespace tamblor;

namespace {

// Puts the same time stamp before every game, adds the demo mark only when asked, and ends with a
// newline, so that lines can simply be joined into a log text.
std::string game_line(const std::string& moves_and_outcome, bool demo = false) {
    return "2026-12-13T14:05:09Z " + moves_and_outcome + (demo ? " demo" : "") + "\n";
}

// Five games: +10, -10, +5, 0 and +8 points; won, lost, won, drawn, won.
const std::vector<std::string> Fixture_Games{"t125 r55 =W:20:10", "t125 r54 =L:5:15",
                                             "t125 r53 =W:14:9", "t125 r52 =D:10:10",
                                             "t125 r51 =W:16:8"};

// Joins the fixture lines in their listed order, so the first line is game 1 and the last is the
// newest game.
std::string fixture_log() {
    std::string text;
    for (const std::string& g : Fixture_Games)
        text += game_line(g);
    return text;
}

// A loss function for tests: a fixed loss per record line, noting the order
// the games were asked for in.
struct FakeLosses {
    // Keyed by record line text, but looked up with game.to_line(), so a loss is found only when
    // to_line gives back exactly the fixture's text.
    std::map<std::string, double> loss_of;
    // Guards both the lookup and asked: the loss function runs on the window's worker thread while
    // the test reads asked from the main thread.
    std::mutex mutex;
    std::vector<std::string> asked;

    // The lambda captures this, so the FakeLosses must outlive every window that uses the source.
    // Each call makes a new LossCache, so two windows share cached losses only when they are
    // handed the same source value. The stop flag is ignored because every answer returns at once.
    LossSource source() {
        return {[this](const GameRecord& game, const std::atomic<bool>&) -> std::optional<double> {
                    const std::lock_guard lock(mutex);
                    asked.push_back(game.to_line());
                    const auto found = loss_of.find(game.to_line());
                    // An unknown line gives no loss; the reopen test shows the window still counts
                    // such a game as known.
                    if (found == loss_of.end())
                        return std::nullopt;
                    return found->second;
                },
                std::make_shared<LossCache>()};
    }
    // Returns a copy taken under the lock, so the caller can compare it without racing the worker.
    std::vector<std::string> asked_so_far() {
        const std::lock_guard lock(mutex);
        return asked;
    }
};

// The log is parsed from text, so no file is read or written.
std::unique_ptr<HistoryWindow> window_on(const std::string& log_text, bool german,
                                         LossSource source) {
    return std::make_unique<HistoryWindow>(nullptr, read_games_log_text(log_text), german,
                                           std::move(source));
}

// Each channel may differ by up to 39, which allows for antialiasing at a line's edge: (200,30,30)
// still matches (230,0,0) because every difference is 30.
bool near_colour(QRgb pixel, const QColor& expected) {
    const QColor c(pixel);
    return std::abs(c.red() - expected.red()) < 40 && std::abs(c.green() - expected.green()) < 40 &&
           std::abs(c.blue() - expected.blue()) < 40;
}

// lround(x - 0.5) gives the pixel whose square holds the point: x = 10.0 and x = 10.9 both give
// column 10, and x = 11.0 gives column 11.
QRgb pixel_at(const QImage& image, QPointF at) {
    return image.pixel(static_cast<int>(std::lround(at.x() - 0.5)),
                       static_cast<int>(std::lround(at.y() - 0.5)));
}

// Whether the colour shows inside the chart's frame (the legend above it
// shows every line's colour).
bool plots_colour(HistoryChart* chart, const QColor& colour) {
    // Only the plot area is scanned, so the legend's colour swatches are not counted as a plotted
    // line.
    const QImage image = chart->grab().toImage();
    const QRect area = chart->plot_area().toRect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near_colour(image.pixel(x, y), colour))
                return true;
    return false;
}

TEST(HistoryWindow, SaysSoInsteadOfDrawingWithFewerThanTwoGames) {
    struct Case {
        const char* name;
        std::string log;
    };
    // Only one usable game is left in each case, so every case must still show the note.
    const std::vector<Case> cases{
        {"empty log", ""},
        {"one game", game_line("t125 r55 =W:20:10")},
        {"the others demo games or without a stone", game_line("t125 r55 =W:20:10", true) +
                                                         game_line("t125 =L:0:3") +
                                                         game_line("t125 r54 =L:5:15")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool german : {true, false}) {
            // A fresh fake for each language, so an empty asked list proves that no loss was
            // requested at all.
            FakeLosses fake;
            auto w = window_on(c.log, german, fake.source());
            w->show();
            QApplication::processEvents();
            EXPECT_TRUE(w->note()->isVisible());
            EXPECT_EQ(w->note()->text(), history_text(HistoryText::FewGames, german));
            EXPECT_FALSE(w->course_chart()->isVisible());
            EXPECT_FALSE(w->loss_chart()->isVisible());
            EXPECT_FALSE(w->analysing());
            EXPECT_TRUE(fake.asked_so_far().empty());
        }
    }
}

class HistoryWindowWithGames : public testing::Test {
protected:
    // Game i in log order gets loss i. The oldest game's loss is 1.0 and the newest game's is 5.0,
    // so game g's point on the loss chart sits at height g.
    HistoryWindowWithGames() {
        for (std::size_t i = 0; i < Fixture_Games.size(); ++i)
            fake.loss_of[std::string(Fixture_Games[i])] = static_cast<double>(i + 1);
    }
    FakeLosses fake;
};

TEST_F(HistoryWindowWithGames, DrawsTheAveragesAndTheLossesAsTheyArrive) {
    auto w = window_on(fixture_log(), true, fake.source());
    // The history is known from construction on, so the note is already hidden before the window
    // is shown.
    ASSERT_EQ(w->history().size(), 5u);
    EXPECT_FALSE(w->note()->isVisible());
    w->show();
    // The losses arrive from the worker, so the test polls until all five are reported rather than
    // checking at once.
    ASSERT_TRUE(test::wait_until([&] { return w->losses_known() == 5; }));
    EXPECT_FALSE(w->analysing());

    // Newest game first.
    const std::vector<std::string> newest_first(Fixture_Games.rbegin(), Fixture_Games.rend());
    // The games were asked for in reverse log order.
    EXPECT_EQ(fake.asked_so_far(), newest_first);

    // The long averages: after game 4 the won share is 2.5 of 4 games,
    // after game 4 the points are 5 over 4 games.
    HistoryChart* course = w->course_chart();
    const QImage course_picture = course->grab().toImage();
    EXPECT_TRUE(near_colour(pixel_at(course_picture, course->point_of(4, 62.5, false)),
                            colour::History_Won_Share));
    // After game 3, two of three games are won, which is 66.7 %. The fourth argument true places a
    // value on the right, points, axis, as the 1.25 point check below does.
    EXPECT_TRUE(near_colour(pixel_at(course_picture, course->point_of(3, 2.0 / 3 * 100, false)),
                            colour::History_Won_Share));
    EXPECT_TRUE(near_colour(pixel_at(course_picture, course->point_of(4, 1.25, true)),
                            colour::History_Points));
    // After game 5 the share is 3.5 of 5, which is 70 %, so nothing of that colour may be drawn at
    // 90.
    EXPECT_FALSE(near_colour(pixel_at(course_picture, course->point_of(5, 90, false)),
                             colour::History_Won_Share));

    HistoryChart* losses = w->loss_chart();
    const QImage loss_picture = losses->grab().toImage();
    for (std::size_t game = 1; game <= 5; ++game) {
        SCOPED_TRACE(game);
        EXPECT_EQ(w->losses()[game - 1], std::optional<double>(static_cast<double>(game)));
        EXPECT_TRUE(near_colour(
            pixel_at(loss_picture, losses->point_of(game, static_cast<double>(game), false)),
            colour::History_Loss));
    }
    // The Analysed text takes the number of analysed games first and the total second.
    EXPECT_EQ(w->progress()->text(), history_text(HistoryText::Analysed, true).arg(5).arg(5));
}

TEST_F(HistoryWindowWithGames, ShowsNoLossBeforeItsGameIsAnalysed) {
    std::atomic<bool> release{false};
    LossSource held = fake.source();
    // Wraps the fake so that each game waits, in 1 ms sleeps, until the test releases it or the
    // window stops. release is captured by reference; it is declared before w, so the window is
    // destroyed first.
    held.loss = [inner = held.loss, &release](const GameRecord& g, const std::atomic<bool>& stop) {
        while (!release && !stop)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return inner(g, stop);
    };
    auto w = window_on(fixture_log(), true, held);
    w->show();
    // One pass lets the window start its worker, which then blocks on the newest game.
    QApplication::processEvents();
    EXPECT_TRUE(w->analysing());
    EXPECT_EQ(w->losses_known(), 0u);
    EXPECT_FALSE(plots_colour(w->loss_chart(), colour::History_Loss));
    EXPECT_EQ(w->progress()->text(), history_text(HistoryText::Analysed, true).arg(0).arg(5));
    release = true;
    ASSERT_TRUE(test::wait_until([&] { return w->losses_known() == 5; }));
    EXPECT_TRUE(plots_colour(w->loss_chart(), colour::History_Loss));
}

TEST_F(HistoryWindowWithGames, SwitchesLanguageInEveryText) {
    auto w = window_on(fixture_log(), true, fake.source());
    w->show();
    ASSERT_TRUE(test::wait_until([&] { return w->losses_known() == 5; }));
    // The window starts in German, so going to English and back checks both directions of the
    // switch.
    for (const bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        w->set_language(german);
        EXPECT_EQ(w->windowTitle(), history_text(HistoryText::Title, german));
        const ChartContent& course = w->course_chart()->content();
        EXPECT_EQ(course.game_title, history_text(HistoryText::GameAxis, german));
        EXPECT_EQ(course.left.title, history_text(HistoryText::WonShareAxis, german));
        ASSERT_TRUE(course.right);
        EXPECT_EQ(course.right->title, history_text(HistoryText::PointsAxis, german));
        // lines[1] is the won share over the last Long_Average_Games games.
        ASSERT_EQ(course.lines.size(), 4u);
        EXPECT_EQ(course.lines[1].label,
                  history_text(HistoryText::WonShareLast, german).arg(Long_Average_Games));
        EXPECT_EQ(w->loss_chart()->content().left.title,
                  history_text(HistoryText::LossAxis, german));
        EXPECT_EQ(w->course_chart()->accessibleName(),
                  history_text(HistoryText::CourseChart, german));
        EXPECT_EQ(w->loss_chart()->accessibleName(), history_text(HistoryText::LossChart, german));
        // The description ends with the newest game's loss, 5.0, formatted by the default QLocale
        // with one decimal.
        EXPECT_TRUE(w->loss_chart()->accessibleDescription().endsWith(
            history_text(HistoryText::LossLatest, german).arg(QLocale().toString(5.0, 'f', 1))));
        EXPECT_EQ(w->progress()->text(), history_text(HistoryText::Analysed, german).arg(5).arg(5));
        EXPECT_EQ(w->note()->text(), history_text(HistoryText::FewGames, german));
    }
}

TEST_F(HistoryWindowWithGames, AReopenedWindowTakesTheLossesFromTheCache) {
    // One source value is shared, so both windows use the same LossCache.
    const LossSource source = fake.source();
    {
        HistoryWindow first(nullptr, read_games_log_text(fixture_log()), true, source);
        first.show();
        ASSERT_TRUE(test::wait_until([&] { return first.losses_known() == 5; }));
    }
    // The count here is the number of requests the first window made.
    const std::size_t asked = fake.asked_so_far().size();
    HistoryWindow second(
        nullptr, read_games_log_text(fixture_log() + game_line("t125 r44 =L:1:30")), true, source);
    second.show();
    // The five known games at once, without the event loop.
    EXPECT_EQ(second.losses_known(), 5u);
    ASSERT_TRUE(test::wait_until([&] { return second.losses_known() == 6; }));
    // Only the added sixth line reaches the loss function.
    EXPECT_EQ(fake.asked_so_far().size(), asked + 1);
    // The game has no loss, yet losses_known still reached 6, so a game without a loss counts as
    // known.
    EXPECT_EQ(second.losses()[5], std::nullopt); // the fake knows no loss for it
}

// The worker holds a game until it is told to stop; closing the window, or
// hiding it, must stop and wait for it, and no report may reach a window
// that is gone.
TEST_F(HistoryWindowWithGames, ClosingOrHidingDuringTheAnalysisIsSafe) {
    for (const bool close : {true, false}) {
        SCOPED_TRACE(close ? "closed" : "hidden");
        // The counters are shared pointers copied into the lambda, so they stay alive for as long
        // as any copy of the function does.
        auto entered = std::make_shared<std::atomic<int>>(0);
        auto stopped = std::make_shared<std::atomic<int>>(0);
        // The function returns only once it is stopped, and then returns 1.0, which the window
        // must not record as a loss.
        LossSource slow{[entered, stopped](const GameRecord&, const std::atomic<bool>& stop) {
                            ++*entered;
                            while (!stop)
                                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                            ++*stopped;
                            return std::optional<double>(1.0);
                        },
                        std::make_shared<LossCache>()};
        auto* w = new HistoryWindow(nullptr, read_games_log_text(fixture_log()), true, slow);
        // The QPointer becomes null when the window is deleted, which the close branch waits for.
        QPointer<HistoryWindow> guard(w);
        w->show();
        ASSERT_TRUE(test::wait_until([&] { return *entered == 1; }));
        if (close) {
            QTest::keyClick(w->cmd_OK(), Qt::Key_Escape);
            ASSERT_TRUE(test::wait_until([&] { return guard.isNull(); }));
        } else {
            // Hiding stops the worker and waits for it before returning: analysing is already
            // false and stopped is already 1.
            w->hide();
            EXPECT_FALSE(w->analysing());
        }
        EXPECT_EQ(*stopped, 1);
        // Flushes any report still queued from the stopped worker before the losses are checked.
        QApplication::processEvents();
        if (!close) {
            // Stopped work is not taken for a result, and showing again
            // picks the game up where the work stopped.
            EXPECT_EQ(w->losses_known(), 0u);
            w->show();
            ASSERT_TRUE(test::wait_until([&] { return *entered == 2; }));
            // Deleting a shown window also stops and joins its worker, so stopped reaches 2 right
            // after delete.
            delete w;
            EXPECT_EQ(*stopped, 2);
        }
    }
}

TEST(HistoryWindow, ReadsTheLogAgainWhenShownAfterHiding) {
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("games.log")).toStdString();
    // The temporary stream is flushed and closed at the end of the statement, so the file is
    // complete before the window reads it.
    std::ofstream(path, std::ios::binary) << fixture_log();
    FakeLosses fake;
    // This constructor takes a file path rather than a parsed log text.
    HistoryWindow w(nullptr, path, true, fake.source());
    w.show();
    EXPECT_EQ(w.history().size(), 5u);
    w.hide();
    // Append mode keeps the first five lines, so a fresh read must find six games.
    std::ofstream(path, std::ios::binary | std::ios::app) << game_line("t125 r44 =L:1:30");
    w.show();
    EXPECT_EQ(w.history().size(), 6u);
    ASSERT_TRUE(test::wait_until([&] { return w.losses_known() == 6; }));
}

// The game's own analysis: the first turn of a greedy player's game (the
// analysis plays the moves without looking at the outcome).
TEST(HistoryWindow, TakesEachGamesMeanLossFromTheAnalysis) {
    const std::string greedy = "t548 r23 r24 =L:27:36";
    HistoryWindow w(nullptr,
                    read_games_log_text(game_line(greedy) + game_line("t125 r55 r99 =W:3:1")),
                    false, analysed_losses());
    w.show();
    // A 120 s limit, because the real analysis runs on both games.
    ASSERT_TRUE(test::wait_until([&] { return w.losses_known() == 2; }, 120000));
    // The reference value comes from analysing the same line directly, and the window's loss must
    // equal its summary's mean_loss exactly.
    const auto analysis =
        analyse_game(std::get<GameRecord>(GameRecord::parse_line(greedy.c_str())));
    ASSERT_TRUE(std::holds_alternative<GameAnalysis>(analysis));
    ASSERT_TRUE(w.losses()[0]);
    EXPECT_DOUBLE_EQ(*w.losses()[0], std::get<GameAnalysis>(analysis).summary.mean_loss);
    // The second line is no game the rules allow: it has no loss.
    EXPECT_EQ(w.losses()[1], std::nullopt);
}

} // namespace
