#include "records/record_format.h"

#include <array>
#include <charconv>
#include <limits>
#include <system_error>

namespace tamblor {

namespace {

constexpr int Zeilenzahl = 7;

struct Bereich {
    std::int64_t kleinster;
    std::int64_t groesster;
};

constexpr Bereich Zaehlerbereich{-Groesste_Partienzahl, Groesste_Partienzahl};
constexpr Bereich Betragsbereich{std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()};

// Lines 1 to 4 are game counters, 5 to 7 the 32-bit amounts.
constexpr std::array<Bereich, Zeilenzahl> Bereiche{Zaehlerbereich, Zaehlerbereich, Zaehlerbereich,
                                                   Zaehlerbereich, Betragsbereich, Betragsbereich,
                                                   Betragsbereich};

bool Ist_Leerraum(char c) {
    return c == ' ' || c == '\t';
}

std::string_view Ohne_Leerraum(std::string_view text) {
    while (!text.empty() && Ist_Leerraum(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && Ist_Leerraum(text.back()))
        text.remove_suffix(1);
    return text;
}

// The byte-order mark of UTF-8.
constexpr std::string_view Byte_Order_Mark = "\xEF\xBB\xBF";

// Where the next line starts: a line ends with CR LF, LF or CR alone.
std::size_t Next_Line_Start(std::string_view bytes, std::size_t ende) {
    if (bytes[ende] == '\r' && ende + 1 < bytes.size() && bytes[ende + 1] == '\n')
        return ende + 2;
    return ende + 1;
}

std::string Zeile(int nummer) {
    return "line " + std::to_string(nummer);
}

Leseergebnis Fehler(std::string grund) {
    return Leseergebnis{std::nullopt, std::move(grund)};
}

// One value: an optional minus sign and decimal digits, within its range.
std::optional<std::int64_t> Wert_Lesen(std::string_view zeile, const Bereich& bereich, int nummer,
                                       std::string& fehler) {
    const std::string_view text = Ohne_Leerraum(zeile);
    if (text.empty()) {
        fehler = Zeile(nummer) + " is empty";
        return std::nullopt;
    }
    std::int64_t wert = 0;
    const auto [ende, ec] = std::from_chars(text.data(), text.data() + text.size(), wert, 10);
    if (ec == std::errc::result_out_of_range) {
        fehler = Zeile(nummer) + " is out of range";
        return std::nullopt;
    }
    if (ec != std::errc() || ende != text.data() + text.size()) {
        fehler = Zeile(nummer) + " is not a whole number";
        return std::nullopt;
    }
    if (wert < bereich.kleinster || wert > bereich.groesster) {
        fehler = Zeile(nummer) + " is out of range";
        return std::nullopt;
    }
    return wert;
}

} // namespace

Datensatz Reset_Datensatz() {
    return Datensatz{0, 0, 0, 0, 0, Startkredit, 0};
}

std::string Kodieren(const Datensatz& satz) {
    std::string text;
    auto zeile = [&text](std::int64_t wert) {
        text += std::to_string(wert);
        text += "\r\n";
    };
    zeile(satz.gewonnen);
    zeile(satz.verloren);
    zeile(satz.remis);
    zeile(satz.gesamt);
    zeile(satz.einsatz);
    zeile(satz.kredit);
    zeile(satz.punkte);
    return text;
}

Leseergebnis Dekodieren(std::string_view bytes) {
    if (bytes.size() > Groesste_Dateigroesse)
        return Fehler("the file is larger than " + std::to_string(Groesste_Dateigroesse) +
                      " bytes");
    // An editor may put a byte-order mark in front; it is no part of a value.
    if (bytes.starts_with(Byte_Order_Mark))
        bytes.remove_prefix(Byte_Order_Mark.size());
    if (bytes.empty())
        return Fehler("the file is empty");

    std::array<std::int64_t, Zeilenzahl> werte{};
    std::size_t pos = 0;
    for (int i = 0; i < Zeilenzahl; ++i) {
        const int nummer = i + 1;
        if (pos >= bytes.size())
            return Fehler("the file ends after " + std::to_string(i) + " lines");
        const std::size_t ende = bytes.find_first_of("\r\n", pos);
        std::string_view zeile;
        if (ende == std::string_view::npos) {
            // Only the last value may go without its line end.
            if (nummer != Zeilenzahl)
                return Fehler("the file ends after " + std::to_string(i) + " lines");
            zeile = bytes.substr(pos);
            pos = bytes.size();
        } else {
            zeile = bytes.substr(pos, ende - pos);
            pos = Next_Line_Start(bytes, ende);
        }
        std::string fehler;
        const auto wert = Wert_Lesen(zeile, Bereiche[i], nummer, fehler);
        if (!wert)
            return Fehler(std::move(fehler));
        werte[i] = *wert;
    }
    // Blank lines and blanks after the last value hold nothing.
    if (bytes.find_first_not_of(" \t\r\n", pos) != std::string_view::npos)
        return Fehler("more follows line " + std::to_string(Zeilenzahl));

    Datensatz satz;
    satz.gewonnen = werte[0];
    satz.verloren = werte[1];
    satz.remis = werte[2];
    satz.gesamt = werte[3];
    satz.einsatz = static_cast<std::int32_t>(werte[4]);
    satz.kredit = static_cast<std::int32_t>(werte[5]);
    satz.punkte = static_cast<std::int32_t>(werte[6]);
    return Leseergebnis{satz, {}};
}

Datensatz Aus_Zustand(const Spielstand& s) {
    return Datensatz{s.gewonnene_partien,
                     s.verlorene_partien,
                     s.remis_partien,
                     s.gesamte_partien,
                     s.Einsatz,
                     s.Kredit,
                     s.Punkte};
}

void In_Zustand(const Datensatz& satz, Spielstand& s) {
    s.gewonnene_partien = satz.gewonnen;
    s.verlorene_partien = satz.verloren;
    s.remis_partien = satz.remis;
    s.gesamte_partien = satz.gesamt;
    s.Einsatz = satz.einsatz;
    s.Kredit = satz.kredit;
    s.Punkte = satz.punkte;
}

} // namespace tamblor
