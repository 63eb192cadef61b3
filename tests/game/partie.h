#pragma once
// Shared set-up for the rules tests: a started run on a recording screen with
// scripted dice, boards written as nine-line pictures, presses by cell, and
// the five turn states with the captions each one shows.

#include "game/rules.h"
#include "support/fake_screen.h"
#include "support/scripted_dice.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tamblor::test {

// Stone drawings as the screen records them, in order.
using Steine = std::vector<Steinaufruf>;

inline Steinaufruf Blau(int spalte, int reihe) {
    return {spalte, reihe, Steinart::Blau};
}
inline Steinaufruf Weg(int spalte, int reihe) {
    return {spalte, reihe, Steinart::Entfernen};
}

// A board as nine lines, row 1 at the top, column 1 at the left: 'R' a red
// stone, 'B' a blue stone, '.' an empty cell. Blanks are ignored, so columns
// may be spaced out for reading.
using Brettbild = std::array<std::string_view, 9>;

inline std::string Zeile_Ohne_Blanks(std::string_view zeile) {
    std::string z;
    for (char c : zeile)
        if (c != ' ')
            z += c;
    return z;
}

// Puts the picture into the grids; the border ring becomes 0.
inline void Brett_Setzen(Spielzustand& s, const Brettbild& bild) {
    s.Rot = {};
    s.Blau = {};
    for (int r = 1; r <= 9; ++r) {
        const std::string zeile = Zeile_Ohne_Blanks(bild[r - 1]);
        if (zeile.size() != 9) {
            ADD_FAILURE() << "board picture row " << r << " has " << zeile.size() << " cells";
            continue;
        }
        for (int k = 1; k <= 9; ++k) {
            const char c = zeile[k - 1];
            if (c == 'R')
                s.Rot[r][k] = 1;
            else if (c == 'B')
                s.Blau[r][k] = 1;
            else if (c != '.')
                ADD_FAILURE() << "unknown cell '" << c << "' in board picture row " << r;
        }
    }
}

// The board as text in the picture's notation, one line per row; cells
// holding anything other than one stone show as '?'.
inline std::string Brett_Lesen(const Spielzustand& s) {
    std::string text;
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 9; ++k) {
            const int rot = s.Rot[r][k];
            const int blau = s.Blau[r][k];
            text += (rot == 0 && blau == 0)   ? '.'
                    : (rot == 1 && blau == 0) ? 'R'
                    : (rot == 0 && blau == 1) ? 'B'
                                              : '?';
        }
        text += '\n';
    }
    return text;
}

inline std::string Als_Text(const Brettbild& bild) {
    std::string text;
    for (auto zeile : bild)
        text += Zeile_Ohne_Blanks(zeile) + '\n';
    return text;
}

inline int Anzahl(const Gitter& g) {
    int n = 0;
    for (const auto& zeile : g)
        for (auto zelle : zeile)
            n += zelle;
    return n;
}

// The five states a game can be in, by the turn flags.
enum class Zug { Wurf_Erster, Wurf, Erster_Zug_Frei, Erster_Zug, Zweiter_Zug, Unmoeglich };

