#include "draw/wait.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace tamblor::draw {

namespace {
// Milliseconds still to go, rounded up so the timer never fires early.
int Restzeit_Ms(const QElapsedTimer& t0, double sekunden) {
    const double rest_ns = sekunden * 1e9 - static_cast<double>(t0.nsecsElapsed());
    return static_cast<int>(std::max(0.0, std::ceil(rest_ns / 1e6)));
}
} // namespace

void Warten_Bis(const QElapsedTimer& t0, double sekunden) {
    // Pending events run at least once, even when the time is already up,
    // so what was just drawn reaches the screen.
    do {
        QEventLoop schleife;
        QTimer wecker;
        wecker.setSingleShot(true);
        wecker.setTimerType(Qt::PreciseTimer);
        QObject::connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
        wecker.start(Restzeit_Ms(t0, sekunden));
        schleife.exec();
    } while (static_cast<double>(t0.nsecsElapsed()) <= sekunden * 1e9);
}

} // namespace tamblor::draw
