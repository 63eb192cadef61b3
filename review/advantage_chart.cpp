/*
 * Draws a percentage course as a line across a fixed number of x slots, with a dashed line at 50,
 * a vertical line at the current point, and circle or triangle marks on flagged points. A left
 * click is turned back into a slot by point_at. The setters only store state and schedule a
 * repaint. position_of and point_at share the same plot area and step, so a click chooses the slot
 * whose drawn x is nearest.
 */
#include "review/advantage_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {
// Inset of the plot area from every widget edge, in pixels.
constexpr double Margin = 6;
// Radius of a circle mark and half the width of a triangle mark, in pixels.
constexpr double Mark_Size = 4;
} // namespace

AdvantageChart::AdvantageChart(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);
    // The opaque attribute is set because paintEvent fills the whole rect before drawing anything.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void AdvantageChart::set_length(std::size_t points) {
    // Zero is raised to one, so there is always at least one slot.
    m_length = std::max<std::size_t>(points, 1);
    update();
}

void AdvantageChart::set_points(std::vector<Point> points) {
    m_points = std::move(points);
    // The length only grows here, so more points than announced widen the x scale instead of
    // running off the right edge; a later set_length can still shrink it.
    m_length = std::max(m_length, m_points.size());
    update();
}

void AdvantageChart::set_current(std::size_t point) {
    m_current = point;
    update();
}

QRectF AdvantageChart::plot_area() const {
    return QRectF(rect()).adjusted(Margin, Margin, -Margin, -Margin);
}

QPointF AdvantageChart::position_of(std::size_t point, double value) const {
    const QRectF area = plot_area();
    // With one slot the step is zero and every point sits on the left edge. Example: a 100 pixel
    // wide area and length 5 give a step of 25, so point 2 stands at left + 50.
    const double step = m_length > 1 ? area.width() / static_cast<double>(m_length - 1) : 0;
    // Values outside 0 to 100 are pinned to the bottom or top edge of the frame.
    const double clamped = std::clamp(value, 0.0, 100.0);
    return {area.left() + step * static_cast<double>(point),
            area.bottom() - area.height() * clamped / 100.0};
}

std::size_t AdvantageChart::point_at(double x) const {
    const QRectF area = plot_area();
    // A single slot or a zero-width area makes every click choose point 0, and it keeps the
    // division below away from a zero step.
    if (m_length <= 1 || area.width() <= 0)
        return 0;
    const double step = area.width() / static_cast<double>(m_length - 1);
    // Rounding picks the nearest slot: with step 25, a click at left + 37 gives 1.48 and point 1,
    // and a click at left + 38 gives 1.52 and point 2.
    const double nearest = std::round((x - area.left()) / step);
    // Clicks beyond either end land on the first or last slot, which may lie past the points known
    // so far.
    return static_cast<std::size_t>(std::clamp(nearest, 0.0, static_cast<double>(m_length - 1)));
}

QColor AdvantageChart::mark_colour(Mark mark) {
    switch (mark) {
    case Mark::Doubtful:
        return QColor(230, 180, 0);
    case Mark::Bad:
        return QColor(240, 120, 0);
    case Mark::VeryBad:
        return QColor(210, 0, 0);
    case Mark::Lucky:
        return QColor(0, 150, 0);
    case Mark::Unlucky:
        return QColor(0, 90, 220);
    case Mark::None:
        break;
    }
    return QColor(60, 60, 60);
}

void AdvantageChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(250, 250, 245));
    const QRectF area = plot_area();
    p.setPen(QPen(QColor(170, 170, 170), 1));
    p.drawRect(area);
    p.setPen(QPen(QColor(120, 120, 120), 1, Qt::DashLine));
    p.drawLine(QPointF(area.left(), position_of(0, 50).y()),
               QPointF(area.right(), position_of(0, 50).y()));

    if (m_current < m_length) {
        p.setPen(QPen(QColor(90, 90, 90), 1));
        const double x = position_of(m_current, 0).x();
        p.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    if (m_points.empty())
        return;
    QPainterPath line(position_of(0, m_points[0].value));
    for (std::size_t i = 1; i < m_points.size(); ++i)
        line.lineTo(position_of(i, m_points[i].value));
    p.setPen(QPen(QColor(200, 0, 0), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);

    for (std::size_t i = 0; i < m_points.size(); ++i) {
        const Mark mark = m_points[i].mark;
        if (mark == Mark::None)
            continue;
        const QPointF at = position_of(i, m_points[i].value);
        p.setPen(Qt::NoPen);
        p.setBrush(mark_colour(mark));
        if (mark == Mark::Lucky || mark == Mark::Unlucky) {
            // A triangle pointing the way the throw moved the game.
            const double d = mark == Mark::Lucky ? -Mark_Size : Mark_Size;
            // For Lucky d is -4, so the tip lands 6 pixels above the point and the base 2 pixels
            // below it; Unlucky flips both signs.
            const QPointF corners[] = {at + QPointF(0, d * 1.5), at + QPointF(-Mark_Size, -d * 0.5),
                                       at + QPointF(Mark_Size, -d * 0.5)};
            p.drawPolygon(corners, 3);
        } else {
            p.drawEllipse(at, Mark_Size, Mark_Size);
        }
    }
}

void AdvantageChart::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Only x matters, and m_current is left alone: it changes only when a receiver calls
    // set_current.
    emit point_chosen(point_at(event->position().x()));
}

} // namespace tamblor
