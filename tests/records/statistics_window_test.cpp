#include "draw/colours.h"
#include "draw/twips.h"
#include "records/data_file.h"
#include "records/statistics_numbers.h"
#include "records/statistics_window.h"
#include "support/layout_checks.h"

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
class Ortsschema {
public:
    explicit Ortsschema(const QLocale& ort) : m_vorher(QLocale()) { QLocale::setDefault(ort); }
    ~Ortsschema() { QLocale::setDefault(m_vorher); }

private:
    QLocale m_vorher;
};

struct Bilanz {
    Partienzahl gewonnen, verloren, remis;
};

class StatisticsWindow : public testing::Test {
protected:
    StatisticsWindow() {
        s.Einsatz = 30;
        s.Kredit = 4200;
        fenster = std::make_unique<StatistikFenster>(nullptr, s, [this] { ++gespeichert; });
    }

    void Zeigen(const Bilanz& b) {
        s.gewonnene_partien = b.gewonnen;
        s.verlorene_partien = b.verloren;
        s.remis_partien = b.remis;
        fenster->show();
        QCoreApplication::processEvents();
        fenster->grab(); // paints the window and the chart now
    }

    QString Wert(int i) { return fenster->lbl_Anzahl(i)->text(); }

    // The chart's picture in device pixels.
    const QImage& Diagramm() { return fenster->Bild()->flaeche().Bild(); }

    QPoint Geraetepunkt(double x, double y) {
        const draw::Flaeche& f = fenster->Bild()->flaeche();
        const QPointF p = f.Nach_Pixel(x, y) * f.Dpr();
        return QPoint(static_cast<int>(p.x()), static_cast<int>(p.y()));
    }

    // The top of the bar of colour `farbe` in the pixel column at chart
    // position x, in chart units; nothing when the column holds no pixel
    // of that colour.
    std::optional<double> Balkenoberkante(double x, const QColor& farbe) {
        const QImage& bild = Diagramm();
        const int spalte = Geraetepunkt(x, 0).x();
        for (int zeile = 0; zeile < bild.height(); ++zeile)
            if (bild.pixelColor(spalte, zeile) == farbe) {
                const draw::Flaeche& f = fenster->Bild()->flaeche();
                return f.Nach_Einheiten(QPointF(spalte, zeile) / f.Dpr()).y();
            }
        return std::nullopt;
    }

    bool Nur_Hintergrund() {
        const QImage& bild = Diagramm();
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x)
                if (bild.pixelColor(x, y) != farbe::Statistik_Diagramm)
                    return false;
        return true;
    }

    Spielstand s;
    int gespeichert = 0;
    std::unique_ptr<StatistikFenster> fenster;
};

// One pixel row of the chart is about 0.009 units; the outline adds one.
constexpr double Pixeltoleranz = 0.025;

} // namespace

TEST(StatisticsNumbers, CountsGetABlankInFrontUnlessNegative) {
    EXPECT_EQ(Mit_Vorzeichenstelle(7), QStringLiteral(" 7"));
    EXPECT_EQ(Mit_Vorzeichenstelle(0), QStringLiteral(" 0"));
    EXPECT_EQ(Mit_Vorzeichenstelle(-3), QStringLiteral("-3"));
    EXPECT_EQ(Mit_Vorzeichenstelle(Groesste_Partienzahl), QStringLiteral(" 9007199254740992"));
}

TEST(StatisticsNumbers, PercentPatternDropsTheZeroBeforeTheSeparatorAndRoundsTwoDecimals) {
    const QLocale c = QLocale::c();
    const struct {
        float prozent;
        const char* text;
    } faelle[] = {
        {0.0f, ".00"},       {0.5f, ".50"},      {0.004f, ".00"},
        {-0.004f, ".00"},    {100.0f, "100.00"}, {12.125f, "12.13"},
        {99.995f, "100.00"}, {-25.0f, "-25.00"}, {-0.5f, "-.50"},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Prozent_Text(f.prozent, c), QString::fromLatin1(f.text)) << f.prozent;
    EXPECT_EQ(Prozent_Text(33.25f, QLocale(QLocale::German)), QStringLiteral("33,25"));
}

