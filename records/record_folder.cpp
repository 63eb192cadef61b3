#include "records/record_folder.h"

#include <QFile>
#include <QList>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <random>
#include <utility>

namespace tamblor {

namespace {

// Linux follows at most 40 symbolic links in one lookup; a chain the
// system reads is read here too.
constexpr int Longest_Link_Chain = 40;
constexpr int Temporary_Name_Attempts = 100;
// A temporary file is "<name>.tamblor-save~" and ten letters or digits: a
// name no person gives a file of their own.
constexpr char Temporary_Infix[] = ".tamblor-save~";
constexpr int Temporary_Suffix_Length = 10;
// A leftover temporary file holds a record, or the first part of one: a
// few dozen bytes.
constexpr off_t Largest_Leftover = 4096;
// A run that tries to lock the record's file while another run's save
// moves the name to a new file tries again.
constexpr int Lock_Attempts = 10;

// A descriptor that closes itself.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) : m_fd(fd) {}
    ~Fd() { reset(); }
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)) {}
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            reset();
            m_fd = std::exchange(other.m_fd, -1);
        }
        return *this;
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }
    void reset() {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

QByteArray encoded_name(const QString& name) {
    return QFile::encodeName(name);
}

FileId id_of(const struct stat& st) {
    return {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
}

QString kind_text(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a directory");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    return QStringLiteral("not a regular file");
}

Fd open_directory(int at, const QByteArray& path) {
    int fd = ::openat(at, path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder the player may enter but not list is still a place to write.
    if (fd < 0 && errno == EACCES)
        fd = ::openat(at, path.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    return Fd(fd);
}

// Where a write must go: the last name of a chain of symbolic links, in the
// folder that holds it.
struct Target {
    Fd own_dir;   // set when a link led into another folder
    int dir = -1; // the folder that holds `base`
    QByteArray base;
    bool exists = false;
    bool dangling = false;
    struct stat st {};
    int error = 0;
    // ELOOP: the chain came back to a link it had passed.
    bool loop = false;
};

Target resolve_target(int folder, const QByteArray& name) {
    Target t;
    t.dir = folder;
    t.base = name;
    QList<FileId> links;
    for (int hop = 0; hop <= Longest_Link_Chain; ++hop) {
        if (::fstatat(t.dir, t.base.constData(), &t.st, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT)
                t.error = errno;
            t.dangling = hop > 0;
            return t;
        }
        if (!S_ISLNK(t.st.st_mode)) {
            t.exists = true;
            return t;
        }
        if (links.contains(id_of(t.st))) {
            t.error = ELOOP;
            t.loop = true;
            return t;
        }
        links << id_of(t.st);
        if (hop == Longest_Link_Chain)
            break;
        char buffer[PATH_MAX];
        const ssize_t n = ::readlinkat(t.dir, t.base.constData(), buffer, sizeof buffer);
        if (n <= 0) {
            t.error = n < 0 ? errno : ENOENT;
            return t;
        }
        const QByteArray link(buffer, n);
        const qsizetype slash = link.lastIndexOf('/');
        const QByteArray folder_part =
            slash < 0 ? QByteArray(".") : (slash == 0 ? QByteArray("/") : link.left(slash));
        Fd next = open_directory(t.dir, folder_part);
        if (next.get() < 0) {
            t.dangling = errno == ENOENT || errno == ENOTDIR;
            t.error = t.dangling ? 0 : errno;
            return t;
        }
        t.own_dir = std::move(next);
        t.dir = t.own_dir.get();
        t.base = link.mid(slash + 1);
        if (t.base.isEmpty())
            t.base = ".";
    }
    t.error = ELOOP;
    return t;
}

bool write_bit_set(const struct stat& st) {
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool may_write(const Target& t) {
    // Root passes every permission check; a file without any write bit is
    // still meant to stay as it is.
    return write_bit_set(t.st) && ::faccessat(t.dir, t.base.constData(), W_OK, AT_EACCESS) == 0;
}

int write_all(int fd, const QByteArray& bytes) {
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n =
            ::pwrite(fd, bytes.constData() + done, static_cast<size_t>(bytes.size() - done), done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

QByteArray random_suffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::mt19937 engine{std::random_device{}()};
    std::uniform_int_distribution<int> pick(0, static_cast<int>(sizeof letters) - 2);
    QByteArray suffix;
    for (int i = 0; i < Temporary_Suffix_Length; ++i)
        suffix += letters[pick(engine)];
    return suffix;
}

enum class Outcome { Written, TryInPlace, Failed };

struct Attempt {
    Outcome outcome = Outcome::Written;
    int error = 0;
    // Written: the file that now holds the bytes, open.
    Fd written;
};

// Takes the run's lock on a file of its own making: no other run knows it
// yet, so only a file system without locks refuses.
void lock_new_file(int fd) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0)
        errno = 0;
}

// A temporary file beside the target, renamed over it: a save cut short
// leaves the old file whole.
Attempt write_atomically(const Target& t, const QByteArray& bytes) {
    Fd fd;
    QByteArray temporary;
    for (int i = 0; i < Temporary_Name_Attempts && fd.get() < 0; ++i) {
        temporary = t.base + Temporary_Infix + random_suffix();
        fd = Fd(::openat(t.dir, temporary.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         t.exists ? 0600 : 0666));
        if (fd.get() < 0 && errno != EEXIST)
            return {Outcome::TryInPlace, errno, {}};
    }
    if (fd.get() < 0)
        return {Outcome::TryInPlace, EEXIST, {}};
    auto give_up = [&](Outcome outcome, int error) {
        fd.reset();
        ::unlinkat(t.dir, temporary.constData(), 0);
        return Attempt{outcome, error, {}};
    };
    if (t.exists) {
        // The new file keeps the old one's permissions, and its owner where
        // the system allows that.
        ::fchmod(fd.get(), t.st.st_mode & 07777);
        if (::fchown(fd.get(), t.st.st_uid, t.st.st_gid) != 0)
            errno = 0;
    }
    if (const int error = write_all(fd.get(), bytes))
        return give_up(Outcome::Failed, error);
    if (::fsync(fd.get()) != 0)
        return give_up(Outcome::Failed, errno);
    // Locked before it takes the name: a run that opens the record after the
    // rename finds it held.
    lock_new_file(fd.get());
    // Something other than a regular file may have taken the name meanwhile.
    struct stat now {};
    if (::fstatat(t.dir, t.base.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(now.st_mode))
        return give_up(Outcome::Failed, EEXIST);
    if (::renameat(t.dir, temporary.constData(), t.dir, t.base.constData()) != 0)
        return give_up(Outcome::TryInPlace, errno);
    return {Outcome::Written, 0, std::move(fd)};
}

// Where no temporary file can be made or renamed (a folder the player may
// not write, a data file mounted on its own), the file itself is rewritten:
// cut to nothing first, so that a write cut short leaves at most the first
// part of the new values and never a tail of the old ones behind them.
Attempt write_in_place(const Target& t, const QByteArray& bytes) {
    const int create = t.exists ? 0 : O_CREAT | O_EXCL;
    Fd fd(::openat(t.dir, t.base.constData(),
                   O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create, 0666));
    if (fd.get() < 0)
        return {Outcome::Failed, errno, {}};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return {Outcome::Failed, errno, {}};
    if (!S_ISREG(st.st_mode))
        return {Outcome::Failed, EINVAL, {}};
    if (::ftruncate(fd.get(), 0) != 0)
        return {Outcome::Failed, errno, {}};
    if (const int error = write_all(fd.get(), bytes))
        return {Outcome::Failed, error, {}};
    if (::fsync(fd.get()) != 0)
        return {Outcome::Failed, errno, {}};
    return {Outcome::Written, 0, std::move(fd)};
}

// Whether the bytes are what a save writes, or the first part of it.
bool only_record_characters(const QByteArray& bytes) {
    for (char c : bytes)
        if (!(c >= '0' && c <= '9') && c != '-' && c != '\r' && c != '\n')
            return false;
    return true;
}

} // namespace

QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

RecordFolder::RecordFolder(const QByteArray& path)
    : m_opened_path(path.isEmpty() ? QByteArray(".") : path) {
    m_fd = open_directory(AT_FDCWD, m_opened_path).release();
    if (m_fd < 0)
        m_open_error = errno;
}

RecordFolder::RecordFolder(const QString& path) : RecordFolder(encoded_name(path)) {}

RecordFolder::~RecordFolder() {
    if (m_file_lock >= 0)
        ::close(m_file_lock);
    if (m_fd >= 0)
        ::close(m_fd);
}

QString RecordFolder::opened_path() const {
    if (m_fd < 0)
        return QFile::decodeName(m_opened_path);
    char buffer[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_fd);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    if (n <= 0 || buffer[0] != '/')
        return QFile::decodeName(m_opened_path);
    return QFile::decodeName(QByteArray(buffer, n));
}

QString RecordFolder::unusable_reason() const {
    // A working folder deleted before the start has no name left to open
    // it by; one deleted during play is open but holds no entries.
    struct stat st {};
    if (m_fd >= 0)
        return ::fstat(m_fd, &st) == 0 && st.st_nlink == 0
                   ? QStringLiteral("the folder has been deleted")
                   : QString();
    if (m_open_error == ENOENT && m_opened_path == ".")
        return QStringLiteral("the working folder has been deleted");
    return QStringLiteral("the folder cannot be opened: %1").arg(error_text(m_open_error));
}

Entry RecordFolder::inspect(const QString& name) const {
    const QByteArray n = encoded_name(name);
    struct stat st {};
    if (::fstatat(m_fd, n.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT)
            return {EntryKind::Missing, {}};
        return {EntryKind::Unreachable, error_text(errno)};
    }
    if (S_ISLNK(st.st_mode)) {
        if (::fstatat(m_fd, n.constData(), &st, 0) != 0) {
            if (errno == ELOOP) {
                const Target t = resolve_target(m_fd, n);
                return {EntryKind::Other,
                        t.loop ? QStringLiteral("a loop of symbolic links")
                               : QStringLiteral("a chain of more than %1 symbolic links")
                                     .arg(Longest_Link_Chain)};
            }
            if (errno == ENOENT || errno == ENOTDIR) {
                char buffer[PATH_MAX];
                const ssize_t length = ::readlinkat(m_fd, n.constData(), buffer, sizeof buffer);
                return {EntryKind::DanglingLink,
                        length > 0 ? QFile::decodeName(QByteArray(buffer, length)) : QString()};
            }
            return {EntryKind::Unreachable, error_text(errno)};
        }
    }
    if (S_ISREG(st.st_mode))
        return {EntryKind::Regular, {}};
    return {EntryKind::Other, kind_text(st.st_mode)};
}

ReadResult RecordFolder::read_file(const QString& name, qint64 limit) const {
    Fd fd(::openat(m_fd, encoded_name(name).constData(),
                   O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0)
        return {false, {}, errno, {}};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return {false, {}, errno, {}};
    if (!S_ISREG(st.st_mode))
        return {false, {}, EINVAL, {}};
    ReadResult result{true, {}, 0, id_of(st)};
    char buffer[4096];
    while (result.bytes.size() < limit) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {false, {}, errno, {}};
        if (n == 0)
            break;
        result.bytes.append(buffer, n);
    }
    result.bytes.truncate(limit);
    return result;
}

bool RecordFolder::is_writable(const QString& name) const {
    const Target t = resolve_target(m_fd, encoded_name(name));
    return t.exists && S_ISREG(t.st.st_mode) && may_write(t);
}

QString RecordFolder::write_file(const QString& name, const QByteArray& bytes, FileId* written) {
    const Target t = resolve_target(m_fd, encoded_name(name));
    if (t.error)
        return error_text(t.error);
    if (t.dangling)
        return QStringLiteral("it is a symbolic link that leads nowhere");
    if (t.exists && !S_ISREG(t.st.st_mode))
        return QStringLiteral("it is %1").arg(kind_text(t.st.st_mode));
    if (t.exists && !may_write(t))
        return QStringLiteral("the file may not be written");
    Attempt attempt = write_atomically(t, bytes);
    if (attempt.outcome == Outcome::TryInPlace)
        attempt = write_in_place(t, bytes);
    if (attempt.outcome != Outcome::Written)
        return error_text(attempt.error);
    struct stat st {};
    if (written && ::fstat(attempt.written.get(), &st) == 0)
        *written = id_of(st);
    // The file that now holds the record carries this run's lock; the one it
    // replaced, and its lock, are let go.
    if (::flock(attempt.written.get(), LOCK_EX | LOCK_NB) == 0) {
        if (m_file_lock >= 0)
            ::close(m_file_lock);
        m_file_lock = attempt.written.release();
    }
    return {};
}

int RecordFolder::rename_without_replacing(const QString& from, const QString& to) const {
    const QByteArray f = encoded_name(from);
    const QByteArray t = encoded_name(to);
    if (::renameat2(m_fd, f.constData(), m_fd, t.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: test first, then rename.
    struct stat st {};
    if (::fstatat(m_fd, t.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(m_fd, f.constData(), m_fd, t.constData()) == 0 ? 0 : errno;
}

bool RecordFolder::is_temporary_name(const QString& name, const QString& entry) {
    const QString start = name + QLatin1String(Temporary_Infix);
    if (entry.size() != start.size() + Temporary_Suffix_Length || !entry.startsWith(start))
        return false;
    for (QChar c : entry.right(Temporary_Suffix_Length))
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

namespace {

// Removes from one folder what an interrupted save of `base` left there.
void remove_temporaries_in(int folder, const QByteArray& base) {
    const int copy = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (copy < 0)
        return;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return;
    }
    const QString name = QFile::decodeName(base);
    while (const dirent* e = ::readdir(listing)) {
        if (!RecordFolder::is_temporary_name(name, QFile::decodeName(e->d_name)))
            continue;
        // A file of this run's making holds a record or the first part of
        // one; anything else under such a name is left alone.
        Fd fd(::openat(folder, e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat st {};
        if (fd.get() < 0 || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) ||
            st.st_size > Largest_Leftover)
            continue;
        QByteArray bytes(static_cast<qsizetype>(st.st_size), '\0');
        if (::read(fd.get(), bytes.data(), static_cast<size_t>(bytes.size())) == st.st_size &&
            only_record_characters(bytes))
            ::unlinkat(folder, e->d_name, 0);
    }
    ::closedir(listing);
}

} // namespace

void RecordFolder::remove_leftover_temporaries(const QString& name) const {
    const QByteArray base = encoded_name(name);
    remove_temporaries_in(m_fd, base);
    // A save through a symbolic link writes its temporary file beside the
    // file the link leads to.
    const Target t = resolve_target(m_fd, base);
    if (t.exists && t.own_dir.get() >= 0)
        remove_temporaries_in(t.dir, t.base);
}

LockState RecordFolder::take_lock(const QString& name) {
    bool folder_held = false;
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        folder_held = true;
    else if (errno == EWOULDBLOCK)
        return LockState::InUse;
    // The file itself: whichever folder or link another run reached it by,
    // it meets this lock. A save of another run may move the name to a new
    // file between the open and the lock; the lock counts only when the name
    // still leads to the locked file.
    const QByteArray n = encoded_name(name);
    for (int attempt = 0; attempt < Lock_Attempts; ++attempt) {
        struct stat before {};
        if (::fstatat(m_fd, n.constData(), &before, 0) != 0 || !S_ISREG(before.st_mode))
            break;
        Fd fd(::openat(m_fd, n.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        struct stat opened {};
        if (fd.get() < 0 || ::fstat(fd.get(), &opened) != 0 || !S_ISREG(opened.st_mode))
            break;
        if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK)
                return LockState::InUse;
            break;
        }
        struct stat now {};
        if (::fstatat(m_fd, n.constData(), &now, 0) == 0 && id_of(now) == id_of(opened)) {
            if (m_file_lock >= 0)
                ::close(m_file_lock);
            m_file_lock = fd.release();
            return LockState::Held;
        }
    }
    // No file yet, or one that cannot be opened: the first save locks the
    // file it makes.
    return folder_held ? LockState::Held : LockState::Unavailable;
}

} // namespace tamblor
