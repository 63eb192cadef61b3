/*
 * Tests the statistics window and the number helpers behind its labels. A fixture builds a
 * StatisticsWindow over one Record with a save callback. reveal then writes a tally into that
 * record, shows the window and grabs it, because the count labels, the total and the bar chart are
 * refreshed only when the window paints. The chart is checked from its rendered picture: points in
 * chart units are mapped to device pixels and scanned for the bar colours. Other tests cover the
 * clear and OK commands, the fixed twip layout, the focus order and the placement beside a main
 * window.
 */
#include "draw/colours.h"
#include "draw/twips.h"
#include "records/data_file.h"
#include "records/statistics_numbers.h"
#include "records/statistics_window.h"
#include "support/layout_checks.h"
#include "support/record_commands.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

using namespace tamblor;

namespace {

// Sets the user's number format for one test and restores it afterwards.
class LocaleOverride {
public:
    // The previous default is copied before it is replaced, so the destructor can restore it even
    // when a test fails partway.
    explicit LocaleOverride(const QLocale& location) : m_previous(QLocale()) {
        QLocale::setDefault(location);
    }
    ~LocaleOverride() { QLocale::setDefault(m_previous); }

private:
    QLocale m_previous;
};

// Won, lost and drawn counts for reveal; the total is left for the window to compute.
struct Tally {
    GameCount won, lost, drawn;
};

class StatisticsWindowTest : public testing::Test {
protected:
    // Stake and credit get distinct values so the clear test can see that they survive. The window
    // works on s itself: reveal changes s and the next paint shows it, and the window's own
    // changes land in s. saved counts calls of the save callback.
    StatisticsWindowTest() {
        s.Einsatz = 30;
        s.Kredit = 4200;
        window = std::make_unique<StatisticsWindow>(nullptr, s, test::commands_on(s),
                                                    [this] { ++saved; });
    }

    // Only the three counters are set. grab paints at once, so the labels and the chart are
    // current when it returns, without waiting for the event loop.
    void reveal(const Tally& b) {
        s.gewonnene_partien = b.won;
        s.verlorene_partien = b.lost;
        s.remis_partien = b.drawn;
        window->show();
        QCoreApplication::processEvents();
        window->grab(); // paints the window and the chart now
    }

    // Indices 0 to 4 are won, lost, drawn, total and percentage, in the order the layout test
    // uses.
    QString count_label_text(int i) { return window->lbl_Anzahl(i)->text(); }

    // The chart's picture in device pixels.
    const QImage& chart() { return window->Bild()->surface().Bild(); }

    // Surface coordinates map to logical pixels; multiplying by the device pixel ratio gives the
    // position in the chart image, truncated to whole pixels.
    QPoint device_point(double x, double y) {
        const draw::Surface& f = window->Bild()->surface();
        const QPointF p = f.to_pixels(x, y) * f.dpr();
        return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }

    // The top of the bar of colour `colour` in the pixel column at chart
    // position x, in chart units; nothing when the column holds no pixel
    // of that colour.
    std::optional<double> bar_top(double x, const QColor& colour) {
        // Scanning downward from row 0, the first pixel of the colour marks the bar's top. It is
        // mapped back through the device pixel ratio into chart units, where a full share is 1.
        const QImage& picture = chart();
        const int column = device_point(x, 0).x();
        for (int line = 0; line < picture.height(); ++line)
            if (picture.pixelColor(column, line) == colour) {
                const draw::Surface& f = window->Bild()->surface();
                return f.to_units(QPointF(column, line) / f.dpr()).y();
            }
        return std::nullopt;
    }

    // True only when every pixel has the chart background colour, which means no bar and no
    // outline was drawn.
    bool only_background() {
        const QImage& picture = chart();
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                if (picture.pixelColor(x, y) != colour::Statistics_Chart)
                    return false;
        return true;
    }

    // window is declared after s, so it is destroyed before the record it works on.
    Record s;
    int saved = 0;
    std::unique_ptr<StatisticsWindow> window;
};

// One pixel row of the chart is about 0.009 units; the outline adds one.
constexpr double Pixel_Tolerance = 0.025;

} // namespace

// Non-negative counts get a leading blank in the place where negative ones carry their minus, so
// both line up.
TEST(StatisticsNumbers, CountsGetABlankInFrontUnlessNegative) {
    EXPECT_EQ(signed_count_text(7), QStringLiteral(" 7"));
    EXPECT_EQ(signed_count_text(0), QStringLiteral(" 0"));
    EXPECT_EQ(signed_count_text(-3), QStringLiteral("-3"));
    EXPECT_EQ(signed_count_text(Largest_Game_Count), QStringLiteral(" 9007199254740992"));
}

