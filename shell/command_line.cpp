/*
 * Parses the program's arguments into a LaunchRequest and, for main, acts on it. read_command_line
 * takes the environment as a LaunchEnvironment instead of reading it, so it and player_data_folder
 * can be checked with any HOME, XDG_DATA_HOME and working folder. run_command_line supplies the
 * process's environment and decodes argv from the local encoding. It swaps a folder whose bytes do
 * not survive decoding for a descriptor path, prints help, version or an error, and finally checks
 * the folder or makes it. Only a Play request with a usable folder returns no exit code.
 */
#include "shell/command_line.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstdlib>

#include <fcntl.h>

namespace tamblor {

namespace {
const QString Program_Name = QStringLiteral("tamblor");
const QString Folder_Option = QStringLiteral("--data-dir");
const QString User_Data_Option = QStringLiteral("--user-data");
const QString Reset_Settings_Option = QStringLiteral("--reset-settings");

// Qt's own options, taken out of the arguments by the application object;
// the first group takes a value.
constexpr std::array Qt_Options_With_Value = {"-platform",
                                              "-platformpluginpath",
                                              "-platformtheme",
                                              "-plugin",
                                              "-qwindowgeometry",
                                              "-qwindowicon",
                                              "-qwindowtitle",
                                              "-display",
                                              "-geometry",
                                              "-style",
                                              "-stylesheet",
                                              "-session",
                                              "-name",
                                              "-title"};
constexpr std::array Qt_Switches = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

// The comparison is exact and case-sensitive: "-Platform" or "-platform=x" is not matched and
// falls through to the unknown-option error.
template <class List> bool contains_word(const List& list, const QString& word) {
    for (const char* entry : list)
        if (word == QLatin1String(entry))
            return true;
    return false;
}

LaunchRequest failure(const QString& reason) {
    LaunchRequest a;
    a.kind = LaunchRequest::Kind::Error;
    a.error = reason;
    return a;
}

// Relative names are resolved against the working folder recorded in env, not the process's own;
// cleanPath drops . and .. parts, so "../r" from "/w/g" becomes "/w/r". An absolute folder keeps
// its path, only cleaned.
QString absolute_folder(const QString& folder, const LaunchEnvironment& env) {
    return QDir::cleanPath(QDir(env.working_folder).absoluteFilePath(folder));
}
} // namespace

QString player_data_folder(const LaunchEnvironment& env) {
    // Each variable counts only when it is absolute. With both unset, empty or relative there is
    // no folder, and the empty result makes check_folder refuse --user-data.
    if (!QDir::isAbsolutePath(env.xdg_data_home) && !QDir::isAbsolutePath(env.home))
        return {};
    // Example: XDG_DATA_HOME "data" with HOME "/home/p" gives "/home/p/.local/share/tamblor",
    // since the relative XDG value is passed over.
    const QString base = QDir::isAbsolutePath(env.xdg_data_home)
                             ? env.xdg_data_home
                             : QDir(env.home).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(base).filePath(Program_Name));
}

QString games_log_folder(const QString& data_folder, const LaunchEnvironment& env) {
    // An empty data_folder means the record lives in the working folder, and the log then goes to
    // the player's data folder; that folder is itself empty when it cannot be found.
    return data_folder.isEmpty() ? player_data_folder(env) : data_folder;
}

LaunchRequest read_command_line(const QStringList& arguments, const LaunchEnvironment& env) {
    LaunchRequest request;
    std::optional<QString> folder;
    bool player_folder = false;
    // Arguments are read left to right, and the first help, version or error ends the scan:
    // "--help --bogus" asks for help, while "--bogus --help" fails on --bogus.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            request.kind = LaunchRequest::Kind::Help;
            return request;
        }
        if (arg == QLatin1String("--version")) {
            request.kind = LaunchRequest::Kind::Version;
            return request;
        }
        if (arg == User_Data_Option) {
            player_folder = true;
        } else if (arg == Reset_Settings_Option) {
            request.reset_settings = true;
        } else if (arg == Folder_Option || arg.startsWith(Folder_Option + QLatin1Char('='))) {
            QString value;
            if (arg == Folder_Option) {
                if (i + 1 >= arguments.size())
                    return failure(Folder_Option + QStringLiteral(" needs a folder"));
                value = arguments[++i];
            } else {
                value = arg.mid(Folder_Option.size() + 1);
            }
            if (value.isEmpty())
                return failure(Folder_Option + QStringLiteral(" needs a folder"));
            folder = value;
        } else if (contains_word(Qt_Options_With_Value, arg)) {
            // Skips the option's value; when the option is the last argument, the loop simply
            // ends.
            ++i;
        } else if (contains_word(Qt_Switches, arg)) {
            continue;
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            return failure(QStringLiteral("unknown option '%1'").arg(arg));
        } else {
            return failure(QStringLiteral("unexpected argument '%1'").arg(arg));
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (folder && player_folder)
        return failure(Folder_Option + QStringLiteral(" and ") + User_Data_Option +
                       QStringLiteral(" name two different folders"));
    if (folder)
        request.data_folder = absolute_folder(*folder, env);
    // Only one of these two branches can run, since naming both folders already failed above.
    if (player_folder) {
        request.data_folder = player_data_folder(env);
        request.player_folder = true;
    }
    return request;
}

