#include "shell/playback.h"

#include <QTimer>

namespace tamblor {

Playback::Playback(Screen& screen, Stage& stage, QObject* parent)
    : QObject(parent), m_screen(screen), m_stage(stage) {}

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
        if (m_stage.halted()) {
            m_waiting = true;
            QTimer::singleShot(Pause_ms, this, [this] { resume(); });
            break;
        }
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        switch (step.kind) {
        case Step::Kind::Stone:
            if (step.type == StoneKind::Erase)
                wait([&](auto go_on) { m_stage.Blinken(step.cell, go_on); });
            else
                show_step(step, m_screen);
            break;
        case Step::Kind::Statistics:
            wait([&](auto go_on) { m_stage.statistics_modal(go_on); });
            break;
        case Step::Kind::Settle:
            wait([&](auto go_on) { m_stage.settle_modal(go_on); });
            break;
        case Step::Kind::NewGame: {
            const Script fresh = m_stage.Neues_Spiel();
            m_steps.insert(m_steps.begin(), fresh.begin(), fresh.end());
            break;
        }
        default:
            show_step(step, m_screen);
            break;
        }
    }
    m_in_run = false;
}

} // namespace tamblor
