#pragma once
// The games log: one line for every game that ended, appended to
// `games.log` in the player's data folder. The line is a UTC time stamp, a
// space and the game's record line, with " demo" after a game the demo
// played in (game/game_record.h has the format).
//
// Two running copies may end games at the same moment, a copy may be killed
// at any time, and the name may stand for something else than a file, so:
// only a regular file is written, never through a symbolic link; each line
// goes out in one write to the end of the file while the file is locked;
// a write that the system cuts short is taken back, so only whole lines
// stay; a line never glues onto a damaged last line. Reading reports each
// damaged line with its number and reads on.

#include "game/game_record.h"

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace tamblor {

inline constexpr std::string_view Games_Log_Name = "games.log";

class GamesLog {
public:
    // The log in `folder`; the folder is made when the first line is written.
    explicit GamesLog(std::string folder);

    const std::string& folder() const { return m_folder; }
    std::string path() const;

    // Appends `line` and a newline. Empty on success, else the reason
    // (nothing, or nothing but a line break before it, was written then).
    std::string append(std::string_view line) const;

    // Appends the record line of a game that ended now, stamped with the
    // time and marked when the demo played in it.
    std::string append_game(
        std::string_view record_line, bool demo,
        std::chrono::system_clock::time_point when = std::chrono::system_clock::now()) const;

private:
    std::string m_folder;
};

struct LogProblem {
    long long line = 0; // from 1
    std::string message;
    bool operator==(const LogProblem&) const = default;
};

struct LogContents {
    std::vector<LoggedGame> games;
    std::vector<LogProblem> problems;
    std::string error; // the file could not be read at all
};

// Reads log text: every complete line that is a well-formed log line is a
// game; a damaged one, and a last line without its newline (a write cut
// short), is a problem and skipped. Blank lines are passed over.
LogContents read_games_log_text(std::string_view text);
// Reads the log file at `path`; a missing file is an empty log.
LogContents read_games_log(const std::string& path);

} // namespace tamblor
