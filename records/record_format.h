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

struct Datensatz {
    Partienzahl gewonnen = 0;
    Partienzahl verloren = 0;
    Partienzahl remis = 0;
    Partienzahl gesamt = 0;
    std::int32_t einsatz = 0;
    std::int32_t kredit = 0;
    std::int32_t punkte = 0;

    bool operator==(const Datensatz&) const = default;
};

// A record is 7 short lines; anything larger is refused before it is parsed.
inline constexpr std::size_t Groesste_Dateigroesse = 4096;

// What a first start writes: no games, no stake, the starting credit, no
// points.
Datensatz Reset_Datensatz();

// The seven values as decimal lines, each ended by CR LF.
std::string Kodieren(const Datensatz& satz);

// Either the record, or why the bytes are not one.
struct Leseergebnis {
    std::optional<Datensatz> satz;
    std::string fehler;

    explicit operator bool() const { return satz.has_value(); }
};

// Reads exactly seven numbers that fit their fields. Also takes what no
// writer produces but a hand edit might: a UTF-8 byte-order mark, blanks or
// tabs around a value, LF or CR alone as line end, no line end after the
// last value, blank lines and blanks after it. Refuses everything else.
Leseergebnis Dekodieren(std::string_view bytes);

// The seven fields of the game state that the record keeps.
Datensatz Aus_Zustand(const Spielstand& s);
void In_Zustand(const Datensatz& satz, Spielstand& s);

} // namespace tamblor
