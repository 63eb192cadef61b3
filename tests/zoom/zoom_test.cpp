// The zoomed main window: a press lands on the cell drawn under it, the
// keyboard's frame, the hint's diamond and the throw button's focus mark
// grow with the picture, the zoom keys step within their bounds and back to
// the designed picture, and the secondary windows open at the zoom and
// follow it.

#include "shell/main_window_fixture.h"

#include "draw/colours.h"
#include "draw/zoom.h"
#include "game/board_mask.h"
#include "records/statistics_window.h"
#include "shell/dice_info_window.h"
#include "shell/handbook_window.h"
#include "shell/rules_window.h"
#include "shell/zoom_stage.h"
#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <limits>
#include <utility>
#include <vector>

using namespace tamblor;
using test::centre_of_cell;
using test::MainWindowTest;

namespace {

// The smallest rectangle holding every pixel of the colour.
QRect pixels_of(const QImage& shot, const QColor& colour) {
    // An empty QRect joined with a one-pixel rectangle becomes that pixel, so the result stays
    // empty only when the colour appears nowhere in the shot.
    QRect found;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (shot.pixelColor(x, y).rgb() == colour.rgb())
                found |= QRect(x, y, 1, 1);
    return found;
}

// Each edge of `zoomed` where `designed` times z puts it, give or take the
// rounding of one pixel on each side.
void expect_scaled(const QRect& designed, const QRect& zoomed, double z) {
    // A mark that was never drawn gives an empty rectangle and an expected size of zero, so the
    // comparison below would prove nothing. The ASSERT leaves only this helper, and the failure is
    // still recorded.
    ASSERT_FALSE(designed.isEmpty());
    // QRect's bottom right is inclusive, so one pixel is added to get the far edges before
    // scaling. For example, a designed left of 10 and right of 19 at z = 1.5 expects edges at 15
    // and 30, and the zoomed rectangle's right()+1 is compared with 30.
    const QRectF expected(QPointF(designed.topLeft()) * z,
                          QPointF(designed.bottomRight() + QPoint(1, 1)) * z);
    // A tolerance of 1.5 allows for the zoomed drawing rounding each edge to whole pixels.
    EXPECT_NEAR(zoomed.left(), expected.left(), 1.5);
    EXPECT_NEAR(zoomed.top(), expected.top(), 1.5);
    EXPECT_NEAR(zoomed.right() + 1, expected.right(), 1.5);
    EXPECT_NEAR(zoomed.bottom() + 1, expected.bottom(), 1.5);
}

class Zoom : public MainWindowTest {
protected:
    // The window is activated and events are processed before the click so the shortcut reaches
    // it. The events after the click let the resulting zoom and resize finish before the caller
    // checks. Ctrl is the modifier unless a caller gives another.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        window->activateWindow();
        QApplication::processEvents();
        QTest::keyClick(window.get(), key, modifiers);
        QApplication::processEvents();
    }
    QSize designed_picture() const { return window->zoom_stage()->designed(); }
    QImage client_picture() const { return window->zoom_stage()->grab().toImage(); }
};

TEST_F(Zoom, PressAtACellsCentreInWidgetPixelsPlacesOnThatCell) {
    const Cell cells[] = {{2, 7}, {9, 1}};
    for (double z : {1.5, 2.0}) {
        SCOPED_TRACE(z);
        window->new_game_command();
        ASSERT_TRUE(wait_for_move());
        window->set_zoom(z);
        ASSERT_DOUBLE_EQ(window->zoom(), z);
        // The designed board is 297 pixels wide, as the next line checks. At z = 1.5 a cell is
        // 49.5 pixels, so cell 2,7 is pressed at 74,321 after truncating 74.25 and 321.75.
        const double cell_px = 297.0 * z / 9;
        ASSERT_NEAR(window->Bild()->width(), 297 * z, 1);
        for (const Cell c : cells) {
            SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
            // ScriptedDice throws once its script runs out, so each throw queues its own faces
            // before the dice are thrown.
            die.queue_throw(5, 8, 6);
            window->throw_dice_command();
            ASSERT_TRUE(wait_for_move());
            const QPoint centre(static_cast<int>((c.column - 0.5) * cell_px),
                                static_cast<int>((c.row - 0.5) * cell_px));
            QTest::mouseClick(window->Bild(), Qt::LeftButton, {}, centre);
            ASSERT_TRUE(wait_for_move());
            EXPECT_TRUE(mask::has(game_no().red(), c));
            // A new game clears the stone, so the next cell is tested on an empty board.
            window->new_game_command();
            ASSERT_TRUE(wait_for_move());
        }
    }
}

