#include "fit.h"
#include "stats.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tamblor::lab {
namespace {

// Values from the Wilson formula worked by hand (z = 1.96).
TEST(Stats, WilsonIntervalTable) {
    struct Case {
        long long k, n;
        double low, high;
    };
    for (const Case c : {Case{50, 100, 0.40383, 0.59617}, Case{0, 10, 0.0, 0.27754},
                         Case{10, 10, 0.72246, 1.0}, Case{5000, 10000, 0.49020, 0.50980}}) {
        const Interval i = wilson95(c.k, c.n);
        EXPECT_NEAR(i.low, c.low, 1e-4) << c.k << "/" << c.n;
        EXPECT_NEAR(i.high, c.high, 1e-4) << c.k << "/" << c.n;
    }
}

TEST(Stats, NormalDistribution) {
    EXPECT_NEAR(normal_cdf(0), 0.5, 1e-12);
    EXPECT_NEAR(normal_cdf(1.959963984540054), 0.975, 1e-9);
    EXPECT_NEAR(normal_cdf(-1), 0.158655, 1e-6);
}

// Outcomes that are exactly the logistic of known weights: the fit finds
// the weights again, but for the small pull of the ridge term towards zero.
TEST(Fit, RecoversKnownWeights) {
    Weights truth{};
    for (std::size_t i = 0; i < truth.size(); ++i)
        truth[i] = 0.3 * (static_cast<double>(i % 3) - 1.0) + 0.05 * static_cast<double>(i);
    std::vector<Sample> samples;
    for (int n = 0; n < 2000; ++n) {
        Sample s;
        s.f[0] = 1;
        for (std::size_t i = 1; i < s.f.size(); ++i)
            s.f[i] = std::sin(n * (0.2 + 0.16 * static_cast<double>(i)) + static_cast<double>(i));
        double z = 0;
        for (std::size_t i = 0; i < s.f.size(); ++i)
            z += truth[i] * s.f[i];
        s.outcome = 1 / (1 + std::exp(-z));
        samples.push_back(s);
    }
    const Weights w = fit_logistic(samples);
    for (std::size_t i = 0; i < w.size(); ++i)
        EXPECT_NEAR(w[i], truth[i], 5e-3 + 0.01 * std::abs(truth[i])) << "weight " << i;
}

} // namespace
} // namespace tamblor::lab
