#pragma once
// `tamblor-lab position`: reads a position text and describes the position,
// or plays the moves of a game from its start and writes the position text
// they lead to.

#include <ostream>
#include <string>

namespace tamblor::lab {

// text: a position text; moves: record tokens from a new game (used when
// `from_moves`). Returns the exit status: 1 when the text or a move is
// wrong, with the place named on `err`.
int position_command(const std::string& argument, bool from_moves, bool json, std::ostream& out,
                     std::ostream& err);

} // namespace tamblor::lab
