#pragma once
// The program's command line: where the record lives, help and version.
// Started without options the record stays in the working folder; the
// desktop entry asks for the player's data folder instead, so that a start
// from a menu does not write into whatever folder the launcher chose.

#include <QString>
#include <QStringList>

#include <optional>

namespace tamblor {

struct Startauftrag {
    enum class Art { Spielen, Hilfe, Version, Fehler };
    Art art = Art::Spielen;
    // Spielen: the folder of the record, empty for the working folder.
    QString datenverzeichnis;
    // Spielen: the folder is the player's data folder, made when missing.
    bool spielerordner = false;
    // Fehler: the reason, one line.
    QString fehler;

    bool operator==(const Startauftrag&) const = default;
};

// What the data folder depends on besides the arguments.
struct Startumgebung {
    QString xdg_data_home; // $XDG_DATA_HOME, maybe empty
    QString home;          // $HOME
    QString arbeitsordner; // the working folder, for relative folder names
};

// The player's data folder: $XDG_DATA_HOME/tamblor, or ~/.local/share/tamblor
// when that variable is unset, empty or not an absolute path.
QString Spielerdatenordner(const Startumgebung& umgebung);

// Reads the arguments after the program's name. Qt's own options for the
// window system (-platform xcb, -display :1, ...) are passed over.
Startauftrag Befehlszeile_Lesen(const QStringList& argumente, const Startumgebung& umgebung);

QString Hilfetext();
QString Versionstext();

// For main: reads the process's command line, prints help, version or the
// error, and makes the player's data folder when it is asked for. Returns the
// exit code when the program is to end here; otherwise the folder of the
// record (empty for the working folder) is in datenverzeichnis.
std::optional<int> Befehlszeile_Ausfuehren(int argc, char** argv, QString& datenverzeichnis);

} // namespace tamblor
