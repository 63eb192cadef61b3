// The stake check and the settlement, with the money window and the
// stake-rules window wired to each other as the main window wires them:
// created on first reference, shown modally or without modality.

#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"
#include "stakes/stakes.h"
#include "support/modal_window.h"
#include "support/test_names.h"

#include "windows/windows.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamblor;
using test::Ausgangsname;
using test::Zahlname;

namespace {
const QString Zu_Hoch = QStringLiteral("Einsatz zu hoch!!!");

class StakeWindows : public testing::Test {
protected:
    StakeWindows() {
        s.Kredit = 5000;
        haupt.move(400, 60);
        haupt.show();
    }
    ~StakeWindows() override {
        // The windows belong to the main window; hide them before they go so
        // that no modality outlives the test.
        for (QWidget* w : haupt.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->hide();
    }

    bool Pruefen() {
        return stakes::Einsatz_Pruefen(
            s, [this] { geld_menue_frei = false; }, [this]() -> GeldFenster& { return geld(); },
            [this](GeldFenster& f) {
                protokoll.push_back("modeless");
                show_modeless(&f);
            });
    }

    // Settles and waits until the settlement is over, as the main window's
    // playback does.
    void Abrechnen() {
        bool fertig = false;
        stakes::Einsatz_Abrechnen(
            s, ergebnis, geld(),
            [this](GeldFenster& f, std::function<void()> danach) {
                protokoll.push_back("modal");
                show_modal(&f, [this, danach] {
                    protokoll.push_back("modal over");
                    danach();
                });
            },
            [this] {
                protokoll.push_back("reset");
                s.gewonnene_partien = s.verlorene_partien = s.remis_partien = 0;
                s.gesamte_partien = 0;
                s.Einsatz = 0;
                s.Kredit = 5000;
                s.Punkte = 0;
            },
            [&fertig] { fertig = true; });
        EXPECT_TRUE(test::Warten_Bis([&fertig] { return fertig; }, 6000))
            << "a modal showing never ended";
    }

    // As the main window's money menu does.
    void Vom_Menue() {
        bool fertig = false;
        show_modal(&geld(), [this, &fertig] {
            protokoll.push_back("menu over");
            fertig = true;
        });
        EXPECT_TRUE(test::Warten_Bis([&fertig] { return fertig; }, 6000))
            << "a modal showing never ended";
    }

    // A close box destroys its window once the event loop turns.
    static void Geschlossene_Entfernen() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int Geldfenster_Anzahl() const { return haupt.findChildren<GeldFenster*>().size(); }

    Spielstand s;
    Outcome ergebnis = Outcome::None;
    QWidget haupt;
    OnDemand<GeldRegelnFenster> regeln{
        [this] { return new GeldRegelnFenster(&haupt, tysk, [this] { show_modeless(&geld()); }); }};
    OnDemand<GeldFenster> geld{[this] {
        return new GeldFenster(&haupt, s, [this] {
            geld().hide();
            show_modeless(&regeln());
        });
    }};
    bool tysk = true;
    bool geld_menue_frei = true;
    std::vector<std::string> protokoll;
};
} // namespace

TEST_F(StakeWindows, StakeEqualToCreditPassesAndClearsTheMessage) {
    s.Einsatz = 5000;
    geld().lbl_Meldg()->setText(Zu_Hoch);
    EXPECT_TRUE(Pruefen());
    EXPECT_FALSE(geld_menue_frei);
    EXPECT_EQ(geld().lbl_Meldg()->text(), "");
    EXPECT_FALSE(geld().isVisible());
    EXPECT_TRUE(protokoll.empty());
}

TEST_F(StakeWindows, FirstCheckCreatesTheMoneyWindowHidden) {
    ASSERT_EQ(geld.existing(), nullptr);
    EXPECT_TRUE(Pruefen());
    ASSERT_NE(geld.existing(), nullptr);
    EXPECT_FALSE(geld().isVisible());
}

namespace {
struct PruefFall {
    std::int32_t einsatz;
    std::int32_t kredit;
    bool besteht;
};

std::ostream& operator<<(std::ostream& os, const PruefFall& f) {
    return os << "stake " << f.einsatz << ", credit " << f.kredit
              << (f.besteht ? ", passes" : ", refused");
}

class StakeCheck : public StakeWindows, public testing::WithParamInterface<PruefFall> {};
} // namespace

TEST_P(StakeCheck, RefusesOnlyAPositiveStakeAboveTheCreditAndAlwaysLocksTheMenu) {
    const auto fall = GetParam();
    s.Einsatz = fall.einsatz;
    s.Kredit = fall.kredit;
    EXPECT_EQ(Pruefen(), fall.besteht);
    EXPECT_FALSE(geld_menue_frei);
    EXPECT_EQ(geld().isVisible(), !fall.besteht);
    EXPECT_EQ(geld().lbl_Meldg()->text(), fall.besteht ? QString() : Zu_Hoch);
}

INSTANTIATE_TEST_SUITE_P(Cases, StakeCheck,
                         testing::Values(PruefFall{0, 0, true}, PruefFall{0, 5000, true},
                                         PruefFall{5000, 5000, true}, PruefFall{5010, 5000, false},
                                         // A credit below 0 with the stake cleared plays on.
                                         PruefFall{0, -10, true}, PruefFall{10, -10, false}),
                         [](const auto& info) {
                             return "Stake" + Zahlname(info.param.einsatz) + "Credit" +
                                    Zahlname(info.param.kredit);
                         });

TEST_F(StakeWindows, RefusedThrowOpensTheMoneyWindowWithoutModality) {
    s.Einsatz = 5010;
    EXPECT_FALSE(Pruefen());
    EXPECT_TRUE(geld().isVisible());
    EXPECT_EQ(geld().windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(geld().txt_Einsatz()->text(), "5010");
    // The main window stays usable, and a second refusal keeps one window.
    EXPECT_FALSE(Pruefen());
    EXPECT_EQ(Geldfenster_Anzahl(), 1);
}

TEST_F(StakeWindows, StakeAtTheCreditRaisedTwiceIsRefusedAtTheNextThrow) {
    s.Einsatz = 5000;
    EXPECT_TRUE(Pruefen());
    geld().show();
    geld().cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5010);
    geld().cmd_Einsatz()->click();
    EXPECT_EQ(geld().lbl_Meldg()->text(), Zu_Hoch);
    geld().hide();
    EXPECT_FALSE(Pruefen());
    EXPECT_TRUE(geld().isVisible());
    EXPECT_EQ(geld().windowModality(), Qt::NonModal);
}

TEST_F(StakeWindows, NoStakeNoSettlementAndNoWindowShown) {
    ergebnis = Outcome::Won;
    for (std::int32_t einsatz : {0, -50}) {
        s.Einsatz = einsatz;
        Abrechnen();
        EXPECT_EQ(s.Kredit, 5000);
        EXPECT_FALSE(geld().isVisible());
        EXPECT_TRUE(protokoll.empty());
    }
}

namespace {
struct AbrechnungsFall {
    Outcome ergebnis;
    std::int32_t kredit_danach;
};

std::ostream& operator<<(std::ostream& os, const AbrechnungsFall& f) {
    return os << Ausgangsname(f.ergebnis) << " -> credit " << f.kredit_danach;
}

class SettlementWindow : public StakeWindows,
                         public testing::WithParamInterface<AbrechnungsFall> {};
} // namespace

TEST_P(SettlementWindow, ShowsTheNewCreditInAModalMoneyWindow) {
    const auto fall = GetParam();
    s.Kredit = 5000;
    s.Einsatz = 50;
    ergebnis = fall.ergebnis;
    QString gezeigt;
    test::Mit_Modalem_Fenster([&] { Abrechnen(); },
                              [&](QWidget*) {
                                  EXPECT_EQ(QApplication::activeModalWidget(), &geld());
                                  gezeigt = geld().txt_Kredit()->text();
                                  geld().cmd_OK()->click();
                              });
    EXPECT_EQ(gezeigt, QString::number(fall.kredit_danach));
    EXPECT_EQ(s.Kredit, fall.kredit_danach);
    EXPECT_EQ(s.Einsatz, 50);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"modal", "modal over"}));
    EXPECT_FALSE(geld().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettlementWindow,
                         testing::Values(AbrechnungsFall{Outcome::Won, 5050},
                                         AbrechnungsFall{Outcome::Lost, 4950},
                                         AbrechnungsFall{Outcome::Drawn, 5000}),
                         [](const auto& info) { return Ausgangsname(info.param.ergebnis); });

