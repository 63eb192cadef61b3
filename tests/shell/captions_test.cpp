// The caption table, and the windows captioning themselves from it: at
// creation from the design column, at the language switch from the column of
// the new language, in the switch's order.

#include "main_window_fixture.h"

#include "records/statistics_window.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "stakes/money_window.h"
#include "windows/captions.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tamblor {
namespace {

using test::MainWindowTest;

QString U(const char* text) {
    return QString::fromUtf8(text);
}

std::vector<Ziel> Alle_Ziele() {
    std::vector<Ziel> ziele;
    for (const Beschriftungszeile& zeile : Beschriftungstabelle)
        ziele.push_back(zeile.ziel);
    return ziele;
}

TEST(CaptionTable, ListsEveryTargetOnceInTheOrderOfTheSwitch) {
    std::set<Ziel> gesehen;
    for (std::size_t i = 0; i < Beschriftungstabelle.size(); ++i) {
        const Beschriftungszeile& zeile = Beschriftungstabelle[i];
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(zeile.ziel, static_cast<Ziel>(i));
        EXPECT_TRUE(gesehen.insert(zeile.ziel).second);
        EXPECT_EQ(&Zeile_Von(zeile.ziel), &zeile);
        for (const char* text : {zeile.entwurf, zeile.deutsch, zeile.englisch}) {
            ASSERT_NE(text, nullptr);
            EXPECT_STRNE(text, "");
        }
    }
    EXPECT_EQ(Beschriftungstabelle[0].ziel, Ziel::mnu_Spiel);
    EXPECT_EQ(Beschriftungstabelle[24].ziel, Ziel::lbl_Meldungen);
    // The entries beyond the design come after its 25 steps.
    EXPECT_EQ(Beschriftungstabelle[25].ziel, Ziel::mnu_Tipp);
    EXPECT_EQ(Beschriftungstabelle[26].ziel, Ziel::mnu_Vorfuehren);
}

struct Step_Texts {
    int schritt;
    Ziel ziel;
    const char* deutsch;
    const char* englisch;
};

TEST(CaptionTable, HoldsTheSwitchTextsAtTheirSteps) {
    const Step_Texts faelle[] = {
        {1, Ziel::mnu_Spiel, "&Spiel", "&game"},
        {3, Ziel::mnu_exit, "&Beenden", "&exit"},
        {7, Ziel::mnu_NerikWuerfel, "&Nerik'sche Würfel", "&Nerik'ian Dice"},
        {8, Ziel::mnu_Sprache, "&englisch", "&german"},
        {9, Ziel::mnu_Geld, "&Geld", "&Money"},
        {10, Ziel::frm_Statistik, "Statistik", "statistics"},
        {11, Ziel::lbl_Spiele_1, "gewonnen", "won"},
        {13, Ziel::lbl_Spiele_3, "remis", "remis"},
        {14, Ziel::lbl_Spiele_4, "Spiele", "total"},
        {16, Ziel::cmd_loeschen, "&löschen", "&Clear"},
        {17, Ziel::frm_Regeln, "Regeln", "rules"},
        {18, Ziel::frm_KDX, "Nerik'sche Würfel", "Nerik'ian Dice"},
        {19, Ziel::mnu_GeldRegeln, "&Spiel-Regeln", "&game-rules"},
        {23, Ziel::cmd_Loeschen, "Löschen", "clear"},
        {24, Ziel::cmd_Wuerfeln, "Würfeln", "Throw Dice"},
        {25, Ziel::lbl_Meldungen, "Würfeln Sie endlich", "Play Dice"},
        {26, Ziel::mnu_Tipp, "&Tipp", "&hint"},
        {27, Ziel::mnu_Vorfuehren, "&Vorführen", "&demo"},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schritt);
        const Beschriftungszeile& zeile = Beschriftungstabelle[fall.schritt - 1];
        EXPECT_EQ(zeile.ziel, fall.ziel);
        EXPECT_EQ(U(zeile.deutsch), U(fall.deutsch));
        EXPECT_EQ(U(zeile.englisch), U(fall.englisch));
    }
}

TEST(CaptionTable, ChoosesTheColumnAndDecodesUmlauts) {
    EXPECT_EQ(Beschriftungstext(Ziel::cmd_loeschen, Fassung::Entwurf),
              QStringLiteral("&L\u00f6schen"));
    EXPECT_EQ(Beschriftungstext(Ziel::cmd_loeschen, Fassung::Deutsch),
              QStringLiteral("&l\u00f6schen"));
    EXPECT_EQ(Beschriftungstext(Ziel::cmd_loeschen, Fassung::Englisch), QStringLiteral("&Clear"));
    EXPECT_EQ(Sprachfassung(true), Fassung::Deutsch);
    EXPECT_EQ(Sprachfassung(false), Fassung::Englisch);
}

