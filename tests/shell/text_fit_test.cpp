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

struct Textfenster {
    const char* name;
    int breite_twips;
    int hoehe_twips;
    std::vector<QString> (*zeilen)(bool tysk);
};

std::vector<QString> Einsatzregeln(bool tysk) {
    const auto z = Einsatzregeln_Zeilen(tysk);
    return {z.begin(), z.end()};
}

const Textfenster Fenster[] = {
    {"dice information", 6555, 5550, &Wuerfelinfo_Texte},
    {"stake rules", 4800, 1710, &Einsatzregeln},
};

TEST(TextWindows, EveryLineFitsWithEitherFaceInBothLanguages) {
    for (const char* familie : {"Liberation Sans", "DejaVu Sans"}) {
        QFont grund = draw::Dialogschrift();
        grund.setFamilies({QString::fromLatin1(familie)});
        ASSERT_EQ(QFontInfo(grund).family(), QString::fromLatin1(familie))
            << "the face must be installed";
        for (const Textfenster& fenster : Fenster) {
            for (bool tysk : {true, false}) {
                SCOPED_TRACE(testing::Message() << familie << ", " << fenster.name << ", "
                                                << (tysk ? "German" : "English"));
                draw::Flaeche f;
                f.Groesse_Setzen(draw::Twips_Groesse(fenster.breite_twips, fenster.hoehe_twips), 1);
                const auto zeilen = fenster.zeilen(tysk);
                draw::Schrift_Einpassen(f, grund, zeilen, draw::Texteinzug_Pixel);
                const QFontMetricsF metrik(f.Schrift());
                const double platz = f.Logische_Groesse().width() - 2 * draw::Texteinzug_Pixel;
                double breiteste = 0;
                for (const QString& zeile : zeilen) {
                    EXPECT_LE(metrik.horizontalAdvance(zeile), platz) << zeile.toStdString();
                    EXPECT_LE(metrik.boundingRect(zeile).right(), platz) << zeile.toStdString();
                    breiteste = std::max(breiteste, metrik.horizontalAdvance(zeile));
                }
                // Shrunk only as far as needed: the widest line nearly fills
                // the room, or the font kept its size.
                EXPECT_TRUE(f.Schrift().pointSizeF() == grund.pointSizeF() ||
                            breiteste > 0.9 * platz)
                    << f.Schrift().pointSizeF() << " pt, widest " << breiteste << " of " << platz;
            }
        }
    }
}

// The window itself prints nothing into its right margin.
TEST(TextWindows, DiceInformationLeavesTheRightMarginClearInBothLanguages) {
    for (bool tysk : {true, false}) {
        SCOPED_TRACE(tysk ? "German" : "English");
        WuerfelinfoFenster fenster(nullptr, tysk);
        fenster.show();
        QApplication::processEvents();
        const QImage bild = fenster.Zeichenflaeche()->grab().toImage();
        const QRgb grund = bild.pixel(0, 0);
        const int rand = static_cast<int>(draw::Texteinzug_Pixel * bild.devicePixelRatio() / 2);
        int tinte_im_rand = 0;
        int tinte = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixel(x, y) != grund) {
                    ++tinte;
                    if (x >= bild.width() - rand)
                        ++tinte_im_rand;
                }
        EXPECT_GT(tinte, 1000) << "the text is printed";
        EXPECT_EQ(tinte_im_rand, 0);
        fenster.hide();
    }
}

} // namespace
