#pragma once
// Surfaces set up as the game sets them up, and pixel reads in user units.

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/side_panel.h"
#include "draw/surface.h"
#include "draw/surface_widget.h"
#include "game/position.h"

#include <QColor>
#include <QImage>
#include <QSize>

#include <QRect>

#include <cmath>
#include <functional>
#include <ostream>
#include <utility>
#include <vector>

namespace tamblor::draw::test {

inline constexpr QSize Main_Window_Size{493, 423};
inline constexpr QSize Board_Size_px{297, 297};

// The main window's drawing area: 500 x 420 units on green, bold 8.25 pt.
inline void set_up_as_main_window(Surface& f, QSize extent = Main_Window_Size, qreal dpr = 1) {
    f.BackColor = colour::Window_Green;
    f.ForeColor = colour::Text;
    f.set_font(typeface(8.25, true));
    f.set_size(extent, dpr);
    f.Scale(0, 0, 500, 420);
    f.Cls();
}

// The board picture with the scale its first paint gives it.
inline void set_up_as_board(Surface& f, QSize extent = Board_Size_px, qreal dpr = 1) {
    f.BackColor = colour::Board_Ground;
    f.ForeColor = colour::Text;
    f.set_size(extent, dpr);
    f.ScaleHeight(Board_Size);
    f.ScaleWidth(Board_Size);
    f.Cls();
}

// The device pixel nearest to a point in user units, where the surface puts
// a line or a box edge drawn through that point.
inline QPoint device_pixel(const Surface& f, double x, double y) {
    const QPointF p = f.to_pixels(x, y) * f.dpr();
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

inline QColor colour_at(const Surface& f, double x, double y) {
    return f.Bild().pixelColor(device_pixel(f, x, y));
}

inline QColor colour_at_pixel(const Surface& f, int x, int y) {
    return f.Bild().pixelColor(x, y);
}

// The device pixels covering a rectangle given in user units.
inline QRect device_rect(const Surface& f, double x1, double y1, double x2, double y2) {
    return QRect(device_pixel(f, x1, y1), device_pixel(f, x2, y2)).normalized();
}

using PixelTest = std::function<bool(QRgb)>;

// Pixels of the colour, compared without alpha.
inline PixelTest is_colour(const QColor& colour) {
    return [rgb = colour.rgb()](QRgb p) { return (p & 0xffffff) == (rgb & 0xffffff); };
}
inline PixelTest is_not_colour(const QColor& colour) {
    return [actual = is_colour(colour)](QRgb p) { return !actual(p); };
}

// How many 8-connected groups of matching pixels lie in the region.
inline int connected_blobs(const QImage& picture, QRect bounds, const PixelTest& matches) {
    bounds &= picture.rect();
    std::vector<char> seen(static_cast<size_t>(bounds.width() * bounds.height()), 0);
    auto index = [&](int x, int y) {
        return static_cast<size_t>((y - bounds.top()) * bounds.width() + (x - bounds.left()));
    };
    int blobs = 0;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        for (int x = bounds.left(); x <= bounds.right(); ++x) {
            if (seen[index(x, y)] || !matches(picture.pixel(x, y)))
                continue;
            ++blobs;
            std::vector<QPoint> pending{QPoint(x, y)};
            seen[index(x, y)] = 1;
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(p.x() + dx, p.y() + dy);
                        if (!bounds.contains(n) || seen[index(n.x(), n.y())] ||
                            !matches(picture.pixel(n)))
                            continue;
                        seen[index(n.x(), n.y())] = 1;
                        pending.push_back(n);
                    }
                }
            }
        }
    }
    return blobs;
}

// Runs of pixel rows in which some pixel of the region matches: the lines of
// printed text. Each run as (first row, last row).
inline std::vector<std::pair<int, int>> line_bands(const QImage& picture, QRect bounds,
                                                   const PixelTest& matches) {
    bounds &= picture.rect();
    std::vector<std::pair<int, int>> bands;
    bool in_band = false;
    for (int y = bounds.top(); y <= bounds.bottom(); ++y) {
        bool ink = false;
        for (int x = bounds.left(); x <= bounds.right() && !ink; ++x)
            ink = matches(picture.pixel(x, y));
        if (ink && !in_band)
            bands.emplace_back(y, y);
        if (ink)
            bands.back().second = y;
        in_band = ink;
    }
    return bands;
}

// Whether any pixel within `radius` device pixels of the point matches.
inline bool found_near(const Surface& f, double x, double y, int radius, const PixelTest& matches) {
    const QPoint p = device_pixel(f, x, y);
    const QRect environment(p.x() - radius, p.y() - radius, 2 * radius + 1, 2 * radius + 1);
    return connected_blobs(f.Bild(), environment, matches) > 0;
}

// The side panel as a new game leaves it.
inline SidePanel new_side_panel() {
    SidePanel s;
    s.reset_Wurf_Alt();
    return s;
}

inline Throw as_throw(const ThrowValues& w) {
    return {static_cast<std::uint8_t>(w[1]), static_cast<std::uint8_t>(w[2]),
            static_cast<std::uint8_t>(w[3])};
}

} // namespace tamblor::draw::test

// Readable failures: colours print as RGB triples.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "RGB(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
