#pragma once
// The program's command line: where the record lives, help and version.
// Started without options the record stays in the working folder; the
// desktop entry asks for the player's data folder instead, so that a start
// from a menu does not write into whatever folder the launcher chose.

#include <QString>
#include <QStringList>

#include <optional>

namespace tamblor {

struct LaunchRequest {
    enum class Kind { Play, Help, Version, Error };
    Kind kind = Kind::Play;
    // Play: the folder of the record, empty for the working folder.
    QString data_folder;
    // Play: the folder is the player's data folder, made when missing.
    bool player_folder = false;
    // Play: the player's settings are forgotten, the start is the first one.
    bool reset_settings = false;
    // Error: the reason, one line.
    QString error;

    bool operator==(const LaunchRequest&) const = default;
};

// What the data folder depends on besides the arguments.
struct LaunchEnvironment {
    QString xdg_data_home;  // $XDG_DATA_HOME, maybe empty
    QString home;           // $HOME
    QString working_folder; // the working folder, for relative folder names
};

// The player's data folder: $XDG_DATA_HOME/tamblor, or ~/.local/share/tamblor
// when that variable is unset, empty or not an absolute path; empty when
// neither it nor HOME is an absolute path.
QString player_data_folder(const LaunchEnvironment& env);

// The folder of the games log: the folder --data-dir names, else the
// player's data folder, wherever the record lives. `data_folder` is the
// record's folder as the command line gave it (empty for the working
// folder; the player's data folder for --user-data).
QString games_log_folder(const QString& data_folder, const LaunchEnvironment& env);
// The same with the process's environment, for the data folder that
// run_command_line returned.
QString games_log_folder(const QString& data_folder);

// Reads the arguments after the program's name. Qt's own options for the
// window system (-platform xcb, -display :1, ...) are passed over.
LaunchRequest read_command_line(const QStringList& arguments, const LaunchEnvironment& env);

QString help_text();
QString version_text();

// For main: reads the process's command line, prints help, version or the
// error, and makes the player's data folder when it is asked for. Returns the
// exit code when the program is to end here; otherwise the folder of the
// record (empty for the working folder) is in data_folder.
// reset_settings, when given, tells whether --reset-settings was asked for.
std::optional<int> run_command_line(int argc, char** argv, QString& data_folder,
                                    bool* reset_settings = nullptr);

} // namespace tamblor
