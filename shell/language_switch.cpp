// The main window's captions and the language switch: every caption of the
// table in the new language, window by window in the table's order; the
// game object starts a new game after it. Captioning a secondary window
// creates it when it does not exist yet, so the order also decides which
// window is created first.

#include "shell/main_window.h"

#include "records/statistics_window.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "stakes/money_window.h"
#include "windows/captions.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace tamblor {

void MainWindow::switch_language() {
    send(command::SwitchLanguage{});
}

void MainWindow::set_all_captions(bool german) {
    const Wording wording = language_wording(german);
    set_menu_captions(wording);
    frm_Statistik().set_captions(wording);
    frm_Regeln().set_captions(wording);
    frm_KDX().set_captions(wording);
    frm_Geld().set_captions(wording);
    set_control_captions(wording);
    set_extra_menu_captions(wording);
    if (HandbookWindow* handbook = m_handbook.existing())
        handbook->set_language(german);
    if (ReviewWindow* review = m_review.existing())
        review->set_language(german);
    if (HistoryWindow* history = m_history.existing())
        history->set_language(german);
    emit language_switched(german);
}

void MainWindow::set_menu_captions(Wording wording) {
    const std::pair<QAction*, CaptionTarget> menu_entries[] = {
        {mnu_Spiel(), CaptionTarget::mnu_Spiel},
        {m_mnu_neu, CaptionTarget::mnu_neu},
        {m_mnu_exit, CaptionTarget::mnu_exit},
        {mnu_Optionen(), CaptionTarget::mnu_Optionen},
        {m_mnu_Statistik, CaptionTarget::mnu_Statistik},
        {m_mnu_Regeln, CaptionTarget::mnu_Regeln},
        {m_mnu_NerikWuerfel, CaptionTarget::mnu_NerikWuerfel},
        {m_mnu_Sprache, CaptionTarget::mnu_Sprache},
        {m_mnu_Geld, CaptionTarget::mnu_Geld},
    };
    for (const auto& [menu_action, target] : menu_entries)
        menu_action->setText(caption_text(target, wording));
}

void MainWindow::set_control_captions(Wording wording) {
    m_cmd_Wuerfeln->setText(caption_text(CaptionTarget::cmd_Wuerfeln, wording));
    m_lbl_Meldungen->setText(caption_text(CaptionTarget::lbl_Meldungen, wording));
}

void MainWindow::set_extra_menu_captions(Wording wording) {
    m_mnu_hint->setText(caption_text(CaptionTarget::mnu_hint, wording));
    m_mnu_demo->setText(caption_text(CaptionTarget::mnu_demo, wording));
    m_mnu_handbook->setText(caption_text(CaptionTarget::mnu_handbook, wording));
    m_mnu_review->setText(caption_text(CaptionTarget::mnu_review, wording));
}

} // namespace tamblor
