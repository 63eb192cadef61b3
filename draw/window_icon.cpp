#include "draw/window_icon.h"

#include "draw/colours.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {
// Geometry on the 32-unit design grid.
constexpr int Rings_Per_Row = 7;
constexpr double First_Centre = 4;
constexpr double Centre_Spacing = 4;
constexpr double Outer_Radius = 1.6;
constexpr double Inner_Radius = 0.75;
// Samples per pixel along each axis for the share of a pixel a ring covers.
constexpr int Samples = 8;

struct Ring {
    double x;
    double y;
    double inner;
    double outer;
};

bool on_rising_diagonal(int row, int column) {
    return row + column == Rings_Per_Row - 1;
}

// The centre of a ring, put on a pixel centre so that every ring of one
// picture is rasterised alike.
double centre_of(int index, double scale_factor) {
    return std::floor((First_Centre + Centre_Spacing * index) * scale_factor) + 0.5;
}

// The share of the pixel (px, py) that lies on the ring, 0..1.
double fraction_of(const Ring& ring, int px, int py) {
    int hits = 0;
    for (int j = 0; j < Samples; ++j) {
        const double dy = py + (j + 0.5) / Samples - ring.y;
        for (int i = 0; i < Samples; ++i) {
            const double dx = px + (i + 0.5) / Samples - ring.x;
            // Squared distances: the same test as with the distance itself,
            // at a fraction of the cost.
            const double d2 = dx * dx + dy * dy;
            if (d2 >= ring.inner * ring.inner && d2 <= ring.outer * ring.outer)
                ++hits;
        }
    }
    return static_cast<double>(hits) / (Samples * Samples);
}

QColor blend(const QColor& ground, const QColor& ink, double fraction) {
    const auto channel = [fraction](int g, int t) {
        return static_cast<int>(std::lround(g + (t - g) * fraction));
    };
    return QColor(channel(ground.red(), ink.red()), channel(ground.green(), ink.green()),
                  channel(ground.blue(), ink.blue()));
}

// Whether the sharp ring inks the pixel (px, py): at least half of it lies
// on the ring. Where that leaves the centre and the four pixels beside it
// as paper, the four at its corners are left as paper too: a hole of five
// pixels reads as a plus sign, one of nine as the round hole of the larger
// sizes.
bool inks(const Ring& ring, int px, int py) {
    const int cx = static_cast<int>(std::floor(ring.x));
    const int cy = static_cast<int>(std::floor(ring.y));
    const auto half_on_ring = [&ring](int x, int y) { return fraction_of(ring, x, y) >= 0.5; };
    if (std::abs(px - cx) == 1 && std::abs(py - cy) == 1 && !half_on_ring(cx, cy) &&
        !half_on_ring(cx + 1, cy) && !half_on_ring(cx - 1, cy) && !half_on_ring(cx, cy + 1) &&
        !half_on_ring(cx, cy - 1))
        return false;
    return half_on_ring(px, py);
}

void draw_ring(QImage& picture, const Ring& ring, const QColor& ink, bool sharp) {
    const int left = std::max(0, static_cast<int>(std::floor(ring.x - ring.outer)));
    const int top = std::max(0, static_cast<int>(std::floor(ring.y - ring.outer)));
    const int right =
        std::min(picture.width() - 1, static_cast<int>(std::ceil(ring.x + ring.outer)));
    const int bottom =
        std::min(picture.height() - 1, static_cast<int>(std::ceil(ring.y + ring.outer)));
    for (int py = top; py <= bottom; ++py) {
        for (int px = left; px <= right; ++px) {
            const double fraction =
                sharp ? (inks(ring, px, py) ? 1.0 : 0.0) : fraction_of(ring, px, py);
            if (fraction > 0)
                picture.setPixelColor(px, py, blend(picture.pixelColor(px, py), ink, fraction));
        }
    }
}
} // namespace

QImage window_icon(int size) {
    if (size < 1)
        return {};
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(colour::White);
    const double scale_factor = static_cast<double>(size) / Window_Icon_Grid;
    const bool sharp = size <= Window_Icon_Sharp_Up_To;
    for (int row = 0; row < Rings_Per_Row; ++row) {
        for (int column = 0; column < Rings_Per_Row; ++column) {
            const Ring ring{centre_of(column, scale_factor), centre_of(row, scale_factor),
                            Inner_Radius * scale_factor, Outer_Radius * scale_factor};
            // The picture is drawn in the 16-colour palette; its red is entry 12.
            const QColor& ink =
                on_rising_diagonal(row, column) ? colour::Palette_12 : colour::Black;
            draw_ring(picture, ring, ink, sharp);
        }
    }
    return picture;
}

QIcon window_icon_set() {
    // Computed once per run, and only in the sizes a window shows: the
    // large sharp-edged sizes cost far more to sample than the start-up of
    // the whole game and serve only the installed icons.
    static const QIcon symbol = [] {
        QIcon icon;
        for (int size : Window_Icon_Sizes)
            if (size <= Window_Icon_Sharp_Up_To)
                icon.addPixmap(QPixmap::fromImage(window_icon(size)));
        return icon;
    }();
    return symbol;
}

} // namespace tamblor
