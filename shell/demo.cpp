#include "shell/demo.h"

#include <QCoreApplication>
#include <QEvent>

namespace tamblor {

Vorfuehrung::Vorfuehrung(std::function<void()> schritt, QObject* eltern)
    : QObject(eltern), m_schritt(std::move(schritt)) {
    m_takt.setInterval(Takt_ms);
    connect(&m_takt, &QTimer::timeout, this, [this] { m_schritt(); });
}

void Vorfuehrung::Start() {
    if (Laeuft())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_takt.start();
}

void Vorfuehrung::Stop() {
    if (!Laeuft())
        return;
    m_takt.stop();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Vorfuehrung::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        Stop();
        if (on_stop)
            on_stop();
        return true;
    default:
        return false;
    }
}

} // namespace tamblor
