// Every line of the printed text windows fits inside the window, with the
// indentation as margin on both sides, in either installed sans-serif face.

#include "draw/fonts.h"
#include "draw/surface.h"
#include "draw/surface_widget.h"
#include "draw/text_fit.h"
#include "draw/text_indent.h"
#include "draw/twips.h"
#include "shell/dice_info.h"
#include "shell/dice_info_window.h"
#include "stakes/stake_rules_window.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

// A window whose lines are fitted: its size in twips and a function giving its lines in German
// (true) or English.
struct TextWindow {
    const char* name;
    int width_twips;
    int height_twips;
    std::vector<QString> (*lines)(bool german);
};

// Copies the stake rules lines into a vector so the function matches the pointer type TextWindow
// holds.
std::vector<QString> stake_rules_texts(bool german) {
    const auto z = stake_rules_lines(german);
    return {z.begin(), z.end()};
}

const TextWindow Text_Windows[] = {
    {"dice information", 6555, 5550, &dice_info_texts},
    {"stake rules", 4800, 1710, &stake_rules_texts},
};

TEST(TextWindows, EveryLineFitsWithEitherFaceInBothLanguages) {
    // Both faces are checked, since their glyph widths differ and the text must fit in each.
    for (const char* family : {"Liberation Sans", "DejaVu Sans"}) {
        QFont ground = draw::dialog_font();
        ground.setFamilies({QString::fromLatin1(family)});
        // If the face is missing Qt substitutes another and QFontInfo reports that one, so the
        // test stops instead of checking the wrong face.
        ASSERT_EQ(QFontInfo(ground).family(), QString::fromLatin1(family))
            << "the face must be installed";
        for (const TextWindow& window : Text_Windows) {
            for (bool german : {true, false}) {
                SCOPED_TRACE(testing::Message() << family << ", " << window.name << ", "
                                                << (german ? "German" : "English"));
                draw::Surface f;
                // The surface gets the window's size converted from twips, at scale 1.
                f.set_size(draw::twips_size(window.width_twips, window.height_twips), 1);
                const auto lines = window.lines(german);
                // fit_font gives the surface a typeface built from ground in which the lines fit,
                // leaving Text_Indent_px on each side.
                draw::fit_font(f, ground, lines, draw::Text_Indent_px);
                const QFontMetricsF metrics(f.typeface());
                // The room is the logical width less the indent on both sides.
                const double room = f.logical_size().width() - 2 * draw::Text_Indent_px;
                double widest = 0;
                for (const QString& line : lines) {
                    EXPECT_LE(metrics.horizontalAdvance(line), room) << line.toStdString();
                    // A glyph can overhang its advance, so the right edge of the inked bounding
                    // rect is checked as well.
                    EXPECT_LE(metrics.boundingRect(line).right(), room) << line.toStdString();
                    // The widest advance feeds the check that the font shrank no further than
                    // needed.
                    widest = std::max(widest, metrics.horizontalAdvance(line));
                }
                // Shrunk only as far as needed: the widest line nearly fills
                // the room, or the font kept its size.
                EXPECT_TRUE(f.typeface().pointSizeF() == ground.pointSizeF() || widest > 0.9 * room)
                    << f.typeface().pointSizeF() << " pt, widest " << widest << " of " << room;
            }
        }
    }
}

// The window itself prints nothing into its right margin.
TEST(TextWindows, DiceInformationLeavesTheRightMarginClearInBothLanguages) {
    for (bool german : {true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        DiceInfoWindow window(nullptr, german);
        window.show();
        QApplication::processEvents();
        // The surface is grabbed as an image; its top-left pixel is taken as the background
        // colour.
        const QImage picture = window.drawing_surface()->grab().toImage();
        const QRgb ground = picture.pixel(0, 0);
        // The image is in device pixels, so the indent is scaled by the device pixel ratio; only
        // the outer half of the indent must be free of ink.
        const int edge = static_cast<int>(draw::Text_Indent_px * picture.devicePixelRatio() / 2);
        int ink_in_margin = 0;
        int ink = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixel(x, y) != ground) {
                    ++ink;
                    // Ink counts as in the margin only within edge pixels of the right side.
                    if (x >= picture.width() - edge)
                        ++ink_in_margin;
                }
        // More than 1000 pixels of ink shows text was drawn, so an empty margin does not just mean
        // an empty window.
        EXPECT_GT(ink, 1000) << "the text is printed";
        EXPECT_EQ(ink_in_margin, 0);
        window.hide();
    }
}

} // namespace
