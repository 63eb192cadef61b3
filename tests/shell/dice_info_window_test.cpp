// The dice-information window: the 27 lines printed indented in the
// language of the moment, blank lines left blank.

#include "shell/dice_info_window.h"

#include "draw/surface_widget.h"
#include "draw/text_indent.h"
#include "draw/twips.h"
#include "shell/dice_info.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>

#include <cmath>

namespace tamblor {
namespace {

class DiceInfoWindowTest : public ::testing::Test {
protected:
    void TearDown() override { delete m_window.data(); }

    void reveal(bool german) {
        m_Tysk = german;
        m_window->show();
        QApplication::processEvents();
    }

    const QImage& Bild() const { return m_window->drawing_surface()->surface().Bild(); }

    // Whether anything but the background stands in the band of device rows
    // that the printed line nr (1-based) occupies, right of column from_x.
    bool ink_in_line(int nr, double from_x = 0) const {
        const draw::Surface& f = m_window->drawing_surface()->surface();
        const double dpr = Bild().devicePixelRatio();
        const double height = f.TextHeight() * f.pixels_per_unit_y();
        // One device pixel off each edge: smoothing may reach a neighbour.
        const int top = static_cast<int>(std::ceil((nr - 1) * height * dpr)) + 1;
        const int bottom = static_cast<int>(std::floor(nr * height * dpr)) - 1;
        return ink_in_area(static_cast<int>(std::floor(from_x * dpr)), top, Bild().width() - 1,
                           bottom);
    }

    bool ink_in_area(int left, int top, int right, int bottom) const {
        const QImage& picture = Bild();
        const QRgb ground = picture.pixel(picture.width() - 1, picture.height() - 1);
        for (int y = std::max(0, top); y <= std::min(bottom, picture.height() - 1); ++y)
            for (int x = std::max(0, left); x <= std::min(right, picture.width() - 1); ++x)
                if (picture.pixel(x, y) != ground)
                    return true;
        return false;
    }

    bool m_Tysk = false;
    QPointer<DiceInfoWindow> m_window = new DiceInfoWindow(nullptr, m_Tysk);
};

TEST_F(DiceInfoWindowTest, IsDesignedAsAWindowWithoutControls) {
    EXPECT_EQ(m_window->objectName(), QStringLiteral("frm_KDX"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Nerik'sche W\u00fcrfel"));
    EXPECT_EQ(m_window->size(), draw::twips_size(6555, 5550));
    const auto child_widgets =
        m_window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(child_widgets.size(), 1);
    EXPECT_EQ(child_widgets.front(), m_window->drawing_surface());
    EXPECT_EQ(m_window->drawing_surface()->geometry(), m_window->rect());
}

TEST_F(DiceInfoWindowTest, PrintsTextLinesAndLeavesBlankLinesBlankInBothLanguages) {
    for (bool german : {true, false}) {
        SCOPED_TRACE(german);
        reveal(german);
        EXPECT_EQ(QColor(Bild().pixel(0, 0)), m_window->palette().color(QPalette::Window));
        const auto& lines = dice_info_lines(german);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(ink_in_line(static_cast<int>(i) + 1), *lines[i] != '\0');
        }
        // Nothing below the last line, nothing left of the indentation.
        EXPECT_FALSE(ink_in_line(static_cast<int>(lines.size()) + 1));
        const int indent = static_cast<int>(draw::Text_Indent_px * Bild().devicePixelRatio());
        EXPECT_FALSE(ink_in_area(0, 0, indent - 2, Bild().height() - 1));
        EXPECT_TRUE(ink_in_area(indent, 0, indent + 8, Bild().height() - 1));
        m_window->hide();
    }
}

TEST_F(DiceInfoWindowTest, FollowsALanguageChangeOnTheNextPaint) {
    reveal(true);
    // German line 2 is the dated title; in English it is blank.
    ASSERT_TRUE(ink_in_line(2));
    ASSERT_FALSE(ink_in_line(3));
    m_Tysk = false;
    m_window->drawing_surface()->repaint();
    QApplication::processEvents();
    EXPECT_FALSE(ink_in_line(2));
    EXPECT_TRUE(ink_in_line(3));
}

} // namespace
} // namespace tamblor
