#pragma once
// Fitted weights of the evaluation, in the order of feature_names().
// Produced by `tamblor-lab fit`: it plays seeded games with the look-ahead
// player, takes every position where red begins a turn and every position
// where the dice are about to be thrown, labels each with the game's outcome
// (won 1, drawn 1/2, lost 0) and fits one logistic regression per kind by
// Newton's method. These came from
//   tamblor-lab fit --player lookahead --games 3000 --seed 4000
// (49098 positions of each kind), played by the look-ahead over one throw
// with the weights of an earlier fit to 2000 games of seed 3000. Paste its
// output here to refit; run again now, it plays the current look-ahead and
// so gives other weights.

#include "game/evaluation.h"

namespace tamblor {

inline constexpr Weights Fitted_Weights = {
    1.19978,     // bias
    0.162711,    // points
    0.179111,    // free neighbours
    0.0976406,   // reachable empty
    -0.0314496,  // dead empty
    3.76427,     // pocket chance
    -0.552572,   // near pockets
    0.000303285, // blue one away
    0.071155,    // blue two away
    6.59132,     // points/reach
    -0.735719,   // frontier chance
    -1.61103,    // reach chance
    0.340173,    // capture next
    -0.00232794, // dead ends
    1.19896,     // stones
    0.00102267,  // red stones
    -0.181435,   // points*stones
    0.729708,    // frontier/reach
};

// For positions where the dice are about to be thrown (the end of a turn).
inline constexpr Weights Turn_End_Weights = {
    0.954732,   // bias
    0.175739,   // points
    0.222788,   // free neighbours
    0.0953514,  // reachable empty
    -0.0659241, // dead empty
    4.39291,    // pocket chance
    -0.520831,  // near pockets
    0.00917844, // blue one away
    0.0657053,  // blue two away
    5.05809,    // points/reach
    -1.06581,   // frontier chance
    -1.74944,   // reach chance
    0.27711,    // capture next
    -0.0148959, // dead ends
    0.954369,   // stones
    -0.0125412, // red stones
    -0.110374,  // points*stones
    0.559883,   // frontier/reach
};

} // namespace tamblor