TEST_F(Zoom, KeyboardFrameHintDiamondAndFocusMarkGrowWithThePicture) {
    die.queue_throw(5, 8, 6);
    window->throw_dice_command();
    ASSERT_TRUE(wait_for_move());
    window->hint_command();
    ASSERT_TRUE(window->hint().has_value());
    // A key press on the board makes its keyboard frame show, so the frame can be measured with
    // the hint's diamond.
    QTest::keyClick(window->Bild(), Qt::Key_Left);

    // The focus moves to the throw button only for the button's grab, so its focus mark is drawn.
    // It then goes back to the board, so the next board grab shows the frame again. This order is
    // the same at every zoom.
    const auto marks = [this] {
        const QImage board = window->Bild()->grab().toImage();
        window->cmd_Wuerfeln()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage button = window->cmd_Wuerfeln()->grab().toImage();
        window->Bild()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        return std::tuple{pixels_of(board, colour::Cursor_Frame), pixels_of(board, colour::Hint),
                          pixels_of(button, colour::Cursor_Frame)};
    };
    // These are measured at the designed zoom of 1.0, and each zoomed measurement is compared with
    // them.
    const auto [frame, diamond, mark] = marks();
    for (double z : {1.5, 2.0}) {
        SCOPED_TRACE(z);
        window->set_zoom(z);
        const auto [zoomed_frame, zoomed_diamond, zoomed_mark] = marks();
        expect_scaled(frame, zoomed_frame, z);
        expect_scaled(diamond, zoomed_diamond, z);
        expect_scaled(mark, zoomed_mark, z);
    }
}

