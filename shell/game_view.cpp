// The main window's side of the game object's steps: what each step shows,
// in which label and in which language. Everything the game says to the
// player is worded here, from the one message table.

#include "shell/main_window.h"

#include "draw/board_picture.h"
#include "draw/emblem.h"
#include "draw/side_panel.h"
#include "draw/whole_text.h"
#include "shell/board_accessible.h"
#include "shell/board_keys.h"
#include "stakes/money_window.h"
#include "stakes/stakes.h"

#include <QAction>
#include <QLabel>
#include <cmath>

namespace tamblor {

namespace {
// An overload-set helper: it inherits every lambda given and exposes all their call operators, so
// std::visit picks the lambda whose parameter matches the step's alternative.
template <class... F> struct Overloaded : F... { using F::operator()...; };
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Won and Lost map to their own messages; any other outcome reads as a draw.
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

// Every alternative of Step needs a lambda here or std::visit fails to compile, which is why the
// steps handled by other windows still get empty lambdas. After any step, the board's
// accessibility object is refreshed if one exists.
void MainWindow::show_step(const Step& step) {
    std::visit(
        Overloaded{
            [this](const step::Opening&) { show_message(Message::ThrowDice); },
            [this](const step::NewBoard&) { show_new_board(); },
            [this](const step::MoneyMenu& m) { m_mnu_Geld->setEnabled(m.usable); },
            [this](const step::StakeChecked& c) { show_stake_check(c.too_high); },
            [this](const step::DiceThrown& t) {
                draw::Wurf_Anzeigen(m_surface->surface(), m_side_panel, t.dice_throw);
            },
            [this](const step::StonePlaced& s) {
                // Red stones are drawn as Rot; any other colour is drawn as Blau.
                draw::Stein_Zeichnen(m_Bild->surface(), s.cell.column, s.cell.row,
                                     s.colour == StoneColour::Red ? StoneKind::Rot
                                                                  : StoneKind::Blau);
            },
            // The moments that take time are the playback's.
            [this](const step::StoneCaptured& c) { m_playback->play({c}); },
            [this](const step::Counted& c) { show_counts(c.counts); },
            [this](const step::ToMove& t) { show_turn(t); },
            [this](const step::GameOver& g) {
                show_message(result_message(g.outcome));
                m_lbl_Zug->setText(QString());
            },
            [this](const step::GameRecorded& r) {
                // Logging is optional: the step is passed on only when a logger is set.
                if (m_log_game)
                    m_log_game(r);
            },
            [this](const step::StatisticsMoment& m) { m_playback->play({m}); },
            [this](const step::Settlement& s) { m_playback->play({s}); },
            [this](const step::RecordReset&) {
                // The game's record is copied first, so the file reset receives this copy and not
                // the game's own record.
                Record fresh = m_game.record();
                m_data_file.Datei_Zuruecksetzen(fresh);
            },
            [this](const step::SaveRecord&) { m_data_file.Datei_Schreiben(m_game.record()); },
            [this](const step::HintShown& h) { show_hint(h); },
            [this](const step::HintCleared&) { clear_hint_text(); },
            [this](const step::HintNeedsThrow&) { show_message(Message::HintThrowFirst); },
            [this](const step::LanguageSwitched& l) { set_all_captions(l.german); },
            [this](const step::ComputerAttached&) { m_demo->start(); },
            [this](const step::ComputerDetached& d) {
                m_demo->stop();
                if (d.game_uncounted)
                    show_message(Message::DemoGameUncounted);
            },
            // The money and the statistics window show their own steps.
            [](const step::StakeChanged&) {},
            [](const step::StakeRefused&) {},
            [](const step::StakeAccepted&) {},
            [](const step::MoneyClosed&) {},
            [](const step::StatisticsCleared&) {},
            [](const step::TotalCounted&) {},
            [this](const step::Then& t) { m_playback->play({t}); },
        },
        step);
    // Assistive technology hears what the step changed: cells, counts, the
    // throw, the message line.
    if (m_board_access)
        m_board_access->refresh();
}

// Refreshes the board and moves the keyboard frame to the hinted cell. It then fills the two lines
// from the choices: the first choice goes on the message line, and the second, if there is one,
// goes on the turn line, which is otherwise emptied. For example, choices (5,3) at 66.6 and (4,3)
// at 41.2 read as 5,3 with 67 and 4,3 with 41.
void MainWindow::show_hint(const step::HintShown& hint) {
    m_Bild->Refresh();
    m_board_keys->move_to(hint.cell.column, hint.cell.row);
    if (hint.choices.empty())
        return;
    // The two lines tell the hint's value and the next best choice until the
    // hint goes; then they read as before.
    if (!m_turn_lines_under_hint)
        m_turn_lines_under_hint = {m_lbl_Meldungen->text(), m_lbl_Zug->text()};
    const bool german = m_game.german();
    const auto cell_text = [](Cell c) { return QStringLiteral("%1,%2").arg(c.column).arg(c.row); };
    // std::lround rounds halves away from zero, so 49.5 shows as 50.
    const auto percent = [](double v) { return QString::number(std::lround(v)); };
    const CellValue& hinted = hint.choices.front();
    m_lbl_Meldungen->setText(message_text(Message::HintChoice, german)
                                 .arg(cell_text(hinted.cell), percent(hinted.value)));
    m_lbl_Zug->setText(hint.choices.size() < 2 ? QString()
                                               : message_text(Message::HintOtherChoice, german)
                                                     .arg(cell_text(hint.choices[1].cell),
                                                          percent(hint.choices[1].value)));
}

// Always refreshes the board to remove the mark. It restores the saved lines only if a hint saved
// them, then forgets them so that the next hint saves anew.
void MainWindow::clear_hint_text() {
    m_Bild->Refresh();
    if (!m_turn_lines_under_hint)
        return;
    m_lbl_Meldungen->setText(m_turn_lines_under_hint->first);
    m_lbl_Zug->setText(m_turn_lines_under_hint->second);
    m_turn_lines_under_hint.reset();
}

void MainWindow::show_message(Message message) {
    m_lbl_Meldungen->setText(message_text(message, m_game.german()));
}

// The message and turn labels take the text as it is; every other label goes through
// draw::show_whole.
void MainWindow::set_caption(QLabel* label, const QString& text) {
    // The labels of numbers show them whole; the message labels keep their
    // designed size.
    if (label == m_lbl_Meldungen || label == m_lbl_Zug)
        label->setText(text);
    else
        draw::show_whole(label, text);
}

// The surface is cleared before the small emblem is drawn, so the emblem is not wiped. The five
// labels are emptied and the side panel's reset_Wurf_Alt runs in between.
void MainWindow::show_new_board() {
    m_surface->surface().Cls();
    m_Bild->Refresh();
    for (QLabel* l : {m_lbl_Meldungen, m_lbl_Zug, m_lbl_Punkte, m_lbl_tamblor, m_lbl_Stein_Anz})
        set_caption(l, QString());
    m_side_panel.reset_Wurf_Alt();
    draw::Logo_Zeichnen(m_surface->surface(), Small_Emblem);
}

// A computer turn is handled first, whatever its Turn value. Throw turns clear the turn line. Draw
// turns show MoveStones, with SecondDraw for the second draw and FirstDraw for both FreeDraw and
// FirstDraw.
void MainWindow::show_turn(const step::ToMove& to_move) {
    const bool german = m_game.german();
    if (to_move.actor == Actor::Computer) {
        // The demo plays: the two lines say so, and how to stop it.
        show_message(Message::DemoPlaying);
        m_lbl_Zug->setText(message_text(Message::DemoHowToStop, german));
        return;
    }
    switch (to_move.turn) {
    case Turn::FirstThrow:
    case Turn::Throw:
        show_message(Message::ThrowDice);
        m_lbl_Zug->setText(QString());
        break;
    case Turn::FreeDraw:
    case Turn::FirstDraw:
    case Turn::SecondDraw:
        show_message(Message::MoveStones);
        m_lbl_Zug->setText(message_text(
            to_move.turn == Turn::SecondDraw ? Message::SecondDraw : Message::FirstDraw, german));
        break;
    }
}

// Each count is shown as a decimal number through set_caption, so these labels show it whole.
void MainWindow::show_counts(const Counts& counts) {
    set_caption(m_lbl_Punkte, QString::number(counts.points));
    set_caption(m_lbl_tamblor, QString::number(counts.red_score));
    set_caption(m_lbl_Stein_Anz, QString::number(counts.blue_stones));
}

// Passes the money window's accessor and the modeless-show action as callbacks;
// stakes::show_stake_check decides from too_high what to do with them.
void MainWindow::show_stake_check(bool too_high) {
    stakes::show_stake_check(
        too_high, [this]() -> MoneyWindow& { return frm_Geld(); },
        [](MoneyWindow& f) { show_modeless(&f); });
}

} // namespace tamblor
