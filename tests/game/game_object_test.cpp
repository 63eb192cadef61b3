// Whole games played against the game object alone, as the window plays
// them: every command's steps are followed to their end at once, each
// command a step hands back is sent when it is reached.

#include "game/game_object.h"
#include "game/stake_account.h"
#include "support/board_units.h"
#include "support/scripted_dice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tamblor;

namespace {

// A run of the game object with dice that throw at random from a seed.
struct GameRun {
    // Member order matters here: `dice` is declared before `game`, so it is built first and
    // `setup()` can hand out its address. The run then starts the way the main window does, with
    // Start and then NewGame.
    explicit GameRun(std::uint64_t seed = 7) : dice(seed), game(setup()) {
        play(command::Start{});
        play(command::NewGame{});
    }
    // The game keeps a pointer to this run's dice, so a GameRun is neither copied nor outlives
    // them. It also names the computer player and gives it a 2000 µs think time, which
    // AttachComputer and Beat rely on later.
    GameObject::Setup setup() {
        GameObject::Setup s;
        s.dice = &dice;
        s.computer = "greedy";
        s.think_time = std::chrono::microseconds{2000};
        return s;
    }

    // The steps of a command and of every command they hand back, without
    // the hand-backs themselves; stops before the next game unless
    // `into_next_game`.
    Steps play(const Command& c, bool into_next_game = true) {
        // `pending` works as a queue. Each step is taken from the front, and the steps of a
        // handed-back command are put in front of the rest. A Then's steps therefore appear before
        // the steps that followed it, in the order the window would show them.
        Steps shown;
        Steps pending = game.handle(c);
        while (!pending.empty()) {
            const Step step = pending.front();
            pending.erase(pending.begin());
            if (const auto* then = std::get_if<step::Then>(&step)) {
                // Dropping the NewGame hand-back leaves the finished game in place, so its
                // outcome, record and flags can still be checked after the play.
                if (!into_next_game && std::holds_alternative<command::NewGame>(then->command))
                    continue;
                const Steps next = game.handle(then->command);
                pending.insert(pending.begin(), next.begin(), next.end());
                continue;
            }
            // Log lines pile up in `lines` over every play of the run, not just this one. Tests
            // count them across several games.
            if (const auto* r = std::get_if<step::GameRecorded>(&step))
                lines.push_back(r->log_line());
            shown.push_back(step);
        }
        return shown;
    }

    // The person plays a whole game: throws, and the first legal cell.
    Outcome play_person_game() {
        // The loop ends only when a step reports GameOver. Because `play` follows hand-backs into
        // the next game, the new game has already started by the time this returns.
        while (true) {
            // The position is read again on every pass, because each command changes what
            // `game.game()` holds.
            const Position& p = game.game();
            Steps s;
            if (!p.Spieler()) {
                s = play(command::ThrowDice{});
            } else {
                // The first legal cell is found row by row from the top left, the same order as
                // `cells_in`. Both loops stop as soon as `first` becomes a valid cell.
                const BoardMask legal = p.legal_cells();
                Cell first;
                for (int r = 1; r <= 9 && !first.is_ok(); ++r)
                    for (int k = 1; k <= 9 && !first.is_ok(); ++k)
                        if (mask::has(legal, Cell(k, r)))
                            first = Cell(k, r);
                // The press is sent as screen coordinates at the cell's centre, as a mouse click
                // would be, rather than as a cell.
                s = play(command::PressBoard{test::centre_of_cell(first.column),
                                             test::centre_of_cell(first.row)});
            }
            for (const Step& step : s)
                if (const auto* over = std::get_if<step::GameOver>(&step))
                    return over->outcome;
        }
    }

