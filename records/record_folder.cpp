#include "records/record_folder.h"

#include <QFile>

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

constexpr int Longest_Link_Chain = 16;
constexpr int Temporary_Name_Attempts = 100;
constexpr int Temporary_Suffix_Length = 6;
// A leftover temporary file holds a record: a few dozen bytes.
constexpr off_t Largest_Leftover = 4096;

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
};

Target resolve_target(int folder, const QByteArray& name) {
    Target t;
    t.dir = folder;
    t.base = name;
    for (int hop = 0; hop < Longest_Link_Chain; ++hop) {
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
};

// A temporary file beside the target, renamed over it: a save cut short
// leaves the old file whole.
Attempt write_atomically(const Target& t, const QByteArray& bytes) {
    Fd fd;
    QByteArray temporary;
    for (int i = 0; i < Temporary_Name_Attempts && fd.get() < 0; ++i) {
        temporary = t.base + '.' + random_suffix();
        fd = Fd(::openat(t.dir, temporary.constData(),
                         O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                         t.exists ? 0600 : 0666));
        if (fd.get() < 0 && errno != EEXIST)
            return {Outcome::TryInPlace, errno};
    }
    if (fd.get() < 0)
        return {Outcome::TryInPlace, EEXIST};
    auto give_up = [&](Outcome outcome, int error) {
        fd.reset();
        ::unlinkat(t.dir, temporary.constData(), 0);
        return Attempt{outcome, error};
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
    fd.reset();
    // Something other than a regular file may have taken the name meanwhile.
    struct stat now {};
    if (::fstatat(t.dir, t.base.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(now.st_mode))
        return give_up(Outcome::Failed, EEXIST);
    if (::renameat(t.dir, temporary.constData(), t.dir, t.base.constData()) != 0)
        return give_up(Outcome::TryInPlace, errno);
    return {};
}

// Where no temporary file can be made or renamed (a folder the player may
// not write, a data file mounted on its own), the file itself is rewritten.
int write_in_place(const Target& t, const QByteArray& bytes) {
    const int create = t.exists ? 0 : O_CREAT | O_EXCL;
    Fd fd(::openat(t.dir, t.base.constData(),
                   O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | create, 0666));
    if (fd.get() < 0)
        return errno;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return errno;
    if (!S_ISREG(st.st_mode))
        return EINVAL;
    if (const int error = write_all(fd.get(), bytes))
        return error;
    if (::ftruncate(fd.get(), bytes.size()) != 0 || ::fsync(fd.get()) != 0)
        return errno;
    return 0;
}

} // namespace

QString error_text(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

RecordFolder::RecordFolder(const QString& path)
    : m_opened_path(path), m_fd(open_directory(AT_FDCWD, encoded_name(path)).release()) {}

RecordFolder::~RecordFolder() {
    if (m_fd >= 0)
        ::close(m_fd);
}

QString RecordFolder::opened_path() const {
    if (m_fd < 0)
        return m_opened_path;
    char buffer[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(m_fd);
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer);
    if (n <= 0 || buffer[0] != '/')
        return m_opened_path;
    return QFile::decodeName(QByteArray(buffer, n));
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
            if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP) {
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
        return {false, {}, errno};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0)
        return {false, {}, errno};
    if (!S_ISREG(st.st_mode))
        return {false, {}, EINVAL};
    ReadResult result{true, {}, 0};
    char buffer[4096];
    while (result.bytes.size() < limit) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return {false, {}, errno};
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

QString RecordFolder::write_file(const QString& name, const QByteArray& bytes) const {
    const Target t = resolve_target(m_fd, encoded_name(name));
    if (t.error)
        return error_text(t.error);
    if (t.dangling)
        return QStringLiteral("it is a symbolic link that leads nowhere");
    if (t.exists && !S_ISREG(t.st.st_mode))
        return QStringLiteral("it is %1").arg(kind_text(t.st.st_mode));
    if (t.exists && !may_write(t))
        return QStringLiteral("the file may not be written");
    const Attempt atomic = write_atomically(t, bytes);
    if (atomic.outcome == Outcome::Written)
        return {};
    if (atomic.outcome == Outcome::Failed)
        return error_text(atomic.error);
    if (const int error = write_in_place(t, bytes))
        return error_text(error);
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
    if (entry.size() != name.size() + 1 + Temporary_Suffix_Length ||
        !entry.startsWith(name + QLatin1Char('.')))
        return false;
    for (QChar c : entry.right(Temporary_Suffix_Length))
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
    return true;
}

void RecordFolder::remove_leftover_temporaries(const QString& name) const {
    const int copy = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0);
    if (copy < 0)
        return;
    DIR* listing = ::fdopendir(copy);
    if (!listing) {
        ::close(copy);
        return;
    }
    // The copy shares its position with the folder's own descriptor.
    ::rewinddir(listing);
    while (const dirent* e = ::readdir(listing)) {
        if (!is_temporary_name(name, QFile::decodeName(e->d_name)))
            continue;
        struct stat st {};
        if (::fstatat(m_fd, e->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            st.st_size <= Largest_Leftover)
            ::unlinkat(m_fd, e->d_name, 0);
    }
    ::closedir(listing);
}

LockState RecordFolder::take_lock() const {
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0)
        return LockState::Held;
    return errno == EWOULDBLOCK ? LockState::InUse : LockState::Unavailable;
}

} // namespace tamblor
