#include "records/record_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

using namespace tamblor;
using namespace std::string_literals;

namespace {

const std::string Reset_Bytes = "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n0\r\n";

struct Gute_Variante {
    const char* name;
    std::string bytes;
    Datensatz erwartet;
};

struct Schlechte_Datei {
    const char* name;
    std::string bytes;
};

} // namespace

TEST(RecordFormat, ResetContentIsTheSevenLinesIn24Bytes) {
    const std::string bytes = Kodieren(Reset_Datensatz());
    EXPECT_EQ(bytes, Reset_Bytes);
    EXPECT_EQ(bytes.size(), 24u);
}

TEST(RecordFormat, WritesEveryLineWithCrLfAndAMinusForNegativeValues) {
    const Datensatz satz{12, 7, 3, 22, 40, 4960, -17};
    EXPECT_EQ(Kodieren(satz), "12\r\n7\r\n3\r\n22\r\n40\r\n4960\r\n-17\r\n");
}

TEST(RecordFormat, EveryFieldSurvivesTheRoundTripUpToItsLimits) {
    constexpr auto i32_min = std::numeric_limits<std::int32_t>::min();
    constexpr auto i32_max = std::numeric_limits<std::int32_t>::max();
    const Datensatz saetze[] = {
        Reset_Datensatz(),
        {12, 7, 3, 22, 40, 4960, -17},
        {Groesste_Partienzahl, -Groesste_Partienzahl, 0, 1, i32_min, i32_max, i32_min},
        {0, 0, 0, 99, i32_max, i32_min, i32_max},
    };
    for (const Datensatz& satz : saetze) {
        const Leseergebnis gelesen = Dekodieren(Kodieren(satz));
        ASSERT_TRUE(gelesen) << gelesen.fehler;
        EXPECT_EQ(*gelesen.satz, satz) << Kodieren(satz);
    }
}

TEST(RecordFormat, AcceptsHarmlessLayoutsNoWriterProduces) {
    const Datensatz satz{1, 2, 3, 6, 10, 4990, -4};
    const Gute_Variante varianten[] = {
        {"LF line ends", "1\n2\n3\n6\n10\n4990\n-4\n", satz},
        {"mixed line ends", "1\r\n2\n3\r\n6\n10\r\n4990\n-4\r\n", satz},
        {"no line end after the last value", "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4", satz},
        {"blanks and tabs around values", " 1\r\n2 \r\n\t3\t\r\n  6  \r\n10\r\n 4990\r\n -4 \r\n",
         satz},
        {"line 4 not the sum",
         "1\r\n2\r\n3\r\n99\r\n10\r\n4990\r\n-4\r\n",
         {1, 2, 3, 99, 10, 4990, -4}},
        {"leading zeros", "01\r\n002\r\n3\r\n6\r\n10\r\n4990\r\n-04\r\n", satz},
        {"CR-only line ends", "1\r2\r3\r6\r10\r4990\r-4\r", satz},
        {"CR-only without a last line end", "1\r2\r3\r6\r10\r4990\r-4", satz},
        {"UTF-8 byte order mark",
         "\xef\xbb\xbf"
         "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4\r\n",
         satz},
        {"trailing blank lines", "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4\r\n\r\n\n\r", satz},
        {"blanks after the last line", "1\r\n2\r\n3\r\n6\r\n10\r\n4990\r\n-4\r\n \t \r\n  ", satz},
        {"a mark, CR-only ends and blanks", "\xef\xbb\xbf 1\r2\r3\r6\r10\r4990\r-4 \r\r", satz},
    };
    for (const auto& v : varianten) {
        const Leseergebnis gelesen = Dekodieren(v.bytes);
        ASSERT_TRUE(gelesen) << v.name << ": " << gelesen.fehler;
        EXPECT_EQ(*gelesen.satz, v.erwartet) << v.name;
    }
}

TEST(RecordFormat, RefusesEverythingThatIsNotSevenFittingNumbers) {
    const std::string gut = Reset_Bytes;
    const Schlechte_Datei dateien[] = {
        {"empty", ""},
        {"one line", "0\r\n"},
        {"six lines", "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n"},
        {"six lines, last without end", "0\r\n0\r\n0\r\n0\r\n0\r\n5000"},
        {"eight lines", gut + "0\r\n"},
        {"a value after blank lines", gut + "\r\n\r\n0"},
        {"a mark in the middle", "0\r\n0\r\n\xef\xbb\xbf"
                                 "0\r\n0\r\n0\r\n5000\r\n0\r\n"},
        {"two marks", "\xef\xbb\xbf\xef\xbb\xbf" + gut},
        {"only a mark", "\xef\xbb\xbf"},
        {"trailing junk", gut + "x"},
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
        {"huge", std::string(Groesste_Dateigroesse + 1, '0')},
        {"huge but seven values",
         "0\r\n0\r\n0\r\n0\r\n0\r\n5000\r\n" + std::string(Groesste_Dateigroesse, ' ') + "0\r\n"},
    };
    for (const auto& d : dateien) {
        const Leseergebnis gelesen = Dekodieren(d.bytes);
        EXPECT_FALSE(gelesen) << d.name;
        EXPECT_FALSE(gelesen.fehler.empty()) << d.name;
        EXPECT_EQ(gelesen.fehler.find('\n'), std::string::npos) << d.name;
    }
}

