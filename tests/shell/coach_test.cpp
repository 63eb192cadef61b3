// The hint and the demo: two game-menu entries added to the game that help a
// player learn, and leave the game's own menus and the player's record alone.

#include "main_window_fixture.h"

#include "draw/colours.h"
#include "records/record_format.h"
#include "shell/board_keys.h"
#include "windows/captions.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <random>

using namespace tamblor;
using test::MainWindowTest;
using test::wait_until;

namespace {

QStringList game_menu_entries(const MainWindow& f) {
    QStringList texts;
    for (QAction* a : f.mnu_Spiel()->menu()->actions())
        texts << a->text();
    return texts;
}

// The access key of a caption: the letter after the '&'.
QChar access_key(const QString& text) {
    const int i = text.indexOf(QLatin1Char('&'));
    return i >= 0 && i + 1 < text.size() ? text.at(i + 1).toLower() : QChar();
}

int green_pixels(const MainWindow& f, Cell c) {
    const auto& picture = f.Bild()->surface();
    const QRect board_cell = QRectF(picture.to_pixels((c.column - 1) * 500, (c.row - 1) * 500),
                                    picture.to_pixels(c.column * 500, c.row * 500))
                                 .toAlignedRect();
    const QImage img = picture.Bild();
    const qreal dpr = img.devicePixelRatio();
    int n = 0;
    for (int y = static_cast<int>(board_cell.top() * dpr); y < board_cell.bottom() * dpr; ++y)
        for (int x = static_cast<int>(board_cell.left() * dpr); x < board_cell.right() * dpr; ++x)
            if (QColor(img.pixel(x, y)) == colour::Hint)
                ++n;
    return n;
}

// Enough seeded throws for the demo to play several games.
void queue_many_throws(test::ScriptedDice& die) {
    std::mt19937 random_source(7);
    std::uniform_int_distribution<int> surface(1, 6);
    for (int i = 0; i < 500; ++i)
        die.queue_faces(surface(random_source), surface(random_source), surface(random_source));
}

QByteArray data_file(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST_F(MainWindowTest, HintDemoAndReviewSitBetweenNewAndExitInBothLanguages) {
    EXPECT_EQ(game_menu_entries(*window),
              (QStringList{"&neu", "&Tipp", "&Vorführen", "Rückb&lick", "&beenden"}));
    window->switch_language();
    EXPECT_EQ(game_menu_entries(*window),
              (QStringList{"&new", "&hint", "&demo", "re&view", "&exit"}));
    window->switch_language();
    EXPECT_EQ(game_menu_entries(*window),
              (QStringList{"&neu", "&Tipp", "&Vorführen", "Rückb&lick", "&Beenden"}));
}

// The new entries' access keys clash with no other entry of the game menu
// and no menu title, in either language.
TEST_F(MainWindowTest, HintDemoAndReviewAccessKeysClashWithNothing) {
    for (bool in_english : {false, true}) {
        SCOPED_TRACE(in_english ? "English" : "German");
        if (in_english)
            window->switch_language();
        for (QAction* fresh : {window->mnu_hint(), window->mnu_demo(), window->mnu_review()}) {
            const QChar key = access_key(fresh->text());
            ASSERT_FALSE(key.isNull()) << fresh->text().toStdString();
            QList<QAction*> others = window->menuBar()->actions();
            others += window->mnu_Spiel()->menu()->actions();
            for (QAction* a : others) {
                if (a != fresh) {
                    EXPECT_NE(access_key(a->text()), key)
                        << fresh->text().toStdString() << " against " << a->text().toStdString();
                }
            }
        }
    }
}

TEST_F(MainWindowTest, HintMarksALegalCellUntilTheNextPress) {
    die.queue_throw(5, 8, 6);
    window->cmd_Wuerfeln()->click();
    ASSERT_TRUE(game_no().Spieler());
    window->mnu_hint()->trigger();
    ASSERT_TRUE(window->hint().has_value());
    const Cell c = *window->hint();
    EXPECT_TRUE(mask::has(game_no().legal_cells(), c));
    QApplication::processEvents();
    EXPECT_GT(green_pixels(*window, c), 20) << "the mark is drawn on the board";

    // Any press takes the mark away; this one places the hinted stone.
    window->press_Bild(c.column * 500 - 250, c.row * 500 - 250);
    ASSERT_TRUE(wait_for_move());
    EXPECT_FALSE(window->hint().has_value());
    EXPECT_TRUE(game_no().Rot(c));
    EXPECT_EQ(green_pixels(*window, c), 0);
}

// The hint tells why: the message line gives the hinted cell's value, the
// turn line the next best choice, and the keyboard's cell goes to the hint
// so Space takes it. Once the hint goes the lines read as the turn says.
TEST_F(MainWindowTest, HintTellsItsValueAndSpaceTakesTheHintedCell) {
    for (bool in_english : {false, true}) {
        SCOPED_TRACE(in_english ? "English" : "German");
        if (in_english)
            window->switch_language();
        die.queue_throw(5, 8, 6);
        window->cmd_Wuerfeln()->click();
        ASSERT_TRUE(game_no().Spieler());
        const QString turn_line = window->lbl_Zug()->text();
        window->mnu_hint()->trigger();
        ASSERT_TRUE(window->hint().has_value());
        const Cell c = *window->hint();

        const QRegularExpression told(in_english
                                          ? QStringLiteral("^Hint: (\\d),(\\d) — (\\d+) %$")
                                          : QStringLiteral("^Tipp: (\\d),(\\d) — (\\d+) %$"));
        const auto hinted = told.match(window->lbl_Meldungen()->text());
        ASSERT_TRUE(hinted.hasMatch()) << window->lbl_Meldungen()->text().toStdString();
        EXPECT_EQ(hinted.captured(1).toInt(), c.column);
        EXPECT_EQ(hinted.captured(2).toInt(), c.row);
        const int value = hinted.captured(3).toInt();
        EXPECT_GE(value, 0);
        EXPECT_LE(value, 100);
        const auto other = QRegularExpression(QStringLiteral("^\\((\\d),(\\d): (\\d+) %\\)$"))
                               .match(window->lbl_Zug()->text());
        ASSERT_TRUE(other.hasMatch()) << window->lbl_Zug()->text().toStdString();
        EXPECT_NE(QStringLiteral("%1,%2").arg(c.column).arg(c.row),
                  other.captured(1) + "," + other.captured(2));
        EXPECT_TRUE(mask::has(game_no().legal_cells(),
                              Cell{other.captured(1).toInt(), other.captured(2).toInt()}));

        // Both lines are read whole: neither text is cut off by its label.
        for (QLabel* line : {window->lbl_Meldungen(), window->lbl_Zug()})
            EXPECT_LE(QFontMetrics(line->font()).horizontalAdvance(line->text()),
                      line->contentsRect().width())
                << line->text().toStdString();

        const draw::BoardCursor& cursor = window->board_keys()->cursor();
        EXPECT_EQ(cursor.cursor_column(), c.column);
        EXPECT_EQ(cursor.cursor_row(), c.row);

        // A press off the board takes the hint away and gives the lines back.
        window->press_Bild(-100, -100);
        EXPECT_FALSE(window->hint().has_value());
        EXPECT_EQ(window->lbl_Zug()->text(), turn_line);
        EXPECT_FALSE(window->lbl_Meldungen()->text().contains(QLatin1Char('%')));

        window->mnu_hint()->trigger();
        ASSERT_TRUE(window->hint().has_value());
        const Cell again = *window->hint();
        window->Bild()->setFocus();
        QTest::keyClick(window->Bild(), Qt::Key_Space);
        ASSERT_TRUE(wait_for_move());
        EXPECT_TRUE(game_no().Rot(again));
        EXPECT_FALSE(window->lbl_Meldungen()->text().contains(QLatin1Char('%')));
        EXPECT_FALSE(window->lbl_Zug()->text().contains(QLatin1Char('%')));
        window->new_game_command();
    }
}

TEST_F(MainWindowTest, HintWhileTheDiceAreToThrowSaysSoAndMarksNothing) {
    for (bool in_english : {false, true}) {
        if (in_english)
            window->switch_language();
        window->mnu_hint()->trigger();
        EXPECT_FALSE(window->hint().has_value());
        EXPECT_EQ(window->lbl_Meldungen()->text(),
                  in_english ? "Hint: throw first" : "Tipp: erst würfeln");
    }
}

TEST_F(MainWindowTest, DemoGamesLeaveTheStatisticsTheStakeAndTheFileAlone) {
    edit_record([](Record& r) { r.gewonnene_partien = 3; });
    edit_record([](Record& r) { r.verlorene_partien = 2; });
    edit_record([](Record& r) { r.Einsatz = 100; });
    edit_record([](Record& r) { r.Punkte = 17; });
    const Record before = s();
    const QString path = folder.filePath(QStringLiteral("Tamblor_.dat"));

    queue_many_throws(die);
    window->demo().set_pace(1);
    window->mnu_demo()->trigger();
    ASSERT_TRUE(window->demo().running());
    const QStringList results{"Sie haben gewonnen", "Sie haben verloren!", "unendschieden!"};
    bool played = false;
    QElapsedTimer timer;
    timer.start();
    while (!played && timer.elapsed() < 90000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        played = results.contains(window->lbl_Meldungen()->text());
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "no result window in a demo";
    }
    ASSERT_TRUE(played) << "the demo finished no game";
    EXPECT_TRUE(window->game().computer_played());
    EXPECT_EQ(s(), before);
    EXPECT_EQ(window->frm_Statistik_if_created(), nullptr);
    EXPECT_EQ(window->frm_Geld_if_created(), nullptr);

    // A key stops the demo and does nothing else.
    QTest::keyClick(window->Bild(), Qt::Key_Right);
    EXPECT_FALSE(window->demo().running());
    ASSERT_TRUE(wait_for_move());
    // Leaving writes the record exactly as it stood before the demo.
    window->mnu_exit()->trigger();
    const std::string expected = encode_record(before);
    EXPECT_EQ(data_file(path),
              QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));
}

TEST_F(MainWindowTest, AGameThePlayerPlaysAfterTheDemoIsCountedAgain) {
    queue_many_throws(die);
    window->demo().set_pace(1);
    window->demo_command();
    ASSERT_TRUE(wait_until([&] { return window->game().computer_played(); }));
    QTest::mouseClick(window->drawing_surface(), Qt::LeftButton);
    EXPECT_FALSE(window->demo().running());
    ASSERT_TRUE(wait_for_move());
    EXPECT_TRUE(window->game().computer_played()) << "the game the demo played in stays uncounted";
    window->new_game_command();
    EXPECT_FALSE(window->game().computer_played());
}

// While the demo plays, the two message lines say so and how to stop it; a
// stop before the demo acted gives the player's own turn back, and taking
// over a game the demo acted in says once that it will not count.
TEST_F(MainWindowTest, DemoSaysItPlaysAndTakingOverItsGameSaysOnceThatItWillNotCount) {
    struct Texts {
        const char* playing;
        const char* how_to_stop;
        const char* uncounted;
        const char* throw_dice;
    };
    const Texts german{"Vorführung läuft", "Klick/Taste: Stopp", "Partie zählt nicht",
                       "Würfeln Sie endlich"};
    const Texts english{"Demo is playing", "click or key: stop", "Game will not count",
                        "Play dice"};
    queue_many_throws(die);
    for (bool in_english : {false, true}) {
        SCOPED_TRACE(in_english ? "English" : "German");
        const Texts& t = in_english ? english : german;
        if (in_english)
            window->switch_language();
        ASSERT_TRUE(wait_for_move());

        // Attached, but no beat yet.
        window->demo().set_pace(60000);
        window->demo_command();
        ASSERT_TRUE(wait_for_move());
        EXPECT_EQ(window->lbl_Meldungen()->text(), t.playing);
        EXPECT_EQ(window->lbl_Zug()->text(), t.how_to_stop);
        QTest::keyClick(window->Bild(), Qt::Key_Right);
        ASSERT_TRUE(wait_for_move());
        EXPECT_FALSE(window->demo().running());
        EXPECT_EQ(window->lbl_Meldungen()->text(), t.throw_dice) << "the game still counts";

        // The demo throws; the player takes over.
        window->demo().set_pace(1);
        window->demo_command();
        ASSERT_TRUE(wait_until([&] { return window->game().computer_played(); }));
        QTest::keyClick(window->Bild(), Qt::Key_Right);
        ASSERT_TRUE(wait_for_move());
        ASSERT_FALSE(game_no().over());
        EXPECT_EQ(window->lbl_Meldungen()->text(), t.uncounted);
        // Once: the player's next action shows the game's own messages again.
        if (game_no().Spieler()) {
            const Cell c = mask::nth(game_no().legal_cells(), 0);
            window->press_Bild(c.column * 500 - 250, c.row * 500 - 250);
        } else {
            window->cmd_Wuerfeln()->click();
        }
        ASSERT_TRUE(wait_for_move());
        EXPECT_NE(window->lbl_Meldungen()->text(), t.uncounted);
        window->new_game_command();
        ASSERT_TRUE(wait_for_move());
    }
}
