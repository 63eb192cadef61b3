// The three dice: the face table, the face lookup, how random numbers become
// faces, and the real random source.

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

class Augenzahl_Fall : public Partie_Mit<Flaechenfall> {};

TEST_P(Augenzahl_Fall, ReadsTheNumberOnTheFaceFromTheStartedRecord) {
    const auto& f = GetParam();
    EXPECT_EQ(Augenzahl(s, f.wuerfel, f.flaeche), f.zahl);
}

INSTANTIATE_TEST_SUITE_P(Dice, Augenzahl_Fall,
                         ::testing::Values(Flaechenfall{1, 3, 5}, Flaechenfall{2, 3, 4},
                                           Flaechenfall{3, 1, 2}, Flaechenfall{3, 6, 8},
                                           Flaechenfall{1, 1, 1}, Flaechenfall{1, 6, 9},
                                           Flaechenfall{2, 5, 8}, Flaechenfall{3, 4, 6}));

TEST(Dice, StartUpFillsTheRecordsTableWithTheFaces) {
    Spielzustand s;
    Aufzeichnung screen(s);
    Skriptwuerfel dice;
    Regeln regeln(s, screen, dice);
    regeln.Starten([] {}, [] {});
    const Wuerfeltabelle erwartet = {{
        {0, 0, 0, 0, 0, 0, 0},
        {0, 1, 2, 5, 6, 7, 9},
        {0, 1, 3, 4, 5, 8, 9},
        {0, 2, 3, 4, 6, 7, 8},
    }};
    EXPECT_EQ(s.Wuerfel, erwartet);
}

TEST(Dice, EachDieAddsUpToThirtyAndEachNumberStandsOnExactlyTwoDice) {
    for (int w = 1; w <= 3; ++w) {
        int summe = 0;
        for (int f = 1; f <= 6; ++f)
            summe += Wuerfel_Flaechen[w][f];
        EXPECT_EQ(summe, 30) << "die " << w;
    }
    for (int zahl = 1; zahl <= 9; ++zahl) {
        int wuerfel_mit_zahl = 0;
        for (int w = 1; w <= 3; ++w) {
            const auto* anfang = &Wuerfel_Flaechen[w][1];
            const auto n = std::count(anfang, anfang + 6, zahl);
            EXPECT_LE(n, 1) << "number " << zahl << " twice on die " << w;
            wuerfel_mit_zahl += n > 0;
        }
        EXPECT_EQ(wuerfel_mit_zahl, 2) << "number " << zahl;
    }
}

// The face of a die is the integer part of 6 r + 1.
struct Zufallsfall {
    double r;
    int flaeche;
};

class Flaeche_Aus_Zufall : public Partie_Mit<Zufallsfall> {};

TEST_P(Flaeche_Aus_Zufall, EveryDieTurnsTheRandomNumberIntoAFace) {
    const auto& f = GetParam();
    for (int i = 0; i < 3; ++i)
        dice.Roh(f.r);
    regeln.Wurf_Neu();
    for (int w = 1; w <= 3; ++w)
        EXPECT_EQ(s.Wurf[w], Wuerfel_Flaechen[w][f.flaeche]) << "die " << w << ", r = " << f.r;
}

INSTANTIATE_TEST_SUITE_P(Dice, Flaeche_Aus_Zufall,
                         ::testing::Values(Zufallsfall{0.0, 1}, Zufallsfall{1.0 / 6 - 1e-9, 1},
                                           Zufallsfall{1.0 / 6, 2}, Zufallsfall{0.5, 4},
                                           Zufallsfall{5.0 / 6 - 1e-9, 5}, Zufallsfall{5.0 / 6, 6},
                                           Zufallsfall{std::nextafter(1.0, 0.0), 6}));

TEST_F(Partie, AThrowDrawsExactlyThreeNumbersInDieOrder) {
    // Die 1 gets the first number, die 2 the second, die 3 the third.
    dice.Roh(0.0);  // die 1, face 1: 1
    dice.Roh(0.99); // die 2, face 6: 9
    dice.Roh(0.4);  // die 3, face 3: 4
    dice.Roh(0.0);  // must stay for the next throw
    regeln.Wuerfeln();
    EXPECT_EQ(s.Wurf, (Wurfwerte{0, 1, 9, 4}));
    EXPECT_EQ(dice.Rest(), 1u);
}

TEST_F(Partie, ScriptedThrowShowsTheQueuedNumbers) {
    Werfen(7, 8, 3);
    EXPECT_EQ(s.Wurf, (Wurfwerte{0, 7, 8, 3}));
    EXPECT_TRUE(dice.Leer());
}

// The real source with a fixed seed gives a fixed game. These throws were
// taken from the generator once; they guard the generator, the conversion of
// its output into [0, 1) and the mapping of numbers to faces.
TEST(Dice, SeededSourceThrowsAFixedSequence) {
    Spielzustand s;
    Aufzeichnung screen(s);
    Uhrzufall zufall(12345);
    Regeln regeln(s, screen, zufall);
    regeln.Starten([] {}, [] {});
    std::vector<Wurfwerte> wuerfe;
    for (int i = 0; i < 5; ++i) {
        regeln.Wurf_Neu();
        wuerfe.push_back(s.Wurf);
    }
    const std::vector<Wurfwerte> erwartet = {
        {0, 5, 4, 7}, {0, 6, 5, 3}, {0, 1, 8, 4}, {0, 2, 1, 2}, {0, 5, 5, 8},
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
    for (int f = 1; f <= 6; ++f) {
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
