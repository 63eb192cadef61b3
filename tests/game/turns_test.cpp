// Start-up, the new game, the two captions that tell the player what to do,
// and every transition of the turn order, accepted or ignored, in both
// languages.

#include "game_fixture.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using CallLog = std::vector<std::string>;

// ---------------------------------------------------------------- start-up

TEST(StartUp, OpensWithTheGermanDiceMessageAndNothingElse) {
    // A bare object with no fixture, so the step list shows everything that start-up alone
    // produces.
    GameObject object;
    const Steps s = object.handle(command::Start{});
    ASSERT_EQ(s.size(), 1u) << "the opening message is shown before the window is placed, and "
                               "no new game has started yet";
    // The single step is the opening message, and German is the selected language after it.
    EXPECT_TRUE(std::holds_alternative<step::Opening>(s.front()));
    EXPECT_TRUE(object.german());
    EXPECT_EQ(object.game(), Position());
}

// Its tests begin in the state the fixture leaves, which the first test below pins down as the
// state right after start-up.
class NewGame : public GameTest {};

TEST_F(NewGame, AfterStartUpTheBoardIsEmptyTheDiceAreDueAndTheMenuIsFree) {
    EXPECT_TRUE(object.german());
    EXPECT_EQ(game(), Position());
    EXPECT_EQ(game().turn(), Turn::FirstThrow);
    EXPECT_EQ(game().last_throw(), Throw{});

    EXPECT_EQ(screen.text(Label::lbl_Meldungen), "Würfeln Sie endlich");
    // Each label must have been written at least once, with empty text, rather than never touched.
    for (Label l : {Label::lbl_Zug, Label::lbl_Punkte, Label::lbl_Tamblor, Label::lbl_Stein_Anz}) {
        EXPECT_FALSE(screen.texts(l).empty()) << label_name(l) << " was emptied";
        EXPECT_EQ(screen.text(l), "") << label_name(l);
    }
    EXPECT_TRUE(screen.mnu_Geld_enabled);
    // Each of these screen counters must stand at exactly one after start-up.
    EXPECT_EQ(screen.logo, 1);
    EXPECT_EQ(screen.cls, 1);
    EXPECT_EQ(screen.Bild_repaints, 1);
    EXPECT_EQ(screen.Wurf_Alt_resets, 1);
}

TEST_F(NewGame, RunsItsStepsInOrder) {
    // A throw and a press come first, so the new game has something to clear.
    play_throw(1, 3, 2);
    press(5, 5);
    // The log is emptied so that only the calls made by the new game are compared.
    screen.forget();
    // Runs during the repaint, so it proves the position is reset before the board is drawn.
    screen.on_repaint = [&] {
        EXPECT_EQ(game(), Position()) << "the board repaints from an empty board";
    };
    run(command::NewGame{});
    // The exact order is: clear and repaint, empty the five labels, reset the faces, draw the
    // emblem, then write the two captions and free the money menu. lbl_Zug is therefore written
    // twice.
    EXPECT_EQ(screen.call_log, (CallLog{
                                   "cls",
                                   "board repainted",
                                   "lbl_Meldungen=",
                                   "lbl_Zug=",
                                   "lbl_Punkte=",
                                   "lbl_Tamblor=",
                                   "lbl_Stein_Anz=",
                                   "faces reset",
                                   "emblem",
                                   "lbl_Meldungen=Würfeln Sie endlich",
                                   "lbl_Zug=",
                                   "mnu_Geld enabled",
                               }));
}

