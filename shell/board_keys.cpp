/*
 * Turns key presses and focus changes on the board picture into moves of a draw::BoardCursor, and
 * into throws or cell presses through the hooks. The constructor routes the picture's keys to
 * handle_key and its overlay painting to the cursor frame. Each cursor call reports whether
 * anything changed, and the picture is repainted only then.
 */
#include "shell/board_keys.h"

#include "draw/surface_widget.h"

#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

namespace tamblor {

// QObject(picture) makes the picture the parent, so deleting the picture deletes this object too.
BoardKeys::BoardKeys(draw::SurfaceWidget* picture, Hooks hooks)
    : QObject(picture), m_Bild(picture), m_hooks(std::move(hooks)) {
    m_Bild->on_key = [this](QKeyEvent* event) { return handle_key(event); };
    m_Bild->on_overlay = [this](QPainter& p) { draw::draw_cursor(p, m_Bild->surface(), m_cursor); };
    m_Bild->installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event) {
    // No event is consumed here: every path ends in the base filter, so the picture still receives
    // its own events.
    if (watched != m_Bild)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        repaint_if_changed(m_cursor.conceal());
        break;
    case QEvent::FocusOut:
        m_shown_at_focus_out = m_cursor.is_shown();
        repaint_if_changed(m_cursor.conceal());
        break;
    case QEvent::FocusIn: {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool by_tab = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
        // A focus gained by a mouse click or a window switch shows the frame only if the frame was
        // showing when the focus left.
        if (by_tab || m_shown_at_focus_out)
            repaint_if_changed(m_cursor.reveal());
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool BoardKeys::handle_key(QKeyEvent* event) {
    // Returning false leaves Ctrl, Alt and Meta combinations to shortcuts elsewhere, while Shift
    // with an arrow still moves the cursor.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
        repaint_if_changed(m_cursor.move_by(-1, 0));
        return true;
    case Qt::Key_Right:
        repaint_if_changed(m_cursor.move_by(1, 0));
        return true;
    case Qt::Key_Up:
        repaint_if_changed(m_cursor.move_by(0, -1));
        return true;
    case Qt::Key_Down:
        repaint_if_changed(m_cursor.move_by(0, 1));
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key would go on placing stones once the move is over.
        if (!event->isAutoRepeat())
            fire();
        return true;
    default:
        return false;
    }
}

void BoardKeys::move_to(int column, int row) {
    repaint_if_changed(m_cursor.move_to(column, row));
}

void BoardKeys::fire() {
    repaint_if_changed(m_cursor.reveal());
    // A missing dice hook counts as no dice to throw, and missing action hooks are skipped.
    if (m_hooks.dice_to_throw && m_hooks.dice_to_throw()) {
        if (m_hooks.click_throw)
            m_hooks.click_throw();
        return;
    }
    if (m_hooks.press_at)
        m_hooks.press_at(m_cursor.centre_of());
}

void BoardKeys::repaint_if_changed(bool changed) {
    if (changed)
        m_Bild->update();
}

} // namespace tamblor
