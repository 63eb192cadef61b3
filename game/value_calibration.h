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

// Not fitted yet: the identity.
inline constexpr std::array<CalibrationKnot, 2> Value_Calibration = {{
    {0.0, 0.0},
    {1.0, 100.0},
}};

} // namespace tamblor
