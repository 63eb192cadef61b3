// The money window on its own: its design, the values it shows, and what
// its buttons and its menu entry do to the stake.

#include "draw/colours.h"
#include "draw/twips.h"
#include "stakes/money_window.h"
#include "support/layout_checks.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace tamblor;

namespace {
const QString Zu_Hoch = QStringLiteral("Einsatz zu hoch!!!");

class MoneyWindow : public testing::Test {
protected:
    MoneyWindow() {
        haupt.move(draw::Px(3000), 40);
        s.Kredit = 5000;
        s.Einsatz = 0;
    }

    GeldFenster& Fenster() {
        if (!fenster)
            fenster = new GeldFenster(&haupt, s, [this] {
                regeln_sichtbar_beim_aufruf = fenster->isVisible();
                ++zu_den_regeln;
            });
        return *fenster;
    }
    GeldFenster& Gezeigt() {
        Fenster().show();
        return *fenster;
    }
    int Menuehoehe() { return Fenster().findChild<QMenuBar*>()->height(); }

    Spielstand s;
    QWidget haupt;
    GeldFenster* fenster = nullptr;
    int zu_den_regeln = 0;
    bool regeln_sichtbar_beim_aufruf = true;
};
} // namespace

TEST_F(MoneyWindow, HasItsDesignCaptionsAndStandsLeftOfTheMainWindow) {
    GeldFenster& f = Fenster();
    EXPECT_EQ(f.objectName(), "frm_Geld");
    EXPECT_EQ(f.windowTitle(), "Tamblor - Win");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
    EXPECT_EQ(f.lbl_Einsatz()->text(), "Einsatz");
    EXPECT_EQ(f.txt_Einsatz()->text(), "");
    EXPECT_EQ(f.cmd_Einsatz()->text(), "Klicken");
    EXPECT_EQ(f.cmd_Loeschen()->text(), "Löschen");
    EXPECT_EQ(f.lbl_Kredit()->text(), "Kredit");
    EXPECT_EQ(f.cmd_OK()->text(), "&OK");
    EXPECT_EQ(f.txt_Kredit()->text(), "5000");
    EXPECT_EQ(f.pos(), QPoint(draw::Px(300), 40));
}

TEST_F(MoneyWindow, MenuBarHoldsTheStakeRulesEntryDirectly) {
    auto* bar = Fenster().findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QAction* eintrag = bar->actions().front();
    EXPECT_EQ(eintrag, Fenster().mnu_GeldRegeln());
    EXPECT_EQ(eintrag->objectName(), "mnu_GeldRegeln");
    EXPECT_EQ(eintrag->text(), "&Spiel-Regeln");
    EXPECT_EQ(eintrag->menu(), nullptr);
    EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
    EXPECT_GT(bar->height(), 0);
}

TEST_F(MoneyWindow, ClientAreaAndControlsStandAtTheirDesignPlacesBelowTheMenuBar) {
    GeldFenster& f = Fenster();
    EXPECT_EQ(f.width(), draw::Px(4380));
    EXPECT_EQ(f.height() - Menuehoehe(), draw::Px(2325));
    struct Ort {
        QWidget* w;
        int links, oben, breite, hoehe;
    };
    for (const Ort& o :
         {Ort{f.lbl_Meldg(), 1680, 120, 2415, 375}, Ort{f.lbl_Einsatz(), 240, 240, 855, 255},
          Ort{f.txt_Einsatz(), 240, 600, 1695, 495}, Ort{f.cmd_Einsatz(), 2160, 600, 975, 495},
          Ort{f.cmd_Loeschen(), 3240, 600, 975, 495}, Ort{f.lbl_Kredit(), 240, 1200, 735, 255},
          Ort{f.cmd_OK(), 2160, 1320, 2055, 735}, Ort{f.txt_Kredit(), 240, 1560, 1695, 495}}) {
        SCOPED_TRACE(o.w->objectName().toStdString());
        EXPECT_EQ(o.w->size(), draw::Twips_Groesse(o.breite, o.hoehe));
        EXPECT_EQ(o.w->mapTo(&f, QPoint(0, 0)),
                  draw::Twips_Punkt(o.links, o.oben) + QPoint(0, Menuehoehe()));
    }
}

