#pragma once
// Fitted weights of the evaluation, in the order of feature_names().
// Produced by `tamblor-lab fit`: it plays seeded games with the look-ahead
// player, takes every position where red begins a turn, labels it with the
// game's outcome (won 1, drawn 1/2, lost 0) and fits a logistic regression
// by Newton's method. Paste its output here to refit.

#include "game/evaluation.h"

namespace tamblor {

inline constexpr Weights Fitted_Weights = {
    2.3376,  0.0925647, 0.133364, -0.0270041, -0.0387474,
    5.55788, 0.165288,  0.100797, 0.0564388,  5.67153,
};

} // namespace tamblor
