// The real program on a private X display, played as a person plays it:
// clicks and keys from outside, results read from screenshots and from the
// data file it leaves behind.

#include "board.h"
#include "game_window.h"
#include "player.h"
#include "x_session.h"

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace tamblor::e2e {
namespace {

const QByteArray Reset_File = record_file_bytes({0, 0, 0, 0, 0, 5000, 0});

class RunningProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_x = std::make_unique<XSession>();
        m_window = std::make_unique<GameWindow>(*m_x, m_folder.path());
    }

    void create_data_file(const QByteArray& content) {
        QFile file(m_folder.filePath(QStringLiteral("Tamblor_.dat")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    void exit_and_check() {
        m_window->exit_by_menu();
        EXPECT_EQ(m_window->wait_for_end(), 0) << m_window->program_output().toStdString();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<XSession> m_x;
    std::unique_ptr<GameWindow> m_window;
};

// ---- Leaving the program: the exit command and the close box ----

enum class WayOut { ExitCommand, CloseBox };

std::string way_out_name(const testing::TestParamInfo<WayOut>& info) {
    return info.param == WayOut::ExitCommand ? "ExitCommand" : "CloseBox";
}

void PrintTo(WayOut a, std::ostream* os) {
    *os << (a == WayOut::ExitCommand ? "the exit command" : "the close box");
}

class Leaving : public RunningProgram, public testing::WithParamInterface<WayOut> {
protected:
    void leave_by_way_out() {
        if (GetParam() == WayOut::ExitCommand)
            m_window->exit_by_menu();
        else
            m_window->request_close();
        EXPECT_EQ(m_window->wait_for_end(), 0) << m_window->program_output().toStdString();
    }
};

TEST_P(Leaving, FirstStartCreatesTheResetRecordAndLeavingKeepsIt) {
    m_window->launch();
    EXPECT_EQ(m_window->data_file(), Reset_File) << "written at start-up, before any exit";

    leave_by_way_out();
    EXPECT_EQ(m_window->data_file(), Reset_File);
    EXPECT_EQ(m_window->data_file().size(), 24);
}

// A record in a layout no writer produces (LF only, a total that is not the
// sum) is read as it stands and written back in the one canonical layout,
// with the points of the throw made meanwhile: both ways out write the file.
TEST_P(Leaving, LeavingWritesTheRecordWithThePointsOfTheLastThrow) {
    create_data_file("3\n1\n2\n7\n0\n4990\n-5\n");
    m_window->launch();
    ScreenPlayer player(*m_window);
    player.begin_game();
    ASSERT_EQ(player.throw_dice(false), MoveEnd::Continue);
    const int blue = player.board_now().count_of(Stone::Blau);
    ASSERT_GE(blue, 1);
    ASSERT_LE(blue, 6);

    leave_by_way_out();
    EXPECT_EQ(m_window->data_file(), record_file_bytes({3, 1, 2, 7, 0, 4990, -blue}));
}

INSTANTIATE_TEST_SUITE_P(BothWays, Leaving, testing::Values(WayOut::ExitCommand, WayOut::CloseBox),
                         way_out_name);

// ---- Throws and presses ----

std::optional<BoardCell> cell_without_red_neighbours(const Board& b) {
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == Stone::Empty && !has_red_neighbour(b, {k, r}))
                return BoardCell{k, r};
    return std::nullopt;
}

std::optional<BoardCell> first_cell_with(const Board& b, Stone s) {
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == s)
                return BoardCell{k, r};
    return std::nullopt;
}

// Presses that the rules refuse are made right before an accepted action:
// input runs in order, so when the accepted one has shown its result, the
// refused one has long been handled, and the board proves it left no trace.
TEST_F(RunningProgram, ThrowsFollowTheDiceAndPressesTheAdjacencyRule) {
    m_window->launch();
    ScreenPlayer player(*m_window);
    player.begin_game();
    ASSERT_EQ(player.board_now(), Board{}) << player.board_now().text();

    Board before = player.board_now();
    ASSERT_EQ(player.throw_dice(false), MoveEnd::Continue);
    EXPECT_EQ(explain_throw(before, player.board_now()), "");
    EXPECT_GE(player.board_now().count_of(Stone::Blau), 1);

    // A throw while the player is to move is ignored.
    m_window->click_throw_button();
    Board expected = player.board_now();
    const auto first = next_stone(expected, true);
    ASSERT_TRUE(first);
    place_red(expected, *first);
    ASSERT_EQ(player.place_stone(*first), MoveEnd::Continue);
    EXPECT_EQ(player.board_now(), expected) << "expected\n"
                                            << expected.text() << "seen\n"
                                            << player.board_now().text();

    // The second draw: neither a cell without a red neighbour nor a blue
    // stone is taken; a cell next to the red stone is.
    const auto isolated = cell_without_red_neighbours(expected);
    const auto blue_cell = first_cell_with(expected, Stone::Blau);
    ASSERT_TRUE(isolated && blue_cell);
    m_window->click_cell(*isolated);
    m_window->click_cell(*blue_cell);
    const auto second = next_stone(expected, false);
    ASSERT_TRUE(second);
    place_red(expected, *second);
    ASSERT_EQ(player.place_stone(*second), MoveEnd::Continue);
    EXPECT_EQ(player.board_now(), expected) << "expected\n"
                                            << expected.text() << "seen\n"
                                            << player.board_now().text();

    // A press while the dice are to throw is ignored: the next throw
    // explains every change, and a throw places no red stone.
    const auto next_to_red = next_stone(expected, false);
    ASSERT_TRUE(next_to_red);
    m_window->click_cell(*next_to_red);
    for (int player_move = 0; player_move < 2; ++player_move) {
        before = player.board_now();
        if (player.throw_dice() == MoveEnd::Spielende)
            return;
        EXPECT_EQ(explain_throw(before, player.board_now()), "") << "throw " << player_move + 2;
        EXPECT_FALSE(game_over(player.board_now()));
        // One red stone more, and every blue stone it encloses gone.
        for (int draw = 0; draw < 2; ++draw) {
            expected = player.board_now();
            const auto z = next_stone(expected, false);
            ASSERT_TRUE(z);
            place_red(expected, *z);
            if (player.place_stone(*z) == MoveEnd::Spielende)
                return;
            EXPECT_EQ(player.board_now(), expected) << "expected\n"
                                                    << expected.text() << "seen\n"
                                                    << player.board_now().text();
        }
    }
}

// ---- A whole game ----

TEST_F(RunningProgram, WholeGameEndsWithTheStatisticsAndIsCountedInTheRecord) {
    m_window->launch();
    ScreenPlayer player(*m_window);
    player.begin_game();

    // Captures are not visible once done; counted here from the rules. When
    // two throws explain a board but capture differently, every total stays
    // possible.
    std::set<int> captured = {0};
    auto add_captures = [&captured](const std::vector<int>& captures) {
        std::set<int> sums;
        for (int so_far : captured)
            for (int f : captures)
                sums.insert(so_far + f);
        captured = sums;
    };
    bool ended = false;
    bool first_throw = true;
    int moves = 0;
    std::optional<BoardCell> last_stone;
    Board before;
    while (!ended && moves++ < 60) {
        before = player.board_now();
        last_stone.reset();
        ended = player.throw_dice(!first_throw) == MoveEnd::Spielende;
        first_throw = false;
        if (ended)
            break;
        std::vector<int> captures;
        ASSERT_EQ(explain_throw(before, player.board_now(), &captures), "");
        add_captures(captures);
        if (player.board_now().count_of(Stone::Rot) > 0) {
            ASSERT_FALSE(game_over(player.board_now())) << player.board_now().text();
        }
        for (int draw = 0; draw < 2 && !ended; ++draw) {
            before = player.board_now();
            last_stone = next_stone(before, player.Erster_Stein());
            ASSERT_TRUE(last_stone) << "a running game always leaves the player a cell";
            Board expected = before;
            add_captures({place_red(expected, *last_stone)});
            ended = player.place_stone(*last_stone) == MoveEnd::Spielende;
            if (!ended) {
                ASSERT_EQ(player.board_now(), expected) << "expected\n"
                                                        << expected.text() << "seen\n"
                                                        << player.board_now().text();
                ASSERT_FALSE(game_over(expected));
            }
        }
    }
    ASSERT_TRUE(ended) << "the game does not end within 60 turns";
    ASSERT_EQ(m_window->other_windows().size(), 1) << "the statistics window";

    // The board the game ended with: no red stone has a free neighbour.
    player.read_final_board();
    const Board end = player.board_now();
    if (last_stone) {
        Board expected = before;
        place_red(expected, *last_stone);
        EXPECT_EQ(end, expected) << "expected\n" << expected.text() << "seen\n" << end.text();
    } else {
        std::vector<int> captures;
        EXPECT_EQ(explain_throw(before, end, &captures), "");
        add_captures(captures);
    }
    EXPECT_TRUE(game_over(end)) << end.text();

    // Return presses the focused OK button; a new game follows.
    const QString statistics = m_window->other_windows().front();
    ASSERT_TRUE(m_x->execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                                         QStringLiteral("--sync"), statistics})
                    .ok());
    m_window->press_keys(QStringLiteral("Return"));
    player.await_new_game();

    exit_and_check();
    const auto record = record_file_values(m_window->data_file());
    ASSERT_TRUE(record) << m_window->data_file().toStdString();
    const auto [won, lost, drawn, total, stake, credit, points] = *record;
    EXPECT_EQ(won + lost + drawn, 1);
    EXPECT_EQ(total, 1) << "the statistics window counts the total when it shows";
    EXPECT_EQ(stake, 0);
    EXPECT_EQ(credit, 5000);
    EXPECT_EQ(won == 1, points > 0);
    EXPECT_EQ(lost == 1, points < 0);
    EXPECT_EQ(drawn == 1, points == 0);
    // Points: red stones plus captures, less blue stones.
    std::set<long long> possible;
    for (int g : captured)
        possible.insert(end.count_of(Stone::Rot) + g - end.count_of(Stone::Blau));
    EXPECT_TRUE(possible.count(points)) << points << " points on\n" << end.text();

    // The games log keeps the game as one line: a UTC time stamp and the
    // record line whose outcome the statistics counted, and the lab replays it.
    QFile log(m_window->games_log());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << m_window->games_log().toStdString();
    const QByteArray lines = log.readAll();
    ASSERT_EQ(lines.count('\n'), 1) << lines.toStdString();
    const QString line = QString::fromUtf8(lines).trimmed();
    const QRegularExpression shape(QStringLiteral(
        "^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ t\\d{3} .* =([WLD]):-?\\d+:\\d+$"));
    const QRegularExpressionMatch m = shape.match(line);
    ASSERT_TRUE(m.hasMatch()) << line.toStdString();
    EXPECT_EQ(m.captured(1), won    ? QStringLiteral("W")
                             : lost ? QStringLiteral("L")
                                    : QStringLiteral("D"));
    QProcess lab;
    lab.start(QStringLiteral(TAMBLOR_LAB_PATH), {QStringLiteral("replay"), m_window->games_log()});
    ASSERT_TRUE(lab.waitForFinished(30000));
    EXPECT_EQ(lab.exitCode(), 0) << lab.readAll().toStdString();
}

