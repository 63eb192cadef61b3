#include "draw/fonts.h"

#include <QStringList>

namespace tamblor::draw {

QFont Schrift(double punkte, bool fett) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                   QStringLiteral("Sans Serif")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punkte);
    f.setBold(fett);
    return f;
}

} // namespace tamblor::draw
