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

class Regeln {
public:
    // German when tysk is true, else English.
    bool Tysk = true;

    const Position& Partie() const { return m_partie; }
    // The text last chosen for the message line or the draw label.
    const std::string& Zug_Text() const { return m_zug_text; }

    // The opening message of the start-up, before the window is placed.
    Script Start_Meldung();
    Script Neues_Spiel();
    Script Meldung_Zeigen();
    // The throw command once the stake check passed and the dice are to
    // throw; the dice show `wurf`. Empty when the throw is refused.
    Script Wuerfeln(Throw wurf);
    // A press on the board at (x, y) in board units. Empty when refused.
    Script Bild_Druecken(double x, double y);
    // A red stone on `cell`, as a press on its centre would place it.
    Script Setzen(Cell cell);

    // Replaces the game in progress (tests, set-up puzzles).
    void Stellung(const Position& p) { m_partie = p; }

private:
    void Meldung(Script& s);
    void Zaehlen_Zeigen(Script& s, const Counts& c, bool erst_punkte);
    void Fangen_Zeigen(Script& s, BoardMask gefangen);
    // The end of a move: the result of a finished game, else the next turn.
    void Zug_Abschliessen(Script& s, Outcome ergebnis);
    void Spiel_Auswerten(Script& s, Outcome ergebnis);
    void Text(Script& s, Label l, std::string text);

    Position m_partie;
    std::string m_zug_text;
};

// Plays a script at once onto a screen; a new game at its end is started on
// `regeln` and its steps are shown too. For tests and tools that have no
// need to wait for animations.
void Abspielen(const Script& script, Anzeige& anzeige, Regeln& regeln);

} // namespace tamblor
