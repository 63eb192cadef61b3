#pragma once
// Everything the rules need from the screen. The main window implements it;
// tests use a recording fake.

#include <string>

namespace tamblor {

// The five labels of the main window that the rules write.
enum class Label { Meldungen, Zug, Punkte, Tamblor, Stein_Anz };

// What Stein_Zeichnen does with a cell.
enum class Steinart { Rot = 1, Blau = 2, Entfernen = 3 };

class Anzeige {
public:
    virtual ~Anzeige() = default;

    virtual void Beschriftung(Label label, const std::string& text) = 0;
    virtual void Geld_Menue_Freigeben(bool frei) = 0;

    // Draws a red or blue stone, or blinks a captured one away; returns when
    // any animation is over.
    virtual void Stein_Zeichnen(int spalte, int reihe, Steinart art) = 0;
    // The board picture repaints at once from the grids.
    virtual void Bild_Neu_Zeichnen() = 0;
    // Clears the main window's own drawing (dice faces, side panel, emblem).
    virtual void Cls() = 0;
    virtual void Wurf_Anzeigen() = 0;
    virtual void Logo_Zeichnen(float x, float y, float r, int rot, int gruen, int blau) = 0;

    // Shows the statistics window modally; returns when it is hidden or closed.
    virtual void Statistik_Zeigen() = 0;

    // The stake check at the head of every throw command; false refuses it.
    virtual bool Einsatz_Pruefen() = 0;
    // The settlement after the statistics window at the end of a game.
    virtual void Einsatz_Abrechnen() = 0;
    // The finished game is booked: counted, shown and settled. The record
    // may be saved here.
    virtual void Partie_Gebucht() {}
};

} // namespace tamblor