    ClockRandom dice;
    GameObject game;
    std::vector<std::string> lines;
};

// Counts the steps of kind S, for example how many saves or settlements one command caused.
template <class S> int count_of(const Steps& steps) {
    int n = 0;
    for (const Step& s : steps)
        n += std::holds_alternative<S>(s) ? 1 : 0;
    return n;
}

// The pointer points into `steps`, so it stays valid only while that vector lives. A call on a
// temporary must use the result within the same full expression.
template <class S> const S* first_of(const Steps& steps) {
    for (const Step& s : steps)
        if (const auto* found = std::get_if<S>(&s))
            return found;
    return nullptr;
}

// Only the won, lost and drawn counters are added. `gesamte_partien` is left out, so CountTotal
// does not change this sum.
GameCount games_in(const Record& r) {
    return r.gewonnene_partien + r.verlorene_partien + r.remis_partien;
}

} // namespace

TEST(GameObject, PersonsGameIsBookedRecordedSavedAndFollowedByANewGame) {
    GameRun run;
    const Outcome result = run.play_person_game();
    const Record& r = run.game.record();
    EXPECT_EQ(games_in(r), 1);
    EXPECT_EQ(r.gewonnene_partien, result == Outcome::Won ? 1 : 0);
    ASSERT_EQ(run.lines.size(), 1u);
    // The line is the lab's record line: throws and stones, then the outcome.
    const std::string& line = run.lines.front();
    // `rfind` with start position 0 can only match at the beginning, so this checks that the line
    // starts with "t".
    EXPECT_EQ(line.rfind("t", 0), 0u) << line;
    EXPECT_EQ(line.find(" demo"), std::string::npos) << line;
    const char letter = result == Outcome::Won ? 'W' : result == Outcome::Lost ? 'L' : 'D';
    // The outcome letter sits between '=' and ':'. A won game, for example, must contain "=W:".
    EXPECT_NE(line.find(std::string("=") + letter + ":"), std::string::npos) << line;
    // A new game stands ready, with nothing recorded yet.
    EXPECT_EQ(run.game.game(), Position());
    EXPECT_TRUE(run.game.game_record().moves.empty());
}

TEST(GameObject, EndOfAGameSavesOnceAfterTheStatisticsAndTheSettlement) {
    struct Case {
        const char* name;
        std::int32_t stake;
        std::int32_t credit;
        bool settles;
    };
    // With no stake, the game ends without a settlement and the credit stays at 5000. With a stake
    // of 10, a won game settles the credit up to 5010.
    for (const Case& c : {Case{"no stake", 0, 5000, false}, Case{"a stake", 10, 5000, true}}) {
        SCOPED_TRACE(c.name);
        GameRun run;
        Record start = starting_record();
        start.Einsatz = c.stake;
        start.Kredit = c.credit;
        run.game.load_record(start);
        run.game.set_finished(Outcome::Won);
        const Steps s = run.play(command::BookGame{}, false);
        ASSERT_EQ(count_of<step::SaveRecord>(s), 1);
        EXPECT_EQ(count_of<step::Settlement>(s), c.settles ? 1 : 0);
        // Statistics, then the settlement, then the save.
        std::vector<std::size_t> order;
        // `index()` gives a step's alternative within Step, not its position in `s`. The collected
        // indices are therefore sorted only when the three kinds occur in the order their
        // alternatives are declared in Step.
        for (std::size_t i = 0; i < s.size(); ++i)
            if (std::holds_alternative<step::StatisticsMoment>(s[i]) ||
                std::holds_alternative<step::Settlement>(s[i]) ||
                std::holds_alternative<step::SaveRecord>(s[i]))
                order.push_back(s[i].index());
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
        EXPECT_EQ(run.game.record().Kredit, c.credit + c.stake);
        // Booking again without a finished game does nothing.
        EXPECT_TRUE(run.game.handle(command::BookGame{}).empty());
    }
}

