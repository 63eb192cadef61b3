// A whole run of the game from the keyboard alone, on a real X server:
// no pointer moves and no button is clicked. A turn is played with Tab,
// Return, the arrows and Space; every secondary window opens from its menu's
// access keys or its shortcut and closes with Esc; a stake is set, lowered
// with Shift+Return and cleared; the language switches there and back.

#include "board.h"
#include "game_window.h"
#include "x_session.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace tamblor::e2e {
namespace {

constexpr int Wait_ms = 15000;

class KeyboardRun : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        m_x = std::make_unique<XSession>();
        m_window = std::make_unique<GameWindow>(*m_x, m_folder.path());
    }

    // Keys for the main window, one after the other; a key that opens a
    // menu waits for the menu.
    void keys_to_main_window(const QStringList& keys) {
        m_window->activate_main_window();
        for (const QString& key : keys) {
            m_window->press_keys(key);
            if (key.startsWith(QStringLiteral("alt+")) && keys.size() > 1) {
                ASSERT_TRUE(
                    wait_until([&] { return !m_window->other_windows().isEmpty(); }, Wait_ms))
                    << key.toStdString() << " opens no menu";
            }
        }
    }

    // The window titled `title` opens with the keys and closes with Esc.
    void opens_and_closes(const QStringList& keys, const QString& title) {
        SCOPED_TRACE(keys.join(QLatin1Char(' ')).toStdString() + " -> " + title.toStdString());
        keys_to_main_window(keys);
        QStringList opened;
        ASSERT_TRUE(wait_until(
            [&] {
                opened = m_window->windows_named(title);
                return opened.size() == 1;
            },
            Wait_ms));
        m_window->activate(opened.front());
        m_window->press_keys(QStringLiteral("Escape"));
        EXPECT_TRUE(wait_until([&] { return m_window->other_windows().isEmpty(); }, Wait_ms))
            << m_window->other_windows().join(QLatin1Char(' ')).toStdString();
    }

    // The money window from its menu key, keys pressed in it, then Esc.
    void in_money_window(const QStringList& keys) {
        keys_to_main_window({QStringLiteral("alt+g")});
        QStringList opened;
        ASSERT_TRUE(wait_until(
            [&] {
                opened = m_window->windows_named(QStringLiteral("Tamblor - Win"));
                return opened.size() == 1;
            },
            Wait_ms));
        m_window->activate(opened.front());
        m_window->press_keys(keys);
        m_window->press_keys(QStringLiteral("Escape"));
        ASSERT_TRUE(wait_until([&] { return m_window->other_windows().isEmpty(); }, Wait_ms));
    }

    Board board_now() const { return m_window->read_board(m_window->still_shot()); }

    // Arrow keys that walk the board's frame from one cell to another.
    static QStringList walk(BoardCell from, BoardCell to) {
        QStringList keys;
        for (int k = from.column; k < to.column; ++k)
            keys << QStringLiteral("Right");
        for (int k = from.column; k > to.column; --k)
            keys << QStringLiteral("Left");
        for (int r = from.row; r < to.row; ++r)
            keys << QStringLiteral("Down");
        for (int r = from.row; r > to.row; --r)
            keys << QStringLiteral("Up");
        return keys;
    }

    std::optional<std::array<long long, 7>> record_at_exit() {
        keys_to_main_window({QStringLiteral("ctrl+q")});
        EXPECT_EQ(m_window->wait_for_end(), 0) << m_window->program_output().toStdString();
        return record_file_values(m_window->data_file());
    }

    QTemporaryDir m_folder;
    std::unique_ptr<XSession> m_x;
    std::unique_ptr<GameWindow> m_window;
};

