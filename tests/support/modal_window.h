#pragma once
// Driving a window that a step shows modally: whether the step runs the
// showing in a nested event loop or returns at once and lets the showing go
// on, the test hands the window to its own steps once it is up.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tamblor::test {

// Lets the event loop run until `condition` holds, for at most `ms`.
inline bool wait_until(const std::function<bool()>& condition, int ms = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs `action` and, once a modal window shows up, hands it to `then`, which
// must hide or close it. Returns once `then` has run and the event loop has
// settled; a modal window that never shows up fails the test.
inline void with_modal_window(const std::function<void()>& action,
                              const std::function<void(QWidget*)>& then) {
    bool ran = false;
    QTimer poll_timer;
    poll_timer.setInterval(5);
    QObject::connect(&poll_timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (ran || !modal)
            return;
        ran = true;
        poll_timer.stop();
        then(modal);
    });
    poll_timer.start();
    action();
    wait_until([&] { return ran; });
    poll_timer.stop();
    EXPECT_TRUE(ran) << "no modal window showed up";
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace tamblor::test