TEST_F(NewGame, MidGameEmptiesTheBoardAndKeepsWhatOutlivesAGame) {
    // Leads to FirstDraw, with red stones on (5, 5) and (5, 6) and blue stones from two throws.
    play_throw(1, 3, 2);
    press(5, 5);
    press(5, 6);
    play_throw(9, 9, 8);
    ASSERT_EQ(game().turn(), Turn::FirstDraw);
    // Nonzero game counts, so that any reset of them by the new game would show.
    edit_record([](Record& r) {
        r.gewonnene_partien = 11;
        r.verlorene_partien = 12;
        r.remis_partien = 13;
    });
    const int points = record().Punkte;
    screen.forget();

    const Steps s = run(command::NewGame{});

    // The board returns to a default position and the labels to their start-up text, as in the
    // first test of this group.
    EXPECT_EQ(game(), Position());
    EXPECT_EQ(game().Gefangen(), 0);
    EXPECT_EQ(game().last_throw(), Throw{});
    EXPECT_TRUE(screen.mnu_Geld_enabled);
    for (Label l : {Label::lbl_Zug, Label::lbl_Punkte, Label::lbl_Tamblor, Label::lbl_Stein_Anz})
        EXPECT_EQ(screen.text(l), "") << label_name(l);
    EXPECT_EQ(screen.text(Label::lbl_Meldungen), "Würfeln Sie endlich");

    // Nothing of the lasting record is touched.
    EXPECT_FALSE(contains<step::Counted>(s));
    EXPECT_FALSE(contains<step::GameRecorded>(s));
    EXPECT_FALSE(contains<step::StatisticsMoment>(s));
    EXPECT_FALSE(contains<step::Settlement>(s));
    EXPECT_FALSE(contains<step::SaveRecord>(s));
    EXPECT_EQ(record().gewonnene_partien, 11);
    EXPECT_EQ(record().verlorene_partien, 12);
    EXPECT_EQ(record().remis_partien, 13);
    EXPECT_EQ(record().Punkte, points)
        << "points keep their last value although the label is emptied";
}

// The captions follow the language at once, and switching back restores the German text.
TEST_F(NewGame, InEnglishAsksToPlayDice) {
    set_language(false);
    EXPECT_EQ(shown_captions(), (Captions{"Play dice", ""}));
    set_language(true);
    EXPECT_EQ(shown_captions(), (Captions{"Würfeln Sie endlich", ""}));
}

// The money menu is the new game's alone to free; every throw command locks
// it and no press touches it, so it stays locked until the next game.
TEST_F(NewGame, IsTheOnlyCommandThatFreesTheMoneyMenu) {
    // Yields the usable flag of the first MoneyMenu step, or nullopt when the command produced
    // none.
    const auto menu_in = [](const Steps& s) -> std::optional<bool> {
        for (const Step& step : s)
            if (const auto* menu = std::get_if<step::MoneyMenu>(&step))
                return menu->usable;
        return std::nullopt;
    };
    EXPECT_EQ(menu_in(play_throw(1, 3, 2)), false);
    EXPECT_EQ(menu_in(press(5, 5)), std::nullopt);
    EXPECT_EQ(menu_in(press(5, 6)), std::nullopt);
    EXPECT_EQ(menu_in(play_throw(9, 9, 8)), false);
    EXPECT_EQ(menu_in(play_throw(9, 9, 8)), false) << "a refused throw locks it too";
    EXPECT_EQ(menu_in(run(command::NewGame{})), true);
}

// ---------------------------------------------------------------- captions

class CaptionsPerTurn : public GameTestWith<std::tuple<Turn, bool>> {};

TEST_P(CaptionsPerTurn, MessageLineAndDrawLabelFollowTheTurn) {
    const auto [turn, german] = GetParam();
    set_language(german);
    // FirstThrow and FreeDraw get an empty first mask and the others get (5, 5) alone. set_up
    // gives no value for a combination it rejects, and the assert below stops on that.
    const bool first = turn == Turn::FirstThrow || turn == Turn::FreeDraw;
    const auto p = Position::set_up(first ? 0 : mask::of(Cell(5, 5)), 0, turn);
    ASSERT_TRUE(p.has_value());
    object.set_position(*p);
    screen.forget();
    run(command::ShowTurn{});
    const Captions expected = expected_captions(turn, german);
    EXPECT_EQ(shown_captions(), expected);
    // ShowTurn must write exactly these two labels, the message line first, and nothing else.
    EXPECT_EQ(screen.call_log,
              (CallLog{"lbl_Meldungen=" + expected.messages, "lbl_Zug=" + expected.player_move}));
    EXPECT_EQ(game(), *p) << "showing the captions changes nothing";
}

