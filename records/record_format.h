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

struct StoredRecord {
    GameCount won = 0;
    GameCount lost = 0;
    GameCount drawn = 0;
    GameCount total = 0;
    std::int32_t stake = 0;
    std::int32_t credit = 0;
    std::int32_t points = 0;

    bool operator==(const StoredRecord&) const = default;
};

// A record is 7 short lines; anything larger is refused before it is parsed.
inline constexpr std::size_t Largest_File_Size = 4096;

// What a first start writes: no games, no stake, the starting credit, no
// points.
StoredRecord fresh_stored_record();

// The seven values as decimal lines, each ended by CR LF.
std::string encode_record(const StoredRecord& record);

// Either the record, or why the bytes are not one.
struct DecodeResult {
    std::optional<StoredRecord> record;
    std::string error;

    explicit operator bool() const { return record.has_value(); }
};

// Reads exactly seven numbers that fit their fields. Also takes what no
// writer produces but a hand edit might: a UTF-8 byte-order mark, blanks or
// tabs around a value, LF or CR alone as line end, no line end after the
// last value, blank lines and blanks after it. Refuses everything else.
DecodeResult decode_record(std::string_view bytes);

// The seven fields of the game state that the record keeps.
StoredRecord to_stored_record(const Record& s);
void copy_into_record(const StoredRecord& record, Record& s);

} // namespace tamblor
