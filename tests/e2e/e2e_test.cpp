// The real program on a private X display, played as a person plays it:
// clicks and keys from outside, results read from screenshots and from the
// data file it leaves behind.

#include "board.h"
#include "game_window.h"
#include "player.h"
#include "x_session.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <vector>

namespace tamblor::e2e {
namespace {

const QByteArray Reset_Datei = Datei_Inhalt({0, 0, 0, 0, 0, 5000, 0});

class RunningProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_verzeichnis.isValid());
        m_x = std::make_unique<XSitzung>();
        m_fenster = std::make_unique<Spielfenster>(*m_x, m_verzeichnis.path());
    }

    void Datei_Anlegen(const QByteArray& inhalt) {
        QFile datei(m_verzeichnis.filePath(QStringLiteral("Tamblor_.dat")));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(inhalt);
    }

    void Beenden_Und_Pruefen() {
        m_fenster->Menue_Beenden();
        EXPECT_EQ(m_fenster->Warten_Auf_Ende(), 0) << m_fenster->Ausgabe().toStdString();
    }

    QTemporaryDir m_verzeichnis;
    std::unique_ptr<XSitzung> m_x;
    std::unique_ptr<Spielfenster> m_fenster;
};

// ---- Leaving the program: the exit command and the close box ----

enum class Ausweg { Menue, Schliessknopf };

std::string Name(const testing::TestParamInfo<Ausweg>& info) {
    return info.param == Ausweg::Menue ? "ExitCommand" : "CloseBox";
}

void PrintTo(Ausweg a, std::ostream* os) {
    *os << (a == Ausweg::Menue ? "the exit command" : "the close box");
}

class Leaving : public RunningProgram, public testing::WithParamInterface<Ausweg> {
protected:
    void Verlassen_Ueber_Ausweg() {
        if (GetParam() == Ausweg::Menue)
            m_fenster->Menue_Beenden();
        else
            m_fenster->Schliessen_Lassen();
        EXPECT_EQ(m_fenster->Warten_Auf_Ende(), 0) << m_fenster->Ausgabe().toStdString();
    }
};

TEST_P(Leaving, FirstStartCreatesTheResetRecordAndLeavingKeepsIt) {
    m_fenster->Starten();
    EXPECT_EQ(m_fenster->Datei(), Reset_Datei) << "written at start-up, before any exit";

    Verlassen_Ueber_Ausweg();
    EXPECT_EQ(m_fenster->Datei(), Reset_Datei);
    EXPECT_EQ(m_fenster->Datei().size(), 24);
}

// A record in a layout no writer produces (LF only, a total that is not the
// sum) is read as it stands and written back in the one canonical layout,
// with the points of the throw made meanwhile: both ways out write the file.
TEST_P(Leaving, LeavingWritesTheRecordWithThePointsOfTheLastThrow) {
    Datei_Anlegen("3\n1\n2\n7\n0\n4990\n-5\n");
    m_fenster->Starten();
    Spieler spieler(*m_fenster);
    spieler.Anfangen();
    ASSERT_EQ(spieler.Wuerfeln(false), Zugende::Weiter);
    const int blau = spieler.Brett_Jetzt().Anzahl(Stein::Blau);
    ASSERT_GE(blau, 1);
    ASSERT_LE(blau, 6);

    Verlassen_Ueber_Ausweg();
    EXPECT_EQ(m_fenster->Datei(), Datei_Inhalt({3, 1, 2, 7, 0, 4990, -blau}));
}

INSTANTIATE_TEST_SUITE_P(BothWays, Leaving, testing::Values(Ausweg::Menue, Ausweg::Schliessknopf),
                         Name);

// ---- Throws and presses ----

std::optional<Zelle> Zelle_Ohne_Roten_Nachbarn(const Brett& b) {
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == Stein::Leer && !Hat_Roten_Nachbarn(b, {k, r}))
                return Zelle{k, r};
    return std::nullopt;
}

std::optional<Zelle> Erste_Zelle(const Brett& b, Stein s) {
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == s)
                return Zelle{k, r};
    return std::nullopt;
}