// Whatever the font, every control stays inside the client area below the
// menu bar, none covers another and each label's text shows in full, the
// refusal message included.
TEST_F(MoneyWindow, ControlsStayInsideTheClientAreaApartAndReadable) {
    GeldFenster& f = Gezeigt();
    const std::vector<QWidget*> controls = {f.lbl_Meldg(),   f.lbl_Einsatz(),  f.txt_Einsatz(),
                                            f.cmd_Einsatz(), f.cmd_Loeschen(), f.lbl_Kredit(),
                                            f.cmd_OK(),      f.txt_Kredit()};
    const QRect client(0, Menuehoehe(), f.width(), f.height() - Menuehoehe());
    test::Erwarte_Im_Bereich(controls, &f, client);
    test::Erwarte_Keine_Ueberlappung(controls, &f);
    f.lbl_Meldg()->setText(Zu_Hoch);
    for (const QLabel* l : {f.lbl_Meldg(), f.lbl_Einsatz(), f.lbl_Kredit()})
        test::Erwarte_Text_Passt(l);
}

TEST_F(MoneyWindow, FontsAndColoursFollowTheDesign) {
    GeldFenster& f = Fenster();
    struct Schrift {
        QWidget* w;
        double punkte;
        bool fett;
    };
    for (const Schrift& s :
         {Schrift{f.lbl_Meldg(), 12, true}, Schrift{f.lbl_Einsatz(), 12, false},
          Schrift{f.txt_Einsatz(), 18, false}, Schrift{f.cmd_Einsatz(), 9.75, false},
          Schrift{f.cmd_Loeschen(), 9.75, false}, Schrift{f.lbl_Kredit(), 12, false},
          Schrift{f.cmd_OK(), 13.5, true}, Schrift{f.txt_Kredit(), 18, true}}) {
        SCOPED_TRACE(s.w->objectName().toStdString());
        EXPECT_DOUBLE_EQ(s.w->font().pointSizeF(), s.punkte);
        EXPECT_EQ(s.w->font().bold(), s.fett);
    }
    const QColor grund(0, 0, 64);
    EXPECT_EQ(f.lbl_Meldg()->parentWidget()->palette().color(QPalette::Window), grund);
    EXPECT_TRUE(f.lbl_Meldg()->parentWidget()->autoFillBackground());
    EXPECT_EQ(f.lbl_Meldg()->palette().color(QPalette::WindowText), QColor(0, 192, 0));
    for (QLabel* l : {f.lbl_Einsatz(), f.lbl_Kredit()}) {
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        EXPECT_EQ(l->palette().color(QPalette::Window), grund);
    }
    EXPECT_EQ(f.cmd_Einsatz()->palette().color(QPalette::Button), QColor(192, 0, 0));
    EXPECT_EQ(f.cmd_Loeschen()->palette().color(QPalette::Button), QColor(128, 128, 0));
    EXPECT_EQ(f.cmd_OK()->palette().color(QPalette::Button), QColor(192, 0, 192));
    for (QLineEdit* t : {f.txt_Einsatz(), f.txt_Kredit()}) {
        // Disabled, yet black on grey.
        EXPECT_EQ(t->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0, 0));
        EXPECT_EQ(t->palette().color(QPalette::Disabled, QPalette::Base), QColor(128, 128, 128));
    }
}

TEST_F(MoneyWindow, TextBoxesOnlyShowValues) {
    for (QLineEdit* t : {Fenster().txt_Einsatz(), Fenster().txt_Kredit()}) {
        SCOPED_TRACE(t->objectName().toStdString());
        EXPECT_FALSE(t->isEnabled());
        EXPECT_TRUE(t->isReadOnly());
        EXPECT_EQ(t->focusPolicy(), Qt::NoFocus);
        EXPECT_TRUE(t->alignment() & Qt::AlignRight);
    }
}

TEST_F(MoneyWindow, TabMovesAmongStakeOkAndClearInThisOrder) {
    GeldFenster& f = Gezeigt();
    f.activateWindow();
    QCoreApplication::processEvents();
    f.cmd_Einsatz()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.cmd_Einsatz());
    for (QWidget* naechster :
         {static_cast<QWidget*>(f.cmd_OK()), //
          static_cast<QWidget*>(f.cmd_Loeschen()), static_cast<QWidget*>(f.cmd_Einsatz())}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), naechster);
    }
}

