// The caption table, and the windows captioning themselves from it: at
// creation from the designed column, at the language switch from the column of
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
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QString>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tamblor {
namespace {

using test::MainWindowTest;

// Reads a table text as UTF-8, so umlauts such as those in "Würfeln" compare equal to the QString
// that caption_text returns.
QString from_utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Gathers the targets in table order, one for each row, so loops over the result visit every
// caption row once.
std::vector<CaptionTarget> all_targets() {
    std::vector<CaptionTarget> targets;
    for (const CaptionRow& line : Caption_Table)
        targets.push_back(line.target);
    return targets;
}

// Every row has a text in every column, and the entries added to the game
// come after the designed ones, so the designed captions are set first.
TEST(CaptionTable, EveryRowHasItsTextsAndTheAddedEntriesComeLast) {
    for (const CaptionRow& line : Caption_Table) {
        SCOPED_TRACE(line.designed);
        // Checks all three columns of the row: the designed text, the German switch text and the
        // English switch text.
        for (const char* text : {line.designed, line.in_german, line.in_english}) {
            // ASSERT stops the test at the first missing text, before the string comparison would
            // read through a null pointer.
            ASSERT_NE(text, nullptr);
            EXPECT_STRNE(text, "");
        }
    }
    // Turns a target into its index in the table by pointer difference, which relies on row_of
    // returning a reference into Caption_Table itself.
    const auto position = [](CaptionTarget target) { return &row_of(target) - &Caption_Table[0]; };
    const CaptionTarget added_entries[] = {CaptionTarget::mnu_hint, CaptionTarget::mnu_demo,
                                           CaptionTarget::mnu_handbook, CaptionTarget::mnu_review};
    // True when the target is one of the four added menu entries. Linear search is enough for four
    // items.
    const auto is_added = [&](CaptionTarget t) {
        return std::find(std::begin(added_entries), std::end(added_entries), t) !=
               std::end(added_entries);
    };
    // Every added entry must sit after every designed row. For example, mnu_hint at step 26 (index
    // 25) must lie beyond lbl_Meldungen at step 25 (index 24).
    for (CaptionTarget added : added_entries)
        for (const CaptionRow& line : Caption_Table)
            if (!is_added(line.target)) {
                EXPECT_GT(position(added), position(line.target)) << line.designed;
            }
}

// The messages of the two message lines: the designed texts, and the added
// ones short enough to stand whole in the label in either language.
TEST_F(MainWindowTest, AddedMessagesFitTheMessageLines) {
    for (const MessageRow& row : Message_Table) {
        // Messages whose enum value comes before HintThrowFirst are skipped, so only the added
        // messages from HintThrowFirst onward are measured.
        if (static_cast<int>(row.message) < static_cast<int>(Message::HintThrowFirst))
            continue;
        for (bool german : {true, false}) {
            const QString text = message_text(row.message, german);
            SCOPED_TRACE(text.toStdString());
            // Each text is measured against both labels, so it fits whichever message line ends up
            // showing it.
            for (QLabel* label : {window->lbl_Meldungen(), window->lbl_Zug()}) {
                const QFontMetrics metrics(label->font());
                // Compares the pixel width of the text in the label's font with the label's
                // contents rectangle, which excludes the frame and margins.
                EXPECT_LE(metrics.horizontalAdvance(text), label->contentsRect().width());
            }
        }
    }
    // Pins two of the designed messages, one per language, so the message table cannot drift
    // unnoticed.
    EXPECT_EQ(message_text(Message::ThrowDice, true), QStringLiteral("Würfeln Sie endlich"));
    EXPECT_EQ(message_text(Message::Lost, false), QStringLiteral("You lost !"));
}

// One expected table row: step is its 1-based position, followed by the target and its two switch
// texts.
struct StepTexts {
    int step;
    CaptionTarget target;
    const char* in_german;
    const char* in_english;
};

TEST(CaptionTable, HoldsTheSwitchTextsAtTheirSteps) {
    const StepTexts cases[] = {
        {1, CaptionTarget::mnu_Spiel, "&Spiel", "&game"},
        {3, CaptionTarget::mnu_exit, "&Beenden", "&exit"},
        {7, CaptionTarget::mnu_NerikWuerfel, "&Nerik'sche Würfel", "&Nerik'ian Dice"},
        {8, CaptionTarget::mnu_Sprache, "&englisch", "germ&an"},
        {9, CaptionTarget::mnu_Geld, "&Geld", "&Money"},
        {10, CaptionTarget::frm_Statistik, "Statistik", "statistics"},
        {11, CaptionTarget::lbl_Spiele_1, "gewonnen", "won"},
        {13, CaptionTarget::lbl_Spiele_3, "remis", "remis"},
        {14, CaptionTarget::lbl_Spiele_4, "Spiele", "total"},
        {16, CaptionTarget::cmd_loeschen, "&löschen", "&Clear"},
        {17, CaptionTarget::frm_Regeln, "Regeln", "rules"},
        {18, CaptionTarget::frm_KDX, "Nerik'sche Würfel", "Nerik'ian Dice"},
        {19, CaptionTarget::mnu_GeldRegeln, "&Spiel-Regeln", "&game-rules"},
        {23, CaptionTarget::cmd_Loeschen, "Löschen", "clear"},
        {24, CaptionTarget::cmd_Wuerfeln, "Würfeln", "Throw Dice"},
        {25, CaptionTarget::lbl_Meldungen, "Würfeln Sie endlich", "Play Dice"},
        {26, CaptionTarget::mnu_hint, "&Tipp", "&hint"},
        {27, CaptionTarget::mnu_demo, "&Vorführen", "&demo"},
        {28, CaptionTarget::mnu_handbook, "&Anleitung", "&instructions"},
        {29, CaptionTarget::mnu_review, "Rückb&lick", "re&view"},
    };
    for (const auto& test_case : cases) {
        SCOPED_TRACE(test_case.step);
        // Steps count from 1, so step 1 reads Caption_Table[0].
        const CaptionRow& line = Caption_Table[test_case.step - 1];
        EXPECT_EQ(line.target, test_case.target);
        EXPECT_EQ(from_utf8(line.in_german), from_utf8(test_case.in_german));
        EXPECT_EQ(from_utf8(line.in_english), from_utf8(test_case.in_english));
    }
}

TEST(CaptionTable, ChoosesTheColumnAndDecodesUmlauts) {
    // The designed column capitalises the key letter ("&Löschen") while the German switch writes
    // "&löschen", so the same target yields three different texts.
    EXPECT_EQ(caption_text(CaptionTarget::cmd_loeschen, Wording::Designed),
              QStringLiteral("&L\u00f6schen"));
    EXPECT_EQ(caption_text(CaptionTarget::cmd_loeschen, Wording::German),
              QStringLiteral("&l\u00f6schen"));
    EXPECT_EQ(caption_text(CaptionTarget::cmd_loeschen, Wording::English),
              QStringLiteral("&Clear"));
    // The German flag selects the German column; any other value selects the English one.
    EXPECT_EQ(language_wording(true), Wording::German);
    EXPECT_EQ(language_wording(false), Wording::English);
}

TEST(CaptionTable, DesignDiffersFromTheSwitchOnlyWhereTheWindowsAreDesignedSo) {
    // The eight targets whose designed text differs from the German switch text, through a
    // lowercase key letter, a trailing colon or a capital letter.
    const std::pair<CaptionTarget, const char*> differing[] = {
        {CaptionTarget::mnu_exit, "&beenden"},      {CaptionTarget::lbl_Spiele_1, "gewonnen:"},
        {CaptionTarget::lbl_Spiele_2, "verloren:"}, {CaptionTarget::lbl_Spiele_3, "remis:"},
        {CaptionTarget::lbl_Spiele_4, "Spiele:"},   {CaptionTarget::lbl_Spiele_5, "Prozent:"},
        {CaptionTarget::cmd_loeschen, "&Löschen"},  {CaptionTarget::lbl_Meldungen, "Meldungen"},
    };
    // Collects the differing targets so the second loop can skip them.
    std::set<CaptionTarget> differing_targets;
    for (const auto& [target, designed] : differing) {
        SCOPED_TRACE(designed);
        differing_targets.insert(target);
        EXPECT_EQ(caption_text(target, Wording::Designed), from_utf8(designed));
        // Also confirms that each listed target really differs, so a stale entry in the list fails
        // the test.
        EXPECT_NE(caption_text(target, Wording::Designed), caption_text(target, Wording::German));
    }
    // Everything else is designed as the switch writes it in German, so a
    // switch back to German changes nothing else.
    for (CaptionTarget target : all_targets()) {
        // A target found in the set has already been checked above.
        if (differing_targets.count(target))
            continue;
        SCOPED_TRACE(row_of(target).in_german);
        EXPECT_EQ(caption_text(target, Wording::Designed), caption_text(target, Wording::German));
    }
}

TEST(CaptionTable, MenuCaptionsCarryOneAccessKeyInEveryColumn) {
    const CaptionTarget menu_entries[] = {
        CaptionTarget::mnu_Spiel,        CaptionTarget::mnu_neu,       CaptionTarget::mnu_exit,
        CaptionTarget::mnu_Optionen,     CaptionTarget::mnu_Statistik, CaptionTarget::mnu_Regeln,
        CaptionTarget::mnu_NerikWuerfel, CaptionTarget::mnu_Sprache,   CaptionTarget::mnu_Geld,
        CaptionTarget::mnu_GeldRegeln,   CaptionTarget::cmd_loeschen,  CaptionTarget::mnu_hint,
        CaptionTarget::mnu_demo,         CaptionTarget::mnu_handbook,  CaptionTarget::mnu_review};
    for (CaptionTarget target : menu_entries) {
        for (Wording wording : {Wording::Designed, Wording::German, Wording::English}) {
            const QString text = caption_text(target, wording);
            SCOPED_TRACE(text.toStdString());
            // Exactly one '&' marks a single access key. Two would be ambiguous and none would
            // leave the entry without a key.
            EXPECT_EQ(text.count(QLatin1Char('&')), 1);
            // If there is no '&', indexOf gives -1 and key becomes 0, which fails the next check.
            // For "&Geld", key is 1 and points at 'G'.
            const qsizetype key = text.indexOf(QLatin1Char('&')) + 1;
            // The '&' must not be the last character, and the character after it must be a letter.
            EXPECT_TRUE(key > 0 && key < text.size() && text.at(key).isLetter());
        }
    }
}

TEST(CaptionTable, TextsStayInTheLatin1Repertoire) {
    for (CaptionTarget target : all_targets()) {
        for (Wording wording : {Wording::Designed, Wording::German, Wording::English}) {
            const QString text = caption_text(target, wording);
            SCOPED_TRACE(text.toStdString());
            for (QChar c : text)
                EXPECT_LE(c.unicode(), 0xFF);
        }
    }
}

// What the control of a target shows; referring to a secondary window
// creates it.
QString shown_captions(MainWindow& f, CaptionTarget target) {
    // Maps each target to the text of its control. Secondary windows are reached through
    // references that create them on demand, so calling this can create windows.
    switch (target) {
    case CaptionTarget::mnu_Spiel:
        return f.mnu_Spiel()->text();
    case CaptionTarget::mnu_neu:
        return f.mnu_neu()->text();
    case CaptionTarget::mnu_exit:
        return f.mnu_exit()->text();
    case CaptionTarget::mnu_Optionen:
        return f.mnu_Optionen()->text();
    case CaptionTarget::mnu_Statistik:
        return f.mnu_Statistik()->text();
    case CaptionTarget::mnu_Regeln:
        return f.mnu_Regeln()->text();
    case CaptionTarget::mnu_NerikWuerfel:
        return f.mnu_NerikWuerfel()->text();
    case CaptionTarget::mnu_Sprache:
        return f.mnu_Sprache()->text();
    case CaptionTarget::mnu_Geld:
        return f.mnu_Geld()->text();
    case CaptionTarget::frm_Statistik:
        // For a window, the caption is its title rather than a control's text.
        return f.frm_Statistik().windowTitle();
    case CaptionTarget::lbl_Spiele_1:
        return f.frm_Statistik().lbl_Spiele(1)->text();
    case CaptionTarget::lbl_Spiele_2:
        return f.frm_Statistik().lbl_Spiele(2)->text();
    case CaptionTarget::lbl_Spiele_3:
        return f.frm_Statistik().lbl_Spiele(3)->text();
    case CaptionTarget::lbl_Spiele_4:
        return f.frm_Statistik().lbl_Spiele(4)->text();
    case CaptionTarget::lbl_Spiele_5:
        return f.frm_Statistik().lbl_Spiele(5)->text();
    case CaptionTarget::cmd_loeschen:
        return f.frm_Statistik().cmd_loeschen()->text();
    case CaptionTarget::frm_Regeln:
        return f.frm_Regeln().windowTitle();
    case CaptionTarget::frm_KDX:
        return f.frm_KDX().windowTitle();
    case CaptionTarget::mnu_GeldRegeln:
        return f.frm_Geld().mnu_GeldRegeln()->text();
    case CaptionTarget::lbl_Einsatz:
        return f.frm_Geld().lbl_Einsatz()->text();
    case CaptionTarget::lbl_Kredit:
        return f.frm_Geld().lbl_Kredit()->text();
    case CaptionTarget::cmd_Einsatz:
        return f.frm_Geld().cmd_Einsatz()->text();
    case CaptionTarget::cmd_Loeschen:
        return f.frm_Geld().cmd_Loeschen()->text();
    case CaptionTarget::cmd_Wuerfeln:
        return f.cmd_Wuerfeln()->text();
    case CaptionTarget::lbl_Meldungen:
        return f.lbl_Meldungen()->text();
    case CaptionTarget::mnu_hint:
        return f.mnu_hint()->text();
    case CaptionTarget::mnu_demo:
        return f.mnu_demo()->text();
    case CaptionTarget::mnu_handbook:
        return f.mnu_handbook()->text();
    case CaptionTarget::mnu_review:
        return f.mnu_review()->text();
    }
    // Reached only for a value outside the listed enumerators; it yields an empty string, which
    // fails any comparison with a table text.
    return {};
}

// Every target shows the given column; the message line is left out, since
// the opening message replaces its caption at once.
void expect_captions_of(MainWindow& f, Wording wording) {
    for (CaptionTarget target : all_targets()) {
        // The message line is skipped here and checked on its own by the tests that need it.
        if (target == CaptionTarget::lbl_Meldungen)
            continue;
        SCOPED_TRACE(row_of(target).designed);
        EXPECT_EQ(shown_captions(f, target), caption_text(target, wording));
    }
}

using CaptionsOfTheWindows = MainWindowTest;

// The access key of a caption, folded to lower case ("&Geld" -> 'g').
QChar access_key(const QString& text) {
    // Same folding as in the comment: "&Geld" gives at = 1 and the key 'g'.
    const qsizetype at = text.indexOf(QLatin1Char('&')) + 1;
    // With no '&', or an '&' as the last character, the result is a null QChar, which the caller
    // rejects.
    return at > 0 && at < text.size() ? text.at(at).toLower() : QChar();
}

// Where two entries of one row share a key, Alt and the key go to the first
// and a second press to the next: on the menu bar that reached the language
// switch, which throws the game in progress away.
TEST_F(CaptionsOfTheWindows, NoTwoEntriesOfOneMenuRowShareAnAccessKeyInEitherLanguage) {
    // The first pass checks the window as created. Each later pass switches once, first to English
    // and then back to German.
    const char* const languages[] = {"as designed", "English", "German"};
    for (const char* language : languages) {
        SCOPED_TRACE(language);
        // Compares pointers to the same array element, so only the first pass skips the switch.
        if (language != languages[0])
            window->switch_language();
        // The first row is the menu bar itself. Each menu hanging from it adds one more row.
        std::vector<QList<QAction*>> rows{window->menuBar()->actions()};
        for (QAction* entry : window->menuBar()->actions())
            if (entry->menu())
                rows.push_back(entry->menu()->actions());
        for (const QList<QAction*>& row : rows) {
            std::map<QChar, QString> taken;
            for (const QAction* entry : row) {
                // Separators carry no text and so have no key.
                if (entry->isSeparator())
                    continue;
                const QChar key = access_key(entry->text());
                SCOPED_TRACE(entry->text().toStdString());
                ASSERT_FALSE(key.isNull());
                // emplace leaves the earlier entry in place when the key is already taken; fresh
                // is then false and first names the entry that holds the key.
                const auto [first, fresh] = taken.emplace(key, entry->text());
                EXPECT_TRUE(fresh) << "shares its key with " << first->second.toStdString();
            }
        }
    }
}

// Checked straight after fixture setup, before any switch.
TEST_F(CaptionsOfTheWindows, EveryWindowIsCreatedWithTheDesignColumn) {
    expect_captions_of(*window, Wording::Designed);
}

TEST_F(CaptionsOfTheWindows, EachSwitchWritesTheColumnOfTheNewLanguage) {
    // The first switch goes from the design to English, and the switches then alternate between
    // German and English.
    window->switch_language();
    expect_captions_of(*window, Wording::English);
    // The message line shows the opening message in the new language rather than its English
    // caption.
    EXPECT_EQ(window->lbl_Meldungen()->text(), "Play dice");
    window->switch_language();
    expect_captions_of(*window, Wording::German);
    window->switch_language();
    expect_captions_of(*window, Wording::English);
}

// Windows not yet created are created by the switch, after the windows already present, in the
// switch's fixed order: statistics, rules, dice information, money.
TEST_F(CaptionsOfTheWindows, SwitchCreatesTheMissingWindowsInTheOrderOfItsSteps) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> before; // windows referred to first
        std::vector<const char*> expected;       // the window list afterwards
    };
    const Case cases[] = {
        {"none before",
         [](MainWindow&) {},
         {"frm_Tamblor", "frm_Statistik", "frm_Regeln", "frm_KDX", "frm_Geld"}},
        {"money window before",
         [](MainWindow& f) { f.frm_Geld(); },
         {"frm_Tamblor", "frm_Geld", "frm_Statistik", "frm_Regeln", "frm_KDX"}},
        {"dice information and rules before",
         [](MainWindow& f) {
             // Referring to dice information before rules places them in that order, ahead of the
             // windows the switch creates.
             f.frm_KDX();
             f.frm_Regeln();
         },
         {"frm_Tamblor", "frm_KDX", "frm_Regeln", "frm_Statistik", "frm_Geld"}},
    };
    for (const Case& test_case : cases) {
        SCOPED_TRACE(test_case.name);
        // Rebuilds the fixture so each case starts with only the main window.
        TearDown();
        SetUp();
        test_case.before(*window);
        window->switch_language();
        std::vector<std::string> names;
        // The expected lists assume existing() returns windows in the order they were created,
        // main window first.
        for (QWidget* w : window->windows().existing())
            names.push_back(w->objectName().toStdString());
        EXPECT_EQ(names,
                  std::vector<std::string>(test_case.expected.begin(), test_case.expected.end()));
    }
}

