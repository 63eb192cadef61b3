// The printed lines of the dice information in both languages.

#include "shell/dice_info.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <set>

namespace tamblor {
namespace {

QString info_line(bool german, int nr) {
    return QString::fromUtf8(dice_info_lines(german)[nr - 1]);
}

struct LanguageCase {
    bool german;
    std::set<int> blank;
};

TEST(DiceInfo, BlankLinesStandWhereEachVersionWantsThem) {
    const LanguageCase cases[] = {
        // German: one blank line above the dated title, one at the end.
        {true, {1, 3, 8, 13, 17, 21, 25, 27}},
        // English: two blank lines above the title.
        {false, {1, 2, 4, 9, 15, 18, 24, 26}},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.german);
        const auto& lines = dice_info_lines(test_case.german);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(i + 1);
            ASSERT_NE(lines[i], nullptr);
            EXPECT_EQ(QString::fromUtf8(lines[i]).isEmpty(),
                      test_case.blank.count(int(i) + 1) == 1);
        }
    }
}

TEST(DiceInfo, KeepsTheTitlesAndTheirSpacing) {
    EXPECT_EQ(info_line(true, 2), QStringLiteral("Die Nerik'schen W\u00fcrfel:") +
                                      QString(46, QLatin1Char(' ')) + QStringLiteral("25.9.1998"));
    EXPECT_EQ(info_line(false, 3), QStringLiteral("Nerik Dice"));
    EXPECT_EQ(info_line(true, 22),
              QStringLiteral("91 Spiele samt Nerik'scher W\u00fcrfel finden Sie in "
                             "dem Buch:"));
    EXPECT_EQ(info_line(false, 25), QStringLiteral("Have a nice time!"));
}

TEST(DiceInfo, KeepsTheSpacesAtTheEdgesOfTheEnglishLines) {
    // One trailing space, no more.
    EXPECT_TRUE(info_line(false, 11).endsWith(QStringLiteral("number. ")));
    EXPECT_FALSE(info_line(false, 11).endsWith(QStringLiteral("  ")));
    for (int nr : {21, 23}) {
        SCOPED_TRACE(nr);
        EXPECT_TRUE(info_line(false, nr).startsWith(QLatin1Char(' ')));
        EXPECT_FALSE(info_line(false, nr).startsWith(QStringLiteral("  ")));
    }
    for (int nr : {20, 22}) {
        SCOPED_TRACE(nr);
        EXPECT_FALSE(info_line(false, nr).startsWith(QLatin1Char(' ')));
    }
}

TEST(DiceInfo, NamesNoTelephoneNumberOrBookNumber) {
    // Six or more digits in a run, however grouped, would read as a telephone
    // number or an ISBN; the dated title has a run of four at most.
    const QRegularExpression num(QStringLiteral("\\d(?:[\\s\\-/()]*\\d){5,}"));
    const QRegularExpression wort(QStringLiteral("\\b(ISBN|Tel|Telefon|phone|Verlag)\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    ASSERT_TRUE(num.match(QStringLiteral("Tel. 0 12 34 / 56 78")).hasMatch());
    ASSERT_TRUE(num.match(QStringLiteral("3-12-345678-9")).hasMatch());
    for (bool german : {true, false}) {
        for (const char* line : dice_info_lines(german)) {
            const QString text = QString::fromUtf8(line);
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(num.match(text).hasMatch());
            EXPECT_FALSE(wort.match(text).hasMatch());
            for (QChar c : text)
                EXPECT_LE(c.unicode(), 0xFF);
        }
    }
}

} // namespace
} // namespace tamblor
