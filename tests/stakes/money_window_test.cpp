// The money window on its own: its designed layout, the values it shows, and what
// its buttons and its menu entry do to the stake.

#include "draw/colours.h"
#include "draw/twips.h"
#include "stakes/money_window.h"
#include "support/layout_checks.h"
#include "support/record_commands.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamblor;

namespace {
// The refusal message the money window puts in lbl_Meldg; the tests compare against it both to
// check that a refusal shows it and to check that clearing empties it.
const QString Too_High_Text = QStringLiteral("Einsatz zu hoch!!!");

// Each test gets a fresh record with credit 5000 and stake 0, a main window placed 3000 twips from
// the left at y 40, and a money window that is not built until a test first asks for it.
class MoneyWindowTest : public testing::Test {
protected:
    MoneyWindowTest() {
        main_window.move(draw::to_px(3000), 40);
        s.Kredit = 5000;
        s.Einsatz = 0;
    }

    // Builds the window on the first call and returns the same one after that, so a test can set
    // the record before the constructor reads it. The stake-rules callback records whether the
    // window was still visible when it ran, and counts how many times it ran.
    MoneyWindow& money_window() {
        if (!window)
            window = new MoneyWindow(&main_window, s, test::commands_on(s), [this] {
                rules_visible_at_call = window->isVisible();
                ++to_rules;
            });
        return *window;
    }
    // Showing is what refreshes the stake and credit boxes from the record, so tests that read the
    // values shown go through this helper.
    MoneyWindow& shown_window() {
        money_window().show();
        return *window;
    }
    // Design positions count from the top of the client area, so the tests add this height to
    // every expected y.
    int menu_bar_height() { return money_window().findChild<QMenuBar*>()->height(); }

    // Declared before main_window, so it is destroyed after the window that was built on top of
    // it.
    Record s;
    QWidget main_window;
    MoneyWindow* window = nullptr;
    int to_rules = 0;
    // Starts true, so a test that reads false proves the callback really ran while the window was
    // hidden.
    bool rules_visible_at_call = true;
};
} // namespace

TEST_F(MoneyWindowTest, HasItsDesignCaptionsAndStandsLeftOfTheMainWindow) {
    MoneyWindow& f = money_window();
    EXPECT_EQ(f.objectName(), "frm_Geld");
    EXPECT_EQ(f.windowTitle(), "Tamblor - Win");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
    EXPECT_EQ(f.lbl_Einsatz()->text(), "Einsatz");
    EXPECT_EQ(f.txt_Einsatz()->text(), "");
    EXPECT_EQ(f.cmd_Einsatz()->text(), "Klicken");
    EXPECT_EQ(f.cmd_Loeschen()->text(), "Löschen");
    EXPECT_EQ(f.lbl_Kredit()->text(), "Kredit");
    EXPECT_EQ(f.cmd_OK()->text(), "&OK");
    // 5000 is the fixture's credit; the stake box stays empty until the window is shown.
    EXPECT_EQ(f.txt_Kredit()->text(), "5000");
    // The same y as the main window, with x at 300 twips against the main window's 3000.
    EXPECT_EQ(f.pos(), QPoint(draw::to_px(300), 40));
}

// The entry is itself the bar's action, not a submenu, so triggering it from the bar acts at once.
TEST_F(MoneyWindowTest, MenuBarHoldsTheStakeRulesEntryDirectly) {
    auto* bar = money_window().findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* entry = bar->actions().front();
    EXPECT_EQ(entry, money_window().mnu_GeldRegeln());
    EXPECT_EQ(entry->objectName(), "mnu_GeldRegeln");
    EXPECT_EQ(entry->text(), "&Spiel-Regeln");
    EXPECT_EQ(entry->menu(), nullptr);
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(bar->height(), 0);
}

TEST_F(MoneyWindowTest, ClientAreaAndControlsStandAtTheirDesignPlacesBelowTheMenuBar) {
    MoneyWindow& f = money_window();
    EXPECT_EQ(f.width(), draw::to_px(4380));
    // The window is 2325 twips tall once the menu bar is taken off, so its full height grows with
    // the bar.
    EXPECT_EQ(f.height() - menu_bar_height(), draw::to_px(2325));
    struct Place {
        QWidget* w;
        int left, top, width, height;
    };
    // Each entry gives left, top, width and height in twips, as the design sets them.
    for (const Place& o :
         {Place{f.lbl_Meldg(), 1680, 120, 2415, 375}, Place{f.lbl_Einsatz(), 240, 240, 855, 255},
          Place{f.txt_Einsatz(), 240, 600, 1695, 495}, Place{f.cmd_Einsatz(), 2160, 600, 975, 495},
          Place{f.cmd_Loeschen(), 3240, 600, 975, 495}, Place{f.lbl_Kredit(), 240, 1200, 735, 255},
          Place{f.cmd_OK(), 2160, 1320, 2055, 735}, Place{f.txt_Kredit(), 240, 1560, 1695, 495}}) {
        SCOPED_TRACE(o.w->objectName().toStdString());
        EXPECT_EQ(o.w->size(), draw::twips_size(o.width, o.height));
        // mapTo gives the position relative to the window even when a control sits inside a
        // container, such as the coloured background that holds the labels.
        EXPECT_EQ(o.w->mapTo(&f, QPoint(0, 0)),
                  draw::twips_point(o.left, o.top) + QPoint(0, menu_bar_height()));
    }
}