// Presses that the rules refuse are made right before an accepted action:
// input runs in order, so when the accepted one has shown its result, the
// refused one has long been handled, and the board proves it left no trace.
TEST_F(RunningProgram, ThrowsFollowTheDiceAndPressesTheAdjacencyRule) {
    m_fenster->Starten();
    Spieler spieler(*m_fenster);
    spieler.Anfangen();
    ASSERT_EQ(spieler.Brett_Jetzt(), Brett{}) << spieler.Brett_Jetzt().Text();

    Brett vorher = spieler.Brett_Jetzt();
    ASSERT_EQ(spieler.Wuerfeln(false), Zugende::Weiter);
    EXPECT_EQ(Wurf_Erklaeren(vorher, spieler.Brett_Jetzt()), "");
    EXPECT_GE(spieler.Brett_Jetzt().Anzahl(Stein::Blau), 1);

    // A throw while the player is to move is ignored.
    m_fenster->Wuerfeln_Klicken();
    Brett erwartet = spieler.Brett_Jetzt();
    const auto erster = Naechster_Stein(erwartet, true);
    ASSERT_TRUE(erster);
    Rot_Setzen(erwartet, *erster);
    ASSERT_EQ(spieler.Setzen(*erster), Zugende::Weiter);
    EXPECT_EQ(spieler.Brett_Jetzt(), erwartet) << "expected\n"
                                               << erwartet.Text() << "seen\n"
                                               << spieler.Brett_Jetzt().Text();

    // The second draw: neither a cell without a red neighbour nor a blue
    // stone is taken; a cell next to the red stone is.
    const auto abseits = Zelle_Ohne_Roten_Nachbarn(erwartet);
    const auto blauer = Erste_Zelle(erwartet, Stein::Blau);
    ASSERT_TRUE(abseits && blauer);
    m_fenster->Zelle_Klicken(*abseits);
    m_fenster->Zelle_Klicken(*blauer);
    const auto zweiter = Naechster_Stein(erwartet, false);
    ASSERT_TRUE(zweiter);
    Rot_Setzen(erwartet, *zweiter);
    ASSERT_EQ(spieler.Setzen(*zweiter), Zugende::Weiter);
    EXPECT_EQ(spieler.Brett_Jetzt(), erwartet) << "expected\n"
                                               << erwartet.Text() << "seen\n"
                                               << spieler.Brett_Jetzt().Text();

    // A press while the dice are to throw is ignored: the next throw
    // explains every change, and a throw places no red stone.
    const auto neben_rot = Naechster_Stein(erwartet, false);
    ASSERT_TRUE(neben_rot);
    m_fenster->Zelle_Klicken(*neben_rot);
    for (int zug = 0; zug < 2; ++zug) {
        vorher = spieler.Brett_Jetzt();
        if (spieler.Wuerfeln() == Zugende::Spielende)
            return;
        EXPECT_EQ(Wurf_Erklaeren(vorher, spieler.Brett_Jetzt()), "") << "throw " << zug + 2;
        EXPECT_FALSE(Spiel_Vorbei(spieler.Brett_Jetzt()));
        // One red stone more, and every blue stone it encloses gone.
        for (int draw = 0; draw < 2; ++draw) {
            erwartet = spieler.Brett_Jetzt();
            const auto z = Naechster_Stein(erwartet, false);
            ASSERT_TRUE(z);
            Rot_Setzen(erwartet, *z);
            if (spieler.Setzen(*z) == Zugende::Spielende)
                return;
            EXPECT_EQ(spieler.Brett_Jetzt(), erwartet) << "expected\n"
                                                       << erwartet.Text() << "seen\n"
                                                       << spieler.Brett_Jetzt().Text();
        }
    }
}

// ---- A whole game ----

