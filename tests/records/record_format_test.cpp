/*
 * Checks the seven-line text form of a player's record. encode_record writes each field as a
 * decimal line ending in CR LF. decode_record reads such bytes back; it accepts harmless layouts
 * that no writer makes, but refuses anything that is not exactly seven fitting integers, always
 * giving a reason. The line order follows the Record fields, so the fifth line is the stake, the
 * sixth the credit and the seventh the points. add_game and sum_of_games clamp the counters so the
 * game never writes a record its reader rejects. torn_record_values recovers the values from a
 * save that stopped over a longer old record.
 */
#include "records/record_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>

using namespace tamblor;
using namespace std::string_literals;

namespace {

// This is what encode_record(fresh_record()) must produce: the counters, stake and points are zero
// and the credit is 5000. Five lines of three bytes, one of six and one of three make the 24 bytes
// checked below.
const std::string Reset_Bytes = "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n";

// A layout that decode_record accepts, with the record it must yield; mostly the same values as
// the canonical bytes.
struct GoodVariant {
    const char* name;
    std::string bytes;
    Record expected;
};

// Bytes that decode_record must refuse; the name only labels the failure.
struct BadFile {
    const char* name;
    std::string bytes;
};

} // namespace

TEST(RecordFormat, ResetContentIsTheSevenLinesIn24Bytes) {
    const std::string bytes = encode_record(fresh_record());
    EXPECT_EQ(bytes, Reset_Bytes);
    EXPECT_EQ(bytes.size(), 24u);
}

TEST(RecordFormat, WritesEveryLineWithCrLfAndAMinusForNegativeValues) {
    // Positive values carry no sign or padding, and a negative one starts with a minus.
    const Record record{12, 7, 3, 22, 40, 4960, -17};
    EXPECT_EQ(encode_record(record), "12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n");
}

TEST(RecordFormat, EveryFieldSurvivesTheRoundTripUpToItsLimits) {
    constexpr auto i32_min = std::numeric_limits<std::int32_t>::min();
    constexpr auto i32_max = std::numeric_limits<std::int32_t>::max();
    // The last two records put every field at an extreme: the counters at plus or minus
    // Largest_Game_Count and the other fields at the 32-bit limits. The fourth also stores a total
    // of 99 over zero counters, which the reader keeps as given.
    const Record stored_records[] = {
        fresh_record(),
        {12, 7, 3, 22, 40, 4960, -17},
        {Largest_Game_Count, -Largest_Game_Count, 0, 1, i32_min, i32_max, i32_min},
        {0, 0, 0, 99, i32_max, i32_min, i32_max},
    };
    for (const Record& record : stored_records) {
        const DecodeResult read_back = decode_record(encode_record(record));
        ASSERT_TRUE(read_back) << read_back.error;
        EXPECT_EQ(*read_back.record, record) << encode_record(record);
    }
}

TEST(RecordFormat, AcceptsHarmlessLayoutsNoWriterProduces) {
    const Record record{1, 2, 3, 6, 10, 4990, -4};
    // The reader does not check the fourth value against the sum of the first three. It reads
    // leading zeros as decimal, and it lets blank lines and whitespace follow the seventh value. A
    // byte order mark is accepted only once, at the very start.
    const GoodVariant variants[] = {
        {"LF line ends", "1\n2\n3\n6\n10\n4990\n-4\n", record},
        {"mixed line ends", "1\r\n2\n3\r\n6\n10\r\n4990\n-4\r\n", record},
        {"no line end after the last value", "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4", record},
        {"blanks and tabs around values", " 1\r\n2 \r\n\t3\t\r\n  6  \r\n10\r\n 4990\r\n -4 \r\n",
         record},
        {"line 4 not the sum",
         "1\r\n2\r\n3\r\n99\r\n10\r\n4990\r\n-4\r\n",
         {1, 2, 3, 99, 10, 4990, -4}},
        {"leading zeros", "01\r\n002\r\n3\r\n6\r\n10\r\n4990\r\n-04\r\n", record},
        {"CR-only line ends", "1\r2\r3\r6\r10\r4990\r-4\r", record},
        {"CR-only without a last line end", "1\r2\r3\r6\r10\r4990\r-4", record},
        {"UTF-8 byte order mark",
         "\xef\xbb\xbf"
         "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4\r\n",
         record},
        {"trailing blank lines", "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4\r\n\r\n\n\r", record},
        {"blanks after the last line", "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4\r\n \t \r\n  ",
         record},
        {"a mark, CR-only ends and blanks", "\xef\xbb\xbf 1\r2\r3\r6\r10\r4990\r-4 \r\r", record},
    };
    for (const auto& v : variants) {
        const DecodeResult read_back = decode_record(v.bytes);
        ASSERT_TRUE(read_back) << v.name << ": " << read_back.error;
        EXPECT_EQ(*read_back.record, v.expected) << v.name;
    }
}