// Percentages round to two decimals: 12.125 gives 12.13, and 99.995 carries over to 100.00. A
// magnitude below one loses its leading zero, even after a minus (-0.5 gives -.50), and a value
// that rounds to zero shows no sign. The separator comes from the given locale, so German gives a
// comma.
TEST(StatisticsNumbers, PercentPatternDropsTheZeroBeforeTheSeparatorAndRoundsTwoDecimals) {
    const QLocale c = QLocale::c();
    const struct {
        float percent;
        const char* text;
    } cases[] = {
        {0.0f, ".00"},       {0.5f, ".50"},      {0.004f, ".00"},
        {-0.004f, ".00"},    {100.0f, "100.00"}, {12.125f, "12.13"},
        {99.995f, "100.00"}, {-25.0f, "-25.00"}, {-0.5f, "-.50"},
    };
    for (const auto& f : cases)
        EXPECT_EQ(percent_text(f.percent, c), QString::fromLatin1(f.text)) << f.percent;
    EXPECT_EQ(percent_text(33.25f, QLocale(QLocale::German)), QStringLiteral("33,25"));
}

// The second count weighs half and the third is the divisor, so one of it among one game gives 50.
// With no games the result is 0.
TEST(StatisticsNumbers, ADrawCountsHalfAndNoGamesGiveZero) {
    EXPECT_EQ(success_percent(0, 0, 0), 0.0f);
    EXPECT_EQ(success_percent(1, 0, 1), 100.0f);
    EXPECT_EQ(success_percent(0, 1, 1), 50.0f);
    EXPECT_EQ(success_percent(1, 0, 3), 100.0f / 3.0f);
}

// The C locale fixes the decimal point. With two places, 1 won of 3 shows 33.33 and 2 of 3 shows
// 66.67.
TEST_F(StatisticsWindowTest, ShowsCountsAndPercentagesAfterPainting) {
    LocaleOverride location(QLocale::c());
    const struct {
        Tally tally;
        const char* values[5];
    } cases[] = {
        {{0, 0, 0}, {" 0", " 0", " 0", " 0", ".00"}},
        {{1, 0, 0}, {" 1", " 0", " 0", " 1", "100.00"}},
        {{0, 0, 1}, {" 0", " 0", " 1", " 1", "50.00"}},
        {{1, 2, 0}, {" 1", " 2", " 0", " 3", "33.33"}},
        {{2, 1, 0}, {" 2", " 1", " 0", " 3", "66.67"}},
        {{7, 0, 0}, {" 7", " 0", " 0", " 7", "100.00"}},
        {{0, 3, 0}, {" 0", " 3", " 0", " 3", ".00"}},
    };
    for (const auto& f : cases) {
        reveal(f.tally);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(count_label_text(i), QString::fromLatin1(f.values[i]))
                << f.tally.won << "/" << f.tally.lost << "/" << f.tally.drawn << " label " << i;
    }
}

// Leaving the inner block restores the default that was current before German. The English
// repaint, with the same tally, shows that every paint formats the percentage anew with the
// current default.
TEST_F(StatisticsWindowTest, PercentageUsesTheUsersDecimalSeparator) {
    {
        LocaleOverride location{QLocale(QLocale::German)};
        reveal({0, 0, 0});
        EXPECT_EQ(count_label_text(4), QStringLiteral(",00"));
        reveal({1, 2, 0});
        EXPECT_EQ(count_label_text(4), QStringLiteral("33,33"));
    }
    LocaleOverride location{QLocale(QLocale::English)};
    window->repaint();
    EXPECT_EQ(count_label_text(4), QStringLiteral("33.33"));
}

// The stored total of 99 disagrees with 3 + 2 + 1. Painting writes 6 back into the record, while
// constructing the window does not.
TEST_F(StatisticsWindowTest, ATotalThatIsNotTheSumIsReplacedAtTheFirstPaint) {
    s.gewonnene_partien = 3;
    s.verlorene_partien = 2;
    s.remis_partien = 1;
    s.gesamte_partien = 99;
    EXPECT_EQ(s.gesamte_partien, 99) << "creating the window alone changes nothing";
    reveal({3, 2, 1});
    EXPECT_EQ(s.gesamte_partien, 6);
    EXPECT_EQ(count_label_text(3), QStringLiteral(" 6"));
}

// Any tally with games leaves each box its outline at y = 0; no games leave no pixel but the
// background.
TEST_F(StatisticsWindowTest, NoGamesLeaveOnlyTheChartBackground) {
    reveal({0, 0, 0});
    EXPECT_TRUE(only_background());
}

