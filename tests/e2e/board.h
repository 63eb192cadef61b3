#pragma once
// The board as the test sees it on the screen, and what the rules allow to
// happen to it: which cells one throw of the three dice names, which blue
// stones are enclosed, where the next red stone may go. Written from the
// rules a player reads, independently of the game's own code, so that the
// screen can be checked against it.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tamblor::e2e {

enum class Stein { Leer, Rot, Blau };

struct Zelle {
    int spalte = 0; // 1..9 from the left
    int reihe = 0;  // 1..9 from the top
    auto operator<=>(const Zelle&) const = default;
};

// Indexed [row][column], 1..9; index 0 unused.
struct Brett {
    std::array<std::array<Stein, 10>, 10> feld{};

    Stein operator[](Zelle z) const { return feld[z.reihe][z.spalte]; }
    Stein& operator[](Zelle z) { return feld[z.reihe][z.spalte]; }
    bool operator==(const Brett&) const = default;
    int Anzahl(Stein s) const;
    std::string Text() const; // nine lines of . R B, for failure messages
};

// The numbers on the faces of die 1, 2 and 3.
inline constexpr std::array<std::array<int, 6>, 3> Wuerfelseiten = {{
    {1, 2, 5, 6, 7, 9},
    {1, 3, 4, 5, 8, 9},
    {2, 3, 4, 6, 7, 8},
}};

struct Wurf {
    int a = 0, b = 0, c = 0; // die 1, 2, 3
};

// Every throw the three dice can show.
std::vector<Wurf> Alle_Wuerfe();

// The cells a throw names: AB, AC, BA, BC, CA, CB, each (column, row).
std::vector<Zelle> Benannte_Zellen(const Wurf& w);

std::vector<Zelle> Nachbarn(Zelle z); // orthogonal neighbours on the board

// A cell whose every neighbour on the board holds a red stone: a blue stone
// there is captured.
bool Eingeschlossen(const Brett& b, Zelle z);
bool Hat_Roten_Nachbarn(const Brett& b, Zelle z);
int Freie_Nachbarn(const Brett& b, Zelle z);
// No red stone has a free neighbour any more.
bool Spiel_Vorbei(const Brett& b);

// A red stone at z, then every enclosed blue stone captured. Returns the
// number of captures.
int Rot_Setzen(Brett& b, Zelle z);

// Why the change from vorher to nachher cannot be one throw of the dice, or
// empty when it can. A throw fills every empty cell it names with a blue
// stone, except in a trap, where the stone is captured at once; it touches
// nothing else. For the throws that explain the change, moegliche_faenge
// receives how many stones each of them had captured.
std::string Wurf_Erklaeren(const Brett& vorher, const Brett& nachher,
                           std::vector<int>* moegliche_faenge = nullptr);

// The simple player: the first stone of a game on the empty cell with the
// most free neighbours; every later one on an allowed cell that captures
// blue stones if there is one, else on one with the fewest free neighbours,
// so that the game comes to its end soon.
std::optional<Zelle> Naechster_Stein(const Brett& b, bool erster_stein);

} // namespace tamblor::e2e
