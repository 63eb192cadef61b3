#pragma once
// How good a position is for red, as an estimated chance to win: a logistic
// function of a few board features whose weights were fitted to the
// outcomes of simulated games (see evaluation_weights.h for how to refit).

#include "game/position.h"

#include <array>
#include <string_view>

namespace tamblor {

inline constexpr int Feature_Count = 18;

using Features = std::array<double, Feature_Count>;
using Weights = std::array<double, Feature_Count>;

// Names of the features in order, for the fitting tool's output.
const std::array<std::string_view, Feature_Count>& feature_names();

// The features of a position; the first is the constant 1.
Features features(const Position& p);

// The chance red wins from here: exact (1, 1/2, 0) when the game is over,
// else the fitted estimate.
double evaluate(const Position& p);
double evaluate(const Position& p, const Weights& w);
// The same for a position where the dice are about to be thrown, by the
// weights fitted to such positions.
double evaluate_turn_end(const Position& p);

} // namespace tamblor
