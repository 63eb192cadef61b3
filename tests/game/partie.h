#pragma once
// Shared set-up for the rules tests: a started run on a recording screen,
// boards written as nine-line pictures, presses by cell, the five turn
// states with the captions each one shows, and readable printing of the
// game's values in failure messages and test names.

#include "game/rules.h"
#include "support/board_units.h"
#include "support/fake_screen.h"
#include "support/scripted_dice.h"
#include "support/test_names.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tamblor {

// Printing for failure messages; found by argument lookup.

inline const char* Turnname(Turn t) {
    switch (t) {
    case Turn::FirstThrow:
        return "throw, first of the game";
    case Turn::Throw:
        return "throw";
    case Turn::FreeDraw:
        return "first draw, free";
    case Turn::FirstDraw:
        return "first draw";
    case Turn::SecondDraw:
        return "second draw";
    }
    return "?";
}

inline const char* Refusalname(Refusal r) {
    switch (r) {
    case Refusal::None:
        return "accepted";
    case Refusal::GameOver:
        return "game over";
    case Refusal::NotDiceTurn:
        return "not the dice's turn";
    case Refusal::NotPlayerTurn:
        return "not the player's turn";
    case Refusal::InvalidThrow:
        return "invalid throw";
    case Refusal::OffBoard:
        return "off the board";
    case Refusal::Occupied:
        return "occupied";
    case Refusal::NoRedNeighbour:
        return "no red neighbour";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, Turn t) {
    return os << Turnname(t);
}
inline std::ostream& operator<<(std::ostream& os, Refusal r) {
    return os << Refusalname(r);
}
inline std::ostream& operator<<(std::ostream& os, Outcome o) {
    return os << test::Ergebnisname(o);
}
inline std::ostream& operator<<(std::ostream& os, Cell c) {
    return os << "(" << int{c.column} << "," << int{c.row} << ")";
}
inline std::ostream& operator<<(std::ostream& os, Throw w) {
    return os << "throw " << int{w.a} << "," << int{w.b} << "," << int{w.c};
}
inline std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "{red " << c.rot_anz << ", blue " << c.stein_anz << ", points " << c.punkte << "}";
}

inline const char* Stepname(Step::Kind k) {
    switch (k) {
    case Step::Kind::Caption:
        return "caption";
    case Step::Kind::MoneyMenu:
        return "money menu";
    case Step::Kind::Stone:
        return "stone";
    case Step::Kind::RepaintBoard:
        return "repaint board";
    case Step::Kind::Cls:
        return "cls";
    case Step::Kind::ShowThrow:
        return "show throw";
    case Step::Kind::ResetFaces:
        return "reset faces";
    case Step::Kind::Logo:
        return "logo";
    case Step::Kind::Points:
        return "points";
    case Step::Kind::Book:
        return "book";
    case Step::Kind::Statistics:
        return "statistics";
    case Step::Kind::Settle:
        return "settle";
    case Step::Kind::NewGame:
        return "new game";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, Step::Kind k) {
    return os << Stepname(k);
}

// A position as its board picture and its state.
inline void PrintTo(const Position& p, std::ostream* os) {
    *os << "\n";
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 9; ++k)
            *os << (p.Rot(Cell(k, r)) ? 'R' : p.Blau(Cell(k, r)) ? 'B' : '.');
        *os << "\n";
    }
    *os << p.turn() << ", " << p.Gefangen() << " captured, outcome " << p.outcome() << ", last "
        << p.last_throw();
}

} // namespace tamblor

namespace tamblor::test {

// Stone drawings as the screen records them, in order.
using Steine = std::vector<Steinaufruf>;

inline Steinaufruf Rot(int spalte, int reihe) {
    return {spalte, reihe, Steinart::Rot};
}
inline Steinaufruf Blau(int spalte, int reihe) {
    return {spalte, reihe, Steinart::Blau};
}
inline Steinaufruf Weg(int spalte, int reihe) {
    return {spalte, reihe, Steinart::Entfernen};
}

inline Throw Wurf(int a, int b, int c) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(c)};
}

// The cells of a mask, row by row from the top left.
inline std::vector<Cell> Zellen(BoardMask m) {
    std::vector<Cell> zellen;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (mask::has(m, Cell(k, r)))
                zellen.push_back(Cell(k, r));
    return zellen;
}

inline std::vector<Cell> Zellen(const CellList& liste) {
    return {liste.begin(), liste.end()};
}

// A board as nine lines, row 1 at the top, column 1 at the left: 'R' a red
// stone, 'B' a blue stone, '.' an empty cell, and 'r' the empty cell the
// test's move puts a red stone on. Blanks are ignored, so columns may be
// spaced out for reading.
using Brettbild = std::array<std::string_view, 9>;

struct Brettinhalt {
    BoardMask rot = 0;
    BoardMask blau = 0;
    std::optional<Cell> zug;
};

inline std::string Zeile_Ohne_Blanks(std::string_view zeile) {
    std::string z;
    for (char c : zeile)
        if (c != ' ')
            z += c;
    return z;
}

