#pragma once
// The system's sans-serif face stands in for the designed "MS Sans Serif".

#include <QFont>

namespace tamblor::draw {

QFont Schrift(double punkte, bool fett = false);

// The standard dialog font: 8.25 pt regular.
inline QFont Dialogschrift() { return Schrift(8.25); }

} // namespace tamblor::draw
