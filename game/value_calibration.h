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

// Fitted on 2000 games of seeds derived from 80000 (105 450 positions;
// 724 s wall time on two threads of the two-core machine) with
//   tamblor-lab calibrate --fit --games 2000 --seed 80000
// (the last knot is the map's pin at 1, written out).
inline constexpr std::array<CalibrationKnot, 17> Value_Calibration = {{
    {0.0, 0.0},
    {0.0003, 0.05},
    {0.0625, 4.69},
    {0.2705, 27.25},
    {0.4087, 43.82},
    {0.4735, 52.54},
    {0.5168, 54.89},
    {0.5792, 62.29},
    {0.6328, 66.66},
    {0.7071, 75.93},
    {0.7867, 83.13},
    {0.8677, 89.98},
    {0.9387, 96.09},
    {0.9835, 99.56},
    {0.9982, 100.00},
    {1.0000, 100.00},
    {1.0, 100.0},
}};

} // namespace tamblor
