#include "draw/text_fit.h"

#include <algorithm>

namespace tamblor::draw {

void Schrift_Einpassen(Flaeche& f, const QFont& grund, const std::vector<QString>& zeilen,
                       double einzug) {
    f.Schrift_Setzen(grund);
    const double platz = f.ScaleWidth() - 2 * einzug;
    const auto breiteste = [&] {
        double breite = 0;
        for (const QString& zeile : zeilen)
            breite = std::max(breite, f.TextWidth(zeile));
        return breite;
    };
    double breite = breiteste();
    if (breite <= platz || platz <= 0)
        return;
    f.Schriftgroesse(f.Schrift().pointSizeF() * platz / breite);
    // Hinted widths do not shrink exactly in proportion: a few small steps
    // more settle it.
    for (int schritt = 0; schritt < 20 && (breite = breiteste()) > platz; ++schritt)
        f.Schriftgroesse(f.Schrift().pointSizeF() * 0.98);
}

} // namespace tamblor::draw