TEST_F(Zoom, KeysStepWithinTheScreenAndBackToTheDesignedPicture) {
    const QImage designed = client_picture();
    const QSize designed_window = window->size();
    ASSERT_EQ(window->zoom_stage()->size(), designed_picture());

    // Down from the designed zoom: nothing changes.
    press(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(window->zoom(), 1.0);
    EXPECT_EQ(window->size(), designed_window);

    // Up in steps, the window growing with the picture, until the screen's
    // free area is full.
    const QRect room = window->screen()->availableGeometry();
    double last = window->zoom();
    for (int step = 0; step < 12; ++step) {
        // Plus and Equal are both zoom-in keys, so they are tried in turn. The loop stops at the
        // first press that leaves the zoom unchanged, after at most 12 presses.
        press(step % 2 ? Qt::Key_Equal : Qt::Key_Plus);
        if (window->zoom() == last)
            break;
        EXPECT_GT(window->zoom(), last);
        last = window->zoom();
        // After each step the stage has the size that draw::zoomed_size gives for the designed
        // picture at that zoom.
        EXPECT_EQ(window->zoom_stage()->size(), draw::zoomed_size(designed_picture(), last));
        EXPECT_LE(window->frameGeometry().width(), room.width());
        EXPECT_LE(window->frameGeometry().height(), room.height());
    }
    // At least one step up must have happened, or the upper-bound checks below would be checking
    // 1.0.
    EXPECT_GT(last, 1.0);
    // Once the screen's room stops the steps, a further zoom-in leaves the zoom where it is.
    press(Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(window->zoom(), last);

    // Down one step, then back to the designed picture, pixel for pixel.
    press(Qt::Key_Minus);
    EXPECT_DOUBLE_EQ(window->zoom(), draw::zoom_out_step(last));
    // Ctrl+0 returns straight to zoom 1.0 from any step.
    press(Qt::Key_0);
    EXPECT_DOUBLE_EQ(window->zoom(), 1.0);
    EXPECT_EQ(window->size(), designed_window);
    // The whole client picture is compared with the one grabbed at the start, so any stray pixel
    // left by zooming fails the test.
    EXPECT_TRUE(client_picture() == designed);
}

TEST_F(Zoom, ZoomTheGameCannotShowSetsTheDesignedOne) {
    for (double bad : {0.0, 0.5, -1.0, 100.0, std::numeric_limits<double>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        // A valid zoom is set first so that falling back to 1.0 is seen as a change and not as a
        // value that never moved.
        window->set_zoom(1.25);
        window->set_zoom(bad);
        EXPECT_DOUBLE_EQ(window->zoom(), 1.0);
        EXPECT_EQ(window->zoom_stage()->size(), designed_picture());
    }
}

TEST_F(Zoom, ResizingTheWindowSetsTheLargestZoomThatFitsAndCentresThePicture) {
    // This is the space the window uses around the zoom stage, so adding it to 700 by 550 gives
    // the stage exactly that room.
    const QSize around = window->size() - window->zoom_stage()->size();
    // Wider than tall: the height decides, the picture stands in the middle.
    window->resize(around + QSize(700, 550));
    QApplication::processEvents();
    // With 550 pixels of height, the zoom that fits is 550 divided by the designed height. The
    // tolerance is the zoom that one pixel of height is worth.
    const double z = 550.0 / designed_picture().height();
    EXPECT_NEAR(window->zoom(), z, 1.0 / designed_picture().height());
    const QRect picture = window->drawing_surface()->geometry();
    EXPECT_LE(picture.height(), 550);
    EXPECT_GE(picture.height(), 549);
    // The picture's middle sits at half of the 700-pixel width.
    EXPECT_NEAR(picture.center().x(), 350, 1);
    // The space beside the picture is the window's ground colour.
    const QImage shot = client_picture();
    // Points near the left and right edges at mid-height lie beside the picture and must show the
    // window's ground colour.
    EXPECT_EQ(shot.pixelColor(2, 275), colour::Window_Green);
    EXPECT_EQ(shot.pixelColor(697, 275), colour::Window_Green);
}

TEST_F(Zoom, SecondaryWindowsOpenAtTheZoomFollowItAndComeBackAsDesigned) {
    StatisticsWindow& early = window->frm_Statistik();
    const QSize designed = early.size();
    QLabel* label = early.findChild<QLabel*>(QStringLiteral("lbl_Spiele(1)"));
    ASSERT_NE(label, nullptr);
    const QRect label_designed = label->geometry();
    const double points_designed = label->font().pointSizeF();
    // The closed window is deleted by posting DeferredDelete and sending it at once. The null
    // check then proves that the next frm_Statistik call builds a new window, which opens at the
    // zoom set then.
    early.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->frm_Statistik_if_created(), nullptr);

    window->set_zoom(1.5);
    StatisticsWindow& opened = window->frm_Statistik();
    EXPECT_EQ(opened.size(), draw::zoomed_size(designed, 1.5));
    label = opened.findChild<QLabel*>(QStringLiteral("lbl_Spiele(1)"));
    EXPECT_EQ(label->geometry(), draw::zoomed_rect(label_designed, 1.5));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), points_designed * 1.5);

    // The already-open window follows a later change of zoom without being reopened.
    window->set_zoom(2.0);
    EXPECT_EQ(opened.size(), draw::zoomed_size(designed, 2.0));
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), points_designed * 2.0);

    window->set_zoom(1.0);
    EXPECT_EQ(opened.size(), designed);
    EXPECT_EQ(label->geometry(), label_designed);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), points_designed);
}

