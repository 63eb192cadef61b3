// The three dice: the face table, the throws it allows, how random numbers
// become a throw, and the real random source.

#include "game_fixture.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// The 216 ways the three dice can land are exactly the 216 throws the game
// takes: every landing is a valid throw, and no two landings give the same.
TEST(Dice, EveryLandingIsAValidThrowAndEveryValidThrowHasOneLanding) {
    std::vector<Throw> landed;
    for (int f1 = 1; f1 <= 6; ++f1)
        for (int f2 = 1; f2 <= 6; ++f2)
            for (int f3 = 1; f3 <= 6; ++f3) {
                const Throw w = Throw::from_faces(f1, f2, f3);
                EXPECT_TRUE(w.is_ok()) << w;
                landed.push_back(w);
            }
    int valid = 0;
    for (int a = 1; a <= 9; ++a)
        for (int b = 1; b <= 9; ++b)
            for (int c = 1; c <= 9; ++c) {
                const Throw w = throw_of(a, b, c);
                const auto n = std::count(landed.begin(), landed.end(), w);
                EXPECT_EQ(n, w.is_ok() ? 1 : 0) << w;
                valid += w.is_ok();
            }
    EXPECT_EQ(valid, 216);
}

TEST(Dice, EachDieAddsUpToThirtyAndEachNumberStandsOnExactlyTwoDice) {
    for (int w = 1; w <= 3; ++w) {
        int sum = 0;
        for (int f = 1; f <= 6; ++f)
            sum += Augenzahl(w, f);
        EXPECT_EQ(sum, 30) << "die " << w;
    }
    for (int figure = 1; figure <= 9; ++figure) {
        int dice_with_number = 0;
        for (std::size_t w = 1; w <= 3; ++w) {
            const auto* from = &Dice_Faces[w][1];
            const auto n = std::count(from, from + 6, figure);
            EXPECT_LE(n, 1) << "number " << figure << " twice on die " << w;
            dice_with_number += n > 0;
        }
        EXPECT_EQ(dice_with_number, 2) << "number " << figure;
    }
}

// A throw is valid when every value stands on its own die; only then does
// the game take it.
struct ValidityCase {
    const char* name;
    Throw dice_throw;
    bool valid;
    bool doubled;
};

std::ostream& operator<<(std::ostream& os, const ValidityCase& f) {
    return os << f.name;
}

class ThrowValidity : public ::testing::TestWithParam<ValidityCase> {};

