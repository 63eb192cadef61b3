#include "shell/demo.h"

#include <QCoreApplication>
#include <QEvent>

namespace tamblor {

Demo::Demo(std::function<void()> step, QObject* parent) : QObject(parent), m_step(std::move(step)) {
    m_beat.setInterval(Pace_ms);
    connect(&m_beat, &QTimer::timeout, this, [this] { m_step(); });
}

void Demo::start() {
    if (running())
        return;
    QCoreApplication::instance()->installEventFilter(this);
    m_beat.start();
}

void Demo::stop() {
    if (!running())
        return;
    m_beat.stop();
    QCoreApplication::instance()->removeEventFilter(this);
}

bool Demo::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // The key that stops the demo does nothing else, not even a shortcut:
        // claimed here, it arrives as a key press below.
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
        stop();
        if (on_stop)
            on_stop();
        return true;
    default:
        return false;
    }
}

} // namespace tamblor
