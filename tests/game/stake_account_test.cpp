// The stake rules on the record alone: raising, lowering, the refusals and
// the settlement arithmetic, including values at the edge of the 32-bit
// range that a data file may hold.

#include "game/stake_account.h"
#include "support/test_names.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

using namespace tamblor;
using test::number_name;
using test::outcome_name;

namespace {
// The edges where the stake arithmetic below must saturate rather than wrap.
constexpr std::int32_t Max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Min32 = std::numeric_limits<std::int32_t>::min();

// Builds a record with only the stake and credit set; every other field keeps its default, so each
// test depends on these two values alone.
Record account(std::int32_t stake, std::int32_t credit) {
    Record s;
    s.Einsatz = stake;
    s.Kredit = credit;
    return s;
}

} // namespace

namespace {
// One row for stake_too_high, where too_high is the expected verdict; may_close is expected to
// give its opposite.
struct TooHighCase {
    std::int32_t stake;
    std::int32_t credit;
    bool too_high;
};

// Gives gtest a readable description of a failing case instead of a raw byte dump.
std::ostream& operator<<(std::ostream& os, const TooHighCase& f) {
    return os << "stake " << f.stake << ", credit " << f.credit
              << (f.too_high ? ", too high" : ", allowed");
}

class StakeTooHigh : public testing::TestWithParam<TooHighCase> {};
} // namespace

// A zero stake passes even against a credit of Min32, while Max32 against Max32 - 1 is refused, so
// the comparison holds at both ends of the range.
TEST_P(StakeTooHigh, RefusesOnlyAPositiveStakeAboveTheCredit) {
    const auto test_case = GetParam();
    const Record s = account(test_case.stake, test_case.credit);
    EXPECT_EQ(stake_too_high(s), test_case.too_high)
        << test_case.stake << " against " << test_case.credit;
    // may_close is checked as the exact opposite of stake_too_high in every row.
    EXPECT_EQ(may_close(s), !test_case.too_high);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StakeTooHigh,
    testing::Values(TooHighCase{0, 5000, false}, TooHighCase{5000, 5000, false},
                    TooHighCase{5010, 5000, true}, TooHighCase{0, 0, false},
                    TooHighCase{10, 0, true},
                    // A credit below 0 does not lock the game
                    // once the stake is cleared.
                    TooHighCase{0, -100, false}, TooHighCase{0, Min32, false},
                    TooHighCase{10, -100, true}, TooHighCase{Max32, Max32 - 1, true}),
    [](const auto& info) {
        // gtest needs a distinct name per case; stake and credit together differ in every row
        // listed here.
        return "Stake" + number_name(info.param.stake) + "Credit" + number_name(info.param.credit);
    });

// From 5000 at a credit of 5000, one raise gives 5010, so the check looks at the stake before
// raising. The next raise, from 5010, is refused and leaves the stake unchanged.
TEST(RaiseStake, StakeEqualToCreditRisesOnceMoreThenIsRefused) {
    Record s = account(5000, 5000);
    EXPECT_TRUE(raise_stake(s));
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_FALSE(raise_stake(s));
    EXPECT_EQ(s.Einsatz, 5010);
}

// Max32 - 5 raised by one step lands on Max32, not on a wrapped negative value. At Max32 with an
// equal credit, a raise still reports success but the stake does not move.
TEST(RaiseStake, StopsAtTheLargestValueInsteadOfWrapping) {
    Record s = account(Max32 - 5, Max32);
    EXPECT_TRUE(raise_stake(s));
    EXPECT_EQ(s.Einsatz, Max32);
    // Stake equal to credit may still be raised; it stays at the edge.
    EXPECT_TRUE(raise_stake(s));
    EXPECT_EQ(s.Einsatz, Max32);
}

// With a credit of -10, even a zero stake cannot be raised, because 0 is already above the credit.
TEST(RaiseStake, CannotRaiseAboveANegativeCredit) {
    Record s = account(0, -10);
    EXPECT_FALSE(raise_stake(s));
    EXPECT_EQ(s.Einsatz, 0);
}

namespace {
// afterwards is the expected stake; lowered and clear_message are the two flags that lower_stake
// is expected to return.
struct LowerStakeCase {
    std::int32_t stake;
    std::int32_t credit;
    std::int32_t afterwards;
    bool lowered;
    bool clear_message;
};

std::ostream& operator<<(std::ostream& os, const LowerStakeCase& f) {
    return os << "stake " << f.stake << ", credit " << f.credit << " -> stake " << f.afterwards;
}

class LowerStake : public testing::TestWithParam<LowerStakeCase> {};
} // namespace

