// The main window's captions and the language switch: every caption of the
// table in the new language, window by window in the table's order, then a
// new game. Captioning a secondary window creates it when it does not exist
// yet, so the order also decides which window is created first.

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

void HauptFenster::Sprache_Wechseln() {
    if (m_wiedergabe->running())
        return;
    m_regeln.Tysk = !m_regeln.Tysk;
    const Fassung fassung = Sprachfassung(m_regeln.Tysk);
    Menues_Beschriften(fassung);
    frm_Statistik().Beschriften(fassung);
    frm_Regeln().Beschriften(fassung);
    frm_KDX().Beschriften(fassung);
    frm_Geld().Beschriften(fassung);
    Steuerelemente_Beschriften(fassung);
    Zusatzmenues_Beschriften(fassung);
    m_wiedergabe->play(Neues_Spiel());
}

void HauptFenster::Menues_Beschriften(Fassung fassung) {
    const std::pair<QAction*, Ziel> menues[] = {
        {mnu_Spiel(), Ziel::mnu_Spiel},         {m_mnu_neu, Ziel::mnu_neu},
        {m_mnu_exit, Ziel::mnu_exit},           {mnu_Optionen(), Ziel::mnu_Optionen},
        {m_mnu_statistik, Ziel::mnu_Statistik}, {m_mnu_regeln, Ziel::mnu_Regeln},
        {m_mnu_nerik, Ziel::mnu_NerikWuerfel},  {m_mnu_sprache, Ziel::mnu_Sprache},
        {m_mnu_geld, Ziel::mnu_Geld},
    };
    for (const auto& [menue, ziel] : menues)
        menue->setText(Beschriftungstext(ziel, fassung));
}

void HauptFenster::Steuerelemente_Beschriften(Fassung fassung) {
    m_cmd_wuerfeln->setText(Beschriftungstext(Ziel::cmd_Wuerfeln, fassung));
    m_lbl_meldungen->setText(Beschriftungstext(Ziel::lbl_Meldungen, fassung));
}

void HauptFenster::Zusatzmenues_Beschriften(Fassung fassung) {
    m_mnu_tipp->setText(Beschriftungstext(Ziel::mnu_Tipp, fassung));
    m_mnu_vorfuehren->setText(Beschriftungstext(Ziel::mnu_Vorfuehren, fassung));
}

} // namespace tamblor
