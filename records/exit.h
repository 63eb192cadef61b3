#pragma once
// Leaving the game: the data file is saved, every window is closed, the one
// created last first and the main window last, and the process ends. A
// final save that fails is offered again until it succeeds or the player
// leaves without saving; then the process ends with a non-zero code.

#include <functional>

namespace tamblor {

class ExitRoutine {
public:
    // write_file saves the record, false when that failed;
    // close_windows closes every window, the one created last first;
    // end_process ends the process with the given exit code;
    // try_again asks the player, after a failed save, whether to try once
    // more (true) or to leave without saving (false). Without it a failed
    // save is not tried again. tell_outcome, after the save, tells the
    // player what became of the record; may_ask is false on a request from
    // outside.
    ExitRoutine(std::function<bool()> write_file, std::function<void()> close_windows,
                std::function<void(int)> end_process, std::function<bool()> try_again = {},
                std::function<void(bool may_ask)> tell_outcome = {});

    // Runs once per process. Closing the main window raises its close
    // event, which runs the exit again: that nested call, and any later one,
    // returns at once, so the file is written once and the process ended
    // once.
    void execute();
    // The same exit without asking anything: for a request to quit from
    // outside (a signal, the end of the desktop session). During an exit
    // that is waiting for the player's answer it ends the process at once;
    // during any other part of an exit, or after it, it does nothing: the
    // exit under way decides the exit code.
    void run_without_asking();

    // True from the start of the exit on; the main window's close event
    // then lets the window close instead of starting the exit again.
    bool is_running() const { return m_running; }

    static constexpr int Exit_Saved = 0;
    static constexpr int Exit_Not_Saved = 1;

private:
    void run(bool may_ask);
    bool ask_again();

    std::function<bool()> m_write_file;
    std::function<void()> m_close_windows;
    std::function<void(int)> m_end_process;
    std::function<bool()> m_try_again;
    std::function<void(bool)> m_tell_outcome;
    bool m_running = false;
    bool m_asking = false;
};

} // namespace tamblor
