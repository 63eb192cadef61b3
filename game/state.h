#pragma once
// The one record that holds the whole state of a run: what outlives the run
// (statistics, stake, credit, points), the board of the game in progress,
// the turn flags, the dice and the side-panel counters.

#include <array>
#include <cstdint>
#include <string>

namespace tamblor {

// Cells of an 11 x 11 grid, indexed [row][column]; rows and columns 1..9 are
// the board, 0 and 10 a border ring that always holds 0 so that every
// neighbour of a board cell can be read without a bounds test.
using Gitter = std::array<std::array<std::int16_t, 11>, 11>;

// Indexed [die 1..3][face 1..6]; index 0 unused.
using Wuerfeltabelle = std::array<std::array<std::int16_t, 7>, 4>;

// Indexed 1..9 (per number) or 1..3 (per die); index 0 unused.
using Zahlenzaehler = std::array<std::int16_t, 10>;
using Wurfwerte = std::array<std::int16_t, 4>;

// The game counters are whole numbers kept wide, so that adding one or
// summing three never overflows, whatever the data file held.
using Partienzahl = std::int64_t;

struct Spielzustand {
    Partienzahl gewonnene_partien = 0;
    Partienzahl verlorene_partien = 0;
    Partienzahl remis_partien = 0;
    Partienzahl gesamte_partien = 0;
    bool Spieler = false;
    bool Tysk = false;
    std::int32_t Kredit = 0;
    std::int32_t Einsatz = 0;
    std::int32_t Punkte = 0;
    bool Gewonnen = false;
    bool Verloren = false;
    bool Remis = false;
    bool Spielende = false;
    Wuerfeltabelle Wuerfel{};
    Gitter Rot{};
    Gitter Blau{};
    std::int16_t Rot_Anz = 0;
    std::int16_t Stein_Anz = 0;
    std::int16_t Gefangen = 0;
    Zahlenzaehler Pasch_Anz{};
    Zahlenzaehler Zahl_Anz{};
    Wurfwerte Wurf{};
    Wurfwerte Wurf_Spalte{};
    Wurfwerte Wurf_Reihe{};
    Wurfwerte Wurf_Alt{};
    bool Pasch = false;
    std::int16_t Feld = 0;
    bool Erster_Stein = false;
    bool Zweiter_Zug = false;
    std::int16_t Bild_Hoehe = 0;
    std::int16_t Bild_Breite = 0;
    std::string Zug_Text;
};

// Side of one board cell in board units, and of the whole board.
inline constexpr std::int16_t Feldgroesse = 500;
inline constexpr std::int16_t Brettgroesse = 9 * Feldgroesse;

} // namespace tamblor
