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

enum class Zugende { Weiter, Spielende };

// How the player acts: the mouse on the throw button and the cells, or the
// keyboard alone, the arrow keys moving the board's cursor cell from the
// middle and Space throwing or setting there.
enum class Eingabe { Maus, Tastatur };

class Spieler {
public:
    explicit Spieler(Spielfenster& fenster, Eingabe eingabe = Eingabe::Maus);

    // Takes the board and the labels of the dice's turn from the screen as
    // it is now (a new game, dice to throw).
    void Anfangen();

    // The throw button. kann_enden: the game may end with this throw (not
    // the first throw of a game, which finds no red stone).
    Zugende Wuerfeln(bool kann_enden = true);
    // A press on a cell the player may take; the game may end with it.
    Zugende Setzen(Zelle z);

    const Brett& Brett_Jetzt() const { return m_brett; }
    const QImage& Foto_Jetzt() const { return m_foto; }
    bool Erster_Stein() const { return m_erster_stein; }
    // Where the turn stands: 0 dice to throw, 1 first draw, 2 second draw.
    int Zugphase() const { return m_phase; }

    // At the end of a game: moves the statistics window off the main window
    // and reads the board the game ended with.
    void Endstand_Lesen();

    // After the statistics window has been closed: the new game must show an
    // empty board and the dice's turn again.
    void Neues_Spiel_Abwarten();

private:
    Zugende Warten(const QImage& vorher, QImage& erwartet, bool kann_enden);
    void Cursor_Nach(Zelle z);

    Spielfenster& m_fenster;
    Eingabe m_eingabe;
    Zelle m_cursor{5, 5};
    Brett m_brett;
    QImage m_foto;
    QImage m_meldung_wuerfeln; // message line and draw label, per phase
    QImage m_meldung_erster;
    QImage m_meldung_zweiter;
    bool m_erster_stein = true;
    int m_phase = 0;
};

} // namespace tamblor::e2e