TEST_P(ThrowValidity, OnlyValuesOnTheirOwnDieMakeAThrow) {
    const auto& f = GetParam();
    EXPECT_EQ(f.dice_throw.is_ok(), f.valid);
    EXPECT_EQ(f.dice_throw.is_double(), f.doubled);
    Position p;
    const ThrowResult r = p.throw_dice(f.dice_throw);
    EXPECT_EQ(r.refusal, f.valid ? Refusal::None : Refusal::InvalidThrow);
    if (!f.valid) {
        EXPECT_EQ(p, Position()) << "a refused throw changes nothing";
        EXPECT_EQ(r.blue_count, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dice, ThrowValidity,
    ::testing::Values(ValidityCase{"Valid", throw_of(1, 3, 2), true, false},
                      ValidityCase{"ValidDouble", throw_of(9, 9, 8), true, true},
                      ValidityCase{"NotThrownYet", Throw{}, false, true},
                      ValidityCase{"ThreeNotOnDieOne", throw_of(3, 1, 2), false, false},
                      ValidityCase{"TwoNotOnDieTwo", throw_of(1, 2, 3), false, false},
                      ValidityCase{"NineNotOnDieThree", throw_of(1, 1, 9), false, true},
                      ValidityCase{"TenOnNoDie", throw_of(10, 1, 2), false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The face of a die is the integer part of 6 r + 1; a source that breaks its
// promise of [0, 1) still names a face.
struct RandomCase {
    double r;
    int surface;
};

std::ostream& operator<<(std::ostream& os, const RandomCase& f) {
    return os << "r = " << f.r << " gives face " << f.surface;
}

class FaceFromRandomNumber : public ::testing::TestWithParam<RandomCase> {};

TEST_P(FaceFromRandomNumber, EveryDieTurnsTheNumberIntoAFace) {
    const auto& f = GetParam();
    ScriptedDice dice;
    for (int i = 0; i < 3; ++i)
        dice.queue_raw(f.r);
    const Throw w = Wurf_Neu(dice);
    for (int k = 1; k <= 3; ++k)
        EXPECT_EQ(w.die(k), Augenzahl(k, f.surface)) << "die " << k;
    EXPECT_TRUE(dice.empty());
}

INSTANTIATE_TEST_SUITE_P(Dice, FaceFromRandomNumber,
                         ::testing::Values(RandomCase{0.0, 1}, RandomCase{1.0 / 6 - 1e-9, 1},
                                           RandomCase{1.0 / 6, 2}, RandomCase{0.5, 4},
                                           RandomCase{5.0 / 6 - 1e-9, 5}, RandomCase{5.0 / 6, 6},
                                           RandomCase{std::nextafter(1.0, 0.0), 6},
                                           RandomCase{1.0, 6}, RandomCase{7.5, 6},
                                           RandomCase{-0.01, 1}, RandomCase{-3.0, 1}),
                         [](const auto& info) { return "R" + number_name(info.param.r); });

TEST(Dice, AThrowDrawsExactlyThreeNumbersInDieOrder) {
    ScriptedDice dice;
    // Die 1 gets the first number, die 2 the second, die 3 the third.
    dice.queue_raw(0.0);  // die 1, face 1: 1
    dice.queue_raw(0.99); // die 2, face 6: 9
    dice.queue_raw(0.4);  // die 3, face 3: 4
    dice.queue_raw(0.0);  // must stay for the next throw
    EXPECT_EQ(Wurf_Neu(dice), throw_of(1, 9, 4));
    EXPECT_EQ(dice.rest(), 1u);
}

TEST(Dice, ScriptedDiceThrowTheQueuedNumbers) {
    ScriptedDice dice;
    dice.queue_throw(7, 8, 3);
    dice.queue_throw(9, 9, 8);
    EXPECT_EQ(Wurf_Neu(dice), throw_of(7, 8, 3));
    EXPECT_EQ(Wurf_Neu(dice), throw_of(9, 9, 8));
    EXPECT_TRUE(dice.empty());
}

// The real source with a fixed seed gives a fixed game. These throws were
// taken from the generator once; they guard the generator, the conversion of
// its output into [0, 1) and the mapping of numbers to faces.
TEST(Dice, SeededSourceThrowsAFixedSequence) {
    ClockRandom random_source(12345);
    std::vector<Throw> throws;
    for (int i = 0; i < 5; ++i)
        throws.push_back(Wurf_Neu(random_source));
    const std::vector<Throw> expected = {
        throw_of(5, 4, 7), throw_of(6, 5, 3), throw_of(1, 8, 4),
        throw_of(2, 1, 2), throw_of(5, 5, 8),
    };
    EXPECT_EQ(throws, expected);
}

// The raw numbers behind the first throw above, pinned exactly: the
// generator is fully specified by the language, so they are the same on
// every platform.
TEST(Dice, SeededSourceDrawsFixedNumbers) {
    ClockRandom random_source(12345);
    EXPECT_EQ(random_source.Rnd(), 0x1.6e367c6f88882p-2);
    EXPECT_EQ(random_source.Rnd(), 0x1.9a0da12083fdp-2);
    EXPECT_EQ(random_source.Rnd(), 0x1.60f6d9a1deaa1p-1);
}

TEST(Dice, SameSeedSameNumbers) {
    ClockRandom a(7), b(7);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Rnd(), b.Rnd()) << "draw " << i;
}

TEST(Dice, RandomNumbersStayInTheHalfOpenUnitInterval) {
    for (std::uint64_t seed : {0ull, 1ull, 12345ull, ~0ull}) {
        ClockRandom z(seed);
        for (int i = 0; i < 200000; ++i) {
            const double r = z.Rnd();
            ASSERT_GE(r, 0.0) << "seed " << seed << ", draw " << i;
            ASSERT_LT(r, 1.0) << "seed " << seed << ", draw " << i;
        }
    }
}

TEST(Dice, FacesComeUpEvenly) {
    ClockRandom z(99);
    std::array<int, 7> frequency{};
    const int n = 60000;
    for (int i = 0; i < n; ++i)
        ++frequency[static_cast<std::size_t>(std::floor(6 * z.Rnd() + 1))];
    EXPECT_EQ(frequency[0], 0);
    for (std::size_t f = 1; f <= 6; ++f) {
        EXPECT_GT(frequency[f], n / 6 * 0.95) << "face " << f;
        EXPECT_LT(frequency[f], n / 6 * 1.05) << "face " << f;
    }
}

TEST(Dice, ClockSeededSourcesDiffer) {
    ClockRandom first;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ClockRandom second;
    std::vector<double> a, b;
    for (int i = 0; i < 4; ++i) {
        a.push_back(first.Rnd());
        b.push_back(second.Rnd());
    }
    EXPECT_NE(a, b);
}

} // namespace
