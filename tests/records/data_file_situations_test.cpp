// The data file among the things a folder may hold at its name, and among
// the permissions a player may lack. Where permissions count, the case runs
// in a child process as an ordinary user: root passes every permission
// check.

#include "records/data_file.h"
#include "support/test_names.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include <functional>
#include <optional>

using namespace tamblor;
using Kind = RecordNotice::Kind;

namespace {

// The same number serves as both user and group id: run_as_player passes it to setgid and setuid,
// and folder_without_read_permission passes it to chown for both owner and group.
constexpr uid_t Player = 65534; // nobody
// Seven values, each ended by CR LF. Stored_Record holds the same seven numbers, so a load of
// these bytes is expected to give Stored_Record.
const QByteArray Stored("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n");
const Record Stored_Record{12, 7, 3, 22, 40, 4960, -17};
// Differs from Stored_Record in four of its seven fields (12→13, 22→23, 4960→5000, -17→9), so the
// bytes left at the name show whether this record or the stored one was written last.
const Record Saved_Record{13, 7, 3, 23, 40, 5000, 9};

// Builds expectations through encode_record itself, so a check compares against the encoding the
// code writes rather than a hand-typed copy.
QByteArray stored_bytes(const Record& record) {
    return QByteArray::fromStdString(encode_record(record));
}

// Turns each notice kind into a short text so that expected notices can be written in the tables
// as plain strings and compared as a list.
QString kind_name(Kind kind) {
    switch (kind) {
    case Kind::InUse:
        return QStringLiteral("in use");
    case Kind::UnusableName:
        return QStringLiteral("unusable name");
    case Kind::NotReadable:
        return QStringLiteral("not readable");
    case Kind::KeptAside:
        return QStringLiteral("kept aside");
    case Kind::LeftUntouched:
        return QStringLiteral("left untouched");
    case Kind::WriteProtected:
        return QStringLiteral("read only");
    case Kind::SaveFailed:
        return QStringLiteral("save failed");
    case Kind::TornKeptAside:
        return QStringLiteral("torn, kept aside");
    case Kind::NoLock:
        return QStringLiteral("no lock");
    case Kind::FolderUnusable:
        return QStringLiteral("folder unusable");
    case Kind::GamesNotSaved:
        return QStringLiteral("games not saved");
    case Kind::ReplacedAside:
        return QStringLiteral("replaced, kept aside");
    }
    // Reached only for a value outside the listed kinds; an empty text then shows up as a mismatch
    // in the compared string.
    return {};
}

// What a start and one save did, as one text to compare.
QString run_game(const QString& folder) {
    // Notices arrive through the callback in the order they are raised, and the joined list keeps
    // that order.
    QStringList notices;
    DataFile file(folder, [&notices](const RecordNotice& n) { notices << kind_name(n.kind); });
    // One load and one save stand for a whole run: the start, then a finished game.
    const Record loaded = file.Datei_Laden();
    const bool saved = file.Datei_Schreiben(Saved_Record);
    // The same format is built from a Situation in the test body, so a mismatch prints both full
    // texts; CR LF becomes a space to keep the loaded record on one line.
    return QStringLiteral("notices [%1], loaded %2, save %3")
        .arg(notices.join(QStringLiteral(", ")),
             QString::fromStdString(encode_record(loaded))
                 .replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
             saved ? QStringLiteral("ok") : QStringLiteral("failed"));
}

// Runs `game` in a child process that has given up root; what it returns.
QString run_as_player(const std::function<QString()>& game) {
    // The pipe carries the child's result text back, because nothing the child does in its own
    // memory reaches the parent.
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return QStringLiteral("<no pipe>");
    // After fork, the child's DataFile, notices and lock all belong to the child alone; the parent
    // only reads its text and its exit code.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        // Stays 1, and so reads as a failure in the parent, unless both ids were dropped and the
        // whole text was written.
        int code = 1;
        // setgid comes first because once setuid has left root the process may no longer change
        // its group.
        if (::setgid(Player) == 0 && ::setuid(Player) == 0) {
            const QByteArray text = game().toUtf8();
            // A short write counts as failure, so a truncated text is never taken for a real
            // outcome.
            code = ::write(pipe_ends[1], text.constData(), static_cast<size_t>(text.size())) ==
                           text.size()
                       ? 0
                       : 1;
        }
        ::_exit(code);
    }
    ::close(pipe_ends[1]);
    // The read loop ends at end of file, which comes only once every write end is closed: the
    // parent closes its own above, and the child's closes at its _exit.
    QByteArray text;
    char buffer[512];
    ssize_t n;
    // Reading before waitpid matters: a child whose text exceeds the pipe's buffer would block on
    // write while the parent waited for it to exit.
    while ((n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, n);
    ::close(pipe_ends[0]);
    // A child killed by a signal leaves no exit code; WIFEXITED catches that case as well.
    int status = 0;
    ::waitpid(child, &status, 0);
    // The marker text never equals an expected outcome, so a child that failed makes the
    // comparison fail with a readable reason.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<the player's process failed>");
    return QString::fromUtf8(text);
}

QString run_game_as_player(const QString& folder) {
    return run_as_player([&folder] { return run_game(folder); });
}

// What stands at a path: the bytes of a regular file, else its kind.
QByteArray what_is_at(const QString& path) {
    // lstat looks at the name itself, so a symbolic link is seen as a link before anything follows
    // it.
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    if (::lstat(p.constData(), &st) != 0)
        return "<missing>";
    // stat follows the link; after success st describes the target, so a link to a directory reads
    // "<directory>". errno is read straight after the failed stat, with ELOOP meaning a loop or an
    // over-long chain.
    if (S_ISLNK(st.st_mode) && ::stat(p.constData(), &st) != 0)
        return errno == ELOOP ? "<link loop>" : "<dangling link>";
    if (S_ISDIR(st.st_mode))
        return "<directory>";
    if (S_ISFIFO(st.st_mode))
        return "<named pipe>";
    if (S_ISSOCK(st.st_mode))
        return "<socket>";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "<device>";
    // Only regular files, or links to them, reach here. The read runs in the calling process, so
    // what counts as readable depends on that process's user.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// One row of the table: a state to build at the data file's name, who runs the game, and what the
// run must report, load, save and leave.
struct Situation {
    const char* name;
    // Prepares the folder; false when the system cannot make the situation.
    std::function<bool(const QDir&)> prepare;
    // True runs the game in a child process as Player, where permission bits apply; root would
    // pass every check.
    bool as_player;
    // Expected notice kinds in order, written as kind_name texts.
    QStringList notices;
    // The record the one load must return.
    Record loaded;
    // What the one Datei_Schreiben call must return.
    bool save_ok;
    // What the name holds afterwards; empty: the saved record.
    QByteArray left;
};

// Lets gtest print a parameter by its name instead of its raw bytes.
void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.name;
}

// ASSERT_* returns only from this helper, so a caller goes on after a failed write while the test
// is already marked as failed.
void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString record_path_in(const QDir& d) {
    return d.filePath(DataFile::File_Name);
}

// chmod runs after the write, so modes without write permission, such as 0444 or 0200, do not stop
// the test's own write; an explicit chmod also ignores the umask.
bool put_stored_file(const QDir& d, mode_t mode) {
    write_bytes(record_path_in(d), Stored);
    return ::chmod(QFile::encodeName(record_path_in(d)).constData(), mode) == 0;
}

// An explicit chmod gives exact modes, including the sticky bit in 01777, whatever the umask is.
bool set_mode(const QDir& d, mode_t mode) {
    return ::chmod(QFile::encodeName(d.path()).constData(), mode) == 0;
}

// bind creates the socket file at the path, and that file stays after close, which is all the row
// needs.
bool make_socket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    // sun_path must keep room for a terminating zero; the zero-initialised address supplies it
    // after the copy.
    if (fd < 0 || p.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::copy(p.begin(), p.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// For the rows run as Player in a 0555 folder, no new file can be made beside the record, so an
// expected "save ok" with the saved record left at the name means the save went into the existing
// file.
const Situation Situations[] = {
    {"a regular file",
     [](const QDir& d) { return put_stored_file(d, 0644); },
     false,
     {},
     Stored_Record,
     true,
     {}},
    {"a symbolic link to a regular file elsewhere",
     [](const QDir& d) {
         // The link target is relative, so it resolves from the link's own folder into
         // d/elsewhere.
         d.mkdir(QStringLiteral("elsewhere"));
         write_bytes(d.filePath(QStringLiteral("elsewhere/real.dat")), Stored);
         // A true result here also requires the link to be created; otherwise the case is skipped.
         return QFile::link(QStringLiteral("elsewhere/real.dat"), record_path_in(d));
     },
     false,
     {},
     Stored_Record,
     true,
     {}},
    {"a dangling symbolic link",
     [](const QDir& d) {
         // The target is never created, so the link dangles; the row expects the name reported
         // unusable and the link still in place after the save.
         return QFile::link(QStringLiteral("nowhere/target.dat"), record_path_in(d));
     },
     false,
     {"unusable name"},
     fresh_record(),
     true,
     "<dangling link>"},
    {"a named pipe",
     [](const QDir& d) {
         // A named pipe at the name is expected to be reported unusable and to remain after the
         // save, while the load gives a fresh record.
         return ::mkfifo(QFile::encodeName(record_path_in(d)).constData(), 0644) == 0;
     },
     false,
     {"unusable name"},
     fresh_record(),
     true,
     "<named pipe>"},
    {"a socket",
     [](const QDir& d) { return make_socket(record_path_in(d)); },
     false,
     {"unusable name"},
     fresh_record(),
     true,
     "<socket>"},
    {"a directory",
     [](const QDir& d) { return d.mkdir(DataFile::File_Name); },
     false,
     {"unusable name"},
     fresh_record(),
     true,
     "<directory>"},
    {"a symbolic link to a device",
     [](const QDir& d) {
         // A null device of the test's own, so that no fault can harm the
         // system's.
         const QByteArray node = QFile::encodeName(d.filePath(QStringLiteral("null")));
         // mknod of a device needs privilege; when it fails, prepare returns false and the case is
         // skipped rather than failed.
         return ::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 &&
                QFile::link(QStringLiteral("null"), record_path_in(d));
     },
     false,
     {"unusable name"},
     fresh_record(),
     true,
     "<device>"},
    {"a read-only folder with a writable file",
     [](const QDir& d) { return put_stored_file(d, 0666) && set_mode(d, 0555); },
     true,
     {},
     Stored_Record,
     true,
     {}},
    {"a sticky folder with another's writable file, which no rename may replace",
     [](const QDir& d) { return put_stored_file(d, 0666) && set_mode(d, 01777); },
     true,
     {},
     Stored_Record,
     true,
     {}},
    {"a read-only folder without a file",
     [](const QDir& d) { return set_mode(d, 0555); },
     true,
     {"save failed", "save failed"},
     fresh_record(),
     false,
     "<missing>"},
    {"a file the player may not read",
     [](const QDir& d) { return put_stored_file(d, 0200); },
     true,
     {"not readable"},
     fresh_record(),
     true,
     Stored},
    {"a read-only file, run by root",
     [](const QDir& d) { return put_stored_file(d, 0444); },
     false,
     {"read only"},
     Stored_Record,
     true,
     Stored},
    {"a read-only file, run by a player",
     [](const QDir& d) { return put_stored_file(d, 0444); },
     true,
     {"read only"},
     Stored_Record,
     true,
     Stored},
    {"an unreadable record and no free backup name",
     [](const QDir& d) {
         // Together with the loop below this takes every backup name from ".bad" through
         // ".bad.999", so no free name is left for setting the bad record aside.
         write_bytes(d.filePath(DataFile::File_Name + ".bad"), "old");
         for (int i = 2; i <= 999; ++i)
             write_bytes(d.filePath(DataFile::File_Name + ".bad." + QString::number(i)), "old");
         // "kaputt" is not a record; with no backup name free, the row expects it reported as left
         // untouched and still at the name afterwards.
         write_bytes(record_path_in(d), "kaputt");
         return true;
     },
     false,
     {"left untouched"},
     fresh_record(),
     true,
     "kaputt"},
    {"a chain of twenty symbolic links to a record, which the system follows",
     [](const QDir& d) {
         // The loop makes link1 to link19, each pointing to the one before it, and the record's
         // name points to link19, which gives 20 links in all.
         write_bytes(d.filePath(QStringLiteral("real.dat")), Stored);
         QString target = QStringLiteral("real.dat");
         for (int i = 1; i < 20; ++i) {
             const QString link = QStringLiteral("link%1").arg(i);
             if (!QFile::link(target, d.filePath(link)))
                 return false;
             target = link;
         }
         return QFile::link(target, record_path_in(d));
     },
     false,
     {},
     Stored_Record,
     true,
     {}},
    {"a loop of symbolic links",
     [](const QDir& d) {
         // The record's name points to loop.dat and loop.dat points back, so stat fails with ELOOP
         // and what_is_at reports "<link loop>".
         return QFile::link(QStringLiteral("loop.dat"), record_path_in(d)) &&
                QFile::link(DataFile::File_Name, d.filePath(QStringLiteral("loop.dat")));
     },
     false,
     {"unusable name"},
     fresh_record(),
     true,
     "<link loop>"},
    {"a record that a save in place cut short left with a tail of the old one",
     [](const QDir& d) {
         // Stored plus an eighth value: the row expects the first seven values loaded as
         // Stored_Record and the notice that the torn file was kept aside.
         write_bytes(record_path_in(d), Stored + "60\r\n");
         return true;
     },
     false,
     {"torn, kept aside"},
     Stored_Record,
     true,
     {}},
    {"the same in a read-only folder, where it cannot be set aside",
     [](const QDir& d) {
         // The same tail in a folder the player cannot write: no notice is expected, the record
         // still loads and the save still succeeds.
         write_bytes(record_path_in(d), Stored + "7\r\n");
         // The file belongs to root, so 0666 lets the player write into it, which the save needs
         // in a read-only folder.
         return ::chmod(QFile::encodeName(record_path_in(d)).constData(), 0666) == 0 &&
                set_mode(d, 0555);
     },
     true,
     {},
     Stored_Record,
     true,
     {}},
    {"an empty file in a read-only folder, left by a save in place cut short",
     [](const QDir& d) {
         // An empty file is expected to give a fresh record with no notice, and then to hold the
         // saved record.
         write_bytes(record_path_in(d), "");
         return ::chmod(QFile::encodeName(record_path_in(d)).constData(), 0666) == 0 &&
                set_mode(d, 0555);
     },
     true,
     {},
     fresh_record(),
     true,
     {}},
    {"an unreadable record in a read-only folder",
     [](const QDir& d) {
         // The file keeps the mode it was created with, so the expected "left untouched" comes
         // with the record itself staying at the name.
         write_bytes(record_path_in(d), "kaputt");
         return set_mode(d, 0555);
     },
     true,
     {"left untouched"},
     fresh_record(),
     true,
     "kaputt"},
};

// Empty fixture: each test gets its Situation through GetParam.
class FileSystemSituations : public testing::TestWithParam<Situation> {};

} // namespace

// Each row runs in its own temporary tree, so rows cannot see each other's files.
TEST_P(FileSystemSituations, WritesOnlyOverARegularWritableFileAndSaysWhenItCannot) {
    const Situation& s = GetParam();
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    // Opens the top folder so that the player's process can pass through it to the folder below.
    ASSERT_TRUE(set_mode(QDir(top.path()), 0755));
    const QDir folder(top.filePath(QStringLiteral("folder")));
    ASSERT_TRUE(QDir().mkdir(folder.path()));
    // Every row starts from a folder anyone may write; the rows then narrow its mode in prepare.
    ASSERT_TRUE(set_mode(folder, 0777));
    // A system that cannot build the state skips the row instead of failing it.
    if (!s.prepare(folder))
        GTEST_SKIP() << "the system cannot make " << s.name;

    const QString outcome =
        s.as_player ? run_game_as_player(folder.path()) : run_game(folder.path());

    // Built in the same format as run_game's text, so the whole outcome is checked in one
    // comparison.
    const QString expected = QStringLiteral("notices [%1], loaded %2, save %3")
                                 .arg(s.notices.join(QStringLiteral(", ")),
                                      QString::fromStdString(encode_record(s.loaded))
                                          .replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                                      s.save_ok ? QStringLiteral("ok") : QStringLiteral("failed"));
    EXPECT_EQ(outcome.toStdString(), expected.toStdString());
    // An empty left stands for the saved record's bytes.
    EXPECT_EQ(what_is_at(record_path_in(folder)),
              s.left.isEmpty() ? stored_bytes(Saved_Record) : s.left);
    // Hidden and System also list dot files and special entries such as sockets and pipes, so a
    // temporary file of any kind would be caught.
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        EXPECT_FALSE(RecordFolder::is_temporary_name(DataFile::File_Name, entry))
            << "a temporary file stays behind: " << entry.toStdString();
    // A set-aside backup may exist only in rows that expect some notice.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(DataFile::File_Name + ".bad")) &&
                 s.notices.isEmpty())
        << "a readable file is never set aside";
    // Gives write permission back so QTemporaryDir can delete the entries of a folder that prepare
    // left read-only or sticky.
    set_mode(folder, 0777);
}

INSTANTIATE_TEST_SUITE_P(AtTheDataFilesName, FileSystemSituations, testing::ValuesIn(Situations),
                         [](const testing::TestParamInfo<Situation>& info) {
                             // text_name turns each row's text into a test name gtest accepts.
                             return test::text_name(info.param.name);
                         });

// ---- One folder, one record: what else a run meets ----

class RecordFolderRuns : public testing::Test {
protected:
    // The data file's path in this test's own temporary folder.
    QString record_path() const { return QDir(dir.path()).filePath(DataFile::File_Name); }
    QTemporaryDir dir;
    // Filled by the callback of every DataFile made through open_data_file.
    QStringList notices;
    // The callback captures this fixture, so a DataFile made here must not outlive the test.
    DataFile open_data_file(const QString& folder) {
        return DataFile(folder, [this](const RecordNotice& n) { notices << kind_name(n.kind); });
    }
};

// The folder is renamed between the load and the save, while the DataFile is still alive.
TEST_F(RecordFolderRuns, TheRecordFollowsItsFolderWhenTheFolderIsRenamedDuringPlay) {
    const QString before = dir.filePath(QStringLiteral("spiel"));
    const QString after = dir.filePath(QStringLiteral("umbenannt"));
    ASSERT_TRUE(QDir().mkdir(before));
    DataFile file = open_data_file(before);
    // An empty folder gives a fresh record.
    EXPECT_EQ(file.Datei_Laden(), fresh_record());
    ASSERT_TRUE(QDir().rename(before, after));

    // The save is expected to land at the folder's new name and to make nothing at the old one.
    ASSERT_TRUE(file.Datei_Schreiben(Saved_Record));
    EXPECT_EQ(what_is_at(QDir(after).filePath(DataFile::File_Name)), stored_bytes(Saved_Record));
    EXPECT_FALSE(QFileInfo::exists(before)) << "nothing is made at the old name";
    // file_path is expected to report the new name as well.
    EXPECT_EQ(file.file_path(), QDir(after).filePath(DataFile::File_Name));
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('|')).toStdString();
}

