#pragma once
// Small statistics for the lab's tables.

namespace tamblor::lab {

struct Interval {
    double low = 0;
    double high = 0;
};

// The 95 % Wilson score interval of a proportion k / n.
Interval wilson95(long long k, long long n);

// The standard normal distribution function.
double normal_cdf(double z);

} // namespace tamblor::lab