TEST(StatisticsNumbers, ADrawCountsHalfAndNoGamesGiveZero) {
    EXPECT_EQ(Erfolgsprozent(0, 0, 0), 0.0f);
    EXPECT_EQ(Erfolgsprozent(1, 0, 1), 100.0f);
    EXPECT_EQ(Erfolgsprozent(0, 1, 1), 50.0f);
    EXPECT_EQ(Erfolgsprozent(1, 0, 3), 100.0f / 3.0f);
}

TEST_F(StatisticsWindow, ShowsCountsAndPercentagesAfterPainting) {
    Ortsschema ort(QLocale::c());
    const struct {
        Bilanz bilanz;
        const char* werte[5];
    } faelle[] = {
        {{0, 0, 0}, {" 0", " 0", " 0", " 0", ".00"}},
        {{1, 0, 0}, {" 1", " 0", " 0", " 1", "100.00"}},
        {{0, 0, 1}, {" 0", " 0", " 1", " 1", "50.00"}},
        {{1, 2, 0}, {" 1", " 2", " 0", " 3", "33.33"}},
        {{2, 1, 0}, {" 2", " 1", " 0", " 3", "66.67"}},
        {{7, 0, 0}, {" 7", " 0", " 0", " 7", "100.00"}},
        {{0, 3, 0}, {" 0", " 3", " 0", " 3", ".00"}},
    };
    for (const auto& f : faelle) {
        Zeigen(f.bilanz);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Wert(i), QString::fromLatin1(f.werte[i]))
                << f.bilanz.gewonnen << "/" << f.bilanz.verloren << "/" << f.bilanz.remis
                << " label " << i;
    }
}

TEST_F(StatisticsWindow, PercentageUsesTheUsersDecimalSeparator) {
    {
        Ortsschema ort{QLocale(QLocale::German)};
        Zeigen({0, 0, 0});
        EXPECT_EQ(Wert(4), QStringLiteral(",00"));
        Zeigen({1, 2, 0});
        EXPECT_EQ(Wert(4), QStringLiteral("33,33"));
    }
    Ortsschema ort{QLocale(QLocale::English)};
    fenster->repaint();
    EXPECT_EQ(Wert(4), QStringLiteral("33.33"));
}

TEST_F(StatisticsWindow, ATotalThatIsNotTheSumIsReplacedAtTheFirstPaint) {
    s.gewonnene_partien = 3;
    s.verlorene_partien = 2;
    s.remis_partien = 1;
    s.gesamte_partien = 99;
    EXPECT_EQ(s.gesamte_partien, 99) << "creating the window alone changes nothing";
    Zeigen({3, 2, 1});
    EXPECT_EQ(s.gesamte_partien, 6);
    EXPECT_EQ(Wert(3), QStringLiteral(" 6"));
}

TEST_F(StatisticsWindow, NoGamesLeaveOnlyTheChartBackground) {
    Zeigen({0, 0, 0});
    EXPECT_TRUE(Nur_Hintergrund());
}

TEST_F(StatisticsWindow, BarHeightsAreTheShareOfEachOutcome) {
    const struct {
        Bilanz bilanz;
        double rot, blau, schwarz;
    } faelle[] = {
        {{1, 0, 0}, 1.0, 0.0, 0.0},         {{0, 0, 1}, 0.0, 0.0, 1.0},
        {{0, 1, 0}, 0.0, 1.0, 0.0},         {{2, 1, 1}, 0.5, 0.25, 0.25},
        {{1, 2, 0}, 1.0 / 3, 2.0 / 3, 0.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message()
                     << f.bilanz.gewonnen << "/" << f.bilanz.verloren << "/" << f.bilanz.remis);
        Zeigen(f.bilanz);
        // Columns where no scale line crosses the bar below its top.
        const auto rot = Balkenoberkante(0.55, farbe::Balken_Gewonnen);
        const auto blau = Balkenoberkante(1.45, farbe::Balken_Verloren);
        if (f.rot > 0) {
            ASSERT_TRUE(rot);
            EXPECT_NEAR(*rot, f.rot, Pixeltoleranz);
        } else {
            EXPECT_FALSE(rot) << "a bar of zero height shows only its outline";
        }
        if (f.blau > 0) {
            ASSERT_TRUE(blau);
            EXPECT_NEAR(*blau, f.blau, Pixeltoleranz);
        } else {
            EXPECT_FALSE(blau);
        }
        // The drawn bar is black like the outlines: its top is the first
        // dark pixel in a column no scale line reaches.
        const auto schwarz = Balkenoberkante(2.5, farbe::Balken_Remis);
        ASSERT_TRUE(schwarz) << "every box has at least its outline on y = 0";
        EXPECT_NEAR(*schwarz, f.schwarz, Pixeltoleranz);
        const double innen = f.schwarz > 0 ? f.schwarz / 2 : 0.1;
        EXPECT_EQ(Diagramm().pixelColor(Geraetepunkt(2.5, innen)),
                  f.schwarz > 0 ? farbe::Balken_Remis : farbe::Statistik_Diagramm);
    }
}