TEST(RecordFormat, RefusesEverythingThatIsNotSevenFittingNumbers) {
    const std::string good = Reset_Bytes;
    // Each entry breaks one rule. The cases include the wrong number of values, a value after
    // trailing blank lines, a mark anywhere but once at the start, any sign but one leading minus,
    // and separators or fractions. Others are a NUL, a credit or points outside 32 bits, a count
    // of magnitude beyond 2^53, or more than Largest_File_Size bytes even when the seven values
    // are fine.
    const BadFile files[] = {
        {"empty", ""},
        {"one line", "0\r\n"},
        {"six lines", "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n"},
        {"six lines, last without end", "0\r\n0\r\n0\r\n0\r\n0\r\n5000"},
        {"eight lines", good + "0\r\n"},
        {"a value after blank lines", good + "\r\n\r\n0"},
        {"a mark in the middle", "0\r\n0\r\n\xef\xbb\xbf"
                                 "0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"two marks", "\xef\xbb\xbf\xef\xbb\xbf" + good},
        {"only a mark", "\xef\xbb\xbf"},
        {"trailing junk", good + "x"},
        {"text", "Tamblor\r\n"},
        {"a word instead of a number", "0\r\n0\r\nzwei\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"empty value line", "0\r\n\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"blank value line", "0\r\n  \t\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"decimal point", "0\r\n0\r\n0\r\n0\r\n0\r\n5000.5\r\n0\r\n"},
        {"decimal comma", "0\r\n0\r\n0\r\n0\r\n0\r\n5000,5\r\n0\r\n"},
        {"exponent", "0\r\n0\r\n0\r\n0\r\n0\r\n5e3\r\n0\r\n"},
        {"plus sign", "+1\r\n0\r\n0\r\n1\r\n0\r\n5000\r\n0\r\n"},
        {"lone minus", "-\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"double minus", "--1\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"blank inside a value", "1 2\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"thousands separator", "0\r\n0\r\n0\r\n0\r\n0\r\n5.000\r\n0\r\n"},
        {"values separated by commas", "0,0,0,0,0,5000,0\r\n"},
        {"double CR", "0\r\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"NUL byte at the end", "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n\0"s},
        {"NUL in a value", "0\r\n0\r\n0\r\n0\r\n0\r\n50\0"s + "0\r\n0\r\n"},
        {"credit beyond 32 bits", "0\r\n0\r\n0\r\n0\r\n0\r\n2147483648\r\n0\r\n"},
        {"points below 32 bits", "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n-2147483649\r\n"},
        {"stake beyond 64 bits", "0\r\n0\r\n0\r\n0\r\n99999999999999999999999\r\n5000\r\n0\r\n"},
        {"count beyond 2^53", "9007199254740993\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"count below -2^53", "0\r\n-9007199254740993\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"garbage bytes", "\xff\xfe\x00\x01\x7f\x80garbage\n\n\n\n\n\n\n"s},
        {"huge", std::string(Largest_File_Size + 1, '0')},
        {"huge but seven values",
         "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n" + std::string(Largest_File_Size, ' ') + "0\r\n"},
    };
    for (const auto& d : files) {
        const DecodeResult read_back = decode_record(d.bytes);
        EXPECT_FALSE(read_back) << d.name;
        EXPECT_FALSE(read_back.error.empty()) << d.name;
        // The reason is a single line, so it can be shown or logged as one.
        EXPECT_EQ(read_back.error.find('\n'), std::string::npos) << d.name;
    }
}

TEST(RecordFormat, CountsUpTo2Pow53AreAcceptedSoTheirSumCannotOverflow) {
    // Counts of exactly 2^53 in magnitude are accepted, positive or negative, while 2^53 + 1 is
    // refused in the list above. Here the total and the other fields are zero.
    const DecodeResult read_back = decode_record(
        "9007199254740992\r\n-9007199254740992\r\n9007199254740992\r\n0\r\n0\r\n0\r\n0\r\n");
    ASSERT_TRUE(read_back) << read_back.error;
    EXPECT_EQ(read_back.record->gewonnene_partien, Largest_Game_Count);
    EXPECT_EQ(read_back.record->verlorene_partien, -Largest_Game_Count);
}

// Whatever the game counts from a record at the edges of what the reader
// accepts, one more game on any counter and the total of the three, it
// writes a record its next start reads back unchanged.
TEST(RecordFormat, WhatTheGameCountsAtTheEdgesItsNextStartReadsBack) {
    // Seven counts cover both edges, one step inside each edge and the values around zero. That
    // gives 7 * 7 * 7 * 3 = 1029 records.
    constexpr GameCount g = Largest_Game_Count;
    const GameCount counts[] = {-g, -g + 1, -1, 0, 1, g - 1, g};
    constexpr auto i32_min = std::numeric_limits<std::int32_t>::min();
    constexpr auto i32_max = std::numeric_limits<std::int32_t>::max();
    for (GameCount won : counts)
        for (GameCount lost : counts)
            for (GameCount drawn : counts)
                for (int played = 0; played < 3; ++played) {
                    // The other fields sit at the 32-bit extremes, so the whole record is at the
                    // reader's edges at once.
                    Record record{won, lost, drawn, 0, i32_min, i32_max, i32_min};
                    GameCount* counter[] = {&record.gewonnene_partien, &record.verlorene_partien,
                                            &record.remis_partien};
                    *counter[played] = add_game(*counter[played]);
                    // sum_of_games clamps the total to plus or minus g. For example, g + g + 1
                    // gives g rather than a value the reader would refuse.
                    record.gesamte_partien = sum_of_games(
                        record.gewonnene_partien, record.verlorene_partien, record.remis_partien);
                    const DecodeResult read_back = decode_record(encode_record(record));
                    ASSERT_TRUE(read_back) << read_back.error << " for " << encode_record(record);
                    EXPECT_EQ(*read_back.record, record);
                }
    EXPECT_EQ(add_game(g), g) << "a counter at the edge stays there";
    EXPECT_EQ(add_game(g - 1), g);
    EXPECT_EQ(sum_of_games(g, g, 1), g);
    EXPECT_EQ(sum_of_games(-g, -g, 0), -g);
    // Away from the edges the sum is plain addition, with negative counts included: 3 - 1 + 2 = 4.
    EXPECT_EQ(sum_of_games(3, -1, 2), 4);
}

TEST(RecordFormat, HugeInputIsRefusedAsTooLarge) {
    // 64 MiB is far over Largest_File_Size. The reason must speak of the size ("larger") rather
    // than of a bad value.
    const std::string huge(64 * 1024 * 1024, '1');
    const DecodeResult read_back = decode_record(huge);
    EXPECT_FALSE(read_back);
    EXPECT_NE(read_back.error.find("larger"), std::string::npos) << read_back.error;
}

// Mutated and random inputs: the reader either refuses them with a reason or
// returns a record that writes and reads back to itself.
TEST(RecordFormat, MutatedInputsNeverBreakTheReader) {
    // A fixed seed keeps the 20000 mutated inputs the same on every run.
    std::mt19937 random_source(20240607);
    const std::string templates[] = {Reset_Bytes, encode_record({12, 7, 3, 22, 40, 4960, -17})};
    // The mutations draw from digits, signs, whitespace, line-end bytes and a few characters that
    // no record holds.
    const std::string characters = "0123456789-+ \t\r\n.x\xff";
    for (int iteration = 0; iteration < 20000; ++iteration) {
        std::string bytes = templates[iteration % 2];
        // Each input gets one to four edits, each a replacement, deletion or insertion at a random
        // position. The loop stops early if the bytes run out.
        const int changes = 1 + static_cast<int>(random_source() % 4);
        for (int a = 0; a < changes && !bytes.empty(); ++a) {
            const std::size_t pos = random_source() % bytes.size();
            switch (random_source() % 3) {
            case 0:
                bytes[pos] = characters[random_source() % characters.size()];
                break;
            case 1:
                bytes.erase(pos, 1);
                break;
            default:
                bytes.insert(pos, 1, characters[random_source() % characters.size()]);
            }
        }
        const DecodeResult read_back = decode_record(bytes);
        // Any accepted input must reach a fixed point: its re-encoded form decodes to the same
        // record.
        if (read_back) {
            const DecodeResult again = decode_record(encode_record(*read_back.record));
            ASSERT_TRUE(again) << bytes;
            EXPECT_EQ(*again.record, *read_back.record) << bytes;
        } else {
            EXPECT_FALSE(read_back.error.empty()) << bytes;
        }
    }
}

// A save in place cut short over a longer record: the new values, then
// what is left of the old record's last lines.
TEST(RecordFormat, ATornSaveKeepsItsSevenValuesOnlyWhenTheTailIsARecordsRemains) {
    // These are seven canonical lines. Each tail below stands for what an interrupted overwrite of
    // a longer file leaves behind.
    const std::string good = "12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n";
    const Record values{12, 7, 3, 22, 40, 4960, -17};
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<Record> expected;
    };
    // The values come back when seven valid lines are followed only by digits, minus signs and
    // line ends, with or without a final line end. Letters, inner blanks, fewer than seven good
    // values, a bad seventh value or an oversize file give nothing.
    const Case cases[] = {
        {"a stray eighth line", good + "7\r\n", values},
        {"the end of a longer last line", good + "00\r\n", values},
        {"the last two old lines", good + "0\r\n-170\r\n", values},
        {"a tail without a line end", good + "5", values},
        {"LF line ends", "12\n7\n3\n22\n40\n4960\n-17\n9\n", values},
        {"letters behind the values", good + "abc\r\n", std::nullopt},
        {"blanks in the tail", good + "1 2\r\n", std::nullopt},
        {"six values and a tail", "12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n", std::nullopt},
        {"a bad seventh value", "12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\nx\r\n1\r\n", std::nullopt},
        {"too large", good + std::string(Largest_File_Size, '1'), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(torn_record_values(c.bytes), c.expected);
        // Even a recoverable torn file is not a whole record, so decode_record still refuses it.
        EXPECT_FALSE(decode_record(c.bytes)) << "a whole record never has a tail";
    }
}