TEST_F(StakeWindows, CreditAboveTheLimitIsShownThenResetOnceTheWindowCloses) {
    s.Kredit = 4999990;
    s.Einsatz = 20;
    ergebnis = Outcome::Won;
    s.gewonnene_partien = 7;
    s.gesamte_partien = 9;
    s.Punkte = 12;
    QString gezeigt;
    test::Mit_Modalem_Fenster([&] { Abrechnen(); },
                              [&](QWidget*) {
                                  gezeigt = geld().txt_Kredit()->text();
                                  geld().cmd_OK()->click();
                              });
    EXPECT_EQ(gezeigt, "5000010");
    EXPECT_EQ(protokoll, (std::vector<std::string>{"modal", "modal over", "reset"}));
    EXPECT_EQ(s.Kredit, 5000);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(s.Punkte, 0);
    // The window shows the reset values the next time it is shown.
    geld().show();
    EXPECT_EQ(geld().txt_Kredit()->text(), "5000");
    EXPECT_EQ(geld().txt_Einsatz()->text(), "0");
}

TEST_F(StakeWindows, CreditOfExactlyTheLimitIsKept) {
    s.Kredit = 4999950;
    s.Einsatz = 50;
    ergebnis = Outcome::Won;
    test::Mit_Modalem_Fenster([&] { Abrechnen(); }, [&](QWidget*) { geld().cmd_OK()->click(); });
    EXPECT_EQ(s.Kredit, 5000000);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"modal", "modal over"}));
}

