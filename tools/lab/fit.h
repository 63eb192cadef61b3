#pragma once
// Fits the evaluation weights: logistic regression of the outcome of
// seeded games on the features of every position where red begins a turn.

#include "game/evaluation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tamblor::lab {

struct Sample {
    Features f;
    double outcome = 0; // won 1, drawn 1/2, lost 0
};

// Newton's method on the mean log-likelihood with a small ridge term.
Weights fit_logistic(const std::vector<Sample>& samples, int iterations = 25);

// Plays the games and fits; the C++ text of the weights to paste.
std::string fit_command(const std::string& player, long long games, std::uint64_t seed,
                        int threads);

} // namespace tamblor::lab
