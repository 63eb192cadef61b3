#include "records/data_file.h"

#include <QByteArray>

#include <cerrno>
#include <cstdio>
#include <string_view>

namespace tamblor {

namespace {

// Candidates for keeping an unreadable file: "Tamblor_.dat.bad", then
// "Tamblor_.dat.bad.2", "Tamblor_.dat.bad.3" and so on.
constexpr int Highest_Backup_Number = 999;

QString backup_name(int num) {
    const QString name = DataFile::File_Name + QStringLiteral(".bad");
    return num == 1 ? name : name + QLatin1Char('.') + QString::number(num);
}

} // namespace

DataFile::DataFile(QString folder, NoticeSink notice_sink)
    : m_folder(std::make_unique<RecordFolder>(folder)), m_notice_sink(std::move(notice_sink)) {}

DataFile::~DataFile() = default;
DataFile::DataFile(DataFile&&) noexcept = default;

QString DataFile::file_path() const {
    return QDir(m_folder->opened_path()).filePath(File_Name);
}

void DataFile::print_to_stderr(const RecordNotice& notice) {
    std::fprintf(stderr, "%s\n", notice.stderr_line().toLocal8Bit().constData());
    std::fflush(stderr);
}

void DataFile::report_notice(RecordNotice::Kind kind, const QString& reason,
                             const QString& backup) {
    const RecordNotice notice{kind, file_path(), reason, backup};
    if (notice.saving_stops())
        m_saving = false;
    if (kind == RecordNotice::Kind::SaveFailed)
        m_last_failure = notice;
    if (m_notice_sink)
        m_notice_sink(notice);
}

namespace {

std::string_view view_of(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// A record is a few dozen bytes; one byte past the limit is enough to know
// that a file is too large.
constexpr qint64 Read_Limit = static_cast<qint64>(Largest_File_Size) + 1;

} // namespace

RecordNotice DataFile::games_lost_notice() const {
    return RecordNotice{RecordNotice::Kind::GamesNotSaved, file_path(), {}, {}};
}

QString DataFile::save_record(const Record& record) {
    const std::string content = encode_record(record);
    const QByteArray bytes(content.data(), static_cast<qsizetype>(content.size()));
    FileId written;
    const QString error = m_folder->write_file(File_Name, bytes, &written);
    if (error.isEmpty()) {
        m_seen = Seen{true, written, bytes, record};
    } else if (m_seen && m_seen->exists) {
        // A save in place that failed halfway has changed the file itself;
        // what it left is this run's doing, not another program's.
        const ReadResult now = m_folder->read_file(File_Name, Read_Limit);
        if (now.ok && now.id == m_seen->id)
            m_seen->bytes = now.bytes;
    }
    return error;
}

bool DataFile::save_and_report(const Record& record) {
    if (!m_saving) {
        if (m_changed_elsewhere && m_seen && record != m_seen->record)
            m_games_lost = true;
        return true;
    }
    if (!still_ours(record))
        return true;
    const QString error = save_record(record);
    if (error.isEmpty())
        return true;
    report_notice(RecordNotice::Kind::SaveFailed, error);
    return false;
}

bool DataFile::still_ours(const Record& record) {
    if (!m_seen)
        return true;
    const Entry entry = m_folder->inspect(File_Name);
    // Nothing at the name is nothing to write over; what is no regular file
    // the write itself refuses, and a save that fails is told as such.
    if (entry.kind != EntryKind::Regular)
        return true;
    const ReadResult read = m_folder->read_file(File_Name, Read_Limit);
    if (!read.ok) {
        report_notice(RecordNotice::Kind::NotReadable, error_text(read.error));
        return false;
    }
    if (m_seen->exists && read.id == m_seen->id && read.bytes == m_seen->bytes)
        return true;
    const DecodeResult decoded = decode_record(view_of(read.bytes));
    if (decoded || torn_record_values(view_of(read.bytes))) {
        // Another copy of the game, or another program, keeps its record
        // there now: it stays, and this run's games are not saved.
        m_changed_elsewhere = true;
        if (record != m_seen->record)
            m_games_lost = true;
        report_notice(RecordNotice::Kind::InUse);
        return false;
    }
    // A file of the player's own at the name: kept aside as at the start.
    const QString backup = set_aside();
    if (backup.isEmpty()) {
        report_notice(RecordNotice::Kind::LeftUntouched, QString::fromStdString(decoded.error));
        return false;
    }
    report_notice(RecordNotice::Kind::ReplacedAside, QString::fromStdString(decoded.error), backup);
    m_seen = Seen{};
    return true;
}

bool DataFile::usable_entry(const Entry& entry) {
    switch (entry.kind) {
    case EntryKind::Missing:
    case EntryKind::Regular:
        return true;
    case EntryKind::DanglingLink:
        report_notice(RecordNotice::Kind::UnusableName,
                      QStringLiteral("a symbolic link to the missing %1").arg(entry.detail));
        return false;
    case EntryKind::Other:
        report_notice(RecordNotice::Kind::UnusableName, entry.detail);
        return false;
    case EntryKind::Unreachable:
        report_notice(RecordNotice::Kind::NotReadable, entry.detail);
        return false;
    }
    return false;
}

bool DataFile::Datei_Schreiben(const Record& s) {
    return save_and_report(s);
}

bool DataFile::Datei_Zuruecksetzen(Record& s) {
    s = fresh_record();
    return save_and_report(s);
}

void DataFile::Datei_Laden(Record& s) {
    s = Datei_Laden();
}

Record DataFile::Datei_Laden() {
    if (const QString problem = m_folder->unusable_reason(); !problem.isEmpty()) {
        report_notice(RecordNotice::Kind::FolderUnusable, problem);
        return fresh_record();
    }
    const LockState lock = m_folder->take_lock(File_Name);
    if (lock == LockState::InUse)
        report_notice(RecordNotice::Kind::InUse);
    else
        m_folder->remove_leftover_temporaries(File_Name);
    const Record record = read_record();
    // A first save may have locked the file it made; where nothing stands
    // yet, there is nothing to guard.
    if (lock == LockState::Unavailable && m_saving && !m_folder->holds_file_lock() && m_seen &&
        m_seen->exists)
        report_notice(RecordNotice::Kind::NoLock);
    return record;
}

Record DataFile::read_record() {
    const Entry entry = m_folder->inspect(File_Name);
    if (entry.kind == EntryKind::Missing) {
        m_seen = Seen{};
        save_and_report(fresh_record());
        return fresh_record();
    }
    if (!usable_entry(entry))
        return fresh_record();
    const ReadResult read = m_folder->read_file(File_Name, Read_Limit);
    if (!read.ok)
        return handle_unreadable(read, error_text(read.error));
    const DecodeResult record = decode_record(view_of(read.bytes));
    if (!record)
        return handle_unreadable(read, QString::fromStdString(record.error));
    m_seen = Seen{true, read.id, read.bytes, *record.record};
    if (m_saving && !m_folder->is_writable(File_Name))
        report_notice(RecordNotice::Kind::WriteProtected);
    return *record.record;
}

Record DataFile::handle_unreadable(const ReadResult& read, const QString& reason) {
    // A file that could not be opened or read may still hold a good record:
    // it stays where it is, and nothing is written over it.
    if (!read.ok) {
        report_notice(RecordNotice::Kind::NotReadable, reason);
        return fresh_record();
    }
    // A save in place cut short: the values are whole, only a tail of the
    // old record follows them.
    const std::optional<Record> torn = torn_record_values(view_of(read.bytes));
    // Another running game holds the record; what becomes of it is for that
    // one to decide.
    if (!m_saving)
        return torn ? *torn : fresh_record();
    const QString backup = set_aside();
    if (backup.isEmpty()) {
        if (torn || read.bytes.isEmpty()) {
            // Where it cannot be kept aside (a read-only folder, where saves
            // go in place), the values are written whole over it: only the
            // stray tail is lost, or nothing of an empty file.
            const Record record = torn ? *torn : fresh_record();
            m_seen = Seen{true, read.id, read.bytes, record};
            save_and_report(record);
            return record;
        }
        report_notice(RecordNotice::Kind::LeftUntouched, reason);
        return fresh_record();
    }
    m_seen = Seen{};
    report_notice(torn ? RecordNotice::Kind::TornKeptAside : RecordNotice::Kind::KeptAside, reason,
                  backup);
    const Record record = torn ? *torn : fresh_record();
    save_and_report(record);
    return record;
}
QString DataFile::set_aside() {
    for (int num = 1; num <= Highest_Backup_Number; ++num) {
        const QString target = backup_name(num);
        const int error = m_folder->rename_without_replacing(File_Name, target);
        if (error == 0)
            return target;
        // A name already taken: try the next one. Anything else will not get
        // better with another name.
        if (error != EEXIST && error != ENOTEMPTY)
            return {};
    }
    return {};
}

} // namespace tamblor