TEST_F(Zoom, ScreenReadersFindEachCellWhereTheZoomedBoardShowsIt) {
    window->set_zoom(2.0);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(window->Bild());
    ASSERT_TRUE(board && board->tableInterface());
    const double cell_px = window->Bild()->width() / 9.0;
    const Cell cells[] = {{1, 1}, {9, 9}, {3, 7}};
    for (const Cell c : cells) {
        SCOPED_TRACE(std::to_string(c.column) + "," + std::to_string(c.row));
        // The table's indices count from 0 with the row first, while Cell counts from 1 with the
        // column first.
        QAccessibleInterface* cell = board->tableInterface()->cellAt(c.row - 1, c.column - 1);
        ASSERT_TRUE(cell);
        const QPoint centre =
            window->Bild()->mapToGlobal(QPoint(static_cast<int>((c.column - 0.5) * cell_px),
                                               static_cast<int>((c.row - 0.5) * cell_px)));
        EXPECT_TRUE(cell->rect().contains(centre));
        // The accessible rectangle must have the zoomed cell's size, not the designed one.
        EXPECT_GT(cell->rect().width(), cell_px * 0.8);
        // childAt takes screen coordinates, which is why the centre was mapped to global
        // coordinates.
        EXPECT_EQ(board->childAt(centre.x(), centre.y()), cell);
    }
}

// Every secondary window grows by the zoom (the money window's menu bar
// keeps its height) and comes back to its designed size and layout.
TEST_F(Zoom, EverySecondaryWindowZoomsAndComesBackAsDesigned) {
    struct Case {
        const char* name;
        // The window is fetched through a function, so each case opens or finds its window only
        // when its turn comes.
        std::function<QWidget&()> window;
        bool menu_bar;
    };
    const Case cases[] = {
        {"statistics", [this]() -> QWidget& { return window->frm_Statistik(); }, false},
        {"money", [this]() -> QWidget& { return window->frm_Geld(); }, true},
        {"stake rules", [this]() -> QWidget& { return window->frm_GeldRegeln(); }, false},
        {"rules", [this]() -> QWidget& { return window->frm_Regeln(); }, false},
        {"dice information", [this]() -> QWidget& { return window->frm_KDX(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget& w = c.window();
        w.show();
        QApplication::processEvents();
        const QSize designed = w.size();
        std::vector<std::pair<QWidget*, QRect>> layout;
        for (QWidget* child : w.findChildren<QWidget*>())
            if (!child->isWindow())
                layout.emplace_back(child, child->geometry());
        // The money window's menu bar keeps its height under zoom, so it is left out of the scaled
        // part.
        const int menu = c.menu_bar ? w.findChild<QMenuBar*>()->height() : 0;

        window->set_zoom(2.0);
        EXPECT_EQ(w.width(), designed.width() * 2);
        // For example, with a designed height of 300 and a menu bar of 20, a zoom of 2 expects 20
        // + 280 × 2 = 580.
        EXPECT_EQ(w.height(), menu + (designed.height() - menu) * 2);

        window->set_zoom(1.0);
        EXPECT_EQ(w.size(), designed);
        // Every child that is not a window of its own must return to the exact geometry it had
        // before zooming.
        for (const auto& [child, geometry] : layout)
            EXPECT_EQ(child->geometry(), geometry) << child->objectName().toStdString();
        w.hide();
    }
}

TEST_F(Zoom, HandbookOpensLargerAtTheZoomAndItsLettersFollowIt) {
    window->handbook_command();
    HandbookWindow* designed = window->handbook_if_created();
    ASSERT_NE(designed, nullptr);
    const QSize designed_size = designed->size();
    const double designed_points = designed->text()->font().pointSizeF();
    designed->close();
    // The window is deleted as in the statistics test, so the next handbook_command opens a fresh
    // handbook at zoom 1.5.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->handbook_if_created(), nullptr);

    window->set_zoom(1.5);
    window->handbook_command();
    HandbookWindow* zoomed = window->handbook_if_created();
    ASSERT_NE(zoomed, nullptr);
    EXPECT_EQ(zoomed->size(), draw::zoomed_size(designed_size, 1.5));
    EXPECT_DOUBLE_EQ(zoomed->text()->font().pointSizeF(), designed_points * 1.5);
    window->set_zoom(1.0);
    // The open handbook's letters follow the zoom back to their designed size.
    EXPECT_DOUBLE_EQ(zoomed->text()->font().pointSizeF(), designed_points);
}

} // namespace
