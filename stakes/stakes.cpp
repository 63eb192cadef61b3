#include "stakes/stakes.h"

#include "draw/whole_text.h"
#include "stakes/money_window.h"
#include "stakes/stake_account.h"

#include <QLabel>
#include <QLineEdit>

namespace tamblor::stakes {

bool Einsatz_Pruefen(Spielstand& s, const std::function<void()>& geld_menue_sperren,
                     const Geldfenster_Zugriff& geldfenster,
                     const Geldfenster_Zeigen& ohne_modalitaet_zeigen) {
    // The money menu is offered only until the first throw command of a
    // game, whatever that command goes on to do.
    geld_menue_sperren();
    GeldFenster& fenster = geldfenster();
    if (Einsatz_Zu_Hoch(s)) {
        fenster.lbl_Meldg()->setText(QString::fromUtf8(Meldung_Einsatz_Zu_Hoch));
        ohne_modalitaet_zeigen(fenster);
        return false;
    }
    fenster.lbl_Meldg()->clear();
    return true;
}

void Einsatz_Abrechnen(Spielstand& s, Outcome ergebnis, GeldFenster& geldfenster,
                       const Geldfenster_Modal_Zeigen& modal_zeigen,
                       std::function<void()> datei_zuruecksetzen, std::function<void()> fertig) {
    if (s.Einsatz <= 0) {
        if (fertig)
            fertig();
        return;
    }
    Kredit_Abrechnen(s, ergebnis);
    draw::Show_Whole(geldfenster.txt_Kredit(), QString::number(s.Kredit));
    modal_zeigen(geldfenster,
                 [&s, zuruecksetzen = std::move(datei_zuruecksetzen), fertig = std::move(fertig)] {
                     if (Ueber_Kreditgrenze(s) && zuruecksetzen)
                         zuruecksetzen();
                     if (fertig)
                         fertig();
                 });
}

} // namespace tamblor::stakes
