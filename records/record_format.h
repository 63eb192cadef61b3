#pragma once
// The player's record as it is kept between runs: seven decimal numbers,
// one per line, each line ended by CR LF. Plain C++ with no toolkit, so the
// reader can be exercised on its own with arbitrary bytes.

#include "records/record.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tamblor {

// A record is 7 short lines; anything larger is refused before it is parsed.
inline constexpr std::size_t Largest_File_Size = 4096;

// What a first start writes: no games, no stake, the starting credit, no
// points.
Record fresh_record();

// The seven values as decimal lines, each ended by CR LF.
std::string encode_record(const Record& record);

// Either the record, or why the bytes are not one.
struct DecodeResult {
    std::optional<Record> record;
    std::string error;

    explicit operator bool() const { return record.has_value(); }
};

// Reads exactly seven numbers that fit their fields. Also takes what no
// writer produces but a hand edit might: a UTF-8 byte-order mark, blanks or
// tabs around a value, LF or CR alone as line end, no line end after the
// last value, blank lines and blanks after it. Refuses everything else.
DecodeResult decode_record(std::string_view bytes);

// The values of a save cut short in place over a longer record: seven valid
// lines, and behind them only what is left of the old record's last lines
// (digits, minus signs, line ends). Nothing for any other bytes.
std::optional<Record> torn_record_values(std::string_view bytes);

} // namespace tamblor