// ---- The title screen and the language switch ----

// The share of the window's drawing area outside the board that shows the
// colour.
double fraction_of(const GameWindow& f, const QImage& shot, QRgb colour) {
    const QRect surface = f.drawing_area();
    long long hits = 0, all_pixels = 0;
    for (int y = surface.top(); y <= surface.bottom(); ++y)
        for (int x = surface.left(); x <= surface.right(); ++x) {
            if (f.board_area().contains(x, y))
                continue;
            ++all_pixels;
            hits += (shot.pixel(x, y) & 0xffffff) == (colour & 0xffffff);
        }
    return all_pixels ? static_cast<double>(hits) / static_cast<double>(all_pixels) : 0.0;
}

TEST_F(RunningProgram, ClickOnTheGreenAreaTurnsTheWindowDarkBlue) {
    m_window->launch();
    const QRgb green = qRgb(0, 255, 0);
    const QRgb dark_blue = qRgb(0, 0, 128);
    EXPECT_GT(fraction_of(*m_window, m_window->still_shot(), green), 0.6);

    m_window->click_at(m_window->drawing_area().topLeft() + QPoint(60, 100));
    double fraction = 0;
    const bool went_dark = wait_until(
        [&] {
            fraction = fraction_of(*m_window, m_window->window_shot(), dark_blue);
            return fraction > 0.6;
        },
        15000);
    EXPECT_TRUE(went_dark) << "share of dark blue: " << fraction;
    EXPECT_EQ(fraction_of(*m_window, m_window->still_shot(), green), 0.0)
        << "no green left, the two labels included";
}