TEST_F(StakeWindows, ClosingTheMoneyWindowWithItsCloseBoxStillSettles) {
    s.Kredit = 4999990;
    s.Einsatz = 20;
    ergebnis = Outcome::Won;
    test::Mit_Modalem_Fenster([&] { Abrechnen(); }, [&](QWidget*) { geld().close(); });
    Geschlossene_Entfernen();
    EXPECT_EQ(geld.existing(), nullptr);
    EXPECT_EQ(protokoll.back(), "reset");
    EXPECT_EQ(s.Kredit, 5000);
}

TEST_F(StakeWindows, SettlementWaitsWhileOkRefusesAStakeAboveTheNewCredit) {
    s.Kredit = 100;
    s.Einsatz = 100;
    ergebnis = Outcome::Lost;
    int versuche = 0;
    test::Mit_Modalem_Fenster([&] { Abrechnen(); },
                              [&](QWidget*) {
                                  geld().cmd_OK()->click();
                                  ++versuche;
                                  EXPECT_TRUE(geld().isVisible());
                                  EXPECT_EQ(geld().lbl_Meldg()->text(), Zu_Hoch);
                                  geld().cmd_Loeschen()->click();
                                  geld().cmd_OK()->click();
                              });
    EXPECT_EQ(versuche, 1);
    EXPECT_EQ(s.Kredit, 0);
    EXPECT_EQ(s.Einsatz, 0);
}

TEST_F(StakeWindows, DetourThroughTheStakeRulesEndsTheModalShowingAndReturnsWithoutModality) {
    test::Mit_Modalem_Fenster([&] { Vom_Menue(); },
                              [&](QWidget*) { geld().mnu_GeldRegeln()->trigger(); });
    // The menu's modal showing is over while the stake rules are open.
    EXPECT_TRUE(regeln().isVisible());
    EXPECT_FALSE(geld().isVisible());
    EXPECT_EQ(protokoll, (std::vector<std::string>{"menu over"}));
    EXPECT_EQ(regeln().windowModality(), Qt::NonModal);

    regeln().cmd_OK()->click();
    EXPECT_FALSE(regeln().isVisible());
    EXPECT_TRUE(geld().isVisible());
    EXPECT_EQ(geld().windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Geldfenster_Anzahl(), 1);
}

TEST_F(StakeWindows, DetourDuringTheSettlementLetsTheSettlementGoOn) {
    s.Kredit = 4999990;
    s.Einsatz = 20;
    ergebnis = Outcome::Won;
    test::Mit_Modalem_Fenster([&] { Abrechnen(); },
                              [&](QWidget*) { geld().mnu_GeldRegeln()->trigger(); });
    EXPECT_EQ(protokoll, (std::vector<std::string>{"modal", "modal over", "reset"}));
    EXPECT_TRUE(regeln().isVisible());
    regeln().cmd_OK()->click();
    EXPECT_TRUE(geld().isVisible());
    EXPECT_EQ(geld().windowModality(), Qt::NonModal);
    EXPECT_EQ(geld().txt_Kredit()->text(), "5000");
}

TEST_F(StakeWindows, ClosingTheStakeRulesWithTheCloseBoxLeavesTheMoneyWindowHidden) {
    geld().show();
    geld().mnu_GeldRegeln()->trigger();
    QPointer<GeldRegelnFenster> fenster(&regeln());
    fenster->close();
    Geschlossene_Entfernen();
    EXPECT_TRUE(fenster.isNull());
    EXPECT_FALSE(geld().isVisible());
    // A refused throw opens it again.
    s.Einsatz = 6000;
    EXPECT_FALSE(Pruefen());
    EXPECT_TRUE(geld().isVisible());
}

TEST_F(StakeWindows, ModalShowingOfTheOpenModelessWindowMakesThatWindowModalAndWaits) {
    s.Einsatz = 5010;
    ASSERT_FALSE(Pruefen());
    GeldFenster* offen = &geld();
    const QPoint ort = offen->pos();
    bool im_modalen_gelaufen = false;
    test::Mit_Modalem_Fenster([&] { Vom_Menue(); },
                              [&](QWidget*) {
                                  im_modalen_gelaufen = true;
                                  EXPECT_TRUE(offen->isVisible());
                                  EXPECT_EQ(offen->windowModality(), Qt::ApplicationModal);
                                  EXPECT_EQ(QApplication::activeModalWidget(), offen);
                                  EXPECT_EQ(offen->pos(), ort);
                                  EXPECT_EQ(Geldfenster_Anzahl(), 1);
                                  // The message of the refused throw is still there.
                                  EXPECT_EQ(offen->lbl_Meldg()->text(), Zu_Hoch);
                                  offen->cmd_OK()->click(); // refused: the stake is still too high
                                  EXPECT_TRUE(offen->isVisible());
                                  offen->cmd_Loeschen()->click();
                                  offen->cmd_OK()->click();
                              });
    EXPECT_TRUE(im_modalen_gelaufen);
    EXPECT_EQ(&geld(), offen);
    EXPECT_FALSE(offen->isVisible());
    EXPECT_EQ(offen->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Shown without modality again afterwards, it no longer blocks anything.
    show_modeless(offen);
    EXPECT_TRUE(offen->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
