#pragma once
// The rules of the game as the rules window shows them. They exist in German
// only, whatever language the captions are in.

#include <QString>

namespace tamblor {

inline constexpr int Rules_Line_Count = 45;

// The rules text: 45 lines separated by CR LF. It begins with the line break,
// so its first line is empty, and it has no line break at the end.
QString Regeln_Text();

} // namespace tamblor