// Two DataFile objects on one folder within one process show the in-use path.
TEST_F(RecordFolderRuns, ASecondRunOnTheSameRecordReadsItButNeverWritesIt) {
    write_bytes(record_path(), Stored);
    DataFile first = open_data_file(dir.path());
    EXPECT_EQ(first.Datei_Laden(), Stored_Record);
    {
        DataFile second = open_data_file(dir.path());
        EXPECT_EQ(second.Datei_Laden(), Stored_Record) << "the second run shows the record";
        // Only the second run is told; the first hears nothing.
        EXPECT_EQ(notices, QStringList{QStringLiteral("in use")});
        EXPECT_FALSE(second.is_saving());
        // Returns true although the test then finds the file unchanged: a run that is not saving
        // reports success without writing.
        EXPECT_TRUE(second.Datei_Schreiben(fresh_record()));
        EXPECT_EQ(what_is_at(record_path()), Stored);
    }
    // After the second run is gone, the first run's save is expected to write as usual.
    ASSERT_TRUE(first.Datei_Schreiben(Saved_Record));
    EXPECT_EQ(what_is_at(record_path()), stored_bytes(Saved_Record));
}

// The child holds the record and then ends through _exit, so no destructor runs, just as in a
// crash.
TEST_F(RecordFolderRuns, TheLockOfARunThatIsGoneIsTakenOver) {
    write_bytes(record_path(), Stored);
    // A run that crashes holding the record: its process ends, and the lock
    // with it.
    const pid_t child = ::fork();
    if (child == 0) {
        // An empty callback: the child's notices are not needed.
        DataFile crashed(dir.path(), {});
        // The exit code is 0 only when the child held the record for saving, which makes sure a
        // lock was actually taken before the process ended.
        crashed.Datei_Laden();
        ::_exit(crashed.is_saving() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // No notice is expected: the ended process holds nothing that would make this run read-only.
    DataFile next = open_data_file(dir.path());
    EXPECT_EQ(next.Datei_Laden(), Stored_Record);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(next.Datei_Schreiben(Saved_Record));
    EXPECT_EQ(what_is_at(record_path()), stored_bytes(Saved_Record));
}

// The leftovers match the save's temporary pattern, a ten-character suffix after the tilde; every
// kept name differs from that pattern.
TEST_F(RecordFolderRuns, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheNextStart) {
    write_bytes(record_path(), Stored);
    // What a save cut short leaves: its name's pattern, and a record or the
    // first part of one.
    const QStringList leftovers{DataFile::File_Name + ".tamblor-save~Ab3xQ9kLm0",
                                DataFile::File_Name + ".tamblor-save~zzzzzzzzzz"};
    // A player's own files, even of a record's size and content.
    const QStringList kept{DataFile::File_Name + ".bad",       DataFile::File_Name + ".bad.2",
                           DataFile::File_Name + ".notes.txt", DataFile::File_Name + ".backup",
                           DataFile::File_Name + ".2024ok",    DataFile::File_Name + ".Ab3xQ9",
                           QStringLiteral("other.Ab3xQ9")};
    // Each file gets the first part of a record, so content alone cannot tell leftovers from the
    // player's files.
    for (const QString& name : leftovers + kept)
        write_bytes(dir.filePath(name), "12\r\n7\r");
    // The pattern alone is not proof: a file under it that holds anything
    // but a record's characters stays.
    const QString notes = DataFile::File_Name + ".tamblor-save~notes12345";
    // Matches the pattern but holds letters and a space, which is expected to keep it from being
    // removed.
    write_bytes(dir.filePath(notes), "my notes");
    // A temporary DataFile loads and is destroyed at the end of the statement; the cleanup is
    // checked after that.
    open_data_file(dir.path()).Datei_Laden();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept + QStringList{notes})
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    // Cleaning up is expected to leave the record itself unchanged.
    EXPECT_EQ(what_is_at(record_path()), Stored);
}

TEST_F(RecordFolderRuns, ATemporaryFileBesideTheTargetOfALinkIsRemovedAtTheNextStart) {
    // The record is a link into another folder: a save writes its temporary
    // file there, and a save cut short leaves it there.
    const QDir elsewhere(dir.filePath(QStringLiteral("elsewhere")));
    ASSERT_TRUE(QDir().mkdir(elsewhere.path()));
    write_bytes(elsewhere.filePath(QStringLiteral("real.dat")), Stored);
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/real.dat"), record_path()));
    // Named after the link's target file real.dat, so it is what a save of the target leaves in
    // that folder.
    const QString leftover = elsewhere.filePath(QStringLiteral("real.dat.tamblor-save~Q1w2E3r4T5"));
    // Same suffix but named after the data file's own name; the test expects it to stay.
    const QString unrelated =
        elsewhere.filePath(DataFile::File_Name + QStringLiteral(".tamblor-save~Q1w2E3r4T5"));
    write_bytes(leftover, "13\r\n");
    write_bytes(unrelated, "13\r\n");

    // No notice is expected: a link to a regular file is a usable record.
    DataFile file = open_data_file(dir.path());
    EXPECT_EQ(file.Datei_Laden(), Stored_Record);
    EXPECT_FALSE(QFileInfo::exists(leftover));
    EXPECT_TRUE(QFileInfo::exists(unrelated)) << "only what a save of the target leaves";
    // The save is expected to write through the link into the target, not to replace the link.
    ASSERT_TRUE(file.Datei_Schreiben(Saved_Record));
    EXPECT_EQ(what_is_at(elsewhere.filePath(QStringLiteral("real.dat"))),
              stored_bytes(Saved_Record));
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('|')).toStdString();
}

