// The player's settings: found under $XDG_CONFIG_HOME, nothing written on a
// first start, the language kept between runs, a damaged file set aside
// with a notice, a file that cannot be read left alone, and a reset.

#include "shell/settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tamblor;

namespace {

// settings_file takes the config folder and the home folder as arguments, so each case is checked
// without touching the environment.
TEST(SettingsFile, FollowsXdgConfigHomeThenTheHomeFolder) {
    struct Case {
        const char* xdg_config_home;
        const char* home;
        const char* expected;
    };
    // An absolute config folder wins, trailing slash or not, with no home needed; an empty or
    // relative one falls back to .config under home; with neither folder usable the path is empty.
    const Case cases[] = {
        {"/cfg", "/home/p", "/cfg/tamblor/tamblor.conf"},
        {"/cfg/", "", "/cfg/tamblor/tamblor.conf"},
        {"", "/home/p", "/home/p/.config/tamblor/tamblor.conf"},
        {"relative/cfg", "/home/p", "/home/p/.config/tamblor/tamblor.conf"},
        {"", "", ""},
        {"relative", "also/relative", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.xdg_config_home) + " | " + c.home);
        EXPECT_EQ(settings_file(QString::fromUtf8(c.xdg_config_home), QString::fromUtf8(c.home)),
                  QString::fromUtf8(c.expected));
    }
}

class SettingsOnDisk : public testing::Test {
protected:
    // QTemporaryDir gives each test a fresh folder and removes it afterwards, so tests never see
    // each other's files.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Same tamblor/tamblor.conf layout that settings_file builds under a config folder.
    QString file() const { return folder.filePath(QStringLiteral("tamblor/tamblor.conf")); }
    void write_file(const QByteArray& bytes) {
        // The subfolder is made first, since QFile does not create missing folders.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file()).absolutePath()));
        QFile f(file());
        // WriteOnly truncates, so each call replaces what the file held.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const QString& name) const {
        QFile f(name);
        // A missing or unreadable file reads as an empty array, which the backup checks compare
        // against.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir folder;
};

TEST_F(SettingsOnDisk, FirstStartIsTheDesignedOneAndWritesNothing) {
    Settings settings(file());
    const Settings::Loaded loaded = settings.load();
    // With no file the game starts in German.
    EXPECT_TRUE(loaded.german);
    EXPECT_TRUE(loaded.notice.isEmpty());
    // Loading creates not even the folder.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("tamblor"))));
}

TEST_F(SettingsOnDisk, NoPlaceForSettingsKeepsNothingAndStartsAsDesigned) {
    // An empty path, as settings_file gives when no folder is usable: loading still gives German,
    // and saving reports false.
    Settings settings{QString()};
    EXPECT_TRUE(settings.load().german);
    EXPECT_FALSE(settings.save_language(false));
}

TEST_F(SettingsOnDisk, LanguageOutlastsTheRunBothWays) {
    // false, true, false switches the language both ways, each save starting from the file the one
    // before left.
    for (bool german : {false, true, false}) {
        SCOPED_TRACE(german ? "German" : "English");
        // Separate Settings objects save and load, so the value must travel through the file.
        ASSERT_TRUE(Settings(file()).save_language(german));
        const Settings::Loaded loaded = Settings(file()).load();
        EXPECT_EQ(loaded.german, german);
        EXPECT_TRUE(loaded.notice.isEmpty());
    }
}

TEST_F(SettingsOnDisk, FileWrittenByHandWithOtherKeysIsReadAsItStands) {
    // An extra key does not make the file damaged, and english is read as not German.
    write_file("[General]\nlanguage=english\nsomething=else\n");
    const Settings::Loaded loaded = Settings(file()).load();
    EXPECT_FALSE(loaded.german);
    EXPECT_TRUE(loaded.notice.isEmpty());
}

TEST_F(SettingsOnDisk, DamagedFileIsSetAsideWithANoticeAndTheStartIsDesigned) {
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each case is a file the loader must reject; the last holds NUL bytes, so its length of 17 is
    // given explicitly or the QByteArray would stop at the first NUL.
    const Case cases[] = {
        {"a language the game does not know", "[General]\nlanguage=klingon\n"},
        {"a number for the language", "language=2\n"},
        {"a section never closed", "[General\nlanguage=english\n"},
        {"bytes of something else", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR[", 17)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the backup left by the previous case lets each case get the plain .bad name,
        // not a numbered one.
        QFile::remove(file() + QStringLiteral(".bad"));
        write_file(c.bytes);
        Settings settings(file());
        const Settings::Loaded loaded = settings.load();
        EXPECT_TRUE(loaded.german);
        // The notice names where the damaged file went.
        EXPECT_TRUE(loaded.notice.contains(file() + QStringLiteral(".bad")))
            << loaded.notice.toStdString();
        // The damaged file is moved aside, not copied, leaving its path free for a new file.
        EXPECT_FALSE(QFileInfo::exists(file()));
        EXPECT_EQ(read(file() + QStringLiteral(".bad")), c.bytes) << "kept whole, not lost";
        // The next choice is kept in a fresh file.
        EXPECT_TRUE(settings.save_language(false));
        EXPECT_FALSE(Settings(file()).load().german);
        QFile::remove(file());
    }
}

// The first damaged file takes .bad, so the second goes to .bad.2 and neither backup replaces the
// other.
TEST_F(SettingsOnDisk, SecondDamagedFileTakesTheNextBackupName) {
    write_file("language=none\n");
    ASSERT_FALSE(Settings(file()).load().notice.isEmpty());
    write_file("language=nothing\n");
    const Settings::Loaded loaded = Settings(file()).load();
    EXPECT_TRUE(loaded.notice.contains(file() + QStringLiteral(".bad.2")));
    EXPECT_EQ(read(file() + QStringLiteral(".bad")), QByteArray("language=none\n"));
    EXPECT_EQ(read(file() + QStringLiteral(".bad.2")), QByteArray("language=nothing\n"));
}

TEST_F(SettingsOnDisk, UnreadableSettingsAreLeftAloneAndNeverWrittenOver) {
    // A folder where the file belongs: nothing the game may move or write.
    ASSERT_TRUE(QDir().mkpath(file()));
    Settings settings(file());
    const Settings::Loaded loaded = settings.load();
    EXPECT_TRUE(loaded.german);
    // A notice is given, yet unlike a damaged file nothing is moved to .bad, and a later save
    // fails.
    EXPECT_FALSE(loaded.notice.isEmpty());
    EXPECT_FALSE(settings.save_language(false));
    // The folder still stands where the file belongs.
    EXPECT_TRUE(QFileInfo(file()).isDir());
    EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".bad")));
}

