#include "draw/board_picture.h"

#include "draw/colours.h"
#include "draw/wait.h"

#include <QElapsedTimer>

#include <cmath>

namespace tamblor::draw {

namespace {
// The board's place on the main window, in the main window's units.
constexpr double Bild_Links = 168;
constexpr double Bild_Oben = 40;

// The blue and the red circle of one animation cycle each stay this long.
constexpr double Blinkhaelfte = 0.1;
constexpr int Blinkzyklen = 3;

double Mitte(int zelle) {
    return zelle * Feldgroesse - Feldgroesse / 2;
}

void Gitter_Zeichnen(Flaeche& bild, const Spielzustand& s) {
    for (int i = 1; i <= 8; ++i) {
        bild.Line(i * s.Feld, 0, i * s.Feld, s.Bild_Hoehe);
        bild.Line(0, i * s.Feld, s.Bild_Breite, i * s.Feld);
    }
}

void Hellgraue_Felder_Zeichnen(Flaeche& bild, const Spielzustand& s) {
    for (const Schattiertes_Feld& f : Hellgraue_Felder) {
        bild.Gefuellte_Box((f.spalte - 1 + f.einzug) * s.Feld, (f.reihe - 1 + f.einzug) * s.Feld,
                           (f.spalte - f.einzug) * s.Feld, (f.reihe - f.einzug) * s.Feld,
                           farbe::Hellgraues_Feld);
    }
}

void Diagonale_Zeichnen(Flaeche& bild, const Spielzustand& s) {
    bild.DrawWidth = 2;
    for (int i = 0; i <= 8; ++i) {
        const double von = i * s.Feld;
        const double bis = (i + 1) * s.Feld;
        bild.Gefuellte_Box(von, von, bis, bis, farbe::Diagonalfeld);
        bild.Box(von, von, bis, bis, farbe::Diagonalrand);
    }
}

void Rahmen_Zeichnen(Flaeche& bild, const Spielzustand& s) {
    bild.DrawWidth = 3;
    const double rand = 9 * s.Feld - 10;
    bild.Box(0, 0, rand, rand, bild.ForeColor);
}
} // namespace

bool Ist_Hellgrau(int reihe, int spalte) {
    for (const Schattiertes_Feld& f : Hellgraue_Felder) {
        if (f.reihe == reihe && f.spalte == spalte)
            return true;
    }
    return false;
}

QColor Grundfarbe(int reihe, int spalte) {
    if (reihe == spalte)
        return farbe::Diagonalfeld;
    if (Ist_Hellgrau(reihe, spalte))
        return farbe::Hellgraues_Feld;
    return farbe::Brett_Grund;
}

void Bild_Zeichnen(FlaechenWidget& bild, FlaechenWidget& haupt, Spielzustand& s) {
    Flaeche& f = bild.flaeche();
    f.Cls();
    haupt.Refresh();
    haupt.AutoRedraw(true);
    bild.Verschieben(haupt.flaeche(), Bild_Links, Bild_Oben);
    f.FillStyle = Fuellstil::Transparent;
    f.DrawWidth = 1;
    f.Scale_Hoehe(9 * s.Feld);
    s.Bild_Hoehe = static_cast<std::int16_t>(std::lround(f.Scale_Hoehe()));
    f.Scale_Breite(9 * s.Feld);
    s.Bild_Breite = static_cast<std::int16_t>(std::lround(f.Scale_Breite()));
    Gitter_Zeichnen(f, s);
    Hellgraue_Felder_Zeichnen(f, s);
    Diagonale_Zeichnen(f, s);
    Rahmen_Zeichnen(f, s);
    Steine_Zeichnen(f, s);
}

void Steine_Zeichnen(Flaeche& bild, const Spielzustand& s) {
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            if (s.Rot[r][k] == 1)
                Stein_Zeichnen(bild, k, r, Steinart::Rot);
            if (s.Blau[r][k] == 1)
                Stein_Zeichnen(bild, k, r, Steinart::Blau);
        }
    }
}

void Stein_Zeichnen(Flaeche& bild, int spalte, int reihe, Steinart art) {
    bild.FillStyle = Fuellstil::Solid;
    bild.DrawWidth = 3;
    switch (art) {
    case Steinart::Rot:
        bild.FillColor = farbe::Roter_Stein;
        break;
    case Steinart::Blau:
        bild.FillColor = farbe::Blauer_Stein;
        break;
    case Steinart::Entfernen:
        Blinken(bild, spalte, reihe);
        Feld_Freimachen(bild, spalte, reihe);
        return;
    }
    bild.Circle(Mitte(spalte), Mitte(reihe), Steinradius, farbe::Steinrand);
}

void Feld_Freimachen(Flaeche& bild, int spalte, int reihe) {
    QColor grund = bild.BackColor;
    if (Ist_Hellgrau(reihe, spalte))
        grund = farbe::Hellgraues_Feld;
    if (reihe == spalte)
        grund = farbe::Diagonalfeld;
    bild.FillColor = grund;
    bild.Circle(Mitte(spalte), Mitte(reihe), Steinradius, grund);
}

void Blinken(Flaeche& bild, int spalte, int reihe) {
    bild.FillStyle = Fuellstil::Solid;
    bild.DrawWidth = 3;
    for (int zyklus = 0; zyklus < Blinkzyklen; ++zyklus) {
        QElapsedTimer t0;
        t0.start();
        bild.Circle(Mitte(spalte), Mitte(reihe), Steinradius, farbe::Blinken_Erst);
        Warten_Bis(t0, Blinkhaelfte);
        bild.Circle(Mitte(spalte), Mitte(reihe), Steinradius, farbe::Blinken_Dann);
        Warten_Bis(t0, 2 * Blinkhaelfte);
    }
}

} // namespace tamblor::draw
