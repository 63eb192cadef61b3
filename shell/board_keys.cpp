#include "shell/board_keys.h"

#include "draw/surface_widget.h"

#include <QEvent>
#include <QKeyEvent>

namespace tamblor {

BoardKeys::BoardKeys(draw::SurfaceWidget* bild, Wege wege)
    : QObject(bild), m_bild(bild), m_wege(std::move(wege)) {
    m_bild->on_key = [this](QKeyEvent* event) { return Taste(event); };
    m_bild->on_overlay = [this](QPainter& p) {
        draw::Cursor_Zeichnen(p, m_bild->flaeche(), m_cursor);
    };
    m_bild->installEventFilter(this);
}

bool BoardKeys::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == m_bild && event->type() == QEvent::MouseButtonPress)
        Anzeigen(m_cursor.Verbergen());
    return QObject::eventFilter(objekt, event);
}

bool BoardKeys::Taste(QKeyEvent* event) {
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Left:
        Anzeigen(m_cursor.Bewegen(-1, 0));
        return true;
    case Qt::Key_Right:
        Anzeigen(m_cursor.Bewegen(1, 0));
        return true;
    case Qt::Key_Up:
        Anzeigen(m_cursor.Bewegen(0, -1));
        return true;
    case Qt::Key_Down:
        Anzeigen(m_cursor.Bewegen(0, 1));
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A held key would go on placing stones once the move is over.
        if (!event->isAutoRepeat())
            Ausloesen();
        return true;
    default:
        return false;
    }
}

void BoardKeys::Ausloesen() {
    Anzeigen(m_cursor.Zeigen());
    if (m_wege.wuerfeln_dran && m_wege.wuerfeln_dran()) {
        if (m_wege.wuerfeln)
            m_wege.wuerfeln();
        return;
    }
    if (m_wege.druecken)
        m_wege.druecken(m_cursor.Mitte());
}

void BoardKeys::Anzeigen(bool geaendert) {
    if (geaendert)
        m_bild->update();
}

} // namespace tamblor
