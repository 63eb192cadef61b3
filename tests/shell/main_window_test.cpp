#include "main_window_fixture.h"

#include "draw/colours.h"
#include "draw/twips.h"
#include "records/statistics_window.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "stakes/money_window.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

using namespace tamblor;
using test::MainWindowTest;
using test::Mit_Modalem_Fenster;
using test::Warten_Bis;

namespace {
QString Menutexte(const HauptFenster& f) {
    QStringList texte;
    for (QAction* a : f.menuBar()->actions()) {
        texte << a->text();
        if (a->menu())
            for (QAction* b : a->menu()->actions())
                texte << "  " + b->text();
    }
    return texte.join('|');
}
} // namespace

TEST_F(MainWindowTest, StartsWithOpeningMessageEmptyLabelsAndDesignMenus) {
    EXPECT_EQ(fenster->windowTitle(), "Tamblor");
    EXPECT_EQ(fenster->lbl_Meldungen()->text(), "Würfeln Sie endlich");
    for (QLabel* l : {fenster->lbl_Zug(), fenster->lbl_Punkte(), fenster->lbl_Tamblor(),
                      fenster->lbl_Stein_Anz()})
        EXPECT_EQ(l->text(), "") << l->objectName().toStdString();
    EXPECT_TRUE(fenster->mnu_Geld()->isEnabled());
    EXPECT_EQ(fenster->cmd_Wuerfeln()->text(), "Würfeln");
    EXPECT_EQ(Menutexte(*fenster),
              "&Spiel|  &neu|  &Tipp|  &Vorführen|  &beenden|&Optionen|  &Statistik|&Regeln|"
              "&Nerik'sche Würfel|&Geld|&englisch");
    EXPECT_TRUE(fenster->Spiel().Tysk);
    EXPECT_EQ(s().Kredit, 5000);
}

TEST_F(MainWindowTest, ClientAreaAndBoardHaveTheirDesignedSizes) {
    EXPECT_EQ(fenster->Zeichenflaeche()->size(), QSize(493, 423));
    EXPECT_EQ(fenster->Bild()->size(), QSize(297, 297));
    // (168, 40) in the 500 x 420 scale of the window.
    EXPECT_EQ(fenster->Bild()->pos(), QPoint(166, 40));
    EXPECT_EQ(fenster->board_scale().Bild_Hoehe, 4500);
    EXPECT_EQ(fenster->board_scale().Bild_Breite, 4500);
}

TEST_F(MainWindowTest, OneSwitchTurnsEveryCaptionEnglishAndTwoTurnThemGermanAgain) {
    fenster->Sprache_Wechseln();
    EXPECT_EQ(Menutexte(*fenster),
              "&game|  &new|  &hint|  &demo|  &exit|&options|  &statistics|&rules|"
              "&Nerik'ian Dice|&Money|&german");
    EXPECT_EQ(fenster->cmd_Wuerfeln()->text(), "Throw Dice");
    EXPECT_EQ(fenster->lbl_Meldungen()->text(), "Play dice");
    EXPECT_EQ(fenster->windowTitle(), "Tamblor");
    auto& statistik = fenster->frm_Statistik();
    EXPECT_EQ(statistik.windowTitle(), "statistics");
    EXPECT_EQ(statistik.lbl_Spiele(4)->text(), "total");
    EXPECT_EQ(statistik.cmd_loeschen()->text(), "&Clear");
    EXPECT_EQ(fenster->frm_Regeln().windowTitle(), "rules");
    EXPECT_EQ(fenster->frm_KDX().windowTitle(), "Nerik'ian Dice");
    EXPECT_EQ(fenster->frm_Geld().cmd_Einsatz()->text(), "click");
    EXPECT_FALSE(fenster->frm_Statistik().isVisible());

    fenster->Sprache_Wechseln();
    EXPECT_EQ(Menutexte(*fenster),
              "&Spiel|  &neu|  &Tipp|  &Vorführen|  &Beenden|&Optionen|  &Statistik|&Regeln|"
              "&Nerik'sche Würfel|&Geld|&englisch");
    EXPECT_EQ(statistik.lbl_Spiele(1)->text(), "gewonnen");
    EXPECT_EQ(statistik.cmd_loeschen()->text(), "&löschen");
    EXPECT_EQ(fenster->lbl_Meldungen()->text(), "Würfeln Sie endlich");
}

