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

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

using namespace tamblor;
using Kind = RecordNotice::Kind;

namespace {

constexpr uid_t Player = 65534; // nobody
const QByteArray Stored("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n");
const Record Stored_Record{12, 7, 3, 22, 40, 4960, -17};
const Record Saved_Record{13, 7, 3, 23, 40, 5000, 9};

QByteArray stored_bytes(const Record& record) {
    return QByteArray::fromStdString(encode_record(record));
}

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
    }
    return {};
}

// What a start and one save did, as one text to compare.
QString run_game(const QString& folder) {
    QStringList notices;
    DataFile file(folder, [&notices](const RecordNotice& n) { notices << kind_name(n.kind); });
    const Record loaded = file.Datei_Laden();
    const bool saved = file.Datei_Schreiben(Saved_Record);
    return QStringLiteral("notices [%1], loaded %2, save %3")
        .arg(notices.join(QStringLiteral(", ")),
             QString::fromStdString(encode_record(loaded))
                 .replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
             saved ? QStringLiteral("ok") : QStringLiteral("failed"));
}

// The same in a child process that has given up root.
QString run_game_as_player(const QString& folder) {
    int pipe_ends[2];
    if (::pipe(pipe_ends) != 0)
        return QStringLiteral("<no pipe>");
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe_ends[0]);
        int code = 1;
        if (::setgid(Player) == 0 && ::setuid(Player) == 0) {
            const QByteArray text = run_game(folder).toUtf8();
            code = ::write(pipe_ends[1], text.constData(), static_cast<size_t>(text.size())) ==
                           text.size()
                       ? 0
                       : 1;
        }
        ::_exit(code);
    }
    ::close(pipe_ends[1]);
    QByteArray text;
    char buffer[512];
    ssize_t n;
    while ((n = ::read(pipe_ends[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, n);
    ::close(pipe_ends[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return QStringLiteral("<the player's process failed>");
    return QString::fromUtf8(text);
}

// What stands at a path: the bytes of a regular file, else its kind.
QByteArray what_is_at(const QString& path) {
    struct stat st {};
    const QByteArray p = QFile::encodeName(path);
    if (::lstat(p.constData(), &st) != 0)
        return "<missing>";
    if (S_ISLNK(st.st_mode) && ::stat(p.constData(), &st) != 0)
        return "<dangling link>";
    if (S_ISDIR(st.st_mode))
        return "<directory>";
    if (S_ISFIFO(st.st_mode))
        return "<named pipe>";
    if (S_ISSOCK(st.st_mode))
        return "<socket>";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return "<device>";
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

struct Situation {
    const char* name;
    // Prepares the folder; false when the system cannot make the situation.
    std::function<bool(const QDir&)> prepare;
    bool as_player;
    QStringList notices;
    Record loaded;
    bool save_ok;
    // What the name holds afterwards; empty: the saved record.
    QByteArray left;
};

void PrintTo(const Situation& s, std::ostream* os) {
    *os << s.name;
}

void write_bytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

QString record_path_in(const QDir& d) {
    return d.filePath(DataFile::File_Name);
}

bool put_stored_file(const QDir& d, mode_t mode) {
    write_bytes(record_path_in(d), Stored);
    return ::chmod(QFile::encodeName(record_path_in(d)).constData(), mode) == 0;
}

bool set_mode(const QDir& d, mode_t mode) {
    return ::chmod(QFile::encodeName(d.path()).constData(), mode) == 0;
}

bool make_socket(const QString& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray p = QFile::encodeName(path);
    if (fd < 0 || p.size() >= static_cast<qsizetype>(sizeof address.sun_path))
        return false;
    std::copy(p.begin(), p.end(), address.sun_path);
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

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
         d.mkdir(QStringLiteral("elsewhere"));
         write_bytes(d.filePath(QStringLiteral("elsewhere/real.dat")), Stored);
         return QFile::link(QStringLiteral("elsewhere/real.dat"), record_path_in(d));
     },
     false,
     {},
     Stored_Record,
     true,
     {}},
    {"a dangling symbolic link",
     [](const QDir& d) {
         return QFile::link(QStringLiteral("nowhere/target.dat"), record_path_in(d));
     },
     false,
     {"unusable name"},
     fresh_record(),
     true,
     "<dangling link>"},
    {"a named pipe",
     [](const QDir& d) {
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
         write_bytes(d.filePath(DataFile::File_Name + ".bad"), "old");
         for (int i = 2; i <= 999; ++i)
             write_bytes(d.filePath(DataFile::File_Name + ".bad." + QString::number(i)), "old");
         write_bytes(record_path_in(d), "kaputt");
         return true;
     },
     false,
     {"left untouched"},
     fresh_record(),
     true,
     "kaputt"},
    {"an unreadable record in a read-only folder",
     [](const QDir& d) {
         write_bytes(record_path_in(d), "kaputt");
         return set_mode(d, 0555);
     },
     true,
     {"left untouched"},
     fresh_record(),
     true,
     "kaputt"},
};

class FileSystemSituations : public testing::TestWithParam<Situation> {};

} // namespace

TEST_P(FileSystemSituations, WritesOnlyOverARegularWritableFileAndSaysWhenItCannot) {
    const Situation& s = GetParam();
    QTemporaryDir top;
    ASSERT_TRUE(top.isValid());
    ASSERT_TRUE(set_mode(QDir(top.path()), 0755));
    const QDir folder(top.filePath(QStringLiteral("folder")));
    ASSERT_TRUE(QDir().mkdir(folder.path()));
    ASSERT_TRUE(set_mode(folder, 0777));
    if (!s.prepare(folder))
        GTEST_SKIP() << "the system cannot make " << s.name;

    const QString outcome =
        s.as_player ? run_game_as_player(folder.path()) : run_game(folder.path());

    const QString expected = QStringLiteral("notices [%1], loaded %2, save %3")
                                 .arg(s.notices.join(QStringLiteral(", ")),
                                      QString::fromStdString(encode_record(s.loaded))
                                          .replace(QStringLiteral("\r\n"), QStringLiteral(" ")),
                                      s.save_ok ? QStringLiteral("ok") : QStringLiteral("failed"));
    EXPECT_EQ(outcome.toStdString(), expected.toStdString());
    EXPECT_EQ(what_is_at(record_path_in(folder)),
              s.left.isEmpty() ? stored_bytes(Saved_Record) : s.left);
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        EXPECT_FALSE(RecordFolder::is_temporary_name(DataFile::File_Name, entry))
            << "a temporary file stays behind: " << entry.toStdString();
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(DataFile::File_Name + ".bad")) &&
                 s.notices.isEmpty())
        << "a readable file is never set aside";
    set_mode(folder, 0777);
}

