#pragma once
// Leaving the game: the data file is saved, every window is closed, the one
// created last first and the main window last, and the process ends. A
// final save that fails is offered again until it succeeds or the player
// leaves without saving; then the process ends with a non-zero code.

#include <functional>

namespace tamblor {

class Beenden_Ablauf {
public:
    // datei_schreiben saves the record, false when that failed;
    // fenster_schliessen closes every window, the one created last first;
    // prozess_beenden ends the process with the given exit code;
    // try_again asks the player, after a failed save, whether to try once
    // more (true) or to leave without saving (false). Without it a failed
    // save is not tried again.
    Beenden_Ablauf(std::function<bool()> datei_schreiben, std::function<void()> fenster_schliessen,
                   std::function<void(int)> prozess_beenden, std::function<bool()> try_again = {});

    // Runs once per process. Closing the main window raises its close
    // event, which runs the exit again: that nested call, and any later one,
    // returns at once, so the file is written once and the process ended
    // once.
    void Ausfuehren();
    // The same exit without asking anything: for a request to quit from
    // outside (a signal, the end of the desktop session). During an exit
    // that is waiting for the player it ends the process at once.
    void Run_Without_Asking();

    // True from the start of the exit on; the main window's close event
    // then lets the window close instead of starting the exit again.
    bool Laeuft() const { return m_laeuft; }

    static constexpr int Exit_Saved = 0;
    static constexpr int Exit_Not_Saved = 1;

private:
    void Run(bool may_ask);

    std::function<bool()> m_datei_schreiben;
    std::function<void()> m_fenster_schliessen;
    std::function<void(int)> m_prozess_beenden;
    std::function<bool()> m_try_again;
    bool m_laeuft = false;
};

} // namespace tamblor
