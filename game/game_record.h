#pragma once
// A game as one line of text: its throws and red stones in the order they
// happened, then the outcome with red's and blue's counts, as in
// "t135 r55 r56 t246 … =W:41:40". The lab writes and replays such lines; the
// game object keeps one for the game in progress.

#include "game/cell.h"
#include "game/dice.h"
#include "game/position.h"

#include <string>

namespace tamblor {

// The tokens of a record line.
std::string throw_token(const Throw& t);
std::string stone_token(Cell c);
std::string outcome_token(Outcome o, const Counts& c);

// The actions of one game, in order.
class GameRecord {
public:
    void thrown(const Throw& t) { m_line += throw_token(t) + ' '; }
    void placed(Cell c) { m_line += stone_token(c) + ' '; }
    void clear() { m_line.clear(); }
    // The whole line of a finished game.
    std::string finished(Outcome o, const Counts& c) const { return m_line + outcome_token(o, c); }
    // The actions so far, each followed by a blank.
    const std::string& so_far() const { return m_line; }

private:
    std::string m_line;
};

} // namespace tamblor
