// The rules text: its lines, breaks and the runs of spaces that line it up.

#include "shell/rules_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <set>

namespace tamblor {
namespace {

// Splitting on the CR LF pair alone means a lone CR or LF would stay inside a line instead of
// making an extra element, so the counts in the tests below catch it.
QStringList rules_text_lines() {
    return Regeln_Text().split(QStringLiteral("\r\n"));
}

// The text opens with a break, so the first element after splitting is empty; Rules_Line_Count - 1
// breaks and no trailing one give exactly Rules_Line_Count elements, the last holding text.
TEST(RulesText, HasFortyFiveLinesSeparatedByCrLfAndNoFinalBreak) {
    const QString text = Regeln_Text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("\r\n")));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\n')));
    EXPECT_FALSE(text.endsWith(QLatin1Char('\r')));
    // No lone CR or LF: every break is the pair.
    EXPECT_EQ(text.count(QLatin1Char('\r')), Rules_Line_Count - 1);
    EXPECT_EQ(text.count(QLatin1Char('\n')), Rules_Line_Count - 1);
    const QStringList lines = rules_text_lines();
    ASSERT_EQ(lines.size(), Rules_Line_Count);
    EXPECT_TRUE(lines.front().isEmpty());
    EXPECT_FALSE(lines.back().isEmpty());
}

TEST(RulesText, BlankLinesStandWhereTheLayoutWantsThem) {
    // These are 1-based line numbers, so 1 is the empty element made by the leading break; the
    // loop reads lines[nr - 1].
    const std::set<int> blank = {1, 4, 10, 14, 16, 18, 20, 22, 25, 28, 30, 32, 34, 36, 38, 42, 44};
    const QStringList lines = rules_text_lines();
    ASSERT_EQ(lines.size(), Rules_Line_Count);
    for (int nr = 1; nr <= Rules_Line_Count; ++nr) {
        SCOPED_TRACE(nr);
        // Checks both ways: every listed line must be empty and every unlisted line must hold
        // text.
        EXPECT_EQ(lines[nr - 1].isEmpty(), blank.count(nr) == 1);
    }
}

TEST(RulesText, NamesTheGameTypeTwice) {
    const QStringList lines = rules_text_lines();
    ASSERT_EQ(lines.size(), Rules_Line_Count);
    EXPECT_EQ(lines[1], QStringLiteral("Tamblor"));
    EXPECT_EQ(lines[8], QStringLiteral("Spieltyp:         Taktik"));
    EXPECT_EQ(lines[16], QStringLiteral("Spieltyp:         Taktik"));
    // The count shows the game type line appears nowhere else in the text.
    EXPECT_EQ(lines.count(QStringLiteral("Spieltyp:         Taktik")), 2);
}

// One expected line start: the words before the run, the exact count of spaces, and the words
// after, so a run one space longer or shorter fails.
struct SpaceRun {
    int line;
    const char* prefix;
    int spaces;
    const char* afterwards;
};

TEST(RulesText, KeepsTheExactRunsOfSpaces) {
    const SpaceRun cases[] = {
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
    const QStringList lines = rules_text_lines();
    ASSERT_EQ(lines.size(), Rules_Line_Count);
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.line);
        const QString expected = QString::fromUtf8(test_case.prefix) +
                                 QString(test_case.spaces, QLatin1Char(' ')) +
                                 QString::fromUtf8(test_case.afterwards);
        EXPECT_TRUE(lines[test_case.line - 1].startsWith(expected))
            << lines[test_case.line - 1].toStdString();
    }
}

TEST(RulesText, IsOneLineEachAndLatin1Only) {
    const QStringList lines = rules_text_lines();
    // The last line must name the game.
    EXPECT_EQ(lines[Rules_Line_Count - 1].contains(QStringLiteral("Tamblor")), true);
    for (const QString& line : lines) {
        // A line of only spaces or tabs would trim to empty without being empty, so this rejects
        // blank-looking lines that carry whitespace.
        EXPECT_EQ(line.trimmed().size() == 0, line.isEmpty()) << line.toStdString();
        // Each character must fit in one Latin-1 byte, code points up to 0xFF.
        for (QChar c : line)
            EXPECT_LE(c.unicode(), 0xFF) << line.toStdString();
    }
    EXPECT_TRUE(lines[25].contains(QStringLiteral("hei\u00dft")));
}

} // namespace
} // namespace tamblor