TEST_F(SettingsOnDisk, ResetForgetsTheLanguage) {
    ASSERT_TRUE(Settings(file()).save_language(false));
    // reset deletes an existing file and reports success.
    EXPECT_TRUE(Settings(file()).reset());
    EXPECT_FALSE(QFileInfo::exists(file()));
    EXPECT_TRUE(Settings(file()).load().german);
    // Nothing to forget is no failure.
    EXPECT_TRUE(Settings(file()).reset());
}

TEST_F(SettingsOnDisk, ZoomOutlastsTheRunBesideTheLanguage) {
    ASSERT_TRUE(Settings(file()).save_language(false));
    // 1.7364 checks the zoom comes back equal within a few units in the last place, not rounded to
    // fewer digits.
    for (double z : {2.0, 1.25, 1.7364, 1.0}) {
        SCOPED_TRACE(z);
        ASSERT_TRUE(Settings(file()).save_zoom(z));
        const Settings::Loaded loaded = Settings(file()).load();
        EXPECT_DOUBLE_EQ(loaded.zoom, z);
        // Saving the zoom keeps the language saved before it.
        EXPECT_FALSE(loaded.german);
    }
    // A file without a zoom starts at the designed one.
    write_file("[General]\nlanguage=english\n");
    EXPECT_DOUBLE_EQ(Settings(file()).load().zoom, 1.0);
}

TEST_F(SettingsOnDisk, ZoomTheGameCannotShowFallsBackToTheDesignedOneAndKeepsTheFile) {
    // Out-of-range values (0.5 and 9 are refused while 1.0 to 2.5 are kept), zero, negative,
    // overflowing, non-finite, non-numeric, empty, and a comma as decimal separator.
    const char* const values[] = {"0.5", "0", "-2", "9", "1e308", "nan", "inf", "two", "", "1,5"};
    for (const char* value : values) {
        SCOPED_TRACE(value);
        const QByteArray bytes = QByteArray("[General]\nlanguage=english\nzoom=") + value + "\n";
        write_file(bytes);
        const Settings::Loaded loaded = Settings(file()).load();
        EXPECT_DOUBLE_EQ(loaded.zoom, 1.0);
        // The rest of the file holds: the language, no notice, nothing moved.
        EXPECT_FALSE(loaded.german);
        EXPECT_TRUE(loaded.notice.isEmpty());
        // The file is unchanged byte for byte: a bad zoom is passed over on load, neither written
        // back nor treated as damage.
        EXPECT_EQ(read(file()), bytes);
        EXPECT_FALSE(QFileInfo::exists(file() + QStringLiteral(".bad")));
    }
}

TEST_F(SettingsOnDisk, ResetForgetsTheZoom) {
    // The zoom is saved with no language saved first.
    ASSERT_TRUE(Settings(file()).save_zoom(2.5));
    EXPECT_TRUE(Settings(file()).reset());
    EXPECT_DOUBLE_EQ(Settings(file()).load().zoom, 1.0);
}

} // namespace