// Each height is that outcome's share of all games, so 2/1/1 gives 0.5, 0.25 and 0.25. The probed
// columns sit at x 0.55, 1.45 and 2.5 in chart units.
TEST_F(StatisticsWindowTest, BarHeightsAreTheShareOfEachOutcome) {
    const struct {
        Tally tally;
        double red, blue, black;
    } cases[] = {
        {{1, 0, 0}, 1.0, 0.0, 0.0},         {{0, 0, 1}, 0.0, 0.0, 1.0},
        {{0, 1, 0}, 0.0, 1.0, 0.0},         {{2, 1, 1}, 0.5, 0.25, 0.25},
        {{1, 2, 0}, 1.0 / 3, 2.0 / 3, 0.0},
    };
    for (const auto& f : cases) {
        SCOPED_TRACE(testing::Message()
                     << f.tally.won << "/" << f.tally.lost << "/" << f.tally.drawn);
        reveal(f.tally);
        // Columns where no scale line crosses the bar below its top.
        const auto red = bar_top(0.55, colour::Bar_Won);
        const auto blue = bar_top(1.45, colour::Bar_Lost);
        if (f.red > 0) {
            ASSERT_TRUE(red);
            EXPECT_NEAR(*red, f.red, Pixel_Tolerance);
        } else {
            EXPECT_FALSE(red) << "a bar of zero height shows only its outline";
        }
        if (f.blue > 0) {
            ASSERT_TRUE(blue);
            EXPECT_NEAR(*blue, f.blue, Pixel_Tolerance);
        } else {
            EXPECT_FALSE(blue);
        }
        // The drawn bar is black like the outlines: its top is the first
        // dark pixel in a column no scale line reaches.
        const auto black = bar_top(2.5, colour::Bar_Drawn);
        ASSERT_TRUE(black) << "every box has at least its outline on y = 0";
        EXPECT_NEAR(*black, f.black, Pixel_Tolerance);
        // A drawn bar must be filled halfway up. With no drawn games, a point at 0.1 must show the
        // background, proving only the outline at y = 0 was drawn.
        const double inner = f.black > 0 ? f.black / 2 : 0.1;
        EXPECT_EQ(chart().pixelColor(device_point(2.5, inner)),
                  f.black > 0 ? colour::Bar_Drawn : colour::Statistics_Chart);
    }
}

