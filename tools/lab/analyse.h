#pragma once
// `tamblor-lab analyse` and `tamblor-lab hint`: the analysis of recorded
// games, and the value of every legal cell of one position.

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace tamblor::lab {

// Analyses every game of a record file or games log (or game `game` alone,
// from 1). Returns the exit status: 2 when the file cannot be read or a game
// in it cannot be played, naming the line and the token on `err`.
int analyse_command(const std::string& file, std::optional<long long> game, int threads, bool json,
                    std::ostream& out, std::ostream& err);

// `argument` is a position text or the moves of a game from its start.
// Returns 2 when it cannot be read or red is not to place a stone there.
int hint_command(const std::string& argument, bool json, std::ostream& out, std::ostream& err);

} // namespace tamblor::lab
