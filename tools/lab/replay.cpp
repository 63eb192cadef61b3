#include "replay.h"

#include "game_run.h"

#include <sstream>

namespace tamblor::lab {

namespace {

int digit(char c) {
    return c >= '0' && c <= '9' ? c - '0' : -1;
}

std::string refusal_text(Refusal r) {
    switch (r) {
    case Refusal::None:
        return "";
    case Refusal::GameOver:
        return "the game was already over";
    case Refusal::NotDiceTurn:
        return "a throw while red is to place a stone";
    case Refusal::NotPlayerTurn:
        return "a red stone while the dice are to throw";
    case Refusal::InvalidThrow:
        return "a value that is not on its die";
    case Refusal::OffBoard:
        return "a cell off the board";
    case Refusal::Occupied:
        return "the cell holds a stone";
    case Refusal::NoRedNeighbour:
        return "the cell is not next to a red stone";
    }
    return "refused";
}

// Applies one move token; the refusal text, or empty.
std::string apply_token(Position& p, const std::string& token) {
    if (token.size() == 4 && token[0] == 't') {
        const int a = digit(token[1]), b = digit(token[2]), c = digit(token[3]);
        if (a < 0 || b < 0 || c < 0)
            return "a throw needs three digits";
        const Throw t{static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                      static_cast<std::uint8_t>(c)};
        return refusal_text(p.throw_dice(t).refusal);
    }
    if (token.size() == 3 && token[0] == 'r') {
        const int k = digit(token[1]), r = digit(token[2]);
        if (k < 0 || r < 0)
            return "a red stone needs two digits";
        return refusal_text(p.place(Cell(k, r)).refusal);
    }
    return "not a move (tABC or rCR) nor an outcome (=W:RED:BLUE)";
}

} // namespace

std::optional<LineError> check_line(const std::string& line) {
    std::istringstream words(line);
    std::string token;
    Position p;
    const auto error = [](std::string t, std::string m) {
        return LineError{0, std::move(t), std::move(m)};
    };
    while (words >> token) {
        if (token.starts_with("=")) {
            if (!p.over())
                return error(token, "the game is not over at this point");
            const std::string expected = outcome_token(p.outcome(), p.counts());
            if (token != expected)
                return error(token, "the replayed outcome is " + expected);
            if (words >> token)
                return error(token, "a token after the outcome");
            return std::nullopt;
        }
        if (p.over())
            return error(token, "the game was already over");
        if (const std::string why = apply_token(p, token); !why.empty())
            return error(token, why);
    }
    return error("", "the line ends without an outcome");
}

ReplayReport replay(std::istream& in) {
    ReplayReport report;
    std::string line;
    for (long long n = 1; std::getline(in, line); ++n) {
        if (line.find_first_not_of(" \t\r") == std::string::npos)
            continue;
        ++report.games;
        if (auto e = check_line(line)) {
            e->line = n;
            report.errors.push_back(*e);
        }
    }
    return report;
}

} // namespace tamblor::lab
