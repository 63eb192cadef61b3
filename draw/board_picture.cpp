#include "draw/board_picture.h"

#include "draw/colours.h"

#include <cmath>

namespace tamblor::draw {

namespace {
// The board's place on the main window, in the main window's units.
constexpr double Bild_Links = 168;
constexpr double Bild_Oben = 40;

constexpr double Feld = Feldgroesse;

void Gitter_Zeichnen(Flaeche& bild, const BoardScale& mass) {
    for (int i = 1; i <= 8; ++i) {
        bild.Line(i * Feld, 0, i * Feld, mass.Bild_Hoehe);
        bild.Line(0, i * Feld, mass.Bild_Breite, i * Feld);
    }
}

void Hellgraue_Felder_Zeichnen(Flaeche& bild) {
    for (const Schattiertes_Feld& f : Hellgraue_Felder) {
        bild.Gefuellte_Box((f.spalte - 1 + f.einzug) * Feld, (f.reihe - 1 + f.einzug) * Feld,
                           (f.spalte - f.einzug) * Feld, (f.reihe - f.einzug) * Feld,
                           farbe::Hellgraues_Feld);
    }
}

void Diagonale_Zeichnen(Flaeche& bild) {
    bild.DrawWidth = 2;
    for (int i = 0; i <= 8; ++i) {
        const double von = i * Feld;
        const double bis = (i + 1) * Feld;
        bild.Gefuellte_Box(von, von, bis, bis, farbe::Diagonalfeld);
        bild.Box(von, von, bis, bis, farbe::Diagonalrand);
    }
}

void Rahmen_Zeichnen(Flaeche& bild) {
    bild.DrawWidth = 3;
    const double rand = 9 * Feld - 10;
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

BoardScale Bild_Einrichten(SurfaceWidget& bild, SurfaceWidget& haupt) {
    // The main window's units map to its pixels only once its size is known.
    haupt.Groesse_Angleichen();
    bild.Verschieben(haupt.flaeche(), Bild_Links, Bild_Oben);
    Flaeche& f = bild.flaeche();
    BoardScale mass;
    f.ScaleHeight(Brettgroesse);
    mass.Bild_Hoehe = static_cast<int>(std::lround(f.ScaleHeight()));
    f.ScaleWidth(Brettgroesse);
    mass.Bild_Breite = static_cast<int>(std::lround(f.ScaleWidth()));
    return mass;
}

void Bild_Zeichnen(Flaeche& f, BoardMask rot, BoardMask blau, const BoardScale& mass) {
    f.Cls();
    f.FillStyle = Fuellstil::Transparent;
    f.DrawWidth = 1;
    Gitter_Zeichnen(f, mass);
    Hellgraue_Felder_Zeichnen(f);
    Diagonale_Zeichnen(f);
    Rahmen_Zeichnen(f);
    Steine_Zeichnen(f, rot, blau);
}

void Steine_Zeichnen(Flaeche& bild, BoardMask rot, BoardMask blau) {
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            if (mask::has(rot, Cell(k, r)))
                Stein_Zeichnen(bild, k, r, Steinart::Rot);
            if (mask::has(blau, Cell(k, r)))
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
        // The animation runs on a timer (Blinker); this is its last step.
        Feld_Freimachen(bild, spalte, reihe);
        return;
    }
    bild.Circle(Feldmitte(spalte), Feldmitte(reihe), Steinradius, farbe::Steinrand);
}

void Feld_Freimachen(Flaeche& bild, int spalte, int reihe) {
    const QColor grund = Grundfarbe(reihe, spalte);
    bild.FillColor = grund;
    bild.Circle(Feldmitte(spalte), Feldmitte(reihe), Steinradius, grund);
}

void Blinkkreis(Flaeche& bild, int spalte, int reihe, int schritt) {
    if (schritt == 0) {
        bild.FillStyle = Fuellstil::Solid;
        bild.DrawWidth = 3;
    }
    const QColor& kreis = schritt % 2 == 0 ? farbe::Blinken_Erst : farbe::Blinken_Dann;
    bild.Circle(Feldmitte(spalte), Feldmitte(reihe), Steinradius, kreis);
}

} // namespace tamblor::draw
