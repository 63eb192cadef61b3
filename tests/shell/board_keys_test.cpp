// Playing on the board with the keyboard: arrows move the cursor cell, Space
// and Return throw or set a stone there by the same rules as the throw
// button and a mouse press, the frame shows only after a key and goes with
// the mouse.

#include "main_window_fixture.h"

#include "shell/board_keys.h"

#include <QPushButton>
#include <QTest>

using namespace tamblor;
using test::MainWindowTest;

namespace {

void Tasten(QWidget* w, std::initializer_list<Qt::Key> tasten) {
    for (Qt::Key t : tasten)
        QTest::keyClick(w, t);
}

// Yellow pixels of the cursor's frame inside a cell of the board widget.
int Gelbe_Pixel(QWidget* bild, int spalte, int reihe) {
    const QImage foto = bild->grab().toImage();
    const double zelle = foto.width() / 9.0;
    int gelb = 0;
    for (int y = static_cast<int>((reihe - 1) * zelle); y < static_cast<int>(reihe * zelle); ++y)
        for (int x = static_cast<int>((spalte - 1) * zelle); x < static_cast<int>(spalte * zelle);
             ++x)
            if ((foto.pixel(x, y) & 0xffffff) == 0xffff00)
                ++gelb;
    return gelb;
}

class KeyboardPlay : public MainWindowTest {
protected:
    QWidget* Bild() { return fenster->Bild(); }
    const draw::BoardCursor& Cursor() { return fenster->board_keys()->Cursor(); }
    // Walks the cursor to a cell by arrows alone: to the top-left corner,
    // then right and down.
    void Nach(int spalte, int reihe) {
        for (int i = 0; i < 8; ++i)
            Tasten(Bild(), {Qt::Key_Left, Qt::Key_Up});
        for (int i = 1; i < spalte; ++i)
            QTest::keyClick(Bild(), Qt::Key_Right);
        for (int i = 1; i < reihe; ++i)
            QTest::keyClick(Bild(), Qt::Key_Down);
    }
};

TEST_F(KeyboardPlay, BoardHasTheFocusFirstAndTabStillMovesToTheThrowButton) {
    fenster->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Bild());
    QTest::keyClick(Bild(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_Wuerfeln());
}

TEST_F(KeyboardPlay, ArrowsMoveTheCursorFromTheMiddleAndStopAtTheEdges) {
    struct Fall {
        const char* name;
        std::vector<Qt::Key> tasten;
        int spalte;
        int reihe;
    };
    const Fall faelle[] = {
        {"one each way", {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}, 5, 5},
        {"left twice, down once", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down}, 3, 6},
        {"far left", std::vector<Qt::Key>(12, Qt::Key_Left), 1, 6},
        {"far down", std::vector<Qt::Key>(12, Qt::Key_Down), 1, 9},
        {"far right", std::vector<Qt::Key>(12, Qt::Key_Right), 9, 9},
        {"far up", std::vector<Qt::Key>(12, Qt::Key_Up), 9, 1},
    };
    // The cases run one after the other: each starts where the last ended,
    // the first from the middle cell.
    EXPECT_FALSE(Cursor().Sichtbar());
    EXPECT_EQ(Cursor().Spalte(), 5);
    EXPECT_EQ(Cursor().Reihe(), 5);
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        for (Qt::Key t : fall.tasten)
            QTest::keyClick(Bild(), t);
        EXPECT_EQ(Cursor().Spalte(), fall.spalte);
        EXPECT_EQ(Cursor().Reihe(), fall.reihe);
        EXPECT_TRUE(Cursor().Sichtbar());
    }
}

TEST_F(KeyboardPlay, FrameShowsAfterAKeyInTheCursorsCellOnlyAndGoesWithTheMouse) {
    EXPECT_EQ(Gelbe_Pixel(Bild(), 5, 5), 0) << "no frame before a key is used";
    Tasten(Bild(), {Qt::Key_Right, Qt::Key_Up});
    EXPECT_GT(Gelbe_Pixel(Bild(), 6, 4), 20);
    EXPECT_EQ(Gelbe_Pixel(Bild(), 5, 5), 0) << "the old place is clean again";
    for (int spalte = 1; spalte <= 9; ++spalte) {
        for (int reihe = 1; reihe <= 9; ++reihe) {
            if (spalte == 6 && reihe == 4)
                continue;
            EXPECT_EQ(Gelbe_Pixel(Bild(), spalte, reihe), 0) << spalte << "," << reihe;
        }
    }

    // On the board's frame, no cell a stone goes to.
    QTest::mousePress(Bild(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(Cursor().Sichtbar());
    EXPECT_EQ(Gelbe_Pixel(Bild(), 6, 4), 0);
}

// Space and Return do the same: the throw while the dice are to throw, then
// a red stone on the cursor's cell, placed as a mouse press places it.
TEST_F(KeyboardPlay, SpaceOrReturnThrowsThenSetsARedStoneAtTheCursor) {
    for (Qt::Key taste : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(taste == Qt::Key_Space ? "Space" : "Return");
        fenster->Neu();
        wuerfel.Wurf(1, 3, 2);
        ASSERT_FALSE(partie().Spieler());
        QTest::keyClick(Bild(), taste);
        EXPECT_TRUE(partie().Spieler()) << "the dice have thrown";
        EXPECT_TRUE(partie().Blau(Cell(1, 3))) << "die 1 and 2 name column 1, row 3";
        EXPECT_EQ(partie().red(), 0) << "the throw sets no stone";

        // The first stone of a game goes on any free cell.
        const int spalte = 2;
        const int reihe = 4;
        Nach(spalte, reihe);
        ASSERT_EQ(Cursor().Spalte(), spalte);
        ASSERT_EQ(Cursor().Reihe(), reihe);
        ASSERT_FALSE(partie().Blau(Cell(spalte, reihe)));
        QTest::keyClick(Bild(), taste);
        EXPECT_TRUE(partie().Rot(Cell(spalte, reihe)));
        // The second stone must touch a red one: far away it is refused, next
        // to the first it is set, just as with the mouse.
        Tasten(Bild(), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        QTest::keyClick(Bild(), taste);
        EXPECT_FALSE(partie().Rot(Cell(spalte + 3, reihe)));
        QTest::keyClick(Bild(), Qt::Key_Left);
        QTest::keyClick(Bild(), Qt::Key_Left);
        QTest::keyClick(Bild(), taste);
        EXPECT_TRUE(partie().Rot(Cell(spalte + 1, reihe)));
        EXPECT_FALSE(partie().Spieler()) << "after two stones the dice are to throw again";
    }
}

TEST_F(KeyboardPlay, KeysWithCtrlOrAltAreLeftToTheMenus) {
    QTest::keyClick(Bild(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(Cursor().Sichtbar());
    EXPECT_EQ(Cursor().Spalte(), 5);
}

} // namespace
