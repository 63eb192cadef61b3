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

void press_keys(QWidget* w, std::initializer_list<Qt::Key> keys) {
    for (Qt::Key t : keys)
        QTest::keyClick(w, t);
}

// Yellow pixels of the cursor's frame inside a cell of the board widget.
int yellow_pixels(QWidget* picture, int column, int row) {
    const QImage shot = picture->grab().toImage();
    const double board_cell = shot.width() / 9.0;
    int yellow = 0;
    for (int y = static_cast<int>((row - 1) * board_cell); y < static_cast<int>(row * board_cell);
         ++y)
        for (int x = static_cast<int>((column - 1) * board_cell);
             x < static_cast<int>(column * board_cell); ++x)
            if ((shot.pixel(x, y) & 0xffffff) == 0xffff00)
                ++yellow;
    return yellow;
}

class KeyboardPlay : public MainWindowTest {
protected:
    QWidget* Bild() { return window->Bild(); }
    const draw::BoardCursor& cursor() { return window->board_keys()->cursor(); }
    // Walks the cursor to a cell by arrows alone: to the top-left corner,
    // then right and down.
    void walk_cursor_to(int column, int row) {
        for (int i = 0; i < 8; ++i)
            press_keys(Bild(), {Qt::Key_Left, Qt::Key_Up});
        for (int i = 1; i < column; ++i)
            QTest::keyClick(Bild(), Qt::Key_Right);
        for (int i = 1; i < row; ++i)
            QTest::keyClick(Bild(), Qt::Key_Down);
    }
};

TEST_F(KeyboardPlay, BoardHasTheFocusFirstAndTabStillMovesToTheThrowButton) {
    window->activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Bild());
    QTest::keyClick(Bild(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), window->cmd_Wuerfeln());
}

TEST_F(KeyboardPlay, ArrowsMoveTheCursorFromTheMiddleAndStopAtTheEdges) {
    struct Case {
        const char* name;
        std::vector<Qt::Key> keys;
        int column;
        int row;
    };
    const Case cases[] = {
        {"one each way", {Qt::Key_Left, Qt::Key_Up, Qt::Key_Right, Qt::Key_Down}, 5, 5},
        {"left twice, down once", {Qt::Key_Left, Qt::Key_Left, Qt::Key_Down}, 3, 6},
        {"far left", std::vector<Qt::Key>(12, Qt::Key_Left), 1, 6},
        {"far down", std::vector<Qt::Key>(12, Qt::Key_Down), 1, 9},
        {"far right", std::vector<Qt::Key>(12, Qt::Key_Right), 9, 9},
        {"far up", std::vector<Qt::Key>(12, Qt::Key_Up), 9, 1},
    };
    // The cases run one after the other: each starts where the last ended,
    // the first from the middle cell.
    EXPECT_FALSE(cursor().is_shown());
    EXPECT_EQ(cursor().cursor_column(), 5);
    EXPECT_EQ(cursor().cursor_row(), 5);
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        for (Qt::Key t : test_case.keys)
            QTest::keyClick(Bild(), t);
        EXPECT_EQ(cursor().cursor_column(), test_case.column);
        EXPECT_EQ(cursor().cursor_row(), test_case.row);
        EXPECT_TRUE(cursor().is_shown());
    }
}

TEST_F(KeyboardPlay, FrameShowsAfterAKeyInTheCursorsCellOnlyAndGoesWithTheMouse) {
    EXPECT_EQ(yellow_pixels(Bild(), 5, 5), 0) << "no frame before a key is used";
    press_keys(Bild(), {Qt::Key_Right, Qt::Key_Up});
    EXPECT_GT(yellow_pixels(Bild(), 6, 4), 20);
    EXPECT_EQ(yellow_pixels(Bild(), 5, 5), 0) << "the old place is clean again";
    for (int column = 1; column <= 9; ++column) {
        for (int row = 1; row <= 9; ++row) {
            if (column == 6 && row == 4)
                continue;
            EXPECT_EQ(yellow_pixels(Bild(), column, row), 0) << column << "," << row;
        }
    }

    // On the board's frame, no cell a stone goes to.
    QTest::mousePress(Bild(), Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    EXPECT_FALSE(cursor().is_shown());
    EXPECT_EQ(yellow_pixels(Bild(), 6, 4), 0);
}

// Space and Return do the same: the throw while the dice are to throw, then
// a red stone on the cursor's cell, placed as a mouse press places it.
TEST_F(KeyboardPlay, SpaceOrReturnThrowsThenSetsARedStoneAtTheCursor) {
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Return");
        window->new_game_command();
        die.queue_throw(1, 3, 2);
        ASSERT_FALSE(game_no().Spieler());
        QTest::keyClick(Bild(), key);
        EXPECT_TRUE(game_no().Spieler()) << "the dice have thrown";
        EXPECT_TRUE(game_no().Blau(Cell(1, 3))) << "die 1 and 2 name column 1, row 3";
        EXPECT_EQ(game_no().red(), 0) << "the throw sets no stone";

        // The first stone of a game goes on any free cell.
        const int column = 2;
        const int row = 4;
        walk_cursor_to(column, row);
        ASSERT_EQ(cursor().cursor_column(), column);
        ASSERT_EQ(cursor().cursor_row(), row);
        ASSERT_FALSE(game_no().Blau(Cell(column, row)));
        QTest::keyClick(Bild(), key);
        EXPECT_TRUE(game_no().Rot(Cell(column, row)));
        // The second stone must touch a red one: far away it is refused, next
        // to the first it is set, just as with the mouse.
        press_keys(Bild(), {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right});
        QTest::keyClick(Bild(), key);
        EXPECT_FALSE(game_no().Rot(Cell(column + 3, row)));
        QTest::keyClick(Bild(), Qt::Key_Left);
        QTest::keyClick(Bild(), Qt::Key_Left);
        QTest::keyClick(Bild(), key);
        EXPECT_TRUE(game_no().Rot(Cell(column + 1, row)));
        EXPECT_FALSE(game_no().Spieler()) << "after two stones the dice are to throw again";
    }
}

TEST_F(KeyboardPlay, KeysWithCtrlOrAltAreLeftToTheMenus) {
    QTest::keyClick(Bild(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_FALSE(cursor().is_shown());
    EXPECT_EQ(cursor().cursor_column(), 5);
}

} // namespace