// Whatever the font, every control stays inside the client area below the
// menu bar, none covers another and each label's text shows in full, the
// refusal message included.
TEST_F(MoneyWindowTest, ControlsStayInsideTheClientAreaApartAndReadable) {
    // Shown, so that the geometry and fonts being checked are the ones on screen.
    MoneyWindow& f = shown_window();
    const std::vector<QWidget*> controls = {f.lbl_Meldg(),   f.lbl_Einsatz(),  f.txt_Einsatz(),
                                            f.cmd_Einsatz(), f.cmd_Loeschen(), f.lbl_Kredit(),
                                            f.cmd_OK(),      f.txt_Kredit()};
    const QRect client(0, menu_bar_height(), f.width(), f.height() - menu_bar_height());
    test::expect_inside_area(controls, &f, client);
    test::expect_no_overlap(controls, &f);
    // The longest text this label gets is set before the fit is checked.
    f.lbl_Meldg()->setText(Too_High_Text);
    for (const QLabel* l : {f.lbl_Meldg(), f.lbl_Einsatz(), f.lbl_Kredit()})
        test::expect_text_fits(l);
}

TEST_F(MoneyWindowTest, FontsAndColoursFollowTheDesign) {
    MoneyWindow& f = money_window();
    struct FontCase {
        QWidget* w;
        double points;
        bool bold;
    };
    for (const FontCase& font_case :
         {FontCase{f.lbl_Meldg(), 12, true}, FontCase{f.lbl_Einsatz(), 12, false},
          FontCase{f.txt_Einsatz(), 18, false}, FontCase{f.cmd_Einsatz(), 9.75, false},
          FontCase{f.cmd_Loeschen(), 9.75, false}, FontCase{f.lbl_Kredit(), 12, false},
          FontCase{f.cmd_OK(), 13.5, true}, FontCase{f.txt_Kredit(), 18, true}}) {
        SCOPED_TRACE(font_case.w->objectName().toStdString());
        EXPECT_DOUBLE_EQ(font_case.w->font().pointSizeF(), font_case.points);
        EXPECT_EQ(font_case.w->font().bold(), font_case.bold);
    }
    const QColor ground(0, 0, 64);
    // The dark blue ground is on the labels' parent, and it only paints if that parent fills its
    // own background.
    EXPECT_EQ(f.lbl_Meldg()->parentWidget()->palette().color(QPalette::Window), ground);
    EXPECT_TRUE(f.lbl_Meldg()->parentWidget()->autoFillBackground());
    EXPECT_EQ(f.lbl_Meldg()->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    for (QLabel* l : {f.lbl_Einsatz(), f.lbl_Kredit()}) {
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(l->palette().color(QPalette::Window), ground);
    }
    EXPECT_EQ(f.cmd_Einsatz()->palette().color(QPalette::Button), QColor(192, 0, 0));
    EXPECT_EQ(f.cmd_Loeschen()->palette().color(QPalette::Button), QColor(128, 128, 0));
    EXPECT_EQ(f.cmd_OK()->palette().color(QPalette::Button), QColor(192, 0, 192));
    // The text boxes are disabled, so only their Disabled colour group is what the user sees.
    for (QLineEdit* t : {f.txt_Einsatz(), f.txt_Kredit()}) {
        // Disabled, yet black on grey.
        EXPECT_EQ(t->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
        EXPECT_EQ(t->palette().color(QPalette::Disabled, QPalette::Base), QColor(128, 128, 128));
    }
}

TEST_F(MoneyWindowTest, TextBoxesOnlyShowValues) {
    for (QLineEdit* t : {money_window().txt_Einsatz(), money_window().txt_Kredit()}) {
        SCOPED_TRACE(t->objectName().toStdString());
        EXPECT_FALSE(t->isEnabled());
        EXPECT_TRUE(t->isReadOnly());
        EXPECT_EQ(t->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(t->alignment() & Qt::AlignRight);
    }
}

TEST_F(MoneyWindowTest, TabMovesAmongStakeOkAndClearInThisOrder) {
    MoneyWindow& f = shown_window();
    // Focus can only be set and moved in an active window; the events are processed so that
    // activation takes effect first, and the ASSERT stops the test if it did not.
    f.activateWindow();
    QCoreApplication::processEvents();
    f.cmd_Einsatz()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.cmd_Einsatz());
    // The cycle is Einsatz, OK, Löschen and back to Einsatz, so the last Tab checks that the order
    // wraps.
    for (QWidget* following :
         {static_cast<QWidget*>(f.cmd_OK()), //
          static_cast<QWidget*>(f.cmd_Loeschen()), static_cast<QWidget*>(f.cmd_Einsatz())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), following);
    }
}

// Both values are read from the record on every show, not only when the window is built, and a
// negative credit is shown with its sign.
TEST_F(MoneyWindowTest, ShowsStakeAndCreditFromTheRecordEachTimeItIsShown) {
    s.Einsatz = 120;
    s.Kredit = -40;
    MoneyWindow& f = shown_window();
    EXPECT_EQ(f.txt_Einsatz()->text(), "120");
    EXPECT_EQ(f.txt_Kredit()->text(), "-40");
    f.hide();
    s.Einsatz = 0;
    s.Kredit = 5000;
    f.show();
    EXPECT_EQ(f.txt_Einsatz()->text(), "0");
    EXPECT_EQ(f.txt_Kredit()->text(), "5000");
}

// Each left click adds 10, so two clicks from 0 give 20; a right click takes 10 away; the middle
// button changes nothing.
TEST_F(MoneyWindowTest, LeftClickRaisesAndRightPressLowers) {
    MoneyWindow& f = shown_window();
    QTest::mouseClick(f.cmd_Einsatz(), Qt::LeftButton);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::LeftButton);
    EXPECT_EQ(s.Einsatz, 20);
    EXPECT_EQ(f.txt_Einsatz()->text(), "20");
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 10);
    EXPECT_EQ(f.txt_Einsatz()->text(), "10");
    QTest::mouseClick(f.cmd_Einsatz(), Qt::MiddleButton);
    EXPECT_EQ(s.Einsatz, 10);
}

