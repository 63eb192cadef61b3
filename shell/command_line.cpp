#include "shell/command_line.h"

#include <QDir>
#include <QFileInfo>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace tamblor {

namespace {
const QString Programmname = QStringLiteral("tamblor");
const QString Ordneroption = QStringLiteral("--data-dir");
const QString Spieleroption = QStringLiteral("--user-data");

// Qt's own options, taken out of the arguments by the application object;
// the first group takes a value.
constexpr std::array Qt_Optionen_Mit_Wert = {"-platform",
                                             "-platformpluginpath",
                                             "-platformtheme",
                                             "-plugin",
                                             "-qwindowgeometry",
                                             "-qwindowicon",
                                             "-qwindowtitle",
                                             "-display",
                                             "-geometry",
                                             "-style",
                                             "-stylesheet",
                                             "-session",
                                             "-name",
                                             "-title"};
constexpr std::array Qt_Schalter = {"-reverse", "-widgetcount", "-nograb", "-dograb", "-sync"};

template <class Liste> bool Enthaelt(const Liste& liste, const QString& wort) {
    for (const char* eintrag : liste)
        if (wort == QLatin1String(eintrag))
            return true;
    return false;
}

Startauftrag Fehler(const QString& grund) {
    Startauftrag a;
    a.art = Startauftrag::Art::Fehler;
    a.fehler = grund;
    return a;
}

QString Absolut(const QString& ordner, const Startumgebung& umgebung) {
    return QDir::cleanPath(QDir(umgebung.arbeitsordner).absoluteFilePath(ordner));
}
} // namespace

QString Spielerdatenordner(const Startumgebung& umgebung) {
    const QString basis = QDir::isAbsolutePath(umgebung.xdg_data_home)
                              ? umgebung.xdg_data_home
                              : QDir(umgebung.home).filePath(QStringLiteral(".local/share"));
    return QDir::cleanPath(QDir(basis).filePath(Programmname));
}

Startauftrag Befehlszeile_Lesen(const QStringList& argumente, const Startumgebung& umgebung) {
    Startauftrag auftrag;
    std::optional<QString> ordner;
    bool spielerordner = false;
    for (qsizetype i = 0; i < argumente.size(); ++i) {
        const QString& arg = argumente[i];
        if (arg == QLatin1String("-h") || arg == QLatin1String("--help")) {
            auftrag.art = Startauftrag::Art::Hilfe;
            return auftrag;
        }
        if (arg == QLatin1String("--version")) {
            auftrag.art = Startauftrag::Art::Version;
            return auftrag;
        }
        if (arg == Spieleroption) {
            spielerordner = true;
        } else if (arg == Ordneroption || arg.startsWith(Ordneroption + QLatin1Char('='))) {
            QString wert;
            if (arg == Ordneroption) {
                if (i + 1 >= argumente.size())
                    return Fehler(Ordneroption + QStringLiteral(" needs a folder"));
                wert = argumente[++i];
            } else {
                wert = arg.mid(Ordneroption.size() + 1);
            }
            if (wert.isEmpty())
                return Fehler(Ordneroption + QStringLiteral(" needs a folder"));
            ordner = wert;
        } else if (Enthaelt(Qt_Optionen_Mit_Wert, arg)) {
            ++i;
        } else if (Enthaelt(Qt_Schalter, arg)) {
            continue;
        } else if (arg.startsWith(QLatin1Char('-')) && arg != QLatin1String("-")) {
            return Fehler(QStringLiteral("unknown option '%1'").arg(arg));
        } else {
            return Fehler(QStringLiteral("unexpected argument '%1'").arg(arg));
        }
    }
    if (ordner && spielerordner)
        return Fehler(Ordneroption + QStringLiteral(" and ") + Spieleroption +
                      QStringLiteral(" name two different folders"));
    if (ordner)
        auftrag.datenverzeichnis = Absolut(*ordner, umgebung);
    if (spielerordner) {
        auftrag.datenverzeichnis = Spielerdatenordner(umgebung);
        auftrag.spielerordner = true;
    }
    return auftrag;
}

QString Hilfetext() {
    return QStringLiteral("Usage: tamblor [OPTION]\n"
                          "Red stones against three special dice.\n"
                          "\n"
                          "The record Tamblor_.dat is kept in the working folder unless an option\n"
                          "names another one.\n"
                          "\n"
                          "  --data-dir DIR   keep the record in the folder DIR\n"
                          "  --user-data      keep the record in the player's data folder,\n"
                          "                   $XDG_DATA_HOME/tamblor (by default\n"
                          "                   ~/.local/share/tamblor), made when missing\n"
                          "  -h, --help       show this help and exit\n"
                          "      --version    show the version and exit\n");
}

QString Versionstext() {
    return QStringLiteral("tamblor %1\n").arg(QStringLiteral(TAMBLOR_VERSION));
}

namespace {
void Ausgeben(std::FILE* ziel, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), ziel);
}

Startumgebung Prozessumgebung() {
    return {qEnvironmentVariable("XDG_DATA_HOME"), QDir::homePath(), QDir::currentPath()};
}

// The folder of the record must be there before the game starts: a missing
// folder named by the player is a typing error, the player's data folder is
// made.
std::optional<QString> Ordner_Pruefen(const Startauftrag& auftrag) {
    if (auftrag.datenverzeichnis.isEmpty())
        return std::nullopt;
    if (auftrag.spielerordner && !QDir().mkpath(auftrag.datenverzeichnis))
        return QStringLiteral("cannot make the folder %1").arg(auftrag.datenverzeichnis);
    if (!QFileInfo(auftrag.datenverzeichnis).isDir())
        return QStringLiteral("no such folder: %1").arg(auftrag.datenverzeichnis);
    return std::nullopt;
}
} // namespace

std::optional<int> Befehlszeile_Ausfuehren(int argc, char** argv, QString& datenverzeichnis) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i)
        argumente << QString::fromLocal8Bit(argv[i]);
    const Startauftrag auftrag = Befehlszeile_Lesen(argumente, Prozessumgebung());
    switch (auftrag.art) {
    case Startauftrag::Art::Hilfe:
        Ausgeben(stdout, Hilfetext());
        return EXIT_SUCCESS;
    case Startauftrag::Art::Version:
        Ausgeben(stdout, Versionstext());
        return EXIT_SUCCESS;
    case Startauftrag::Art::Fehler:
        Ausgeben(stderr, Programmname + QStringLiteral(": ") + auftrag.fehler +
                             QStringLiteral(" (try 'tamblor --help')\n"));
        return 2;
    case Startauftrag::Art::Spielen:
        break;
    }
    if (const auto fehler = Ordner_Pruefen(auftrag)) {
        Ausgeben(stderr, Programmname + QStringLiteral(": ") + *fehler + QLatin1Char('\n'));
        return EXIT_FAILURE;
    }
    datenverzeichnis = auftrag.datenverzeichnis;
    return std::nullopt;
}

} // namespace tamblor
