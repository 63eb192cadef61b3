// The review window on a fixture game: it opens before the analysis is done
// and fills in as it runs, steps with keys, buttons and the chart, marks the
// best cell of a flagged stone, lets the player practise on the bad stones,
// reads the games log without touching it, and may be closed at any time.

#include "draw/colours.h"
#include "draw/surface_widget.h"
#include "game/analysis.h"
#include "records/games_log.h"
#include "review/advantage_chart.h"
#include "review/review_game.h"
#include "review/review_window.h"
#include "support/modal_window.h"
#include "windows/review_texts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <limits>
#include <memory>
#include <random>

namespace tamblor {
namespace {

using test::wait_until;

// Upper limit in milliseconds for each wait on an analysis or a practice answer.
constexpr int Analysis_Wait_ms = 60000;

// A game of random legal moves from a seed, cut after `actions` actions or at
// its end: a random player's stones are often bad ones.
GameRecord random_game(unsigned seed, std::size_t actions) {
    // A fixed seed gives the same game on every run.
    std::mt19937 source(seed);
    std::uniform_int_distribution<int> face(1, 6);
    GameRecord record;
    Position p;
    // Stops after `actions` moves or at the game's end, whichever comes first; each throw counts
    // as one action.
    while (record.moves.size() < actions && !p.over()) {
        // While Spieler() is false the dice are due: three faces from 1 to 6 are thrown and
        // recorded.
        if (!p.Spieler()) {
            const Throw t = Throw::from_faces(face(source), face(source), face(source));
            p.throw_dice(t);
            record.thrown(t);
            continue;
        }
        // Collects the legal cells column by column, then picks one of them uniformly.
        std::vector<Cell> legal;
        for (int column = 1; column <= 9; ++column)
            for (int row = 1; row <= 9; ++row)
                if (mask::has(p.legal_cells(), Cell(column, row)))
                    legal.emplace_back(column, row);
        const Cell c =
            legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(source)];
        p.place(c);
        record.placed(c);
    }
    return record;
}

// A whole random game with its outcome, as the games log keeps it.
GameRecord finished_game(unsigned seed) {
    // The largest size_t means only the game's end stops it.
    GameRecord r = random_game(seed, std::numeric_limits<std::size_t>::max());
    const Position end = std::get<Position>(r.play());
    // Adds the outcome and counts to the line and parses it back, giving the record in the form
    // the log keeps.
    auto parsed = GameRecord::parse_line(r.finished(end.outcome(), end.counts()));
    return std::get<GameRecord>(parsed);
}

// The fixture game: the first seed whose game has a bad or very bad stone,
// and a good one; its analysis as the analysis itself gives it.
struct Fixture {
    GameRecord record;
    GameAnalysis analysis;
};

const Fixture& fixture() {
    // The static is built once, on the first call, so the seed search and its analyses run only
    // once per test binary.
    static const Fixture f = [] {
        // The search has no upper bound: it takes the first seed whose 24-action game has a Good
        // stone and at least one practice moment.
        for (unsigned seed = 1;; ++seed) {
            GameRecord r = random_game(seed, 24);
            auto a = analyse_game(r);
            const auto& actions = std::get<GameAnalysis>(a).actions;
            bool good = false;
            for (const ActionAnalysis& x : actions)
                good = good || (x.is_stone() && x.choice == ChoiceClass::Good);
            if (good && !practice_moments(actions).empty())
                return Fixture{r, std::get<GameAnalysis>(a)};
        }
    }();
    return f;
}

// Counts the pixels of a colour inside a cell of the review's board, and
// `margin` pixels round it.
int pixels_in_cell(const draw::SurfaceWidget& board, Cell c, const QColor& colour, int margin = 0) {
    const draw::Surface& picture = board.surface();
    // Each cell is 500 board units wide. Cell (2,3) spans x 500 to 1000 and y 1000 to 1500, and
    // these are mapped to logical pixels.
    const QRect area = QRectF(picture.to_pixels((c.column - 1) * 500, (c.row - 1) * 500),
                              picture.to_pixels(c.column * 500, c.row * 500))
                           .toAlignedRect()
                           .adjusted(-margin, -margin, margin, margin)
                           .intersected(QRect(QPoint(0, 0), picture.logical_size()));
    const QImage image = picture.Bild();
    // The image holds device pixels, so the logical rectangle is scaled by dpr. At dpr 2, logical
    // column 10 covers image columns 20 and 21.
    const qreal dpr = image.devicePixelRatio();
    int n = 0;
    for (int y = static_cast<int>(area.top() * dpr); y < (area.bottom() + 1) * dpr; ++y)
        for (int x = static_cast<int>(area.left() * dpr); x < (area.right() + 1) * dpr; ++x)
            if (image.pixelColor(x, y) == colour)
                ++n;
    return n;
}

// Counts exact Hint pixels over the whole board; the diamond test compares this with one cell's
// count.
int hint_pixels_on_board(const draw::SurfaceWidget& board) {
    const QImage image = board.surface().Bild();
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour::Hint)
                ++n;
    return n;
}

