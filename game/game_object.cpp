/*
 * Turns each command into the steps the window plays, acting on one position, the game's action
 * record and the lasting record. handle() clears the output, dispatches to an on() overload
 * through std::visit and returns what those calls added. throw_now and place apply an action to
 * the position and report stones, captures, counts and then either the next turn or the game's
 * end. The end of a game runs as a chain of Then steps: BookGame books and shows statistics,
 * SettleStake settles a stake or saves, and SettlementSeen checks the credit limit and saves, each
 * handing on the next command. Once a computer player has acted, counted() is false and the
 * record's counts, points and stake stay untouched.
 */
#include "game/game_object.h"

#include "game/stake_account.h"

namespace tamblor {

GameObject::GameObject(Setup setup)
    : m_computer_kind(make_player(setup.computer)), m_think_time(setup.think_time) {
    // Without a given source the object owns a clock-seeded one; m_dice points at whichever is
    // used, and m_own_dice keeps an owned one alive as long as the object.
    if (!setup.dice) {
        m_own_dice = std::make_unique<ClockRandom>();
        setup.dice = m_own_dice.get();
    }
    m_dice = setup.dice;
    // A computer name that make_player does not know falls back to the strongest player.
    if (!m_computer_kind)
        m_computer_kind = make_player(Strongest_Player);
}

GameObject::~GameObject() = default;

Steps GameObject::handle(const Command& command) {
    // m_out gathers the steps of this one command; clearing it first keeps an earlier call's steps
    // out of this answer.
    m_out.clear();
    std::visit([this](const auto& c) { on(c); }, command);
    return std::move(m_out);
}

// ---- The game in progress ----

void GameObject::on(const command::Start&) {
    add(step::Opening{});
}

void GameObject::on(const command::NewGame&) {
    m_game = Position();
    m_game_record.clear();
    m_computer_played = false;
    m_finished = Outcome::None;
    m_hint.reset();
    add(step::NewBoard{});
    // The turn message comes before the money menu is offered.
    add_turn();
    add(step::MoneyMenu{true});
}

void GameObject::on(const command::ThrowDice&) {
    clear_hint();
    // The money menu is offered only until the first throw command of a
    // game, whatever that command goes on to do.
    add(step::MoneyMenu{false});
    const bool too_high = stake_too_high(m_record);
    add(step::StakeChecked{too_high});
    // A refused stake throws nothing, and neither does a throw command while red still has stones
    // to place.
    if (too_high || m_game.Spieler())
        return;
    throw_now();
}

void GameObject::on(const command::PressBoard& press) {
    clear_hint();
    // A press outside every cell gives no cell and is ignored.
    if (const auto cell = cell_at(press.x, press.y))
        place(*cell);
}

void GameObject::on(const command::PlaceStone& stone) {
    clear_hint();
    place(stone.cell);
}

void GameObject::throw_now() {
    const Throw dice_throw = Wurf_Neu(*m_dice);
    const ThrowResult r = m_game.throw_dice(dice_throw);
    // A throw the position refuses adds no step and no entry in the game record.
    if (!r.ok())
        return;
    m_game_record.thrown(dice_throw);
    add(step::DiceThrown{dice_throw});
    for (int i = 0; i < r.blue_count; ++i)
        add(step::StonePlaced{r.blue[static_cast<std::size_t>(i)], StoneColour::Blue});
    // Counts are shown once after the blue stones; if the throw led to a check, the captures and
    // the counts after them follow.
    add_counts(r.counted);
    if (r.checked) {
        add_captures(r.captured);
        add_counts(r.counts);
    }
    finish_move(r.outcome);
}

void GameObject::place(Cell cell) {
    const PlaceResult r = m_game.place(cell);
    if (!r.ok())
        return;
    m_game_record.placed(cell);
    add(step::StonePlaced{cell, StoneColour::Red});
    add_captures(r.captured);
    add_counts(r.counts);
    finish_move(r.outcome);
}

void GameObject::add_turn() {
    add(step::ToMove{m_game.turn(), m_computer ? Actor::Computer : Actor::Person});
}

void GameObject::add_counts(const Counts& c) {
    add(step::Counted{c});
    // The record keeps the points as last shown; a game a computer player
    // acted in leaves them alone.
    if (counted())
        add(step::Then{command::RecordPoints{c.points}});
}

void GameObject::add_captures(BoardMask captured) {
    for (Cell c : capture_order(captured))
        add(step::StoneCaptured{c});
}

void GameObject::finish_move(Outcome result) {
    if (result == Outcome::None) {
        add_turn();
        return;
    }
    m_finished = result;
    // The booking waits behind Then, so the record changes only once the player has seen the end.
    add(step::GameOver{result, counted()});
    add(step::Then{command::BookGame{}});
}

void GameObject::on(const command::ShowTurn&) {
    add_turn();
}

// ---- The end of a game: booked, shown, settled, saved ----

void GameObject::on(const command::RecordPoints& points) {
    if (counted())
        m_record.Punkte = points.points;
}

void GameObject::on(const command::BookGame&) {
    // BookGame, SettleStake and SettlementSeen do nothing unless a finished game waits, so a stray
    // or repeated Then cannot book or settle twice.
    if (m_finished == Outcome::None)
        return;
    if (counted())
        book_result(m_record, m_finished);
    add(step::GameRecorded{m_game_record.finished(m_finished, m_game.counts()), m_computer_played});
    add(step::StatisticsMoment{counted()});
    add(step::Then{command::SettleStake{}});
}

void GameObject::on(const command::SettleStake&) {
    if (m_finished == Outcome::None)
        return;
    // With a stake the save waits for SettlementSeen, after the player has seen the credit.
    if (counted() && m_record.Einsatz > 0) {
        settle_credit(m_record, m_finished);
        add(step::Settlement{m_record.Kredit});
        add(step::Then{command::SettlementSeen{}});
        return;
    }
    // A finished game is on disk at once: whatever ends the run later, it
    // stays counted. A game a computer player acted in leaves the file alone.
    if (counted())
        add(step::SaveRecord{});
    // Clearing the finished game ends the chain before the next game starts.
    m_finished = Outcome::None;
    add(step::Then{command::NewGame{}});
}

void GameObject::on(const command::SettlementSeen&) {
    if (m_finished == Outcome::None)
        return;
    // The credit limit is checked once the player has seen the credit.
    if (above_credit_limit(m_record)) {
        m_record = starting_record();
        add(step::RecordReset{});
    }
    add(step::SaveRecord{});
    m_finished = Outcome::None;
    add(step::Then{command::NewGame{}});
}

// ---- Language, hint, computer player ----

void GameObject::on(const command::SwitchLanguage&) {
    m_german = !m_german;
    add(step::LanguageSwitched{m_german});
    // Switching the language always starts a new game.
    on(command::NewGame{});
}

void GameObject::on(const command::AskHint&) {
    if (!m_game.Spieler()) {
        add(step::HintNeedsThrow{});
        return;
    }
    // The counter is shared with Beat, so every hint and every computer decision gets a number of
    // its own.
    const auto ranked = ranked_cells(m_game, m_think_time, ++m_decisions);
    if (ranked.empty())
        return;
    step::HintShown shown{ranked.front().cell, {}};
    for (const FirstLook& look : ranked) {
        if (shown.choices.size() == Hint_Choices)
            break;
        shown.choices.push_back(
            {look.cell, look.exact ? look.value * 100 : calibrated(look.value)});
    }
    // Remembering the cell lets clear_hint add HintCleared only while a hint is shown.
    m_hint = shown.cell;
    add(shown);
}

void GameObject::clear_hint() {
    if (!m_hint)
        return;
    m_hint.reset();
    add(step::HintCleared{});
}

void GameObject::on(const command::AttachComputer&) {
    if (m_computer)
        return;
    m_computer = m_computer_kind.get();
    add(step::ComputerAttached{});
    // The turn message is repeated with the computer now named as the actor.
    if (!m_game.over())
        add_turn();
}

void GameObject::on(const command::DetachComputer&) {
    if (!m_computer)
        return;
    m_computer = nullptr;
    if (m_game.over()) {
        add(step::ComputerDetached{false});
        return;
    }
    // m_computer is already null here, so this turn message names the person.
    add_turn();
    add(step::ComputerDetached{m_computer_played});
}

void GameObject::on(const command::Beat&) {
    if (!m_computer || m_game.over())
        return;
    clear_hint();
    // From its first action on, the game belongs to the computer player.
    m_computer_played = true;
    // With the dice still to throw, the computer throws at once: the money menu closes as for
    // ThrowDice, but no stake check is made.
    if (!m_game.Spieler()) {
        add(step::MoneyMenu{false});
        throw_now();
        return;
    }
    place(m_computer->choose(m_game, {++m_decisions, m_think_time}));
}

// ---- The stake account and the statistics ----

void GameObject::on(const command::RaiseStake&) {
    if (!raise_stake(m_record)) {
        add(step::StakeRefused{});
        return;
    }
    add(step::StakeChanged{m_record.Einsatz});
}

void GameObject::on(const command::LowerStake&) {
    const StakeLowering r = lower_stake(m_record);
    if (!r.lowered)
        return;
    add(step::StakeChanged{m_record.Einsatz});
    if (r.clear_message)
        add(step::StakeAccepted{});
}

void GameObject::on(const command::ClearStake&) {
    clear_stake(m_record);
    add(step::StakeChanged{m_record.Einsatz});
    add(step::StakeAccepted{});
}

void GameObject::on(const command::CloseMoney&) {
    if (!may_close(m_record)) {
        add(step::StakeRefused{});
        return;
    }
    add(step::MoneyClosed{});
}

void GameObject::on(const command::ClearStatistics&) {
    // The counts and points go to zero; the stake and credit are kept.
    m_record.gewonnene_partien = 0;
    m_record.verlorene_partien = 0;
    m_record.remis_partien = 0;
    m_record.gesamte_partien = 0;
    m_record.Punkte = 0;
    add(step::StatisticsCleared{});
}

void GameObject::on(const command::CountTotal&) {
    m_record.gesamte_partien = sum_of_games(m_record.gewonnene_partien, m_record.verlorene_partien,
                                            m_record.remis_partien);
    add(step::TotalCounted{});
}

} // namespace tamblor
