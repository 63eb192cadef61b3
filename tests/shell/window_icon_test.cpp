// The window icon: the picture itself, and that the icons installed with
// the program are that very picture.

#include "draw/window_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <vector>

namespace tamblor {
namespace {

QString Quellverzeichnis() {
    // This file lives in tests/shell of the source tree.
    return QFileInfo(QStringLiteral(__FILE__))
        .absoluteDir()
        .absoluteFilePath(QStringLiteral("../.."));
}

struct Ring {
    double x = 0;
    double y = 0;
    bool rot = false;
    bool schwarz = false;
};

bool Weiss(QRgb p) {
    return p == qRgb(255, 255, 255);
}

// The rings of a picture: the groups of touching non-white pixels.
std::vector<Ring> Ringe(const QImage& bild) {
    const int n = bild.width();
    std::vector<char> besucht(n * n, 0);
    std::vector<Ring> ringe;
    for (int y0 = 0; y0 < n; ++y0) {
        for (int x0 = 0; x0 < n; ++x0) {
            if (besucht[y0 * n + x0] || Weiss(bild.pixel(x0, y0)))
                continue;
            Ring ring;
            int anzahl = 0;
            std::vector<QPoint> offen{{x0, y0}};
            besucht[y0 * n + x0] = 1;
            while (!offen.empty()) {
                const QPoint p = offen.back();
                offen.pop_back();
                const QRgb farbe = bild.pixel(p);
                ring.x += p.x();
                ring.y += p.y();
                ++anzahl;
                // Ink is pure red or grey mixed with white; anything red
                // enough marks a red ring.
                if (qRed(farbe) - qGreen(farbe) > 64)
                    ring.rot = true;
                else if (qRed(farbe) == qGreen(farbe) && qGreen(farbe) == qBlue(farbe))
                    ring.schwarz = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (q.x() < 0 || q.y() < 0 || q.x() >= n || q.y() >= n ||
                            besucht[q.y() * n + q.x()] || Weiss(bild.pixel(q)))
                            continue;
                        besucht[q.y() * n + q.x()] = 1;
                        offen.push_back(q);
                    }
            }
            ring.x /= anzahl;
            ring.y /= anzahl;
            ringe.push_back(ring);
        }
    }
    return ringe;
}

// Column (or row) of each ring: its rank among the seven groups of centres.
std::vector<int> Rang(const std::vector<Ring>& ringe, double Ring::*achse) {
    std::vector<std::size_t> folge(ringe.size());
    for (std::size_t i = 0; i < folge.size(); ++i)
        folge[i] = i;
    std::sort(folge.begin(), folge.end(),
              [&](std::size_t a, std::size_t b) { return ringe[a].*achse < ringe[b].*achse; });
    std::vector<int> rang(ringe.size());
    for (std::size_t k = 0; k < folge.size(); ++k)
        rang[folge[k]] = static_cast<int>(k / 7);
    return rang;
}

TEST(WindowIcon, ShowsSevenBySevenRingsRedAlongTheRisingDiagonal) {
    for (int groesse : Fenstersymbol_Groessen) {
        SCOPED_TRACE(groesse);
        const QImage bild = Fenstersymbol(groesse);
        ASSERT_EQ(bild.size(), QSize(groesse, groesse));
        EXPECT_TRUE(Weiss(bild.pixel(0, 0)));
        EXPECT_TRUE(Weiss(bild.pixel(groesse - 1, groesse - 1)));
        const auto ringe = Ringe(bild);
        ASSERT_EQ(ringe.size(), 49u);
        const auto spalte = Rang(ringe, &Ring::x);
        const auto reihe = Rang(ringe, &Ring::y);
        for (std::size_t i = 0; i < ringe.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "row " << reihe[i] << " column " << spalte[i]);
            // Row 0 is the top: the rising diagonal runs from the bottom
            // left (row 6, column 0) to the top right (row 0, column 6).
            const bool diagonal = reihe[i] + spalte[i] == 6;
            EXPECT_EQ(ringe[i].rot, diagonal);
            EXPECT_EQ(ringe[i].schwarz, !diagonal);
        }
    }
}

TEST(WindowIcon, IsCrispWhereSmoothingWouldBlurTheRings) {
    for (int groesse : Fenstersymbol_Groessen) {
        if (groesse > Fenstersymbol_Scharf_Bis)
            continue;
        SCOPED_TRACE(groesse);
        const QImage bild = Fenstersymbol(groesse);
        for (int y = 0; y < groesse; ++y)
            for (int x = 0; x < groesse; ++x) {
                const QRgb p = bild.pixel(x, y);
                EXPECT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0) || p == qRgb(255, 0, 0))
                    << x << "," << y;
            }
    }
}

TEST(WindowIcon, RingsHaveAHoleAtTheDesignedSize) {
    // At 32 pixels each ring is drawn with an open centre, not as a dot.
    const QImage bild = Fenstersymbol(32);
    for (const Ring& ring : Ringe(bild)) {
        const QPoint mitte(static_cast<int>(ring.x), static_cast<int>(ring.y));
        EXPECT_TRUE(Weiss(bild.pixel(mitte))) << mitte.x() << "," << mitte.y();
    }
}

TEST(WindowIcon, IsEmptyForNoSize) {
    EXPECT_TRUE(Fenstersymbol(0).isNull());
}

TEST(WindowIcon, InstalledIconsAreThePictureItself) {
    const QDir quelle(Quellverzeichnis());
    for (int groesse : Fenstersymbol_Groessen) {
        SCOPED_TRACE(groesse);
        const QString pfad = quelle.absoluteFilePath(
            QStringLiteral("packaging/icons/%1x%1/tamblor.png").arg(groesse));
        QImage datei(pfad);
        ASSERT_FALSE(datei.isNull()) << pfad.toStdString();
        datei = datei.convertToFormat(QImage::Format_RGB32);
        const QImage bild = Fenstersymbol(groesse).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(datei.size(), bild.size());
        int abweichend = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (datei.pixel(x, y) != bild.pixel(x, y))
                    ++abweichend;
        EXPECT_EQ(abweichend, 0);
    }
}

TEST(WindowIcon, WindowSetHoldsTheSharpSizesAsDrawn) {
    const QIcon satz = Fenstersymbol_Satz();
    const auto groessen = satz.availableSizes();
    for (int groesse : Fenstersymbol_Groessen) {
        const bool erwartet = groesse <= Fenstersymbol_Scharf_Bis;
        EXPECT_EQ(groessen.contains(QSize(groesse, groesse)), erwartet) << groesse;
        if (erwartet) {
            EXPECT_EQ(satz.pixmap(QSize(groesse, groesse), 1.0)
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32),
                      Fenstersymbol(groesse))
                << groesse;
        }
    }
}

} // namespace
} // namespace tamblor
