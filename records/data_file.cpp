#include "records/data_file.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace tamblor {

namespace {

// Candidates for keeping an unreadable file: "Tamblor_.dat.bad", then
// "Tamblor_.dat.bad.2", "Tamblor_.dat.bad.3" and so on.
constexpr int Hoechste_Sicherungsnummer = 999;

QString Sicherungsname(int nummer) {
    const QString name = Datendatei::Dateiname + QStringLiteral(".bad");
    return nummer == 1 ? name : name + QLatin1Char('.') + QString::number(nummer);
}

} // namespace

Datendatei::Datendatei(QString verzeichnis, Melder melden)
    : m_folder(std::make_unique<RecordFolder>(verzeichnis)), m_melden(std::move(melden)) {}

Datendatei::~Datendatei() = default;
Datendatei::Datendatei(Datendatei&&) noexcept = default;

QString Datendatei::Pfad() const {
    return QDir(m_folder->Path()).filePath(Dateiname);
}

void Datendatei::Auf_Stderr(const RecordNotice& notice) {
    std::fprintf(stderr, "%s\n", notice.Line().toLocal8Bit().constData());
    std::fflush(stderr);
}

void Datendatei::Melden(RecordNotice::Kind kind, const QString& reason, const QString& backup) {
    const RecordNotice notice{kind, Pfad(), reason, backup};
    if (notice.Saving_Stops())
        m_saving = false;
    if (kind == RecordNotice::Kind::Save_Failed)
        m_last_failure = notice;
    if (m_melden)
        m_melden(notice);
}

QString Datendatei::Speichern(const Datensatz& satz) {
    const std::string inhalt = Kodieren(satz);
    return m_folder->Write(Dateiname,
                           QByteArray(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
}

bool Datendatei::Save_And_Report(const Datensatz& satz) {
    if (!m_saving)
        return true;
    const QString fehler = Speichern(satz);
    if (fehler.isEmpty())
        return true;
    Melden(RecordNotice::Kind::Save_Failed, fehler);
    return false;
}

bool Datendatei::Datei_Schreiben(const Datensatz& satz) {
    return Save_And_Report(satz);
}

bool Datendatei::Datei_Schreiben(const Spielstand& s) {
    return Datei_Schreiben(Aus_Zustand(s));
}

bool Datendatei::Datei_Zuruecksetzen(Spielstand& s) {
    In_Zustand(Reset_Datensatz(), s);
    return Save_And_Report(Reset_Datensatz());
}

void Datendatei::Datei_Laden(Spielstand& s) {
    In_Zustand(Datei_Laden(), s);
}

Datensatz Datendatei::Datei_Laden() {
    const LockState lock = m_folder->Lock();
    if (lock == LockState::In_Use)
        Melden(RecordNotice::Kind::In_Use);
    else
        m_folder->Remove_Leftover_Temporaries(Dateiname);

    const Entry entry = m_folder->Inspect(Dateiname);
    switch (entry.kind) {
    case EntryKind::Missing:
        Save_And_Report(Reset_Datensatz());
        return Reset_Datensatz();
    case EntryKind::Dangling_Link:
        Melden(RecordNotice::Kind::Unusable_Name,
               QStringLiteral("a symbolic link to the missing %1").arg(entry.detail));
        return Reset_Datensatz();
    case EntryKind::Other:
        Melden(RecordNotice::Kind::Unusable_Name, entry.detail);
        return Reset_Datensatz();
    case EntryKind::Unreachable:
        Melden(RecordNotice::Kind::Not_Readable, entry.detail);
        return Reset_Datensatz();
    case EntryKind::Regular:
        break;
    }
    // A record is a few dozen bytes; one byte past the limit is enough to
    // know that a file is too large.
    const ReadResult read =
        m_folder->Read(Dateiname, static_cast<qint64>(Groesste_Dateigroesse) + 1);
    if (!read.ok)
        return Unreadable(read, Error_Text(read.error));
    const Leseergebnis satz = Dekodieren(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())));
    if (!satz)
        return Unreadable(read, QString::fromStdString(satz.fehler));
    if (m_saving && !m_folder->Writable(Dateiname))
        Melden(RecordNotice::Kind::Read_Only);
    return *satz.satz;
}

Datensatz Datendatei::Unreadable(const ReadResult& read, const QString& reason) {
    // A file that could not be opened or read may still hold a good record:
    // it stays where it is, and nothing is written over it.
    if (!read.ok) {
        Melden(RecordNotice::Kind::Not_Readable, reason);
        return Reset_Datensatz();
    }
    // Another running game holds the record; what becomes of it is for that
    // one to decide.
    if (!m_saving)
        return Reset_Datensatz();
    const QString backup = Beiseite_Legen();
    if (backup.isEmpty()) {
        Melden(RecordNotice::Kind::Left_Untouched, reason);
        return Reset_Datensatz();
    }
    Melden(RecordNotice::Kind::Kept_Aside, reason, backup);
    Save_And_Report(Reset_Datensatz());
    return Reset_Datensatz();
}

QString Datendatei::Beiseite_Legen() {
    for (int nummer = 1; nummer <= Hoechste_Sicherungsnummer; ++nummer) {
        const QString ziel = Sicherungsname(nummer);
        const int fehler = m_folder->Rename_Without_Replacing(Dateiname, ziel);
        if (fehler == 0)
            return ziel;
        // A name already taken: try the next one. Anything else will not get
        // better with another name.
        if (fehler != EEXIST && fehler != ENOTEMPTY)
            return {};
    }
    return {};
}

} // namespace tamblor