// ---- Two runs that reach one file ----

namespace {

// The second run's record: two more games than the first run's file knew,
// so that it can never equal what the first run saves.
const Record Stale_Record{14, 7, 3, 24, 0, 5000, 3};

// One row: how two runs come to reach one file, and who runs them.
struct SharedFile {
    const char* name;
    // Makes the folders of the first and the second run below `top`; false
    // when the system cannot make the situation.
    std::function<bool(const QDir& top, QString& first, QString& second)> prepare;
    // True runs both DataFile objects inside one child process as Player.
    bool as_player;
};

// Lets gtest print a parameter by its name.
void PrintTo(const SharedFile& s, std::ostream* os) {
    *os << s.name;
}

// Both runs start; the first finishes a game and saves it; the second's
// exit comes after it or before it. What each was told, and what the first
// run's name holds at the end.
QString two_runs(const QString& first_folder, const QString& second_folder,
                 bool second_exits_last) {
    // Both runs live in this one process, each with its own notice list.
    QStringList first_notices;
    QStringList second_notices;
    DataFile first(first_folder,
                   [&](const RecordNotice& n) { first_notices << kind_name(n.kind); });
    DataFile second(second_folder,
                    [&](const RecordNotice& n) { second_notices << kind_name(n.kind); });
    // The first run loads first and so gets the record; the second is expected to be told "in
    // use".
    first.Datei_Laden();
    second.Datei_Laden();
    // Only the order of the two saves changes; either way the first run's saved record is expected
    // to stay.
    if (second_exits_last) {
        first.Datei_Schreiben(Saved_Record);
        second.Datei_Schreiben(Stale_Record);
    } else {
        second.Datei_Schreiben(Stale_Record);
        first.Datei_Schreiben(Saved_Record);
    }
    // The bytes are read at the first run's name, which in the link rows is also what the second
    // run's link reaches.
    return QStringLiteral("first [%1], second [%2], the file holds %3")
        .arg(first_notices.join(QStringLiteral(", ")), second_notices.join(QStringLiteral(", ")),
             QString::fromLatin1(what_is_at(record_path_in(QDir(first_folder))))
                 .replace(QStringLiteral("\r\n"), QStringLiteral(" ")));
}

// The link target "../one/<name>" is relative to folder two, so both folders reach one file.
bool two_folders_one_file(const QDir& top, QString& with_file, QString& with_link) {
    with_file = top.filePath(QStringLiteral("one"));
    with_link = top.filePath(QStringLiteral("two"));
    return top.mkdir(QStringLiteral("one")) && top.mkdir(QStringLiteral("two")) &&
           put_stored_file(QDir(with_file), 0644) &&
           QFile::link(QStringLiteral("../one/") + DataFile::File_Name,
                       record_path_in(QDir(with_link)));
}

// Both runs share one folder owned by Player with mode 0300: the player may create and open names
// in it but cannot list it.
bool folder_without_read_permission(const QDir& top, QString& first, QString& second,
                                    bool with_record) {
    // First and second name the same folder.
    first = second = top.filePath(QStringLiteral("folder"));
    const QDir folder(first);
    // with_record false leaves the folder empty, so the first run has to make the record itself.
    return top.mkdir(QStringLiteral("folder")) && (!with_record || put_stored_file(folder, 0666)) &&
           ::chown(QFile::encodeName(first).constData(), Player, Player) == 0 &&
           set_mode(folder, 0300);
}

const SharedFile Shared_Files[] = {
    {"one folder",
     [](const QDir& top, QString& first, QString& second) {
         // Both runs use the top folder itself.
         first = second = top.path();
         return put_stored_file(top, 0644);
     },
     false},
    {"a folder the player may write and enter but not read",
     [](const QDir& top, QString& first, QString& second) {
         return folder_without_read_permission(top, first, second, true);
     },
     true},
    {"a folder the player may write and enter but not read, the first run makes the record",
     [](const QDir& top, QString& first, QString& second) {
         return folder_without_read_permission(top, first, second, false);
     },
     true},
    {"two folders whose record is one file through a symbolic link, the link's run second",
     [](const QDir& top, QString& first, QString& second) {
         return two_folders_one_file(top, first, second);
     },
     false},
    {"two folders whose record is one file through a symbolic link, the link's run first",
     [](const QDir& top, QString& first, QString& second) {
         // The arguments are swapped, so the run behind the link is the first one.
         return two_folders_one_file(top, second, first);
     },
     false},
};

// Empty fixture: each test gets its SharedFile through GetParam.
class SharedFiles : public testing::TestWithParam<SharedFile> {};

} // namespace

