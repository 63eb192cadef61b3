/*
 * Turns each player action into a Script of screen steps and keeps the game's Position along with
 * the last message text chosen. throw_dice and place_stone play the move on m_game and return an
 * empty script when it is refused. Otherwise the script lists the dice or stone, captures and
 * counts, then either the next turn's message or the booking of a finished game, which ends with a
 * NewGame step. show_step plays one step onto a Screen; play_at_once plays a whole script and
 * answers NewGame by calling Neues_Spiel and playing its steps.
 */
#include "game/rules.h"

namespace tamblor {

namespace {

Step make_step(Step::Kind kind) {
    Step s;
    s.kind = kind;
    return s;
}

Step stone_step(Cell board_cell, StoneKind type) {
    Step s = make_step(Step::Kind::Stone);
    s.cell = board_cell;
    s.type = type;
    return s;
}

// Only called for a finished game, so any outcome other than Won or Lost gives the draw message.
Message result_message(Outcome o) {
    switch (o) {
    case Outcome::Won:
        return Message::Won;
    case Outcome::Lost:
        return Message::Lost;
    default:
        return Message::Drawn;
    }
}

} // namespace

void Rules::set_text(Script& s, Label l, std::string text) {
    Step step = make_step(Step::Kind::Caption);
    step.label = l;
    step.text = std::move(text);
    s.push_back(std::move(step));
}

// Leaves the position untouched; the throw message it shows also becomes the saved Zug_Text.
Script Rules::opening_message() {
    Script s;
    m_Zug_Text = std::string(message_text(Message::ThrowDice, Tysk));
    set_text(s, Label::lbl_Meldungen, m_Zug_Text);
    return s;
}

// The position is reset first, so add_turn_message reads a fresh game and picks the throw message.
// The five labels are cleared before it, so the two labels it writes keep their text.
Script Rules::Neues_Spiel() {
    m_game = Position();
    Script s;
    s.push_back(make_step(Step::Kind::Cls));
    s.push_back(make_step(Step::Kind::RepaintBoard));
    for (Label l : {Label::lbl_Meldungen, Label::lbl_Zug, Label::lbl_Punkte, Label::lbl_Tamblor,
                    Label::lbl_Stein_Anz})
        set_text(s, l, "");
    add_turn_message(s);
    s.push_back(make_step(Step::Kind::ResetFaces));
    s.push_back(make_step(Step::Kind::Logo));
    Step menu = make_step(Step::Kind::MoneyMenu);
    menu.enabled = true;
    s.push_back(menu);
    return s;
}

Script Rules::Meldung_Zeigen() {
    Script s;
    add_turn_message(s);
    return s;
}

// Spieler() holds in FreeDraw, FirstDraw and SecondDraw. Then the message line asks for stones,
// and the draw label and Zug_Text get the draw text, with FreeDraw counting as a first draw. In
// the two throw states both take the throw message instead, and the draw label is cleared.
void Rules::add_turn_message(Script& s) {
    if (m_game.Spieler()) {
        m_Zug_Text = std::string(
            message_text(m_game.Zweiter_Zug() ? Message::SecondDraw : Message::FirstDraw, Tysk));
        set_text(s, Label::lbl_Meldungen, std::string(message_text(Message::MoveStones, Tysk)));
        set_text(s, Label::lbl_Zug, m_Zug_Text);
    } else {
        m_Zug_Text = std::string(message_text(Message::ThrowDice, Tysk));
        set_text(s, Label::lbl_Meldungen, m_Zug_Text);
        set_text(s, Label::lbl_Zug, "");
    }
}

// The Points step always comes before the three labels, whichever label order is chosen.
void Rules::show_counts(Script& s, const Counts& c, bool points_first) {
    Step points = make_step(Step::Kind::Points);
    points.value = c.points;
    s.push_back(points);
    // The throw shows red, blue, points; the end check points, red, blue.
    if (points_first)
        set_text(s, Label::lbl_Punkte, std::to_string(c.points));
    set_text(s, Label::lbl_Tamblor, std::to_string(c.red_score));
    set_text(s, Label::lbl_Stein_Anz, std::to_string(c.blue_stones));
    if (!points_first)
        set_text(s, Label::lbl_Punkte, std::to_string(c.points));
}

// capture_order fixes the blink order: the corners first, then column by column from the top.
void Rules::show_captures(Script& s, BoardMask captured) {
    for (Cell c : capture_order(captured))
        s.push_back(stone_step(c, StoneKind::Erase));
}

// Book comes before Statistics and Settle, and NewGame comes last, so the next game starts only
// after all of them.
void Rules::Spiel_Auswerten(Script& s, Outcome result) {
    Step booking = make_step(Step::Kind::Book);
    booking.outcome = result;
    s.push_back(booking);
    m_Zug_Text = std::string(message_text(result_message(result), Tysk));
    set_text(s, Label::lbl_Meldungen, m_Zug_Text);
    set_text(s, Label::lbl_Zug, "");
    s.push_back(make_step(Step::Kind::Statistics));
    s.push_back(make_step(Step::Kind::Settle));
    s.push_back(make_step(Step::Kind::NewGame));
}

void Rules::finish_move(Script& s, Outcome result) {
    if (result != Outcome::None)
        Spiel_Auswerten(s, result);
    else
        add_turn_message(s);
}

// On a refused throw the script is empty and nothing is shown. Otherwise it shows the dice, then
// the blue stones in the order they were placed, then the counts after those stones as red, blue,
// points. Captures and the recount follow only when red stones stand (r.checked), so before the
// first red stone the script goes straight on to the next turn.
Script Rules::throw_dice(Throw dice_throw) {
    const ThrowResult r = m_game.throw_dice(dice_throw);
    Script s;
    if (!r.ok())
        return s;
    Step showing = make_step(Step::Kind::ShowThrow);
    showing.dice_throw = dice_throw;
    s.push_back(showing);
    for (int i = 0; i < r.blue_count; ++i)
        s.push_back(stone_step(r.blue[static_cast<std::size_t>(i)], StoneKind::Blau));
    show_counts(s, r.counted, false);
    if (r.checked) {
        show_captures(s, r.captured);
        show_counts(s, r.counts, true);
    }
    finish_move(s, r.outcome);
    return s;
}

// A point off the board, including NaN, gives no cell and so the same empty script as a refused
// move.
Script Rules::press_Bild(double x, double y) {
    const auto cell = cell_at(x, y);
    return cell ? place_stone(*cell) : Script{};
}

Script Rules::place_stone(Cell cell) {
    const PlaceResult r = m_game.place(cell);
    Script s;
    if (!r.ok())
        return s;
    // The red stone is drawn before the blue stones it captured blink away.
    s.push_back(stone_step(cell, StoneKind::Rot));
    show_captures(s, r.captured);
    show_counts(s, r.counts, true);
    finish_move(s, r.outcome);
    return s;
}

// Maps each step kind onto one Screen call. NewGame does nothing here because starting a game
// needs the Rules, which only the caller holds.
void show_step(const Step& step, Screen& a) {
    switch (step.kind) {
    case Step::Kind::Caption:
        a.caption(step.label, step.text);
        break;
    case Step::Kind::MoneyMenu:
        a.enable_money_menu(step.enabled);
        break;
    case Step::Kind::Stone:
        a.Stein_Zeichnen(step.cell.column, step.cell.row, step.type);
        break;
    case Step::Kind::RepaintBoard:
        a.repaint_Bild();
        break;
    case Step::Kind::Cls:
        a.Cls();
        break;
    case Step::Kind::ShowThrow:
        a.Wurf_Anzeigen(step.dice_throw);
        break;
    case Step::Kind::ResetFaces:
        a.reset_Wurf_Alt();
        break;
    case Step::Kind::Logo: {
        const Emblem& e = Small_Emblem;
        a.Logo_Zeichnen(e.x, e.y, e.r, e.red, e.green, e.blue);
        break;
    }
    case Step::Kind::Points:
        a.set_points(step.value);
        break;
    case Step::Kind::Book:
        a.book_result(step.outcome);
        break;
    case Step::Kind::Statistics:
        a.show_statistics();
        break;
    case Step::Kind::Settle:
        a.Einsatz_Abrechnen();
        break;
    case Step::Kind::NewGame:
        break;
    }
}

// The script of Neues_Spiel contains no NewGame step, so the recursion goes one level deep at
// most.
void play_at_once(const Script& script, Screen& screen, Rules& rules) {
    for (const Step& step : script) {
        if (step.kind == Step::Kind::NewGame)
            play_at_once(rules.Neues_Spiel(), screen, rules);
        else
            show_step(step, screen);
    }
}

} // namespace tamblor
