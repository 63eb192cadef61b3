// The command line: where the record lives, help, version and the errors,
// read from argument lists as a shell would pass them.

#include "records/data_file.h"
#include "shell/command_line.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

#include <sys/stat.h>

using namespace tamblor;

namespace tamblor {
// Google Test calls this to print a LaunchRequest when an EXPECT_EQ on two requests fails; the
// scoped enum kind is cast to int because it has no stream operator.
void PrintTo(const LaunchRequest& a, std::ostream* os) {
    *os << "kind " << static_cast<int>(a.kind) << ", folder '" << a.data_folder.toStdString()
        << "', player's folder " << a.player_folder << ", reset settings " << a.reset_settings
        << ", error '" << a.error.toStdString() << "'";
}
} // namespace tamblor

namespace {
// Fixed environment given in the order XDG_DATA_HOME, HOME, working folder, so every case resolves
// the same way whatever the real process environment is; relative --data-dir values resolve
// against "/work/here", so "../up" becomes "/work/up".
const LaunchEnvironment Env{QStringLiteral("/data/xdg"), QStringLiteral("/home/p"),
                            QStringLiteral("/work/here")};

// Builds the request expected for a normal start: kind keeps LaunchRequest's default, and
// player_folder tells whether the folder came from --user-data.
LaunchRequest play(const QString& folder = {}, bool player_folder = false) {
    LaunchRequest a;
    a.data_folder = folder;
    a.player_folder = player_folder;
    return a;
}
// Takes its argument by value and returns the changed copy, so it can wrap play(...) inside the
// table.
LaunchRequest forgetting_settings(LaunchRequest a) {
    a.reset_settings = true;
    return a;
}
// A request with only its kind set, for Help and Version, whose other fields are expected to stay
// at their defaults.
LaunchRequest only(LaunchRequest::Kind kind) {
    LaunchRequest a;
    a.kind = kind;
    return a;
}

// Whole requests are compared, so any field set by mistake fails the case; note that a trailing
// slash is dropped ("/tmp/x/" gives "/tmp/x") and --user-data yields XDG_DATA_HOME plus
// "/tamblor".
TEST(CommandLine, ArgumentListsGiveTheirTask) {
    struct Case {
        QStringList arguments;
        LaunchRequest expected;
    };
    const Case cases[] = {
        {{}, play()},
        {{"--user-data"}, play("/data/xdg/tamblor", true)},
        {{"--data-dir", "/tmp/x"}, play("/tmp/x")},
        {{"--data-dir=/tmp/x/"}, play("/tmp/x")},
        {{"--data-dir", "rel/sub"}, play("/work/here/rel/sub")},
        {{"--data-dir", "../up"}, play("/work/up")},
        {{"--help"}, only(LaunchRequest::Kind::Help)},
        {{"-h"}, only(LaunchRequest::Kind::Help)},
        {{"--version"}, only(LaunchRequest::Kind::Version)},
        // Help wins wherever it stands, even after an unknown option.
        {{"--user-data", "--help"}, only(LaunchRequest::Kind::Help)},
        // Qt's own window-system options are left to Qt.
        {{"-platform", "xcb", "-reverse", "--user-data"}, play("/data/xdg/tamblor", true)},
        {{"--reset-settings"}, forgetting_settings(play())},
        {{"--reset-settings", "--data-dir", "/tmp/x"}, forgetting_settings(play("/tmp/x"))},
    };
    for (const Case& test_case : cases) {
        // Labels each failure with the argument list as typed, joined by spaces.
        SCOPED_TRACE(test_case.arguments.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(read_command_line(test_case.arguments, Env), test_case.expected);
    }
}

// Only a fragment of each reason is checked, plus that the reason fits on one line; "--data-dir="
// with nothing after the sign counts as a missing folder.
TEST(CommandLine, MistakesAreErrorsWithAOneLineReason) {
    struct Case {
        QStringList arguments;
        const char* in_reason;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--user-data", "--verbose"}, "unknown option '--verbose'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--data-dir", "/a", "--user-data"}, "name two different folders"},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.arguments.join(QLatin1Char(' ')).toStdString());
        const LaunchRequest a = read_command_line(test_case.arguments, Env);
        EXPECT_EQ(a.kind, LaunchRequest::Kind::Error);
        EXPECT_TRUE(a.error.contains(QLatin1String(test_case.in_reason))) << a.error.toStdString();
        EXPECT_FALSE(a.error.contains(QLatin1Char('\n')));
    }
}

// The games log stays in the player's data folder wherever the record is,
// unless --data-dir names a folder for both.
TEST(CommandLine, GamesLogGoesToThePlayersFolderUnlessDataDirNamesOne) {
    struct Case {
        QStringList arguments;
        QString expected;
    };
    // No option and --user-data both leave the log in the player's folder; a --data-dir value,
    // made absolute, takes it instead.
    const Case cases[] = {
        {{}, "/data/xdg/tamblor"},
        {{"--user-data"}, "/data/xdg/tamblor"},
        {{"--data-dir", "/tmp/x"}, "/tmp/x"},
        {{"--data-dir", "rel"}, "/work/here/rel"},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.arguments.join(QLatin1Char(' ')).toStdString());
        const LaunchRequest request = read_command_line(test_case.arguments, Env);
        EXPECT_EQ(games_log_folder(request.data_folder, Env), test_case.expected);
    }
}

TEST(CommandLine, PlayersFolderFollowsXdgDataHomeOrFallsBackToLocalShare) {
    struct Case {
        QString xdg;
        QString expected;
    };
    // A trailing slash on XDG_DATA_HOME does not double the separator; empty or relative values
    // fall back to HOME plus "/.local/share/tamblor".
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/tamblor"},
        {"/data/xdg/", "/data/xdg/tamblor"},
        {"", "/home/p/.local/share/tamblor"},
        // A relative value is not a valid base and is passed over.
        {"relative/share", "/home/p/.local/share/tamblor"},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.xdg.toStdString());
        EXPECT_EQ(player_data_folder({test_case.xdg, "/home/p", "/work/here"}), test_case.expected);
    }
}

