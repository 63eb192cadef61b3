#pragma once
// The data file "Tamblor_.dat" in the folder the game was started in: read
// once at start-up, written when a game has ended, at exit, by the clear
// command of the statistics and by the reset at the credit limit.
//
// A failure of the file system never stops the game: it goes on with the
// values it holds, and every failure is reported as a notice. The record is
// written only over a regular file (or one a symbolic link leads to) that
// may be written; a file that cannot be read as a record is never
// overwritten: it is kept beside the new one under a backup name, or, when
// that cannot be done, left untouched while the game plays without saving.
// Only one running game writes a record: a second one that reaches the same
// file, through the same folder or any other path, reads it and plays
// without saving. Before every save the file is compared with what this run
// last read or wrote; a record another program changed or put at the name
// meanwhile is never written over.

#include "records/record.h"
#include "records/record_folder.h"
#include "records/record_format.h"
#include "records/record_notice.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace tamblor {

class DataFile {
public:
    // Receives every notice; the default writes its line on standard error.
    using NoticeSink = std::function<void(const RecordNotice&)>;

    static inline const QString File_Name = QStringLiteral("Tamblor_.dat");

    // folder: the folder of the record; empty for the working folder. The
    // folder is held from here on and followed when it is renamed.
    explicit DataFile(QString folder = {}, NoticeSink notice_sink = print_to_stderr);
    ~DataFile();
    DataFile(DataFile&&) noexcept;

    // Where the data file is now.
    QString file_path() const;

    // Loads the seven stored fields; a missing file is the normal first
    // start and gets the reset content.
    Record Datei_Laden();
    void Datei_Laden(Record& s);
    // Writes the seven fields as they stand. False (and reported) when the
    // file could not be written; the old file then stays as it was. True
    // without writing while the game plays without saving.
    bool Datei_Schreiben(const Record& s);
    // Writes the reset content and sets the seven fields to it; the fields
    // are set even when the write fails.
    bool Datei_Zuruecksetzen(Record& s);

    // False once the game plays without saving (the player has been told).
    bool is_saving() const { return m_saving; }
    // The notice of the last failed save.
    const RecordNotice& last_failure() const { return m_last_failure; }
    // For the exit: whether games of this run were lost because another
    // program changed the record during play; the notice that says so.
    bool games_lost() const { return m_games_lost; }
    RecordNotice games_lost_notice() const;

    static void print_to_stderr(const RecordNotice& notice);

private:
    // What this run last read from or wrote to the name.
    struct Seen {
        bool exists = false;
        FileId id;
        QByteArray bytes;
        Record record;
    };

    // Writes the bytes; the reason, or an empty text on success.
    QString save_record(const Record& record);
    bool save_and_report(const Record& record);
    // Before a save: false when the name no longer leads to what this run
    // last saw there, after handling what stands there as the start does
    // (set aside, or play without saving, with a notice). True when the save
    // may go ahead.
    bool still_ours(const Record& record);
    // A name that holds no regular file; false (and reported) for those.
    bool usable_entry(const Entry& entry);
    // Reads what stands at the name: the record, or fresh values.
    Record read_record();
    // After a read that gave no record.
    Record handle_unreadable(const ReadResult& read, const QString& reason);
    // Moves the unreadable file out of the way; the backup name, or an empty
    // text when no name was free or the rename failed.
    QString set_aside();
    void report_notice(RecordNotice::Kind kind, const QString& reason = {},
                       const QString& backup = {});

    std::unique_ptr<RecordFolder> m_folder;
    NoticeSink m_notice_sink;
    bool m_saving = true;
    RecordNotice m_last_failure;
    std::optional<Seen> m_seen;
    bool m_changed_elsewhere = false;
    bool m_games_lost = false;
};

} // namespace tamblor