// The columns of the button that hold dark text pixels: a longer caption
// covers more of them.
int caption_width(const QImage& button) {
    int left = button.width(), right = -1;
    for (int y = 4; y < button.height() - 4; ++y)
        for (int x = 4; x < button.width() - 4; ++x)
            if (qGray(button.pixel(x, y)) < 90) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return right - left + 1;
}

TEST_F(RunningProgram, LanguageSwitchWritesTheThrowButtonInEnglishAndBack) {
    m_window->launch();
    const QImage in_german = m_window->throw_button(m_window->still_shot());
    ASSERT_GT(caption_width(in_german), 0);

    // Alt+E: "&englisch" on the menu bar.
    m_window->activate_main_window();
    m_window->press_keys(QStringLiteral("alt+e"));
    ASSERT_TRUE(wait_until(
        [&] { return m_window->throw_button(m_window->window_shot()) != in_german; }, 15000));
    const QImage in_english = m_window->throw_button(m_window->still_shot());
    EXPECT_GT(caption_width(in_english), caption_width(in_german) + 10)
        << "\"Throw Dice\" is longer than \"Würfeln\"";

    // Alt+A: the last entry of the menu bar, now "germ&an", switches back to
    // the very same picture.
    m_window->activate_main_window();
    m_window->press_keys(QStringLiteral("alt+a"));
    EXPECT_TRUE(wait_until(
        [&] { return m_window->throw_button(m_window->window_shot()) == in_german; }, 15000));
    exit_and_check();
}

