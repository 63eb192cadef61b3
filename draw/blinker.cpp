#include "draw/blinker.h"

#include "draw/board_picture.h"

namespace tamblor::draw {

Blinker::Blinker(Flaeche& bild, QObject* eltern) : QObject(eltern), m_bild(bild) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { Weiter(); });
}

void Blinker::start(Cell zelle, std::function<void()> fertig) {
    cancel();
    m_zelle = zelle;
    m_fertig = std::move(fertig);
    m_schritt = 0;
    Kreis_Zeichnen();
}

void Blinker::cancel() {
    m_timer.stop();
    m_fertig = nullptr;
}

void Blinker::Kreis_Zeichnen() {
    // Each cycle is timed from its blue circle: red after 0.1 s, the next
    // cycle after 0.2 s, on a monotonic clock.
    if (m_schritt % 2 == 0)
        m_zyklus.start();
    Blinkkreis(m_bild, m_zelle.column, m_zelle.row, m_schritt);
    m_timer.start(Kreisdauer_ms + 1);
}

void Blinker::Weiter() {
    const qint64 faellig = (m_schritt % 2 + 1) * Kreisdauer_ms;
    if (const qint64 rest = faellig - m_zyklus.elapsed(); rest >= 0) {
        // A timer may fire a little early; the circle stays its full time.
        m_timer.start(static_cast<int>(rest) + 1);
        return;
    }
    if (++m_schritt < Kreise) {
        Kreis_Zeichnen();
        return;
    }
    Stein_Zeichnen(m_bild, m_zelle.column, m_zelle.row, Steinart::Entfernen);
    if (auto fertig = std::exchange(m_fertig, nullptr))
        fertig();
}

} // namespace tamblor::draw
