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

QString DataFile::save_record(const Record& record) {
    const std::string content = encode_record(record);
    return m_folder->write_file(File_Name,
                                QByteArray(content.data(), static_cast<qsizetype>(content.size())));
}

bool DataFile::save_and_report(const Record& record) {
    if (!m_saving)
        return true;
    const QString error = save_record(record);
    if (error.isEmpty())
        return true;
    report_notice(RecordNotice::Kind::SaveFailed, error);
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
    const LockState lock = m_folder->take_lock();
    if (lock == LockState::InUse)
        report_notice(RecordNotice::Kind::InUse);
    else
        m_folder->remove_leftover_temporaries(File_Name);

    const Entry entry = m_folder->inspect(File_Name);
    switch (entry.kind) {
    case EntryKind::Missing:
        save_and_report(fresh_record());
        return fresh_record();
    case EntryKind::DanglingLink:
        report_notice(RecordNotice::Kind::UnusableName,
                      QStringLiteral("a symbolic link to the missing %1").arg(entry.detail));
        return fresh_record();
    case EntryKind::Other:
        report_notice(RecordNotice::Kind::UnusableName, entry.detail);
        return fresh_record();
    case EntryKind::Unreachable:
        report_notice(RecordNotice::Kind::NotReadable, entry.detail);
        return fresh_record();
    case EntryKind::Regular:
        break;
    }
    // A record is a few dozen bytes; one byte past the limit is enough to
    // know that a file is too large.
    const ReadResult read =
        m_folder->read_file(File_Name, static_cast<qint64>(Largest_File_Size) + 1);
    if (!read.ok)
        return handle_unreadable(read, error_text(read.error));
    const DecodeResult record = decode_record(
        std::string_view(read.bytes.constData(), static_cast<std::size_t>(read.bytes.size())));
    if (!record)
        return handle_unreadable(read, QString::fromStdString(record.error));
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
    // Another running game holds the record; what becomes of it is for that
    // one to decide.
    if (!m_saving)
        return fresh_record();
    const QString backup = set_aside();
    if (backup.isEmpty()) {
        report_notice(RecordNotice::Kind::LeftUntouched, reason);
        return fresh_record();
    }
    report_notice(RecordNotice::Kind::KeptAside, reason, backup);
    save_and_report(fresh_record());
    return fresh_record();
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