TEST_F(RunningProgram, WholeGameEndsWithTheStatisticsAndIsCountedInTheRecord) {
    m_fenster->Starten();
    Spieler spieler(*m_fenster);
    spieler.Anfangen();

    // Captures are not visible once done; counted here from the rules. When
    // two throws explain a board but capture differently, every total stays
    // possible.
    std::set<int> gefangen = {0};
    auto dazu = [&gefangen](const std::vector<int>& faenge) {
        std::set<int> summen;
        for (int bisher : gefangen)
            for (int f : faenge)
                summen.insert(bisher + f);
        gefangen = summen;
    };
    bool zu_ende = false;
    bool erster_wurf = true;
    int zuege = 0;
    std::optional<Zelle> letzter_stein;
    Brett vorher;
    while (!zu_ende && zuege++ < 60) {
        vorher = spieler.Brett_Jetzt();
        letzter_stein.reset();
        zu_ende = spieler.Wuerfeln(!erster_wurf) == Zugende::Spielende;
        erster_wurf = false;
        if (zu_ende)
            break;
        std::vector<int> faenge;
        ASSERT_EQ(Wurf_Erklaeren(vorher, spieler.Brett_Jetzt(), &faenge), "");
        dazu(faenge);
        if (spieler.Brett_Jetzt().Anzahl(Stein::Rot) > 0) {
            ASSERT_FALSE(Spiel_Vorbei(spieler.Brett_Jetzt())) << spieler.Brett_Jetzt().Text();
        }
        for (int draw = 0; draw < 2 && !zu_ende; ++draw) {
            vorher = spieler.Brett_Jetzt();
            letzter_stein = Naechster_Stein(vorher, spieler.Erster_Stein());
            ASSERT_TRUE(letzter_stein) << "a running game always leaves the player a cell";
            Brett erwartet = vorher;
            dazu({Rot_Setzen(erwartet, *letzter_stein)});
            zu_ende = spieler.Setzen(*letzter_stein) == Zugende::Spielende;
            if (!zu_ende) {
                ASSERT_EQ(spieler.Brett_Jetzt(), erwartet) << "expected\n"
                                                           << erwartet.Text() << "seen\n"
                                                           << spieler.Brett_Jetzt().Text();
                ASSERT_FALSE(Spiel_Vorbei(erwartet));
            }
        }
    }
    ASSERT_TRUE(zu_ende) << "the game does not end within 60 turns";
    ASSERT_EQ(m_fenster->Weitere_Fenster().size(), 1) << "the statistics window";

    // The board the game ended with: no red stone has a free neighbour.
    spieler.Endstand_Lesen();
    const Brett ende = spieler.Brett_Jetzt();
    if (letzter_stein) {
        Brett erwartet = vorher;
        Rot_Setzen(erwartet, *letzter_stein);
        EXPECT_EQ(ende, erwartet) << "expected\n" << erwartet.Text() << "seen\n" << ende.Text();
    } else {
        std::vector<int> faenge;
        EXPECT_EQ(Wurf_Erklaeren(vorher, ende, &faenge), "");
        dazu(faenge);
    }
    EXPECT_TRUE(Spiel_Vorbei(ende)) << ende.Text();

    // Return presses the focused OK button; a new game follows.
    const QString statistik = m_fenster->Weitere_Fenster().front();
    ASSERT_TRUE(m_x->Ausfuehren(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                                            QStringLiteral("--sync"), statistik})
                    .Ok());
    m_fenster->Tasten(QStringLiteral("Return"));
    spieler.Neues_Spiel_Abwarten();

    Beenden_Und_Pruefen();
    const auto satz = Datei_Lesen(m_fenster->Datei());
    ASSERT_TRUE(satz) << m_fenster->Datei().toStdString();
    const auto [gewonnen, verloren, remis, gesamt, einsatz, kredit, punkte] = *satz;
    EXPECT_EQ(gewonnen + verloren + remis, 1);
    EXPECT_EQ(gesamt, 1) << "the statistics window counts the total when it shows";
    EXPECT_EQ(einsatz, 0);
    EXPECT_EQ(kredit, 5000);
    EXPECT_EQ(gewonnen == 1, punkte > 0);
    EXPECT_EQ(verloren == 1, punkte < 0);
    EXPECT_EQ(remis == 1, punkte == 0);
    // Points: red stones plus captures, less blue stones.
    std::set<long long> moeglich;
    for (int g : gefangen)
        moeglich.insert(ende.Anzahl(Stein::Rot) + g - ende.Anzahl(Stein::Blau));
    EXPECT_TRUE(moeglich.count(punkte)) << punkte << " points on\n" << ende.Text();
}

// ---- The title screen and the language switch ----

// The share of the window's drawing area outside the board that shows the
// colour.
double Anteil(const Spielfenster& f, const QImage& foto, QRgb farbe) {
    const QRect flaeche = f.Flaeche();
    long long treffer = 0, alle = 0;
    for (int y = flaeche.top(); y <= flaeche.bottom(); ++y)
        for (int x = flaeche.left(); x <= flaeche.right(); ++x) {
            if (f.Brettbereich().contains(x, y))
                continue;
            ++alle;
            treffer += (foto.pixel(x, y) & 0xffffff) == (farbe & 0xffffff);
        }
    return alle ? static_cast<double>(treffer) / static_cast<double>(alle) : 0.0;
}