// ---- Settings and the desktop's keys ----

// The language chosen in one run is the next run's, until --reset-settings;
// the runs end with Ctrl+Q, in either language.
TEST_F(RunningProgram, ChosenLanguageOutlastsTheRunUntilTheSettingsAreReset) {
    m_window->launch();
    const QImage in_german = m_window->throw_button(m_window->still_shot());
    m_window->activate_main_window();
    m_window->press_keys(QStringLiteral("alt+e"));
    ASSERT_TRUE(wait_until(
        [&] { return m_window->throw_button(m_window->window_shot()) != in_german; }, 15000));
    const QImage in_english = m_window->throw_button(m_window->still_shot());
    m_window->activate_main_window();
    m_window->press_keys(QStringLiteral("ctrl+q"));
    ASSERT_EQ(m_window->wait_for_end(), 0) << m_window->program_output().toStdString();

    m_window->launch();
    EXPECT_EQ(m_window->throw_button(m_window->still_shot()), in_english);
    m_window->activate_main_window();
    m_window->press_keys(QStringLiteral("ctrl+q"));
    ASSERT_EQ(m_window->wait_for_end(), 0) << m_window->program_output().toStdString();

    m_window->launch({QStringLiteral("--reset-settings")});
    EXPECT_EQ(m_window->throw_button(m_window->still_shot()), in_german);
    exit_and_check();
}

// F1 opens the handbook beside the game; Esc closes it again.
TEST_F(RunningProgram, HandbookOpensWithF1AndClosesWithEscape) {
    m_window->launch();
    ASSERT_TRUE(m_window->other_windows().isEmpty());
    m_window->activate_main_window();
    m_window->press_keys(QStringLiteral("F1"));
    QStringList opened;
    ASSERT_TRUE(wait_until(
        [&] {
            opened = m_window->other_windows();
            return opened.size() == 1;
        },
        15000));
    m_window->activate(opened.front());
    m_window->press_keys(QStringLiteral("Escape"));
    EXPECT_TRUE(wait_until([&] { return m_window->other_windows().isEmpty(); }, 15000));
    exit_and_check();
}

// ---- Keyboard play ----

