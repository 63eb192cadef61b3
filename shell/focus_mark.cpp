#include "shell/focus_mark.h"

#include "draw/board_cursor.h"
#include "draw/zoom.h"

#include <QEvent>
#include <QPainter>

namespace tamblor {

namespace {
// The band's distance from the control's edge, in logical pixels.
constexpr int Mark_Inset = 4;
} // namespace

FocusMark::FocusMark(QWidget* target) : QWidget(target), m_target(target) {
    setObjectName(target->objectName() + QStringLiteral("_focus"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    target->installEventFilter(this);
}

bool FocusMark::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::FocusIn:
            setGeometry(m_target->rect());
            show();
            raise();
            break;
        case QEvent::FocusOut:
            hide();
            break;
        case QEvent::Resize:
            setGeometry(m_target->rect());
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FocusMark::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Zoomed as the board's frame is: the band drawn at the designed size on
    // a painter scaled by the zoom.
    const double z = draw::zoom_of(m_target);
    if (z == draw::Designed_Zoom) {
        draw::draw_focus_band(
            p, rect().adjusted(Mark_Inset, Mark_Inset, -Mark_Inset - 1, -Mark_Inset - 1));
        return;
    }
    p.scale(z, z);
    const QRectF designed(QPointF(0, 0), QSizeF(size()) / z);
    draw::draw_focus_band(
        p, designed.adjusted(Mark_Inset, Mark_Inset, -Mark_Inset - 1, -Mark_Inset - 1));
}

} // namespace tamblor
