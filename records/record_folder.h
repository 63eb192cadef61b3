#pragma once
// The folder the game was started in, held open for the whole run: every
// file operation on the record goes through it, so the record follows the
// folder when it is renamed during play. Writes replace only a regular file
// (or the regular file a symbolic link leads to), never create a file
// through a dangling link, and never touch a file without write permission,
// whoever runs the game.

#include <QByteArray>
#include <QString>

namespace tamblor {

// What stands at a name in the folder.
enum class EntryKind {
    Missing,      // nothing: the name is free
    Regular,      // a regular file, or a symbolic link that leads to one
    DanglingLink, // a symbolic link that leads nowhere
    Other,        // a directory, named pipe, socket or device
    Unreachable,  // the folder cannot be searched
};

struct Entry {
    EntryKind kind = EntryKind::Missing;
    // For Other: what it is ("a directory"); for DanglingLink: where it
    // points; for Unreachable: the system's reason.
    QString detail;
};

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    int error = 0; // errno when not ok
};

enum class LockState { Held, InUse, Unavailable };

class RecordFolder {
public:
    explicit RecordFolder(const QString& path);
    ~RecordFolder();
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;

    // Where the folder is now; the path it was opened with when that cannot
    // be told.
    QString opened_path() const;

    Entry inspect(const QString& name) const;
    // Reads at most `limit` bytes of a regular file.
    ReadResult read_file(const QString& name, qint64 limit) const;
    // Whether the regular file at the name may be written (a write bit is
    // set and the system allows it).
    bool is_writable(const QString& name) const;
    // Writes the bytes: through a temporary file and a rename where the
    // folder allows it, else in place. The system's reason, or an empty
    // text on success.
    QString write_file(const QString& name, const QByteArray& bytes) const;
    // Renames `from` to `to` without replacing anything at `to`. The errno,
    // or 0 on success.
    int rename_without_replacing(const QString& from, const QString& to) const;
    // Removes the temporary files "<name>.XXXXXX" an interrupted save left.
    void remove_leftover_temporaries(const QString& name) const;
    // One writer per record: the folder is locked for this run. A lock that
    // a crashed run held is gone with its process.
    LockState take_lock() const;

    // The temporary file beside `name` that a save writes first.
    static bool is_temporary_name(const QString& name, const QString& entry);

private:
    QString m_opened_path;
    int m_fd = -1;
};

// The system's text for an errno.
QString error_text(int error);

} // namespace tamblor
