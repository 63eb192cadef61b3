// The language switch: every caption of the table in the new language, in
// the table's order, then a new game.

#include "shell/main_window.h"

#include "records/statistics_window.h"
#include "shell/captions.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "stakes/money_window.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>

namespace tamblor {

void HauptFenster::Sprache_Wechseln() {
    if (m_wiedergabe->running())
        return;
    m_regeln.Tysk = !m_regeln.Tysk;
    for (const Beschriftungsschritt& schritt : Sprachtabelle())
        Beschriften(schritt.ziel, Sprachtext(schritt, m_regeln.Tysk));
    for (const Beschriftungsschritt& schritt : Zusatztabelle())
        Beschriften(schritt.ziel, Sprachtext(schritt, m_regeln.Tysk));
    m_wiedergabe->play(Neues_Spiel());
}

void HauptFenster::Beschriften(Ziel ziel, const QString& text) {
    switch (ziel) {
    case Ziel::mnu_Spiel:
        mnu_Spiel()->setText(text);
        break;
    case Ziel::mnu_neu:
        m_mnu_neu->setText(text);
        break;
    case Ziel::mnu_exit:
        m_mnu_exit->setText(text);
        break;
    case Ziel::mnu_Optionen:
        mnu_Optionen()->setText(text);
        break;
    case Ziel::mnu_Statistik:
        m_mnu_statistik->setText(text);
        break;
    case Ziel::mnu_Regeln:
        m_mnu_regeln->setText(text);
        break;
    case Ziel::mnu_NerikWuerfel:
        m_mnu_nerik->setText(text);
        break;
    case Ziel::mnu_Sprache:
        m_mnu_sprache->setText(text);
        break;
    case Ziel::mnu_Geld:
        m_mnu_geld->setText(text);
        break;
    case Ziel::frm_Statistik:
        frm_Statistik().setWindowTitle(text);
        break;
    case Ziel::lbl_Spiele_1:
        frm_Statistik().lbl_Spiele(1)->setText(text);
        break;
    case Ziel::lbl_Spiele_2:
        frm_Statistik().lbl_Spiele(2)->setText(text);
        break;
    case Ziel::lbl_Spiele_3:
        frm_Statistik().lbl_Spiele(3)->setText(text);
        break;
    case Ziel::lbl_Spiele_4:
        frm_Statistik().lbl_Spiele(4)->setText(text);
        break;
    case Ziel::lbl_Spiele_5:
        frm_Statistik().lbl_Spiele(5)->setText(text);
        break;
    case Ziel::cmd_loeschen:
        frm_Statistik().cmd_loeschen()->setText(text);
        break;
    case Ziel::frm_Regeln:
        frm_Regeln().setWindowTitle(text);
        break;
    case Ziel::frm_KDX:
        frm_KDX().setWindowTitle(text);
        break;
    case Ziel::mnu_GeldRegeln:
        frm_Geld().mnu_GeldRegeln()->setText(text);
        break;
    case Ziel::lbl_Einsatz:
        frm_Geld().lbl_Einsatz()->setText(text);
        break;
    case Ziel::lbl_Kredit:
        frm_Geld().lbl_Kredit()->setText(text);
        break;
    case Ziel::cmd_Einsatz:
        frm_Geld().cmd_Einsatz()->setText(text);
        break;
    case Ziel::cmd_Loeschen:
        frm_Geld().cmd_Loeschen()->setText(text);
        break;
    case Ziel::cmd_Wuerfeln:
        m_cmd_wuerfeln->setText(text);
        break;
    case Ziel::lbl_Meldungen:
        m_lbl_meldungen->setText(text);
        break;
    case Ziel::mnu_Tipp:
        m_mnu_tipp->setText(text);
        break;
    case Ziel::mnu_Vorfuehren:
        m_mnu_vorfuehren->setText(text);
        break;
    }
}

} // namespace tamblor
