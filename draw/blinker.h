#pragma once
// The capture animation, driven by a timer: three cycles of a blue then a
// red circle on the captured stone's cell, each circle shown for at least
// 0.1 s, then the cell in its ground colour. The window goes on handling
// events meanwhile; nothing runs nested inside the animation.

#include "draw/surface.h"
#include "game/cell.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace tamblor::draw {

class Blinker : public QObject {
public:
    explicit Blinker(Surface& picture, QObject* parent = nullptr);

    // Starts the animation on `board_cell`; `done` runs once the cell shows its
    // ground colour. An animation still running is cut short first.
    void start(Cell board_cell, std::function<void()> done);
    // Stops without finishing; `done` does not run.
    void cancel();
    bool running() const { return m_timer.isActive(); }

    // How long each circle stays at least, and how many circles there are.
    static constexpr int Circle_Duration_ms = 100;
    static constexpr int Circle_Count = 6;

private:
    void advance();
    void draw_circle();

    Surface& m_Bild;
    QTimer m_timer;
    QElapsedTimer m_cycle;
    Cell m_cell;
    int m_step = 0;
    std::function<void()> m_done;
};

} // namespace tamblor::draw
