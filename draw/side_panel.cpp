#include "draw/side_panel.h"

#include "draw/colours.h"
#include "draw/emblem.h"

#include <array>

namespace tamblor::draw {

namespace {
struct Auge {
    int dx;
    int dy;
};

// Offsets of the pips from a face's reference point, in drawing order. A
// face showing n has n pips.
constexpr std::array<std::array<Auge, 9>, 10> Augen = {{
    {},
    {{{25, 25}}},
    {{{20, 20}, {30, 30}}},
    {{{20, 28}, {25, 20}, {30, 28}}},
    {{{25, 17}, {17, 25}, {25, 33}, {33, 25}}},
    {{{25, 17}, {17, 25}, {25, 25}, {33, 25}, {25, 33}}},
    {{{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 33}, {33, 29}}},
    {{{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 25}, {33, 29}, {25, 33}}},
    {{{17, 17}, {25, 17}, {33, 17}, {17, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}}},
    {{{17, 17}, {25, 17}, {33, 17}, {17, 25}, {25, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}}},
}};

constexpr double Augenradius = 2;

// Where the three faces stand.
constexpr std::array<double, 4> Wuerfel_X = {0, 255, 295, 335};
constexpr double Wuerfel_Y = 345;

// The histogram: bars rise from the baseline, 10 units per count.
constexpr double Grundlinie = 260;
constexpr double Einheit_Pro_Zaehler = 10;
constexpr int Hoechster_Zaehler = 10;

constexpr std::array<double, 10> Spaltenzahl_X = {0, 180, 213, 246, 279, 312, 345, 378, 410, 442};

bool Ist_Augenzahl(int wert) {
    return wert >= 1 && wert <= 9;
}

// The dice only show 1..9; anything else would count outside the table.
void Zaehlen(Zahlenzaehler& zaehler, int zahl) {
    if (Ist_Augenzahl(zahl))
        zaehler[zahl] = static_cast<std::int16_t>(zaehler[zahl] + 1);
}

void Gesichter_Wechseln(Flaeche& haupt, Seitenleiste& s) {
    for (int k = 1; k <= 3; ++k)
        Wuerfel_Zeichnen(haupt, s.Wurf_Alt[k], Wuerfel_X[k], Wuerfel_Y, haupt.BackColor);
    Wuerfel_Zeichnen(haupt, s.Wurf[1], Wuerfel_X[1], Wuerfel_Y, farbe::Wuerfel_1);
    Wuerfel_Zeichnen(haupt, s.Wurf[2], Wuerfel_X[2], Wuerfel_Y, farbe::Wuerfel_2);
    Wuerfel_Zeichnen(haupt, s.Wurf[3], Wuerfel_X[3], Wuerfel_Y, farbe::Wuerfel_3);
    for (int k = 1; k <= 3; ++k)
        s.Wurf_Alt[k] = s.Wurf[k];
}

bool Ist_Pasch(const Wurfwerte& w) {
    return w[1] == w[2] || w[1] == w[3] || w[2] == w[3];
}

// The number that two dice show. No number stands on all three dice.
int Paschzahl(const Wurfwerte& w) {
    return w[1] == w[2] || w[1] == w[3] ? w[1] : w[2];
}

void Wurfquadrate_Zeichnen(Flaeche& haupt, const Wurfwerte& w) {
    haupt.DrawWidth = 4;
    haupt.Box(10, 10, 10 * w[1] + 30, 10 * w[1] + 30, farbe::Wurfquadrat_1);
    haupt.Box(20, 20, 10 * w[2] + 20, 10 * w[2] + 20, farbe::Wurfquadrat_2);
    haupt.Box(30, 30, 10 * w[3] + 10, 10 * w[3] + 10, farbe::Wurfquadrat_3);
}

void Balken(Flaeche& haupt, double x, int zaehler, const QColor& farbe) {
    haupt.Line(x, Grundlinie, x, Grundlinie - Einheit_Pro_Zaehler * zaehler, farbe);
}

// A counter past its maximum wipes its bar and starts again from 0.
void Ueberlauf_Wischen(Flaeche& haupt, double x, std::int16_t& zaehler) {
    if (zaehler > Hoechster_Zaehler) {
        Balken(haupt, x, zaehler, Hintergrundfarbe(haupt));
        zaehler = 0;
    }
}

void Balken_Zeichnen(Flaeche& haupt, Seitenleiste& s) {
    haupt.DrawWidth = 3;
    for (int n = 1; n <= 9; ++n) {
        const double xz = Zahlbalken_X(n);
        const double xp = Paschbalken_X(n);
        Ueberlauf_Wischen(haupt, xz, s.Zahl_Anz[n]);
        Ueberlauf_Wischen(haupt, xp, s.Pasch_Anz[n]);
        if (s.Zahl_Anz[n] > 0)
            Balken(haupt, xz, s.Zahl_Anz[n], farbe::Zahlbalken);
        if (s.Pasch_Anz[n] > 0)
            Balken(haupt, xp, s.Pasch_Anz[n], farbe::Paschbalken);
    }
}

void Achsen_Zeichnen(Flaeche& haupt) {
    haupt.DrawWidth = 3;
    haupt.Line(7, Grundlinie, 7, Grundlinie - 100, farbe::Histogramm_Achse);
    haupt.DrawWidth = 1;
    for (int i = 1; i <= 10; ++i) {
        const double y = Grundlinie - Einheit_Pro_Zaehler * i;
        haupt.Line(7, y, 150, y, farbe::Histogramm_Gitter);
        haupt.Line(7, y, 14, y, Strichfarbe(haupt));
    }
    haupt.DrawWidth = 3;
    haupt.Line(7, Grundlinie, 150, Grundlinie, Hintergrundfarbe(haupt));
}
} // namespace

QColor Hintergrundfarbe(const Flaeche& haupt) {
    return haupt.BackColor == farbe::Palette_1 ? farbe::Palette_1 : farbe::Fenster_Gruen;
}

QColor Strichfarbe(const Flaeche& haupt) {
    return haupt.BackColor == farbe::Palette_1 ? farbe::Fenster_Gruen : farbe::Palette_1;
}

void Wuerfel_Zeichnen(Flaeche& haupt, int wert, double x, double y, const QColor& farbe) {
    haupt.DrawWidth = 1;
    if (!Ist_Augenzahl(wert))
        return;
    for (int i = 0; i < wert; ++i)
        haupt.Circle(x + Augen[wert][i].dx, y + Augen[wert][i].dy, Augenradius, farbe);
    haupt.FillStyle = Fuellstil::Transparent;
    haupt.Box(x + 11, y + 11, x + 39, y + 39, farbe);
}

void Achsenzahlen(Flaeche& haupt) {
    // Printed one after the other the numbers would stand about 12 units
    // apart while the bar pairs stand 16 apart, so each digit is centred
    // under its own pair instead.
    for (int n = 1; n <= 9; ++n) {
        const QString ziffer = QString::number(n);
        haupt.CurrentX = Balkenpaar_Mitte(n) - haupt.TextWidth(ziffer) / 2;
        haupt.CurrentY = Achsenzahlen_Oben;
        haupt.Print(ziffer, Ende::Semikolon);
    }
}

void Koordinatenzahlen(Flaeche& haupt) {
    for (int k = 1; k <= 9; ++k) {
        haupt.CurrentY = 20;
        haupt.CurrentX = Spaltenzahl_X[k];
        haupt.Print_Zahl(k);
    }
    haupt.CurrentX = 475;
    haupt.CurrentY = 30;
    for (int k = 1; k <= 9; ++k) {
        haupt.CurrentX = 475;
        haupt.CurrentY += 20;
        haupt.Print_Zahl(k);
    }
}

void Wurf_Anzeigen(Flaeche& haupt, Seitenleiste& s, Throw wurf) {
    s.Wurf = {0, wurf.a, wurf.b, wurf.c};
    Gesichter_Wechseln(haupt, s);
    s.Pasch = Ist_Pasch(s.Wurf);
    Wurfquadrate_Zeichnen(haupt, s.Wurf);
    for (int k = 1; k <= 3; ++k)
        Zaehlen(s.Zahl_Anz, s.Wurf[k]);
    if (s.Pasch)
        Zaehlen(s.Pasch_Anz, Paschzahl(s.Wurf));
    Achsenzahlen(haupt);
    Koordinatenzahlen(haupt);
    Balken_Zeichnen(haupt, s);
    Achsen_Zeichnen(haupt);
}

void Hauptfenster_Zeichnen(Flaeche& haupt) {
    Achsenzahlen(haupt);
    Koordinatenzahlen(haupt);
    Logo_Zeichnen(haupt, Kleines_Emblem);
}

} // namespace tamblor::draw
