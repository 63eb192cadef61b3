/*
 * Drains the queued steps in order, showing quick ones through the stage and pausing for blinks
 * and modal windows until the stage calls back; stop ends the playback for good.
 */
#include "shell/playback.h"

#include <QTimer>

namespace tamblor {

Playback::Playback(Stage& stage, QObject* parent) : QObject(parent), m_stage(stage) {}

// When called from inside run, as when a shown step sends a command, the steps are only queued and
// the running loop reaches them.
void Playback::play(const Steps& steps) {
    if (m_stopped)
        return;
    m_steps.insert(m_steps.end(), steps.begin(), steps.end());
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

// The flag is set before start, since start may call back at once; resume then sees m_in_run and
// lets the loop continue.
template <class Start> void Playback::wait(Start start) {
    m_waiting = true;
    start([this] { resume(); });
}

void Playback::run() {
    m_in_run = true;
    while (!m_stopped && !m_waiting && !m_steps.empty()) {
        if (m_stage.halted()) {
            m_waiting = true;
            // A held game is checked again every 50 ms from the event loop.
            QTimer::singleShot(Pause_ms, this, [this] { resume(); });
            break;
        }
        const Step step = std::move(m_steps.front());
        m_steps.pop_front();
        if (const auto* captured = std::get_if<step::StoneCaptured>(&step)) {
            wait([&](auto go_on) { m_stage.Blinken(captured->cell, go_on); });
        } else if (const auto* moment = std::get_if<step::StatisticsMoment>(&step)) {
            wait([&](auto go_on) { m_stage.statistics_modal(moment->counted, go_on); });
        } else if (const auto* settlement = std::get_if<step::Settlement>(&step)) {
            wait([&](auto go_on) { m_stage.settle_modal(settlement->credit, go_on); });
        } else if (const auto* then = std::get_if<step::Then>(&step)) {
            const Steps next = m_stage.follow(then->command);
            // These are prepended, so they come before any steps queued after the one that handed
            // the command back.
            m_steps.insert(m_steps.begin(), next.begin(), next.end());
        } else {
            m_stage.show_step(step);
        }
    }
    m_in_run = false;
}

} // namespace tamblor