// Without HOME and XDG_DATA_HOME the player's folder cannot be found; the
// root of the file system is nobody's data folder.
TEST(CommandLine, PlayersFolderWithoutHomeOrXdgDataHomeIsRefused) {
    struct Case {
        QString xdg;
        QString home;
        QString expected; // empty: refused
    };
    // An empty expected folder means refused, and even then --user-data still reads as a start
    // with player_folder set and an empty folder, leaving the refusal to the caller.
    const Case cases[] = {
        {"", "", ""},
        {"relative/share", "", ""},
        {"", "relative/home", ""},
        {"/data/xdg", "", "/data/xdg/tamblor"},
        {"", "/home/p", "/home/p/.local/share/tamblor"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("XDG_DATA_HOME '" + c.xdg.toStdString() + "', HOME '" + c.home.toStdString() +
                     "'");
        const LaunchEnvironment env{c.xdg, c.home, "/work/here"};
        EXPECT_EQ(player_data_folder(env), c.expected);
        EXPECT_EQ(read_command_line({"--user-data"}, env), play(c.expected, true));
    }
}

// The same from the process's own environment: one line on standard error
// and status 1, as for any folder of the record that cannot be used.
TEST(CommandLine, UserDataWithoutHomeOrXdgDataHomeEndsWithStatus1) {
    // run_command_line reads the real process environment, so both variables are saved, removed,
    // and restored before the checks run; an XDG_DATA_HOME that was unset stays unset.
    const QByteArray home = qgetenv("HOME");
    const QByteArray xdg = qgetenv("XDG_DATA_HOME");
    qunsetenv("HOME");
    qunsetenv("XDG_DATA_HOME");
    QByteArray program("tamblor");
    QByteArray option("--user-data");
    // argv is null-terminated like the one main receives; the QByteArrays own the writable buffers
    // the char pointers need.
    char* argv[] = {program.data(), option.data(), nullptr};
    QString data_folder;
    // The result is the exit status when the program must stop, and std::nullopt when it may go
    // on; data_folder is filled only in the second case.
    const std::optional<int> end = run_command_line(2, argv, data_folder);
    qputenv("HOME", home);
    if (!xdg.isEmpty())
        qputenv("XDG_DATA_HOME", xdg);
    EXPECT_EQ(end, std::optional<int>(1));
    EXPECT_TRUE(data_folder.isEmpty());
    // Guards against an empty HOME being taken as "/" and a folder being created under the root.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/.local/share/tamblor")))
        << "nothing is made at the root";
}

// Every option must appear in the help text, and the version line must start with the program name
// followed by a number of the form major.minor.
TEST(CommandLine, HelpNamesEveryOptionAndVersionFollowsTheConvention) {
    for (const char* option :
         {"--data-dir", "--user-data", "--reset-settings", "--help", "--version"})
        EXPECT_TRUE(help_text().contains(QLatin1String(option))) << option;
    EXPECT_TRUE(help_text().startsWith(QLatin1String("Usage: tamblor")));
    EXPECT_TRUE(version_text().contains(QRegularExpression(QStringLiteral("^tamblor \\d+\\.\\d+"))))
        << version_text().toStdString();
}

} // namespace

// A folder named with bytes that are no text (a Latin-1 "café") is found by
// those bytes, and the record is kept in it.
TEST(CommandLine, ADataFolderNamedWithBytesThatAreNoTextIsUsed) {
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    // The folder is made from raw bytes with mkdir, bypassing QString, so its name need not be
    // valid text in the local encoding.
    const QByteArray folder = QFile::encodeName(top.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    QByteArray program("tamblor");
    QByteArray option("--data-dir");
    // A separate copy so argv gets its own writable buffer for the value.
    QByteArray value = folder;
    char* argv[] = {program.data(), option.data(), value.data(), nullptr};
    QString data_folder;
    EXPECT_EQ(run_command_line(3, argv, data_folder), std::nullopt);
    ASSERT_FALSE(data_folder.isEmpty());

    // Any notice the data file raises fails the test, because loading and saving in this folder
    // should go through without complaint.
    DataFile file(data_folder,
                  [](const RecordNotice& n) { ADD_FAILURE() << n.stderr_line().toStdString(); });
    file.Datei_Laden();
    ASSERT_TRUE(file.Datei_Schreiben(Record{1, 0, 0, 1, 0, 5000, 3}));
    struct stat st {};
    // Checking with stat on the original bytes proves that data_folder, held as a QString,
    // converted back to exactly those bytes when the file was written.
    EXPECT_EQ(::stat((folder + "/Tamblor_.dat").constData(), &st), 0)
        << "the record is in the folder named by those bytes";
}
