/*
 * Gives the Wilson score interval and the standard normal distribution function used by the
 * summary tables.
 */
#include "stats.h"

#include <cmath>

namespace tamblor::lab {

Interval wilson95(long long k, long long n) {
    // With no games the interval is all of [0, 1].
    if (n <= 0)
        return {0, 1};
    // 1.959963984540054 is the two-sided 95 % normal quantile.
    constexpr double z = 1.959963984540054;
    const double nn = static_cast<double>(n);
    const double p = static_cast<double>(k) / nn;
    const double denom = 1 + z * z / nn;
    const double centre = (p + z * z / (2 * nn)) / denom;
    const double half = z * std::sqrt(p * (1 - p) / nn + z * z / (4 * nn * nn)) / denom;
    // The bounds are clamped to [0, 1].
    return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

double normal_cdf(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

} // namespace tamblor::lab