TEST_F(StatisticsWindow, ClearCommandZeroesSavesAndShowsAtOnce) {
    QTemporaryDir dir;
    Datendatei datei(dir.path(), [](const RecordNotice&) {});
    s.Punkte = -5;
    fenster = std::make_unique<StatistikFenster>(nullptr, s, [&] { datei.Datei_Schreiben(s); });
    Zeigen({4, 1, 2});
    ASSERT_FALSE(Nur_Hintergrund());

    fenster->cmd_loeschen()->click();

    QFile f(QDir(dir.path()).filePath(Datendatei::Dateiname));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("0\r\n0\r\n0\r\n0\r\n30\r\n4200\r\n0\r\n"));
    EXPECT_EQ(Aus_Zustand(s), (Datensatz{0, 0, 0, 0, 30, 4200, 0}));
    // Without waiting for a paint: labels and chart are already cleared.
    EXPECT_EQ(Wert(0), QStringLiteral(" 0"));
    EXPECT_EQ(Wert(3), QStringLiteral(" 0"));
    EXPECT_TRUE(Wert(4).endsWith(QStringLiteral("00")) && Wert(4).size() == 3)
        << Wert(4).toStdString();
    EXPECT_TRUE(Nur_Hintergrund());
    EXPECT_TRUE(fenster->isVisible());
}

TEST_F(StatisticsWindow, OkHidesTheWindowAndEndsAModalShow) {
    bool vorbei = false;
    show_modal(fenster.get(), [&vorbei] { vorbei = true; });
    EXPECT_EQ(QApplication::activeModalWidget(), fenster.get());
    fenster->cmd_OK()->click();
    EXPECT_FALSE(fenster->isVisible());
    // The end of the showing is reported from the event loop.
    EXPECT_FALSE(vorbei);
    QApplication::processEvents();
    EXPECT_TRUE(vorbei);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(gespeichert, 0);
}