TEST_P(SharedFiles, TheFirstRunsFinishedGameStaysWhicheverRunExitsLast) {
    const SharedFile& s = GetParam();
    // Each order runs in a fresh temporary tree, so the first pass leaves nothing for the second.
    for (const bool second_exits_last : {true, false}) {
        SCOPED_TRACE(second_exits_last ? "the second run exits last" : "the first run exits last");
        QTemporaryDir top;
        ASSERT_TRUE(top.isValid());
        ASSERT_TRUE(set_mode(QDir(top.path()), 0755));
        QString first;
        QString second;
        // GTEST_SKIP inside the loop skips both orders.
        if (!s.prepare(QDir(top.path()), first, second))
            GTEST_SKIP() << "the system cannot make " << s.name;
        // Captures by reference; run_as_player calls it in the child, where the copied memory
        // still holds these strings.
        const auto runs = [&] { return two_runs(first, second, second_exits_last); };
        // As Player the outcome comes back as text from the child; otherwise both runs happen in
        // this process.
        const QString outcome = s.as_player ? run_as_player(runs) : runs();
        EXPECT_EQ(outcome.toStdString(),
                  "first [], second [in use], the file holds " +
                      QString::fromStdString(encode_record(Saved_Record))
                          .replace(QStringLiteral("\r\n"), QStringLiteral(" "))
                          .toStdString());
        // Gives write permission back so the folder can be removed; in the one-folder row first is
        // the top folder itself.
        set_mode(QDir(first), 0777);
    }
}