TEST_F(RunningProgram, ClickOnTheGreenAreaTurnsTheWindowDarkBlue) {
    m_fenster->Starten();
    const QRgb gruen = qRgb(0, 255, 0);
    const QRgb dunkelblau = qRgb(0, 0, 128);
    EXPECT_GT(Anteil(*m_fenster, m_fenster->Ruhiges_Foto(), gruen), 0.6);

    m_fenster->Klicken(m_fenster->Flaeche().topLeft() + QPoint(60, 100));
    double anteil = 0;
    const bool dunkel = Warten_Bis(
        [&] {
            anteil = Anteil(*m_fenster, m_fenster->Foto(), dunkelblau);
            return anteil > 0.6;
        },
        15000);
    EXPECT_TRUE(dunkel) << "share of dark blue: " << anteil;
    EXPECT_EQ(Anteil(*m_fenster, m_fenster->Ruhiges_Foto(), gruen), 0.0)
        << "no green left, the two labels included";
}

// The columns of the button that hold dark text pixels: a longer caption
// covers more of them.
int Schriftbreite(const QImage& knopf) {
    int links = knopf.width(), rechts = -1;
    for (int y = 4; y < knopf.height() - 4; ++y)
        for (int x = 4; x < knopf.width() - 4; ++x)
            if (qGray(knopf.pixel(x, y)) < 90) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    return rechts - links + 1;
}

TEST_F(RunningProgram, LanguageSwitchWritesTheThrowButtonInEnglishAndBack) {
    m_fenster->Starten();
    const QImage deutsch = m_fenster->Wurfknopf(m_fenster->Ruhiges_Foto());
    ASSERT_GT(Schriftbreite(deutsch), 0);

    // Alt+E: "&englisch" on the menu bar.
    m_fenster->Aktivieren();
    m_fenster->Tasten(QStringLiteral("alt+e"));
    ASSERT_TRUE(
        Warten_Bis([&] { return m_fenster->Wurfknopf(m_fenster->Foto()) != deutsch; }, 15000));
    const QImage englisch = m_fenster->Wurfknopf(m_fenster->Ruhiges_Foto());
    EXPECT_GT(Schriftbreite(englisch), Schriftbreite(deutsch) + 10)
        << "\"Throw Dice\" is longer than \"Würfeln\"";

    // The last entry of the menu bar, now "&german", switches back to the
    // very same picture. (Its access key G is taken first by "&game".)
    m_fenster->Letzten_Menuepunkt_Klicken();
    EXPECT_TRUE(
        Warten_Bis([&] { return m_fenster->Wurfknopf(m_fenster->Foto()) == deutsch; }, 15000));
    Beenden_Und_Pruefen();
}

// ---- Keyboard play ----

// A whole game with the arrow keys and Space alone: the board has the focus
// from the start, Space throws, the arrows walk the cursor cell to the
// chosen cell and Space sets the red stone there. Every move is checked
// against the board on the screen.
TEST_F(RunningProgram, WholeGamePlaysWithArrowKeysAndSpaceAlone) {
    m_fenster->Starten();
    Spieler spieler(*m_fenster, Eingabe::Tastatur);
    spieler.Anfangen();
    bool zu_ende = false;
    bool erster_wurf = true;
    for (int zuege = 0; !zu_ende && zuege < 60; ++zuege) {
        Brett vorher = spieler.Brett_Jetzt();
        zu_ende = spieler.Wuerfeln(!erster_wurf) == Zugende::Spielende;
        erster_wurf = false;
        if (zu_ende)
            break;
        ASSERT_EQ(Wurf_Erklaeren(vorher, spieler.Brett_Jetzt()), "") << "Space threw the dice";
        for (int zug = 0; zug < 2 && !zu_ende; ++zug) {
            vorher = spieler.Brett_Jetzt();
            const auto stein = Naechster_Stein(vorher, spieler.Erster_Stein());
            ASSERT_TRUE(stein);
            Brett erwartet = vorher;
            Rot_Setzen(erwartet, *stein);
            zu_ende = spieler.Setzen(*stein) == Zugende::Spielende;
            if (!zu_ende) {
                ASSERT_EQ(spieler.Brett_Jetzt(), erwartet) << "expected\n"
                                                           << erwartet.Text() << "seen\n"
                                                           << spieler.Brett_Jetzt().Text();
            }
        }
    }
    ASSERT_TRUE(zu_ende) << "the game does not end within 60 turns";
    EXPECT_EQ(m_fenster->Weitere_Fenster().size(), 1) << "the statistics window";
    spieler.Endstand_Lesen();
    EXPECT_TRUE(Spiel_Vorbei(spieler.Brett_Jetzt())) << spieler.Brett_Jetzt().Text();
}

