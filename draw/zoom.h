#pragma once
// The zoom: one factor by which the whole picture of a window is drawn
// larger, keeping the designed proportions. At zoom 1 every control stands
// where it was designed. A control's designed geometry, font and frame width
// are taken the first time a zoom is applied to it, at zoom 1, and every
// later zoom is worked out from them, so that zooming in and out again
// returns exactly to the designed look.

#include <QFont>
#include <QRect>
#include <QSize>

#include <array>

class QWidget;

namespace tamblor::draw {

inline constexpr double Designed_Zoom = 1.0;
inline constexpr double Largest_Zoom = 8.0;
// The steps of the zoom keys.
inline constexpr std::array<double, 10> Zoom_Steps{1.0, 1.25, 1.5, 2.0, 2.5,
                                                   3.0, 4.0,  5.0, 6.0, 8.0};

// A zoom the game can show: a finite number from 1 to Largest_Zoom.
bool usable_zoom(double z);
// The next step above z, or z itself at the largest step.
double zoom_in_step(double z);
// The next step below z, or z itself at the designed zoom.
double zoom_out_step(double z);

// A designed rectangle at zoom z: its edges are scaled and rounded each on
// its own, so that controls that touch at zoom 1 touch at every zoom.
QRect zoomed_rect(const QRect& designed, double z);
QSize zoomed_size(const QSize& designed, double z);

// The largest zoom at which the designed size fits into `room`, from 1 to
// Largest_Zoom; 1 when even the designed size does not fit.
double fitting_zoom(const QSize& designed, const QSize& room);

// Sets the controls inside `container` (its children, and theirs where a
// child is a plain container or a drawing surface) to zoom z. Other windows,
// and the parts that a control lays out by itself, are left alone.
void zoom_controls(QWidget* container, double z);

// Marks a window or control as shown at zoom z, for what is placed or drawn
// after it (a window placed beside it, a focus mark drawn on it).
void remember_zoom(QWidget* w, double z);

// The zoom last applied to the control or to the nearest of its parents;
// 1 when none was.
double zoom_of(const QWidget* w);

// The font the control was designed with, at zoom 1; taken from the control
// the first time it is asked for.
QFont designed_font(QWidget* w);

} // namespace tamblor::draw
