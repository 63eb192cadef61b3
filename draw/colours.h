#pragma once
// Every colour of the game, in one place.

#include <QColor>

namespace tamblor::farbe {

inline QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// Four entries of the classic 16-colour palette that the game uses by number.
inline const QColor Palette_1 = Rgb(0, 0, 128);
inline const QColor Palette_3 = Rgb(0, 128, 128);
inline const QColor Palette_5 = Rgb(128, 0, 128);
inline const QColor Palette_12 = Rgb(255, 0, 0);

// The platform's standard text colour.
inline const QColor Text = Rgb(0, 0, 0);
inline const QColor Schwarz = Rgb(0, 0, 0);
inline const QColor Weiss = Rgb(255, 255, 255);

// Main window.
inline const QColor Fenster_Gruen = Rgb(0, 255, 0);
inline const QColor Titel_Hintergrund = Palette_1;
inline const QColor Titel_Schrift = Palette_5;
inline const QColor Titel_Zahlen = Rgb(192, 192, 192);
inline const QColor Punkte_Schrift = Weiss;
inline const QColor Punkte_Hintergrund = Schwarz;
inline const QColor Rotzahl_Schrift = Rgb(0, 0, 192);
inline const QColor Rotzahl_Hintergrund = Rgb(255, 0, 0);
inline const QColor Blauzahl_Schrift = Rgb(255, 0, 0);
inline const QColor Blauzahl_Hintergrund = Rgb(0, 0, 192);
inline const QColor Emblem = Rgb(255, 0, 0);

// Board picture.
inline const QColor Brett_Grund = Rgb(192, 192, 192);
inline const QColor Hellgraues_Feld = Rgb(220, 220, 220);
inline const QColor Diagonalfeld = Rgb(170, 170, 170);
inline const QColor Diagonalrand = Schwarz;
inline const QColor Roter_Stein = Rgb(255, 0, 0);
inline const QColor Blauer_Stein = Rgb(0, 0, 255);
inline const QColor Steinrand = Schwarz;
inline const QColor Blinken_Erst = Rgb(0, 0, 255);
inline const QColor Blinken_Dann = Rgb(255, 0, 0);
// The hint's mark: a green no stone, shade or cursor uses.
inline const QColor Tipp = Rgb(0, 150, 0);

// Dice faces, throw squares and histogram.
inline const QColor Wuerfel_1 = Rgb(0, 0, 255);
inline const QColor Wuerfel_2 = Rgb(255, 0, 0);
inline const QColor Wuerfel_3 = Rgb(149, 149, 149);
inline const QColor Wurfquadrat_1 = Rgb(255, 0, 0);
inline const QColor Wurfquadrat_2 = Rgb(0, 255, 0);
inline const QColor Wurfquadrat_3 = Rgb(0, 0, 255);
inline const QColor Zahlbalken = Rgb(149, 149, 0);
inline const QColor Paschbalken = Rgb(149, 0, 149);
inline const QColor Histogramm_Achse = Schwarz;
inline const QColor Histogramm_Gitter = Rgb(14, 0, 14);

// Statistics window.
inline const QColor Statistik_Gewonnen = Rgb(255, 0, 0);
inline const QColor Statistik_Verloren = Rgb(0, 0, 255);
inline const QColor Statistik_Spiele = Rgb(0, 128, 0);
inline const QColor Statistik_Gesamt = Rgb(128, 128, 0);
inline const QColor Statistik_Diagramm = Rgb(128, 255, 255);
inline const QColor Balken_Gewonnen = Rgb(255, 0, 0);
inline const QColor Balken_Verloren = Rgb(0, 0, 255);
inline const QColor Balken_Remis = Schwarz;

// Money window.
inline const QColor Geld_Hintergrund = Rgb(0, 0, 64);
inline const QColor Geld_Meldung = Rgb(0, 192, 0);
inline const QColor Geld_Beschriftung = Rgb(255, 0, 0);
inline const QColor Geld_Feld = Rgb(128, 128, 128);
inline const QColor Geld_Einsatzknopf = Rgb(192, 0, 0);
inline const QColor Geld_Loeschknopf = Rgb(128, 128, 0);
inline const QColor Geld_OK_Knopf = Rgb(192, 0, 192);

} // namespace tamblor::farbe
