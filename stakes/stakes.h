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

class GeldFenster;

namespace stakes {

// Returns the money window, creating it on its first reference.
using Geldfenster_Zugriff = std::function<GeldFenster&()>;
// Shows the money window without modality.
using Geldfenster_Zeigen = std::function<void(GeldFenster&)>;
// Shows the money window modally; `danach` runs once it is hidden or closed.
using Geldfenster_Modal_Zeigen = std::function<void(GeldFenster&, std::function<void()> danach)>;

// The stake check: disables the money menu in any case; a stake that is too
// high sets the message, opens the money window without modality and
// refuses the throw (false); otherwise the message is cleared and the throw
// passes (true). Either way the money window is referred to, so the first
// check creates it.
bool Einsatz_Pruefen(Spielstand& s, const std::function<void()>& geld_menue_sperren,
                     const Geldfenster_Zugriff& geldfenster,
                     const Geldfenster_Zeigen& ohne_modalitaet_zeigen);

// The settlement: without a stake only `fertig` runs; otherwise it books the
// outcome on the credit, shows it and shows the money window modally; once
// that window is hidden or closed, a credit above the limit resets the record
// and its file, and then `fertig` runs. The window may be destroyed by its
// close box while it is shown; it is not touched after the modal showing.
void Einsatz_Abrechnen(Spielstand& s, Outcome ergebnis, GeldFenster& geldfenster,
                       const Geldfenster_Modal_Zeigen& modal_zeigen,
                       std::function<void()> datei_zuruecksetzen, std::function<void()> fertig);

} // namespace stakes
} // namespace tamblor
