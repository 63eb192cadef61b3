#pragma once
// The explanation of the three Nerik dice that the dice-information window
// prints, in German and in English.

#include <array>
#include <cstddef>
#include <vector>

#include <QString>

namespace tamblor {

inline constexpr std::size_t Dice_Info_Line_Count = 27;

// The printed lines in the language chosen by german (true: German), UTF-8;
// a blank line is an empty string.
const std::array<const char*, Dice_Info_Line_Count>& dice_info_lines(bool german);
// The same lines as text.
std::vector<QString> dice_info_texts(bool german);

} // namespace tamblor
