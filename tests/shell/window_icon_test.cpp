// The window icon: the picture itself, and that the icons installed with
// the program are that very picture.

#include "draw/window_icon.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

namespace tamblor {
namespace {

QString source_folder() {
    // The TAMBLOR_SOURCE_DIR macro points the installed-icon check at the packaging folder of the
    // source tree.
    return QStringLiteral(TAMBLOR_SOURCE_DIR);
}

// x and y first hold sums of pixel coordinates and become the centre once divided by the pixel
// count; red and black record which ink was met.
struct Ring {
    double x = 0;
    double y = 0;
    bool red = false;
    bool black = false;
};

bool is_white(QRgb p) {
    return p == qRgb(255, 255, 255);
}

// The rings of a picture: the groups of touching non-white pixels.
std::vector<Ring> rings_of(const QImage& picture) {
    const int n = picture.width();
    // The picture is taken as square: its width serves as both sides.
    std::vector<char> visited(n * n, 0);
    std::vector<Ring> rings;
    for (int y0 = 0; y0 < n; ++y0) {
        for (int x0 = 0; x0 < n; ++x0) {
            // Each non-white pixel not yet reached starts a new group.
            if (visited[y0 * n + x0] || is_white(picture.pixel(x0, y0)))
                continue;
            Ring ring;
            int amount = 0;
            // Depth-first fill with an explicit stack; pixels are marked when pushed, so none is
            // counted twice.
            std::vector<QPoint> pending{{x0, y0}};
            visited[y0 * n + x0] = 1;
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                const QRgb colour = picture.pixel(p);
                ring.x += p.x();
                ring.y += p.y();
                ++amount;
                // Ink is pure red or grey mixed with white; anything red
                // enough marks a red ring.
                if (qRed(colour) - qGreen(colour) > 64)
                    ring.red = true;
                else if (qRed(colour) == qGreen(colour) && qGreen(colour) == qBlue(colour))
                    ring.black = true;
                // All eight neighbours, diagonals included, so a ring drawn with diagonal steps
                // stays one group.
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const QPoint q(p.x() + dx, p.y() + dy);
                        if (q.x() < 0 || q.y() < 0 || q.x() >= n || q.y() >= n ||
                            visited[q.y() * n + q.x()] || is_white(picture.pixel(q)))
                            continue;
                        visited[q.y() * n + q.x()] = 1;
                        pending.push_back(q);
                    }
            }
            // Dividing the sums gives the centroid, which for a ring falls in its hole.
            ring.x /= amount;
            ring.y /= amount;
            rings.push_back(ring);
        }
    }
    return rings;
}

// Column (or row) of each ring: its rank among the seven groups of centres.
std::vector<int> ranks(const std::vector<Ring>& rings, double Ring::*axis_area) {
    // Indices sorted by the chosen coordinate; with 49 rings in a 7 by 7 grid, each run of seven
    // neighbours in this order shares one column (or row).
    std::vector<std::size_t> sequence(rings.size());
    for (std::size_t i = 0; i < sequence.size(); ++i)
        sequence[i] = i;
    std::sort(sequence.begin(), sequence.end(), [&](std::size_t a, std::size_t b) {
        return rings[a].*axis_area < rings[b].*axis_area;
    });
    std::vector<int> rank(rings.size());
    // k / 7 turns the sorted position into a rank: positions 0 to 6 give 0, 7 to 13 give 1, up to
    // 42 to 48 giving 6.
    for (std::size_t k = 0; k < sequence.size(); ++k)
        rank[sequence[k]] = static_cast<int>(k / 7);
    return rank;
}

TEST(WindowIcon, ShowsSevenBySevenRingsRedAlongTheRisingDiagonal) {
    // At each size the icon must be square, white in two opposite corners and made of 49 separate
    // rings.
    for (int extent : Window_Icon_Sizes) {
        SCOPED_TRACE(extent);
        const QImage picture = window_icon(extent);
        ASSERT_EQ(picture.size(), QSize(extent, extent));
        EXPECT_TRUE(is_white(picture.pixel(0, 0)));
        EXPECT_TRUE(is_white(picture.pixel(extent - 1, extent - 1)));
        const auto rings = rings_of(picture);
        // The grouping by sevens in ranks only holds with exactly 49 rings.
        ASSERT_EQ(rings.size(), 49u);
        const auto column = ranks(rings, &Ring::x);
        const auto row = ranks(rings, &Ring::y);
        for (std::size_t i = 0; i < rings.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "row " << row[i] << " column " << column[i]);
            // Row 0 is the top: the rising diagonal runs from the bottom
            // left (row 6, column 0) to the top right (row 0, column 6).
            const bool diagonal = row[i] + column[i] == 6;
            // A ring must be red exactly on the diagonal and grey exactly off it, so a ring with
            // both inks or neither fails.
            EXPECT_EQ(rings[i].red, diagonal);
            EXPECT_EQ(rings[i].black, !diagonal);
        }
    }
}