TEST_F(CaptionsOfTheWindows, AWindowCreatedAnewAfterASwitchShowsItsDesign) {
    window->switch_language();
    // Pairs a caption target with a function that returns the window holding that caption.
    const std::pair<CaptionTarget, std::function<QWidget*(MainWindow&)>> cases[] = {
        {CaptionTarget::cmd_loeschen, [](MainWindow& f) { return &f.frm_Statistik(); }},
        {CaptionTarget::frm_Regeln, [](MainWindow& f) { return &f.frm_Regeln(); }},
        {CaptionTarget::frm_KDX, [](MainWindow& f) { return &f.frm_KDX(); }},
        {CaptionTarget::cmd_Einsatz, [](MainWindow& f) { return &f.frm_Geld(); }},
    };
    for (const auto& [target, window_of] : cases) {
        SCOPED_TRACE(row_of(target).designed);
        // Referring to the window here creates it if needed, and after the switch it must show
        // English.
        ASSERT_EQ(shown_captions(*window, target), caption_text(target, Wording::English));
        // The close box destroys the window; the next reference creates it.
        window_of(*window)->close();
        // Runs the pending deferred deletions, so the closed window is really gone before the next
        // reference.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The new window is built from the design column, not from the language last switched to.
        EXPECT_EQ(shown_captions(*window, target), caption_text(target, Wording::Designed));
    }
}

} // namespace
} // namespace tamblor
