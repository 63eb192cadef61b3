#include "shell/focus_mark.h"

#include "draw/colours.h"

#include <QEvent>
#include <QPainter>
#include <QPen>

namespace tamblor {

namespace {
// The bright band's width, the dark edge on each side of it, and the band's
// distance from the control's edge, in logical pixels: the board's frame.
constexpr int Band_Width = 2;
constexpr int Edge_Width = 1;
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
    const QRect frame = rect().adjusted(Mark_Inset, Mark_Inset, -Mark_Inset - 1, -Mark_Inset - 1);
    QPen edge(colour::Cursor_Edge, Band_Width + 2 * Edge_Width);
    edge.setJoinStyle(Qt::MiterJoin);
    p.setPen(edge);
    p.drawRect(frame);
    QPen band(colour::Cursor_Frame, Band_Width);
    band.setJoinStyle(Qt::MiterJoin);
    p.setPen(band);
    p.drawRect(frame);
}

} // namespace tamblor
