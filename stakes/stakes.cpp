/*
 * Carries the game object's stake decisions into the money window: the stake check sets or clears
 * the message label, and the settlement writes the credit and shows the window modally.
 */
#include "stakes/stakes.h"

#include "draw/whole_text.h"
#include "stakes/money_window.h"

#include <QLabel>
#include <QLineEdit>

namespace tamblor::stakes {

void show_stake_check(bool too_high, const MoneyWindowAccess& money_window,
                      const ShowMoneyWindow& show_without_modality) {
    MoneyWindow& window = money_window();
    if (too_high) {
        window.lbl_Meldg()->setText(QString::fromUtf8(Stake_Too_High_Message));
        show_without_modality(window);
        return;
    }
    window.lbl_Meldg()->clear();
}

void show_settlement(std::int32_t credit, MoneyWindow& money_window,
                     const ShowMoneyWindowModally& show_modally, std::function<void()> done) {
    draw::show_whole(money_window.txt_Kredit(), QString::number(credit));
    // done is moved into the closure and tested there, so an empty one is skipped; money_window is
    // not used after this call.
    show_modally(money_window, [done = std::move(done)] {
        if (done)
            done();
    });
}

} // namespace tamblor::stakes
