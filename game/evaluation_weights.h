#pragma once
// Fitted weights of the evaluation, in the order of feature_names().
// Produced by `tamblor-lab fit`: it plays seeded games with the look-ahead
// player, takes every position where red begins a turn, labels it with the
// game's outcome (won 1, drawn 1/2, lost 0) and fits a logistic regression
// by Newton's method. Paste its output here to refit.

#include "game/evaluation.h"

namespace tamblor {

inline constexpr Weights Fitted_Weights = {
    1.44127, 0.0859383, 0.134067, -0.022729, -0.0252129,
    4.52585, 0.580137,  0.200834, 0.0564388, 4.81672,
};

} // namespace tamblor