inline Brettinhalt Brett_Lesen(const Brettbild& bild) {
    Brettinhalt b;
    for (int r = 1; r <= 9; ++r) {
        const std::string zeile = Zeile_Ohne_Blanks(bild[static_cast<std::size_t>(r - 1)]);
        if (zeile.size() != 9) {
            ADD_FAILURE() << "board picture row " << r << " has " << zeile.size() << " cells";
            continue;
        }
        for (int k = 1; k <= 9; ++k) {
            const char c = zeile[static_cast<std::size_t>(k - 1)];
            if (c == 'R')
                b.rot |= mask::of(Cell(k, r));
            else if (c == 'B')
                b.blau |= mask::of(Cell(k, r));
            else if (c == 'r' && !b.zug)
                b.zug = Cell(k, r);
            else if (c != '.')
                ADD_FAILURE() << "unexpected cell '" << c << "' in board picture row " << r;
        }
    }
    return b;
}

// The board as text in the picture's notation, one line per row.
inline std::string Brett_Text(const Position& p) {
    std::string text;
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 9; ++k)
            text += p.Rot(Cell(k, r)) ? 'R' : p.Blau(Cell(k, r)) ? 'B' : '.';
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

inline Zeilen Erwartete_Zeilen(Turn t, bool tysk) {
    switch (t) {
    case Turn::FirstThrow:
    case Turn::Throw:
        return {tysk ? "Würfeln Sie endlich" : "Play dice", ""};
    case Turn::FreeDraw:
    case Turn::FirstDraw:
        return {tysk ? "Sie müssen ziehen" : "Move your stones",
                tysk ? "Erster Zug" : "first draw"};
    case Turn::SecondDraw:
        return {tysk ? "Sie müssen ziehen" : "Move your stones",
                tysk ? "Zweiter Zug" : "second draw"};
    }
    return {"?", "?"};
}

// The step kinds of a script, for tests of what a move shows.
inline std::vector<Step::Kind> Arten(const Script& s) {
    std::vector<Step::Kind> arten;
    for (const Step& step : s)
        arten.push_back(step.kind);
    return arten;
}

inline bool Enthaelt(const Script& s, Step::Kind kind) {
    for (const Step& step : s)
        if (step.kind == kind)
            return true;
    return false;
}

// A run started as the main window starts it (the opening message, then a
// new game) on a recording screen. Every move is played onto the screen at
// once, and the position is checked after it.
struct Spielumgebung {
    Spielumgebung() {
        Spielen(regeln.Start_Meldung());
        Spielen(regeln.Neues_Spiel());
    }
    Spielumgebung(const Spielumgebung&) = delete;
    Spielumgebung& operator=(const Spielumgebung&) = delete;

    const Position& Partie() const { return regeln.Partie(); }

    Script Spielen(const Script& script) {
        Abspielen(script, screen, regeln);
        EXPECT_EQ(Partie().why_not_ok(), "");
        return script;
    }
    Script Druecken(int spalte, int reihe) {
        return Spielen(regeln.Bild_Druecken(Zellmitte(spalte), Zellmitte(reihe)));
    }
    Script Druecken(Cell c) { return Druecken(c.column, c.row); }
    Script Werfen(int a, int b, int c) { return Spielen(regeln.Wuerfeln(Wurf(a, b, c))); }

    // A board and a turn state set directly, for tests of one step; returns
    // the cell marked 'r', if any. A picture no game can reach fails the
    // test.
    std::optional<Cell> Stellung(const Brettbild& bild, Turn t, int gefangen = 0) {
        const Brettinhalt b = Brett_Lesen(bild);
        const auto p = Position::set_up(b.rot, b.blau, t, gefangen);
        if (!p) {
            ADD_FAILURE() << "no game reaches this board in state \"" << Turnname(t) << "\" with "
                          << gefangen << " captures";
            return b.zug;
        }
        regeln.Stellung(*p);
        return b.zug;
    }
    // Switches the language the way the menu does: flag, then a new game.
    void Sprache(bool tysk) {
        regeln.Tysk = tysk;
        Spielen(regeln.Neues_Spiel());
    }
    Zeilen Angezeigt() const { return {screen.Text(Label::Meldungen), screen.Text(Label::Zug)}; }

    Regeln regeln;
    Aufzeichnung screen;
};

class Partie_Test : public ::testing::Test, public Spielumgebung {};

template <typename T>
class Partie_Mit : public Partie_Test, public ::testing::WithParamInterface<T> {};

// A turn as part of a test name.
inline std::string Turn_Name(Turn t) {
    switch (t) {
    case Turn::FirstThrow:
        return "FirstThrow";
    case Turn::Throw:
        return "Throw";
    case Turn::FreeDraw:
        return "FreeDraw";
    case Turn::FirstDraw:
        return "FirstDraw";
    case Turn::SecondDraw:
        return "SecondDraw";
    }
    return "Unknown";
}

} // namespace tamblor::test
