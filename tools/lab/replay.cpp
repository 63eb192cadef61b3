#include "replay.h"

#include "game/game_record.h"

namespace tamblor::lab {

// The line number is left at 0 here; replay fills it in.
std::optional<LineError> check_line(const std::string& line) {
    const auto parsed = parse_log_line(line);
    if (const auto* e = std::get_if<RecordError>(&parsed))
        return LineError{0, e->token, e->message};
    const auto replayed = std::get<LoggedGame>(parsed).record.replay();
    if (const auto* e = std::get_if<RecordError>(&replayed))
        return LineError{0, e->token, e->message};
    return std::nullopt;
}

ReplayReport replay(std::istream& in) {
    ReplayReport report;
    std::string line;
    for (long long n = 1; std::getline(in, line); ++n) {
        // Lines of only spaces, tabs or carriage returns are not counted as games, but they still
        // advance the line number n.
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
