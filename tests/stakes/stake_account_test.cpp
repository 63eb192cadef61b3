// The stake rules on the record alone: raising, lowering, the refusals and
// the settlement arithmetic, including values at the edge of the 32-bit
// range that a data file may hold.

#include "stakes/stake_account.h"
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

using namespace tamblor;
using test::Ausgangsname;
using test::Zahlname;

namespace {
// Limits of the 32-bit values a data file may hold, used to check that raising and settling
// saturate.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Builds a record with only stake and credit set; every other field keeps its default.
Spielstand Konto(std::int32_t einsatz, std::int32_t kredit) {
    Spielstand s;
    s.Einsatz = einsatz;
    s.Kredit = kredit;
    return s;
}

} // namespace

namespace {
struct ZuHochFall {
    std::int32_t einsatz;
    std::int32_t kredit;
    bool zu_hoch;
};

// gtest prints a case with this when it fails, so the failure message shows stake, credit and the
// expected verdict.
std::ostream& operator<<(std::ostream& os, const ZuHochFall& f) {
    return os << "stake " << f.einsatz << ", credit " << f.kredit
              << (f.zu_hoch ? ", too high" : ", allowed");
}

class StakeTooHigh : public testing::TestWithParam<ZuHochFall> {};
} // namespace

TEST_P(StakeTooHigh, RefusesOnlyAPositiveStakeAboveTheCredit) {
    const auto fall = GetParam();
    const Spielstand s = Konto(fall.einsatz, fall.kredit);
    EXPECT_EQ(Einsatz_Zu_Hoch(s), fall.zu_hoch) << fall.einsatz << " against " << fall.kredit;
    // In every case, closing is allowed exactly when the stake is not too high.
    EXPECT_EQ(Schliessen_Erlaubt(s), !fall.zu_hoch);
}

// Every case has its own pair of stake and credit, which keeps the generated test names unique, as
// gtest requires. The last case, Max32 against Max32 - 1, checks the comparison right at the top
// of the range.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeTooHigh,
    testing::Values(ZuHochFall{0, 5000, false}, ZuHochFall{5000, 5000, false},
                    ZuHochFall{5010, 5000, true}, ZuHochFall{0, 0, false}, ZuHochFall{10, 0, true},
                    // A credit below 0 does not lock the game
                    // once the stake is cleared.
                    ZuHochFall{0, -100, false}, ZuHochFall{0, Min32, false},
                    ZuHochFall{10, -100, true}, ZuHochFall{Max32, Max32 - 1, true}),
    [](const auto& info) {
        return "Stake" + Zahlname(info.param.einsatz) + "Credit" + Zahlname(info.param.kredit);
    });

// The check comes before the raise: 5000 is not above 5000, so the stake rises to 5010. After that
// 5010 is above the credit and the stake stays put.
TEST(RaiseStake, StakeEqualToCreditRisesOnceMoreThenIsRefused) {
    Spielstand s = Konto(5000, 5000);
    EXPECT_TRUE(Einsatz_Erhoehen(s));
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_FALSE(Einsatz_Erhoehen(s));
    EXPECT_EQ(s.Einsatz, 5010);
}

// Max32 - 5 plus 10 would wrap, so the stake is clamped to Max32. At Max32 against Max32 the raise
// is still reported as done, but the value cannot grow.
TEST(RaiseStake, StopsAtTheLargestValueInsteadOfWrapping) {
    Spielstand s = Konto(Max32 - 5, Max32);
    EXPECT_TRUE(Einsatz_Erhoehen(s));
    EXPECT_EQ(s.Einsatz, Max32);
    // Stake equal to credit may still be raised; it stays at the edge.
    EXPECT_TRUE(Einsatz_Erhoehen(s));
    EXPECT_EQ(s.Einsatz, Max32);
}

// The raise is refused here even though a stake of 0 is not too high against a negative credit,
// because the stake already stands above the credit.
TEST(RaiseStake, CannotRaiseAboveANegativeCredit) {
    Spielstand s = Konto(0, -10);
    EXPECT_FALSE(Einsatz_Erhoehen(s));
    EXPECT_EQ(s.Einsatz, 0);
}

namespace {
// danach is the stake expected afterwards; verringert and meldung_loeschen are the two flags
// Einsatz_Verringern is expected to return.
struct VerringernFall {
    std::int32_t einsatz;
    std::int32_t kredit;
    std::int32_t danach;
    bool verringert;
    bool meldung_loeschen;
};

std::ostream& operator<<(std::ostream& os, const VerringernFall& f) {
    return os << "stake " << f.einsatz << ", credit " << f.kredit << " -> stake " << f.danach;
}

class LowerStake : public testing::TestWithParam<VerringernFall> {};
} // namespace

