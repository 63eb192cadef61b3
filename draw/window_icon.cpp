#include "draw/window_icon.h"

#include "draw/colours.h"

#include <QPixmap>

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {
// Geometry on the 32-unit design grid.
constexpr int Ringe_Je_Reihe = 7;
constexpr double Erste_Mitte = 4;
constexpr double Mittenabstand = 4;
constexpr double Aussenradius = 1.6;
constexpr double Innenradius = 0.75;
// Samples per pixel along each axis for the share of a pixel a ring covers.
constexpr int Proben = 8;

struct Ring {
    double x;
    double y;
    double innen;
    double aussen;
};

bool Auf_Diagonale(int reihe, int spalte) {
    return reihe + spalte == Ringe_Je_Reihe - 1;
}

// The centre of a ring, put on a pixel centre so that every ring of one
// picture is rasterised alike.
double Mitte(int index, double massstab) {
    return std::floor((Erste_Mitte + Mittenabstand * index) * massstab) + 0.5;
}

// The share of the pixel (px, py) that lies on the ring, 0..1.
double Anteil(const Ring& ring, int px, int py) {
    int treffer = 0;
    for (int j = 0; j < Proben; ++j) {
        const double dy = py + (j + 0.5) / Proben - ring.y;
        for (int i = 0; i < Proben; ++i) {
            const double dx = px + (i + 0.5) / Proben - ring.x;
            // Squared distances: the same test as with the distance itself,
            // at a fraction of the cost.
            const double d2 = dx * dx + dy * dy;
            if (d2 >= ring.innen * ring.innen && d2 <= ring.aussen * ring.aussen)
                ++treffer;
        }
    }
    return static_cast<double>(treffer) / (Proben * Proben);
}

QColor Mischen(const QColor& grund, const QColor& tinte, double anteil) {
    const auto kanal = [anteil](int g, int t) {
        return static_cast<int>(std::lround(g + (t - g) * anteil));
    };
    return QColor(kanal(grund.red(), tinte.red()), kanal(grund.green(), tinte.green()),
                  kanal(grund.blue(), tinte.blue()));
}

void Ring_Zeichnen(QImage& bild, const Ring& ring, const QColor& tinte, bool scharf) {
    const int links = std::max(0, static_cast<int>(std::floor(ring.x - ring.aussen)));
    const int oben = std::max(0, static_cast<int>(std::floor(ring.y - ring.aussen)));
    const int rechts =
        std::min(bild.width() - 1, static_cast<int>(std::ceil(ring.x + ring.aussen)));
    const int unten =
        std::min(bild.height() - 1, static_cast<int>(std::ceil(ring.y + ring.aussen)));
    for (int py = oben; py <= unten; ++py) {
        for (int px = links; px <= rechts; ++px) {
            double anteil = Anteil(ring, px, py);
            if (scharf)
                anteil = anteil >= 0.5 ? 1.0 : 0.0;
            if (anteil > 0)
                bild.setPixelColor(px, py, Mischen(bild.pixelColor(px, py), tinte, anteil));
        }
    }
}
} // namespace

QImage Fenstersymbol(int groesse) {
    if (groesse < 1)
        return {};
    QImage bild(groesse, groesse, QImage::Format_RGB32);
    bild.fill(farbe::Weiss);
    const double massstab = static_cast<double>(groesse) / Fenstersymbol_Entwurf;
    const bool scharf = groesse <= Fenstersymbol_Scharf_Bis;
    for (int reihe = 0; reihe < Ringe_Je_Reihe; ++reihe) {
        for (int spalte = 0; spalte < Ringe_Je_Reihe; ++spalte) {
            const Ring ring{Mitte(spalte, massstab), Mitte(reihe, massstab), Innenradius * massstab,
                            Aussenradius * massstab};
            // The picture is drawn in the 16-colour palette; its red is entry 12.
            const QColor& tinte = Auf_Diagonale(reihe, spalte) ? farbe::Palette_12 : farbe::Schwarz;
            Ring_Zeichnen(bild, ring, tinte, scharf);
        }
    }
    return bild;
}

QIcon Fenstersymbol_Satz() {
    // Computed once per run, and only in the sizes a window shows: the
    // large sharp-edged sizes cost far more to sample than the start-up of
    // the whole game and serve only the installed icons.
    static const QIcon symbol = [] {
        QIcon satz;
        for (int groesse : Fenstersymbol_Groessen)
            if (groesse <= Fenstersymbol_Scharf_Bis)
                satz.addPixmap(QPixmap::fromImage(Fenstersymbol(groesse)));
        return satz;
    }();
    return symbol;
}

} // namespace tamblor
