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

inline constexpr QSize Hauptgroesse{493, 423};
inline constexpr QSize Brettgroesse_Px{297, 297};

// The main window's drawing area: 500 x 420 units on green, bold 8.25 pt.
inline void Als_Hauptfenster(Flaeche& f, QSize groesse = Hauptgroesse, qreal dpr = 1) {
    f.BackColor = farbe::Fenster_Gruen;
    f.ForeColor = farbe::Text;
    f.Schrift_Setzen(Schrift(8.25, true));
    f.Groesse_Setzen(groesse, dpr);
    f.Scale(0, 0, 500, 420);
    f.Cls();
}

// The board picture with the scale its first paint gives it.
inline void Als_Brett(Flaeche& f, QSize groesse = Brettgroesse_Px, qreal dpr = 1) {
    f.BackColor = farbe::Brett_Grund;
    f.ForeColor = farbe::Text;
    f.Groesse_Setzen(groesse, dpr);
    f.ScaleHeight(Brettgroesse);
    f.ScaleWidth(Brettgroesse);
    f.Cls();
}

// The device pixel nearest to a point in user units, where the surface puts
// a line or a box edge drawn through that point.
inline QPoint Geraetepixel(const Flaeche& f, double x, double y) {
    const QPointF p = f.Nach_Pixel(x, y) * f.Dpr();
    return QPoint(static_cast<int>(std::lround(p.x())), static_cast<int>(std::lround(p.y())));
}

inline QColor Farbe_Bei(const Flaeche& f, double x, double y) {
    return f.Bild().pixelColor(Geraetepixel(f, x, y));
}

inline QColor Farbe_Bei_Pixel(const Flaeche& f, int x, int y) {
    return f.Bild().pixelColor(x, y);
}

// The device pixels covering a rectangle given in user units.
inline QRect Geraetebereich(const Flaeche& f, double x1, double y1, double x2, double y2) {
    return QRect(Geraetepixel(f, x1, y1), Geraetepixel(f, x2, y2)).normalized();
}

using Pixeltest = std::function<bool(QRgb)>;

// Pixels of the colour, compared without alpha.
inline Pixeltest Ist(const QColor& farbe) {
    return [rgb = farbe.rgb()](QRgb p) { return (p & 0xffffff) == (rgb & 0xffffff); };
}
inline Pixeltest Nicht(const QColor& farbe) {
    return [ist = Ist(farbe)](QRgb p) { return !ist(p); };
}

// How many 8-connected groups of matching pixels lie in the region.
inline int Zusammenhaengende_Flecken(const QImage& bild, QRect bereich, const Pixeltest& passt) {
    bereich &= bild.rect();
    std::vector<char> gesehen(static_cast<size_t>(bereich.width() * bereich.height()), 0);
    auto index = [&](int x, int y) {
        return static_cast<size_t>((y - bereich.top()) * bereich.width() + (x - bereich.left()));
    };
    int flecken = 0;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        for (int x = bereich.left(); x <= bereich.right(); ++x) {
            if (gesehen[index(x, y)] || !passt(bild.pixel(x, y)))
                continue;
            ++flecken;
            std::vector<QPoint> offen{QPoint(x, y)};
            gesehen[index(x, y)] = 1;
            while (!offen.empty()) {
                const QPoint p = offen.back();
                offen.pop_back();
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint n(p.x() + dx, p.y() + dy);
                        if (!bereich.contains(n) || gesehen[index(n.x(), n.y())] ||
                            !passt(bild.pixel(n)))
                            continue;
                        gesehen[index(n.x(), n.y())] = 1;
                        offen.push_back(n);
                    }
                }
            }
        }
    }
    return flecken;
}

// Runs of pixel rows in which some pixel of the region matches: the lines of
// printed text. Each run as (first row, last row).
inline std::vector<std::pair<int, int>> Zeilenbaender(const QImage& bild, QRect bereich,
                                                      const Pixeltest& passt) {
    bereich &= bild.rect();
    std::vector<std::pair<int, int>> baender;
    bool im_band = false;
    for (int y = bereich.top(); y <= bereich.bottom(); ++y) {
        bool tinte = false;
        for (int x = bereich.left(); x <= bereich.right() && !tinte; ++x)
            tinte = passt(bild.pixel(x, y));
        if (tinte && !im_band)
            baender.emplace_back(y, y);
        if (tinte)
            baender.back().second = y;
        im_band = tinte;
    }
    return baender;
}

// Whether any pixel within `radius` device pixels of the point matches.
inline bool In_Der_Naehe(const Flaeche& f, double x, double y, int radius, const Pixeltest& passt) {
    const QPoint p = Geraetepixel(f, x, y);
    const QRect umgebung(p.x() - radius, p.y() - radius, 2 * radius + 1, 2 * radius + 1);
    return Zusammenhaengende_Flecken(f.Bild(), umgebung, passt) > 0;
}

// The side panel as a new game leaves it.
inline Seitenleiste Neue_Seitenleiste() {
    Seitenleiste s;
    s.Wurf_Alt_Zuruecksetzen();
    return s;
}

inline Throw Als_Wurf(const Wurfwerte& w) {
    return {static_cast<std::uint8_t>(w[1]), static_cast<std::uint8_t>(w[2]),
            static_cast<std::uint8_t>(w[3])};
}

} // namespace tamblor::draw::test

// Readable failures: colours print as RGB triples.
inline void PrintTo(const QColor& c, std::ostream* os) {
    *os << "RGB(" << c.red() << ", " << c.green() << ", " << c.blue() << ")";
}
