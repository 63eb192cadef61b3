#pragma once
// The data file "Tamblor_.dat" in the directory the game was started in:
// read once at start-up, written at exit, by the clear command of the
// statistics and by the reset at the credit limit.
//
// A failure of the file system never stops the game: it goes on with the
// values it holds, and each failure is reported in one line on standard
// error. A file that exists but cannot be read is never overwritten: it is
// kept beside the new one under a backup name.

#include "records/record.h"
#include "records/record_format.h"

#include <QDir>
#include <QString>

#include <functional>
#include <string>

namespace tamblor {

class Datendatei {
public:
    // Receives one line (without line end) per failure.
    using Melder = std::function<void(const QString&)>;

    static inline const QString Dateiname = QStringLiteral("Tamblor_.dat");

    // verzeichnis: the working directory as it was when the game started.
    explicit Datendatei(QString verzeichnis = QDir::currentPath(), Melder melden = Auf_Stderr);

    QString Pfad() const;

    // Loads the seven stored fields; a missing file is the normal first
    // start and gets the reset content.
    void Datei_Laden(Spielstand& s);
    // Writes the seven fields as they stand. False (and reported) when the
    // file could not be written; the old file then stays as it was.
    bool Datei_Schreiben(const Spielstand& s);
    // Writes the reset content and sets the seven fields to it; the fields
    // are set even when the write fails.
    bool Datei_Zuruecksetzen(Spielstand& s);

    static void Auf_Stderr(const QString& zeile);

private:
    // Writes the bytes safely; the system's error text, or empty on success.
    QString Speichern(const std::string& inhalt);
    // Reads and decodes the file.
    Leseergebnis Lesen() const;
    void Melden(QString zeile) const;
    // Moves the unreadable file out of the way; the backup name, or an empty
    // text and the reason in `warum` when that failed.
    QString Beiseite_Legen(QString& warum);

    QString m_verzeichnis;
    Melder m_melden;
};

} // namespace tamblor
