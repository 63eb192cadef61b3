#include "shell/focus_mark.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace tamblor {

namespace {
// Pen width and distance from the control's edge, in logical pixels.
constexpr int Mark_Width = 2;
constexpr int Mark_Inset = 3;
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
    const QRect frame = rect().adjusted(Mark_Inset, Mark_Inset, -Mark_Inset - 1, -Mark_Inset - 1);
    QPen yellow(QColor(255, 255, 0), Mark_Width);
    yellow.setJoinStyle(Qt::MiterJoin);
    p.setPen(yellow);
    p.drawRect(frame);
    QPen black(QColor(0, 0, 0), Mark_Width);
    black.setJoinStyle(Qt::MiterJoin);
    black.setDashPattern({2, 2});
    p.setPen(black);
    p.drawRect(frame);
}

} // namespace tamblor