TEST(CaptionTable, DesignDiffersFromTheSwitchOnlyWhereTheWindowsAreDesignedSo) {
    const std::pair<Ziel, const char*> abweichend[] = {
        {Ziel::mnu_exit, "&beenden"},      {Ziel::lbl_Spiele_1, "gewonnen:"},
        {Ziel::lbl_Spiele_2, "verloren:"}, {Ziel::lbl_Spiele_3, "remis:"},
        {Ziel::lbl_Spiele_4, "Spiele:"},   {Ziel::lbl_Spiele_5, "Prozent:"},
        {Ziel::cmd_loeschen, "&Löschen"},  {Ziel::lbl_Meldungen, "Meldungen"},
    };
    std::set<Ziel> abweichende;
    for (const auto& [ziel, entwurf] : abweichend) {
        SCOPED_TRACE(entwurf);
        abweichende.insert(ziel);
        EXPECT_EQ(Beschriftungstext(ziel, Fassung::Entwurf), U(entwurf));
        EXPECT_NE(Beschriftungstext(ziel, Fassung::Entwurf),
                  Beschriftungstext(ziel, Fassung::Deutsch));
    }
    // Everything else is designed as the switch writes it in German, so a
    // switch back to German changes nothing else.
    for (Ziel ziel : Alle_Ziele()) {
        if (abweichende.count(ziel))
            continue;
        SCOPED_TRACE(Zeile_Von(ziel).deutsch);
        EXPECT_EQ(Beschriftungstext(ziel, Fassung::Entwurf),
                  Beschriftungstext(ziel, Fassung::Deutsch));
    }
}

TEST(CaptionTable, MenuCaptionsCarryOneAccessKeyInEveryColumn) {
    const Ziel menues[] = {Ziel::mnu_Spiel,        Ziel::mnu_neu,       Ziel::mnu_exit,
                           Ziel::mnu_Optionen,     Ziel::mnu_Statistik, Ziel::mnu_Regeln,
                           Ziel::mnu_NerikWuerfel, Ziel::mnu_Sprache,   Ziel::mnu_Geld,
                           Ziel::mnu_GeldRegeln,   Ziel::cmd_loeschen,  Ziel::mnu_Tipp,
                           Ziel::mnu_Vorfuehren};
    for (Ziel ziel : menues) {
        for (Fassung fassung : {Fassung::Entwurf, Fassung::Deutsch, Fassung::Englisch}) {
            const QString text = Beschriftungstext(ziel, fassung);
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(text.count(QLatin1Char('&')), 1);
            EXPECT_TRUE(text.startsWith(QLatin1Char('&')));
            EXPECT_TRUE(text.size() > 1 && text.at(1).isLetter());
        }
    }
}

TEST(CaptionTable, TextsStayInTheLatin1Repertoire) {
    for (Ziel ziel : Alle_Ziele()) {
        for (Fassung fassung : {Fassung::Entwurf, Fassung::Deutsch, Fassung::Englisch}) {
            const QString text = Beschriftungstext(ziel, fassung);
            SCOPED_TRACE(text.toStdString());
            for (QChar c : text)
                EXPECT_LE(c.unicode(), 0xFF);
        }
    }
}

// What the control of a target shows; referring to a secondary window
// creates it.
QString Angezeigt(HauptFenster& f, Ziel ziel) {
    switch (ziel) {
    case Ziel::mnu_Spiel:
        return f.mnu_Spiel()->text();
    case Ziel::mnu_neu:
        return f.mnu_neu()->text();
    case Ziel::mnu_exit:
        return f.mnu_exit()->text();
    case Ziel::mnu_Optionen:
        return f.mnu_Optionen()->text();
    case Ziel::mnu_Statistik:
        return f.mnu_Statistik()->text();
    case Ziel::mnu_Regeln:
        return f.mnu_Regeln()->text();
    case Ziel::mnu_NerikWuerfel:
        return f.mnu_NerikWuerfel()->text();
    case Ziel::mnu_Sprache:
        return f.mnu_Sprache()->text();
    case Ziel::mnu_Geld:
        return f.mnu_Geld()->text();
    case Ziel::frm_Statistik:
        return f.frm_Statistik().windowTitle();
    case Ziel::lbl_Spiele_1:
        return f.frm_Statistik().lbl_Spiele(1)->text();
    case Ziel::lbl_Spiele_2:
        return f.frm_Statistik().lbl_Spiele(2)->text();
    case Ziel::lbl_Spiele_3:
        return f.frm_Statistik().lbl_Spiele(3)->text();
    case Ziel::lbl_Spiele_4:
        return f.frm_Statistik().lbl_Spiele(4)->text();
    case Ziel::lbl_Spiele_5:
        return f.frm_Statistik().lbl_Spiele(5)->text();
    case Ziel::cmd_loeschen:
        return f.frm_Statistik().cmd_loeschen()->text();
    case Ziel::frm_Regeln:
        return f.frm_Regeln().windowTitle();
    case Ziel::frm_KDX:
        return f.frm_KDX().windowTitle();
    case Ziel::mnu_GeldRegeln:
        return f.frm_Geld().mnu_GeldRegeln()->text();
    case Ziel::lbl_Einsatz:
        return f.frm_Geld().lbl_Einsatz()->text();
    case Ziel::lbl_Kredit:
        return f.frm_Geld().lbl_Kredit()->text();
    case Ziel::cmd_Einsatz:
        return f.frm_Geld().cmd_Einsatz()->text();
    case Ziel::cmd_Loeschen:
        return f.frm_Geld().cmd_Loeschen()->text();
    case Ziel::cmd_Wuerfeln:
        return f.cmd_Wuerfeln()->text();
    case Ziel::lbl_Meldungen:
        return f.lbl_Meldungen()->text();
    case Ziel::mnu_Tipp:
        return f.mnu_Tipp()->text();
    case Ziel::mnu_Vorfuehren:
        return f.mnu_Vorfuehren()->text();
    }
    return {};
}

