#include "draw/blinker.h"

#include "draw/board_picture.h"

namespace tamblor::draw {

Blinker::Blinker(Surface& picture, QObject* parent) : QObject(parent), m_Bild(picture) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { advance(); });
}

void Blinker::start(Cell board_cell, std::function<void()> done) {
    cancel();
    m_cell = board_cell;
    m_done = std::move(done);
    m_step = 0;
    draw_circle();
}

void Blinker::cancel() {
    m_timer.stop();
    m_done = nullptr;
}

void Blinker::draw_circle() {
    // Each cycle is timed from its blue circle: red after 0.1 s, the next
    // cycle after 0.2 s, on a monotonic clock.
    if (m_step % 2 == 0)
        m_cycle.start();
    blink_circle(m_Bild, m_cell.column, m_cell.row, m_step);
    m_timer.start(Circle_Duration_ms + 1);
}

void Blinker::advance() {
    const qint64 due = (m_step % 2 + 1) * Circle_Duration_ms;
    if (const qint64 rest = due - m_cycle.elapsed(); rest >= 0) {
        // A timer may fire a little early; the circle stays its full time.
        m_timer.start(static_cast<int>(rest) + 1);
        return;
    }
    if (++m_step < Circle_Count) {
        draw_circle();
        return;
    }
    Stein_Zeichnen(m_Bild, m_cell.column, m_cell.row, StoneKind::Erase);
    if (auto done = std::exchange(m_done, nullptr))
        done();
}

} // namespace tamblor::draw