TEST_F(MainWindowTest, SecondaryWindowsOpenLeftOfTheMainWindowWhereverItStands) {
    struct Fall {
        int haupt_links;
        int erwartet;
    };
    for (Fall fall : {Fall{200, 200 - draw::Px(2700)}, Fall{100, 100 - draw::Px(2700)}}) {
        fenster->move(fall.haupt_links, 50);
        auto& statistik = fenster->frm_Statistik();
        EXPECT_EQ(statistik.pos(), QPoint(fall.erwartet, 50));
        statistik.close(); // the close box destroys it; the next use places it anew
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(fenster->Statistik_Falls_Vorhanden(), nullptr);
    }
}

TEST_F(MainWindowTest, OkHidesAndKeepsCaptionsWhileTheCloseBoxDestroysThem) {
    fenster->Sprache_Wechseln();
    auto& statistik = fenster->frm_Statistik();
    Mit_Modalem_Fenster([&] { fenster->Statistik_Befehl(); },
                        [](QWidget* w) {
                            auto* f = qobject_cast<StatistikFenster*>(w);
                            ASSERT_NE(f, nullptr);
                            f->cmd_OK()->click();
                        });
    ASSERT_EQ(fenster->Statistik_Falls_Vorhanden(), &statistik);
    EXPECT_EQ(statistik.windowTitle(), "statistics");

    Mit_Modalem_Fenster([&] { fenster->Statistik_Befehl(); }, [](QWidget* w) { w->close(); });
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(fenster->Statistik_Falls_Vorhanden(), nullptr);
    EXPECT_EQ(fenster->frm_Statistik().windowTitle(), "Statistik");
    EXPECT_EQ(fenster->frm_Statistik().lbl_Spiele(1)->text(), "gewonnen:");
}