QString help_text() {
    return QStringLiteral("Usage: tamblor [OPTION]\n"
                          "Red stones against three special dice.\n"
                          "\n"
                          "The record Tamblor_.dat is kept in the working folder unless an option\n"
                          "names another one.\n"
                          "\n"
                          "  --data-dir DIR   keep the record in the folder DIR\n"
                          "  --user-data      keep the record in the player's data folder,\n"
                          "                   $XDG_DATA_HOME/tamblor (by default\n"
                          "                   ~/.local/share/tamblor), made when missing\n"
                          "  --reset-settings forget the language chosen in earlier runs and\n"
                          "                   start as on the very first start\n"
                          "  -h, --help       show this help and exit\n"
                          "      --version    show the version and exit\n");
}

QString version_text() {
    return QStringLiteral("tamblor %1\n").arg(QStringLiteral(TAMBLOR_VERSION));
}

namespace {
void write_out(std::FILE* stream, const QString& text) {
    // Written in the local encoding, the same one the arguments were decoded from.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

LaunchEnvironment process_environment() {
    // HOME as it is set: the toolkit's home folder falls back to the root.
    return {qEnvironmentVariable("XDG_DATA_HOME"), qEnvironmentVariable("HOME"),
            QDir::currentPath()};
}

// The bytes of the last folder named with --data-dir, as the system passed
// them; empty when none was named.
QByteArray folder_argument(int argc, char** argv) {
    // Reads argv itself because the parsed list holds argv decoded as text, and any bytes that did
    // not decode are lost there. Only the two forms read_command_line accepts are matched.
    const QByteArray option = Folder_Option.toLatin1();
    QByteArray folder;
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == option && i + 1 < argc)
            folder = argv[++i];
        else if (arg.startsWith(option + '='))
            folder = arg.mid(option.size() + 1);
    }
    return folder;
}

// A folder name that is not valid text in the system's encoding (or a
// relative one inside such a folder) does not survive the trip through a
// text. The folder is then opened by its bytes and named by the descriptor
// from then on, which leads to the same folder.
QString folder_by_bytes(const QString& folder, const QByteArray& bytes) {
    // There is nothing to do when no --data-dir was given, or when the bytes come back unchanged
    // through decoding and encoding and the decoded folder exists.
    if (bytes.isEmpty() ||
        (QFile::encodeName(QFile::decodeName(bytes)) == bytes && QFileInfo(folder).isDir()))
        return folder;
    // O_PATH opens the folder only to name it, without needing read access, and O_CLOEXEC keeps
    // the descriptor from child processes. Relative bytes resolve against the process's working
    // folder, just as absolute_folder resolves the text form.
    const int fd = ::open(bytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    // If the open fails, the text form stays and check_folder judges it.
    if (fd < 0)
        return folder;
    // The descriptor stays open for the rest of the process, so this path goes on naming the same
    // folder.
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

// The folder of the record must be there before the game starts: a missing
// folder named by the player is a typing error, the player's data folder is
// made.
std::optional<QString> check_folder(const LaunchRequest& request) {
    // Without either variable there is no player's folder to find; the root
    // of the file system is nobody's.
    if (request.player_folder && request.data_folder.isEmpty())
        return User_Data_Option + QStringLiteral(" needs HOME or XDG_DATA_HOME to find the "
                                                 "player's data folder, and neither is set to a "
                                                 "full path");
    // With no folder named, the record uses the working folder, which is not checked.
    if (request.data_folder.isEmpty())
        return std::nullopt;
    // Only the player's folder is made, together with any missing parents; a folder named by
    // --data-dir must already exist.
    if (request.player_folder && !QDir().mkpath(request.data_folder))
        return QStringLiteral("cannot make the folder %1").arg(request.data_folder);
    if (!QFileInfo(request.data_folder).isDir())
        return QStringLiteral("no such folder: %1").arg(request.data_folder);
    return std::nullopt;
}
} // namespace

QString games_log_folder(const QString& data_folder) {
    return games_log_folder(data_folder, process_environment());
}

std::optional<int> run_command_line(int argc, char** argv, QString& data_folder,
                                    bool* reset_settings) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    LaunchRequest request = read_command_line(arguments, process_environment());
    // The player's folder comes from the environment rather than from an argument, so there are no
    // bytes to recover for it.
    if (request.kind == LaunchRequest::Kind::Play && !request.player_folder)
        request.data_folder = folder_by_bytes(request.data_folder, folder_argument(argc, argv));
    switch (request.kind) {
    case LaunchRequest::Kind::Help:
        write_out(stdout, help_text());
        return EXIT_SUCCESS;
    case LaunchRequest::Kind::Version:
        write_out(stdout, version_text());
        return EXIT_SUCCESS;
    case LaunchRequest::Kind::Error:
        write_out(stderr, Program_Name + QStringLiteral(": ") + request.error +
                              QStringLiteral(" (try 'tamblor --help')\n"));
        // Exit code 2 marks a mistake in the arguments, kept apart from EXIT_FAILURE for a folder
        // that cannot be used.
        return 2;
    case LaunchRequest::Kind::Play:
        break;
    }
    if (const auto error = check_folder(request)) {
        write_out(stderr, Program_Name + QStringLiteral(": ") + *error + QLatin1Char('\n'));
        return EXIT_FAILURE;
    }
    data_folder = request.data_folder;
    // A caller that does not need the answer passes null.
    if (reset_settings)
        *reset_settings = request.reset_settings;
    return std::nullopt;
}

} // namespace tamblor
