// The command line: where the record lives, help, version and the errors,
// read from argument lists as a shell would pass them.

#include "shell/command_line.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <ostream>

using namespace tamblor;

namespace tamblor {
void PrintTo(const Startauftrag& a, std::ostream* os) {
    *os << "kind " << static_cast<int>(a.art) << ", folder '" << a.datenverzeichnis.toStdString()
        << "', player's folder " << a.spielerordner << ", error '" << a.fehler.toStdString() << "'";
}
} // namespace tamblor

namespace {
const Startumgebung Umgebung{QStringLiteral("/data/xdg"), QStringLiteral("/home/p"),
                             QStringLiteral("/work/here")};

Startauftrag Spielen(const QString& ordner = {}, bool spielerordner = false) {
    Startauftrag a;
    a.datenverzeichnis = ordner;
    a.spielerordner = spielerordner;
    return a;
}
Startauftrag Nur(Startauftrag::Art art) {
    Startauftrag a;
    a.art = art;
    return a;
}

TEST(CommandLine, ArgumentListsGiveTheirTask) {
    struct Fall {
        QStringList argumente;
        Startauftrag erwartet;
    };
    const Fall faelle[] = {
        {{}, Spielen()},
        {{"--user-data"}, Spielen("/data/xdg/tamblor", true)},
        {{"--data-dir", "/tmp/x"}, Spielen("/tmp/x")},
        {{"--data-dir=/tmp/x/"}, Spielen("/tmp/x")},
        {{"--data-dir", "rel/sub"}, Spielen("/work/here/rel/sub")},
        {{"--data-dir", "../up"}, Spielen("/work/up")},
        {{"--help"}, Nur(Startauftrag::Art::Hilfe)},
        {{"-h"}, Nur(Startauftrag::Art::Hilfe)},
        {{"--version"}, Nur(Startauftrag::Art::Version)},
        // Help wins wherever it stands, even after an unknown option.
        {{"--user-data", "--help"}, Nur(Startauftrag::Art::Hilfe)},
        // Qt's own window-system options are left to Qt.
        {{"-platform", "xcb", "-reverse", "--user-data"}, Spielen("/data/xdg/tamblor", true)},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(Befehlszeile_Lesen(fall.argumente, Umgebung), fall.erwartet);
    }
}

TEST(CommandLine, MistakesAreErrorsWithAOneLineReason) {
    struct Fall {
        QStringList argumente;
        const char* im_grund;
    };
    const Fall faelle[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--user-data", "--verbose"}, "unknown option '--verbose'"},
        {{"stray"}, "unexpected argument 'stray'"},
        {{"--data-dir"}, "--data-dir needs a folder"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--data-dir", "/a", "--user-data"}, "name two different folders"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.argumente.join(QLatin1Char(' ')).toStdString());
        const Startauftrag a = Befehlszeile_Lesen(fall.argumente, Umgebung);
        EXPECT_EQ(a.art, Startauftrag::Art::Fehler);
        EXPECT_TRUE(a.fehler.contains(QLatin1String(fall.im_grund))) << a.fehler.toStdString();
        EXPECT_FALSE(a.fehler.contains(QLatin1Char('\n')));
    }
}

TEST(CommandLine, PlayersFolderFollowsXdgDataHomeOrFallsBackToLocalShare) {
    struct Fall {
        QString xdg;
        QString erwartet;
    };
    const Fall faelle[] = {
        {"/data/xdg", "/data/xdg/tamblor"},
        {"/data/xdg/", "/data/xdg/tamblor"},
        {"", "/home/p/.local/share/tamblor"},
        // A relative value is not a valid base and is passed over.
        {"relative/share", "/home/p/.local/share/tamblor"},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.xdg.toStdString());
        EXPECT_EQ(Spielerdatenordner({fall.xdg, "/home/p", "/work/here"}), fall.erwartet);
    }
}

TEST(CommandLine, HelpNamesEveryOptionAndVersionFollowsTheConvention) {
    for (const char* option : {"--data-dir", "--user-data", "--help", "--version"})
        EXPECT_TRUE(Hilfetext().contains(QLatin1String(option))) << option;
    EXPECT_TRUE(Hilfetext().startsWith(QLatin1String("Usage: tamblor")));
    EXPECT_TRUE(Versionstext().contains(QRegularExpression(QStringLiteral("^tamblor \\d+\\.\\d+"))))
        << Versionstext().toStdString();
}

} // namespace
