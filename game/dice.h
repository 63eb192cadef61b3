#pragma once
// The three dice: the number printed on each face, a throw of them, and the
// random source that throws them.

#include <array>
#include <cstdint>
#include <random>

namespace tamblor {

// Indexed [die 1..3][face 1..6]; index 0 unused.
using DiceTable = std::array<std::array<std::int16_t, 7>, 4>;

// Each die's faces add up to 30, and each number 1..9 stands on exactly two
// of the three dice.
inline constexpr DiceTable Dice_Faces = {{
    {0, 0, 0, 0, 0, 0, 0},
    {0, 1, 2, 5, 6, 7, 9},
    {0, 1, 3, 4, 5, 8, 9},
    {0, 2, 3, 4, 6, 7, 8},
}};

// The number on face 1..6 of die 1..3.
constexpr int Augenzahl(int die, int surface) {
    return Dice_Faces[static_cast<std::size_t>(die)][static_cast<std::size_t>(surface)];
}

// What the three dice show: A on die 1, B on die 2, C on die 3.
struct Throw {
    std::uint8_t a = 0;
    std::uint8_t b = 0;
    std::uint8_t c = 0;

    constexpr int die(int k) const { return k == 1 ? a : k == 2 ? b : c; }
    // True when every value stands on a face of its own die.
    constexpr bool is_ok() const { return on_die(1, a) && on_die(2, b) && on_die(3, c); }
    // Two dice show the same number (three never can).
    constexpr bool is_double() const { return a == b || a == c || b == c; }

    static constexpr bool on_die(int k, int val) {
        for (int f = 1; f <= 6; ++f)
            if (Augenzahl(k, f) == val)
                return true;
        return false;
    }
    static constexpr Throw from_faces(int f1, int f2, int f3) {
        return {static_cast<std::uint8_t>(Augenzahl(1, f1)),
                static_cast<std::uint8_t>(Augenzahl(2, f2)),
                static_cast<std::uint8_t>(Augenzahl(3, f3))};
    }
    constexpr bool operator==(const Throw&) const = default;
};

// A uniform source in [0, 1); the game draws three numbers per throw, one per
// die in die order. Tests script it.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double Rnd() = 0;
};

// The real source: seeded once, from the clock unless a seed is given.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();
    explicit ClockRandom(std::uint64_t seed);
    double Rnd() override;

private:
    std::mt19937_64 m_generator;
};

// Throws the dice: three draws, one per die in die order, each picking one
// of six faces.
Throw Wurf_Neu(RandomSource& random_source);

} // namespace tamblor
