// The hint and the demo: two game-menu entries beyond the design that help a
// player learn, and leave the design's menus and the player's record alone.

#include "main_window_fixture.h"

#include "draw/colours.h"
#include "records/record_format.h"
#include "windows/captions.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QTest>

#include <random>

using namespace tamblor;
using test::MainWindowTest;
using test::Warten_Bis;

namespace {

QStringList Eintraege(const HauptFenster& f) {
    QStringList texte;
    for (QAction* a : f.mnu_Spiel()->menu()->actions())
        texte << a->text();
    return texte;
}

// The access key of a caption: the letter after the '&'.
QChar Zugriffstaste(const QString& text) {
    const int i = text.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
}

int Gruene_Pixel(const HauptFenster& f, Cell c) {
    const auto& bild = f.Bild()->flaeche();
    const QRect zelle = QRectF(bild.Nach_Pixel((c.column - 1) * 500, (c.row - 1) * 500),
                               bild.Nach_Pixel(c.column * 500, c.row * 500))
                            .toAlignedRect();
    const QImage img = bild.Bild();
    const qreal dpr = img.devicePixelRatio();
    int n = 0;
    for (int y = static_cast<int>(zelle.top() * dpr); y < zelle.bottom() * dpr; ++y)
        for (int x = static_cast<int>(zelle.left() * dpr); x < zelle.right() * dpr; ++x)
            if (QColor(img.pixel(x, y)) == farbe::Tipp)
                ++n;
    return n;
}

// Enough seeded throws for the demo to play several games.
void Viele_Wuerfe(test::Skriptwuerfel& wuerfel) {
    std::mt19937 zufall(7);
    std::uniform_int_distribution<int> flaeche(1, 6);
    for (int i = 0; i < 500; ++i)
        wuerfel.Flaechen(flaeche(zufall), flaeche(zufall), flaeche(zufall));
}

QByteArray Datei(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(MainWindowTest, HintAndDemoSitBetweenNewAndExitInBothLanguages) {
    EXPECT_EQ(Eintraege(*fenster), (QStringList{"&neu", "&Tipp", "&Vorführen", "&beenden"}));
    fenster->Sprache_Wechseln();
    EXPECT_EQ(Eintraege(*fenster), (QStringList{"&new", "&hint", "&demo", "&exit"}));
    fenster->Sprache_Wechseln();
    EXPECT_EQ(Eintraege(*fenster), (QStringList{"&neu", "&Tipp", "&Vorführen", "&Beenden"}));
}

// The new entries' access keys clash with no other entry of the game menu
// and no menu title, in either language.
TEST_F(MainWindowTest, HintAndDemoAccessKeysClashWithNothing) {
    for (bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "English" : "German");
        if (englisch)
            fenster->Sprache_Wechseln();
        for (QAction* neu : {fenster->mnu_Tipp(), fenster->mnu_Vorfuehren()}) {
            const QChar taste = Zugriffstaste(neu->text());
            ASSERT_FALSE(taste.isNull()) << neu->text().toStdString();
            QList<QAction*> andere = fenster->menuBar()->actions();
            andere += fenster->mnu_Spiel()->menu()->actions();
            for (QAction* a : andere) {
                if (a != neu) {
                    EXPECT_NE(Zugriffstaste(a->text()), taste)
                        << neu->text().toStdString() << " against " << a->text().toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowTest, HintMarksALegalCellUntilTheNextPress) {
    wuerfel.Wurf(5, 8, 6);
    fenster->cmd_Wuerfeln()->click();
    ASSERT_TRUE(partie().Spieler());
    fenster->mnu_Tipp()->trigger();
    ASSERT_TRUE(fenster->Tipp().has_value());
    const Cell c = *fenster->Tipp();
    EXPECT_TRUE(mask::has(partie().legal_cells(), c));
    QApplication::processEvents();
    EXPECT_GT(Gruene_Pixel(*fenster, c), 20) << "the mark is drawn on the board";

    // Any press takes the mark away; this one places the hinted stone.
    fenster->Bild_Druecken(c.column * 500 - 250, c.row * 500 - 250);
    ASSERT_TRUE(Zug_Abwarten());
    EXPECT_FALSE(fenster->Tipp().has_value());
    EXPECT_TRUE(partie().Rot(c));
    EXPECT_EQ(Gruene_Pixel(*fenster, c), 0);
}

TEST_F(MainWindowTest, HintWhileTheDiceAreToThrowSaysSoAndMarksNothing) {
    for (bool englisch : {false, true}) {
        if (englisch)
            fenster->Sprache_Wechseln();
        fenster->mnu_Tipp()->trigger();
        EXPECT_FALSE(fenster->Tipp().has_value());
        EXPECT_EQ(fenster->lbl_Meldungen()->text(),
                  englisch ? "Hint: throw first" : "Tipp: erst würfeln");
    }
}

TEST_F(MainWindowTest, DemoGamesLeaveTheStatisticsTheStakeAndTheFileAlone) {
    s().gewonnene_partien = 3;
    s().verlorene_partien = 2;
    s().Einsatz = 100;
    s().Punkte = 17;
    const Spielstand vorher = s();
    const QString pfad = verzeichnis.filePath(QStringLiteral("Tamblor_.dat"));

    Viele_Wuerfe(wuerfel);
    fenster->demo().set_pace(1);
    fenster->mnu_Vorfuehren()->trigger();
    ASSERT_TRUE(fenster->demo().running());
    const QStringList ergebnisse{"Sie haben gewonnen", "Sie haben verloren!", "unendschieden!"};
    bool gespielt = false;
    QElapsedTimer uhr;
    uhr.start();
    while (!gespielt && uhr.elapsed() < 90000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        gespielt = ergebnisse.contains(fenster->lbl_Meldungen()->text());
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "no result window in a demo";
    }
    ASSERT_TRUE(gespielt) << "the demo finished no game";
    EXPECT_TRUE(fenster->Vorgefuehrt());
    EXPECT_EQ(s(), vorher);
    EXPECT_EQ(fenster->Statistik_Falls_Vorhanden(), nullptr);
    EXPECT_EQ(fenster->Geld_Falls_Vorhanden(), nullptr);

    // A key stops the demo and does nothing else.
    QTest::keyClick(fenster->Bild(), Qt::Key_Right);
    EXPECT_FALSE(fenster->demo().running());
    ASSERT_TRUE(Zug_Abwarten());
    // Leaving writes the record exactly as it stood before the demo.
    fenster->mnu_exit()->trigger();
    const std::string erwartet = Kodieren(Aus_Zustand(vorher));
    EXPECT_EQ(Datei(pfad), QByteArray(erwartet.data(), static_cast<qsizetype>(erwartet.size())));
}

TEST_F(MainWindowTest, AGameThePlayerPlaysAfterTheDemoIsCountedAgain) {
    Viele_Wuerfe(wuerfel);
    fenster->demo().set_pace(1);
    fenster->Vorfuehren_Befehl();
    ASSERT_TRUE(Warten_Bis([&] { return fenster->Vorgefuehrt(); }));
    QTest::mouseClick(fenster->Zeichenflaeche(), Qt::LeftButton);
    EXPECT_FALSE(fenster->demo().running());
    ASSERT_TRUE(Zug_Abwarten());
    EXPECT_TRUE(fenster->Vorgefuehrt()) << "the game the demo played in stays uncounted";
    fenster->Neu();
    EXPECT_FALSE(fenster->Vorgefuehrt());
}
