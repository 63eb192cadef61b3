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
void Play_A_Whole_Game(const XSitzung& x, Spielfenster& game, Spieler& player) {
    bool first_throw = true;
    bool ended = false;
    for (int turn = 0; turn < 60 && !ended; ++turn) {
        ended = player.Wuerfeln(!first_throw) == Zugende::Spielende;
        first_throw = false;
        for (int draw = 0; draw < 2 && !ended; ++draw) {
            const auto z = Naechster_Stein(player.Brett_Jetzt(), player.Erster_Stein());
            if (!z)
                throw std::runtime_error("a running game always leaves the player a cell");
            ended = player.Setzen(*z) == Zugende::Spielende;
        }
    }
    if (!ended)
        throw std::runtime_error("the game does not end within 60 turns");
    const QString statistics = game.Weitere_Fenster().value(0);
    x.Ausfuehren(QStringLiteral("xdotool"),
                 {QStringLiteral("windowactivate"), QStringLiteral("--sync"), statistics});
    game.Tasten(QStringLiteral("Return"));
    player.Neues_Spiel_Abwarten();
}

// One game counted, no stake, and the points of the first throw of the
// next game (no red stone yet, so minus the blue ones).
void Expect_One_Game_And_Points(const QByteArray& file, int points) {
    const auto record = Datei_Lesen(file);
    ASSERT_TRUE(record) << file.toStdString();
    const auto [won, lost, drawn, total, stake, credit, points_read] = *record;
    EXPECT_EQ(won + lost + drawn, 1);
    EXPECT_EQ(total, 1);
    EXPECT_EQ(stake, 0);
    EXPECT_EQ(credit, 5000);
    EXPECT_EQ(points_read, points);
}

class Record : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_verzeichnis.isValid());
        m_x = std::make_unique<XSitzung>();
    }
    std::unique_ptr<Spielfenster> Game(const QString& folder) {
        return std::make_unique<Spielfenster>(*m_x, folder);
    }
    // A throw that opens a game: the points are minus the blue stones.
    static int Throw(Spieler& player) {
        if (player.Wuerfeln(false) != Zugende::Weiter)
            throw std::runtime_error("the first throw of a game cannot end it");
        return -player.Brett_Jetzt().Anzahl(Stein::Blau);
    }

    QTemporaryDir m_verzeichnis;
    std::unique_ptr<XSitzung> m_x;
};

// ---- Signals ----

class Signals : public Record, public testing::WithParamInterface<int> {};

TEST_P(Signals, AfterAFinishedGameTheSignalSavesAndEndsInOrder) {
    auto game = Game(m_verzeichnis.path());
    game->Starten();
    Spieler player(*game);
    player.Anfangen();
    Play_A_Whole_Game(*m_x, *game, player);
    // Saved when the game ended, before anything else happens.
    Expect_One_Game_And_Points(game->Datei(), Datei_Lesen(game->Datei()).value()[6]);
    const int points = Throw(player);

    ASSERT_EQ(::kill(static_cast<pid_t>(game->Process_Id()), GetParam()), 0);
    EXPECT_EQ(game->Warten_Auf_Ende(), 0) << game->Ausgabe().toStdString();
    Expect_One_Game_And_Points(game->Datei(), points);
}

INSTANTIATE_TEST_SUITE_P(TermIntHup, Signals, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(sigabbrev_np(info.param));
                         });

// ---- The end of the X session ----

TEST_F(Record, WhenTheDisplayGoesTheRecordIsSaved) {
    auto game = Game(m_verzeichnis.path());
    game->Starten();
    Spieler player(*game);
    player.Anfangen();
    const int points = Throw(player);

    m_x->End_X_Server();
    EXPECT_NE(game->Warten_Auf_Ende(), -1) << "an orderly end, not a crash";
    EXPECT_EQ(game->Datei(), Datei_Inhalt({0, 0, 0, 0, 0, 5000, points}))
        << game->Ausgabe().toStdString();
}

// ---- A renamed folder ----

TEST_F(Record, TheRecordFollowsTheFolderRenamedDuringPlay) {
    const QString before = m_verzeichnis.filePath(QStringLiteral("spiel"));
    const QString after = m_verzeichnis.filePath(QStringLiteral("umbenannt"));
    ASSERT_TRUE(QDir().mkdir(before));
    auto game = Game(before);
    game->Starten();
    Spieler player(*game);
    player.Anfangen();
    const int points = Throw(player);
    ASSERT_TRUE(QDir().rename(before, after));

    game->Menue_Beenden();
    EXPECT_EQ(game->Warten_Auf_Ende(), 0) << game->Ausgabe().toStdString();
    QFile file(QDir(after).filePath(QStringLiteral("Tamblor_.dat")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), Datei_Inhalt({0, 0, 0, 0, 0, 5000, points}));
    EXPECT_FALSE(QFileInfo::exists(before));
}

