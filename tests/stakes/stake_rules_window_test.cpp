// The stake-rules window: its designed size and caption, the seven printed lines in the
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
// The window is built at once, with the main window placed 3000 twips from the left at y 30. It is
// given the fixture's german flag, and its OK callback records whether the window was still
// visible and counts how many times it ran.
class StakeRulesWindow : public testing::Test {
protected:
    StakeRulesWindow() {
        main_window.move(draw::to_px(3000), 30);
        window = new MoneyRulesWindow(&main_window, german, [this] {
            visible_at_return = window->isVisible();
            ++back;
        });
    }

    // The printed picture, drawn anew for the current language.
    QImage printed_picture() {
        // Refresh draws the surface again, so a change to german made since the last picture is
        // taken up.
        window->show();
        window->drawing_surface()->Refresh();
        return window->drawing_surface()->surface().Bild();
    }

    // Changed by the tests after the window is built; the next printed picture follows it.
    bool german = true;
    QWidget main_window;
    MoneyRulesWindow* window = nullptr;
    int back = 0;
    bool visible_at_return = true;
};

// The box around every pixel that differs from the background, in the band
// of rows [top, bottom), in logical pixels; empty when there is none.
QRect ink_box(const QImage& picture, double top, double bottom) {
    // Pixels in the image are device pixels; dividing by this ratio turns them back into logical
    // coordinates.
    const double dpr = picture.devicePixelRatio();
    // The bottom-right pixel is taken as the background, so nothing may be drawn in that corner.
    const QRgb ground = picture.pixel(picture.width() - 1, picture.height() - 1);
    QRect box;
    // Only device rows lying wholly inside the band are scanned. For example, with a ratio of 2
    // and the band [13.5, 27), rows 27 to 53 are scanned.
    const int start_at = static_cast<int>(std::ceil(top * dpr));
    const int stop_at = std::min(picture.height(), static_cast<int>(std::floor(bottom * dpr)));
    for (int y = start_at; y < stop_at; ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixel(x, y) != ground)
                box |= QRect(static_cast<int>(x / dpr), static_cast<int>(y / dpr), 1, 1);
    return box;
}
} // namespace

TEST_F(StakeRulesWindow, HasItsDesignSizeCaptionAndButton) {
    EXPECT_EQ(window->objectName(), "frm_GeldRegeln");
    EXPECT_EQ(window->windowTitle(), "Regeln");
    // 4800 × 1710 twips. The drawing surface covers the whole window, so the text is printed
    // across all of it.
    EXPECT_EQ(window->size(), draw::twips_size(4800, 1710));
    EXPECT_EQ(window->drawing_surface()->geometry(), QRect(QPoint(0, 0), window->size()));
    QPushButton* ok = window->cmd_OK();
    EXPECT_EQ(ok->objectName(), "cmd_OK");
    EXPECT_EQ(ok->text(), "&OK");
    EXPECT_EQ(ok->geometry(), draw::twips_rect(2880, 1080, 1575, 495));
    EXPECT_DOUBLE_EQ(ok->font().pointSizeF(), 12);
    EXPECT_TRUE(ok->font().bold());
    EXPECT_EQ(window->pos(), QPoint(draw::to_px(300), 30));
    // The button lies on top of the printed surface.
    window->show();
    // childAt returns the topmost child, so getting the button here proves it lies above the
    // surface.
    EXPECT_EQ(window->childAt(ok->geometry().center()), ok);
}

TEST(StakeRulesText, ReadInGerman) {
    // Seven lines: indexes 0, 2 and 5 are empty spacers.
    const auto z = stake_rules_lines(true);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], "Nur wenn Sie einen Einsatz geben, Spielen Sie mit!");
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], "Mit der linken Maustaste erhöhen Sie den Einsatz um 10");
    EXPECT_EQ(z[4], "Mit der rechten Maustaste verringern Sie den Einsatz um 10");
    EXPECT_EQ(z[5], "");
    EXPECT_EQ(z[6], "Ist Ihr Kredit erschöpft, dann...");
}

