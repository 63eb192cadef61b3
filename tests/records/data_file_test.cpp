#include "records/data_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>

using namespace tamblor;

namespace {

const QByteArray Reset_Bytes("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n");

class DataFile : public testing::Test {
protected:
    QString Pfad(const QString& name = Datendatei::Dateiname) const { return dir.filePath(name); }

    void Ablegen(const QByteArray& bytes, const QString& name = Datendatei::Dateiname) const {
        QFile f(Pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    QByteArray Inhalt(const QString& name = Datendatei::Dateiname) const {
        QFile f(Pfad(name));
        if (!f.open(QIODevice::ReadOnly))
            return "<missing>";
        return f.readAll();
    }

    Datendatei Datei(const QString& verzeichnis) {
        return Datendatei(verzeichnis, [this](const QString& zeile) { meldungen << zeile; });
    }
    Datendatei Datei() { return Datei(dir.path()); }

    // What a run leaves in the fields the file does not store.
    static Spielstand Mit_Spielstand() {
        Spielstand s;
        s.gewonnene_partien = 12;
        s.verlorene_partien = 7;
        s.remis_partien = 3;
        s.gesamte_partien = 22;
        s.Einsatz = 40;
        s.Kredit = 4960;
        s.Punkte = -17;
        return s;
    }

    static void Erwarte_Reset(const Spielstand& s) { EXPECT_EQ(Aus_Zustand(s), Reset_Datensatz()); }

    void Erwarte_Eine_Meldungszeile() const {
        ASSERT_EQ(meldungen.size(), 1) << meldungen.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(meldungen[0].contains(QLatin1Char('\n')));
        EXPECT_TRUE(meldungen[0].startsWith(QLatin1String("Tamblor: ")));
    }

    QTemporaryDir dir;
    QStringList meldungen;
};

} // namespace

TEST_F(DataFile, FirstStartInAnEmptyDirectoryWritesThe24ResetBytesSilently) {
    Spielstand s = Mit_Spielstand();
    Datei().Datei_Laden(s);
    Erwarte_Reset(s);
    EXPECT_EQ(Inhalt(), Reset_Bytes);
    EXPECT_TRUE(meldungen.isEmpty()) << meldungen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file may stay behind";
}

TEST_F(DataFile, WrittenValuesComeBackExactlyIncludingNegativePoints) {
    const Spielstand geschrieben = Mit_Spielstand();
    ASSERT_TRUE(Datei().Datei_Schreiben(geschrieben));
    EXPECT_EQ(Inhalt(), QByteArray("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n"));

    Spielstand gelesen;
    Datei().Datei_Laden(gelesen);
    EXPECT_EQ(Aus_Zustand(gelesen), Aus_Zustand(geschrieben));
    EXPECT_EQ(Inhalt(), QByteArray("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n"));
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(DataFile, AStartInAnotherDirectoryDoesNotFindTheFirstFile) {
    ASSERT_TRUE(Datei().Datei_Schreiben(Mit_Spielstand()));
    QTemporaryDir anderes;
    Spielstand s = Mit_Spielstand();
    Datei(anderes.path()).Datei_Laden(s);
    Erwarte_Reset(s);
    EXPECT_EQ(Inhalt(), QByteArray("12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n"));
}

TEST_F(DataFile, ATotalThatIsNotTheSumIsReadAndWrittenBackUnchanged) {
    const QByteArray bytes("3\r\n2\r\n1\r\n99\r\n0\r\n5000\r\n0\r\n");
    Ablegen(bytes);
    Spielstand s;
    Datei().Datei_Laden(s);
    EXPECT_EQ(s.gesamte_partien, 99);
    ASSERT_TRUE(Datei().Datei_Schreiben(s));
    EXPECT_EQ(Inhalt(), bytes);
}

TEST_F(DataFile, AHarmlessLayoutIsReadAndLeftAsItIsUntilTheNextSave) {
    const QByteArray bytes(" 3\n2\n1\n6\t\n10\n4990\n-4");
    Ablegen(bytes);
    Spielstand s;
    Datei().Datei_Laden(s);
    EXPECT_EQ(Aus_Zustand(s), (Datensatz{3, 2, 1, 6, 10, 4990, -4}));
    EXPECT_EQ(Inhalt(), bytes);
    EXPECT_TRUE(meldungen.isEmpty());
}

TEST_F(DataFile, AnUnreadableFileIsKeptUnderABackupNameAndTheGameStartsFromReset) {
    const struct {
        const char* name;
        QByteArray bytes;
    } faelle[] = {
        {"empty", QByteArray()},
        {"short", QByteArray("0\r\n0\r\n0\r\n")},
        {"text", QByteArray("Hallo Welt\r\n")},
        {"out of range", QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n2147483648\r\n0\r\n")},
        {"garbage", QByteArray("\x00\xff\x13\x37garbage\n\n\n\n\n\n\n", 18)},
        {"trailing junk", Reset_Bytes + "junk"},
        {"huge", QByteArray(1 << 20, '7')},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QTemporaryDir eigenes;
        dir.swap(eigenes);
        meldungen.clear();
        Ablegen(fall.bytes);
        Spielstand s = Mit_Spielstand();
        Datei().Datei_Laden(s);
        Erwarte_Reset(s);
        EXPECT_EQ(Inhalt(Datendatei::Dateiname + ".bad"), fall.bytes);
        EXPECT_EQ(Inhalt(), Reset_Bytes);
        Erwarte_Eine_Meldungszeile();
        EXPECT_TRUE(meldungen.value(0).contains(QLatin1String("Tamblor_.dat.bad")));
    }
}

TEST_F(DataFile, AnEarlierBackupIsNeverOverwritten) {
    Ablegen("erste", Datendatei::Dateiname + ".bad");
    Ablegen("zweite", Datendatei::Dateiname + ".bad.2");
    Ablegen("kaputt");
    Spielstand s;
    Datei().Datei_Laden(s);
    EXPECT_EQ(Inhalt(Datendatei::Dateiname + ".bad"), QByteArray("erste"));
    EXPECT_EQ(Inhalt(Datendatei::Dateiname + ".bad.2"), QByteArray("zweite"));
    EXPECT_EQ(Inhalt(Datendatei::Dateiname + ".bad.3"), QByteArray("kaputt"));
    EXPECT_EQ(Inhalt(), Reset_Bytes);
    Erwarte_Eine_Meldungszeile();
}

TEST_F(DataFile, ADirectoryOfThatNameGivesResetValuesAndReportedWriteFailures) {
    ASSERT_TRUE(QDir(dir.path()).mkdir(Datendatei::Dateiname));
    Datendatei datei = Datei();
    Spielstand s = Mit_Spielstand();
    datei.Datei_Laden(s);
    Erwarte_Reset(s);
    Erwarte_Eine_Meldungszeile();
    EXPECT_TRUE(QFileInfo(Pfad()).isDir());

    meldungen.clear();
    s = Mit_Spielstand();
    EXPECT_FALSE(datei.Datei_Schreiben(s));
    Erwarte_Eine_Meldungszeile();
    EXPECT_TRUE(QFileInfo(Pfad()).isDir());
    EXPECT_EQ(Aus_Zustand(s), Aus_Zustand(Mit_Spielstand())) << "a failed save changes no value";

    meldungen.clear();
    EXPECT_FALSE(datei.Datei_Zuruecksetzen(s));
    Erwarte_Reset(s);
    Erwarte_Eine_Meldungszeile();
}

TEST_F(DataFile, ADirectoryThatCannotExistReportsEveryFailedWriteAndGoesOn) {
    // A path below a regular file can never be created, even for root.
    Ablegen("kein Verzeichnis", "datei");
    Datendatei datei = Datei(Pfad("datei"));
    Spielstand s = Mit_Spielstand();
    datei.Datei_Laden(s);
    Erwarte_Reset(s);
    Erwarte_Eine_Meldungszeile();

    meldungen.clear();
    EXPECT_FALSE(datei.Datei_Schreiben(Mit_Spielstand()));
    EXPECT_FALSE(datei.Datei_Schreiben(Mit_Spielstand()));
    EXPECT_EQ(meldungen.size(), 2);
    EXPECT_EQ(Inhalt("datei"), QByteArray("kein Verzeichnis"));
}

namespace {
// Lets every write beyond a few bytes fail with EFBIG, even for root.
class Dateigroesse_Begrenzt {
public:
    explicit Dateigroesse_Begrenzt(rlim_t bytes) {
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_vorher);
        rlimit neu = m_vorher;
        neu.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigroesse_Begrenzt() {
        setrlimit(RLIMIT_FSIZE, &m_vorher);
        std::signal(SIGXFSZ, m_signal);
    }

private:
    rlimit m_vorher{};
    void (*m_signal)(int) = nullptr;
};
} // namespace

TEST_F(DataFile, ASaveThatFailsHalfWayLeavesTheOldFileWhole) {
    ASSERT_TRUE(Datei().Datei_Schreiben(Mit_Spielstand()));
    const QByteArray vorher = Inhalt();
    Spielstand s = Mit_Spielstand();
    s.Punkte = 5;
    bool gespeichert = true;
    {
        Dateigroesse_Begrenzt grenze(8);
        gespeichert = Datei().Datei_Schreiben(s);
    }
    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(Inhalt(), vorher);
    Erwarte_Eine_Meldungszeile();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "the half-written temporary file must be gone";
}

TEST_F(DataFile, ResetWritesTheResetContentAndSetsTheSevenFields) {
    ASSERT_TRUE(Datei().Datei_Schreiben(Mit_Spielstand()));
    Spielstand s = Mit_Spielstand();
    ASSERT_TRUE(Datei().Datei_Zuruecksetzen(s));
    Erwarte_Reset(s);
    EXPECT_EQ(Inhalt(), Reset_Bytes);
}