// ---- Two copies in one folder ----

// The second copy says at once that the record is in use and plays without
// saving: the first copy's finished game stays counted whatever the second
// does and whichever leaves last.
TEST_F(Record, ASecondCopyInTheSameFolderIsRefusedAndLosesNoGameOfTheFirst) {
    auto first = Game(m_verzeichnis.path());
    first->Starten();
    first->Move_To({0, 0});
    auto second = Game(m_verzeichnis.path());
    second->Start_Process();
    QStringList hinweis;
    ASSERT_TRUE(Warten_Bis(
        [&] {
            hinweis = second->Windows_Named(Notice_Title);
            return !hinweis.isEmpty();
        },
        30000))
        << "no notice window; the second copy said: " << second->Ausgabe().toStdString();
    EXPECT_TRUE(Warten_Bis(
        [&] { return second->Ausgabe().contains(QStringLiteral("in use by another copy")); }, 5000))
        << second->Ausgabe().toStdString();
    // The toolkit may map more than one X window of that name while the
    // message comes up; the one that takes the focus answers keys.
    auto name_of_active = [&] {
        const QByteArray active =
            m_x->Ausfuehren(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")})
                .ausgabe.trimmed();
        return QString::fromLocal8Bit(
            m_x->Ausfuehren(QStringLiteral("xdotool"),
                            {QStringLiteral("getwindowname"), QString::fromLatin1(active)})
                .ausgabe.trimmed());
    };
    ASSERT_TRUE(Warten_Bis(
        [&] {
            for (const QString& game : second->Windows_Named(Notice_Title))
                m_x->Ausfuehren(QStringLiteral("xdotool"),
                                {QStringLiteral("windowactivate"), game});
            return name_of_active() == Notice_Title;
        },
        15000))
        << "the notice window never takes the focus; it is on " << name_of_active().toStdString();
    second->Tasten(QStringLiteral("Return"));
    ASSERT_TRUE(Warten_Bis([&] { return second->Windows_Named(Notice_Title).isEmpty(); }, 15000))
        << "Return does not close the notice: " << [&] {
               std::string text;
               for (const QString& f : second->Windows_Named(Notice_Title))
                   text += f.toStdString() + " " +
                           m_x->Ausfuehren(QStringLiteral("xdotool"),
                                           {QStringLiteral("getwindowname"), f})
                               .ausgabe.toStdString();
               return text + " active " + name_of_active().toStdString();
           }();
    second->Wait_For_Board();
    second->Move_To({m_x->Bildschirm().width() - 520, 0});

    Spieler player_1(*first);
    player_1.Anfangen();
    Play_A_Whole_Game(*m_x, *first, player_1);
    const QByteArray after_the_game = first->Datei();
    Expect_One_Game_And_Points(after_the_game, Datei_Lesen(after_the_game).value()[6]);

    // Two games, so that a record of the second copy can never equal the
    // first one's.
    Spieler player_2(*second);
    player_2.Anfangen();
    Play_A_Whole_Game(*m_x, *second, player_2);
    Play_A_Whole_Game(*m_x, *second, player_2);
    second->Menue_Beenden();
    EXPECT_EQ(second->Warten_Auf_Ende(), 0) << second->Ausgabe().toStdString();
    EXPECT_EQ(first->Datei(), after_the_game) << "the second copy never writes";

    first->Menue_Beenden();
    EXPECT_EQ(first->Warten_Auf_Ende(), 0) << first->Ausgabe().toStdString();
    EXPECT_EQ(first->Datei(), after_the_game);
}

// ---- No display ----

TEST(NoDisplay, TheProgramSaysSoInOneLineAndEndsWithStatus1) {
    QTemporaryDir folder;
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(folder.path());
    program.start(Programmpfad(), {});
    ASSERT_TRUE(program.waitForFinished(20000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no core dump";
    EXPECT_EQ(program.exitCode(), 1);
    const QByteArray errors = program.readAllStandardError();
    EXPECT_EQ(errors.count('\n'), 1) << errors.toStdString();
    EXPECT_TRUE(errors.contains("display")) << errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(folder.path()).filePath(QStringLiteral("Tamblor_.dat"))));
}

} // namespace
} // namespace tamblor::e2e
