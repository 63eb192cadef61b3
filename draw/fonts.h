#pragma once
// A sans-serif face stands in for the designed "MS Sans Serif": Liberation Sans,
// whose widths are close to it, or the system's sans-serif.

#include <QFont>

namespace tamblor::draw {

QFont typeface(double points, bool bold = false);

// The standard dialog font: 8.25 pt regular.
inline QFont dialog_font() {
    return typeface(8.25);
}

} // namespace tamblor::draw