// Replaces the fixture's window with one whose save callback writes the data file into a temporary
// directory.
TEST_F(StatisticsWindowTest, ClearCommandZeroesSavesAndShowsAtOnce) {
    QTemporaryDir dir;
    DataFile file(dir.path(), [](const RecordNotice&) {});
    s.Punkte = -5;
    window = std::make_unique<StatisticsWindow>(nullptr, s, test::commands_on(s),
                                                [&] { file.Datei_Schreiben(s); });
    reveal({4, 1, 2});
    ASSERT_FALSE(only_background());

    window->cmd_loeschen()->click();

    QFile f(QDir(dir.path()).filePath(DataFile::File_Name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Clearing zeroes the four counters and the points but keeps stake 30 and credit 4200. The
    // file holds them in the seven-line CR LF form.
    EXPECT_EQ(f.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n30\r\n4200\r\n0\r\n"));
    EXPECT_EQ(s, (Record{0, 0, 0, 0, 30, 4200, 0}));
    // Without waiting for a paint: labels and chart are already cleared.
    EXPECT_EQ(count_label_text(0), QStringLiteral(" 0"));
    EXPECT_EQ(count_label_text(3), QStringLiteral(" 0"));
    // Only the length and the trailing zeros are checked, so the percentage passes with whatever
    // decimal separator the default locale uses.
    EXPECT_TRUE(count_label_text(4).endsWith(QStringLiteral("00")) &&
                count_label_text(4).size() == 3)
        << count_label_text(4).toStdString();
    EXPECT_TRUE(only_background());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(StatisticsWindowTest, OkHidesTheWindowAndEndsAModalShow) {
    bool over = false;
    // OK neither saves nor destroys the window. The show_modal callback runs from a later event,
    // so right after the click it has not run yet.
    show_modal(window.get(), [&over] { over = true; });
    EXPECT_EQ(QApplication::activeModalWidget(), window.get());
    window->cmd_OK()->click();
    EXPECT_FALSE(window->isVisible());
    // The end of the showing is reported from the event loop.
    EXPECT_FALSE(over);
    QApplication::processEvents();
    EXPECT_TRUE(over);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(saved, 0);
}

TEST_F(StatisticsWindowTest, LayoutFollowsTheDesign) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Statistik"));
    // Geometries are given in twips and converted by the draw helpers. The first four rows are
    // bold at 9.75 points and the percentage row is plain at 8.25. lbl_Spiele counts from 1 while
    // lbl_Anzahl counts from 0.
    EXPECT_EQ(window->size(), draw::twips_size(5265, 2325));
    const char* texts[] = {"gewonnen:", "verloren:", "remis:", "Spiele:", "Prozent:"};
    const int top[] = {120, 360, 600, 960, 1440};
    const QColor left[] = {colour::Statistics_Won, colour::Statistics_Lost, colour::Text,
                           colour::Statistics_Games, colour::Text};
    const QColor right[] = {colour::Statistics_Won, colour::Statistics_Lost, colour::Text,
                            colour::Statistics_Total, colour::Text};
    for (int i = 0; i < 5; ++i) {
        QLabel* games_label = window->lbl_Spiele(i + 1);
        QLabel* amount = window->lbl_Anzahl(i);
        EXPECT_EQ(games_label->text(), QString::fromUtf8(texts[i]));
        EXPECT_EQ(games_label->geometry(), draw::twips_rect(120, top[i], 1095, 255));
        EXPECT_EQ(amount->geometry(), draw::twips_rect(1320, top[i], 735, 255));
        EXPECT_TRUE(amount->alignment() & Qt::AlignRight);
        EXPECT_EQ(games_label->font().bold(), i < 4);
        EXPECT_EQ(amount->font().bold(), i < 4);
        EXPECT_DOUBLE_EQ(games_label->font().pointSizeF(), i < 4 ? 9.75 : 8.25);
        EXPECT_EQ(games_label->palette().color(QPalette::WindowText), left[i]);
        EXPECT_EQ(amount->palette().color(QPalette::WindowText), right[i]);
    }
    EXPECT_EQ(window->Line1()->geometry().top(), draw::to_px(1320));
    EXPECT_EQ(window->cmd_OK()->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(window->cmd_OK()->font().bold());
    EXPECT_EQ(window->cmd_OK()->geometry(), draw::twips_rect(120, 1680, 1095, 495));
    EXPECT_EQ(window->cmd_loeschen()->text(), QStringLiteral("&Löschen"));
    EXPECT_FALSE(window->cmd_loeschen()->font().bold());
    EXPECT_EQ(window->cmd_loeschen()->geometry(), draw::twips_rect(1320, 1680, 855, 495));
    EXPECT_EQ(window->Bild()->geometry(), draw::twips_rect(2280, 120, 2895, 2055));
}

// Every control inside the client area, none covering another except where
// the layout stacks them closer than their height: the first three rows of
// the table, and the percentage row over the two buttons.
TEST_F(StatisticsWindowTest, ControlsStayInsideTheClientAreaApartAndReadable) {
    reveal({3, 2, 1});
    std::vector<QWidget*> controls = {window->Line1(), window->cmd_OK(), window->cmd_loeschen(),
                                      window->Bild()};
    for (int i = 0; i < 5; ++i) {
        controls.push_back(window->lbl_Spiele(i + 1));
        controls.push_back(window->lbl_Anzahl(i));
    }
    test::expect_inside_area(controls, window.get(), window->rect());
    // These pairs may overlap: neighbouring labels of the first three rows in both columns, and
    // each percentage label with the button beneath it.
    std::set<std::pair<const QWidget*, const QWidget*>> stacked;
    for (int i = 0; i < 2; ++i) {
        stacked.insert({window->lbl_Spiele(i + 1), window->lbl_Spiele(i + 2)});
        stacked.insert({window->lbl_Anzahl(i), window->lbl_Anzahl(i + 1)});
    }
    stacked.insert({window->lbl_Spiele(5), window->cmd_OK()});
    stacked.insert({window->lbl_Anzahl(4), window->cmd_loeschen()});
    test::expect_no_overlap(controls, window.get(), stacked);
    for (int i = 0; i < 5; ++i) {
        test::expect_text_fits(window->lbl_Spiele(i + 1));
        test::expect_text_fits(window->lbl_Anzahl(i));
    }
}

TEST_F(StatisticsWindowTest, FocusStartsOnOkAndTabsToClearThenTheChart) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), window->cmd_OK());

    // The next widgets in the focus chain that Tab stops at.
    auto following = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(following(window->cmd_OK()), window->cmd_loeschen());
    EXPECT_EQ(following(window->cmd_loeschen()), window->Bild());
    EXPECT_EQ(following(window->Bild()), window->cmd_OK());
}

TEST_F(StatisticsWindowTest, PlacedLeftOfTheMainWindowAtItsTop) {
    QWidget main_window;
    main_window.move(400, 120);
    // The expected x is the main window's x less 2700 twips in pixels; the expected y is the main
    // window's top.
    auto* secondary = new StatisticsWindow(&main_window, s, test::commands_on(s), {});
    place_left_of_main_window(secondary, &main_window);
    EXPECT_EQ(secondary->pos(), QPoint(400 - draw::to_px(2700), 120));
}