inline const char* Zugname(Zug z) {
    switch (z) {
    case Zug::Wurf_Erster:
        return "throw, first of the game";
    case Zug::Wurf:
        return "throw";
    case Zug::Erster_Zug_Frei:
        return "first draw, free";
    case Zug::Erster_Zug:
        return "first draw";
    case Zug::Zweiter_Zug:
        return "second draw";
    case Zug::Unmoeglich:
        return "a flag combination no game reaches";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, Zug z) {
    return os << Zugname(z);
}

inline Zug Zug_Von(const Spielzustand& s) {
    if (!s.Spieler && !s.Zweiter_Zug)
        return s.Erster_Stein ? Zug::Wurf_Erster : Zug::Wurf;
    if (s.Spieler && !s.Zweiter_Zug)
        return s.Erster_Stein ? Zug::Erster_Zug_Frei : Zug::Erster_Zug;
    if (s.Spieler && s.Zweiter_Zug && !s.Erster_Stein)
        return Zug::Zweiter_Zug;
    return Zug::Unmoeglich;
}

inline void Zug_Setzen(Spielzustand& s, Zug z) {
    s.Spieler = z == Zug::Erster_Zug_Frei || z == Zug::Erster_Zug || z == Zug::Zweiter_Zug;
    s.Zweiter_Zug = z == Zug::Zweiter_Zug;
    s.Erster_Stein = z == Zug::Wurf_Erster || z == Zug::Erster_Zug_Frei;
}

// What the message line and the draw label read in a state, written out
// here rather than taken from the program's own table.
struct Zeilen {
    std::string meldungen;
    std::string zug;
    bool operator==(const Zeilen&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Zeilen& z) {
    return os << "{lbl_Meldungen \"" << z.meldungen << "\", lbl_Zug \"" << z.zug << "\"}";
}

inline Zeilen Erwartete_Zeilen(Zug z, bool tysk) {
    switch (z) {
    case Zug::Wurf_Erster:
    case Zug::Wurf:
        return {tysk ? "Würfeln Sie endlich" : "Play dice", ""};
    case Zug::Erster_Zug_Frei:
    case Zug::Erster_Zug:
        return {tysk ? "Sie müssen ziehen" : "Move your stones",
                tysk ? "Erster Zug" : "first draw"};
    case Zug::Zweiter_Zug:
        return {tysk ? "Sie müssen ziehen" : "Move your stones",
                tysk ? "Zweiter Zug" : "second draw"};
    case Zug::Unmoeglich:
        break;
    }
    return {"?", "?"};
}

// Board units of the centre of column or row k.
inline double Mitte(int k) {
    return k * 500.0 - 250.0;
}

// A run started as the main window's load event starts it, on a recording
// screen with dice that throw what the test queues.
struct Spielumgebung {
    Spielumgebung() {
        regeln.Starten([] {}, [] {});
    }
    Spielumgebung(const Spielumgebung&) = delete;
    Spielumgebung& operator=(const Spielumgebung&) = delete;

    void Druecken(int spalte, int reihe) { regeln.Bild_Druecken(Mitte(spalte), Mitte(reihe)); }
    void Werfen(int a, int b, int c) {
        dice.Wurf(a, b, c);
        regeln.Wuerfeln();
    }
    // A board and a turn state set directly, for tests of one step.
    void Stellung(const Brettbild& bild, Zug z) {
        Brett_Setzen(s, bild);
        Zug_Setzen(s, z);
    }
    // Switches the language the way the menu does: flag, then a new game.
    void Sprache(bool tysk) {
        s.Tysk = tysk;
        regeln.Neues_Spiel();
    }
    Zeilen Angezeigt() const { return {screen.Text(Label::Meldungen), screen.Text(Label::Zug)}; }

    // Everything a move can change, as text, so that two runs can be
    // compared and a difference reads plainly.
    std::string Zusammenfassung() const {
        std::string t = Brett_Lesen(s);
        t += std::string("state: ") + Zugname(Zug_Von(s)) + "\n";
        for (Label l :
             {Label::Meldungen, Label::Zug, Label::Punkte, Label::Tamblor, Label::Stein_Anz})
            t += std::string(Labelname(l)) + ": " + screen.Text(l) + "\n";
        t += "Zug_Text: " + s.Zug_Text + "\n";
        t += "Rot_Anz " + std::to_string(s.Rot_Anz) + ", Stein_Anz " + std::to_string(s.Stein_Anz) +
             ", Gefangen " + std::to_string(s.Gefangen) + ", Punkte " + std::to_string(s.Punkte) +
             "\n";
        t += "won " + std::to_string(s.gewonnene_partien) + ", lost " +
             std::to_string(s.verlorene_partien) + ", drawn " + std::to_string(s.remis_partien) +
             "\n";
        t += "stone calls " + std::to_string(screen.steine.size()) + ", statistics " +
             std::to_string(screen.statistik) + ", settlements " +
             std::to_string(screen.abrechnung) + ", stake checks " +
             std::to_string(screen.einsatz_pruefen) + ", dice left " + std::to_string(dice.Rest()) +
             "\n";
        return t;
    }

    Spielzustand s;
    Aufzeichnung screen{s};
    Skriptwuerfel dice;
    Regeln regeln{s, screen, dice};
};

class Partie : public ::testing::Test, public Spielumgebung {};

template <typename T> class Partie_Mit : public Partie, public ::testing::WithParamInterface<T> {};

inline std::string Sprachname(bool tysk) {
    return tysk ? "German" : "English";
}

} // namespace tamblor::test
