#pragma once
// Helpers for the stake-account widget tests: mouse presses sent straight to
// a widget, and steps that run inside a modal showing.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace tamblor::test {

inline void Maus(QWidget* w, QEvent::Type art, Qt::MouseButton knopf) {
    const QPointF mitte = QRectF(w->rect()).center();
    const Qt::MouseButtons gedrueckt = art == QEvent::MouseButtonRelease ? Qt::NoButton : knopf;
    QMouseEvent e(art, mitte, w->mapToGlobal(mitte), knopf, gedrueckt, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press and release of one mouse button over the middle of the widget.
inline void Klicken(QWidget* w, Qt::MouseButton knopf) {
    Maus(w, QEvent::MouseButtonPress, knopf);
    Maus(w, QEvent::MouseButtonRelease, knopf);
}

// Runs steps once the next event loop turns, i.e. inside a modal showing
// that starts right after. A modal window that a failing test leaves open
// is hidden after a few seconds, so that the test ends with a failure
// instead of hanging.
class ImModalen : public QObject {
public:
    ImModalen() {
        QTimer::singleShot(5000, this, [] {
            if (QWidget* w = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a modal window stayed open";
                w->hide();
            }
        });
    }
    void Dann(std::function<void()> schritt) { QTimer::singleShot(0, this, std::move(schritt)); }
    // Lets the event loop run until `fertig` is set: a modal showing returns
    // at once and reports its end later.
    static void Warten(const bool& fertig) {
        QElapsedTimer uhr;
        uhr.start();
        while (!fertig && uhr.elapsed() < 6000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(fertig) << "a modal showing never ended";
    }
};

} // namespace tamblor::test
