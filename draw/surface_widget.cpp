#include "draw/surface_widget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace tamblor::draw {

FlaechenWidget::FlaechenWidget(QWidget* eltern) : QWidget(eltern) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_flaeche.bei_aenderung = [this] { update(); };
}

void FlaechenWidget::Groesse_Angleichen() {
    const qreal dpr = devicePixelRatioF();
    if (m_flaeche.Logische_Groesse() != size() || m_flaeche.Dpr() != dpr) {
        m_flaeche.Groesse_Setzen(size(), dpr);
        m_neu_zeichnen = true;
    }
}

void FlaechenWidget::Neu_Zeichnen() {
    // A handler that repaints its own surface would recurse; once is enough.
    if (m_im_handler)
        return;
    m_neu_zeichnen = false;
    if (m_retained || !bei_zeichnen)
        return;
    m_im_handler = true;
    m_flaeche.Hintergrund_Fuellen();
    bei_zeichnen();
    m_im_handler = false;
    if (m_behalten_danach)
        m_retained = true;
}

void FlaechenWidget::Refresh() {
    Groesse_Angleichen();
    if (isVisible())
        Neu_Zeichnen();
    else
        m_neu_zeichnen = true;
    update();
}

void FlaechenWidget::Verschieben(const Flaeche& eltern_flaeche, double x, double y) {
    const QPointF punkt = eltern_flaeche.Nach_Pixel(x, y);
    move(static_cast<int>(std::lround(punkt.x())), static_cast<int>(std::lround(punkt.y())));
}

void FlaechenWidget::paintEvent(QPaintEvent*) {
    Groesse_Angleichen();
    if (m_neu_zeichnen)
        Neu_Zeichnen();
    QPainter p(this);
    p.drawImage(QPointF(0, 0), m_flaeche.Bild());
    if (bei_ueberlagern)
        bei_ueberlagern(p);
}

void FlaechenWidget::resizeEvent(QResizeEvent*) {
    Groesse_Angleichen();
}

void FlaechenWidget::showEvent(QShowEvent*) {
    Groesse_Angleichen();
    m_neu_zeichnen = true;
}

void FlaechenWidget::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_links_gedrueckt = true;
    if (bei_maus_druck)
        bei_maus_druck(event->button(), m_flaeche.Nach_Einheiten(event->position()));
}

void FlaechenWidget::mouseReleaseEvent(QMouseEvent* event) {
    const bool klick = event->button() == Qt::LeftButton && m_links_gedrueckt &&
                       rect().contains(event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        m_links_gedrueckt = false;
    if (klick && bei_klick)
        bei_klick();
}

void FlaechenWidget::keyPressEvent(QKeyEvent* event) {
    if (bei_taste && bei_taste(event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tamblor::draw
