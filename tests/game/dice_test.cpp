// The three dice: the face table, the face lookup, how random numbers become
// a throw, and the real random source.

#include "partie.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

struct Flaechenfall {
    int wuerfel;
    int flaeche;
    int zahl;
};

std::ostream& operator<<(std::ostream& os, const Flaechenfall& f) {
    return os << "die " << f.wuerfel << ", face " << f.flaeche << ": " << f.zahl;
}

class FaceNumber : public ::testing::TestWithParam<Flaechenfall> {};

TEST_P(FaceNumber, IsReadFromTheFaceTable) {
    const auto& f = GetParam();
    EXPECT_EQ(Augenzahl(f.wuerfel, f.flaeche), f.zahl);
}

INSTANTIATE_TEST_SUITE_P(Dice, FaceNumber,
                         ::testing::Values(Flaechenfall{1, 3, 5}, Flaechenfall{2, 3, 4},
                                           Flaechenfall{3, 1, 2}, Flaechenfall{3, 6, 8},
                                           Flaechenfall{1, 1, 1}, Flaechenfall{1, 6, 9},
                                           Flaechenfall{2, 5, 8}, Flaechenfall{3, 4, 6}),
                         [](const auto& info) {
                             return "Die" + std::to_string(info.param.wuerfel) + "Face" +
                                    std::to_string(info.param.flaeche);
                         });

TEST(Dice, EachDieAddsUpToThirtyAndEachNumberStandsOnExactlyTwoDice) {
    for (int w = 1; w <= 3; ++w) {
        int summe = 0;
        for (int f = 1; f <= 6; ++f)
            summe += Augenzahl(w, f);
        EXPECT_EQ(summe, 30) << "die " << w;
    }
    for (int zahl = 1; zahl <= 9; ++zahl) {
        int wuerfel_mit_zahl = 0;
        for (std::size_t w = 1; w <= 3; ++w) {
            const auto* anfang = &Wuerfel_Flaechen[w][1];
            const auto n = std::count(anfang, anfang + 6, zahl);
            EXPECT_LE(n, 1) << "number " << zahl << " twice on die " << w;
            wuerfel_mit_zahl += n > 0;
        }
        EXPECT_EQ(wuerfel_mit_zahl, 2) << "number " << zahl;
    }
}

// A throw is valid when every value stands on its own die; only then does
// the game take it.
struct Gueltigkeitsfall {
    const char* name;
    Throw wurf;
    bool gueltig;
    bool pasch;
};

std::ostream& operator<<(std::ostream& os, const Gueltigkeitsfall& f) {
    return os << f.name;
}

class ThrowValidity : public ::testing::TestWithParam<Gueltigkeitsfall> {};

