#pragma once
// Replays record lines through the position and checks that every move is
// allowed and that the game ends where the line says, with its outcome. A
// line of the games log is read as it stands: its time stamp and its demo
// mark are passed over.

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace tamblor::lab {

struct LineError {
    long long line = 0; // from 1
    std::string token;  // the token at fault; empty when the line is cut short
    std::string message;
};

// What is wrong with one record line; empty when it replays exactly.
std::optional<LineError> check_line(const std::string& line);

struct ReplayReport {
    long long games = 0;
    std::vector<LineError> errors;
};

// Every non-empty line of `in` is one game.
ReplayReport replay(std::istream& in);

} // namespace tamblor::lab
