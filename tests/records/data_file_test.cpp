/*
 * Tests DataFile against real files in a temporary folder per test. Each test builds a DataFile
 * whose notice callback collects standard-error lines in messages, calls Datei_Laden,
 * Datei_Schreiben or Datei_Zuruecksetzen, and then checks both the Record and the exact bytes left
 * on disk. Loading reads seven line-ended integers. It writes the reset content when the file is
 * missing or unreadable, and keeps an unreadable file under a numbered backup name. The save tests
 * check that no temporary file stays behind and that a failed write leaves the old file whole.
 */
#include "records/data_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

using namespace tamblor;

namespace {

// Seven values, each ended by CR LF, 24 bytes in all: the sixth is 5000 and the rest are zero.
// Tests compare files against it byte for byte.
const QByteArray Reset_Bytes("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");

class DataFileTest : public testing::Test {
protected:
    // Every helper defaults to DataFile::File_Name inside dir, so a test that passes another name
    // can place backups or stray files beside the data file.
    QString file_path(const QString& name = DataFile::File_Name) const {
        return dir.filePath(name);
    }

    // ASSERT macros in a void helper only return from the helper; the failure is still recorded,
    // but the calling test goes on.
    void put_file(const QByteArray& bytes, const QString& name = DataFile::File_Name) const {
        QFile f(file_path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    // Returns "<missing>" rather than an empty array, so an absent file can never compare equal to
    // an empty one, as in the "empty" case.
    QByteArray file_contents(const QString& name = DataFile::File_Name) const {
        QFile f(file_path(name));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll();
    }

    // Each call builds a new DataFile; the lambda captures this, so notices from every DataFile a
    // test makes end up as one stderr_line each in messages.
    DataFile data_file(const QString& folder) {
        return DataFile(folder, [this](const RecordNotice& n) { messages << n.stderr_line(); });
    }
    DataFile data_file() { return data_file(dir.path()); }

    // What a run leaves in the fields the file does not store.
    static Record record_of_a_run() {
        // Every field differs from fresh_record and Punkte is negative, so expect_reset fails
        // unless loading overwrites all seven fields and the sign survives a round trip.
        Record s;
        s.gewonnene_partien = 12;
        s.verlorene_partien = 7;
        s.remis_partien = 3;
        s.gesamte_partien = 22;
        s.Einsatz = 40;
        s.Kredit = 4960;
        s.Punkte = -17;
        return s;
    }

    static void expect_reset(const Record& s) { EXPECT_EQ(s, fresh_record()); }

    // ASSERT stops on a wrong count before messages[0] is read, and prints the joined list so the
    // unexpected notices are visible.
    void expect_one_notice_line() const {
        ASSERT_EQ(messages.size(), 1) << messages.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(messages[0].contains(QLatin1Char('\n')));
        EXPECT_TRUE(messages[0].startsWith(QLatin1String("Tamblor: ")));
    }

    // QTemporaryDir deletes its folder with the fixture, so each test starts in an empty
    // directory.
    QTemporaryDir dir;
    QStringList messages;
};

} // namespace

TEST_F(DataFileTest, FirstStartInAnEmptyDirectoryWritesThe24ResetBytesSilently) {
    Record s = record_of_a_run();
    data_file().Datei_Laden(s);
    expect_reset(s);
    EXPECT_EQ(file_contents(), Reset_Bytes);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
    // Counting with QDir::Hidden also catches a leftover file whose name starts with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file may stay behind";
}

TEST_F(DataFileTest, WrittenValuesComeBackExactlyIncludingNegativePoints) {
    const Record written = record_of_a_run();
    ASSERT_TRUE(data_file().Datei_Schreiben(written));
    EXPECT_EQ(file_contents(), QByteArray("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n"));

    Record read_back;
    data_file().Datei_Laden(read_back);
    EXPECT_EQ(read_back, written);
    // Loading must not rewrite the file: the bytes after the read match those before it.
    EXPECT_EQ(file_contents(), QByteArray("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DataFileTest, AStartInAnotherDirectoryDoesNotFindTheFirstFile) {
    ASSERT_TRUE(data_file().Datei_Schreiben(record_of_a_run()));
    QTemporaryDir other_dir;
    Record s = record_of_a_run();
    // The second DataFile looks only in the folder it was given, resets s, and leaves the first
    // folder's file as written.
    data_file(other_dir.path()).Datei_Laden(s);
    expect_reset(s);
    EXPECT_EQ(file_contents(), QByteArray("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n"));
}

// gesamte_partien is not recomputed from the other three counts (3 + 2 + 1 = 6, yet 99 is kept),
// so saving the loaded record reproduces the same bytes.
TEST_F(DataFileTest, ATotalThatIsNotTheSumIsReadAndWrittenBackUnchanged) {
    const QByteArray bytes("3\r\n2\r\n1\r\n99\r\n0\r\n5000\r\n0\r\n");
    put_file(bytes);
    Record s;
    data_file().Datei_Laden(s);
    EXPECT_EQ(s.gesamte_partien, 99);
    ASSERT_TRUE(data_file().Datei_Schreiben(s));
    EXPECT_EQ(file_contents(), bytes);
}

TEST_F(DataFileTest, AHarmlessLayoutIsReadAndLeftAsItIsUntilTheNextSave) {
    // Leading space, bare LF line ends, a trailing tab and a missing final line end are all
    // accepted without a notice, and loading does not normalise the file.
    const QByteArray bytes(" 3\n2\n1\n6\t\n10\n4990\n-4");
    put_file(bytes);
    Record s;
    data_file().Datei_Laden(s);
    EXPECT_EQ(s, (Record{3, 2, 1, 6, 10, 4990, -4}));
    EXPECT_EQ(file_contents(), bytes);
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(DataFileTest, AnUnreadableFileIsKeptUnderABackupNameAndTheGameStartsFromReset) {
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"short", QByteArray("0\r\n0\r\n0\r\n")},
        {"text", QByteArray("Hallo Welt\r\n")},
        {"out of range", QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n2147483648\r\n0\r\n")},
        {"garbage", QByteArray("\x00\xff\x13\x37garbage\n\n\n\n\n\n\n", 18)},
        {"trailing junk", Reset_Bytes + "junk"},
        {"huge", QByteArray(1 << 20, '7')},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        QTemporaryDir own_dir;
        // swap points the helpers at a fresh empty folder, so the backup is always plain .bad and
        // no earlier case's file interferes; the previous folder moves into own_dir and is deleted
        // at the end of the iteration.
        dir.swap(own_dir);
        messages.clear();
        put_file(test_case.bytes);
        Record s = record_of_a_run();
        data_file().Datei_Laden(s);
        expect_reset(s);
        // The unreadable bytes are kept unchanged under the backup name, the data file holds the
        // reset bytes, and the single notice names the backup.
        EXPECT_EQ(file_contents(DataFile::File_Name + ".bad"), test_case.bytes);
        EXPECT_EQ(file_contents(), Reset_Bytes);
        expect_one_notice_line();
        EXPECT_TRUE(messages.value(0).contains(QLatin1String("Tamblor_.dat.bad")));
    }
}

// With .bad and .bad.2 already taken, the damaged file goes to .bad.3 and neither earlier backup
// changes.
TEST_F(DataFileTest, AnEarlierBackupIsNeverOverwritten) {
    put_file("erste", DataFile::File_Name + ".bad");
    put_file("zweite", DataFile::File_Name + ".bad.2");
    put_file("kaputt");
    Record s;
    data_file().Datei_Laden(s);
    EXPECT_EQ(file_contents(DataFile::File_Name + ".bad"), QByteArray("erste"));
    EXPECT_EQ(file_contents(DataFile::File_Name + ".bad.2"), QByteArray("zweite"));
    EXPECT_EQ(file_contents(DataFile::File_Name + ".bad.3"), QByteArray("kaputt"));
    EXPECT_EQ(file_contents(), Reset_Bytes);
    expect_one_notice_line();
}

TEST_F(DataFileTest, AFolderThatCannotExistIsReportedOnceAndTheGamePlaysWithoutSaving) {
    // A path below a regular file can never be created, even for root.
    put_file("kein Verzeichnis", "datei");
    // The folder path lies below the regular file "datei". The failed load sends one notice and
    // clears is_saving; from then on saves are skipped, return true and send no notice.
    DataFile file = data_file(file_path("datei"));
    Record s = record_of_a_run();
    file.Datei_Laden(s);
    expect_reset(s);
    expect_one_notice_line();
    EXPECT_FALSE(file.is_saving());

    messages.clear();
    EXPECT_TRUE(file.Datei_Schreiben(record_of_a_run())) << "nothing is tried, nothing fails";
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(file_contents("datei"), QByteArray("kein Verzeichnis"));
}

// A directory replaces the file after a successful load, so every save fails. Each failure sends
// exactly one notice. Datei_Schreiben leaves s unchanged, while Datei_Zuruecksetzen returns false
// yet still resets s in memory.
TEST_F(DataFileTest, EveryFailedSaveDuringPlayIsReportedAndChangesNoValue) {
    DataFile file = data_file();
    Record s = record_of_a_run();
    file.Datei_Laden(s);
    // The name is taken by a directory after the start.
    ASSERT_TRUE(QFile::remove(file_path()));
    ASSERT_TRUE(QDir(dir.path()).mkdir(DataFile::File_Name));

    s = record_of_a_run();
    EXPECT_FALSE(file.Datei_Schreiben(s));
    expect_one_notice_line();
    EXPECT_EQ(file.last_failure().kind, RecordNotice::Kind::SaveFailed);
    EXPECT_EQ(s, record_of_a_run());
    messages.clear();
    EXPECT_FALSE(file.Datei_Zuruecksetzen(s));
    expect_reset(s);
    expect_one_notice_line();
    EXPECT_TRUE(QFileInfo(file_path()).isDir());
}

namespace {
// Lets every write beyond a few bytes fail with EFBIG, even for root.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, so a write past the limit fails with EFBIG instead of ending the
    // test process; only the soft limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_previous);
        rlimit fresh = m_previous;
        fresh.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &fresh);
    }
    // Restores the limit, then the signal handler the constructor replaced.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_previous{};
    void (*m_signal)(int) = nullptr;
};
} // namespace

// An 8-byte limit is below the length of any saved record, so the write fails part-way. The limit
// is lifted when the block ends, before the file is read. The old bytes must remain, and no
// temporary file may stay behind.
TEST_F(DataFileTest, ASaveThatFailsHalfWayLeavesTheOldFileWhole) {
    ASSERT_TRUE(data_file().Datei_Schreiben(record_of_a_run()));
    const QByteArray before = file_contents();
    Record s = record_of_a_run();
    s.Punkte = 5;
    bool saved = true;
    {
        FileSizeLimit limit(8);
        saved = data_file().Datei_Schreiben(s);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(file_contents(), before);
    expect_one_notice_line();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "the half-written temporary file must be gone";
}

TEST_F(DataFileTest, ResetWritesTheResetContentAndSetsTheSevenFields) {
    ASSERT_TRUE(data_file().Datei_Schreiben(record_of_a_run()));
    Record s = record_of_a_run();
    // Reset overwrites the saved record on disk and sets all seven fields of s in one call.
    ASSERT_TRUE(data_file().Datei_Zuruecksetzen(s));
    expect_reset(s);
    EXPECT_EQ(file_contents(), Reset_Bytes);
}

// Every notice fills in what it names, in both languages: no placeholder
// is left standing, and the standard-error line stays one line.
TEST(RecordNotices, EveryKindNamesThePathAndLeavesNoPlaceholder) {
    using Kind = RecordNotice::Kind;
    // Each of the twelve kinds is built with the same path, a detail holding a newline, and a
    // backup name. Every text form must contain the path and no %-digit placeholder, and
    // stderr_line must not keep the newline.
    const Kind kinds[] = {Kind::InUse,         Kind::UnusableName,   Kind::NotReadable,
                          Kind::KeptAside,     Kind::LeftUntouched,  Kind::TornKeptAside,
                          Kind::ReplacedAside, Kind::WriteProtected, Kind::SaveFailed,
                          Kind::NoLock,        Kind::FolderUnusable, Kind::GamesNotSaved};
    for (const Kind kind : kinds) {
        const RecordNotice notice{kind, QStringLiteral("/home/p/Tamblor_.dat"),
                                  QStringLiteral("line 8\nis more"),
                                  QStringLiteral("Tamblor_.dat.bad")};
        SCOPED_TRACE(notice.stderr_line().toStdString());
        for (const QString& text : {notice.text(true), notice.text(false), notice.stderr_line()}) {
            EXPECT_TRUE(text.contains(notice.path)) << text.toStdString();
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("%\\d"))))
                << text.toStdString();
        }
        EXPECT_FALSE(notice.stderr_line().contains(QLatin1Char('\n')));
    }
}