TEST_P(ThrowValidity, OnlyValuesOnTheirOwnDieMakeAThrow) {
    const auto& f = GetParam();
    EXPECT_EQ(f.wurf.is_ok(), f.gueltig);
    EXPECT_EQ(f.wurf.is_double(), f.pasch);
    Position p;
    const ThrowResult r = p.throw_dice(f.wurf);
    EXPECT_EQ(r.refusal, f.gueltig ? Refusal::None : Refusal::InvalidThrow);
    if (!f.gueltig) {
        EXPECT_EQ(p, Position()) << "a refused throw changes nothing";
        EXPECT_EQ(r.blue_count, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dice, ThrowValidity,
    ::testing::Values(Gueltigkeitsfall{"Valid", Wurf(1, 3, 2), true, false},
                      Gueltigkeitsfall{"ValidDouble", Wurf(9, 9, 8), true, true},
                      Gueltigkeitsfall{"NotThrownYet", Throw{}, false, true},
                      Gueltigkeitsfall{"ThreeNotOnDieOne", Wurf(3, 1, 2), false, false},
                      Gueltigkeitsfall{"TwoNotOnDieTwo", Wurf(1, 2, 3), false, false},
                      Gueltigkeitsfall{"NineNotOnDieThree", Wurf(1, 1, 9), false, true},
                      Gueltigkeitsfall{"TenOnNoDie", Wurf(10, 1, 2), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The face of a die is the integer part of 6 r + 1; a source that breaks its
// promise of [0, 1) still names a face.
struct Zufallsfall {
    double r;
    int flaeche;
};

std::ostream& operator<<(std::ostream& os, const Zufallsfall& f) {
    return os << "r = " << f.r << " gives face " << f.flaeche;
}

class FaceFromRandomNumber : public ::testing::TestWithParam<Zufallsfall> {};

TEST_P(FaceFromRandomNumber, EveryDieTurnsTheNumberIntoAFace) {
    const auto& f = GetParam();
    Skriptwuerfel dice;
    for (int i = 0; i < 3; ++i)
        dice.Roh(f.r);
    const Throw w = Wurf_Neu(dice);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(w.die(k), Augenzahl(k, f.flaeche)) << "die " << k;
    EXPECT_TRUE(dice.Leer());
}

INSTANTIATE_TEST_SUITE_P(Dice, FaceFromRandomNumber,
                         ::testing::Values(Zufallsfall{0.0, 1}, Zufallsfall{1.0 / 6 - 1e-9, 1},
                                           Zufallsfall{1.0 / 6, 2}, Zufallsfall{0.5, 4},
                                           Zufallsfall{5.0 / 6 - 1e-9, 5}, Zufallsfall{5.0 / 6, 6},
                                           Zufallsfall{std::nextafter(1.0, 0.0), 6},
                                           Zufallsfall{1.0, 6}, Zufallsfall{7.5, 6},
                                           Zufallsfall{-0.01, 1}, Zufallsfall{-3.0, 1}),
                         [](const auto& info) { return "R" + Zahlname(info.param.r); });

TEST(Dice, AThrowDrawsExactlyThreeNumbersInDieOrder) {
    Skriptwuerfel dice;
    // Die 1 gets the first number, die 2 the second, die 3 the third.
    dice.Roh(0.0);  // die 1, face 1: 1
    dice.Roh(0.99); // die 2, face 6: 9
    dice.Roh(0.4);  // die 3, face 3: 4
    dice.Roh(0.0);  // must stay for the next throw
    EXPECT_EQ(Wurf_Neu(dice), Wurf(1, 9, 4));
    EXPECT_EQ(dice.Rest(), 1u);
}

TEST(Dice, ScriptedDiceThrowTheQueuedNumbers) {
    Skriptwuerfel dice;
    dice.Wurf(7, 8, 3);
    dice.Wurf(9, 9, 8);
    EXPECT_EQ(Wurf_Neu(dice), Wurf(7, 8, 3));
    EXPECT_EQ(Wurf_Neu(dice), Wurf(9, 9, 8));
    EXPECT_TRUE(dice.Leer());
}

// The real source with a fixed seed gives a fixed game. These throws were
// taken from the generator once; they guard the generator, the conversion of
// its output into [0, 1) and the mapping of numbers to faces.
TEST(Dice, SeededSourceThrowsAFixedSequence) {
    Uhrzufall zufall(12345);
    std::vector<Throw> wuerfe;
    for (int i = 0; i < 5; ++i)
        wuerfe.push_back(Wurf_Neu(zufall));
    const std::vector<Throw> erwartet = {
        Wurf(5, 4, 7), Wurf(6, 5, 3), Wurf(1, 8, 4), Wurf(2, 1, 2), Wurf(5, 5, 8),
    };
    EXPECT_EQ(wuerfe, erwartet);
}

// The raw numbers behind the first throw above, pinned exactly: the
// generator is fully specified by the language, so they are the same on
// every platform.
TEST(Dice, SeededSourceDrawsFixedNumbers) {
    Uhrzufall zufall(12345);
    EXPECT_EQ(zufall.Rnd(), 0x1.6e367c6f88882p-2);
    EXPECT_EQ(zufall.Rnd(), 0x1.9a0da12083fdp-2);
    EXPECT_EQ(zufall.Rnd(), 0x1.60f6d9a1deaa1p-1);
}

TEST(Dice, SameSeedSameNumbers) {
    Uhrzufall a(7), b(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Rnd(), b.Rnd()) << "draw " << i;
}

TEST(Dice, RandomNumbersStayInTheHalfOpenUnitInterval) {
    for (std::uint64_t seed : {0ull, 1ull, 12345ull, ~0ull}) {
        Uhrzufall z(seed);
        for (int i = 0; i < 200000; ++i) {
            const double r = z.Rnd();
            ASSERT_GE(r, 0.0) << "seed " << seed << ", draw " << i;
            ASSERT_LT(r, 1.0) << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(Dice, FacesComeUpEvenly) {
    Uhrzufall z(99);
    std::array<int, 7> haeufigkeit{};
    const int n = 60000;
    for (int i = 0; i < n; ++i)
        ++haeufigkeit[static_cast<std::size_t>(std::floor(6 * z.Rnd() + 1))];
    EXPECT_EQ(haeufigkeit[0], 0);
    for (std::size_t f = 1; f <= 6; ++f) {
        EXPECT_GT(haeufigkeit[f], n / 6 * 0.95) << "face " << f;
        EXPECT_LT(haeufigkeit[f], n / 6 * 1.05) << "face " << f;
    }
}

TEST(Dice, ClockSeededSourcesDiffer) {
    Uhrzufall erster;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    Uhrzufall zweiter;
    std::vector<double> a, b;
    for (int i = 0; i < 4; ++i) {
        a.push_back(erster.Rnd());
        b.push_back(zweiter.Rnd());
    }
    EXPECT_NE(a, b);
}

} // namespace