// From 30 the first right click gives 20. The double-click press that follows lowers once more to
// 10, and the release after it does not lower again.
TEST_F(MoneyWindowTest, QuickSecondRightPressLowersAgain) {
    s.Einsatz = 30;
    MoneyWindow& f = shown_window();
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    QTest::mouseDClick(f.cmd_Einsatz(), Qt::RightButton);
    QTest::mouseRelease(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 10);
}

// At 5000 against a credit of 5000 the stake is not above the credit, so one more raise to 5010
// goes through. From 5010 the next raise is refused and the message appears.
TEST_F(MoneyWindowTest, RaisingPastTheCreditIsRefusedWithTheMessage) {
    s.Einsatz = 5000;
    MoneyWindow& f = shown_window();
    f.cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(f.txt_Einsatz()->text(), "5010");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
    f.cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(f.lbl_Meldg()->text(), Too_High_Text);
    // A successful raise leaves the message standing.
    s.Kredit = 10000;
    f.cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5020);
    EXPECT_EQ(f.lbl_Meldg()->text(), Too_High_Text);
}

// 5010 is still above the credit of 5000, so the message stays; only at 5000 is it cleared.
TEST_F(MoneyWindowTest, LoweringToTheCreditClearsTheMessage) {
    s.Einsatz = 5020;
    MoneyWindow& f = shown_window();
    f.lbl_Meldg()->setText(Too_High_Text);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(f.lbl_Meldg()->text(), Too_High_Text);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 5000);
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
}

// With a credit of 0, a stake of 0 is not too high, so lowering from 10 clears the message. At 0 a
// right press neither lowers nor touches the message.
TEST_F(MoneyWindowTest, RightPressAtTenGivesZeroAndAtZeroDoesNothing) {
    s.Einsatz = 10;
    s.Kredit = 0;
    MoneyWindow& f = shown_window();
    f.lbl_Meldg()->setText(Too_High_Text);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(f.txt_Einsatz()->text(), "0");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");

    f.lbl_Meldg()->setText(Too_High_Text);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(f.lbl_Meldg()->text(), Too_High_Text);
}

TEST_F(MoneyWindowTest, ClearSetsTheStakeToZeroAndClearsTheMessage) {
    s.Einsatz = 7000;
    MoneyWindow& f = shown_window();
    f.lbl_Meldg()->setText(Too_High_Text);
    f.cmd_Loeschen()->click();
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(f.txt_Einsatz()->text(), "0");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
}

// OK is refused at 5010 against 5000; one right press brings the stake to 5000, and then OK closes
// the window.
TEST_F(MoneyWindowTest, OkRefusesWhileTheStakeIsAboveTheCredit) {
    s.Einsatz = 5010;
    MoneyWindow& f = shown_window();
    f.cmd_OK()->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.lbl_Meldg()->text(), Too_High_Text);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    f.cmd_OK()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(window, &f) << "OK hides, it does not destroy";
}

// A stake of 0 is never too high, whatever the credit.
TEST_F(MoneyWindowTest, OkClosesWithoutAStakeEvenBelowZeroCredit) {
    s.Einsatz = 0;
    s.Kredit = -250;
    MoneyWindow& f = shown_window();
    f.cmd_OK()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
}

// rules_visible_at_call shows the order: the window was already hidden when the callback ran.
TEST_F(MoneyWindowTest, StakeRulesEntryHidesTheWindowBeforeHandingOn) {
    MoneyWindow& f = shown_window();
    f.mnu_GeldRegeln()->trigger();
    EXPECT_EQ(to_rules, 1);
    EXPECT_FALSE(rules_visible_at_call);
    EXPECT_FALSE(f.isVisible());
}
