/*
 * Builds a font of the given size and weight from the listed families in order, with the
 * sans-serif style hint as the fallback.
 */
#include "draw/fonts.h"

#include <QStringList>

namespace tamblor::draw {

QFont typeface(double points, bool bold) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace tamblor::draw