TEST(GameObject, CreditAboveTheLimitResetsTheRecordOnlyAfterTheCreditWasShown) {
    GameRun run;
    Record start = starting_record();
    // A win adds the stake of 20 to a credit ten below the limit, which gives the limit plus 10.
    // The settlement shows that value before the reset.
    start.Kredit = Credit_Limit - 10;
    start.Einsatz = 20;
    start.gewonnene_partien = 9;
    run.game.load_record(start);
    run.game.set_finished(Outcome::Won);
    const Steps s = run.play(command::BookGame{}, false);
    const auto* settlement = first_of<step::Settlement>(s);
    ASSERT_NE(settlement, nullptr);
    EXPECT_EQ(settlement->credit, Credit_Limit + 10);
    EXPECT_EQ(count_of<step::RecordReset>(s), 1);
    // The reset also wipes the nine won games and the stake, leaving exactly the starting record.
    EXPECT_EQ(run.game.record(), starting_record());
}

TEST(GameObject, ComputerPlayedGameIsMarkedAndLeavesTheRecordAlone) {
    GameRun run;
    Record start = starting_record();
    start.Einsatz = 50;
    start.Punkte = 17;
    run.game.load_record(start);
    Steps attach = run.play(command::AttachComputer{});
    EXPECT_EQ(count_of<step::ComputerAttached>(attach), 1);
    const auto* to_move = first_of<step::ToMove>(attach);
    ASSERT_NE(to_move, nullptr);
    EXPECT_EQ(to_move->actor, Actor::Computer);
    bool over = false;
    // Up to 500 beats are allowed for the computer to finish. No beat may save or settle, and the
    // NewGame hand-back is dropped so the loop stops on the finished game.
    for (int beat = 0; beat < 500 && !over; ++beat) {
        const Steps s = run.play(command::Beat{}, false);
        over = first_of<step::GameOver>(s) != nullptr;
        if (const auto* g = first_of<step::GameOver>(s)) {
            EXPECT_FALSE(g->counted);
        }
        EXPECT_EQ(count_of<step::SaveRecord>(s), 0);
        EXPECT_EQ(count_of<step::Settlement>(s), 0);
    }
    ASSERT_TRUE(over);
    // The stake of 50 and the 17 points survive the computer's game unchanged.
    EXPECT_EQ(run.game.record(), start);
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_TRUE(run.lines.front().ends_with(" demo")) << run.lines.front();
}

TEST(GameObject, TakingOverAGameTheComputerPlayedInTellsOnceThatItWillNotCount) {
    struct Case {
        const char* name;
        int beats;
        bool uncounted;
    };
    // Detaching before any beat keeps the game countable. After two beats, the computer has acted
    // and the game is marked uncounted.
    for (const Case& c :
         {Case{"before its first action", 0, false}, Case{"after two actions", 2, true}}) {
        SCOPED_TRACE(c.name);
        GameRun run;
        run.play(command::AttachComputer{});
        for (int i = 0; i < c.beats; ++i)
            run.play(command::Beat{});
        const Steps s = run.play(command::DetachComputer{});
        const auto* detached = first_of<step::ComputerDetached>(s);
        ASSERT_NE(detached, nullptr);
        EXPECT_EQ(detached->game_uncounted, c.uncounted);
        const auto* to_move = first_of<step::ToMove>(s);
        ASSERT_NE(to_move, nullptr);
        EXPECT_EQ(to_move->actor, Actor::Person);
        // Once: a second stop, and a beat after it, do nothing.
        EXPECT_TRUE(run.play(command::DetachComputer{}).empty());
        EXPECT_TRUE(run.play(command::Beat{}).empty());
        // The person finishes the game; it counts only if the computer never acted.
        run.play_person_game();
        EXPECT_EQ(games_in(run.game.record()), c.uncounted ? 0 : 1);
    }
}

TEST(GameObject, HintMarksALegalCellAndGoesWithTheNextPressOrThrow) {
    GameRun run;
    // Before any throw, a hint is refused with HintNeedsThrow and no hint is kept.
    EXPECT_EQ(count_of<step::HintNeedsThrow>(run.play(command::AskHint{})), 1);
    EXPECT_FALSE(run.game.hint());
    run.play(command::ThrowDice{});
    ASSERT_TRUE(run.game.game().Spieler());
    const Steps hint = run.play(command::AskHint{});
    const auto* shown = first_of<step::HintShown>(hint);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(mask::has(run.game.game().legal_cells(), shown->cell));
    // A press off the board still takes the mark away.
    const Steps s = run.play(command::PressBoard{-100, -100});
    EXPECT_EQ(count_of<step::HintCleared>(s), 1);
    EXPECT_FALSE(run.game.hint());
}

