// The rules text: its lines, breaks and the runs of spaces that line it up.

#include "shell/rules_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <set>

namespace tamblor {
namespace {

QStringList Zeilen() {
    return Regeln_Text().split(QStringLiteral("\r\n"));
}

TEST(RulesText, HasFortyFiveLinesSeparatedByCrLfAndNoFinalBreak) {
    const QString text = Regeln_Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\r')));
    // No lone CR or LF: every break is the pair.
    EXPECT_EQ(text.count(QLatin1Char('\r')), Anzahl_Regelzeilen - 1);
    EXPECT_EQ(text.count(QLatin1Char('\n')), Anzahl_Regelzeilen - 1);
    const QStringList zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), Anzahl_Regelzeilen);
    EXPECT_TRUE(zeilen.front().isEmpty());
    EXPECT_FALSE(zeilen.back().isEmpty());
}

TEST(RulesText, BlankLinesStandWhereTheLayoutWantsThem) {
    const std::set<int> leer = {1, 4, 10, 14, 16, 18, 20, 22, 25, 28, 30, 32, 34, 36, 38, 42, 44};
    const QStringList zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), Anzahl_Regelzeilen);
    for (int nr = 1; nr <= Anzahl_Regelzeilen; ++nr) {
        SCOPED_TRACE(nr);
        EXPECT_EQ(zeilen[nr - 1].isEmpty(), leer.count(nr) == 1);
    }
}

TEST(RulesText, NamesTheGameTypeTwice) {
    const QStringList zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), Anzahl_Regelzeilen);
    EXPECT_EQ(zeilen[1], QStringLiteral("Tamblor"));
    EXPECT_EQ(zeilen[8], QStringLiteral("Spieltyp:         Taktik"));
    EXPECT_EQ(zeilen[16], QStringLiteral("Spieltyp:         Taktik"));
    EXPECT_EQ(zeilen.count(QStringLiteral("Spieltyp:         Taktik")), 2);
}

struct Einrueckung {
    int zeile;
    const char* vor;
    int leerzeichen;
    const char* danach;
};

TEST(RulesText, KeepsTheExactRunsOfSpaces) {
    const Einrueckung faelle[] = {
        {5, "Spielmaterial:", 2, "Ein Satz Nerik'scher Würfel,"},
        {6, "", 23, "kariertes Papier und Bleistift"},
        {8, "Spieldauer:", 5, "ca. 10 Minuten"},
        {9, "Spieltyp:", 9, "Taktik"},
        {12, "Auf Papier:", 5, "Kreise und Kreuze"},
        {13, "hier:", 16, "rote und blaue Kreise"},
        {17, "Spieltyp:", 9, "Taktik"},
        {19, "Ziel:", 16, "Mit den eigenen Symbolen"},
        {23, "Das Spiel:", 2, "Taktik und Geschick kontra Zufall."},
        {26, "Spielablauf:", 2, "Ihr fiktiver Gegner (Würfel) beginnt, das heißt,"},
    };
    const QStringList zeilen = Zeilen();
    ASSERT_EQ(zeilen.size(), Anzahl_Regelzeilen);
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.zeile);
        const QString erwartet = QString::fromUtf8(fall.vor) +
                                 QString(fall.leerzeichen, QLatin1Char(' ')) +
                                 QString::fromUtf8(fall.danach);
        EXPECT_TRUE(zeilen[fall.zeile - 1].startsWith(erwartet))
            << zeilen[fall.zeile - 1].toStdString();
    }
}

TEST(RulesText, IsOneLineEachAndLatin1Only) {
    const QStringList zeilen = Zeilen();
    EXPECT_EQ(zeilen[Anzahl_Regelzeilen - 1].contains(QStringLiteral("Tamblor")), true);
    for (const QString& zeile : zeilen) {
        EXPECT_EQ(zeile.trimmed().size() == 0, zeile.isEmpty()) << zeile.toStdString();
        for (QChar c : zeile)
            EXPECT_LE(c.unicode(), 0xFF) << zeile.toStdString();
    }
    EXPECT_TRUE(zeilen[25].contains(QStringLiteral("hei\u00dft")));
}

} // namespace
} // namespace tamblor