// A whole game with the arrow keys and Space alone: the board has the focus
// from the start, Space throws, the arrows walk the cursor cell to the
// chosen cell and Space sets the red stone there. Every move is checked
// against the board on the screen.
TEST_F(RunningProgram, WholeGamePlaysWithArrowKeysAndSpaceAlone) {
    m_window->launch();
    ScreenPlayer player(*m_window, InputMode::Keyboard);
    player.begin_game();
    bool ended = false;
    bool first_throw = true;
    for (int moves = 0; !ended && moves < 60; ++moves) {
        Board before = player.board_now();
        ended = player.throw_dice(!first_throw) == MoveEnd::Spielende;
        first_throw = false;
        if (ended)
            break;
        ASSERT_EQ(explain_throw(before, player.board_now()), "") << "Space threw the dice";
        for (int player_move = 0; player_move < 2 && !ended; ++player_move) {
            before = player.board_now();
            const auto stone = next_stone(before, player.Erster_Stein());
            ASSERT_TRUE(stone);
            Board expected = before;
            place_red(expected, *stone);
            ended = player.place_stone(*stone) == MoveEnd::Spielende;
            if (!ended) {
                ASSERT_EQ(player.board_now(), expected) << "expected\n"
                                                        << expected.text() << "seen\n"
                                                        << player.board_now().text();
            }
        }
    }
    ASSERT_TRUE(ended) << "the game does not end within 60 turns";
    EXPECT_EQ(m_window->other_windows().size(), 1) << "the statistics window";
    player.read_final_board();
    EXPECT_TRUE(game_over(player.board_now())) << player.board_now().text();
}

// ---- Windows on the desktop ----

// The money window opened without modality by a refused throw covers the
// left of the main window; a click on the main window brings the main
// window to the front, as with any ordinary window.
TEST_F(RunningProgram, MoneyWindowWithoutModalityGoesBehindTheClickedMainWindow) {
    // Stake 100 above a credit of 50: the first throw is refused.
    create_data_file(record_file_bytes({0, 0, 0, 0, 100, 50, 0}));
    m_window->launch();
    // The money window's own dark blue, counted over the whole screen: the
    // part of the window that the main window covers no longer shows.
    const QRgb money_ground_colour = qRgb(0, 0, 64);
    const auto money_pixels = [&] {
        const QImage shot = m_window->screen_shot();
        int n = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                n += (shot.pixel(x, y) & 0xffffff) == (money_ground_colour & 0xffffff);
        return n;
    };
    ASSERT_EQ(money_pixels(), 0);
    m_window->click_throw_button();
    ASSERT_TRUE(wait_until([&] { return m_window->other_windows().size() == 1; }, 15000))
        << "the refused throw opens the money window";
    int in_front = 0;
    ASSERT_TRUE(wait_until(
        [&] {
            const int now = money_pixels();
            const bool steady = now > 10000 && now == in_front;
            in_front = now;
            return steady;
        },
        15000))
        << "the money window shows in front";

    m_window->click_cell({9, 9});
    // About a third of the money window lies over the main window.
    int behind = in_front;
    EXPECT_TRUE(wait_until(
        [&] {
            behind = money_pixels();
            return behind < in_front * 3 / 4;
        },
        15000))
        << in_front << " dark blue pixels in front, " << behind
        << " after the click: " << m_window->describe_picture(m_window->screen_shot());
    EXPECT_EQ(m_window->other_windows().size(), 1) << "the money window stays open";
    exit_and_check();
}

// The start-up position is that of the outer frame: a width of the screen
// divided by 4.4 from the left, a fifth of its height from the top.
TEST_F(RunningProgram, MainWindowFrameStandsAtTheStartUpPosition) {
    m_window->launch();
    const QSize monitor = m_x->screen_size();
    const QPoint intended(static_cast<int>(monitor.width() / 4.4), monitor.height() / 5);
    QPoint actual;
    EXPECT_TRUE(wait_until(
        [&] {
            actual = m_window->frame_corner();
            return actual == intended;
        },
        5000))
        << "frame at " << actual.x() << "," << actual.y() << ", wanted " << intended.x() << ","
        << intended.y();
    exit_and_check();
}

// ---- Where the record lives ----

// Started as the desktop entry starts it, the record goes into the
// player's data folder, with the same name and bytes, and nothing into the
// working folder; started without options it stays in the working folder.
TEST_F(RunningProgram, DesktopEntrysStartKeepsTheRecordInThePlayersDataFolder) {
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("XDG_DATA_HOME"), data.path());
    m_window->launch({QStringLiteral("--user-data")}, environment);
    const QString record = data.filePath(QStringLiteral("tamblor/Tamblor_.dat"));
    auto content = [&] {
        QFile file(record);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    EXPECT_EQ(content(), Reset_File) << "written at start-up into " << record.toStdString();
    exit_and_check();
    EXPECT_EQ(content(), Reset_File);
    EXPECT_TRUE(m_window->data_file().isEmpty()) << "nothing in the working folder";
}

} // namespace
} // namespace tamblor::e2e