TEST(StakeRulesText, ReadInEnglish) {
    const auto z = stake_rules_lines(false);
    EXPECT_EQ(z[0], "");
    EXPECT_EQ(z[1], "Only, if you give a bet, you can play this game!");
    EXPECT_EQ(z[2], "");
    EXPECT_EQ(z[3], "With the left Mouse-Click you raise the bet with 10");
    EXPECT_EQ(z[4], "With the right Mouse-Click you minus the bet with 10");
    EXPECT_EQ(z[5], "");
    EXPECT_EQ(z[6], "If your credit is empty, then...");
}

// Line i is expected in the band from i to i + 1 font heights. For example, with a 16 px line, the
// fourth line is looked for in rows 48 to 64.
TEST_F(StakeRulesWindow, PrintsEachTextLineIndentedByTheSharedStepAndLeavesBlankLinesEmpty) {
    for (bool in_german : {true, false}) {
        SCOPED_TRACE(in_german ? "German" : "English");
        german = in_german;
        const QImage picture = printed_picture();
        const double line = QFontMetricsF(window->drawing_surface()->surface().typeface()).height();
        const auto lines = stake_rules_lines(in_german);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i + 1);
            const QRect ink = ink_box(picture, i * line, (i + 1) * line);
            if (lines[i].isEmpty()) {
                EXPECT_TRUE(ink.isEmpty());
            } else {
                ASSERT_FALSE(ink.isEmpty());
                // The window allows from one pixel before to three pixels past the shared indent,
                // because glyphs start a little off their pen position.
                EXPECT_GE(ink.left(), draw::Text_Indent_px - 1);
                EXPECT_LE(ink.left(), draw::Text_Indent_px + 3);
            }
        }
        // Nothing below the seventh line.
        EXPECT_TRUE(ink_box(picture, 7 * line, picture.height()).isEmpty());
    }
}

TEST_F(StakeRulesWindow, EveryLineStaysInsideTheWindowAndClearOfTheButton) {
    for (bool in_german : {true, false}) {
        SCOPED_TRACE(in_german ? "German" : "English");
        german = in_german;
        const QImage picture = printed_picture();
        const QRect all_ink = ink_box(picture, 0, picture.height());
        ASSERT_FALSE(all_ink.isEmpty());
        // The text must keep a right margin as wide as the left indent.
        EXPECT_LE(all_ink.right(), window->width() - draw::Text_Indent_px);
        const QRect button = window->cmd_OK()->geometry();
        // Only the rows the button covers are checked; there the text must end before the button's
        // left edge.
        const QRect beside_button = ink_box(picture, button.top(), button.bottom() + 1);
        EXPECT_LT(beside_button.right(), button.left());
        // Shrunk only as far as needed: still a readable dialog-sized face.
        EXPECT_GT(window->drawing_surface()->surface().typeface().pointSizeF(), 6.5);
    }
}

// Switching back to German must give exactly the first picture, so nothing is carried over from
// the English paint.
TEST_F(StakeRulesWindow, PrintsTheLanguageOfTheMomentItPaints) {
    german = true;
    const QImage in_german = printed_picture();
    german = false;
    const QImage in_english = printed_picture();
    EXPECT_NE(in_german, in_english);
    german = true;
    EXPECT_EQ(printed_picture(), in_german);
}

TEST_F(StakeRulesWindow, PrintsInTheStandardTextColourOnTheWindowBackground) {
    const QImage picture = printed_picture();
    // This also confirms the background that ink_box assumes when it reads that same corner pixel.
    EXPECT_EQ(QColor(picture.pixel(picture.width() - 1, picture.height() - 1)),
              window->palette().color(QPalette::Window));
    bool black = false;
    for (int y = 0; y < picture.height() && !black; ++y)
        for (int x = 0; x < picture.width() && !black; ++x)
            black = QColor(picture.pixel(x, y)) == QColor(0, 0, 0);
    EXPECT_TRUE(black);
}

// visible_at_return being false shows that the window was hidden before the callback ran.
TEST_F(StakeRulesWindow, OkHidesTheWindowBeforeLeadingBack) {
    window->show();
    window->cmd_OK()->click();
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(visible_at_return);
    EXPECT_FALSE(window->isVisible());
}
