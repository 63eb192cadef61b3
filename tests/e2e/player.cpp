/*
 * Drives one player through the game's turn cycle from outside, by mouse or keys, and reads from
 * screenshots when each move is over. m_phase goes 0 (dice), 1 (first draw), 2 (second draw) and
 * back to 0; throw_dice needs phase 0, place_stone any other. Both grab the message area before
 * acting and hand it to await_move_end, which polls until the labels show the next phase or a
 * second window appears, then refreshes m_shot and m_board. begin_game must run first to set the
 * throw labels; the draw labels are learnt the first time each draw comes.
 */
#include "player.h"

#include <stdexcept>

namespace tamblor::e2e {

namespace {
// Limit for each poll in await_move_end and await_new_game; reaching it throws.
constexpr int Move_Time_ms = 15000;
}

ScreenPlayer::ScreenPlayer(GameWindow& window, InputMode input)
    : m_window(window), m_input_mode(input) {}

// Builds arrow keys from the tracked cursor to z, columns first, with m_cursor stepping along;
// from {5,5} to column 3, row 7 gives Left, Left, Down, Down.
void ScreenPlayer::move_cursor_to(BoardCell z) {
    QStringList keys;
    for (; m_cursor.column < z.column; ++m_cursor.column)
        keys << QStringLiteral("Right");
    for (; m_cursor.column > z.column; --m_cursor.column)
        keys << QStringLiteral("Left");
    for (; m_cursor.row < z.row; ++m_cursor.row)
        keys << QStringLiteral("Down");
    for (; m_cursor.row > z.row; --m_cursor.row)
        keys << QStringLiteral("Up");
    // Nothing is pressed when the cursor already sits on z.
    if (!keys.isEmpty())
        m_window.press_keys(keys);
}

void ScreenPlayer::begin_game() {
    m_shot = m_window.still_shot();
    m_board = m_window.read_board(m_shot);
    m_labels_throw = m_window.message_area(m_shot);
    m_phase = 0;
    m_first_stone = true;
    // Keys reach the board only in the active window.
    if (m_input_mode == InputMode::Keyboard)
        m_window.activate_main_window();
}

MoveEnd ScreenPlayer::throw_dice(bool may_end) {
    if (m_phase != 0)
        throw std::logic_error("the dice are not to throw");
    // Taken from the last still shot, so any label change since the previous move counts as this
    // move's effect.
    const QImage before = m_window.message_area(m_shot);
    if (m_input_mode == InputMode::Keyboard)
        m_window.press_keys(QStringLiteral("space"));
    else
        m_window.click_throw_button();
    const MoveEnd end = await_move_end(before, m_labels_first_draw, may_end);
    // A throw that ends the game leaves the phase at 0.
    if (end == MoveEnd::Continue)
        m_phase = 1;
    return end;
}

MoveEnd ScreenPlayer::place_stone(BoardCell z) {
    if (m_phase == 0)
        throw std::logic_error("the player is not to move");
    const QImage before = m_window.message_area(m_shot);
    if (m_input_mode == InputMode::Keyboard) {
        move_cursor_to(z);
        m_window.press_keys(QStringLiteral("space"));
    } else {
        m_window.click_cell(z);
    }
    // Phase 1 expects the second draw's labels and goes to 2; phase 2 expects the throw labels and
    // goes back to 0.
    const bool first_draw = m_phase == 1;
    const MoveEnd end =
        await_move_end(before, first_draw ? m_labels_second_draw : m_labels_throw, true);
    m_first_stone = false;
    if (end == MoveEnd::Continue)
        m_phase = first_draw ? 2 : 0;
    return end;
}

// expected: the labels of the turn that follows; learnt here when still
// unknown (the first time that turn comes).
MoveEnd ScreenPlayer::await_move_end(const QImage& before, QImage& expected, bool may_end) {
    enum class State { Running, Continue, Finish, Wrong };
    State state = State::Running;
    const bool done = wait_until(
        [&] {
            // A second window ends the wait at once: the game's end if it may end here, otherwise
            // a failure.
            if (!m_window.other_windows().isEmpty()) {
                state = may_end ? State::Finish : State::Wrong;
                return true;
            }
            const QImage message = m_window.message_area(m_window.window_shot());
            // A null shot or unchanged labels means the move is still running.
            if (message.isNull() || message == before)
                return false;
            // Unlearnt labels accept any change; that image becomes the reference below.
            if (expected.isNull() || message == expected) {
                state = State::Continue;
                return true;
            }
            // Some other text: the result of a game, if the game may end
            // here, and then the statistics window is about to show.
            if (!may_end) {
                state = State::Wrong;
                return true;
            }
            // Other text while the game may end: keep waiting for the statistics window.
            return false;
        },
        Move_Time_ms);
    if (!done)
        throw std::runtime_error("the move never comes to an end: the labels stay, no window "
                                 "appears (" +
                                 m_window.describe_picture(m_window.window_shot()) +
                                 "); the program said: " + m_window.program_output().toStdString());
    if (state == State::Wrong)
        throw std::runtime_error("the move ends in a state the rules do not allow here");
    m_shot = m_window.still_shot();
    m_board = m_window.read_board(m_shot);
    if (state == State::Finish)
        return MoveEnd::Spielende;
    if (expected.isNull())
        expected = m_window.message_area(m_shot);
    return MoveEnd::Continue;
}

void ScreenPlayer::read_final_board() {
    // Moved aside so no window covers the board read next.
    for (const QString& window : m_window.other_windows())
        m_window.move_aside(window);
    m_shot = m_window.still_shot();
    m_board = m_window.read_board(m_shot);
}

void ScreenPlayer::await_new_game() {
    const bool fresh = wait_until(
        [&] {
            if (!m_window.other_windows().isEmpty())
                return false;
            const QImage shot = m_window.window_shot();
            // A fresh game shows the learnt throw labels and an empty board.
            return !shot.isNull() && m_window.message_area(shot) == m_labels_throw &&
                   m_window.read_board(shot) == Board{};
        },
        Move_Time_ms);
    if (!fresh)
        throw std::runtime_error("no new game follows the closed statistics window");
    // Resets phase and first-stone flag and takes the throw labels again.
    begin_game();
}

} // namespace tamblor::e2e
