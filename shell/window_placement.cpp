/*
 * Keeps a top-level window's outer frame on its screen's available area. frame_within_area does
 * the arithmetic. place_frame moves the window once by its inner size, then leaves a FrameGuard
 * watching the window's events until the window manager has added a frame; the guard then moves
 * the real frame and deletes itself.
 */
#include "shell/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tamblor {

QPoint frame_within_area(QPoint requested, QSize frame, QRect available) {
    // Along one axis: with an area from 0 with room 1920, a frame length 800 and a wanted 1500,
    // the result clamps to 1120; a frame of 1920 or more stays at 0.
    const auto fit_into = [](int wanted, int length, int from, int room) {
        if (length >= room)
            return from;
        return std::clamp(wanted, from, from + room - length);
    };
    return QPoint(fit_into(requested.x(), frame.width(), available.left(), available.width()),
                  fit_into(requested.y(), frame.height(), available.top(), available.height()));
}

namespace {
QRect available_area(const QWidget* window) {
    if (const QScreen* monitor = window->screen())
        return monitor->availableGeometry();
    if (const QScreen* monitor = QGuiApplication::primaryScreen())
        return monitor->availableGeometry();
    return QRect();
}

// Moves the frame once the window manager has framed the window: the
// window is shown and its frame differs from its inner area. Without a
// window manager there is no frame, and the first placement stands.
class FrameGuard : public QObject {
public:
    // Parented to the window, so a guard still waiting is deleted with it.
    FrameGuard(QWidget* window, QPoint top_left)
        : QObject(window), m_window(window), m_top_left(top_left) {
        window->installEventFilter(this);
    }

    bool try_place() {
        // Equal geometries mean no frame yet; returning false keeps the guard waiting.
        if (!m_window->isVisible() || m_window->frameGeometry() == m_window->geometry())
            return false;
        const QRect frame = m_window->frameGeometry();
        const QPoint target = frame_within_area(m_top_left, frame.size(), available_area(m_window));
        if (target != frame.topLeft())
            m_window->move(target);
        return true;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto type = event->type();
        if (watched == m_window &&
            (type == QEvent::Move || type == QEvent::Show || type == QEvent::Resize ||
             type == QEvent::WindowActivate || type == QEvent::Paint) &&
            try_place()) {
            m_window->removeEventFilter(this);
            deleteLater();
        }
        // Events always go on to the window.
        return false;
    }

private:
    QWidget* m_window;
    QPoint m_top_left;
};
} // namespace

void place_frame(QWidget* window, QPoint top_left) {
    const QRect bounds = available_area(window);
    // Without any screen the point is used unchecked.
    if (bounds.isValid())
        window->move(frame_within_area(top_left, window->size(), bounds));
    else
        window->move(top_left);
    auto* guard = new FrameGuard(window, top_left);
    // A window already framed is placed now and needs no guard.
    if (guard->try_place()) {
        window->removeEventFilter(guard);
        delete guard;
    }
}

} // namespace tamblor