// A stake below 10, such as 9, is left as it is and both flags stay false. The message is cleared
// only when the lowered stake is no longer above the credit: 5010 goes to 5000 against 5000 and
// clears it, while 30 goes to 20 against -50 and keeps it.
TEST_P(LowerStake, LowersByOneStepFromTenUpwards) {
    const auto fall = GetParam();
    Spielstand s = Konto(fall.einsatz, fall.kredit);
    const Verringerung v = Einsatz_Verringern(s);
    EXPECT_EQ(s.Einsatz, fall.danach);
    EXPECT_EQ(v.verringert, fall.verringert);
    EXPECT_EQ(v.meldung_loeschen, fall.meldung_loeschen);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LowerStake,
    testing::Values(VerringernFall{10, 0, 0, true, true}, VerringernFall{0, 0, 0, false, false},
                    VerringernFall{9, 0, 9, false, false},
                    // Down to the credit clears the message; still above it keeps it.
                    VerringernFall{5010, 5000, 5000, true, true},
                    VerringernFall{5020, 5000, 5010, true, false},
                    // With a credit below 0 the cleared stake is no longer too high.
                    VerringernFall{10, -50, 0, true, true},
                    VerringernFall{30, -50, 20, true, false}),
    [](const auto& info) {
        return "Stake" + Zahlname(info.param.einsatz) + "Credit" + Zahlname(info.param.kredit);
    });

TEST(ClearStake, SetsTheStakeToZero) {
    Spielstand s = Konto(120, 5000);
    Einsatz_Loeschen(s);
    EXPECT_EQ(s.Einsatz, 0);
}

namespace {
struct AbrechnungsFall {
    std::int32_t kredit;
    std::int32_t einsatz;
    Outcome ausgang;
    std::int32_t kredit_danach;
};

std::ostream& operator<<(std::ostream& os, const AbrechnungsFall& f) {
    return os << Ausgangsname(f.ausgang) << " with stake " << f.einsatz << " on credit "
              << f.kredit;
}

class SettleCredit : public testing::TestWithParam<AbrechnungsFall> {};
} // namespace

// A win adds the stake to the credit, a loss takes it off, and a draw leaves the credit alone; in
// every case the stake itself stays as it was.
TEST_P(SettleCredit, BooksTheOutcomeOnTheCreditAndKeepsTheStake) {
    const auto fall = GetParam();
    Spielstand s = Konto(fall.einsatz, fall.kredit);
    Kredit_Abrechnen(s, fall.ausgang);
    EXPECT_EQ(s.Kredit, fall.kredit_danach);
    EXPECT_EQ(s.Einsatz, fall.einsatz);
}

// 40 - 50 shows that the credit may drop below zero. -Max32 - Max32 would overflow below Min32, so
// the result clamps to Min32.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleCredit,
    testing::Values(AbrechnungsFall{5000, 50, Outcome::Won, 5050},
                    AbrechnungsFall{5000, 50, Outcome::Lost, 4950},
                    AbrechnungsFall{5000, 50, Outcome::Drawn, 5000},
                    AbrechnungsFall{40, 50, Outcome::Lost, -10},
                    // Values near the 32-bit limits saturate instead of wrapping.
                    AbrechnungsFall{Max32 - 10, 50, Outcome::Won, Max32},
                    AbrechnungsFall{Max32, Max32, Outcome::Won, Max32},
                    AbrechnungsFall{Min32 + 10, 50, Outcome::Lost, Min32},
                    AbrechnungsFall{-Max32, Max32, Outcome::Lost, Min32}),
    [](const auto& info) {
        return Ausgangsname(info.param.ausgang) + "Stake" + Zahlname(info.param.einsatz) +
               "Credit" + Zahlname(info.param.kredit);
    });

// The limit is 5,000,000 and only a credit strictly above it counts; Min32 is far below it.
TEST(CreditLimit, OnlyStrictlyAboveFiveMillion) {
    EXPECT_FALSE(Ueber_Kreditgrenze(Konto(0, 5000000)));
    EXPECT_TRUE(Ueber_Kreditgrenze(Konto(0, 5000001)));
    EXPECT_TRUE(Ueber_Kreditgrenze(Konto(0, Max32)));
    EXPECT_FALSE(Ueber_Kreditgrenze(Konto(0, Min32)));
}
