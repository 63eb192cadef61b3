#pragma once
// The map from the look-ahead's estimated chance to win (0..1) to red's
// expected score in percent (a draw counts a half), piecewise linear through
// these knots and pinned at (0, 0) and (1, 100). Fitted by isotonic
// regression to the outcomes of seeded games of the look-ahead player with
//   tamblor-lab calibrate --fit --games G --seed S
// which prints this table; check it on other seeds with
//   tamblor-lab calibrate --games N --seed S

#include <array>

namespace tamblor {

struct CalibrationKnot {
    double chance = 0;
    double score = 0;
};

// Fitted on 250 games of seeds derived from 50000 (12987 positions; 494 s
// wall time on two threads of the shared two-core machine):
// tamblor-lab calibrate --fit --games 250 --seed 50000: 12987 positions, 494 s
inline constexpr std::array<CalibrationKnot, 17> Value_Calibration = {{
    {0.0, 0.0},
    {0.0001, 0.00},
    {0.0413, 2.59},
    {0.2304, 21.98},
    {0.3961, 37.42},
    {0.4700, 49.57},
    {0.5159, 52.16},
    {0.5801, 65.23},
    {0.6463, 72.72},
    {0.7232, 79.93},
    {0.7980, 86.31},
    {0.8740, 91.63},
    {0.9379, 97.97},
    {0.9812, 99.82},
    {0.9979, 100.00},
    {1.0000, 100.00},
    {1.0, 100.0},
}};

} // namespace tamblor