// The colour in the middle of a cell, where a stone is filled.
QColor centre_of(const draw::SurfaceWidget& board, Cell c) {
    const draw::Surface& picture = board.surface();
    // to_pixels gives a logical point, and dpr turns it into image pixels.
    const QPointF at = picture.to_pixels(cell_centre(c.column), cell_centre(c.row)) * picture.dpr();
    return picture.Bild().pixelColor(at.toPoint());
}

class ReviewTest : public ::testing::Test {
protected:
    // Processes events only once, so the analysis is normally still running when open returns.
    void open(GameRecord current, std::string log = {}, bool german = true) {
        window = new ReviewWindow(nullptr, german, std::move(current), std::move(log));
        window->show();
        QApplication::processEvents();
    }
    // False if the window has gone or if the analysis takes longer than Analysis_Wait_ms.
    bool wait_for_analysis() {
        return wait_until([this] { return window && window->analysis_done(); }, Analysis_Wait_ms);
    }
    void TearDown() override {
        // The QPointer is null if the window deleted itself, and deleting null does nothing.
        delete window.data();
        QApplication::processEvents();
    }
    // The step that shows a given action's board.
    static std::size_t step_of(std::size_t action) { return action + 1; }

    QPointer<ReviewWindow> window;
};

TEST_F(ReviewTest, OpensAtOnceAndFillsInWithTheAnalysisOfTheGame) {
    const Fixture& f = fixture();
    open(f.record);
    // Nothing of the analysis can have arrived before the event loop ran:
    // the window did not wait for it.
    EXPECT_FALSE(window->analysis_done());
    // Either the progress bar is showing or some actions have already arrived.
    EXPECT_TRUE(window->progress()->isVisible() || window->analysed().size() > 0);
    ASSERT_TRUE(wait_for_analysis());

    // Every shown value must equal that of a separate analyse_game run on the same record.
    ASSERT_EQ(window->analysed().size(), f.analysis.actions.size());
    for (std::size_t i = 0; i < f.analysis.actions.size(); ++i) {
        SCOPED_TRACE(i);
        const ActionAnalysis& shown = window->analysed()[i];
        const ActionAnalysis& expected = f.analysis.actions[i];
        EXPECT_DOUBLE_EQ(shown.value, expected.value);
        EXPECT_EQ(shown.choice, expected.choice);
        EXPECT_EQ(shown.luck_class, expected.luck_class);
    }
    ASSERT_TRUE(window->summary().has_value());
    EXPECT_DOUBLE_EQ(window->summary()->points_lost, f.analysis.summary.points_lost);
    EXPECT_FALSE(window->progress()->isVisible());
    EXPECT_EQ(window->status_label()->text(), review_text(ReviewText::Analysed, true));

    // One row per action after the start, each with its class; one chart
    // point per step, the new game's value first.
    ASSERT_EQ(window->move_list()->count(), static_cast<int>(f.record.moves.size() + 1));
    for (std::size_t i = 0; i < f.analysis.actions.size(); ++i) {
        const ActionAnalysis& a = f.analysis.actions[i];
        if (!a.is_stone() || a.choice != ChoiceClass::VeryBad)
            continue;
        EXPECT_TRUE(window->move_list()
                        ->item(static_cast<int>(i + 1))
                        ->text()
                        .contains(review_text(ReviewText::Very_Bad, true)));
    }
    const auto& points = window->chart()->points();
    // One point per step: the start plus each move.
    ASSERT_EQ(points.size(), f.record.moves.size() + 1);
    EXPECT_DOUBLE_EQ(points.front().value, f.analysis.start_value);
    EXPECT_DOUBLE_EQ(points.back().value, f.analysis.actions.back().value);
    const QLocale german(QLocale::German);
    // The German locale writes a decimal comma, so the summary must use it.
    EXPECT_TRUE(window->summary_label()->text().contains(
        german.toString(f.analysis.summary.points_lost, 'f', 1)))
        << window->summary_label()->text().toStdString();
}

