#pragma once
// The file that --record writes. Refused before any game is played when the
// name holds anything but a regular file (a directory, a named pipe, a
// socket, a device, a symbolic link that leads nowhere). The lines go to a
// temporary file beside it, which replaces the file only once it is whole,
// so a full disk or an interrupted run leaves the old file as it was.

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace tamblor::lab {

class RecordFile {
public:
    // The open file, or the reason it cannot be written.
    static std::variant<std::unique_ptr<RecordFile>, std::string> open(const std::string& name);
    ~RecordFile();
    RecordFile(const RecordFile&) = delete;
    RecordFile& operator=(const RecordFile&) = delete;

    // The lines of game `index` (0, 1, ...), each ending in a newline. Games
    // may come in any order; they are written in the order of their
    // indexes, and only those waiting for an earlier one are kept.
    void put(long long index, std::string lines);

    // Makes the written lines the file. Empty when it worked, otherwise the
    // reason; the old file then stays as it was.
    std::string commit();

private:
    RecordFile(int descriptor, std::string temporary, std::string target);
    void write_out(const std::string& lines);

    int m_descriptor;
    std::string m_temporary;
    std::string m_target;
    long long m_next = 0;
    std::map<long long, std::string> m_waiting;
    int m_error = 0; // the first errno of a failed write
};

// Why the record file cannot be read, or empty when it can.
std::string unreadable(const std::string& file);

} // namespace tamblor::lab