TEST_F(KeyboardRun, WholeRunWithoutThePointer) {
    m_window->launch();

    // A stake of 30 with Space on "Klicken", lowered to 20 with Shift+Return.
    in_money_window({QStringLiteral("space"), QStringLiteral("space"), QStringLiteral("space"),
                     QStringLiteral("shift+Return")});

    // A turn: Tab to the throw button and Return throws; Shift+Tab back to
    // the board, the arrows and Return set the two stones.
    const Board empty = board_now();
    ASSERT_EQ(empty.count_of(Stone::Rot) + empty.count_of(Stone::Blau), 0) << empty.text();
    keys_to_main_window({QStringLiteral("Tab"), QStringLiteral("Return")});
    Board thrown;
    ASSERT_TRUE(wait_until(
        [&] {
            thrown = board_now();
            return thrown.count_of(Stone::Blau) > 0;
        },
        Wait_ms));
    BoardCell frame{5, 5};
    Board expected = thrown;
    keys_to_main_window({QStringLiteral("shift+Tab")});
    for (bool first : {true, false}) {
        const auto stone = next_stone(expected, first);
        ASSERT_TRUE(stone);
        m_window->press_keys(walk(frame, *stone) << QStringLiteral("Return"));
        frame = *stone;
        place_red(expected, *stone);
        Board seen;
        EXPECT_TRUE(wait_until(
            [&] {
                seen = board_now();
                return seen == expected;
            },
            Wait_ms))
            << "expected\n"
            << expected.text() << "seen\n"
            << seen.text();
    }
    // Space on the board throws the next dice.
    const int blue_before = board_now().count_of(Stone::Blau);
    m_window->press_keys(QStringLiteral("space"));
    EXPECT_TRUE(
        wait_until([&] { return board_now().count_of(Stone::Blau) != blue_before; }, Wait_ms));

    // Every other window, by access keys and by shortcut, closed with Esc.
    opens_and_closes({QStringLiteral("alt+o"), QStringLiteral("s")}, QStringLiteral("Statistik"));
    opens_and_closes({QStringLiteral("alt+o"), QStringLiteral("a")},
                     QStringLiteral("Tamblor – Anleitung"));
    opens_and_closes({QStringLiteral("F1")}, QStringLiteral("Tamblor – Anleitung"));
    opens_and_closes({QStringLiteral("alt+r")}, QStringLiteral("Regeln"));
    opens_and_closes({QStringLiteral("alt+n")}, QStringLiteral("Nerik'sche Würfel"));

    // English and back: the windows carry the English titles meanwhile.
    const QImage in_german = m_window->throw_button(m_window->still_shot());
    keys_to_main_window({QStringLiteral("alt+e")});
    ASSERT_TRUE(wait_until(
        [&] { return m_window->throw_button(m_window->window_shot()) != in_german; }, Wait_ms));
    opens_and_closes({QStringLiteral("alt+o"), QStringLiteral("s")}, QStringLiteral("statistics"));
    opens_and_closes({QStringLiteral("alt+o"), QStringLiteral("i")},
                     QStringLiteral("Tamblor instructions"));
    keys_to_main_window({QStringLiteral("alt+a")});
    ASSERT_TRUE(wait_until(
        [&] { return m_window->throw_button(m_window->still_shot()) == in_german; }, Wait_ms));

    // Ctrl+N: an empty board again.
    keys_to_main_window({QStringLiteral("ctrl+n")});
    EXPECT_TRUE(wait_until([&] { return board_now() == empty; }, Wait_ms)) << board_now().text();

    const auto kept = record_at_exit();
    ASSERT_TRUE(kept);
    EXPECT_EQ((*kept)[4], 20) << "the stake";

    // The next run clears the stake: Tab twice from "Klicken" to "Löschen".
    m_window->launch();
    in_money_window({QStringLiteral("Tab"), QStringLiteral("Tab"), QStringLiteral("space")});
    const auto cleared = record_at_exit();
    ASSERT_TRUE(cleared);
    EXPECT_EQ((*cleared)[4], 0) << "the stake";
}

} // namespace
} // namespace tamblor::e2e