// ---- Windows on the desktop ----

// The money window opened without modality by a refused throw covers the
// left of the main window; a click on the main window brings the main
// window to the front, as with any ordinary window.
TEST_F(RunningProgram, MoneyWindowWithoutModalityGoesBehindTheClickedMainWindow) {
    // Stake 100 above a credit of 50: the first throw is refused.
    Datei_Anlegen(Datei_Inhalt({0, 0, 0, 0, 100, 50, 0}));
    m_fenster->Starten();
    // The money window's own dark blue, counted over the whole screen: the
    // part of the window that the main window covers no longer shows.
    const QRgb geldgrund = qRgb(0, 0, 64);
    const auto geldpixel = [&] {
        const QImage foto = m_fenster->Bildschirmfoto();
        int n = 0;
        for (int y = 0; y < foto.height(); ++y)
            for (int x = 0; x < foto.width(); ++x)
                n += (foto.pixel(x, y) & 0xffffff) == (geldgrund & 0xffffff);
        return n;
    };
    ASSERT_EQ(geldpixel(), 0);
    m_fenster->Wuerfeln_Klicken();
    ASSERT_TRUE(Warten_Bis([&] { return m_fenster->Weitere_Fenster().size() == 1; }, 15000))
        << "the refused throw opens the money window";
    int vorne = 0;
    ASSERT_TRUE(Warten_Bis(
        [&] {
            const int jetzt = geldpixel();
            const bool ruhig = jetzt > 10000 && jetzt == vorne;
            vorne = jetzt;
            return ruhig;
        },
        15000))
        << "the money window shows in front";

    m_fenster->Zelle_Klicken({9, 9});
    // About a third of the money window lies over the main window.
    int hinten = vorne;
    EXPECT_TRUE(Warten_Bis(
        [&] {
            hinten = geldpixel();
            return hinten < vorne * 3 / 4;
        },
        15000))
        << vorne << " dark blue pixels in front, " << hinten
        << " after the click: " << m_fenster->Beschreibung(m_fenster->Bildschirmfoto());
    EXPECT_EQ(m_fenster->Weitere_Fenster().size(), 1) << "the money window stays open";
    Beenden_Und_Pruefen();
}

// The start-up position is that of the outer frame: a width of the screen
// divided by 4.4 from the left, a fifth of its height from the top.
TEST_F(RunningProgram, MainWindowFrameStandsAtTheStartUpPosition) {
    m_fenster->Starten();
    const QSize schirm = m_x->Bildschirm();
    const QPoint soll(static_cast<int>(schirm.width() / 4.4), schirm.height() / 5);
    QPoint ist;
    EXPECT_TRUE(Warten_Bis(
        [&] {
            ist = m_fenster->Rahmenecke();
            return ist == soll;
        },
        5000))
        << "frame at " << ist.x() << "," << ist.y() << ", wanted " << soll.x() << "," << soll.y();
    Beenden_Und_Pruefen();
}

// ---- Where the record lives ----

// Started as the desktop entry starts it, the record goes into the
// player's data folder, with the same name and bytes, and nothing into the
// working folder; started without options it stays in the working folder.
TEST_F(RunningProgram, DesktopEntrysStartKeepsTheRecordInThePlayersDataFolder) {
    QTemporaryDir daten;
    ASSERT_TRUE(daten.isValid());
    QProcessEnvironment umgebung;
    umgebung.insert(QStringLiteral("XDG_DATA_HOME"), daten.path());
    m_fenster->Starten({QStringLiteral("--user-data")}, umgebung);
    const QString satz = daten.filePath(QStringLiteral("tamblor/Tamblor_.dat"));
    auto inhalt = [&] {
        QFile datei(satz);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    };
    EXPECT_EQ(inhalt(), Reset_Datei) << "written at start-up into " << satz.toStdString();
    Beenden_Und_Pruefen();
    EXPECT_EQ(inhalt(), Reset_Datei);
    EXPECT_TRUE(m_fenster->Datei().isEmpty()) << "nothing in the working folder";
}

} // namespace
} // namespace tamblor::e2e
