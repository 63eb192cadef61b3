#pragma once
// Waiting inside a handler without blocking the window: pending events
// (paints, presses, menu commands) run while the time passes.

#include <QElapsedTimer>

namespace tamblor::draw {

// Returns once t0 has run for longer than `sekunden`. Meanwhile an event
// loop handles pending events, so other handlers may run nested inside the
// wait. The clock is monotonic: a wait across midnight ends on time.
void Warten_Bis(const QElapsedTimer& t0, double sekunden);

} // namespace tamblor::draw
