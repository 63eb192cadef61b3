#pragma once
// Printed text windows hold lines written for a narrow face; the wider
// sans-serif faces that stand in for it could run the longest line past the
// window's right edge. The font then shrinks, only as far as needed.

#include "draw/surface.h"

#include <QFont>
#include <QString>

#include <vector>

namespace tamblor::draw {

// Sets the surface's font to `ground`, shrunk until the widest line fits
// with the indentation (in user units) as margin on both sides.
void fit_font(Surface& f, const QFont& ground, const std::vector<QString>& lines, double indent);

} // namespace tamblor::draw