TEST(RecordFormat, CountsUpTo2Pow53AreAcceptedSoTheirSumCannotOverflow) {
    const Leseergebnis gelesen = Dekodieren(
        "9007199254740992\r\n-9007199254740992\r\n9007199254740992\r\n0\r\n0\r\n0\r\n0\r\n");
    ASSERT_TRUE(gelesen) << gelesen.fehler;
    EXPECT_EQ(gelesen.satz->gewonnen, Groesste_Partienzahl);
    EXPECT_EQ(gelesen.satz->verloren, -Groesste_Partienzahl);
}

// Whatever the game counts from a record at the edges of what the reader
// accepts, one more game on any counter and the total of the three, it
// writes a record its next start reads back unchanged.
TEST(RecordFormat, WhatTheGameCountsAtTheEdgesItsNextStartReadsBack) {
    constexpr Partienzahl g = Groesste_Partienzahl;
    const Partienzahl counts[] = {-g, -g + 1, -1, 0, 1, g - 1, g};
    constexpr auto i32_min = std::numeric_limits<std::int32_t>::min();
    constexpr auto i32_max = std::numeric_limits<std::int32_t>::max();
    for (Partienzahl won : counts)
        for (Partienzahl lost : counts)
            for (Partienzahl drawn : counts)
                for (int played = 0; played < 3; ++played) {
                    Datensatz satz{won, lost, drawn, 0, i32_min, i32_max, i32_min};
                    Partienzahl* counter[] = {&satz.gewonnen, &satz.verloren, &satz.remis};
                    *counter[played] = Add_Game(*counter[played]);
                    satz.gesamt = Sum_Of_Games(satz.gewonnen, satz.verloren, satz.remis);
                    const Leseergebnis gelesen = Dekodieren(Kodieren(satz));
                    ASSERT_TRUE(gelesen) << gelesen.fehler << " for " << Kodieren(satz);
                    EXPECT_EQ(*gelesen.satz, satz);
                }
    EXPECT_EQ(Add_Game(g), g) << "a counter at the edge stays there";
    EXPECT_EQ(Add_Game(g - 1), g);
    EXPECT_EQ(Sum_Of_Games(g, g, 1), g);
    EXPECT_EQ(Sum_Of_Games(-g, -g, 0), -g);
    EXPECT_EQ(Sum_Of_Games(3, -1, 2), 4);
}

TEST(RecordFormat, HugeInputIsRefusedAsTooLarge) {
    const std::string riesig(64 * 1024 * 1024, '1');
    const Leseergebnis gelesen = Dekodieren(riesig);
    EXPECT_FALSE(gelesen);
    EXPECT_NE(gelesen.fehler.find("larger"), std::string::npos) << gelesen.fehler;
}

// Mutated and random inputs: the reader either refuses them with a reason or
// returns a record that writes and reads back to itself.
TEST(RecordFormat, MutatedInputsNeverBreakTheReader) {
    std::mt19937 zufall(20240607);
    const std::string vorlagen[] = {Reset_Bytes, Kodieren({12, 7, 3, 22, 40, 4960, -17})};
    const std::string zeichen = "0123456789-+ \t\r\n.x\xff";
    for (int runde = 0; runde < 20000; ++runde) {
        std::string bytes = vorlagen[runde % 2];
        const int aenderungen = 1 + static_cast<int>(zufall() % 4);
        for (int a = 0; a < aenderungen && !bytes.empty(); ++a) {
            const std::size_t pos = zufall() % bytes.size();
            switch (zufall() % 3) {
            case 0:
                bytes[pos] = zeichen[zufall() % zeichen.size()];
                break;
            case 1:
                bytes.erase(pos, 1);
                break;
            default:
                bytes.insert(pos, 1, zeichen[zufall() % zeichen.size()]);
            }
        }
        const Leseergebnis gelesen = Dekodieren(bytes);
        if (gelesen) {
            const Leseergebnis nochmal = Dekodieren(Kodieren(*gelesen.satz));
            ASSERT_TRUE(nochmal) << bytes;
            EXPECT_EQ(*nochmal.satz, *gelesen.satz) << bytes;
        } else {
            EXPECT_FALSE(gelesen.fehler.empty()) << bytes;
        }
    }
}

TEST(RecordFormat, CopiesExactlyTheSevenStoredFieldsOfTheRecord) {
    Spielstand s;
    In_Zustand(Datensatz{4, 5, 6, 15, 70, 1234, -8}, s);
    EXPECT_EQ(s.gewonnene_partien, 4);
    EXPECT_EQ(s.verlorene_partien, 5);
    EXPECT_EQ(s.remis_partien, 6);
    EXPECT_EQ(s.gesamte_partien, 15);
    EXPECT_EQ(s.Einsatz, 70);
    EXPECT_EQ(s.Kredit, 1234);
    EXPECT_EQ(s.Punkte, -8);
    EXPECT_EQ(Aus_Zustand(s), (Datensatz{4, 5, 6, 15, 70, 1234, -8}));
}