TEST(WindowIcon, IsCrispWhereSmoothingWouldBlurTheRings) {
    for (int extent : Window_Icon_Sizes) {
        // Only sizes up to Window_Icon_Sharp_Up_To must use no more than the three plain colours.
        if (extent > Window_Icon_Sharp_Up_To)
            continue;
        SCOPED_TRACE(extent);
        const QImage picture = window_icon(extent);
        for (int y = 0; y < extent; ++y)
            for (int x = 0; x < extent; ++x) {
                const QRgb p = picture.pixel(x, y);
                // Any other colour means ink was blended with white.
                EXPECT_TRUE(p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0) || p == qRgb(255, 0, 0))
                    << x << "," << y;
            }
    }
}

TEST(WindowIcon, RingsHaveAHoleAtTheDesignedSize) {
    // At 32 pixels each ring is drawn with an open centre, not as a dot.
    const QImage picture = window_icon(32);
    // Truncating the centroid picks the pixel at or above and left of the centre, which must be
    // paper.
    for (const Ring& ring : rings_of(picture)) {
        const QPoint centre(static_cast<int>(ring.x), static_cast<int>(ring.y));
        EXPECT_TRUE(is_white(picture.pixel(centre))) << centre.x() << "," << centre.y();
    }
}

// Around each ring's centre the hole is one pixel or a whole 3 x 3 block:
// a hole of the centre and the four pixels beside it, as the 48-pixel icon
// had, reads as a plus sign instead of a ring.
TEST(WindowIcon, RingsKeepARoundHoleAtEverySharpSizeFromTheDesignedOneUp) {
    for (int extent : Window_Icon_Sizes) {
        // Only sizes from Window_Icon_Grid up to the sharp limit are checked.
        if (extent < Window_Icon_Grid || extent > Window_Icon_Sharp_Up_To)
            continue;
        SCOPED_TRACE(extent);
        const QImage picture = window_icon(extent);
        const auto rings = rings_of(picture);
        ASSERT_EQ(rings.size(), 49u);
        for (const Ring& ring : rings) {
            // Rounded, not truncated, so the 3 by 3 block is centred on the pixel nearest the
            // centroid.
            const QPoint centre(static_cast<int>(std::lround(ring.x)),
                                static_cast<int>(std::lround(ring.y)));
            SCOPED_TRACE(testing::Message() << centre.x() << "," << centre.y());
            int paper = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    paper += is_white(picture.pixel(centre + QPoint(dx, dy)));
            EXPECT_TRUE(is_white(picture.pixel(centre)));
            // 1 is a single-pixel hole and 9 a full 3 by 3 hole; 5 would be the plus-shaped hole
            // described above.
            EXPECT_TRUE(paper == 1 || paper == 9) << paper << " paper pixels";
        }
    }
}

TEST(WindowIcon, IsEmptyForNoSize) {
    // Extent 0 gives a null image.
    EXPECT_TRUE(window_icon(0).isNull());
}

TEST(WindowIcon, InstalledIconsAreThePictureItself) {
    const QDir source_dir(source_folder());
    for (int extent : Window_Icon_Sizes) {
        SCOPED_TRACE(extent);
        const QString path = source_dir.absoluteFilePath(
            QStringLiteral("packaging/icons/%1x%1/tamblor.png").arg(extent));
        QImage file(path);
        ASSERT_FALSE(file.isNull()) << path.toStdString();
        // Both are converted to RGB32 so only colours are compared, whatever format the file was
        // saved in.
        file = file.convertToFormat(QImage::Format_RGB32);
        const QImage picture = window_icon(extent).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(file.size(), picture.size());
        int differing = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (file.pixel(x, y) != picture.pixel(x, y))
                    ++differing;
        // Every pixel must match.
        EXPECT_EQ(differing, 0);
    }
}

TEST(WindowIcon, WindowSetHoldsTheSharpSizesAsDrawn) {
    const QIcon record = window_icon_set();
    // availableSizes lists the sizes stored in the icon set.
    const auto sizes = record.availableSizes();
    for (int extent : Window_Icon_Sizes) {
        const bool expected = extent <= Window_Icon_Sharp_Up_To;
        // Sizes up to the sharp limit must be stored and larger ones must not.
        EXPECT_EQ(sizes.contains(QSize(extent, extent)), expected) << extent;
        if (expected) {
            // At scale 1.0 a stored size must come back as the drawn picture.
            EXPECT_EQ(record.pixmap(QSize(extent, extent), 1.0)
                          .toImage()
                          .convertToFormat(QImage::Format_RGB32),
                      window_icon(extent))
                << extent;
        }
    }
}

} // namespace
} // namespace tamblor
