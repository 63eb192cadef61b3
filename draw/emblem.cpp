#include "draw/emblem.h"

#include "draw/colours.h"
#include "draw/side_panel.h"

#include <QColor>
#include <QString>

#include <cmath>

namespace tamblor::draw {

namespace {
// The arc round the triangle's bottom-left corner, in radians; it runs
// counter-clockwise through 0.
constexpr float Bogen_Anfang = 5.6f;
constexpr float Bogen_Ende = 1.58f;

constexpr int Tamblor_Zeilen = 31;
} // namespace

Logo_Geometrie Logo_Punkte(float x, float y, float r) {
    Logo_Geometrie g{};
    const float X = std::floor(x);
    const float Y = std::floor(y);
    const float s = r * std::sqrt(3.0f);
    g.mitte = {X, Y};
    g.r = r;
    g.s = s;
    g.links = {X - s, Y + r};
    g.rechts = {X + s, Y + r};
    g.spitze = {X, Y - 2 * r};
    g.schaft = {X + r / 2, Y - s / 2};
    g.pfeil = {g.schaft.x + r / 4, g.schaft.y - s / 4};
    g.widerhaken_1 = {g.pfeil.x - s / 4, g.pfeil.y + r / 8};
    g.widerhaken_2 = {g.pfeil.x + s / 14, g.pfeil.y + r / 2.8f};
    return g;
}

void Logo_Zeichnen(Flaeche& haupt, float x, float y, float r, int rot, int gruen, int blau) {
    const Logo_Geometrie g = Logo_Punkte(x, y, r);
    const QColor farbe = farbe::Rgb(rot, gruen, blau);
    auto linie = [&](Logo_Punkt a, Logo_Punkt b) { haupt.Line(a.x, a.y, b.x, b.y, farbe); };
    haupt.DrawWidth = 1;
    haupt.Circle(g.mitte.x, g.mitte.y, g.r, farbe);
    linie(g.links, g.rechts);
    linie(g.links, g.spitze);
    linie(g.schaft, g.pfeil);
    linie(g.pfeil, g.widerhaken_1);
    linie(g.pfeil, g.widerhaken_2);
    haupt.Arc(g.links.x, g.links.y, g.s, farbe, Bogen_Anfang, Bogen_Ende);
}

void Logo_Zeichnen(Flaeche& haupt, const Emblem& emblem) {
    Logo_Zeichnen(haupt, emblem.x, emblem.y, emblem.r, emblem.rot, emblem.gruen, emblem.blau);
}

void Titelbild(Flaeche& haupt, const std::function<void()>& labels_umfaerben) {
    haupt.Cls();
    haupt.BackColor = farbe::Titel_Hintergrund;
    haupt.ForeColor = farbe::Titel_Schrift;
    // A new background colour takes the whole window at once.
    haupt.Cls();
    for (double punkte : Titelzeilen_Punkte) {
        haupt.Schriftgroesse(punkte);
        haupt.CurrentX = 3;
        haupt.Print(QStringLiteral("Nerik'sche Würfel"));
    }
    haupt.CurrentY = 0;
    haupt.Schriftgroesse(8);
    const double w = haupt.ScaleWidth();
    const double tw = haupt.TextWidth(QStringLiteral("Tamblor")) + 1;
    if (labels_umfaerben)
        labels_umfaerben();
    for (int i = 0; i < Tamblor_Zeilen; ++i) {
        haupt.CurrentX = w - tw;
        haupt.Print(QStringLiteral("Tamblor"));
    }
    haupt.ForeColor = farbe::Titel_Zahlen;
    Koordinatenzahlen(haupt);
    Logo_Zeichnen(haupt, Kleines_Emblem);
}

} // namespace tamblor::draw
