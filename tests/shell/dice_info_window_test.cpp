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

class DiceInfoWindow : public ::testing::Test {
protected:
    void TearDown() override { delete m_fenster.data(); }

    void Zeigen(bool tysk) {
        m_tysk = tysk;
        m_fenster->show();
        QApplication::processEvents();
    }

    const QImage& Bild() const { return m_fenster->Zeichenflaeche()->flaeche().Bild(); }

    // Whether anything but the background stands in the band of device rows
    // that the printed line nr (1-based) occupies, right of column ab_x.
    bool Tinte_In_Zeile(int nr, double ab_x = 0) const {
        const draw::Flaeche& f = m_fenster->Zeichenflaeche()->flaeche();
        const double dpr = Bild().devicePixelRatio();
        const double hoehe = f.TextHeight() * f.Pixel_Pro_Einheit_Y();
        // One device pixel off each edge: smoothing may reach a neighbour.
        const int oben = static_cast<int>(std::ceil((nr - 1) * hoehe * dpr)) + 1;
        const int unten = static_cast<int>(std::floor(nr * hoehe * dpr)) - 1;
        return Tinte_Im_Bereich(static_cast<int>(std::floor(ab_x * dpr)), oben, Bild().width() - 1,
                                unten);
    }

    bool Tinte_Im_Bereich(int links, int oben, int rechts, int unten) const {
        const QImage& bild = Bild();
        const QRgb grund = bild.pixel(bild.width() - 1, bild.height() - 1);
        for (int y = std::max(0, oben); y <= std::min(unten, bild.height() - 1); ++y)
            for (int x = std::max(0, links); x <= std::min(rechts, bild.width() - 1); ++x)
                if (bild.pixel(x, y) != grund)
                    return true;
        return false;
    }

    bool m_tysk = false;
    QPointer<WuerfelinfoFenster> m_fenster = new WuerfelinfoFenster(nullptr, m_tysk);
};

TEST_F(DiceInfoWindow, IsDesignedAsAWindowWithoutControls) {
    EXPECT_EQ(m_fenster->objectName(), QStringLiteral("frm_KDX"));
    EXPECT_EQ(m_fenster->windowTitle(), QStringLiteral("Nerik'sche W\u00fcrfel"));
    EXPECT_EQ(m_fenster->size(), draw::Twips_Groesse(6555, 5550));
    const auto kinder = m_fenster->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(kinder.size(), 1);
    EXPECT_EQ(kinder.front(), m_fenster->Zeichenflaeche());
    EXPECT_EQ(m_fenster->Zeichenflaeche()->geometry(), m_fenster->rect());
}

TEST_F(DiceInfoWindow, PrintsTextLinesAndLeavesBlankLinesBlankInBothLanguages) {
    for (bool tysk : {true, false}) {
        SCOPED_TRACE(tysk);
        Zeigen(tysk);
        EXPECT_EQ(QColor(Bild().pixel(0, 0)), m_fenster->palette().color(QPalette::Window));
        const auto& zeilen = Wuerfelinfo(tysk);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_EQ(Tinte_In_Zeile(static_cast<int>(i) + 1), *zeilen[i] != '\0');
        }
        // Nothing below the last line, nothing left of the indentation.
        EXPECT_FALSE(Tinte_In_Zeile(static_cast<int>(zeilen.size()) + 1));
        const int einzug = static_cast<int>(draw::Texteinzug_Pixel * Bild().devicePixelRatio());
        EXPECT_FALSE(Tinte_Im_Bereich(0, 0, einzug - 2, Bild().height() - 1));
        EXPECT_TRUE(Tinte_Im_Bereich(einzug, 0, einzug + 8, Bild().height() - 1));
        m_fenster->hide();
    }
}

TEST_F(DiceInfoWindow, FollowsALanguageChangeOnTheNextPaint) {
    Zeigen(true);
    // German line 2 is the dated title; in English it is blank.
    ASSERT_TRUE(Tinte_In_Zeile(2));
    ASSERT_FALSE(Tinte_In_Zeile(3));
    m_tysk = false;
    m_fenster->Zeichenflaeche()->repaint();
    QApplication::processEvents();
    EXPECT_FALSE(Tinte_In_Zeile(2));
    EXPECT_TRUE(Tinte_In_Zeile(3));
}

} // namespace
} // namespace tamblor
