#pragma once
// The two steps of the stake account that the game calls: the stake check at
// the head of every throw command and the settlement at the end of a game.
// The money window and the ways of showing it are handed in, so that the
// caller decides when the window is created and how it is shown. They live
// in their own namespace because the main window has members of the same
// names that call them.

#include "records/record.h"

#include <functional>

namespace tamblor {

class MoneyWindow;

namespace stakes {

// Returns the money window, creating it on its first reference.
using MoneyWindowAccess = std::function<MoneyWindow&()>;
// Shows the money window without modality.
using ShowMoneyWindow = std::function<void(MoneyWindow&)>;
// Shows the money window modally; `afterwards` runs once it is hidden or closed.
using ShowMoneyWindowModally = std::function<void(MoneyWindow&, std::function<void()> afterwards)>;

// The stake check: disables the money menu in any case; a stake that is too
// high sets the message, opens the money window without modality and
// refuses the throw (false); otherwise the message is cleared and the throw
// passes (true). Either way the money window is referred to, so the first
// check creates it.
bool Einsatz_Pruefen(Record& s, const std::function<void()>& disable_money_menu,
                     const MoneyWindowAccess& money_window,
                     const ShowMoneyWindow& show_without_modality);

// The settlement: without a stake only `done` runs; otherwise it books the
// outcome on the credit, shows it and shows the money window modally; once
// that window is hidden or closed, a credit above the limit resets the record
// and its file, and then `done` runs. The window may be destroyed by its
// close box while it is shown; it is not touched after the modal showing.
void Einsatz_Abrechnen(Record& s, Outcome result, MoneyWindow& money_window,
                       const ShowMoneyWindowModally& show_modally, std::function<void()> reset_file,
                       std::function<void()> done);

} // namespace stakes
} // namespace tamblor
