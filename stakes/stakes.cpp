#include "stakes/stakes.h"

#include "draw/whole_text.h"
#include "stakes/money_window.h"
#include "stakes/stake_account.h"

#include <QLabel>
#include <QLineEdit>

namespace tamblor::stakes {

bool Einsatz_Pruefen(Record& s, const std::function<void()>& disable_money_menu,
                     const MoneyWindowAccess& money_window,
                     const ShowMoneyWindow& show_without_modality) {
    // The money menu is offered only until the first throw command of a
    // game, whatever that command goes on to do.
    disable_money_menu();
    MoneyWindow& window = money_window();
    if (stake_too_high(s)) {
        window.lbl_Meldg()->setText(QString::fromUtf8(Stake_Too_High_Message));
        show_without_modality(window);
        return false;
    }
    window.lbl_Meldg()->clear();
    return true;
}

void Einsatz_Abrechnen(Record& s, Outcome result, MoneyWindow& money_window,
                       const ShowMoneyWindowModally& show_modally, std::function<void()> reset_file,
                       std::function<void()> done) {
    if (s.Einsatz <= 0) {
        if (done)
            done();
        return;
    }
    settle_credit(s, result);
    draw::show_whole(money_window.txt_Kredit(), QString::number(s.Kredit));
    show_modally(money_window, [&s, reset_record = std::move(reset_file), done = std::move(done)] {
        if (above_credit_limit(s) && reset_record)
            reset_record();
        if (done)
            done();
    });
}

} // namespace tamblor::stakes
