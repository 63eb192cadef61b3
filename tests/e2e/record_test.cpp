// The record outlives whatever ends the run: a signal, the end of the X
// session, a renamed folder, a second copy of the game in the same folder.
// Played from outside as everywhere here; results read from the data file
// and the program's exit code.

#include "board.h"
#include "game_window.h"
#include "player.h"
#include "x_session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <stdexcept>

namespace tamblor::e2e {
namespace {

const QString Notice_Title = QStringLiteral("Tamblor_.dat");

// Plays one game to its end and closes the statistics window; a new game
// is on the board afterwards.
void Play_A_Whole_Game(const XSitzung& x, Spielfenster& fenster, Spieler& spieler) {
    bool erster_wurf = true;
    bool zu_ende = false;
    for (int zug = 0; zug < 60 && !zu_ende; ++zug) {
        zu_ende = spieler.Wuerfeln(!erster_wurf) == Zugende::Spielende;
        erster_wurf = false;
        for (int draw = 0; draw < 2 && !zu_ende; ++draw) {
            const auto z = Naechster_Stein(spieler.Brett_Jetzt(), spieler.Erster_Stein());
            if (!z)
                throw std::runtime_error("a running game always leaves the player a cell");
            zu_ende = spieler.Setzen(*z) == Zugende::Spielende;
        }
    }
    if (!zu_ende)
        throw std::runtime_error("the game does not end within 60 turns");
    const QString statistik = fenster.Weitere_Fenster().value(0);
    x.Ausfuehren(QStringLiteral("xdotool"),
                 {QStringLiteral("windowactivate"), QStringLiteral("--sync"), statistik});
    fenster.Tasten(QStringLiteral("Return"));
    spieler.Neues_Spiel_Abwarten();
}

// One game counted, no stake, and the points of the first throw of the
// next game (no red stone yet, so minus the blue ones).
void Expect_One_Game_And_Points(const QByteArray& datei, int punkte) {
    const auto satz = Datei_Lesen(datei);
    ASSERT_TRUE(satz) << datei.toStdString();
    const auto [gewonnen, verloren, remis, gesamt, einsatz, kredit, gelesene_punkte] = *satz;
    EXPECT_EQ(gewonnen + verloren + remis, 1);
    EXPECT_EQ(gesamt, 1);
    EXPECT_EQ(einsatz, 0);
    EXPECT_EQ(kredit, 5000);
    EXPECT_EQ(gelesene_punkte, punkte);
}

class Record : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_verzeichnis.isValid());
        m_x = std::make_unique<XSitzung>();
    }
    std::unique_ptr<Spielfenster> Game(const QString& ordner) {
        return std::make_unique<Spielfenster>(*m_x, ordner);
    }
    // A throw that opens a game: the points are minus the blue stones.
    static int Throw(Spieler& spieler) {
        if (spieler.Wuerfeln(false) != Zugende::Weiter)
            throw std::runtime_error("the first throw of a game cannot end it");
        return -spieler.Brett_Jetzt().Anzahl(Stein::Blau);
    }

    QTemporaryDir m_verzeichnis;
    std::unique_ptr<XSitzung> m_x;
};

// ---- Signals ----

class Signals : public Record, public testing::WithParamInterface<int> {};

TEST_P(Signals, AfterAFinishedGameTheSignalSavesAndEndsInOrder) {
    auto fenster = Game(m_verzeichnis.path());
    fenster->Starten();
    Spieler spieler(*fenster);
    spieler.Anfangen();
    Play_A_Whole_Game(*m_x, *fenster, spieler);
    // Saved when the game ended, before anything else happens.
    Expect_One_Game_And_Points(fenster->Datei(), Datei_Lesen(fenster->Datei()).value()[6]);
    const int punkte = Throw(spieler);

    ASSERT_EQ(::kill(static_cast<pid_t>(fenster->Process_Id()), GetParam()), 0);
    EXPECT_EQ(fenster->Warten_Auf_Ende(), 0) << fenster->Ausgabe().toStdString();
    Expect_One_Game_And_Points(fenster->Datei(), punkte);
}

INSTANTIATE_TEST_SUITE_P(TermIntHup, Signals, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// ---- The end of the X session ----

TEST_F(Record, WhenTheDisplayGoesTheRecordIsSaved) {
    auto fenster = Game(m_verzeichnis.path());
    fenster->Starten();
    Spieler spieler(*fenster);
    spieler.Anfangen();
    const int punkte = Throw(spieler);

    m_x->End_X_Server();
    EXPECT_NE(fenster->Warten_Auf_Ende(), -1) << "an orderly end, not a crash";
    EXPECT_EQ(fenster->Datei(), Datei_Inhalt({0, 0, 0, 0, 0, 5000, punkte}))
        << fenster->Ausgabe().toStdString();
}

// ---- A renamed folder ----

TEST_F(Record, TheRecordFollowsTheFolderRenamedDuringPlay) {
    const QString vorher = m_verzeichnis.filePath(QStringLiteral("spiel"));
    const QString nachher = m_verzeichnis.filePath(QStringLiteral("umbenannt"));
    ASSERT_TRUE(QDir().mkdir(vorher));
    auto fenster = Game(vorher);
    fenster->Starten();
    Spieler spieler(*fenster);
    spieler.Anfangen();
    const int punkte = Throw(spieler);
    ASSERT_TRUE(QDir().rename(vorher, nachher));

    fenster->Menue_Beenden();
    EXPECT_EQ(fenster->Warten_Auf_Ende(), 0) << fenster->Ausgabe().toStdString();
    QFile datei(QDir(nachher).filePath(QStringLiteral("Tamblor_.dat")));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), Datei_Inhalt({0, 0, 0, 0, 0, 5000, punkte}));
    EXPECT_FALSE(QFileInfo::exists(vorher));
}

