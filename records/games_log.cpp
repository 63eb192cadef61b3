#include "records/games_log.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tamblor {

namespace {

std::string reason(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Makes `folder` and the folders above it that are missing.
std::string make_folder(const std::string& folder) {
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return "cannot make the folder " + part + ": " + reason(errno);
        if (end == std::string::npos)
            return {};
    }
}

// Closes the descriptor, and with it the lock, on every way out.
class OpenFile {
public:
    explicit OpenFile(int fd) : m_fd(fd) {}
    ~OpenFile() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int fd() const { return m_fd; }

private:
    int m_fd;
};

// Writes all of `bytes` at the end; a write the system cuts short (a full
// disk) is cut back to `size`, the file's length before it.
std::string write_whole(int fd, const std::string& bytes, off_t size) {
    ssize_t written;
    do
        written = ::write(fd, bytes.data(), bytes.size());
    while (written < 0 && errno == EINTR);
    if (written == static_cast<ssize_t>(bytes.size()))
        return {};
    const int error = written < 0 ? errno : ENOSPC;
    if (written > 0 && ::ftruncate(fd, size) != 0)
        return "a line was cut short and could not be taken back: " + reason(errno);
    return reason(error);
}

} // namespace

GamesLog::GamesLog(std::string folder) : m_folder(std::move(folder)) {}

std::string GamesLog::path() const {
    return m_folder + "/" + std::string(Games_Log_Name);
}

std::string GamesLog::append(std::string_view line) const {
    if (m_folder.empty())
        return "no folder for the games log";
    if (line.find('\n') != std::string_view::npos)
        return "a log line holds no line break";
    if (std::string why = make_folder(m_folder); !why.empty())
        return why;
    // Read and write: the last byte is read before the line goes out.
    // O_NONBLOCK: opening a named pipe nobody reads must not hang the game;
    // the type check below turns it away.
    const OpenFile file(::open(
        path().c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0666));
    if (file.fd() < 0)
        return errno == ELOOP ? "a symbolic link, not a regular file" : reason(errno);
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0)
        return reason(errno);
    if (!S_ISREG(st.st_mode))
        return "not a regular file";
    // Another copy of the game appends under the same lock, so its line and
    // this one never mix, and the length read here stays true until the
    // write.
    int locked;
    do
        locked = ::flock(file.fd(), LOCK_EX);
    while (locked != 0 && errno == EINTR);
    if (locked != 0)
        return reason(errno);
    if (::fstat(file.fd(), &st) != 0)
        return reason(errno);
    std::string bytes;
    if (st.st_size > 0) {
        // A last line without its end (a write cut short by a crash of the
        // system) is closed first, so this line stays a line of its own.
        char last = '\n';
        if (::pread(file.fd(), &last, 1, st.st_size - 1) != 1)
            return reason(errno);
        if (last != '\n')
            bytes += '\n';
    }
    bytes.append(line);
    bytes += '\n';
    return write_whole(file.fd(), bytes, st.st_size);
}

std::string GamesLog::append_game(std::string_view record_line, bool demo,
                                  std::chrono::system_clock::time_point when) const {
    return append(log_line(when, record_line, demo));
}

LogContents read_games_log_text(std::string_view text) {
    LogContents contents;
    long long number = 0;
    for (std::size_t start = 0; start < text.size();) {
        ++number;
        const std::size_t end = text.find('\n', start);
        const std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        start = end == std::string_view::npos ? text.size() : end + 1;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos)
            continue;
        if (end == std::string_view::npos) {
            contents.problems.push_back({number, "cut short: the last line has no line end"});
            break;
        }
        auto parsed = parse_log_line(line);
        if (const auto* e = std::get_if<RecordError>(&parsed))
            contents.problems.push_back(
                {number, (e->token.empty() ? "" : "'" + e->token + "': ") + e->message});
        else
            contents.games.push_back(std::move(std::get<LoggedGame>(parsed)));
    }
    return contents;
}

LogContents read_games_log(const std::string& path) {
    LogContents contents;
    const OpenFile file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.fd() < 0) {
        if (errno != ENOENT)
            contents.error = reason(errno);
        return contents;
    }
    struct stat st {};
    if (::fstat(file.fd(), &st) != 0 || !S_ISREG(st.st_mode)) {
        contents.error = "not a regular file";
        return contents;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            contents.error = reason(errno);
            return contents;
        }
        if (n == 0)
            break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return read_games_log_text(text);
}

} // namespace tamblor
