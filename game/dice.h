#pragma once
// The three dice: the number printed on each face, and the random source
// that throws them.

#include "game/state.h"

#include <cstdint>
#include <random>

namespace tamblor {

// Each die's faces add up to 30, and each number 1..9 stands on exactly two
// of the three dice.
inline constexpr Wuerfeltabelle Wuerfel_Flaechen = {{
    {0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 5, 6, 7, 9},
    {0, 1, 3, 4, 5, 8, 9},
    {0, 2, 3, 4, 6, 7, 8},
}};

// The number on face 1..6 of die 1..3, read from the record's table.
std::int16_t Augenzahl(const Spielzustand& s, int wuerfel, int flaeche);

// A uniform source in [0, 1); the game draws three numbers per throw, one per
// die in die order. Tests script it.
class Zufall {
public:
    virtual ~Zufall() = default;
    virtual double Rnd() = 0;
};

// The real source: seeded once, from the clock unless a seed is given.
class Uhrzufall final : public Zufall {
public:
    Uhrzufall();
    explicit Uhrzufall(std::uint64_t seed);
    double Rnd() override;

private:
    std::mt19937_64 m_generator;
};

} // namespace tamblor
