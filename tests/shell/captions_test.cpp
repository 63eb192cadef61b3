// The caption table of the language switch and the designed captions.

#include "shell/captions.h"

#include <gtest/gtest.h>

#include <QString>

#include <set>

namespace tamblor {
namespace {

QString U(const char* text) {
    return QString::fromUtf8(text);
}

TEST(Sprachtabelle, ListsEveryTargetOnceInTheOrderOfTheSwitch) {
    const auto& tabelle = Sprachtabelle();
    std::set<Ziel> gesehen;
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(tabelle[i].ziel, static_cast<Ziel>(i));
        EXPECT_TRUE(gesehen.insert(tabelle[i].ziel).second);
        ASSERT_NE(tabelle[i].deutsch, nullptr);
        ASSERT_NE(tabelle[i].englisch, nullptr);
        EXPECT_STRNE(tabelle[i].deutsch, "");
        EXPECT_STRNE(tabelle[i].englisch, "");
    }
    EXPECT_EQ(tabelle.front().ziel, Ziel::mnu_Spiel);
    EXPECT_EQ(tabelle.back().ziel, Ziel::lbl_Meldungen);
}

struct Erwartet {
    int schritt;
    Ziel ziel;
    const char* deutsch;
    const char* englisch;
};

TEST(Sprachtabelle, HoldsTheSwitchTextsAtTheirSteps) {
    const Erwartet faelle[] = {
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
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.schritt);
        const auto& schritt = Sprachtabelle()[fall.schritt - 1];
        EXPECT_EQ(schritt.ziel, fall.ziel);
        EXPECT_EQ(U(schritt.deutsch), U(fall.deutsch));
        EXPECT_EQ(U(schritt.englisch), U(fall.englisch));
    }
}

TEST(Sprachtext, ChoosesTheColumnByLanguageAndDecodesUmlauts) {
    EXPECT_EQ(Sprachtext(Ziel::cmd_Wuerfeln, true), QStringLiteral("W\u00fcrfeln"));
    EXPECT_EQ(Sprachtext(Ziel::cmd_Wuerfeln, false), QStringLiteral("Throw Dice"));
    EXPECT_EQ(Sprachtext(Ziel::cmd_loeschen, true), QStringLiteral("&l\u00f6schen"));
    EXPECT_EQ(Sprachtext(Sprachtabelle()[0], false), QStringLiteral("&game"));
}

TEST(Entwurfstext, DiffersFromTheSwitchWhereTheWindowsAreDesignedSo) {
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
        EXPECT_EQ(U(Entwurfstext(ziel)), U(entwurf));
        EXPECT_NE(U(Entwurfstext(ziel)), Sprachtext(ziel, true));
    }
    // Everything else is designed as the switch writes it in German, so a
    // switch back to German changes nothing else.
    for (const auto& schritt : Sprachtabelle()) {
        if (abweichende.count(schritt.ziel))
            continue;
        SCOPED_TRACE(schritt.deutsch);
        EXPECT_EQ(U(Entwurfstext(schritt.ziel)), U(schritt.deutsch));
    }
}

TEST(Sprachtabelle, MenuCaptionsCarryOneAccessKeyInEveryLanguage) {
    const Ziel menues[] = {Ziel::mnu_Spiel,        Ziel::mnu_neu,       Ziel::mnu_exit,
                           Ziel::mnu_Optionen,     Ziel::mnu_Statistik, Ziel::mnu_Regeln,
                           Ziel::mnu_NerikWuerfel, Ziel::mnu_Sprache,   Ziel::mnu_Geld,
                           Ziel::mnu_GeldRegeln,   Ziel::cmd_loeschen};
    for (Ziel ziel : menues) {
        for (const QString& text :
             {Sprachtext(ziel, true), Sprachtext(ziel, false), U(Entwurfstext(ziel))}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(text.count(QLatin1Char('&')), 1);
            EXPECT_TRUE(text.startsWith(QLatin1Char('&')));
            EXPECT_TRUE(text.size() > 1 && text.at(1).isLetter());
        }
    }
}

TEST(Sprachtabelle, TextsStayInTheLatin1Repertoire) {
    for (const auto& schritt : Sprachtabelle()) {
        for (const QString& text :
             {U(schritt.deutsch), U(schritt.englisch), U(Entwurfstext(schritt.ziel))}) {
            SCOPED_TRACE(text.toStdString());
            for (QChar c : text)
                EXPECT_LE(c.unicode(), 0xFF);
        }
    }
}

} // namespace
} // namespace tamblor
