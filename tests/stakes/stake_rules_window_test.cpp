// The stake-rules window: its design, the seven printed lines in the
// language of the moment, and its OK button.

#include "draw/fonts.h"
#include "draw/surface_widget.h"
#include "draw/text_indent.h"
#include "draw/twips.h"
#include "stakes/stake_rules_window.h"

#include <QFontMetricsF>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>

using namespace tamblor;

namespace {
class StakeRulesWindow : public testing::Test {
protected:
    StakeRulesWindow() {
        haupt.move(draw::Px(3000), 30);
        fenster = new GeldRegelnFenster(&haupt, tysk, [this] {
            sichtbar_beim_zurueck = fenster->isVisible();
            ++zurueck;
        });
    }

    // The printed picture, drawn anew for the current language.
    QImage Gedruckt() {
        fenster->show();
        fenster->Flaeche()->Refresh();
        return fenster->Flaeche()->flaeche().Bild();
    }

    bool tysk = true;
    QWidget haupt;
    GeldRegelnFenster* fenster = nullptr;
    int zurueck = 0;
    bool sichtbar_beim_zurueck = true;
};

// The box around every pixel that differs from the background, in the band
// of rows [oben, unten), in logical pixels; empty when there is none.
QRect Tinte(const QImage& bild, double oben, double unten) {
    const double dpr = bild.devicePixelRatio();
    const QRgb grund = bild.pixel(bild.width() - 1, bild.height() - 1);
    QRect box;
    const int von = static_cast<int>(std::ceil(oben * dpr));
    const int bis = std::min(bild.height(), static_cast<int>(std::floor(unten * dpr)));
    for (int y = von; y < bis; ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != grund)
                box |= QRect(static_cast<int>(x / dpr), static_cast<int>(y / dpr), 1, 1);
    return box;
}
} // namespace

TEST_F(StakeRulesWindow, HasItsDesignSizeCaptionAndButton) {
    EXPECT_EQ(fenster->objectName(), "frm_GeldRegeln");
    EXPECT_EQ(fenster->windowTitle(), "Regeln");
    EXPECT_EQ(fenster->size(), draw::Twips_Groesse(4800, 1710));
    EXPECT_EQ(fenster->Flaeche()->geometry(), QRect(QPoint(0, 0), fenster->size()));
    QPushButton* ok = fenster->cmd_OK();
    EXPECT_EQ(ok->objectName(), "cmd_OK");
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(ok->geometry(), draw::Twips_Rechteck(2880, 1080, 1575, 495));
    EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 12);
    EXPECT_TRUE(ok->font().bold());
    EXPECT_EQ(fenster->pos(), QPoint(draw::Px(300), 30));
    // The button lies on top of the printed surface.
    fenster->show();
    EXPECT_EQ(fenster->childAt(ok->geometry().center()), ok);
}

TEST(StakeRulesText, ReadInGerman) {
    const auto z = Einsatzregeln_Zeilen(true);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], "Nur wenn Sie einen Einsatz geben, Spielen Sie mit!");
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], "Mit der linken Maustaste erhöhen Sie den Einsatz um 10");
    EXPECT_EQ(z[4], "Mit der rechten Maustaste verringern Sie den Einsatz um 10");
    EXPECT_EQ(z[5], "");
    EXPECT_EQ(z[6], "Ist Ihr Kredit erschöpft, dann...");
}

TEST(StakeRulesText, ReadInEnglish) {
    const auto z = Einsatzregeln_Zeilen(false);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], "Only, if you give a bet, you can play this game!");
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], "With the left Mouse-Click you raise the bet with 10");
    EXPECT_EQ(z[4], "With the right Mouse-Click you minus the bet with 10");
    EXPECT_EQ(z[5], "");
    EXPECT_EQ(z[6], "If your credit is empty, then...");
}

TEST_F(StakeRulesWindow, PrintsEachTextLineIndentedByTheSharedStepAndLeavesBlankLinesEmpty) {
    for (bool tysk : {true, false}) {
        SCOPED_TRACE(tysk ? "German" : "English");
        tysk = tysk;
        const QImage bild = Gedruckt();
        const double zeile = QFontMetricsF(fenster->Flaeche()->flaeche().Schrift()).height();
        const auto zeilen = Einsatzregeln_Zeilen(tysk);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i + 1);
            const QRect tinte = Tinte(bild, i * zeile, (i + 1) * zeile);
            if (zeilen[i].isEmpty()) {
                EXPECT_TRUE(tinte.isEmpty());
            } else {
                ASSERT_FALSE(tinte.isEmpty());
                EXPECT_GE(tinte.left(), draw::Texteinzug_Pixel - 1);
                EXPECT_LE(tinte.left(), draw::Texteinzug_Pixel + 3);
            }
        }
        // Nothing below the seventh line.
        EXPECT_TRUE(Tinte(bild, 7 * zeile, bild.height()).isEmpty());
    }
}

TEST_F(StakeRulesWindow, EveryLineStaysInsideTheWindowAndClearOfTheButton) {
    for (bool tysk : {true, false}) {
        SCOPED_TRACE(tysk ? "German" : "English");
        tysk = tysk;
        const QImage bild = Gedruckt();
        const QRect alles = Tinte(bild, 0, bild.height());
        ASSERT_FALSE(alles.isEmpty());
        EXPECT_LE(alles.right(), fenster->width() - draw::Texteinzug_Pixel);
        const QRect knopf = fenster->cmd_OK()->geometry();
        const QRect neben_knopf = Tinte(bild, knopf.top(), knopf.bottom() + 1);
        EXPECT_LT(neben_knopf.right(), knopf.left());
        // Shrunk only as far as needed: still a readable dialog-sized face.
        EXPECT_GT(fenster->Flaeche()->flaeche().Schrift().pointSizeF(), 6.5);
    }
}

TEST_F(StakeRulesWindow, PrintsTheLanguageOfTheMomentItPaints) {
    tysk = true;
    const QImage deutsch = Gedruckt();
    tysk = false;
    const QImage englisch = Gedruckt();
    EXPECT_NE(deutsch, englisch);
    tysk = true;
    EXPECT_EQ(Gedruckt(), deutsch);
}

TEST_F(StakeRulesWindow, PrintsInTheStandardTextColourOnTheWindowBackground) {
    const QImage bild = Gedruckt();
    EXPECT_EQ(QColor(bild.pixel(bild.width() - 1, bild.height() - 1)),
              fenster->palette().color(QPalette::Window));
    bool schwarz = false;
    for (int y = 0; y < bild.height() && !schwarz; ++y)
        for (int x = 0; x < bild.width() && !schwarz; ++x)
            schwarz = QColor(bild.pixel(x, y)) == QColor(0, 0, 0);
    EXPECT_TRUE(schwarz);
}

TEST_F(StakeRulesWindow, OkHidesTheWindowBeforeLeadingBack) {
    fenster->show();
    fenster->cmd_OK()->click();
    EXPECT_EQ(zurueck, 1);
    EXPECT_FALSE(sichtbar_beim_zurueck);
    EXPECT_FALSE(fenster->isVisible());
}
