#pragma once
// The explanation of the three Nerik dice that the dice-information window
// prints, in German and in English.

#include <array>
#include <cstddef>
#include <vector>

#include <QString>

namespace tamblor {

inline constexpr std::size_t Anzahl_Wuerfelinfo_Zeilen = 27;

// The printed lines in the language chosen by tysk (true: German), UTF-8;
// a blank line is an empty string.
const std::array<const char*, Anzahl_Wuerfelinfo_Zeilen>& Wuerfelinfo(bool tysk);
// The same lines as text.
std::vector<QString> Wuerfelinfo_Texte(bool tysk);

} // namespace tamblor
