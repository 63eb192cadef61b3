#include "draw/surface_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tamblor::draw {

SurfaceWidget::SurfaceWidget(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_flaeche.on_change = [this] { update(); };
}

void SurfaceWidget::Groesse_Angleichen() {
    const qreal dpr = devicePixelRatioF();
    if (m_flaeche.Logische_Groesse() != size() || m_flaeche.Dpr() != dpr) {
        m_flaeche.Groesse_Setzen(size(), dpr);
        m_neu_zeichnen = true;
    }
}

void SurfaceWidget::Neu_Zeichnen() {
    // A handler that repaints its own surface would recurse; once is enough.
    if (m_im_handler)
        return;
    m_neu_zeichnen = false;
    if (m_retained || !on_paint)
        return;
    m_im_handler = true;
    m_flaeche.Hintergrund_Fuellen();
    on_paint();
    m_im_handler = false;
    if (m_behalten_danach)
        m_retained = true;
}

void SurfaceWidget::Refresh() {
    Groesse_Angleichen();
    if (isVisible())
        Neu_Zeichnen();
    else
        m_neu_zeichnen = true;
    update();
}

void SurfaceWidget::Verschieben(const Flaeche& eltern_flaeche, double x, double y) {
    const QPointF punkt = eltern_flaeche.Nach_Pixel(x, y);
    move(static_cast<int>(std::lround(punkt.x())), static_cast<int>(std::lround(punkt.y())));
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    Groesse_Angleichen();
    if (m_neu_zeichnen)
        Neu_Zeichnen();
    QPainter p(this);
    p.drawImage(QPointF(0, 0), m_flaeche.Bild());
    if (on_overlay)
        on_overlay(p);
}

void SurfaceWidget::resizeEvent(QResizeEvent*) {
    Groesse_Angleichen();
}

void SurfaceWidget::showEvent(QShowEvent*) {
    Groesse_Angleichen();
    m_neu_zeichnen = true;
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_links_gedrueckt = true;
    if (on_mouse_press)
        on_mouse_press(event->button(), m_flaeche.Nach_Einheiten(event->position()));
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool klick = event->button() == Qt::LeftButton && m_links_gedrueckt &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_links_gedrueckt = false;
    if (klick && on_click)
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
