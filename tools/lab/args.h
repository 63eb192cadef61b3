#pragma once
// The lab's command line as a value: parsing never throws and never exits;
// a bad argument comes back as an error that names it.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tamblor::lab {

enum class Command {
    Help,
    Version,
    Odds,
    Play,
    Duel,
    Replay,
    Fit,
    Position,
    Signature,
    Analyse,
    Hint,
    Calibrate,
};

struct Options {
    Command command = Command::Help;
    std::vector<std::string> players; // play: one, duel: two
    long long games = 1000;
    std::uint64_t seed = 1;
    std::optional<long long> budget_ms;
    int threads = 0; // 0: every core
    std::string record;
    std::string file;     // replay, analyse
    std::string position; // position, hint: a position text, or moves with --moves
    bool moves = false;
    std::optional<long long> game; // analyse: only this game of the file, from 1
    bool fit = false;              // calibrate: fit the map instead of checking it
    bool json = false;
};

struct ArgError {
    std::string argument;
    std::string message;
};

using ParseResult = std::variant<Options, ArgError>;

// args excludes the program name.
ParseResult parse_args(const std::vector<std::string>& args);

std::string help_text();

} // namespace tamblor::lab
