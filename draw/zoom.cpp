/*
 * Scales a window's controls by one zoom factor. The first time a control is zoomed, its geometry,
 * font and frame width are stored as dynamic properties, and every later zoom is computed from
 * those stored values rather than from the current, already scaled ones. zoom_controls walks the
 * children and calls zoom_one on each, recursing into plain containers and drawing surfaces.
 * zoom_of reads the factor back by climbing the parents. The step and fit helpers pick factors
 * from Zoom_Steps or from the room available.
 */
#include "draw/zoom.h"

#include "draw/surface_widget.h"
#include "draw/whole_text.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace tamblor::draw {

namespace {
constexpr char Zoom_Property[] = "tamblor_zoom";
constexpr char Designed_Geometry[] = "tamblor_designed_geometry";
constexpr char Designed_Font[] = "tamblor_designed_font";
constexpr char Designed_Line_Width[] = "tamblor_designed_line_width";
constexpr char Whole_Text[] = "tamblor_whole_text";

// Two zooms closer than this are the same one: a factor read back from the
// window's size carries the rounding of its pixels.
constexpr double Same_Zoom = 1e-6;

// Rounds to the nearest pixel: 7 at zoom 1.25 is 8.75, which becomes 9.
int scaled(int designed, double z) {
    return static_cast<int>(std::lround(designed * z));
}

// Children that the zoom goes into: plain containers and drawing surfaces,
// whose children were placed by the program. A scroll area, a button or a
// text box lays out its own parts.
bool holds_placed_controls(const QWidget* w) {
    // The meta-object must match exactly, so a QWidget subclass other than SurfaceWidget is not
    // entered.
    return qobject_cast<const SurfaceWidget*>(w) || w->metaObject() == &QWidget::staticMetaObject;
}

void zoom_one(QWidget* w, double z) {
    if (!w->property(Designed_Geometry).isValid())
        w->setProperty(Designed_Geometry, w->geometry());
    // All designed values are taken before anything is changed, so the first call must find the
    // control still at its designed look.
    const QFont designed = designed_font(w);
    auto* frame = qobject_cast<QFrame*>(w);
    if (frame && !w->property(Designed_Line_Width).isValid())
        w->setProperty(Designed_Line_Width, frame->lineWidth());
    w->setProperty(Zoom_Property, z);

    const QRect geometry = zoomed_rect(w->property(Designed_Geometry).toRect(), z);
    // A surface receives its new geometry as a callback passed to set_zoom instead of having it
    // set here.
    if (auto* surface = qobject_cast<SurfaceWidget*>(w))
        surface->set_zoom(z, [w, geometry] { w->setGeometry(geometry); });
    else
        w->setGeometry(geometry);
    QFont font = designed;
    // A font sized in pixels reports a point size of -1 and is kept as designed.
    if (designed.pointSizeF() > 0)
        font.setPointSizeF(designed.pointSizeF() * z);
    if (w->font() != font)
        w->setFont(font);
    if (frame)
        frame->setLineWidth(std::max(1, scaled(w->property(Designed_Line_Width).toInt(), z)));
    // A number shown whole is fitted again into its new width.
    if (w->property(Whole_Text).toBool()) {
        if (auto* label = qobject_cast<QLabel*>(w))
            show_whole(label, label->text());
        else if (auto* box = qobject_cast<QLineEdit*>(w))
            show_whole(box, box->text());
    }
}
} // namespace

bool usable_zoom(double z) {
    // The tolerance accepts a factor read back from pixels, such as 0.9999997.
    return std::isfinite(z) && z >= Designed_Zoom - Same_Zoom && z <= Largest_Zoom + Same_Zoom;
}

double zoom_in_step(double z) {
    // From 1.3 this returns 1.5; from 1.25 plus rounding noise it also returns 1.5, not 1.25
    // again.
    for (double step : Zoom_Steps)
        if (step > z + Same_Zoom)
            return step;
    return z;
}

double zoom_out_step(double z) {
    for (auto step = Zoom_Steps.rbegin(); step != Zoom_Steps.rend(); ++step)
        if (*step < z - Same_Zoom)
            return *step;
    return z;
}

QRect zoomed_rect(const QRect& designed, double z) {
    const int left = scaled(designed.x(), z);
    const int top = scaled(designed.y(), z);
    // With x 3 and width 5 at zoom 1.5, left is 5 and right is 12. A neighbour starting at 8 also
    // starts at 12, so the two still touch.
    const int right = scaled(designed.x() + designed.width(), z);
    const int bottom = scaled(designed.y() + designed.height(), z);
    return QRect(left, top, right - left, bottom - top);
}

QSize zoomed_size(const QSize& designed, double z) {
    return QSize(scaled(designed.width(), z), scaled(designed.height(), z));
}

double fitting_zoom(const QSize& designed, const QSize& room) {
    if (designed.isEmpty())
        return Designed_Zoom;
    // A designed size of 400 x 300 in room 1000 x 600 gives min(2.5, 2.0), which is 2.0.
    double z = std::min(static_cast<double>(room.width()) / designed.width(),
                        static_cast<double>(room.height()) / designed.height());
    z = std::clamp(z, Designed_Zoom, Largest_Zoom);
    // The rounding of the scaled size may reach one pixel past the room.
    while (z > Designed_Zoom) {
        const QSize s = zoomed_size(designed, z);
        if (s.width() <= room.width() && s.height() <= room.height())
            break;
        // Each step shrinks the longer side by about one pixel.
        z = std::max(Designed_Zoom, z - 1.0 / std::max(designed.width(), designed.height()));
    }
    return z;
}

void zoom_controls(QWidget* container, double z) {
    remember_zoom(container, z);
    for (QWidget* w : container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Other top-level windows among the children keep their own zoom.
        if (w->isWindow())
            continue;
        zoom_one(w, z);
        if (holds_placed_controls(w))
            zoom_controls(w, z);
    }
}

void remember_zoom(QWidget* w, double z) {
    w->setProperty(Zoom_Property, z);
}

double zoom_of(const QWidget* w) {
    for (; w; w = w->parentWidget()) {
        const QVariant z = w->property(Zoom_Property);
        if (z.isValid())
            return z.toDouble();
    }
    return Designed_Zoom;
}

QFont designed_font(QWidget* w) {
    const QVariant kept = w->property(Designed_Font);
    if (kept.isValid())
        return kept.value<QFont>();
    // The first call records the current font as the designed one.
    w->setProperty(Designed_Font, w->font());
    return w->font();
}

} // namespace tamblor::draw