INSTANTIATE_TEST_SUITE_P(OneRecord, SharedFiles, testing::ValuesIn(Shared_Files),
                         [](const testing::TestParamInfo<SharedFile>& info) {
                             return test::text_name(info.param.name);
                         });

// ---- The name changed by another program during play ----

namespace {

// Differs from Stored in every value except 5000, so finding it at the name shows that another
// program's record was kept.
const QByteArray Other_Record("3\r\n1\r\n0\r\n4\r\n0\r\n5000\r\n8\r\n");
// Not a record at all: a file of the player's own.
const QByteArray Own_Notes("shopping: milk, bread\n");
// Relative, so a link to it resolves inside the same folder.
const QString Elsewhere = QStringLiteral("elsewhere.dat");

// One row: what another program does to the name after the load, and what the two saves that
// follow must report and leave.
struct Swap {
    const char* name;
    // What another program does to the name while the game runs.
    std::function<void(const QDir&)> swap;
    // Expected notices across both saves, in order.
    QStringList notices;
    // Whether the saves succeeded (or were left out while saving is off).
    bool saved;
    // Whether the exit tells the player that this run's games were lost.
    bool games_lost;
    // What the name holds at the end; empty: this run's saved record.
    QByteArray left;
    // A file that must hold these bytes at the end (the player's own file,
    // or what a link put at the name leads to); none when null.
    const char* kept_name;
    QByteArray kept;
};

void PrintTo(const Swap& s, std::ostream* os) {
    *os << s.name;
}

// rename puts a new file at the name, while the file the run loaded stays as it was; the rename's
// result is not checked.
void replace_by_rename(const QDir& d, const QByteArray& bytes) {
    write_bytes(d.filePath(QStringLiteral("new.tmp")), bytes);
    ::rename(QFile::encodeName(d.filePath(QStringLiteral("new.tmp"))).constData(),
             QFile::encodeName(record_path_in(d)).constData());
}

// Truncates and rewrites the same file, so the name keeps pointing to the file the run loaded, now
// with new bytes.
void rewrite_in_place(const QDir& d, const QByteArray& bytes) {
    QFile f(record_path_in(d));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// The old record is removed before the link is made, because a link cannot be created over an
// existing name.
void put_link_to(const QDir& d, const QByteArray& bytes) {
    write_bytes(d.filePath(Elsewhere), bytes);
    QFile::remove(record_path_in(d));
    ASSERT_TRUE(QFile::link(Elsewhere, record_path_in(d)));
}

// Every row starts from Stored loaded as Stored_Record, and the swap happens between the load and
// the saves.
const Swap Swaps[] = {
    {"a file of the player's own put at the name",
     [](const QDir& d) { replace_by_rename(d, Own_Notes); },
     {"replaced, kept aside"},
     true,
     false,
     {},
     "Tamblor_.dat.bad",
     Own_Notes},
    {"a symbolic link to a file of the player's own put at the name",
     [](const QDir& d) { put_link_to(d, Own_Notes); },
     {"replaced, kept aside"},
     true,
     false,
     {},
     "elsewhere.dat",
     Own_Notes},
    {"a symbolic link to another record put at the name",
     [](const QDir& d) { put_link_to(d, Other_Record); },
     {"in use"},
     true,
     true,
     Other_Record,
     "elsewhere.dat",
     Other_Record},
    {"another record renamed over the name",
     [](const QDir& d) { replace_by_rename(d, Other_Record); },
     {"in use"},
     true,
     true,
     Other_Record,
     nullptr,
     {}},
    {"the record rewritten in place with other values",
     [](const QDir& d) { rewrite_in_place(d, Other_Record); },
     {"in use"},
     true,
     true,
     Other_Record,
     nullptr,
     {}},
    {"a directory put at the name",
     [](const QDir& d) {
         // Removes the record first, because a directory cannot be made over an existing file.
         QFile::remove(record_path_in(d));
         d.mkdir(DataFile::File_Name);
     },
     {"save failed", "save failed"},
     false,
     false,
     "<directory>",
     nullptr,
     {}},
    {"the record rewritten in place with the same values",
     [](const QDir& d) { rewrite_in_place(d, Stored); },
     {},
     true,
     false,
     {},
     nullptr,
     {}},
    {"the record deleted",
     [](const QDir& d) { QFile::remove(record_path_in(d)); },
     {},
     true,
     false,
     {},
     nullptr,
     {}},
};

// Empty fixture: each test gets its Swap through GetParam.
class NameChangedDuringPlay : public testing::TestWithParam<Swap> {};

} // namespace

// The DataFile lives through the swap, so the test looks at what the run does when the name
// changes under it.
TEST_P(NameChangedDuringPlay, IsHandledAsAtTheStartAndNeverWrittenThrough) {
    const Swap& s = GetParam();
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QDir d(top.path());
    write_bytes(record_path_in(d), Stored);
    QStringList notices;
    DataFile file(d.path(), [&notices](const RecordNotice& n) { notices << kind_name(n.kind); });
    ASSERT_EQ(file.Datei_Laden(), Stored_Record);
    // Another program acts at this point, after the load and before any save.
    s.swap(d);
    // A finished game, then the exit.
    EXPECT_EQ(file.Datei_Schreiben(Saved_Record), s.saved);
    EXPECT_EQ(file.Datei_Schreiben(Saved_Record), s.saved);

    EXPECT_EQ(notices, s.notices);
    // Tells whether this run's games are reported lost at exit.
    EXPECT_EQ(file.games_lost(), s.games_lost);
    EXPECT_EQ(what_is_at(record_path_in(d)),
              s.left.isEmpty() ? stored_bytes(Saved_Record) : s.left);
    // Checked only where the row names a file: the player's own file moved aside, or a link's
    // target.
    if (s.kept_name) {
        EXPECT_EQ(what_is_at(d.filePath(QString::fromLatin1(s.kept_name))), s.kept);
    }
}

INSTANTIATE_TEST_SUITE_P(AnotherProgram, NameChangedDuringPlay, testing::ValuesIn(Swaps),
                         [](const testing::TestParamInfo<Swap>& info) {
                             return test::text_name(info.param.name);
                         });

// ---- A save in place cut short ----

TEST(SaveInPlace, ASaveCutShortLeavesThePartOfTheNewValuesAndNoTailOfTheOld) {
    // The record sits in a folder the player cannot write, where the save has to go into the
    // existing file.
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    ASSERT_TRUE(set_mode(QDir(top.path()), 0755));
    const QDir folder(top.filePath(QStringLiteral("folder")));
    ASSERT_TRUE(QDir().mkdir(folder.path()));
    // A long record, in a folder where saves go in place.
    const QByteArray old_bytes = stored_bytes({123456, 654321, 111111, 888888, 0, 99999, 77777});
    write_bytes(record_path_in(folder), old_bytes);
    // The root-owned file is made writable for the player before the folder is closed.
    ASSERT_TRUE(::chmod(QFile::encodeName(record_path_in(folder)).constData(), 0666) == 0 &&
                set_mode(folder, 0555));
    // No write may make the file larger than this many bytes.
    constexpr rlim_t Cut_After = 10;
    // The limit is set only in the child, so the parent's own writes are not affected.
    const QString outcome = run_as_player([&folder] {
        DataFile file(folder.path(), {});
        file.Datei_Laden();
        // Every write past the first bytes fails, as a kill in the middle
        // of the write would leave it.
        std::signal(SIGXFSZ, SIG_IGN);
        // Soft and hard limits are both set to Cut_After, so the process cannot raise the limit
        // again.
        rlimit limit{Cut_After, Cut_After};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        return file.Datei_Schreiben(Saved_Record) ? QStringLiteral("saved")
                                                  : QStringLiteral("failed");
    });
    // The parent is root and can chmod the folder back for the checks and the cleanup.
    set_mode(folder, 0777);
    EXPECT_EQ(outcome, QStringLiteral("failed"));
    const QByteArray left = what_is_at(record_path_in(folder));
    // Exactly the first Cut_After bytes of the new encoding are expected, with no byte of the
    // older, longer record after them.
    EXPECT_EQ(left, stored_bytes(Saved_Record).left(static_cast<qsizetype>(Cut_After)))
        << "left: " << left.toStdString();
}

// ---- What a message names ----

TEST(RecordNames, ALinkLoopIsCalledALoopAndALongChainItsLength) {
    // One row: how the record's name is built, and the reason the one notice must give.
    struct Case {
        const char* name;
        std::function<bool(const QDir&)> prepare;
        QString reason; // of the one notice; none when empty
    };
    // Makes links - 1 intermediate links and then the record's name itself, so `links` counts
    // every link on the way to real.dat; 40 is expected to load and 41 to give a notice.
    const auto chain = [](const QDir& d, int links) {
        write_bytes(d.filePath(QStringLiteral("real.dat")), Stored);
        QString target = QStringLiteral("real.dat");
        for (int i = 1; i < links; ++i) {
            const QString link = QStringLiteral("link%1").arg(i);
            if (!QFile::link(target, d.filePath(link)))
                return false;
            target = link;
        }
        return QFile::link(target, record_path_in(d));
    };
    // Each row is read in a fresh top folder, with its own DataFile.
    const Case cases[] = {
        {"a link to itself",
         [](const QDir& d) { return QFile::link(DataFile::File_Name, record_path_in(d)); },
         QStringLiteral("a loop of symbolic links")},
        {"two links to each other",
         [](const QDir& d) {
             return QFile::link(QStringLiteral("b"), record_path_in(d)) &&
                    QFile::link(DataFile::File_Name, d.filePath(QStringLiteral("b")));
         },
         QStringLiteral("a loop of symbolic links")},
        {"a chain of 40 links, the system's limit",
         [&](const QDir& d) { return chain(d, 40); },
         {}},
        {"a chain of 41 links", [&](const QDir& d) { return chain(d, 41); },
         QStringLiteral("a chain of more than 40 symbolic links")},
        {"a link to a missing file",
         [](const QDir& d) { return QFile::link(QStringLiteral("gone.dat"), record_path_in(d)); },
         QStringLiteral("a symbolic link to the missing gone.dat")},
    };
    // SCOPED_TRACE adds each row's name to any failure inside the loop.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir top;
        ASSERT_TRUE(c.prepare(QDir(top.path())));
        QStringList reasons;
        // This callback collects the reason texts, not the kinds.
        DataFile file(top.path(), [&reasons](const RecordNotice& n) { reasons << n.reason; });
        const Record loaded = file.Datei_Laden();
        EXPECT_EQ(reasons, c.reason.isEmpty() ? QStringList{} : QStringList{c.reason});
        // A row with no reason is expected to load the stored record; any other row a fresh one.
        EXPECT_EQ(loaded, c.reason.isEmpty() ? Stored_Record : fresh_record());
        // Saving is expected only when the record loaded with no notice.
        EXPECT_EQ(file.is_saving(), c.reason.isEmpty());
    }
}