TEST_F(MainWindowTest, ClosingRulesDiceOrMoneyWindowRewritesTheMessagesButNotStatistics) {
    struct Fall {
        const char* name;
        void (HauptFenster::*befehl)();
        bool meldung_danach;
    };
    const Fall faelle[] = {
        {"rules", &HauptFenster::Regeln_Befehl, true},
        {"dice information", &HauptFenster::NerikWuerfel_Befehl, true},
        {"money", &HauptFenster::Geld_Befehl, true},
        {"statistics", &HauptFenster::Statistik_Befehl, false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fenster->lbl_Meldungen()->setText("sentinel");
        bool war_modal = false;
        Mit_Modalem_Fenster([&] { (fenster.get()->*fall.befehl)(); },
                            [&](QWidget* w) {
                                war_modal = w->windowModality() == Qt::ApplicationModal;
                                w->close();
                            });
        EXPECT_TRUE(war_modal);
        EXPECT_EQ(fenster->lbl_Meldungen()->text(),
                  fall.meldung_danach ? "Würfeln Sie endlich" : "sentinel");
    }
}

TEST_F(MainWindowTest, NewGameFromTheMenuKeepsTheRecordAndReopensTheMoneyMenu) {
    wuerfel.Wurf(1, 3, 2);
    fenster->cmd_Wuerfeln()->click();
    EXPECT_FALSE(fenster->mnu_Geld()->isEnabled());
    s().gewonnene_partien = 4;
    fenster->mnu_neu()->trigger();
    EXPECT_TRUE(fenster->mnu_Geld()->isEnabled());
    EXPECT_EQ(s().gewonnene_partien, 4);
    EXPECT_EQ(partie(), Position());
}

namespace {
// A board where the player's next stone at (column 6, row 5) closes a trap
// around a blue stone at (column 5, row 5).
Position Falle() {
    BoardMask rot = 0;
    for (Cell c : {Cell(5, 4), Cell(5, 6), Cell(4, 5), Cell(6, 4)})
        rot |= mask::of(c);
    return *Position::set_up(rot, mask::of(Cell(5, 5)), Turn::FirstDraw);
}
} // namespace

TEST_F(MainWindowTest, InputDuringACaptureIsRefusedInsteadOfNested) {
    struct Fall {
        const char* name;
        std::function<void(HauptFenster&)> eingabe;
    };
    const Fall faelle[] = {
        {"press", [](HauptFenster& f) { f.Bild_Druecken(test::Zellmitte(6), test::Zellmitte(3)); }},
        {"throw", [](HauptFenster& f) { f.cmd_Wuerfeln()->click(); }},
        {"new game", [](HauptFenster& f) { f.mnu_neu()->trigger(); }},
        {"language", [](HauptFenster& f) { f.mnu_Sprache()->trigger(); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        fenster->Neu();
        fenster->Spiel().Stellung(Falle());
        const auto vorher = s().gewonnene_partien + s().verlorene_partien + s().remis_partien;
        fenster->Bild_Druecken(test::Zellmitte(6), test::Zellmitte(5));
        // The captured stone blinks on a timer: the press has returned, the
        // move is still being shown, and the window takes events meanwhile.
        ASSERT_TRUE(fenster->playback_running());
        QTimer::singleShot(150, fenster.get(), [&] { fall.eingabe(*fenster); });
        ASSERT_TRUE(Zug_Abwarten());
        EXPECT_EQ(partie().Gefangen(), 1);
        EXPECT_FALSE(partie().Rot(Cell(6, 3)));
        EXPECT_EQ(partie().turn(), Turn::SecondDraw);
        EXPECT_TRUE(fenster->Spiel().Tysk);
        EXPECT_EQ(s().gewonnene_partien + s().verlorene_partien + s().remis_partien, vorher);
        EXPECT_EQ(fenster->lbl_Zug()->text(), "Zweiter Zug");
        EXPECT_EQ(fenster->lbl_Tamblor()->text(), "6");
    }
}

TEST_F(MainWindowTest, LeavingDuringACaptureSavesOnceAndShowsNothingMore) {
    fenster->Spiel().Stellung(Falle());
    s().Punkte = 42;
    fenster->Bild_Druecken(test::Zellmitte(6), test::Zellmitte(5));
    ASSERT_TRUE(fenster->playback_running());
    fenster->mnu_exit()->trigger();
    EXPECT_TRUE(beendet);
    EXPECT_EQ(exit_code, 0);
    // The rest of the move is dropped: its captions never come.
    QElapsedTimer uhr;
    uhr.start();
    Warten_Bis([&] { return uhr.elapsed() > 800; });
    EXPECT_FALSE(fenster->playback_running());
    EXPECT_EQ(fenster->lbl_Tamblor()->text(), "");
    QFile datei(verzeichnis.filePath("Tamblor_.dat"));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    EXPECT_EQ(datei.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n42\r\n"));
}

namespace {
QByteArray Beenden_Und_Lesen(const std::function<void(HauptFenster&)>& weg) {
    QTemporaryDir verzeichnis;
    test::Skriptwuerfel wuerfel;
    int beendet = 0;
    {
        HauptFenster f({&wuerfel, verzeichnis.path(), [&](int) { ++beendet; }});
        f.Laden();
        f.show();
        f.Stand().Punkte = -7;
        f.Stand().remis_partien = 3;
        f.frm_Statistik(); // a secondary window exists and is closed too
        weg(f);
        EXPECT_FALSE(f.isVisible());
        if (StatistikFenster* statistik = f.Statistik_Falls_Vorhanden()) {
            EXPECT_FALSE(statistik->isVisible());
        }
    }
    EXPECT_EQ(beendet, 1);
    QFile datei(verzeichnis.filePath("Tamblor_.dat"));
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly));
    return datei.readAll();
}
} // namespace

TEST(MainWindowExit, MenuAndCloseBoxEndTheProcessOnceAndWriteTheSameBytes) {
    const QByteArray erwartet("0\r\n0\r\n3\r\n0\r\n0\r\n5000\r\n-7\r\n");
    EXPECT_EQ(Beenden_Und_Lesen([](HauptFenster& f) { f.mnu_exit()->trigger(); }), erwartet);
    EXPECT_EQ(Beenden_Und_Lesen([](HauptFenster& f) { f.close(); }), erwartet);
}

TEST_F(MainWindowTest, ReturnClicksTheFocusedButtonOfTheStatisticsWindow) {
    bool geschlossen = false;
    Mit_Modalem_Fenster([&] { fenster->Statistik_Befehl(); },
                        [&](QWidget* w) {
                            auto* f = qobject_cast<StatistikFenster*>(w);
                            ASSERT_NE(f, nullptr);
                            f->cmd_OK()->setFocus();
                            QTest::keyClick(f->cmd_OK(), Qt::Key_Return);
                            geschlossen = !f->isVisible();
                            if (!geschlossen)
                                f->hide();
                        });
    EXPECT_TRUE(geschlossen);
}

TEST_F(MainWindowTest, OnlyAClickOnTheWindowsOwnAreaBringsUpTheTitleScreen) {
    const auto& flaeche = fenster->Zeichenflaeche()->flaeche();
    for (QLabel* l : {fenster->lbl_Zug(), fenster->lbl_Punkte(), fenster->lbl_Tamblor(),
                      fenster->lbl_Stein_Anz(), fenster->lbl_Meldungen()}) {
        QTest::mouseClick(l, Qt::LeftButton);
        EXPECT_EQ(flaeche.BackColor, farbe::Fenster_Gruen) << l->objectName().toStdString();
    }
    QTest::mouseClick(fenster->Zeichenflaeche(), Qt::LeftButton);
    EXPECT_EQ(flaeche.BackColor, farbe::Palette_1);
}
