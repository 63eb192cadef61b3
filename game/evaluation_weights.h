#pragma once
// Fitted weights of the evaluation, in the order of feature_names().
// Produced by `tamblor-lab fit`: it plays seeded games with the look-ahead
// player, takes every position where red begins a turn, labels it with the
// game's outcome (won 1, drawn 1/2, lost 0) and fits a logistic regression
// by Newton's method. These came from
//   tamblor-lab fit --player lookahead --games 1000 --seed 3000
// (16385 positions); paste its output here to refit.

#include "game/evaluation.h"

namespace tamblor {

inline constexpr Weights Fitted_Weights = {
    2.52842, 0.128719, 0.194329,  -0.0305163, -0.0596999,
    5.72765, -0.98483, 0.0278985, 0.0636085,  5.4802,
};

} // namespace tamblor
