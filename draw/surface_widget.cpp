#include "draw/surface_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tamblor::draw {

SurfaceWidget::SurfaceWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_surface.on_change = [this] { update(); };
}

void SurfaceWidget::match_size() {
    // At zoom 1 the surface is the widget's own size, whatever it is set to.
    if (m_zoom == 1)
        m_designed = size();
    const qreal dpr = devicePixelRatioF() * m_zoom;
    if (m_surface.logical_size() != m_designed || m_surface.dpr() != dpr) {
        // Only a change of size needs the paint handler: a change of
        // density draws the picture again by itself.
        if (m_surface.logical_size() != m_designed)
            m_needs_paint = true;
        m_surface.set_size(m_designed, dpr);
    }
}

void SurfaceWidget::set_zoom(double z, const std::function<void()>& resize) {
    if (z == m_zoom) {
        if (resize)
            resize();
        return;
    }
    // Leaving zoom 1, the widget still has its designed size; coming back,
    // it must have it again before zoom 1 takes the size from it.
    if (m_zoom == 1)
        m_designed = size();
    if (z == 1 && resize)
        resize();
    m_zoom = z;
    if (z != 1 && resize)
        resize();
    match_size();
    update();
}

void SurfaceWidget::run_paint_handler() {
    // A handler that repaints its own surface would recurse; once is enough.
    if (m_in_handler)
        return;
    m_needs_paint = false;
    if (m_retained || !on_paint)
        return;
    m_in_handler = true;
    m_surface.fill_background();
    on_paint();
    m_in_handler = false;
    if (m_retain_after_first)
        m_retained = true;
}

void SurfaceWidget::Refresh() {
    match_size();
    if (isVisible())
        run_paint_handler();
    else
        m_needs_paint = true;
    update();
}

void SurfaceWidget::place_at(const Surface& parent_surface, double x, double y) {
    const QPointF point = parent_surface.to_pixels(x, y) * m_zoom;
    move(static_cast<int>(std::lround(point.x())), static_cast<int>(std::lround(point.y())));
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    match_size();
    if (m_needs_paint)
        run_paint_handler();
    QPainter p(this);
    if (m_zoom != 1) {
        // The image covers the widget up to the rounding of its size.
        p.fillRect(rect(), m_surface.BackColor);
        p.scale(m_zoom, m_zoom);
    }
    p.drawImage(QPointF(0, 0), m_surface.Bild());
    if (on_overlay)
        on_overlay(p);
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    match_size();
}

void SurfaceWidget::showEvent(QShowEvent*) {
    match_size();
    m_needs_paint = true;
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_left_pressed = true;
    if (on_mouse_press)
        on_mouse_press(event->button(), m_surface.to_units(event->position() / m_zoom));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool clicked = event->button() == Qt::LeftButton && m_left_pressed &&
                         rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_left_pressed = false;
    if (clicked && on_click)
        on_click();
}

void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
    if (on_key && on_key(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tamblor::draw