TEST(GameObject, LanguageSwitchStartsANewGameAndKeepsTheRecord) {
    GameRun run;
    run.play(command::ThrowDice{});
    ASSERT_NE(run.game.game(), Position());
    const Record before = run.game.record();
    const Steps s = run.play(command::SwitchLanguage{});
    const auto* switched = first_of<step::LanguageSwitched>(s);
    ASSERT_NE(switched, nullptr);
    // The first switch turns German off, so the run starts in German. The second switch at the end
    // turns it back on.
    EXPECT_FALSE(switched->german);
    EXPECT_FALSE(run.game.german());
    EXPECT_EQ(count_of<step::NewBoard>(s), 1);
    EXPECT_EQ(run.game.game(), Position());
    EXPECT_EQ(run.game.record(), before);
    EXPECT_TRUE(first_of<step::LanguageSwitched>(run.play(command::SwitchLanguage{}))->german);
}

TEST(GameObject, StakeTooHighRefusesTheThrowButLocksTheMoneyMenu) {
    struct Case {
        std::int32_t stake, credit;
        bool thrown;
    };
    // 0 on 0 and 5000 on 5000 are stakes the credit covers. 5010 on 5000 is too high, and so is
    // any stake on a negative credit. In every case the throw command shows the money menu as
    // unusable.
    for (const Case& c : {Case{0, 0, true}, Case{5000, 5000, true}, Case{5010, 5000, false},
                          Case{10, -10, false}}) {
        SCOPED_TRACE(std::to_string(c.stake) + " on " + std::to_string(c.credit));
        GameRun run;
        Record r = starting_record();
        r.Einsatz = c.stake;
        r.Kredit = c.credit;
        run.game.load_record(r);
        const Steps s = run.play(command::ThrowDice{});
        const auto* menu = first_of<step::MoneyMenu>(s);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->usable);
        EXPECT_EQ(count_of<step::DiceThrown>(s), c.thrown ? 1 : 0);
        EXPECT_EQ(first_of<step::StakeChecked>(s)->too_high, !c.thrown);
    }
}

TEST(GameObject, StakeAndStatisticsCommandsChangeTheRecordThroughTheGameObject) {
    GameRun run;
    Record r = starting_record();
    r.Kredit = 10;
    r.Einsatz = 10;
    r.gewonnene_partien = 3;
    r.Punkte = 4;
    run.game.load_record(r);
    // One raise takes the stake from 10 to 20.
    EXPECT_EQ(first_of<step::StakeChanged>(run.play(command::RaiseStake{}))->stake, 20);
    // 20 on a credit of 10: raising is refused, and so is the window's OK.
    EXPECT_EQ(count_of<step::StakeRefused>(run.play(command::RaiseStake{})), 1);
    EXPECT_EQ(count_of<step::StakeRefused>(run.play(command::CloseMoney{})), 1);
    // Lowering to 10 brings the stake back within the credit of 10, so it is accepted there and
    // then, and the next CloseMoney succeeds.
    const Steps lowered = run.play(command::LowerStake{});
    EXPECT_EQ(first_of<step::StakeChanged>(lowered)->stake, 10);
    EXPECT_EQ(count_of<step::StakeAccepted>(lowered), 1);
    EXPECT_EQ(count_of<step::MoneyClosed>(run.play(command::CloseMoney{})), 1);
    run.play(command::ClearStake{});
    EXPECT_EQ(run.game.record().Einsatz, 0);
    run.play(command::CountTotal{});
    // The total is the 3 won games plus zero lost and zero drawn.
    EXPECT_EQ(run.game.record().gesamte_partien, 3);
    EXPECT_EQ(count_of<step::StatisticsCleared>(run.play(command::ClearStatistics{})), 1);
    EXPECT_EQ(games_in(run.game.record()), 0);
    EXPECT_EQ(run.game.record().Punkte, 0);
    // Clearing the statistics zeroes the game counts and the points but leaves the credit of 10.
    EXPECT_EQ(run.game.record().Kredit, 10);
}

