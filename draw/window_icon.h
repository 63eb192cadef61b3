#pragma once
// The game's window icon: on white, seven rows of seven small black rings;
// the rings on the rising diagonal (bottom left to top right) are red. The
// same picture is installed with the program as its desktop icon.

#include <QIcon>
#include <QImage>

#include <array>

namespace tamblor {

// The picture is designed on a 32 x 32 grid.
inline constexpr int Window_Icon_Grid = 32;

// The sizes the desktop icon is installed in.
inline constexpr std::array<int, 6> Window_Icon_Sizes{16, 32, 48, 64, 128, 256};

// Up to this size every pixel of the icon is either paper or ink, as in the
// designed 16-colour picture; smoothing would only blur rings a few pixels
// wide. Larger sizes have smoothed edges.
inline constexpr int Window_Icon_Sharp_Up_To = 64;

// The icon, size x size pixels; an empty image for a size below 1.
QImage window_icon(int size);

// The icon for the windows, in the installed sizes up to Window_Icon_Sharp_Up_To.
QIcon window_icon_set();

} // namespace tamblor
