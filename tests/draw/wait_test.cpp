// Waiting inside a handler while events go on.

#include "draw/wait.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

namespace tamblor::draw::test {
namespace {

// The timer fires after 5 ms while the wait runs, so the flag is set only if Warten_Bis processes
// events before it returns after 40 ms.
TEST(Warten_Bis, ReturnsOnlyAfterTheTimeHasPassedAndRunsEventsMeanwhile) {
    QElapsedTimer t0;
    t0.start();
    bool gelaufen = false;
    QTimer::singleShot(5, [&] { gelaufen = true; });
    Warten_Bis(t0, 0.04);
    EXPECT_GT(t0.nsecsElapsed(), 40'000'000);
    EXPECT_TRUE(gelaufen);
}

TEST(Warten_Bis, TimeAlreadyUpStillLetsPendingEventsRun) {
    QElapsedTimer t0;
    t0.start();
    Warten_Bis(t0, 0.0);
    bool gelaufen = false;
    QTimer::singleShot(0, [&] { gelaufen = true; });
    QElapsedTimer uhr;
    uhr.start();
    Warten_Bis(t0, 0.0);
    EXPECT_TRUE(gelaufen);
    EXPECT_LT(uhr.elapsed(), 50);
}

TEST(Warten_Bis, SecondWaitOfACycleCountsFromTheSameStart) {
    QElapsedTimer t0;
    t0.start();
    Warten_Bis(t0, 0.05);
    QElapsedTimer zweite;
    zweite.start();
    // The second wait counts from t0, so after 50 ms it has only about 10 ms left, not 60.
    Warten_Bis(t0, 0.06);
    EXPECT_GT(t0.nsecsElapsed(), 60'000'000);
    EXPECT_LT(zweite.elapsed(), 55);
}

} // namespace
} // namespace tamblor::draw::test
