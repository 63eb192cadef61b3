#pragma once
// Where the main window starts: its outer frame, not only its inner area,
// at the designed point, and the whole frame on the screen's available area
// when that point would push part of it off the screen.

#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace tamblor {

// The top-left corner of a frame of the given size placed as near to
// `requested` as the available area allows. A frame larger than the area
// keeps its top-left corner on the area, so that its title bar, menus and
// upper controls stay reachable.
QPoint frame_within_area(QPoint requested, QSize frame, QRect available);

// Puts the window's frame at the point, kept on its screen's available
// area. The frame's size is known only once the window manager has framed
// the window; until then the inner area stands at the point, and the frame
// is placed as soon as the window learns its size.
void place_frame(QWidget* window, QPoint top_left);

} // namespace tamblor
