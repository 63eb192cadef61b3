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
    explicit Blinker(Flaeche& bild, QObject* eltern = nullptr);

    // Starts the animation on `zelle`; `fertig` runs once the cell shows its
    // ground colour. An animation still running is cut short first.
    void start(Cell zelle, std::function<void()> fertig);
    // Stops without finishing; `fertig` does not run.
    void cancel();
    bool running() const { return m_timer.isActive(); }

    // How long each circle stays at least, and how many circles there are.
    static constexpr int Kreisdauer_ms = 100;
    static constexpr int Kreise = 6;

private:
    void Weiter();
    void Kreis_Zeichnen();

    Flaeche& m_bild;
    QTimer m_timer;
    QElapsedTimer m_zyklus;
    Cell m_zelle;
    int m_schritt = 0;
    std::function<void()> m_fertig;
};

} // namespace tamblor::draw