// In every row, clear_message is true exactly when a lowering leaves the stake no longer too high.
// For example, 5020 to 5010 at a credit of 5000 keeps the message, while 10 to 0 at a credit of
// -50 clears it.
TEST_P(LowerStake, LowersByOneStepFromTenUpwards) {
    const auto test_case = GetParam();
    Record s = account(test_case.stake, test_case.credit);
    const StakeLowering v = lower_stake(s);
    EXPECT_EQ(s.Einsatz, test_case.afterwards);
    EXPECT_EQ(v.lowered, test_case.lowered);
    EXPECT_EQ(v.clear_message, test_case.clear_message);
}

// A stake below 10 is left alone and reported as not lowered: 9 stays 9 and 0 stays 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, LowerStake,
    testing::Values(LowerStakeCase{10, 0, 0, true, true}, LowerStakeCase{0, 0, 0, false, false},
                    LowerStakeCase{9, 0, 9, false, false},
                    // Down to the credit clears the message; still above it keeps it.
                    LowerStakeCase{5010, 5000, 5000, true, true},
                    LowerStakeCase{5020, 5000, 5010, true, false},
                    // With a credit below 0 the cleared stake is no longer too high.
                    LowerStakeCase{10, -50, 0, true, true},
                    LowerStakeCase{30, -50, 20, true, false}),
    [](const auto& info) {
        return "Stake" + number_name(info.param.stake) + "Credit" + number_name(info.param.credit);
    });

// Unlike lower_stake, this drops any stake straight to zero in one call, here from 120.
TEST(ClearStake, SetsTheStakeToZero) {
    Record s = account(120, 5000);
    clear_stake(s);
    EXPECT_EQ(s.Einsatz, 0);
}

namespace {
struct SettlementCase {
    std::int32_t credit;
    std::int32_t stake;
    Outcome outcome;
    std::int32_t credit_after;
};

std::ostream& operator<<(std::ostream& os, const SettlementCase& f) {
    return os << outcome_name(f.outcome) << " with stake " << f.stake << " on credit " << f.credit;
}

class SettleCredit : public testing::TestWithParam<SettlementCase> {};
} // namespace

TEST_P(SettleCredit, BooksTheOutcomeOnTheCreditAndKeepsTheStake) {
    const auto test_case = GetParam();
    Record s = account(test_case.stake, test_case.credit);
    settle_credit(s, test_case.outcome);
    EXPECT_EQ(s.Kredit, test_case.credit_after);
    EXPECT_EQ(s.Einsatz, test_case.stake);
}

// Won adds the stake, Lost subtracts it and Drawn leaves the credit alone. So 5000 with a stake of
// 50 gives 5050, 4950 or 5000, and 40 minus 50 may go below zero to -10.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettleCredit,
    testing::Values(SettlementCase{5000, 50, Outcome::Won, 5050},
                    SettlementCase{5000, 50, Outcome::Lost, 4950},
                    SettlementCase{5000, 50, Outcome::Drawn, 5000},
                    SettlementCase{40, 50, Outcome::Lost, -10},
                    // Values near the 32-bit limits saturate instead of wrapping.
                    SettlementCase{Max32 - 10, 50, Outcome::Won, Max32},
                    SettlementCase{Max32, Max32, Outcome::Won, Max32},
                    SettlementCase{Min32 + 10, 50, Outcome::Lost, Min32},
                    SettlementCase{-Max32, Max32, Outcome::Lost, Min32}),
    [](const auto& info) {
        // The outcome leads the name because the same stake and credit appear with all three
        // outcomes.
        return outcome_name(info.param.outcome) + "Stake" + number_name(info.param.stake) +
               "Credit" + number_name(info.param.credit);
    });

// The limit is exclusive: 5000000 is allowed, 5000001 is above it, and Min32 is not above it.
TEST(CreditLimit, OnlyStrictlyAboveFiveMillion) {
    EXPECT_FALSE(above_credit_limit(account(0, 5000000)));
    EXPECT_TRUE(above_credit_limit(account(0, 5000001)));
    EXPECT_TRUE(above_credit_limit(account(0, Max32)));
    EXPECT_FALSE(above_credit_limit(account(0, Min32)));
}
