/*
 * Writes a record file by putting lines into a temporary file beside the target and renaming it
 * over the target on commit. open checks what already stands at the name, follows a symbolic link
 * to the file it names, and keeps that file's permission bits. put takes each game's lines in any
 * order but writes them strictly by index. The first write error is kept and reported by commit,
 * which then removes the temporary file. A RecordFile destroyed without a commit also removes it.
 */
#include "record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace tamblor::lab {

namespace {

std::string reason(int error) {
    return std::strerror(error);
}

// What stands at the name, when it is not a regular file.
std::string kind_of(mode_t mode) {
    if (S_ISDIR(mode))
        return "a directory";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

mode_t new_file_mode() {
    // The umask can only be read by setting it, so it is set to 0 and then put back. With a umask
    // of 022 a new file gets mode 0644.
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::variant<std::unique_ptr<RecordFile>, std::string> RecordFile::open(const std::string& name) {
    std::string target = name;
    mode_t mode = new_file_mode();
    struct stat link {};
    // lstat tells whether anything stands at the name; stat then follows a link, so a link that
    // leads nowhere fails there.
    if (lstat(name.c_str(), &link) == 0) {
        struct stat file {};
        if (stat(name.c_str(), &file) != 0)
            return "a symbolic link that leads nowhere (" + reason(errno) + ")";
        if (!S_ISREG(file.st_mode))
            return kind_of(file.st_mode) + ", not a regular file";
        if (S_ISLNK(link.st_mode)) {
            // The file the link leads to is replaced; the link stays.
            char* resolved = realpath(name.c_str(), nullptr);
            if (!resolved)
                return reason(errno);
            target = resolved;
            std::free(resolved);
        }
        // A file that already exists keeps its own permission bits instead of the umask default.
        mode = file.st_mode & 07777;
    } else if (errno != ENOENT) {
        return reason(errno);
    }
    // The temporary file sits beside the target, in the same directory, so that rename can move it
    // over the target.
    std::string pattern = target + ".tmp-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    // mkstemp replaces the XXXXXX in the buffer in place, so buffer.data() then holds the
    // temporary file's real name.
    const int descriptor = mkstemp(buffer.data());
    if (descriptor < 0)
        return "no temporary file beside it (" + reason(errno) + ")";
    fchmod(descriptor, mode);
    return std::unique_ptr<RecordFile>(new RecordFile(descriptor, buffer.data(), target));
}

RecordFile::RecordFile(int descriptor, std::string temporary, std::string target)
    : m_descriptor(descriptor), m_temporary(std::move(temporary)), m_target(std::move(target)) {}

// A descriptor of -1 means commit already ran; otherwise the unfinished temporary file is dropped.
RecordFile::~RecordFile() {
    if (m_descriptor >= 0) {
        close(m_descriptor);
        unlink(m_temporary.c_str());
    }
}

void RecordFile::put(long long index, std::string lines) {
    m_waiting.emplace(index, std::move(lines));
    // For example, after put(1, ...) that game waits in m_waiting; a later put(0, ...) writes game
    // 0 and then game 1, leaving m_next at 2.
    for (auto next = m_waiting.begin(); next != m_waiting.end() && next->first == m_next;
         next = m_waiting.erase(next), ++m_next)
        write_out(next->second);
}

void RecordFile::write_out(const std::string& lines) {
    // Loops because a write may take only part of the bytes. Nothing more is written once m_error
    // is set.
    for (std::size_t at = 0; at < lines.size() && m_error == 0;) {
        const ssize_t n = write(m_descriptor, lines.data() + at, lines.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        // A write that takes zero bytes is counted as EIO, so the loop cannot spin.
        if (n <= 0) {
            m_error = n < 0 ? errno : EIO;
            break;
        }
        at += static_cast<std::size_t>(n);
    }
}

std::string RecordFile::commit() {
    // Games still waiting in m_waiting mean some earlier index never arrived.
    if (m_error == 0 && !m_waiting.empty())
        m_error = EINVAL; // a game's lines never came
    // fsync comes before rename so that the data is on disk before it replaces the old file.
    if (m_error == 0 && fsync(m_descriptor) != 0)
        m_error = errno;
    // The descriptor is closed even after an error. Setting it to -1 stops the destructor from
    // closing it again.
    if (close(m_descriptor) != 0 && m_error == 0)
        m_error = errno;
    m_descriptor = -1;
    if (m_error == 0 && rename(m_temporary.c_str(), m_target.c_str()) != 0)
        m_error = errno;
    if (m_error == 0)
        return {};
    // On any failure the temporary file is removed and the target is never renamed over.
    unlink(m_temporary.c_str());
    return reason(m_error) + "; the file is left as it was";
}

// Why the record file cannot be read, or empty when it can.
std::string unreadable(const std::string& file) {
    struct stat st {};
    if (stat(file.c_str(), &st) != 0)
        return std::strerror(errno);
    if (S_ISDIR(st.st_mode))
        return "a directory, not a record file";
    return {};
}

} // namespace tamblor::lab
