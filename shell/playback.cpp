#include "shell/playback.h"

#include <QTimer>

namespace tamblor {

Playback::Playback(Anzeige& anzeige, Stage& stage, QObject* eltern)
    : QObject(eltern), m_anzeige(anzeige), m_stage(stage) {}

void Playback::play(const Script& script) {
    if (m_stopped)
        return;
    m_steps.insert(m_steps.end(), script.begin(), script.end());
    if (!m_waiting && !m_in_run)
        run();
}

void Playback::stop() {
    m_stopped = true;
    m_waiting = false;
    m_steps.clear();
}

void Playback::resume() {
    m_waiting = false;
    if (!m_in_run)
        run();
}

template <class Start> void Playback::wait(Start start) {
    m_waiting = true;
    start([this] { resume(); });
}

void Playback::run() {
    m_in_run = true;
    while (!m_stopped && !m_waiting && !m_steps.empty()) {
        if (m_stage.Angehalten()) {
            m_waiting = true;
            QTimer::singleShot(Pause_ms, this, [this] { resume(); });
            break;
        }
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        switch (step.kind) {
        case Step::Kind::Stone:
            if (step.art == Steinart::Entfernen)
                wait([&](auto weiter) { m_stage.Blinken(step.cell, weiter); });
            else
                Schritt_Zeigen(step, m_anzeige);
            break;
        case Step::Kind::Statistics:
            wait([&](auto weiter) { m_stage.Statistik_Modal(weiter); });
            break;
        case Step::Kind::Settle:
            wait([&](auto weiter) { m_stage.Abrechnung_Modal(weiter); });
            break;
        case Step::Kind::NewGame: {
            const Script neu = m_stage.Neues_Spiel();
            m_steps.insert(m_steps.begin(), neu.begin(), neu.end());
            break;
        }
        default:
            Schritt_Zeigen(step, m_anzeige);
            break;
        }
    }
    m_in_run = false;
}

} // namespace tamblor
