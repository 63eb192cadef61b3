#pragma once
// `tamblor-lab calibrate`: how well the analysis's values predict the
// outcome. Seeded games of the strongest player are played; every position
// of them before a throw or a stone is valued, and the values, sorted into
// tenths, are set against the score the games then reached. With --fit the
// same games fit the monotone map of game/value_calibration.h instead.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace tamblor::lab {

// A position's value (percent, or the raw chance when fitting) and the score
// its game reached: won 1, drawn 1/2, lost 0.
struct ValuedPosition {
    double value = 0;
    double score = 0;
};

struct Tenth {
    long long positions = 0;
    double predicted = 0; // mean value, percent
    double observed = 0;  // mean score, percent
    double difference() const { return observed - predicted; }
};

// The positions sorted into tenths of their value (0-10, ..., 90-100).
std::vector<Tenth> tenths_of(const std::vector<ValuedPosition>& positions);

// Tenths with at least this many positions must lie within this many
// points of their prediction.
inline constexpr long long Checked_Tenth_Positions = 200;
inline constexpr double Calibration_Tolerance = 3.0;
bool tenths_pass(const std::vector<Tenth>& tenths);

struct Knot {
    double chance = 0;
    double score = 0; // percent
};
// The isotonic (pool adjacent violators) fit of score on chance, pooled
// into `bins` equal bins first; the knots in increasing order of chance.
std::vector<Knot> fit_isotonic(std::vector<ValuedPosition> positions, int bins = 16);

// The whole command; returns the exit status (1 when a checked tenth is off).
int calibrate_command(long long games, std::uint64_t seed, int threads, bool fit, bool json,
                      std::ostream& out);

} // namespace tamblor::lab
