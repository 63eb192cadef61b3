// The stake check and the settlement, with the money window and the
// stake-rules window wired to each other as the main window wires them:
// created on first reference, shown modally or without modality.

#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"
#include "stakes/stakes.h"
#include "support/modal_window.h"
#include "support/record_commands.h"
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
using test::number_name;
using test::outcome_name;

namespace {
// The refusal message the money window shows; the tests check both that it appears and that it is
// cleared.
const QString Too_High_Text = QStringLiteral("Einsatz zu hoch!!!");

// Wires the money window and the stake-rules window to each other, and to a shown main window, the
// way the tests expect the main window to. Both are created only when first used.
class StakeWindows : public testing::Test {
protected:
    // The main window is shown before any money window is, at a fixed place.
    StakeWindows() {
        s.Kredit = 5000;
        main_window.move(400, 60);
        main_window.show();
    }
    ~StakeWindows() override {
        // The windows belong to the main window; hide them before they go so
        // that no modality outlives the test.
        for (QWidget* w : main_window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            w->hide();
    }

    // The throw command's stake check: the game object decides, the window
    // shows it.
    bool check_stake() {
        bool too_high = false;
        // The ThrowDice steps come from the record commands. The last MoneyMenu step decides
        // whether the menu is usable, and the last StakeChecked step decides the verdict.
        for (const Step& step : test::commands_on(s)(command::ThrowDice{})) {
            if (const auto* menu = std::get_if<step::MoneyMenu>(&step))
                mnu_Geld_left_enabled = menu->usable;
            if (const auto* check = std::get_if<step::StakeChecked>(&step))
                too_high = check->too_high;
        }
        // The window is reached through the lazy factory even when the throw passes, so a pass
        // also creates it and clears its message. Only a refusal calls the modeless shower, which
        // logs "modeless".
        stakes::show_stake_check(
            too_high, [this]() -> MoneyWindow& { return stake_window(); },
            [this](MoneyWindow& f) {
                event_log.push_back("modeless");
                show_modeless(&f);
            });
        return !too_high;
    }

    // The end of a game with `result`, settled as the game object settles it
    // and shown as the main window's playback shows it; waits until the
    // settlement is over.
    void settle_stake() {
        // The game object works on its own copy of the record, so s is copied in before booking
        // and copied back out afterwards.
        GameObject game;
        game.load_record(s);
        game.set_finished(result);
        // The money window shows the record the game object keeps.
        Steps steps = game.handle(command::BookGame{});
        s = game.record();
        bool done = false;
        // The steps are handled front first. The steps a Then command produces go in at the front,
        // so they run before whatever remains of the earlier list.
        while (!steps.empty()) {
            const Step step = steps.front();
            steps.erase(steps.begin());
            Steps next;
            if (const auto* settlement = std::get_if<step::Settlement>(&step)) {
                bool shown = false;
                // The modal shower logs "modal" on entry and "modal over" when the showing ends.
                // It then calls the settlement's continuation, and the last callback marks the
                // settlement as shown.
                stakes::show_settlement(
                    settlement->credit, stake_window(),
                    [this](MoneyWindow& f, std::function<void()> afterwards) {
                        event_log.push_back("modal");
                        show_modal(&f, [this, afterwards] {
                            event_log.push_back("modal over");
                            afterwards();
                        });
                    },
                    [&shown] { shown = true; });
                // The showing returns at once; waiting for up to 6 seconds lets the event loop run
                // the test's steps inside the modal window.
                EXPECT_TRUE(test::wait_until([&shown] { return shown; }, 6000))
                    << "a modal showing never ended";
                // The window's own commands went to the test's record.
                game.load_record(s);
            } else if (std::holds_alternative<step::RecordReset>(step)) {
                event_log.push_back("reset");
            } else if (const auto* then = std::get_if<step::Then>(&step)) {
                // NewGame marks the end of the settlement and is not handled, so no new game
                // starts inside the test.
                if (std::holds_alternative<command::NewGame>(then->command))
                    done = true;
                else
                    next = game.handle(then->command);
                // Copying the record after each Then lets the window, which reads s, show values
                // such as the reset credit.
                s = game.record();
            }
            steps.insert(steps.begin(), next.begin(), next.end());
        }
        EXPECT_TRUE(done) << "the settlement never reached the next game";
        s = game.record();
    }

    // As the main window's money menu does.
    void show_from_menu() {
        bool done = false;
        // Logs "menu over" when the modal showing ends, then waits for that in the same way
        // settle_stake does.
        show_modal(&stake_window(), [this, &done] {
            event_log.push_back("menu over");
            done = true;
        });
        EXPECT_TRUE(test::wait_until([&done] { return done; }, 6000))
            << "a modal showing never ended";
    }

    // A close box destroys its window once the event loop turns.
    static void delete_closed_windows() {
        // Runs the deletions that closing posted, so a closed window is gone and existing()
        // returns null before the test checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int money_window_count() const { return main_window.findChildren<MoneyWindow*>().size(); }

    // Declared before main_window, so the record outlives the windows built on it.
    Record s;
    Outcome result = Outcome::None;
    QWidget main_window;
    // Created on first call and reused after that; its OK callback brings the money window back
    // without modality.
    OnDemand<MoneyRulesWindow> rules{[this] {
        return new MoneyRulesWindow(&main_window, german,
                                    [this] { show_modeless(&stake_window()); });
    }};
    // The stake-rules entry hides the money window before the rules are shown, so only one of the
    // two is visible at a time.
    OnDemand<MoneyWindow> stake_window{[this] {
        return new MoneyWindow(&main_window, s, test::commands_on(s), [this] {
            stake_window().hide();
            show_modeless(&rules());
        });
    }};
    bool german = true;
    // Starts true, so a test that reads false proves the check locked the money menu.
    bool mnu_Geld_left_enabled = true;
    std::vector<std::string> event_log;
};
} // namespace

TEST_F(StakeWindows, StakeEqualToCreditPassesAndClearsTheMessage) {
    s.Einsatz = 5000;
    stake_window().lbl_Meldg()->setText(Too_High_Text);
    EXPECT_TRUE(check_stake());
    EXPECT_FALSE(mnu_Geld_left_enabled);
    EXPECT_EQ(stake_window().lbl_Meldg()->text(), "");
    EXPECT_FALSE(stake_window().isVisible());
    // A passing check clears the message, but nothing is shown and nothing is logged.
    EXPECT_TRUE(event_log.empty());
}

TEST_F(StakeWindows, FirstCheckCreatesTheMoneyWindowHidden) {
    ASSERT_EQ(stake_window.existing(), nullptr);
    EXPECT_TRUE(check_stake());
    ASSERT_NE(stake_window.existing(), nullptr);
    EXPECT_FALSE(stake_window().isVisible());
}

namespace {
struct StakeCheckCase {
    std::int32_t stake;
    std::int32_t credit;
    bool passes;
};

std::ostream& operator<<(std::ostream& os, const StakeCheckCase& f) {
    return os << "stake " << f.stake << ", credit " << f.credit
              << (f.passes ? ", passes" : ", refused");
}

// Adds parameters on top of the shared fixture, so each case gets the full window wiring.
class StakeCheck : public StakeWindows, public testing::WithParamInterface<StakeCheckCase> {};
} // namespace

// Whatever the verdict, the menu ends up locked. The window is visible, and shows the message,
// only when the check refuses.
TEST_P(StakeCheck, RefusesOnlyAPositiveStakeAboveTheCreditAndAlwaysLocksTheMenu) {
    const auto test_case = GetParam();
    s.Einsatz = test_case.stake;
    s.Kredit = test_case.credit;
    EXPECT_EQ(check_stake(), test_case.passes);
    EXPECT_FALSE(mnu_Geld_left_enabled);
    EXPECT_EQ(stake_window().isVisible(), !test_case.passes);
    EXPECT_EQ(stake_window().lbl_Meldg()->text(), test_case.passes ? QString() : Too_High_Text);
}

// The pairs are all different, so the generated names are unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, StakeCheck,
    testing::Values(StakeCheckCase{0, 0, true}, StakeCheckCase{0, 5000, true},
                    StakeCheckCase{5000, 5000, true}, StakeCheckCase{5010, 5000, false},
                    // A credit below 0 with the stake cleared plays on.
                    StakeCheckCase{0, -10, true}, StakeCheckCase{10, -10, false}),
    [](const auto& info) {
        return "Stake" + number_name(info.param.stake) + "Credit" + number_name(info.param.credit);
    });

TEST_F(StakeWindows, RefusedThrowOpensTheMoneyWindowWithoutModality) {
    s.Einsatz = 5010;
    EXPECT_FALSE(check_stake());
    EXPECT_TRUE(stake_window().isVisible());
    EXPECT_EQ(stake_window().windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(stake_window().txt_Einsatz()->text(), "5010");
    // The main window stays usable, and a second refusal keeps one window.
    EXPECT_FALSE(check_stake());
    EXPECT_EQ(money_window_count(), 1);
}

// 5000 passes and two raises follow: the first reaches 5010, the second is refused. The next throw
// then refuses 5010 and shows the window without modality.
TEST_F(StakeWindows, StakeAtTheCreditRaisedTwiceIsRefusedAtTheNextThrow) {
    s.Einsatz = 5000;
    EXPECT_TRUE(check_stake());
    stake_window().show();
    stake_window().cmd_Einsatz()->click();
    EXPECT_EQ(s.Einsatz, 5010);
    stake_window().cmd_Einsatz()->click();
    EXPECT_EQ(stake_window().lbl_Meldg()->text(), Too_High_Text);
    stake_window().hide();
    EXPECT_FALSE(check_stake());
    EXPECT_TRUE(stake_window().isVisible());
    EXPECT_EQ(stake_window().windowModality(), Qt::NonModal);
}

TEST_F(StakeWindows, NoStakeNoSettlementAndNoWindowShown) {
    result = Outcome::Won;
    // Neither a stake of 0 nor a negative stake leads to a settlement the window shows. The record
    // is unchanged after the first pass, so the second pass starts from the same credit.
    for (std::int32_t stake : {0, -50}) {
        s.Einsatz = stake;
        settle_stake();
        EXPECT_EQ(s.Kredit, 5000);
        EXPECT_FALSE(stake_window().isVisible());
        EXPECT_TRUE(event_log.empty());
    }
}

namespace {
struct SettlementCase {
    Outcome result;
    std::int32_t credit_after;
};

std::ostream& operator<<(std::ostream& os, const SettlementCase& f) {
    return os << outcome_name(f.result) << " -> credit " << f.credit_after;
}

class SettlementWindow : public StakeWindows, public testing::WithParamInterface<SettlementCase> {};
} // namespace

TEST_P(SettlementWindow, ShowsTheNewCreditInAModalMoneyWindow) {
    const auto test_case = GetParam();
    s.Kredit = 5000;
    s.Einsatz = 50;
    result = test_case.result;
    QString shown;
    // The first step runs the settlement; the second runs inside the modal showing, reads the
    // credit displayed and presses OK to end it.
    test::with_modal_window([&] { settle_stake(); },
                            [&](QWidget*) {
                                EXPECT_EQ(QApplication::activeModalWidget(), &stake_window());
                                shown = stake_window().txt_Kredit()->text();
                                stake_window().cmd_OK()->click();
                            });
    EXPECT_EQ(shown, QString::number(test_case.credit_after));
    EXPECT_EQ(s.Kredit, test_case.credit_after);
    EXPECT_EQ(s.Einsatz, 50);
    // The log has no "reset", because a credit of 5050 is not above the limit.
    EXPECT_EQ(event_log, (std::vector<std::string>{"modal", "modal over"}));
    EXPECT_FALSE(stake_window().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, SettlementWindow,
                         testing::Values(SettlementCase{Outcome::Won, 5050},
                                         SettlementCase{Outcome::Lost, 4950},
                                         SettlementCase{Outcome::Drawn, 5000}),
                         [](const auto& info) { return outcome_name(info.param.result); });

// 4999990 + 20 = 5000010, which is above 5,000,000. The new credit is shown first, and only after
// the window closes is the record reset.
TEST_F(StakeWindows, CreditAboveTheLimitIsShownThenResetOnceTheWindowCloses) {
    s.Kredit = 4999990;
    s.Einsatz = 20;
    result = Outcome::Won;
    s.gewonnene_partien = 7;
    s.gesamte_partien = 9;
    s.Punkte = 12;
    QString shown;
    test::with_modal_window([&] { settle_stake(); },
                            [&](QWidget*) {
                                shown = stake_window().txt_Kredit()->text();
                                stake_window().cmd_OK()->click();
                            });
    EXPECT_EQ(shown, "5000010");
    // "reset" comes after "modal over", so the reset waits for the window to close.
    EXPECT_EQ(event_log, (std::vector<std::string>{"modal", "modal over", "reset"}));
    EXPECT_EQ(s.Kredit, 5000);
    EXPECT_EQ(s.Einsatz, 0);
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(s.Punkte, 0);
    // The window shows the reset values the next time it is shown.
    stake_window().show();
    EXPECT_EQ(stake_window().txt_Kredit()->text(), "5000");
    EXPECT_EQ(stake_window().txt_Einsatz()->text(), "0");
}

// 4999950 + 50 is exactly 5,000,000, which is not above the limit, so the credit is kept and there
// is no reset.
TEST_F(StakeWindows, CreditOfExactlyTheLimitIsKept) {
    s.Kredit = 4999950;
    s.Einsatz = 50;
    result = Outcome::Won;
    test::with_modal_window([&] { settle_stake(); },
                            [&](QWidget*) { stake_window().cmd_OK()->click(); });
    EXPECT_EQ(s.Kredit, 5000000);
    EXPECT_EQ(event_log, (std::vector<std::string>{"modal", "modal over"}));
}

// The close box ends the modal showing and, once posted deletions run, destroys the window. The
// settlement still continues to its reset.
TEST_F(StakeWindows, ClosingTheMoneyWindowWithItsCloseBoxStillSettles) {
    s.Kredit = 4999990;
    s.Einsatz = 20;
    result = Outcome::Won;
    test::with_modal_window([&] { settle_stake(); }, [&](QWidget*) { stake_window().close(); });
    delete_closed_windows();
    EXPECT_EQ(stake_window.existing(), nullptr);
    EXPECT_EQ(event_log.back(), "reset");
    EXPECT_EQ(s.Kredit, 5000);
}

// A loss takes 100 from 100, leaving a credit of 0. OK then refuses the stake of 100; Löschen sets
// it to 0, and only the second OK ends the showing. attempts being 1 shows the inner step ran
// once.
TEST_F(StakeWindows, SettlementWaitsWhileOkRefusesAStakeAboveTheNewCredit) {
    s.Kredit = 100;
    s.Einsatz = 100;
    result = Outcome::Lost;
    int attempts = 0;
    test::with_modal_window([&] { settle_stake(); },
                            [&](QWidget*) {
                                stake_window().cmd_OK()->click();
                                ++attempts;
                                EXPECT_TRUE(stake_window().isVisible());
                                EXPECT_EQ(stake_window().lbl_Meldg()->text(), Too_High_Text);
                                stake_window().cmd_Loeschen()->click();
                                stake_window().cmd_OK()->click();
                            });
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(s.Kredit, 0);
    EXPECT_EQ(s.Einsatz, 0);
}

// Triggering the rules from inside the menu's modal showing hides the money window and ends that
// showing, as the log shows.
TEST_F(StakeWindows, DetourThroughTheStakeRulesEndsTheModalShowingAndReturnsWithoutModality) {
    test::with_modal_window([&] { show_from_menu(); },
                            [&](QWidget*) { stake_window().mnu_GeldRegeln()->trigger(); });
    // The menu's modal showing is over while the stake rules are open.
    EXPECT_TRUE(rules().isVisible());
    EXPECT_FALSE(stake_window().isVisible());
    EXPECT_EQ(event_log, (std::vector<std::string>{"menu over"}));
    EXPECT_EQ(rules().windowModality(), Qt::NonModal);

    // The rules' OK brings the money window back without modality, and it is still the only money
    // window.
    rules().cmd_OK()->click();
    EXPECT_FALSE(rules().isVisible());
    EXPECT_TRUE(stake_window().isVisible());
    EXPECT_EQ(stake_window().windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(money_window_count(), 1);
}

// Here the detour ends the settlement's modal showing, so the settlement goes on to its reset, and
// the money window then shows the reset credit.
TEST_F(StakeWindows, DetourDuringTheSettlementLetsTheSettlementGoOn) {
    s.Kredit = 4999990;
    s.Einsatz = 20;
    result = Outcome::Won;
    test::with_modal_window([&] { settle_stake(); },
                            [&](QWidget*) { stake_window().mnu_GeldRegeln()->trigger(); });
    EXPECT_EQ(event_log, (std::vector<std::string>{"modal", "modal over", "reset"}));
    EXPECT_TRUE(rules().isVisible());
    rules().cmd_OK()->click();
    EXPECT_TRUE(stake_window().isVisible());
    EXPECT_EQ(stake_window().windowModality(), Qt::NonModal);
    EXPECT_EQ(stake_window().txt_Kredit()->text(), "5000");
}

TEST_F(StakeWindows, ClosingTheStakeRulesWithTheCloseBoxLeavesTheMoneyWindowHidden) {
    stake_window().show();
    stake_window().mnu_GeldRegeln()->trigger();
    // The pointer becomes null once the window is deleted, which is how the close box's deletion
    // is seen.
    QPointer<MoneyRulesWindow> window(&rules());
    window->close();
    delete_closed_windows();
    EXPECT_TRUE(window.isNull());
    // Only the rules' OK brings the money window back, and the close box does not run it.
    EXPECT_FALSE(stake_window().isVisible());
    // A refused throw opens it again.
    s.Einsatz = 6000;
    EXPECT_FALSE(check_stake());
    EXPECT_TRUE(stake_window().isVisible());
}

// A refused throw leaves the window open without modality. The menu then shows that same window
// modally, and it keeps its place and its message.
TEST_F(StakeWindows, ModalShowingOfTheOpenModelessWindowMakesThatWindowModalAndWaits) {
    s.Einsatz = 5010;
    ASSERT_FALSE(check_stake());
    MoneyWindow* pending = &stake_window();
    const QPoint location = pending->pos();
    bool ran_in_modal = false;
    test::with_modal_window([&] { show_from_menu(); },
                            [&](QWidget*) {
                                ran_in_modal = true;
                                EXPECT_TRUE(pending->isVisible());
                                EXPECT_EQ(pending->windowModality(), Qt::ApplicationModal);
                                EXPECT_EQ(QApplication::activeModalWidget(), pending);
                                EXPECT_EQ(pending->pos(), location);
                                EXPECT_EQ(money_window_count(), 1);
                                // The message of the refused throw is still there.
                                EXPECT_EQ(pending->lbl_Meldg()->text(), Too_High_Text);
                                // OK is refused at 5010 against 5000, so the window stays open
                                // until Löschen clears the stake.
                                pending->cmd_OK()->click(); // refused: the stake is still too high
                                EXPECT_TRUE(pending->isVisible());
                                pending->cmd_Loeschen()->click();
                                pending->cmd_OK()->click();
                            });
    EXPECT_TRUE(ran_in_modal);
    EXPECT_EQ(&stake_window(), pending);
    EXPECT_FALSE(pending->isVisible());
    // When the modal showing ends, the window's modality goes back to NonModal, so showing it
    // without modality later blocks nothing.
    EXPECT_EQ(pending->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Shown without modality again afterwards, it no longer blocks anything.
    show_modeless(pending);
    EXPECT_TRUE(pending->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
