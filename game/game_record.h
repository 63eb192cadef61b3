#pragma once
// A game as the moves it was played with: the throws and the red stones in
// order, and at the end the outcome with the red score and the blue stones.
// One line of text holds it, the same for the lab's record files and the
// games log:
//
//   t125 r55 r56 t349 r45 r46 ... =W:14:9
//
// tABC is a throw (die 1, 2, 3), rCR a red stone (column, row), and the last
// token =O:RED:BLUE the outcome (W, L or D), the red score and the number of
// blue stones. Tokens are separated by one space. A game in progress has
// no outcome token yet.
//
// A line of the games log puts a UTC time stamp and a space before it and,
// for a game the demo played in, " demo" after it:
//
//   2026-12-13T14:05:09Z t125 r55 ... =L:8:11 demo

#include "game/position.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tamblor {

using RecordMove = std::variant<Throw, Cell>;

// What is wrong with a line: the token at fault (empty when the line is cut
// short) and why.
struct RecordError {
    std::string token;
    std::string message;
    bool operator==(const RecordError&) const = default;
};

struct GameRecord {
    std::vector<RecordMove> moves;
    Outcome outcome = Outcome::None; // None while the game goes on
    Counts counts;                   // at the end; red score and blue stones

    // The game in progress notes each action as it happens.
    void thrown(const Throw& t) { moves.emplace_back(t); }
    void placed(Cell c) { moves.emplace_back(c); }
    void clear() { *this = GameRecord(); }
    // The whole line of the game, ended with outcome o and counts c.
    std::string finished(Outcome o, const Counts& c) const;

    // The record line, without a newline.
    std::string to_line() const;
    // Reads a record line: every token well formed and an outcome last. It
    // does not play the moves; replay() does.
    static std::variant<GameRecord, RecordError> parse_line(std::string_view line);

    // Reads the moves of a game in progress: move tokens, and an outcome
    // token last only if the line has one.
    static std::variant<GameRecord, RecordError> parse_moves(std::string_view line);

    // Plays the moves from a new game, each one checked as the rules do,
    // and returns the position after the last; the outcome is not looked at.
    std::variant<Position, RecordError> play() const;
    // Plays the moves from a new game and checks that each one is allowed,
    // that the game ends exactly at the outcome token and with that outcome.
    // The final position, or the first fault.
    std::variant<Position, RecordError> replay() const;

    bool operator==(const GameRecord&) const = default;
};

std::string throw_token(const Throw& t);
std::string stone_token(Cell c);
std::string outcome_token(Outcome o, const Counts& c);

// Why a move was refused, in words for a report.
std::string refusal_text(Refusal r);

// A line of the games log.
struct LoggedGame {
    std::string time_stamp; // as written, "YYYY-MM-DDThh:mm:ssZ"
    GameRecord record;
    bool demo = false;
    bool operator==(const LoggedGame&) const = default;
};

// The time stamp of a log line: UTC, ISO 8601, whole seconds.
std::string log_time_stamp(std::chrono::system_clock::time_point when);
// A whole log line, without the newline, for a finished game's record line.
std::string log_line(std::chrono::system_clock::time_point when, std::string_view record_line,
                     bool demo);
// Reads a log line. A plain record line (no time stamp, no " demo") is read
// too, with an empty time stamp, so one reader serves both kinds of file.
std::variant<LoggedGame, RecordError> parse_log_line(std::string_view line);

} // namespace tamblor