// One run as a player might have it: a hint before and after the throw, a
// language switch in mid-game, the demo taking a game over and handing it
// back, then a whole game of the player's own with a stake, played on the
// hinted cells, booked, settled and saved once.
TEST(GameObject, WholeRunWithHintLanguageDemoStakeAndBooking) {
    // Seed 11 fixes every throw of this run, which is what makes the exact points at the check
    // below repeatable.
    GameRun run(11);
    Record start = starting_record();
    start.Einsatz = 100;
    run.game.load_record(start);

    EXPECT_EQ(count_of<step::HintNeedsThrow>(run.play(command::AskHint{})), 1);
    run.play(command::ThrowDice{});
    EXPECT_EQ(count_of<step::HintShown>(run.play(command::AskHint{})), 1);
    EXPECT_FALSE(first_of<step::LanguageSwitched>(run.play(command::SwitchLanguage{}))->german);
    EXPECT_EQ(run.game.game(), Position());
    // The throw's points are the record's points as last shown.
    const Record before_demo = run.game.record();
    // The throw made before the language switch left these points in the record. The switch
    // started a new game but kept them.
    EXPECT_EQ(before_demo.Punkte, -6);

    // The demo's game is handed back and finished by the player: uncounted.
    run.play(command::AttachComputer{});
    run.play(command::Beat{});
    run.play(command::Beat{});
    run.play(command::DetachComputer{});
    // Two beats let the computer act before the hand-back, so the game is flagged as
    // computer-played.
    EXPECT_TRUE(run.game.computer_played());
    run.play_person_game();
    EXPECT_EQ(run.game.record(), before_demo) << "a game the demo acted in leaves the record alone";
    ASSERT_EQ(run.lines.size(), 1u);
    EXPECT_TRUE(run.lines.back().ends_with(" demo"));

    // The player's own game, every stone on the hinted cell.
    Outcome result = Outcome::None;
    int saves = 0;
    int settlements = 0;
    // Up to 500 actions are allowed for one game. On the player's turn the hint is asked for and
    // its cell placed with PlaceStone; otherwise the dice are thrown.
    for (int action = 0; action < 500 && result == Outcome::None; ++action) {
        Steps s;
        if (run.game.game().Spieler()) {
            const Steps hint = run.play(command::AskHint{});
            const auto* shown = first_of<step::HintShown>(hint);
            ASSERT_NE(shown, nullptr);
            s = run.play(command::PlaceStone{shown->cell});
            ASSERT_EQ(count_of<step::StonePlaced>(s), 1) << "the hinted cell is taken";
        } else {
            s = run.play(command::ThrowDice{});
        }
        // Saves and settlements are added up over every action, so the checks below prove that one
        // game produced exactly one of each.
        saves += count_of<step::SaveRecord>(s);
        settlements += count_of<step::Settlement>(s);
        if (const auto* over = first_of<step::GameOver>(s)) {
            EXPECT_TRUE(over->counted);
            result = over->outcome;
        }
    }
    ASSERT_NE(result, Outcome::None);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(settlements, 1);
    const Record& r = run.game.record();
    EXPECT_EQ(games_in(r), 1);
    // A stake of 100 moves the credit up by 100 on a win, down by 100 on a loss, and not at all on
    // a draw.
    const std::int32_t change = result == Outcome::Won ? 100 : result == Outcome::Lost ? -100 : 0;
    EXPECT_EQ(r.Kredit, start.Kredit + change);
    EXPECT_EQ(r.Einsatz, 100) << "the stake stays for the next game";
    ASSERT_EQ(run.lines.size(), 2u);
    EXPECT_FALSE(run.lines.back().ends_with(" demo"));
    EXPECT_FALSE(run.game.german());
}
