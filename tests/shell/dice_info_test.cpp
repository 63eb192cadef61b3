// The printed lines of the dice information in both languages.

#include "shell/dice_info.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QString>

#include <set>

namespace tamblor {
namespace {

QString Zeile(bool tysk, int nr) {
    return QString::fromUtf8(Wuerfelinfo(tysk)[nr - 1]);
}

struct Sprache {
    bool tysk;
    std::set<int> leer;
};

TEST(DiceInfo, BlankLinesStandWhereEachVersionWantsThem) {
    const Sprache faelle[] = {
        // German: one blank line above the dated title, one at the end.
        {true, {1, 3, 8, 13, 17, 21, 25, 27}},
        // English: two blank lines above the title.
        {false, {1, 2, 4, 9, 15, 18, 24, 26}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.tysk);
        const auto& zeilen = Wuerfelinfo(fall.tysk);
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            SCOPED_TRACE(i + 1);
            ASSERT_NE(zeilen[i], nullptr);
            EXPECT_EQ(QString::fromUtf8(zeilen[i]).isEmpty(), fall.leer.count(int(i) + 1) == 1);
        }
    }
}

TEST(DiceInfo, KeepsTheTitlesAndTheirSpacing) {
    EXPECT_EQ(Zeile(true, 2), QStringLiteral("Die Nerik'schen W\u00fcrfel:") +
                                  QString(46, QLatin1Char(' ')) + QStringLiteral("25.9.1998"));
    EXPECT_EQ(Zeile(false, 3), QStringLiteral("Nerik Dice"));
    EXPECT_EQ(Zeile(true, 22),
              QStringLiteral("91 Spiele samt Nerik'scher W\u00fcrfel finden Sie in "
                             "dem Buch:"));
    EXPECT_EQ(Zeile(false, 25), QStringLiteral("Have a nice time!"));
}

TEST(DiceInfo, KeepsTheSpacesAtTheEdgesOfTheEnglishLines) {
    // One trailing space, no more.
    EXPECT_TRUE(Zeile(false, 11).endsWith(QStringLiteral("number. ")));
    EXPECT_FALSE(Zeile(false, 11).endsWith(QStringLiteral("  ")));
    for (int nr : {21, 23}) {
        SCOPED_TRACE(nr);
        EXPECT_TRUE(Zeile(false, nr).startsWith(QLatin1Char(' ')));
        EXPECT_FALSE(Zeile(false, nr).startsWith(QStringLiteral("  ")));
    }
    for (int nr : {20, 22}) {
        SCOPED_TRACE(nr);
        EXPECT_FALSE(Zeile(false, nr).startsWith(QLatin1Char(' ')));
    }
}

TEST(DiceInfo, NamesNoTelephoneNumberOrBookNumber) {
    // Six or more digits in a run, however grouped, would read as a telephone
    // number or an ISBN; the dated title has a run of four at most.
    const QRegularExpression nummer(QStringLiteral("\\d(?:[\\s\\-/()]*\\d){5,}"));
    const QRegularExpression wort(QStringLiteral("\\b(ISBN|Tel|Telefon|phone|Verlag)\\b"),
                                  QRegularExpression::CaseInsensitiveOption);
    ASSERT_TRUE(nummer.match(QStringLiteral("Tel. 0 12 34 / 56 78")).hasMatch());
    ASSERT_TRUE(nummer.match(QStringLiteral("3-12-345678-9")).hasMatch());
    for (bool tysk : {true, false}) {
        for (const char* zeile : Wuerfelinfo(tysk)) {
            const QString text = QString::fromUtf8(zeile);
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(nummer.match(text).hasMatch());
            EXPECT_FALSE(wort.match(text).hasMatch());
            for (QChar c : text)
                EXPECT_LE(c.unicode(), 0xFF);
        }
    }
}

} // namespace
} // namespace tamblor