TEST_F(MoneyWindow, ShowsStakeAndCreditFromTheRecordEachTimeItIsShown) {
    s.Einsatz = 120;
    s.Kredit = -40;
    GeldFenster& f = Gezeigt();
    EXPECT_EQ(f.txt_Einsatz()->text(), "120");
    EXPECT_EQ(f.txt_Kredit()->text(), "-40");
    f.hide();
    s.Einsatz = 0;
    s.Kredit = 5000;
    f.show();
    EXPECT_EQ(f.txt_Einsatz()->text(), "0");
    EXPECT_EQ(f.txt_Kredit()->text(), "5000");
}

TEST_F(MoneyWindow, LeftClickRaisesAndRightPressLowers) {
    GeldFenster& f = Gezeigt();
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

TEST_F(MoneyWindow, QuickSecondRightPressLowersAgain) {
    s.Einsatz = 30;
    GeldFenster& f = Gezeigt();
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    QTest::mouseDClick(f.cmd_Einsatz(), Qt::RightButton);
    QTest::mouseRelease(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 10);
}

TEST_F(MoneyWindow, RaisingPastTheCreditIsRefusedWithTheMessage) {
    s.Einsatz = 5000;
    GeldFenster& f = Gezeigt();
    f.cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(f.txt_Einsatz()->text(), "5010");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
    f.cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(f.lbl_Meldg()->text(), Zu_Hoch);
    // A successful raise leaves the message standing.
    s.Kredit = 10000;
    f.cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5020);
    EXPECT_EQ(f.lbl_Meldg()->text(), Zu_Hoch);
}

TEST_F(MoneyWindow, LoweringToTheCreditClearsTheMessage) {
    s.Einsatz = 5020;
    GeldFenster& f = Gezeigt();
    f.lbl_Meldg()->setText(Zu_Hoch);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 5010);
    EXPECT_EQ(f.lbl_Meldg()->text(), Zu_Hoch);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 5000);
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
}

TEST_F(MoneyWindow, RightPressAtTenGivesZeroAndAtZeroDoesNothing) {
    s.Einsatz = 10;
    s.Kredit = 0;
    GeldFenster& f = Gezeigt();
    f.lbl_Meldg()->setText(Zu_Hoch);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(f.txt_Einsatz()->text(), "0");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");

    f.lbl_Meldg()->setText(Zu_Hoch);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(f.lbl_Meldg()->text(), Zu_Hoch);
}

TEST_F(MoneyWindow, ClearSetsTheStakeToZeroAndClearsTheMessage) {
    s.Einsatz = 7000;
    GeldFenster& f = Gezeigt();
    f.lbl_Meldg()->setText(Zu_Hoch);
    f.cmd_Loeschen()->click();
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(f.txt_Einsatz()->text(), "0");
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
}

TEST_F(MoneyWindow, OkRefusesWhileTheStakeIsAboveTheCredit) {
    s.Einsatz = 5010;
    GeldFenster& f = Gezeigt();
    f.cmd_OK()->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.lbl_Meldg()->text(), Zu_Hoch);
    QTest::mouseClick(f.cmd_Einsatz(), Qt::RightButton);
    f.cmd_OK()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(fenster, &f) << "OK hides, it does not destroy";
}

TEST_F(MoneyWindow, OkClosesWithoutAStakeEvenBelowZeroCredit) {
    s.Einsatz = 0;
    s.Kredit = -250;
    GeldFenster& f = Gezeigt();
    f.cmd_OK()->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.lbl_Meldg()->text(), "");
}

TEST_F(MoneyWindow, StakeRulesEntryHidesTheWindowBeforeHandingOn) {
    GeldFenster& f = Gezeigt();
    f.mnu_GeldRegeln()->trigger();
    EXPECT_EQ(zu_den_regeln, 1);
    EXPECT_FALSE(regeln_sichtbar_beim_aufruf);
    EXPECT_FALSE(f.isVisible());
}
