#pragma once
// The rules as the player meets them: a new game, the throw command and a
// press on the board, each turned into the script of what the screen shows,
// with the messages of the current language. The position itself is a plain
// value (game/position.h); this keeps the texts that go with it.

#include "game/messages.h"
#include "game/position.h"
#include "game/screen.h"

#include <string>

namespace tamblor {

class Rules {
public:
    // German when tysk is true, else English.
    bool Tysk = true;

    const Position& game() const { return m_game; }
    // The text last chosen for the message line or the draw label.
    const std::string& Zug_Text() const { return m_Zug_Text; }

    // The opening message of the start-up, before the window is placed.
    Script opening_message();
    Script Neues_Spiel();
    Script Meldung_Zeigen();
    // The throw command once the stake check passed and the dice are to
    // throw; the dice show `dice_throw`. Empty when the throw is refused.
    Script throw_dice(Throw dice_throw);
    // A press on the board at (x, y) in board units. Empty when refused.
    Script press_Bild(double x, double y);
    // A red stone on `cell`, as a press on its centre would place it.
    Script place_stone(Cell cell);

    // Replaces the game in progress (tests, set-up puzzles).
    void set_position(const Position& p) { m_game = p; }

private:
    void add_turn_message(Script& s);
    void show_counts(Script& s, const Counts& c, bool points_first);
    void show_captures(Script& s, BoardMask captured);
    // The end of a move: the result of a finished game, else the next turn.
    void finish_move(Script& s, Outcome result);
    void Spiel_Auswerten(Script& s, Outcome result);
    void set_text(Script& s, Label l, std::string text);

    Position m_game;
    std::string m_Zug_Text;
};

// Plays a script at once onto a screen; a new game at its end is started on
// `rules` and its steps are shown too. For tests and tools that have no
// need to wait for animations.
void play_at_once(const Script& script, Screen& screen, Rules& rules);

} // namespace tamblor
