#pragma once
// The one indentation step of the printed text windows (the stake rules and
// the dice information): every indented line starts this far from the left.

namespace tamblor::draw {

// Logical pixels.
inline constexpr double Text_Indent_px = 16;

} // namespace tamblor::draw
