/*
 * Turns a Record into seven CR LF-ended decimal lines and back. decode_record walks the bytes line
 * by line with next_line_start and hands each line to read_value with that line's range from
 * Line_Ranges. The first line that fails ends the walk, and fault carries the reason. A Record is
 * filled only after all seven lines pass and nothing but blanks and line ends follows them.
 * torn_record_values checks that the tail holds only digits, minus signs and line ends, then
 * reuses decode_record on the first seven complete lines.
 */
#include "records/record_format.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace tamblor {

namespace {

// One line per Record field; this count sizes Line_Ranges and the value array and bounds both
// parsing loops.
constexpr int Line_Count = 7;

struct ValueRange {
    std::int64_t smallest;
    std::int64_t largest;
};

// Counters are symmetric around zero, so a negative count within Largest_Game_Count is accepted as
// well.
constexpr ValueRange Counter_Range{-Largest_Game_Count, Largest_Game_Count};
// Amounts are held to the int32 range here, so the casts at the end of decode_record cannot change
// a value.
constexpr ValueRange Amount_Range{std::numeric_limits<std::int32_t>::min(),
                                  std::numeric_limits<std::int32_t>::max()};

// Lines 1 to 4 are game counters, 5 to 7 the 32-bit amounts.
constexpr std::array<ValueRange, Line_Count> Line_Ranges{
    Counter_Range, Counter_Range, Counter_Range, Counter_Range,
    Amount_Range,  Amount_Range,  Amount_Range};

// Only space and tab count as blanks; CR and LF never reach read_value, because the line split
// removes them first.
bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view strip_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// The byte-order mark of UTF-8.
constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";

// Where the next line starts: a line ends with CR LF, LF or CR alone.
std::size_t next_line_start(std::string_view bytes, std::size_t end) {
    // end must index a CR or LF. A CR directly followed by LF is one line end and skips two bytes;
    // a lone CR or LF skips one, so both "5\r\n6" and "5\r6" resume at the 6.
    if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
        return end + 2;
    return end + 1;
}

std::string text_line(int num) {
    return "line " + std::to_string(num);
}

// The failing result: no record, only the reason.
DecodeResult fault(std::string ground) {
    return DecodeResult{std::nullopt, std::move(ground)};
}

// One value: an optional minus sign and decimal digits, within its range.
std::optional<std::int64_t> read_value(std::string_view line, const ValueRange& bounds, int num,
                                       std::string& error) {
    // Blanks around the value are dropped first, so " 12\t" reads as 12, and a line of only blanks
    // becomes empty and is refused.
    const std::string_view text = strip_blanks(line);
    if (text.empty()) {
        error = text_line(num) + " is empty";
        return std::nullopt;
    }
    std::int64_t val = 0;
    // from_chars takes a leading minus but no plus sign and no blanks, and reads into 64 bits; a
    // digit run too long for int64 gives result_out_of_range.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), val, 10);
    if (ec == std::errc::result_out_of_range) {
        error = text_line(num) + " is out of range";
        return std::nullopt;
    }
    // The whole stripped text must be consumed: "12x" stops at the x and is refused, and "+5" or
    // "-" set invalid_argument.
    if (ec != std::errc() || end != text.data() + text.size()) {
        error = text_line(num) + " is not a whole number";
        return std::nullopt;
    }
    // The 64-bit value is then held to the line's own range; for example, 3000000000 on an amount
    // line exceeds the int32 maximum and is refused.
    if (val < bounds.smallest || val > bounds.largest) {
        error = text_line(num) + " is out of range";
        return std::nullopt;
    }
    return val;
}

} // namespace

Record fresh_record() {
    return Record{0, 0, 0, 0, 0, Start_Credit, 0};
}

std::string encode_record(const Record& record) {
    std::string text;
    auto line = [&text](std::int64_t val) {
        text += std::to_string(val);
        text += "\r\n";
    };
    // This line order is the order decode_record reads back into values[0] to values[6]; changing
    // one without the other swaps fields on the next read.
    line(record.gewonnene_partien);
    line(record.verlorene_partien);
    line(record.remis_partien);
    line(record.gesamte_partien);
    line(record.Einsatz);
    line(record.Kredit);
    line(record.Punkte);
    return text;
}

DecodeResult decode_record(std::string_view bytes) {
    // The size is checked before the byte-order mark is removed, so the limit applies to the raw
    // bytes.
    if (bytes.size() > Largest_File_Size)
        return fault("the file is larger than " + std::to_string(Largest_File_Size) + " bytes");
    // An editor may put a byte-order mark in front; it is no part of a value.
    if (bytes.starts_with(Byte_Order_Mark))
        bytes.remove_prefix(Byte_Order_Mark.size());
    if (bytes.empty())
        return fault("the file is empty");

    std::array<std::int64_t, Line_Count> values{};
    std::size_t pos = 0;
    for (int i = 0; i < Line_Count; ++i) {
        const int num = i + 1;
        // Reached when the bytes run out at a line boundary; six complete lines give i == 6 and
        // "ends after 6 lines".
        if (pos >= bytes.size())
            return fault("the file ends after " + std::to_string(i) + " lines");
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        std::string_view line;
        if (end == std::string_view::npos) {
            // Only the last value may go without its line end.
            if (num != Line_Count)
                return fault("the file ends after " + std::to_string(i) + " lines");
            // The unterminated last line takes the rest, and pos moves to the end so that the
            // trailing check finds nothing.
            line = bytes.substr(pos);
            pos = bytes.size();
        } else {
            line = bytes.substr(pos, end - pos);
            pos = next_line_start(bytes, end);
        }
        std::string error;
        const auto val = read_value(line, Line_Ranges[i], num, error);
        if (!val)
            return fault(std::move(error));
        values[i] = *val;
    }
    // Blank lines and blanks after the last value hold nothing.
    if (bytes.find_first_not_of(" \t\r\n", pos) != std::string_view::npos)
        return fault("more follows line " + std::to_string(Line_Count));

    // Filled only after all seven lines and the tail have passed, so a failure never yields a
    // partly filled record.
    Record record;
    record.gewonnene_partien = values[0];
    record.verlorene_partien = values[1];
    record.remis_partien = values[2];
    record.gesamte_partien = values[3];
    // These casts keep the value: read_value already held lines five to seven inside the int32
    // range.
    record.Einsatz = static_cast<std::int32_t>(values[4]);
    record.Kredit = static_cast<std::int32_t>(values[5]);
    record.Punkte = static_cast<std::int32_t>(values[6]);
    return DecodeResult{record, {}};
}

std::optional<Record> torn_record_values(std::string_view bytes) {
    if (bytes.size() > Largest_File_Size)
        return std::nullopt;
    std::size_t pos = 0;
    for (int i = 0; i < Line_Count; ++i) {
        // Each of the seven lines must end in CR, LF or CR LF here; fewer complete lines give
        // nothing.
        const std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string_view::npos)
            return std::nullopt;
        pos = next_line_start(bytes, end);
    }
    const std::string_view tail = bytes.substr(pos);
    // An empty tail also passes, so a complete, valid record yields its values too; a blank or any
    // other byte rules the bytes out.
    if (tail.find_first_not_of("0123456789-\r\n") != std::string_view::npos)
        return std::nullopt;
    // The record is empty whenever decode_record refuses one of the seven lines, and so is the
    // result.
    return decode_record(bytes.substr(0, pos)).record;
}

} // namespace tamblor
