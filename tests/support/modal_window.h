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

// Lets the event loop run until `bedingung` holds, for at most `ms`.
inline bool Warten_Bis(const std::function<bool()>& bedingung, int ms = 5000) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

// Runs `aktion` and, once a modal window shows up, hands it to `dann`, which
// must hide or close it. Returns once `dann` has run and the event loop has
// settled; a modal window that never shows up fails the test.
inline void Mit_Modalem_Fenster(const std::function<void()>& aktion,
                                const std::function<void(QWidget*)>& dann) {
    bool gelaufen = false;
    QTimer wache;
    wache.setInterval(5);
    QObject::connect(&wache, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (gelaufen || !modal)
            return;
        gelaufen = true;
        wache.stop();
        dann(modal);
    });
    wache.start();
    aktion();
    Warten_Bis([&] { return gelaufen; });
    wache.stop();
    EXPECT_TRUE(gelaufen) << "no modal window showed up";
    QApplication::processEvents();
    QApplication::processEvents();
}

} // namespace tamblor::test
