#pragma once
// The rules of a game: the start-up of a run, a new game, the dice turn, the
// player turn, captures, counting and the end of a game. They read and write
// the record in place and reach the screen only through Anzeige.

#include "game/dice.h"
#include "game/messages.h"
#include "game/screen.h"
#include "game/state.h"

#include <functional>

namespace tamblor {

class Regeln {
public:
    Regeln(Spielzustand& zustand, Anzeige& anzeige, Zufall& zufall);

    // The start-up of a run, in its order: dice table, data file, German,
    // opening message, window placement, cell size, new game.
    void Starten(const std::function<void()>& datei_laden,
                 const std::function<void()>& fenster_einrichten);

    void Neues_Spiel();
    void Meldung_Zeigen();

    // The throw command (Click of cmd_Wuerfeln).
    void Wuerfeln();
    // A mouse button pressed over the board at (x, y) in board units.
    void Bild_Druecken(double x, double y);

    // True while a throw or a press is being carried out, including the
    // capture animation and the result windows inside it. Input that would
    // start another move or a new game then is refused, so that no move runs
    // nested inside another one.
    bool Zug_Laeuft() const { return m_zug_laeuft; }

    // The steps below are the building blocks of the two moves; they are
    // public so that tests can set up a board and run one of them alone.
    void Wurf_Neu();
    void Fangen();
    void Spielende_Pruefen();

private:
    void Blau_Setzen();
    void Wurf_Zaehlen();
    void Spiel_Auswerten();
    void Ergebnis_Buchen(Partienzahl& zaehler, Meldung meldung);
    bool Hat_Roten_Nachbarn(int reihe, int spalte) const;
    bool Hat_Freie_Seite(int reihe, int spalte) const;
    void Fangen_Wenn(bool umschlossen, int reihe, int spalte);
    void Stein_Fangen(int reihe, int spalte);
    void Zahlen_Zeigen(int rot_anz, int blau_anz, std::int32_t punkte);
    void Pruefen() const;

    Spielzustand& m_s;
    Anzeige& m_anzeige;
    Zufall& m_zufall;
    bool m_zug_laeuft = false;
};

} // namespace tamblor