// ---- Two copies in one folder ----

// The second copy says at once that the record is in use and plays without
// saving: the first copy's finished game stays counted whatever the second
// does and whichever leaves last.
TEST_F(Record, ASecondCopyInTheSameFolderIsRefusedAndLosesNoGameOfTheFirst) {
    auto erste = Game(m_verzeichnis.path());
    erste->Starten();
    erste->Move_To({0, 0});
    auto zweite = Game(m_verzeichnis.path());
    zweite->Start_Process();
    QStringList hinweis;
    ASSERT_TRUE(Warten_Bis(
        [&] {
            hinweis = zweite->Windows_Named(Notice_Title);
            return !hinweis.isEmpty();
        },
        30000))
        << "no notice window; the second copy said: " << zweite->Ausgabe().toStdString();
    EXPECT_TRUE(Warten_Bis(
        [&] { return zweite->Ausgabe().contains(QStringLiteral("in use by another copy")); }, 5000))
        << zweite->Ausgabe().toStdString();
    // The toolkit may map more than one X window of that name while the
    // message comes up; the one that takes the focus answers keys.
    auto name_of_active = [&] {
        const QByteArray aktiv =
            m_x->Ausfuehren(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                .ausgabe.trimmed();
        return QString::fromLocal8Bit(
            m_x->Ausfuehren(QStringLiteral("xdotool"),
                            {QStringLiteral("getwindowname"), QString::fromLatin1(aktiv)})
                .ausgabe.trimmed());
    };
    ASSERT_TRUE(Warten_Bis(
        [&] {
            for (const QString& fenster : zweite->Windows_Named(Notice_Title))
                m_x->Ausfuehren(QStringLiteral("xdotool"),
                                {QStringLiteral("windowactivate"), fenster});
            return name_of_active() == Notice_Title;
        },
        15000))
        << "the notice window never takes the focus; it is on " << name_of_active().toStdString();
    zweite->Tasten(QStringLiteral("Return"));
    ASSERT_TRUE(Warten_Bis([&] { return zweite->Windows_Named(Notice_Title).isEmpty(); }, 15000))
        << "Return does not close the notice: " << [&] {
               std::string text;
               for (const QString& f : zweite->Windows_Named(Notice_Title))
                   text += f.toStdString() + " " +
                           m_x->Ausfuehren(QStringLiteral("xdotool"),
                                           {QStringLiteral("getwindowname"), f})
                               .ausgabe.toStdString();
               return text + " active " + name_of_active().toStdString();
           }();
    zweite->Wait_For_Board();
    zweite->Move_To({m_x->Bildschirm().width() - 520, 0});

    Spieler spieler_1(*erste);
    spieler_1.Anfangen();
    Play_A_Whole_Game(*m_x, *erste, spieler_1);
    const QByteArray nach_dem_spiel = erste->Datei();
    Expect_One_Game_And_Points(nach_dem_spiel, Datei_Lesen(nach_dem_spiel).value()[6]);

    // Two games, so that a record of the second copy can never equal the
    // first one's.
    Spieler spieler_2(*zweite);
    spieler_2.Anfangen();
    Play_A_Whole_Game(*m_x, *zweite, spieler_2);
    Play_A_Whole_Game(*m_x, *zweite, spieler_2);
    zweite->Menue_Beenden();
    EXPECT_EQ(zweite->Warten_Auf_Ende(), 0) << zweite->Ausgabe().toStdString();
    EXPECT_EQ(erste->Datei(), nach_dem_spiel) << "the second copy never writes";

    erste->Menue_Beenden();
    EXPECT_EQ(erste->Warten_Auf_Ende(), 0) << erste->Ausgabe().toStdString();
    EXPECT_EQ(erste->Datei(), nach_dem_spiel);
}

// ---- No display ----

TEST(NoDisplay, TheProgramSaysSoInOneLineAndEndsWithStatus1) {
    QTemporaryDir ordner;
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    programm.setProcessEnvironment(umgebung);
    programm.setWorkingDirectory(ordner.path());
    programm.start(Programmpfad(), {});
    ASSERT_TRUE(programm.waitForFinished(20000));
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit) << "no core dump";
    EXPECT_EQ(programm.exitCode(), 1);
    const QByteArray fehler = programm.readAllStandardError();
    EXPECT_EQ(fehler.count('\n'), 1) << fehler.toStdString();
    EXPECT_TRUE(fehler.contains("display")) << fehler.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(ordner.path()).filePath(QStringLiteral("Tamblor_.dat"))));
}

} // namespace
} // namespace tamblor::e2e
