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

// Made in two steps, each on seeds of its own:
// 1. fitted on 250 games of seeds derived from 50000 (12987 positions; 494 s
//    wall time on two threads of the shared two-core machine) with
//      tamblor-lab calibrate --fit --games 250 --seed 50000
// 2. that map checked on 600 games of seed 60000 (31555 positions, 1186 s)
//      tamblor-lab calibrate --games 600 --seed 60000
//    was off by up to 6 points in the middle tenths, so each tenth's mean
//    value was mapped to its observed score, linearly between the tenths:
//    the knots below are the first map's knots and the tenths' means, each
//    with the first map's score carried through that correction.
inline constexpr std::array<CalibrationKnot, 26> Value_Calibration = {{
    {0.0, 0.0},      {0.0001, 0.00},  {0.0235, 1.35},  {0.0413, 2.39},  {0.1644, 14.06},
    {0.2304, 22.58}, {0.2673, 26.91}, {0.3711, 36.78}, {0.3961, 40.03}, {0.4518, 52.83},
    {0.4700, 54.86}, {0.5159, 56.62}, {0.5204, 57.25}, {0.5801, 68.74}, {0.5861, 69.38},
    {0.6463, 71.52}, {0.6717, 72.27}, {0.7232, 77.54}, {0.7862, 83.40}, {0.7980, 84.54},
    {0.8740, 90.55}, {0.9379, 97.71}, {0.9503, 98.31}, {0.9812, 99.80}, {0.9979, 100.00},
    {1.0, 100.0},
}};

} // namespace tamblor