// Every target shows the given column; the message line is left out, since
// the opening message replaces its caption at once.
void Erwarte_Fassung(HauptFenster& f, Fassung fassung) {
    for (Ziel ziel : Alle_Ziele()) {
        if (ziel == Ziel::lbl_Meldungen)
            continue;
        SCOPED_TRACE(Zeile_Von(ziel).entwurf);
        EXPECT_EQ(Angezeigt(f, ziel), Beschriftungstext(ziel, fassung));
    }
}

using CaptionsOfTheWindows = MainWindowTest;

TEST_F(CaptionsOfTheWindows, EveryWindowIsCreatedWithTheDesignColumn) {
    Erwarte_Fassung(*fenster, Fassung::Entwurf);
}

TEST_F(CaptionsOfTheWindows, EachSwitchWritesTheColumnOfTheNewLanguage) {
    fenster->Sprache_Wechseln();
    Erwarte_Fassung(*fenster, Fassung::Englisch);
    EXPECT_EQ(fenster->lbl_Meldungen()->text(), "Play dice");
    fenster->Sprache_Wechseln();
    Erwarte_Fassung(*fenster, Fassung::Deutsch);
    fenster->Sprache_Wechseln();
    Erwarte_Fassung(*fenster, Fassung::Englisch);
}

TEST_F(CaptionsOfTheWindows, SwitchCreatesTheMissingWindowsInTheOrderOfItsSteps) {
    struct Fall {
        const char* name;
        std::function<void(HauptFenster&)> vorher; // windows referred to first
        std::vector<const char*> erwartet;         // the window list afterwards
    };
    const Fall faelle[] = {
        {"none before",
         [](HauptFenster&) {},
         {"frm_Tamblor", "frm_Statistik", "frm_Regeln", "frm_KDX", "frm_Geld"}},
        {"money window before",
         [](HauptFenster& f) { f.frm_Geld(); },
         {"frm_Tamblor", "frm_Geld", "frm_Statistik", "frm_Regeln", "frm_KDX"}},
        {"dice information and rules before",
         [](HauptFenster& f) {
             f.frm_KDX();
             f.frm_Regeln();
         },
         {"frm_Tamblor", "frm_KDX", "frm_Regeln", "frm_Statistik", "frm_Geld"}},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        TearDown();
        SetUp();
        fall.vorher(*fenster);
        fenster->Sprache_Wechseln();
        std::vector<std::string> namen;
        for (QWidget* w : fenster->Fenster().existing())
            namen.push_back(w->objectName().toStdString());
        EXPECT_EQ(namen, std::vector<std::string>(fall.erwartet.begin(), fall.erwartet.end()));
    }
}

TEST_F(CaptionsOfTheWindows, AWindowCreatedAnewAfterASwitchShowsItsDesign) {
    fenster->Sprache_Wechseln();
    const std::pair<Ziel, std::function<QWidget*(HauptFenster&)>> faelle[] = {
        {Ziel::cmd_loeschen, [](HauptFenster& f) { return &f.frm_Statistik(); }},
        {Ziel::frm_Regeln, [](HauptFenster& f) { return &f.frm_Regeln(); }},
        {Ziel::frm_KDX, [](HauptFenster& f) { return &f.frm_KDX(); }},
        {Ziel::cmd_Einsatz, [](HauptFenster& f) { return &f.frm_Geld(); }},
    };
    for (const auto& [ziel, fenster_von] : faelle) {
        SCOPED_TRACE(Zeile_Von(ziel).entwurf);
        ASSERT_EQ(Angezeigt(*fenster, ziel), Beschriftungstext(ziel, Fassung::Englisch));
        // The close box destroys the window; the next reference creates it.
        fenster_von(*fenster)->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Angezeigt(*fenster, ziel), Beschriftungstext(ziel, Fassung::Entwurf));
    }
}

} // namespace
} // namespace tamblor
