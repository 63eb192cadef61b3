// Feeds arbitrary bytes to the data-file reader and checks what must hold
// for every input:
// - the reader never crashes, reads out of bounds or overflows (the
//   sanitizers watch);
// - it accepts exactly the layouts it promises (an optional UTF-8 byte-order
//   mark, seven whole numbers, blanks or tabs around them, CR LF, LF or CR
//   alone as line end, the last line end optional, blank lines after the
//   last value) with every value in its field's range, and reads the same
//   values as a plain reference reader written here;
// - a record it reads, written again, reads back as the same record;
// - a file in the one layout the writer produces is written back byte for
//   byte.

#include "records/record_format.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using tamblor::Record;

[[noreturn]] void report_violation(const char* was, std::string_view input) {
    std::fprintf(stderr, "data file reader: %s\ninput (%zu bytes): ", was, input.size());
    for (unsigned char c : input)
        std::fprintf(stderr, c >= 0x20 && c < 0x7f ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

// One value of the reference reader: [blanks] [-] digits [blanks], the
// digits possibly with leading zeros, the value within [-Largest_Game_Count, Largest_Game_Count]
// (or the 32-bit range when thirty_two_bit is set).
std::optional<std::int64_t> reference_value(std::string_view line, bool thirty_two_bit) {
    std::size_t i = 0;
    while (i < line.size() && is_blank(line[i]))
        ++i;
    bool negative = false;
    if (i < line.size() && line[i] == '-') {
        negative = true;
        ++i;
    }
    const std::size_t digits_from = i;
    // Big enough for any value of interest; beyond it the value is out of
    // range in any case.
    __int128 magnitude = 0;
    while (i < line.size() && line[i] >= '0' && line[i] <= '9') {
        magnitude = magnitude * 10 + (line[i] - '0');
        if (magnitude > (static_cast<__int128>(1) << 70))
            magnitude = static_cast<__int128>(1) << 70;
        ++i;
    }
    if (i == digits_from)
        return std::nullopt;
    while (i < line.size() && is_blank(line[i]))
        ++i;
    if (i != line.size())
        return std::nullopt;
    const __int128 val = negative ? -magnitude : magnitude;
    const __int128 low_limit = thirty_two_bit ? INT32_MIN : -tamblor::Largest_Game_Count;
    const __int128 high_limit = thirty_two_bit ? INT32_MAX : tamblor::Largest_Game_Count;
    if (val < low_limit || val > high_limit)
        return std::nullopt;
    return static_cast<std::int64_t>(val);
}

std::optional<Record> read_reference(std::string_view bytes) {
    if (bytes.size() > tamblor::Largest_File_Size)
        return std::nullopt;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (bytes.empty())
        return std::nullopt;
    // Lines end with CR LF, LF or CR alone.
    std::vector<std::string_view> lines;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos) {
            lines.push_back(bytes.substr(pos));
            break;
        }
        lines.push_back(bytes.substr(pos, end - pos));
        pos = end + (bytes.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    if (lines.size() < 7)
        return std::nullopt;
    // After the seventh value only blank lines may follow.
    for (std::size_t i = 7; i < lines.size(); ++i)
        for (char c : lines[i])
            if (!is_blank(c))
                return std::nullopt;
    std::int64_t w[7];
    for (int i = 0; i < 7; ++i) {
        const auto val = reference_value(lines[i], i >= 4);
        if (!val)
            return std::nullopt;
        w[i] = *val;
    }
    return Record{w[0],
                  w[1],
                  w[2],
                  w[3],
                  static_cast<std::int32_t>(w[4]),
                  static_cast<std::int32_t>(w[5]),
                  static_cast<std::int32_t>(w[6])};
}

// The writer's layout: each line "-"? (0 | [1-9][0-9]*) CR LF, no "-0".
bool is_canonical(std::string_view bytes) {
    int lines = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", pos);
        if (end == std::string_view::npos)
            return false;
        std::string_view figure = bytes.substr(pos, end - pos);
        if (!figure.empty() && figure.front() == '-') {
            figure.remove_prefix(1);
            if (figure == "0")
                return false;
        }
        if (figure.empty() || (figure.size() > 1 && figure.front() == '0'))
            return false;
        for (char c : figure)
            if (c < '0' || c > '9')
                return false;
        ++lines;
        pos = end + 2;
    }
    return lines == 7;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t extent) {
    const std::string_view input(reinterpret_cast<const char*>(data), extent);
    const tamblor::DecodeResult result = tamblor::decode_record(input);
    const std::optional<Record> reference = read_reference(input);

    if (!result && result.error.empty())
        report_violation("a refusal without a reason", input);
    if (static_cast<bool>(result) != reference.has_value())
        report_violation(result ? "accepts what the reference refuses" : "refuses a valid record",
                         input);
    if (!result)
        return 0;
    if (*result.record != *reference)
        report_violation("reads other values than the reference", input);

    const std::string written = tamblor::encode_record(*result.record);
    if (!is_canonical(written))
        report_violation("writes a record outside its own layout", input);
    const tamblor::DecodeResult reread = tamblor::decode_record(written);
    if (!reread || *reread.record != *result.record)
        report_violation("a written record does not read back the same", input);
    if (is_canonical(input) && written != input)
        report_violation("a record in the writer's layout is not written back byte for byte",
                         input);
    return 0;
}
