#pragma once
// The folder the game was started in, held open for the whole run: every
// file operation on the record goes through it, so the record follows the
// folder when it is renamed during play. Writes replace only a regular file
// (or the regular file a symbolic link leads to), never create a file
// through a dangling link, and never touch a file without write permission,
// whoever runs the game. Names are bytes, as the system keeps them: a
// folder whose name is not valid text is used like any other.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace tamblor {

// What stands at a name in the folder.
enum class EntryKind {
    Missing,      // nothing: the name is free
    Regular,      // a regular file, or a symbolic link that leads to one
    DanglingLink, // a symbolic link that leads nowhere
    Other,        // a directory, named pipe, socket, device or a loop of links
    Unreachable,  // the folder cannot be searched
};

struct Entry {
    EntryKind kind = EntryKind::Missing;
    // For Other: what it is ("a directory"); for DanglingLink: where it
    // points; for Unreachable: the system's reason.
    QString detail;
};

// Which file a name led to: the same device and inode are the same file,
// whatever path reached it.
struct FileId {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool operator==(const FileId&) const = default;
};

struct ReadResult {
    bool ok = false;
    QByteArray bytes;
    int error = 0; // errno when not ok
    FileId id;     // the file read, when ok
};

enum class LockState { Held, InUse, Unavailable };

class RecordFolder {
public:
    // path: the folder's name as the system has it; empty for the working
    // folder.
    explicit RecordFolder(const QByteArray& path);
    explicit RecordFolder(const QString& path);
    ~RecordFolder();
    RecordFolder(const RecordFolder&) = delete;
    RecordFolder& operator=(const RecordFolder&) = delete;

    // Where the folder is now; the path it was opened with when that cannot
    // be told.
    QString opened_path() const;
    // Why the folder could not be opened, or an empty text when it is open:
    // a folder deleted while the game ran or before it started is named as
    // such.
    QString unusable_reason() const;

    Entry inspect(const QString& name) const;
    // Reads at most `limit` bytes of a regular file.
    ReadResult read_file(const QString& name, qint64 limit) const;
    // Whether the regular file at the name may be written (a write bit is
    // set and the system allows it).
    bool is_writable(const QString& name) const;
    // Writes the bytes: through a temporary file and a rename where the
    // folder allows it, else in place (cut to nothing, written, synced).
    // The system's reason, or an empty text on success; `written` then
    // tells the file that now holds the bytes. The new file is locked
    // before it takes the name, and this run's lock moves to it.
    QString write_file(const QString& name, const QByteArray& bytes, FileId* written = nullptr);
    // Renames `from` to `to` without replacing anything at `to`. The errno,
    // or 0 on success.
    int rename_without_replacing(const QString& from, const QString& to) const;
    // Removes the temporary files an interrupted save of `name` left: in
    // this folder, and beside the file a symbolic link at the name leads to.
    // Only a file with the temporary name's pattern that holds nothing but
    // the characters of a record is removed.
    void remove_leftover_temporaries(const QString& name) const;
    // One writer per record: the folder and the regular file the name leads
    // to are locked for this run, so that two runs reaching one file by
    // different paths see each other. A lock that a crashed run held is
    // gone with its process. Unavailable when neither lock could be taken.
    LockState take_lock(const QString& name);
    // Whether this run holds the lock of the record's file itself.
    bool holds_file_lock() const { return m_file_lock >= 0; }

    // The temporary file beside `name` that a save writes first.
    static bool is_temporary_name(const QString& name, const QString& entry);

private:
    QByteArray m_opened_path;
    int m_fd = -1;
    int m_open_error = 0;
    // An open descriptor of the record's file, locked, while this run holds
    // the lock of the file itself.
    int m_file_lock = -1;
};

// The system's text for an errno.
QString error_text(int error);

} // namespace tamblor