// Five turns times two languages gives ten cases.
INSTANTIATE_TEST_SUITE_P(Turns, CaptionsPerTurn,
                         ::testing::Combine(::testing::Values(Turn::FirstThrow, Turn::Throw,
                                                              Turn::FreeDraw, Turn::FirstDraw,
                                                              Turn::SecondDraw),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return turn_name(std::get<0>(info.param)) + "_" +
                                    language_name(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- transitions

enum class InputEvent {
    Throw,              // the throw command
    PressFreeCell,      // (8, 2): empty, far from every stone
    PressNextToRed,     // (4, 5): empty, left of the red stone at (5, 5)
    PressDiagonalToRed, // (6, 4): empty, only diagonal to the red stone at (5, 5)
    PressOnBlue,        // (1, 3): holds a blue stone from the first throw
    PressOnRed,         // (5, 5): holds the first red stone
};

// One row of the turn order: the turn to start from, the input, the turn expected after it, and
// the refusal the position should give.
struct Transition {
    const char* name;
    Turn start_at;
    InputEvent input_event;
    Turn turn_after;
    Refusal refused; // None when the input is taken
};

// Prints only the row name, which also names the generated case.
std::ostream& operator<<(std::ostream& os, const Transition& u) {
    return os << u.name;
}

// Every state reached by play from a new game, so the board is one the
// game produces:
//   throw (1, 3, 2) puts blue on (1,3) (1,2) (3,1) (3,2) (2,1) (2,3);
//   presses on (5, 5) and (5, 6); throw (9, 9, 8) puts blue on (9,9) (9,8) (8,9).
class TurnTransition : public GameTestWith<std::tuple<Transition, bool>> {
protected:
    // The turns are reached by one fixed sequence of play that stops early: FreeDraw after the
    // first throw, SecondDraw after a press on (5, 5), Throw after a second press on (5, 6), and
    // FirstDraw after the throw (9, 9, 8). Any other target gets the whole sequence.
    void lead_to(Turn target) {
        if (target == Turn::FirstThrow)
            return;
        play_throw(1, 3, 2);
        if (target == Turn::FreeDraw)
            return;
        press(5, 5);
        if (target == Turn::SecondDraw)
            return;
        press(5, 6);
        if (target == Turn::Throw)
            return;
        play_throw(9, 9, 8);
    }

    // Maps each event to the same throw or cell in every state, so a row is fixed by its starting
    // turn and its event.
    Steps fire(InputEvent e) {
        switch (e) {
        case InputEvent::Throw:
            return play_throw(6, 9, 6); // (6,9) (6,6) (9,6): empty in every state here
        case InputEvent::PressFreeCell:
            return press(8, 2);
        case InputEvent::PressNextToRed:
            return press(4, 5);
        case InputEvent::PressDiagonalToRed:
            return press(6, 4);
        case InputEvent::PressOnBlue:
            return press(1, 3);
        case InputEvent::PressOnRed:
            return press(5, 5);
        }
        // Reached only for a value outside the listed enumerators.
        return {};
    }

    // The refusal the position itself gives for the same input.
    static Refusal refusal_for(Position p, InputEvent e) {
        switch (e) {
        case InputEvent::Throw:
            return p.throw_dice(throw_of(6, 9, 6)).refusal;
        case InputEvent::PressFreeCell:
            return p.place(Cell(8, 2)).refusal;
        case InputEvent::PressNextToRed:
            return p.place(Cell(4, 5)).refusal;
        case InputEvent::PressDiagonalToRed:
            return p.place(Cell(6, 4)).refusal;
        case InputEvent::PressOnBlue:
            return p.place(Cell(1, 3)).refusal;
        case InputEvent::PressOnRed:
            return p.place(Cell(5, 5)).refusal;
        }
        return Refusal::None;
    }
};

TEST_P(TurnTransition, MovesTheTurnAndCaptionsAsTheTurnOrderSays) {
    const auto& [u, german] = GetParam();
    // German is what start-up selects, so only English needs switching.
    if (!german)
        set_language(false);
    lead_to(u.start_at);
    // These set-up asserts stop the case early if the play sequence no longer reaches the intended
    // turn.
    ASSERT_EQ(game().turn(), u.start_at) << "set-up";
    ASSERT_EQ(shown_captions(), expected_captions(u.start_at, german)) << "set-up";

    const Position before = game();
    // Saved before the log is cleared, to compare against after a refused input.
    const auto captions_before = screen.captions;
    screen.forget();

    // Asked of a copy taken before the input, so it judges the same position the command sees.
    EXPECT_EQ(refusal_for(before, u.input_event), u.refused);
    const Steps s = fire(u.input_event);

    // Refused rows expect the same turn as before, so the captions must also stay those of the
    // unchanged turn.
    EXPECT_EQ(game().turn(), u.turn_after);
    EXPECT_EQ(shown_captions(), expected_captions(u.turn_after, german));
    if (u.refused != Refusal::None) {
        // Ignored input shows nothing of the game and changes nothing; a
        // throw command still locks the money menu after its stake check.
        for (const Step& step : s)
            EXPECT_TRUE(std::holds_alternative<step::MoneyMenu>(step) ||
                        std::holds_alternative<step::StakeChecked>(step))
                << "step " << step.index();
        EXPECT_EQ(game(), before);
        EXPECT_EQ(screen.captions, captions_before);
        return;
    }
    // After forget, only what this input drew is counted. An accepted throw shows one throw and
    // three blue stones; an accepted press shows one red stone and no throw.
    if (u.input_event == InputEvent::Throw) {
        EXPECT_EQ(screen.throws, (std::vector<Throw>{throw_of(6, 9, 6)}));
        EXPECT_EQ(screen.stones_of(StoneKind::Blau).size(), 3u);
        EXPECT_TRUE(screen.stones_of(StoneKind::Rot).empty());
    } else {
        EXPECT_TRUE(screen.throws.empty());
        EXPECT_EQ(screen.stones_of(StoneKind::Blau).size(), 0u);
        EXPECT_EQ(screen.stones_of(StoneKind::Rot).size(), 1u);
    }
}

// Five accepted rows come first, one for each turn, then the refusals; every refused row ends on
// the turn it started from. With both languages, the table gives 38 cases.
const Transition Transitions[] = {
    {"FirstThrowOfTheGame", Turn::FirstThrow, InputEvent::Throw, Turn::FreeDraw, Refusal::None},
    {"LaterThrow", Turn::Throw, InputEvent::Throw, Turn::FirstDraw, Refusal::None},
    {"FreeFirstDraw", Turn::FreeDraw, InputEvent::PressFreeCell, Turn::SecondDraw, Refusal::None},
    {"FirstDrawNextToRed", Turn::FirstDraw, InputEvent::PressNextToRed, Turn::SecondDraw,
     Refusal::None},
    {"SecondDrawNextToRed", Turn::SecondDraw, InputEvent::PressNextToRed, Turn::Throw,
     Refusal::None},

    {"ThrowOnFreeFirstDraw", Turn::FreeDraw, InputEvent::Throw, Turn::FreeDraw,
     Refusal::NotDiceTurn},
    {"ThrowOnFirstDraw", Turn::FirstDraw, InputEvent::Throw, Turn::FirstDraw, Refusal::NotDiceTurn},
    {"ThrowOnSecondDraw", Turn::SecondDraw, InputEvent::Throw, Turn::SecondDraw,
     Refusal::NotDiceTurn},

    {"PressBeforeFirstThrow", Turn::FirstThrow, InputEvent::PressFreeCell, Turn::FirstThrow,
     Refusal::NotPlayerTurn},
    {"PressNextToRedWhileDiceAreDue", Turn::Throw, InputEvent::PressNextToRed, Turn::Throw,
     Refusal::NotPlayerTurn},
    {"FreeFirstDrawOnBlue", Turn::FreeDraw, InputEvent::PressOnBlue, Turn::FreeDraw,
     Refusal::Occupied},
    {"FirstDrawAwayFromRed", Turn::FirstDraw, InputEvent::PressFreeCell, Turn::FirstDraw,
     Refusal::NoRedNeighbour},
    {"FirstDrawDiagonalToRed", Turn::FirstDraw, InputEvent::PressDiagonalToRed, Turn::FirstDraw,
     Refusal::NoRedNeighbour},
    {"FirstDrawOnRed", Turn::FirstDraw, InputEvent::PressOnRed, Turn::FirstDraw, Refusal::Occupied},
    {"FirstDrawOnBlue", Turn::FirstDraw, InputEvent::PressOnBlue, Turn::FirstDraw,
     Refusal::Occupied},
    {"SecondDrawAwayFromRed", Turn::SecondDraw, InputEvent::PressFreeCell, Turn::SecondDraw,
     Refusal::NoRedNeighbour},
    {"SecondDrawDiagonalToRed", Turn::SecondDraw, InputEvent::PressDiagonalToRed, Turn::SecondDraw,
     Refusal::NoRedNeighbour},
    {"SecondDrawOnRed", Turn::SecondDraw, InputEvent::PressOnRed, Turn::SecondDraw,
     Refusal::Occupied},
    {"SecondDrawOnBlue", Turn::SecondDraw, InputEvent::PressOnBlue, Turn::SecondDraw,
     Refusal::Occupied},
};

INSTANTIATE_TEST_SUITE_P(Turns, TurnTransition,
                         ::testing::Combine(::testing::ValuesIn(Transitions), ::testing::Bool()),
                         [](const auto& info) {
                             // The row name plus the language keeps each of the 38 case names
                             // distinct.
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    language_name(std::get<1>(info.param));
                         });

} // namespace
