#pragma once
// A player at the screen: clicks the throw button or a cell and waits until
// the move has run to its end. The end of every accepted move shows in the
// message line and the draw label, which the game writes last, after any
// capture animation; the end of a game shows as a second window (the
// statistics). So a move is done when those two labels have changed to the
// next turn's text, or when the second window is there; nothing waits a
// fixed time.

#include "board.h"
#include "game_window.h"

#include <QImage>

namespace tamblor::e2e {

enum class MoveEnd { Continue, Spielende };

// How the player acts: the mouse on the throw button and the cells, or the
// keyboard alone, the arrow keys moving the board's cursor cell from the
// middle and Space throwing or setting there.
enum class InputMode { Mouse, Keyboard };

class ScreenPlayer {
public:
    explicit ScreenPlayer(GameWindow& window, InputMode input = InputMode::Mouse);

    // Takes the board and the labels of the dice's turn from the screen as
    // it is now (a new game, dice to throw).
    void begin_game();

    // The throw button. may_end: the game may end with this throw (not
    // the first throw of a game, which finds no red stone).
    MoveEnd throw_dice(bool may_end = true);
    // A press on a cell the player may take; the game may end with it.
    MoveEnd place_stone(BoardCell z);

    const Board& board_now() const { return m_board; }
    const QImage& shot_now() const { return m_shot; }
    bool Erster_Stein() const { return m_first_stone; }
    // Where the turn stands: 0 dice to throw, 1 first draw, 2 second draw.
    int move_phase() const { return m_phase; }

    // At the end of a game: moves the statistics window off the main window
    // and reads the board the game ended with.
    void read_final_board();

    // After the statistics window has been closed: the new game must show an
    // empty board and the dice's turn again.
    void await_new_game();

private:
    MoveEnd await_move_end(const QImage& before, QImage& expected, bool may_end);
    void move_cursor_to(BoardCell z);

    GameWindow& m_window;
    InputMode m_input_mode;
    BoardCell m_cursor{5, 5};
    Board m_board;
    QImage m_shot;
    QImage m_labels_throw; // message line and draw label, per phase
    QImage m_labels_first_draw;
    QImage m_labels_second_draw;
    bool m_first_stone = true;
    int m_phase = 0;
};

} // namespace tamblor::e2e