INSTANTIATE_TEST_SUITE_P(AtTheDataFilesName, FileSystemSituations, testing::ValuesIn(Situations),
                         [](const testing::TestParamInfo<Situation>& info) {
                             return test::text_name(info.param.name);
                         });

// ---- One folder, one record: what else a run meets ----

class RecordFolderRuns : public testing::Test {
protected:
    QString record_path() const { return QDir(dir.path()).filePath(DataFile::File_Name); }
    QTemporaryDir dir;
    QStringList notices;
    DataFile open_data_file(const QString& folder) {
        return DataFile(folder, [this](const RecordNotice& n) { notices << kind_name(n.kind); });
    }
};

TEST_F(RecordFolderRuns, TheRecordFollowsItsFolderWhenTheFolderIsRenamedDuringPlay) {
    const QString before = dir.filePath(QStringLiteral("spiel"));
    const QString after = dir.filePath(QStringLiteral("umbenannt"));
    ASSERT_TRUE(QDir().mkdir(before));
    DataFile file = open_data_file(before);
    EXPECT_EQ(file.Datei_Laden(), fresh_record());
    ASSERT_TRUE(QDir().rename(before, after));

    ASSERT_TRUE(file.Datei_Schreiben(Saved_Record));
    EXPECT_EQ(what_is_at(QDir(after).filePath(DataFile::File_Name)), stored_bytes(Saved_Record));
    EXPECT_FALSE(QFileInfo::exists(before)) << "nothing is made at the old name";
    EXPECT_EQ(file.file_path(), QDir(after).filePath(DataFile::File_Name));
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('|')).toStdString();
}

TEST_F(RecordFolderRuns, ASecondRunOnTheSameRecordReadsItButNeverWritesIt) {
    write_bytes(record_path(), Stored);
    DataFile first = open_data_file(dir.path());
    EXPECT_EQ(first.Datei_Laden(), Stored_Record);
    {
        DataFile second = open_data_file(dir.path());
        EXPECT_EQ(second.Datei_Laden(), Stored_Record) << "the second run shows the record";
        EXPECT_EQ(notices, QStringList{QStringLiteral("in use")});
        EXPECT_FALSE(second.is_saving());
        EXPECT_TRUE(second.Datei_Schreiben(fresh_record()));
        EXPECT_EQ(what_is_at(record_path()), Stored);
    }
    ASSERT_TRUE(first.Datei_Schreiben(Saved_Record));
    EXPECT_EQ(what_is_at(record_path()), stored_bytes(Saved_Record));
}

TEST_F(RecordFolderRuns, TheLockOfARunThatIsGoneIsTakenOver) {
    write_bytes(record_path(), Stored);
    // A run that crashes holding the record: its process ends, and the lock
    // with it.
    const pid_t child = ::fork();
    if (child == 0) {
        DataFile crashed(dir.path(), {});
        crashed.Datei_Laden();
        ::_exit(crashed.is_saving() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    DataFile next = open_data_file(dir.path());
    EXPECT_EQ(next.Datei_Laden(), Stored_Record);
    EXPECT_TRUE(notices.isEmpty()) << notices.join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(next.Datei_Schreiben(Saved_Record));
    EXPECT_EQ(what_is_at(record_path()), stored_bytes(Saved_Record));
}

TEST_F(RecordFolderRuns, TemporaryFilesOfAnInterruptedSaveAreRemovedAtTheNextStart) {
    write_bytes(record_path(), Stored);
    const QStringList leftovers{DataFile::File_Name + ".Ab3xQ9", DataFile::File_Name + ".zzzzzz"};
    const QStringList kept{DataFile::File_Name + ".bad", DataFile::File_Name + ".bad.2",
                           DataFile::File_Name + ".notes.txt", QStringLiteral("other.Ab3xQ9")};
    for (const QString& name : leftovers + kept)
        write_bytes(dir.filePath(name), "12\r\n");
    open_data_file(dir.path()).Datei_Laden();
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(dir.filePath(name))) << name.toStdString();
    EXPECT_EQ(what_is_at(record_path()), Stored);
}
