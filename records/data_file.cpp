#include "records/data_file.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <string_view>

namespace tamblor {

namespace {

// Candidates for keeping an unreadable file: "Tamblor_.dat.bad", then
// "Tamblor_.dat.bad.2", "Tamblor_.dat.bad.3" and so on.
constexpr int Hoechste_Sicherungsnummer = 999;

QString Sicherungsname(const QString& pfad, int nummer) {
    const QString name = pfad + QStringLiteral(".bad");
    return nummer == 1 ? name : name + QLatin1Char('.') + QString::number(nummer);
}

bool Name_Belegt(const QString& pfad) {
    const QFileInfo info(pfad);
    return info.exists() || info.isSymLink();
}

} // namespace

Datendatei::Datendatei(QString verzeichnis, Melder melden)
    : m_verzeichnis(std::move(verzeichnis)), m_melden(std::move(melden)) {}

QString Datendatei::Pfad() const {
    return QDir(m_verzeichnis).filePath(Dateiname);
}

void Datendatei::Auf_Stderr(const QString& zeile) {
    std::fprintf(stderr, "%s\n", zeile.toLocal8Bit().constData());
    std::fflush(stderr);
}

void Datendatei::Melden(QString zeile) const {
    // One failure, one line, whatever the system's error text holds.
    zeile.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (m_melden)
        m_melden(QStringLiteral("Tamblor: ") + zeile);
}

QString Datendatei::Speichern(const std::string& inhalt) {
    // Written beside the old file and renamed over it, so that a failure
    // half way never leaves a truncated file behind.
    QSaveFile datei(Pfad());
    // Unbuffered, so that a short write shows in write()'s count: a buffered
    // one is flushed at commit, where a partial write goes unnoticed.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return datei.errorString();
    const QByteArray bytes(inhalt.data(), static_cast<qsizetype>(inhalt.size()));
    if (datei.write(bytes) != bytes.size()) {
        const QString fehler = datei.errorString();
        datei.cancelWriting();
        return fehler;
    }
    if (!datei.commit())
        return datei.errorString();
    return {};
}

bool Datendatei::Datei_Schreiben(const Spielstand& s) {
    const QString fehler = Speichern(Kodieren(Aus_Zustand(s)));
    if (fehler.isEmpty())
        return true;
    Melden(QStringLiteral("could not save %1 (%2); the game goes on").arg(Pfad(), fehler));
    return false;
}

bool Datendatei::Datei_Zuruecksetzen(Spielstand& s) {
    const QString fehler = Speichern(Kodieren(Reset_Datensatz()));
    In_Zustand(Reset_Datensatz(), s);
    if (fehler.isEmpty())
        return true;
    Melden(QStringLiteral("could not write the reset values to %1 (%2); the game goes on")
               .arg(Pfad(), fehler));
    return false;
}

Leseergebnis Datendatei::Lesen() const {
    QFile datei(Pfad());
    if (!datei.open(QIODevice::ReadOnly))
        return Leseergebnis{std::nullopt, datei.errorString().toStdString()};
    // A record is a few dozen bytes; one byte past the limit is enough to
    // know that a file is too large.
    const QByteArray bytes = datei.read(static_cast<qint64>(Groesste_Dateigroesse) + 1);
    if (datei.error() != QFileDevice::NoError)
        return Leseergebnis{std::nullopt, datei.errorString().toStdString()};
    return Dekodieren(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void Datendatei::Datei_Laden(Spielstand& s) {
    // A directory (or anything else that is not a plain file) of that name
    // counts as no file.
    if (!QFileInfo(Pfad()).isFile()) {
        Datei_Zuruecksetzen(s);
        return;
    }
    const Leseergebnis gelesen = Lesen();
    if (gelesen) {
        In_Zustand(*gelesen.satz, s);
        return;
    }
    const QString lesefehler = QString::fromStdString(gelesen.fehler);
    In_Zustand(Reset_Datensatz(), s);
    QString warum;
    const QString sicherung = Beiseite_Legen(warum);
    if (sicherung.isEmpty()) {
        Melden(QStringLiteral("%1 cannot be read (%2) nor be set aside (%3); the game starts from "
                              "the reset values")
                   .arg(Pfad(), lesefehler, warum));
        return;
    }
    const QString schreibfehler = Speichern(Kodieren(Reset_Datensatz()));
    QString zeile = QStringLiteral("%1 cannot be read (%2); it is kept as %3 and the game starts "
                                   "from the reset values")
                        .arg(Pfad(), lesefehler, QFileInfo(sicherung).fileName());
    if (!schreibfehler.isEmpty())
        zeile += QStringLiteral(", which could not be saved (%1)").arg(schreibfehler);
    Melden(zeile);
}

QString Datendatei::Beiseite_Legen(QString& warum) {
    warum.clear();
    for (int nummer = 1; nummer <= Hoechste_Sicherungsnummer; ++nummer) {
        const QString ziel = Sicherungsname(Pfad(), nummer);
        if (Name_Belegt(ziel))
            continue;
        QFile datei(Pfad());
        if (datei.rename(ziel))
            return ziel;
        // Someone took the name meanwhile: try the next one. Anything else
        // will not get better with another name.
        if (!Name_Belegt(ziel)) {
            warum = datei.errorString();
            return {};
        }
    }
    warum = QStringLiteral("no free backup name");
    return {};
}

} // namespace tamblor