// ---- The working folder by its bytes ----

namespace {

// Runs in a working folder of its own and returns to the test's one.
class WorkingFolder {
public:
    // "." is opened before chdir so the destructor can return with fchdir; O_CLOEXEC keeps the
    // descriptor out of processes started later.
    explicit WorkingFolder(const QByteArray& path) {
        m_back = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // entered() reports this result; the test asserts it before relying on the new working
        // folder.
        m_entered = ::chdir(path.constData()) == 0;
    }
    // Returns to the saved folder and closes the descriptor; the fchdir result is only kept to use
    // the return value.
    ~WorkingFolder() {
        if (m_back >= 0) {
            [[maybe_unused]] const int back = ::fchdir(m_back);
            ::close(m_back);
        }
    }
    bool entered() const { return m_entered; }

private:
    // -1 until open succeeds; the destructor does nothing then.
    int m_back = -1;
    bool m_entered = false;
};

} // namespace

// The folder is named and entered by its raw bytes, never through a QString.
TEST(WorkingFolders, AFolderNamedWithBytesThatAreNoTextHoldsTheRecordLikeAnyOther) {
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    // "café" in Latin-1: the é is a byte no UTF-8 text has on its own.
    const QByteArray folder = QFile::encodeName(top.path()) + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    QStringList notices;
    {
        // The DataFile below is declared after this object, so it is destroyed first, while the
        // working folder is still the new one.
        WorkingFolder inside(folder);
        ASSERT_TRUE(inside.entered());
        // An empty folder argument makes the run use the working folder; stderr_line collects any
        // notice as its full text.
        DataFile file({}, [&notices](const RecordNotice& n) { notices << n.stderr_line(); });
        // The new folder is empty, so a fresh record is expected.
        EXPECT_EQ(file.Datei_Laden(), fresh_record());
        EXPECT_TRUE(file.Datei_Schreiben(Saved_Record));
    }
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('|')).toStdString();
    QFile saved;
    // The saved file is opened by its raw bytes, then handed to QFile, so its name is never
    // converted through text.
    const int fd = ::open((folder + "/Tamblor_.dat").constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // AutoCloseHandle makes QFile close the descriptor when it is destroyed.
    ASSERT_TRUE(saved.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
    EXPECT_EQ(saved.readAll(), stored_bytes(Saved_Record));
}

TEST(WorkingFolders, ADeletedWorkingFolderIsCalledDeleted) {
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    const QByteArray folder = QFile::encodeName(top.filePath(QStringLiteral("gone")));
    ASSERT_EQ(::mkdir(folder.constData(), 0755), 0);
    QList<RecordNotice> notices;
    {
        WorkingFolder inside(folder);
        ASSERT_TRUE(inside.entered());
        // The folder is removed while it is the working folder, which POSIX allows for an empty
        // folder.
        ASSERT_EQ(::rmdir(folder.constData()), 0);
        DataFile file({}, [&notices](const RecordNotice& n) { notices << n; });
        // The load is expected to give a fresh record and leave the run not saving.
        EXPECT_EQ(file.Datei_Laden(), fresh_record());
        EXPECT_FALSE(file.is_saving());
    }
    // Exactly one notice is expected; its reason is printed in full when the check on it fails.
    ASSERT_EQ(notices.size(), 1);
    EXPECT_EQ(notices[0].kind, Kind::FolderUnusable);
    EXPECT_TRUE(notices[0].reason.contains(QLatin1String("deleted")))
        << notices[0].stderr_line().toStdString();
}