TEST_F(StatisticsWindow, LayoutFollowsTheDesign) {
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Statistik"));
    EXPECT_EQ(fenster->size(), draw::Twips_Groesse(5265, 2325));
    const char* texte[] = {"gewonnen:", "verloren:", "remis:", "Spiele:", "Prozent:"};
    const int oben[] = {120, 360, 600, 960, 1440};
    const QColor links[] = {farbe::Statistik_Gewonnen, farbe::Statistik_Verloren, farbe::Text,
                            farbe::Statistik_Spiele, farbe::Text};
    const QColor rechts[] = {farbe::Statistik_Gewonnen, farbe::Statistik_Verloren, farbe::Text,
                             farbe::Statistik_Gesamt, farbe::Text};
    for (int i = 0; i < 5; ++i) {
        QLabel* spiele = fenster->lbl_Spiele(i + 1);
        QLabel* anzahl = fenster->lbl_Anzahl(i);
        EXPECT_EQ(spiele->text(), QString::fromUtf8(texte[i]));
        EXPECT_EQ(spiele->geometry(), draw::Twips_Rechteck(120, oben[i], 1095, 255));
        EXPECT_EQ(anzahl->geometry(), draw::Twips_Rechteck(1320, oben[i], 735, 255));
        EXPECT_TRUE(anzahl->alignment() & Qt::AlignRight);
        EXPECT_EQ(spiele->font().bold(), i < 4);
        EXPECT_EQ(anzahl->font().bold(), i < 4);
        EXPECT_DOUBLE_EQ(spiele->font().pointSizeF(), i < 4 ? 9.75 : 8.25);
        EXPECT_EQ(spiele->palette().color(QPalette::WindowText), links[i]);
        EXPECT_EQ(anzahl->palette().color(QPalette::WindowText), rechts[i]);
    }
    EXPECT_EQ(fenster->Line1()->geometry().top(), draw::Px(1320));
    EXPECT_EQ(fenster->cmd_OK()->text(), QStringLiteral("&OK"));
    EXPECT_TRUE(fenster->cmd_OK()->font().bold());
    EXPECT_EQ(fenster->cmd_OK()->geometry(), draw::Twips_Rechteck(120, 1680, 1095, 495));
    EXPECT_EQ(fenster->cmd_loeschen()->text(), QStringLiteral("&Löschen"));
    EXPECT_FALSE(fenster->cmd_loeschen()->font().bold());
    EXPECT_EQ(fenster->cmd_loeschen()->geometry(), draw::Twips_Rechteck(1320, 1680, 855, 495));
    EXPECT_EQ(fenster->Bild()->geometry(), draw::Twips_Rechteck(2280, 120, 2895, 2055));
}

// Every control inside the client area, none covering another except where
// the layout stacks them closer than their height: the first three rows of
// the table, and the percentage row over the two buttons.
TEST_F(StatisticsWindow, ControlsStayInsideTheClientAreaApartAndReadable) {
    Zeigen({3, 2, 1});
    std::vector<QWidget*> controls = {fenster->Line1(), fenster->cmd_OK(), fenster->cmd_loeschen(),
                                      fenster->Bild()};
    for (int i = 0; i < 5; ++i) {
        controls.push_back(fenster->lbl_Spiele(i + 1));
        controls.push_back(fenster->lbl_Anzahl(i));
    }
    test::Erwarte_Im_Bereich(controls, fenster.get(), fenster->rect());
    std::set<std::pair<const QWidget*, const QWidget*>> gestapelt;
    for (int i = 0; i < 2; ++i) {
        gestapelt.insert({fenster->lbl_Spiele(i + 1), fenster->lbl_Spiele(i + 2)});
        gestapelt.insert({fenster->lbl_Anzahl(i), fenster->lbl_Anzahl(i + 1)});
    }
    gestapelt.insert({fenster->lbl_Spiele(5), fenster->cmd_OK()});
    gestapelt.insert({fenster->lbl_Anzahl(4), fenster->cmd_loeschen()});
    test::Erwarte_Keine_Ueberlappung(controls, fenster.get(), gestapelt);
    for (int i = 0; i < 5; ++i) {
        test::Erwarte_Text_Passt(fenster->lbl_Spiele(i + 1));
        test::Erwarte_Text_Passt(fenster->lbl_Anzahl(i));
    }
}

TEST_F(StatisticsWindow, FocusStartsOnOkAndTabsToClearThenTheChart) {
    fenster->show();
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster.get());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), fenster->cmd_OK());

    // The next widgets in the focus chain that Tab stops at.
    auto naechster = [](QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    EXPECT_EQ(naechster(fenster->cmd_OK()), fenster->cmd_loeschen());
    EXPECT_EQ(naechster(fenster->cmd_loeschen()), fenster->Bild());
    EXPECT_EQ(naechster(fenster->Bild()), fenster->cmd_OK());
}

TEST_F(StatisticsWindow, PlacedLeftOfTheMainWindowAtItsTop) {
    QWidget haupt;
    haupt.move(400, 120);
    auto* neben = new StatistikFenster(&haupt, s, {});
    place_left_of_main_window(neben, &haupt);
    EXPECT_EQ(neben->pos(), QPoint(400 - draw::Px(2700), 120));
}
