#include "records/exit.h"

#include <utility>

namespace tamblor {

ExitRoutine::ExitRoutine(std::function<bool()> write_file, std::function<void()> close_windows,
                         std::function<void(int)> end_process, std::function<bool()> try_again,
                         std::function<void(bool may_ask)> tell_outcome)
    : m_write_file(std::move(write_file)), m_close_windows(std::move(close_windows)),
      m_end_process(std::move(end_process)), m_try_again(std::move(try_again)),
      m_tell_outcome(std::move(tell_outcome)) {}

void ExitRoutine::execute() {
    run(true);
}

void ExitRoutine::run_without_asking() {
    // A request from outside while the exit waits for the player's answer
    // is not kept waiting: the process ends as it stands, with the last
    // save failed. A second request during the rest of an orderly exit,
    // which has saved or is about to end, changes nothing.
    if (m_running) {
        if (m_asking && m_end_process)
            m_end_process(Exit_Not_Saved);
        return;
    }
    run(false);
}

bool ExitRoutine::ask_again() {
    m_asking = true;
    const bool again = m_try_again();
    m_asking = false;
    return again;
}

void ExitRoutine::run(bool may_ask) {
    if (m_running)
        return;
    m_running = true;
    bool saved = !m_write_file || m_write_file();
    while (!saved && may_ask && m_try_again && ask_again())
        saved = m_write_file();
    if (m_tell_outcome)
        m_tell_outcome(may_ask);
    if (m_close_windows)
        m_close_windows();
    // Leaving without the record saved is not an orderly end: whoever
    // started the game learns it from the exit code.
    if (m_end_process)
        m_end_process(saved ? Exit_Saved : Exit_Not_Saved);
}

} // namespace tamblor
