#pragma once
// The two moments of the stake account that the main window shows: the stake
// check at the head of every throw command and the settlement at the end of
// a game. The game object does the arithmetic.
// The money window and the ways of showing it are handed in, so that the
// caller decides when the window is created and how it is shown. They live
// in their own namespace because the main window has members of the same
// names that call them.

#include <cstdint>

#include <functional>

namespace tamblor {

class MoneyWindow;

// The one message of the stake account, the same in both languages (UTF-8).
inline constexpr const char* Stake_Too_High_Message = "Einsatz zu hoch!!!";

namespace stakes {

// Returns the money window, creating it on its first reference.
using MoneyWindowAccess = std::function<MoneyWindow&()>;
// Shows the money window without modality.
using ShowMoneyWindow = std::function<void(MoneyWindow&)>;
// Shows the money window modally; `afterwards` runs once it is hidden or closed.
using ShowMoneyWindowModally = std::function<void(MoneyWindow&, std::function<void()> afterwards)>;

// The stake check of a throw command, as the game object decided it: a
// stake that is too high sets the message and opens the money window without
// modality; otherwise the message is cleared. Either way the money window is
// referred to, so the first check creates it.
void show_stake_check(bool too_high, const MoneyWindowAccess& money_window,
                      const ShowMoneyWindow& show_without_modality);

// The settlement: shows the credit as it now stands and the money window
// modally; `done` runs once that window is hidden or closed. The window may
// be destroyed by its close box while it is shown; it is not touched after
// the modal showing.
void show_settlement(std::int32_t credit, MoneyWindow& money_window,
                     const ShowMoneyWindowModally& show_modally, std::function<void()> done);

} // namespace stakes
} // namespace tamblor
