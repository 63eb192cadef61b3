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

using tamblor::Datensatz;

[[noreturn]] void Verletzt(const char* was, std::string_view eingabe) {
    std::fprintf(stderr, "data file reader: %s\ninput (%zu bytes): ", was, eingabe.size());
    for (unsigned char c : eingabe)
        std::fprintf(stderr, c >= 0x20 && c < 0x7f ? "%c" : "\\x%02x", c);
    std::fprintf(stderr, "\n");
    std::abort();
}

bool Leer(char c) {
    return c == ' ' || c == '\t';
}

// One value of the reference reader: [blanks] [-] digits [blanks], the
// digits possibly with leading zeros, the value within [-grenze, grenze]
// (or the 32-bit range when zweiunddreissig is set).
std::optional<std::int64_t> Referenzwert(std::string_view zeile, bool zweiunddreissig) {
    std::size_t i = 0;
    while (i < zeile.size() && Leer(zeile[i]))
        ++i;
    bool negativ = false;
    if (i < zeile.size() && zeile[i] == '-') {
        negativ = true;
        ++i;
    }
    const std::size_t ziffern_ab = i;
    // Big enough for any value of interest; beyond it the value is out of
    // range in any case.
    __int128 betrag = 0;
    while (i < zeile.size() && zeile[i] >= '0' && zeile[i] <= '9') {
        betrag = betrag * 10 + (zeile[i] - '0');
        if (betrag > (static_cast<__int128>(1) << 70))
            betrag = static_cast<__int128>(1) << 70;
        ++i;
    }
    if (i == ziffern_ab)
        return std::nullopt;
    while (i < zeile.size() && Leer(zeile[i]))
        ++i;
    if (i != zeile.size())
        return std::nullopt;
    const __int128 wert = negativ ? -betrag : betrag;
    const __int128 klein = zweiunddreissig ? INT32_MIN : -tamblor::Groesste_Partienzahl;
    const __int128 gross = zweiunddreissig ? INT32_MAX : tamblor::Groesste_Partienzahl;
    if (wert < klein || wert > gross)
        return std::nullopt;
    return static_cast<std::int64_t>(wert);
}

std::optional<Datensatz> Referenz_Lesen(std::string_view bytes) {
    if (bytes.size() > tamblor::Groesste_Dateigroesse)
        return std::nullopt;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        bytes.remove_prefix(3);
    if (bytes.empty())
        return std::nullopt;
    // Lines end with CR LF, LF or CR alone.
    std::vector<std::string_view> zeilen;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t ende = bytes.find_first_of("\r\n", pos);
        if (ende == std::string_view::npos) {
            zeilen.push_back(bytes.substr(pos));
            break;
        }
        zeilen.push_back(bytes.substr(pos, ende - pos));
        pos = ende + (bytes.substr(ende, 2) == "\r\n" ? 2 : 1);
    }
    if (zeilen.size() < 7)
        return std::nullopt;
    // After the seventh value only blank lines may follow.
    for (std::size_t i = 7; i < zeilen.size(); ++i)
        for (char c : zeilen[i])
            if (!Leer(c))
                return std::nullopt;
    std::int64_t w[7];
    for (int i = 0; i < 7; ++i) {
        const auto wert = Referenzwert(zeilen[i], i >= 4);
        if (!wert)
            return std::nullopt;
        w[i] = *wert;
    }
    return Datensatz{w[0],
                     w[1],
                     w[2],
                     w[3],
                     static_cast<std::int32_t>(w[4]),
                     static_cast<std::int32_t>(w[5]),
                     static_cast<std::int32_t>(w[6])};
}

// The writer's layout: each line "-"? (0 | [1-9][0-9]*) CR LF, no "-0".
bool Kanonisch(std::string_view bytes) {
    int zeilen = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const std::size_t ende = bytes.find("\r\n", pos);
        if (ende == std::string_view::npos)
            return false;
        std::string_view zahl = bytes.substr(pos, ende - pos);
        if (!zahl.empty() && zahl.front() == '-') {
            zahl.remove_prefix(1);
            if (zahl == "0")
                return false;
        }
        if (zahl.empty() || (zahl.size() > 1 && zahl.front() == '0'))
            return false;
        for (char c : zahl)
            if (c < '0' || c > '9')
                return false;
        ++zeilen;
        pos = ende + 2;
    }
    return zeilen == 7;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string_view eingabe(reinterpret_cast<const char*>(daten), groesse);
    const tamblor::Leseergebnis ergebnis = tamblor::Dekodieren(eingabe);
    const std::optional<Datensatz> referenz = Referenz_Lesen(eingabe);

    if (!ergebnis && ergebnis.fehler.empty())
        Verletzt("a refusal without a reason", eingabe);
    if (static_cast<bool>(ergebnis) != referenz.has_value())
        Verletzt(ergebnis ? "accepts what the reference refuses" : "refuses a valid record",
                 eingabe);
    if (!ergebnis)
        return 0;
    if (*ergebnis.satz != *referenz)
        Verletzt("reads other values than the reference", eingabe);

    const std::string geschrieben = tamblor::Kodieren(*ergebnis.satz);
    if (!Kanonisch(geschrieben))
        Verletzt("writes a record outside its own layout", eingabe);
    const tamblor::Leseergebnis wieder = tamblor::Dekodieren(geschrieben);
    if (!wieder || *wieder.satz != *ergebnis.satz)
        Verletzt("a written record does not read back the same", eingabe);
    if (Kanonisch(eingabe) && geschrieben != eingabe)
        Verletzt("a record in the writer's layout is not written back byte for byte", eingabe);
    return 0;
}