TEST_F(ReviewTest, KeysButtonsListAndChartMoveToTheRightAction) {
    const Fixture& f = fixture();
    open(f.record);
    ASSERT_TRUE(wait_for_analysis());
    // last is the final step's index, and steps() also counts the start.
    const std::size_t last = f.record.moves.size();
    ASSERT_EQ(window->step(), last) << "opens at the end of the game";
    ASSERT_EQ(window->steps(), last + 1);

    AdvantageChart& chart = *window->chart();
    // Clicks at the chart position of a step, at height 50.
    const auto click_chart_at = [&](std::size_t point) {
        QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier,
                          chart.position_of(point, 50).toPoint());
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        std::size_t expected;
    };
    // The cases run in order, and each expected step follows from where the one before left off:
    // "back button" starts at last and gives last - 1.
    const Case cases[] = {
        {"Home", [&] { QTest::keyClick(window->move_list(), Qt::Key_Home); }, 0},
        {"Right", [&] { QTest::keyClick(window->board(), Qt::Key_Right); }, 1},
        {"Right again", [&] { QTest::keyClick(window->move_list(), Qt::Key_Right); }, 2},
        {"Left", [&] { QTest::keyClick(window->board(), Qt::Key_Left); }, 1},
        {"End", [&] { QTest::keyClick(window->board(), Qt::Key_End); }, last},
        {"Right at the end stays", [&] { QTest::keyClick(window->board(), Qt::Key_Right); }, last},
        {"first button", [&] { window->first_button()->click(); }, 0},
        {"Left at the start stays", [&] { QTest::keyClick(window->board(), Qt::Key_Left); }, 0},
        {"forward button", [&] { window->forward_button()->click(); }, 1},
        {"last button", [&] { window->last_button()->click(); }, last},
        {"back button", [&] { window->back_button()->click(); }, last - 1},
        {"chart at the third point", [&] { click_chart_at(3); }, 3},
        {"chart at the start", [&] { click_chart_at(0); }, 0},
        {"chart past the end",
         [&] {
             // A click at the right edge, past every point, goes to the last step.
             QTest::mouseClick(&chart, Qt::LeftButton, Qt::NoModifier,
                               QPoint(chart.width() - 1, chart.height() / 2));
         },
         last},
        {"list row 5", [&] { window->move_list()->setCurrentRow(5); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.act();
        QApplication::processEvents();
        // After each input the step, the list row and the chart marker must agree.
        EXPECT_EQ(window->step(), c.expected);
        EXPECT_EQ(window->move_list()->currentRow(), static_cast<int>(c.expected));
        EXPECT_EQ(window->chart()->current(), c.expected);
    }
}

TEST_F(ReviewTest, TheBoardShowsThePositionAfterEachActionWithItsThrowAndCaptures) {
    const Fixture& f = fixture();
    open(f.record);
    // The frames give each action's position and its captures; the board needs no analysis, so
    // none is waited for.
    const ReviewGame played = play_for_review(f.record);
    for (std::size_t step = 0; step < window->steps(); ++step) {
        SCOPED_TRACE(step);
        window->go_to(step);
        QApplication::processEvents();
        // Step 0 shows an empty Position; step s shows frame s - 1.
        const Position shown = step == 0 ? Position() : played.frames[step - 1].after;
        const BoardMask captured = step == 0 ? 0 : played.frames[step - 1].captured;
        for (int column = 1; column <= 9; ++column)
            for (int row = 1; row <= 9; ++row) {
                const Cell c(column, row);
                SCOPED_TRACE(testing::Message() << column << "," << row);
                // A captured stone's cell shows the capture's rings instead.
                if (mask::has(captured, c)) {
                    // A captured cell is checked only for its rings.
                    EXPECT_GT(pixels_in_cell(*window->board(), c, colour::Blink_First), 0);
                    continue;
                }
                // The centre shows Red_Stone exactly when the position has a red stone there; the
                // same holds for blue.
                EXPECT_EQ(centre_of(*window->board(), c) == colour::Red_Stone, shown.Rot(c));
                EXPECT_EQ(centre_of(*window->board(), c) == colour::Blue_Stone, shown.Blau(c));
            }
    }
    // A throw's cells carry a frame in the blue stones' colour even where
    // a stone already stood.
    for (std::size_t i = 0; i < played.frames.size(); ++i) {
        const auto* t = std::get_if<Throw>(&played.frames[i].move);
        if (!t)
            continue;
        window->go_to(step_of(i));
        QApplication::processEvents();
        for (Cell c : named_cells(*t)) {
            // Only cells already holding a red stone are checked; the blue frame must still show
            // around such a stone.
            if (played.frames[i].after.Rot(c)) {
                EXPECT_GT(pixels_in_cell(*window->board(), c, colour::Blue_Stone), 0);
            }
        }
    }
}

TEST_F(ReviewTest, AFlaggedStoneShowsItsBestCellWithTheHintsDiamond) {
    const Fixture& f = fixture();
    open(f.record);
    ASSERT_TRUE(wait_for_analysis());
    // Both kinds of stone must appear; the fixture search makes sure the game has them.
    bool flagged_seen = false;
    bool good_seen = false;
    for (std::size_t i = 0; i < f.analysis.actions.size(); ++i) {
        const ActionAnalysis& a = f.analysis.actions[i];
        if (!a.is_stone())
            continue;
        SCOPED_TRACE(i);
        window->go_to(step_of(i));
        QApplication::processEvents();
        if (a.choice == ChoiceClass::Good) {
            good_seen = true;
            // A Good stone gets no diamond and no Hint pixel anywhere on the board.
            EXPECT_FALSE(window->diamond().has_value());
            EXPECT_EQ(hint_pixels_on_board(*window->board()), 0);
        } else {
            flagged_seen = true;
            ASSERT_TRUE(window->diamond().has_value());
            EXPECT_EQ(*window->diamond(), a.best_cell);
            EXPECT_GT(pixels_in_cell(*window->board(), a.best_cell, colour::Hint), 20);
            if (i == 19) {
                window->board()->surface().Bild().save("/tmp/review_diamond.png");
                const QImage im = window->board()->surface().Bild();
                for (int y = 0; y < im.height(); ++y)
                    for (int x = 0; x < im.width(); ++x)
                        if (im.pixelColor(x, y) == colour::Hint)
                            printf("%d,%d ", x, y);
                printf("\nbest %d,%d\n", a.best_cell.column, a.best_cell.row);
            }
            // The board's Hint total must equal the count inside the best cell grown by 2 px, so
            // no Hint pixel lies outside it.
            EXPECT_EQ(hint_pixels_on_board(*window->board()),
                      pixels_in_cell(*window->board(), a.best_cell, colour::Hint, 2))
                << "the diamond is in the best cell alone";
        }
    }
    EXPECT_TRUE(flagged_seen && good_seen);
}

TEST_F(ReviewTest, PracticeTellsTheStonesValueAgainstTheBestThenShowsTheBest) {
    const Fixture& f = fixture();
    open(f.record);
    EXPECT_FALSE(window->try_again_button()->isEnabled()) << "not before the analysis is done";
    ASSERT_TRUE(wait_for_analysis());
    // The moments are action indices, and each one's class is at least Bad in ChoiceClass order.
    const std::vector<std::size_t> moments = practice_moments(f.analysis.actions);
    ASSERT_FALSE(moments.empty());
    for (std::size_t i : moments)
        EXPECT_GE(f.analysis.actions[i].choice, ChoiceClass::Bad);

    window->try_again_button()->click();
    ASSERT_TRUE(window->practising());
    const ActionAnalysis& first = f.analysis.actions[moments[0]];
    // Step moments[0] shows the board before the stone, because step_of(i) = i + 1 would show it
    // after.
    EXPECT_EQ(window->step(), moments[0]) << "the board before the stone";
    QApplication::processEvents();
    const Cell chosen = std::get<Cell>(first.move);
    // The stone is not on the board yet.
    EXPECT_EQ(pixels_in_cell(*window->board(), chosen, colour::Red_Stone), 0);
    EXPECT_EQ(hint_pixels_on_board(*window->board()), 0) << "the best is not given away";
    EXPECT_FALSE(window->next_button()->isEnabled());

    // A cell where no stone may go is refused and tells so.
    Cell refused;
    // Scans column by column for the first cell that is not legal before the stone. break leaves
    // the row loop, and the column loop ends once refused is set.
    for (int column = 1; column <= 9 && !refused.is_ok(); ++column)
        for (int row = 1; row <= 9; ++row)
            if (!mask::has(first.before.legal_cells(), Cell(column, row))) {
                refused = Cell(column, row);
                break;
            }
    ASSERT_TRUE(refused.is_ok());
    // practice_press takes a cell directly, without a mouse event.
    window->practice_press(refused);
    EXPECT_EQ(window->practice_label()->text(), review_text(ReviewText::Not_Legal, true));
    EXPECT_FALSE(window->practice_answer().has_value());

    // The same stone as in the game: its value and the best are the
    // analysis' own.
    QTest::mouseClick(window->board(), Qt::LeftButton, Qt::NoModifier,
                      window->board()
                          ->surface()
                          .to_pixels(cell_centre(chosen.column), cell_centre(chosen.row))
                          .toPoint());
    // The answer is computed in the background, so the test waits for it.
    ASSERT_TRUE(
        wait_until([this] { return window->practice_answer().has_value(); }, Analysis_Wait_ms));
    const auto& answer = *window->practice_answer();
    EXPECT_EQ(answer.chosen, chosen);
    // Both values must match the analysis to within 1e-9.
    EXPECT_NEAR(answer.chosen_value, first.chosen, 1e-9);
    EXPECT_NEAR(answer.best_value, first.best, 1e-9);
    EXPECT_EQ(answer.best, first.best_cell);
    const QLocale german(QLocale::German);
    const QString told = window->practice_label()->text();
    EXPECT_TRUE(told.contains(german.toString(first.chosen, 'f', 1)) &&
                told.contains(german.toString(first.best, 'f', 1)))
        << told.toStdString();
    EXPECT_GT(pixels_in_cell(*window->board(), first.best_cell, colour::Hint), 20);
    EXPECT_GT(pixels_in_cell(*window->board(), chosen, colour::Red_Stone), 0);
    EXPECT_TRUE(window->next_button()->isEnabled());
    // The language switch words the answer anew and keeps it.
    window->set_language(false);
    ASSERT_TRUE(window->practice_answer().has_value());
    EXPECT_TRUE(window->practice_label()->text().contains(
        QLocale(QLocale::English).toString(first.best, 'f', 1)))
        << window->practice_label()->text().toStdString();
    window->set_language(true);

    // The keyboard places a stone too: Space shows the frame, arrows move
    // it, Space sets the stone.
    window->next_button()->click();
    // The keyboard part runs only when a second moment exists.
    if (moments.size() > 1) {
        ASSERT_EQ(window->step(), moments[1]);
        const Position& before = f.analysis.actions[moments[1]].before;
        // Takes the first legal cell in column-by-column order.
        Cell target;
        for (int column = 1; column <= 9 && !target.is_ok(); ++column)
            for (int row = 1; row <= 9; ++row)
                if (mask::has(before.legal_cells(), Cell(column, row))) {
                    target = Cell(column, row);
                    break;
                }
        window->board()->setFocus();
        QTest::keyClick(window->board(), Qt::Key_Space);
        // These loops assume that Space shows the frame at column 5, row 5. Target (2,7) takes
        // three Left presses and two Down presses.
        for (int c = 5; c > target.column; --c)
            QTest::keyClick(window->board(), Qt::Key_Left);
        for (int c = 5; c < target.column; ++c)
            QTest::keyClick(window->board(), Qt::Key_Right);
        for (int r = 5; r > target.row; --r)
            QTest::keyClick(window->board(), Qt::Key_Up);
        for (int r = 5; r < target.row; ++r)
            QTest::keyClick(window->board(), Qt::Key_Down);
        EXPECT_EQ(window->step(), moments[1]) << "arrows move the frame, not the game";
        QTest::keyClick(window->board(), Qt::Key_Space);
        ASSERT_TRUE(
            wait_until([this] { return window->practice_answer().has_value(); }, Analysis_Wait_ms));
        EXPECT_EQ(window->practice_answer()->chosen, target);
        // The chosen stone's value is never above the best one's.
        EXPECT_LE(window->practice_answer()->chosen_value, window->practice_answer()->best_value);
        // The rest with the game's own stones.
        for (std::size_t k = 2; k < moments.size(); ++k) {
            window->next_button()->click();
            ASSERT_EQ(window->step(), moments[k]);
            window->practice_press(std::get<Cell>(f.analysis.actions[moments[k]].move));
            ASSERT_TRUE(wait_until([this] { return window->practice_answer().has_value(); },
                                   Analysis_Wait_ms));
        }
    }
    // After the last one the practice ends and the review steps again.
    window->next_button()->click();
    EXPECT_FALSE(window->practising());
    EXPECT_EQ(window->practice_label()->text(), review_text(ReviewText::Practice_Done, true));
    // After the practice, Home steps the review again.
    QTest::keyClick(window->move_list(), Qt::Key_Home);
    EXPECT_EQ(window->step(), 0u);
}

TEST_F(ReviewTest, ClosingOrChangingTheGameMidAnalysisIsSafe) {
    // 200 actions, so the analysis is still running when the window is closed.
    const GameRecord long_game = random_game(99, 200);
    open(long_game);
    QApplication::processEvents();
    // Closed while the thread works: the window goes, the thread stops.
    window->close();
    // Closing leads to a deferred deletion; sending the posted DeferredDelete events runs it now,
    // so the QPointer becomes null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    QApplication::processEvents();

    // Another game chosen mid-analysis: only the new game's values arrive.
    QTemporaryDir folder;
    const GamesLog log(folder.path().toStdString());
    const GameRecord logged = finished_game(7);
    const auto expected = std::get<GameAnalysis>(analyse_game(logged));
    ASSERT_EQ(log.append(logged.to_line()), "");
    open(long_game, log.path());
    // Two games: the main window's game and the one logged game.
    ASSERT_EQ(window->game_count(), 2);
    // A plain record line in the log is named by its place, never taken for
    // the main window's game.
    EXPECT_TRUE(window->game_choice()->itemText(1).startsWith(QStringLiteral("#1 ")));
    // Chosen while long_game is still being analysed; every value that arrives must belong to the
    // logged game.
    window->choose_game(1);
    ASSERT_TRUE(wait_for_analysis());
    ASSERT_EQ(window->analysed().size(), expected.actions.size());
    for (std::size_t i = 0; i < expected.actions.size(); ++i)
        EXPECT_DOUBLE_EQ(window->analysed()[i].value, expected.actions[i].value);
    EXPECT_DOUBLE_EQ(window->summary()->luck_total, expected.summary.luck_total);
}

TEST_F(ReviewTest, ReadsTheGamesLogLatestFirstAndLeavesItAsItWas) {
    QTemporaryDir folder;
    const GamesLog log(folder.path().toStdString());
    const GameRecord earlier = finished_game(5);
    const GameRecord later = finished_game(6);
    using namespace std::chrono;
    // A fixed time makes each entry's text the same on every run; the later game is logged an hour
    // after it.
    const auto when = system_clock::time_point(seconds(1800000000));
    ASSERT_EQ(log.append_game(earlier.to_line(), false, when), "");
    // A damaged line between the games; game_count of 2 shows it is skipped.
    ASSERT_EQ(log.append("this line is damaged"), "");
    ASSERT_EQ(log.append_game(later.to_line(), true, when + hours(1)), "");
    // The bytes are read before the window opens, so the comparison at the end shows the window
    // wrote nothing.
    QFile file(QString::fromStdString(log.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    // No game in the main window: the log's last game is shown.
    open(GameRecord(), log.path());
    ASSERT_EQ(window->game_count(), 2);
    EXPECT_EQ(window->game_shown().moves, later.moves);
    // Item 0 is the later game, logged with the demo flag, so the latest game comes first.
    EXPECT_TRUE(
        window->game_choice()->itemText(0).contains(review_text(ReviewText::Demo_Game, true)));
    EXPECT_TRUE(
        window->game_choice()->itemText(1).startsWith(QStringLiteral("2027-01-15 08:00:00")))
        << window->game_choice()->itemText(1).toStdString();
    window->choose_game(1);
    EXPECT_EQ(window->game_shown().moves, earlier.moves);
    EXPECT_EQ(window->steps(), earlier.moves.size() + 1);

    // The main window's game comes first.
    window->reload(fixture().record);
    EXPECT_EQ(window->game_count(), 3);
    EXPECT_EQ(window->game_shown().moves, fixture().record.moves);
    ASSERT_TRUE(wait_for_analysis());

    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
}

TEST_F(ReviewTest, AGameTheRulesRefuseSaysSoAndShowsWhatCameBefore) {
    GameRecord broken = random_game(3, 6);
    broken.placed(Cell(1, 1)); // a stone while the dice are to throw, or far from red
    broken.placed(Cell(1, 1));
    open(broken);
    ASSERT_TRUE(wait_for_analysis());
    // The steps stop before the refused action.
    EXPECT_LT(window->steps(), broken.moves.size() + 1);
    EXPECT_TRUE(window->status_label()->text().startsWith(
        review_text(ReviewText::Unreadable, true).section(QLatin1Char('%'), 0, 0)));
    EXPECT_FALSE(window->try_again_button()->isEnabled());
}

TEST_F(ReviewTest, TheLanguageSwitchRecaptionsEveryText) {
    const Fixture& f = fixture();
    open(f.record);
    ASSERT_TRUE(wait_for_analysis());
    for (bool german : {false, true}) {
        SCOPED_TRACE(german ? "German" : "English");
        window->set_language(german);
        EXPECT_EQ(window->windowTitle(), review_text(ReviewText::Title, german));
        EXPECT_EQ(window->try_again_button()->text(), review_text(ReviewText::Try_Again, german));
        EXPECT_EQ(window->move_list()->item(0)->text(), review_text(ReviewText::Start_Row, german));
        EXPECT_EQ(window->status_label()->text(), review_text(ReviewText::Analysed, german));
        EXPECT_EQ(window->chart()->accessibleName(), review_text(ReviewText::Chart, german));
        EXPECT_EQ(window->forward_button()->accessibleName(),
                  review_text(ReviewText::Forward, german));
        // Compares only the part before '(', since the item carries more text after it.
        EXPECT_TRUE(window->game_choice()->itemText(0).startsWith(
            review_text(ReviewText::This_Game, german).section(QLatin1Char('('), 0, 0)));
    }
}

TEST(ReviewTexts, EveryTextHasBothLanguagesAndTheWindowsAccessKeysAreDistinct) {
    for (const ReviewTextRow& row : Review_Text_Table) {
        SCOPED_TRACE(row.in_german);
        EXPECT_STRNE(row.in_german, "");
        EXPECT_STRNE(row.in_english, "");
        // The same placeholders in both languages.
        for (const char* mark : {"%1", "%2", "%3", "%4"})
            EXPECT_EQ(QString::fromUtf8(row.in_german).contains(QLatin1String(mark)),
                      QString::fromUtf8(row.in_english).contains(QLatin1String(mark)));
    }
    // These five texts carry access keys that share one window.
    const ReviewText keyed[] = {ReviewText::Game_Choice, ReviewText::Try_Again,
                                ReviewText::Practice_Next, ReviewText::Practice_Stop,
                                ReviewText::History};
    for (bool german : {true, false}) {
        // The set is rebuilt for each language, so keys need only be distinct within one language.
        QSet<QChar> keys;
        for (ReviewText t : keyed) {
            const QString text = review_text(t, german);
            // The first '&' marks the key; the character after it is lowercased, so 'R' and 'r'
            // clash.
            const qsizetype at = text.indexOf(QLatin1Char('&'));
            ASSERT_GE(at, 0) << text.toStdString();
            EXPECT_FALSE(keys.contains(text.at(at + 1).toLower())) << text.toStdString();
            keys.insert(text.at(at + 1).toLower());
        }
    }
}

} // namespace
} // namespace tamblor

namespace tamblor {
namespace {

// Without any game the review says so and still opens; the history chart,
// which lives elsewhere, gets its button once an opener is handed in.
TEST_F(ReviewTest, WithoutAGameItSaysSoAndTheHistoryButtonWaitsForItsOpener) {
    open(GameRecord());
    EXPECT_EQ(window->game_count(), 0);
    // With no game there is only the start step.
    EXPECT_EQ(window->steps(), 1u);
    EXPECT_EQ(window->game_choice()->itemText(0), review_text(ReviewText::No_Game, true));
    ASSERT_TRUE(wait_for_analysis());
    window->set_language(false);
    EXPECT_EQ(window->game_choice()->itemText(0), review_text(ReviewText::No_Game, false));

    EXPECT_FALSE(window->history_button()->isVisible());
    int opened = 0;
    // The opener counts its calls; handing it in makes the button visible.
    window->set_history_opener([&opened] { ++opened; });
    EXPECT_TRUE(window->history_button()->isVisible());
    window->history_button()->click();
    EXPECT_EQ(opened, 1);
    // An empty function hides the button again.
    window->set_history_opener({});
    EXPECT_FALSE(window->history_button()->isVisible());
}

} // namespace
} // namespace tamblor
