#include "draw/text_fit.h"

#include <algorithm>

namespace tamblor::draw {

void fit_font(Surface& f, const QFont& ground, const std::vector<QString>& lines, double indent) {
    f.set_font(ground);
    const double room = f.ScaleWidth() - 2 * indent;
    const auto widest = [&] {
        double width = 0;
        for (const QString& line : lines)
            width = std::max(width, f.TextWidth(line));
        return width;
    };
    double width = widest();
    if (width <= room || room <= 0)
        return;
    f.set_font_points(f.typeface().pointSizeF() * room / width);
    // Hinted widths do not shrink exactly in proportion: a few small steps
    // more settle it.
    for (int step = 0; step < 20 && (width = widest()) > room; ++step)
        f.set_font_points(f.typeface().pointSizeF() * 0.98);
}

} // namespace tamblor::draw
