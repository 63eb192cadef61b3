#pragma once
// Leaving the game: the data file is saved, every window is closed, the one
// created last first and the main window last, and the process ends.

#include <functional>

namespace tamblor {

class Beenden_Ablauf {
public:
    // datei_schreiben saves the record (a failure is reported by it and
    // does not stop the exit); fenster_schliessen closes every window, the
    // one created last first; prozess_beenden ends the process with the
    // given exit code.
    Beenden_Ablauf(std::function<void()> datei_schreiben, std::function<void()> fenster_schliessen,
                   std::function<void(int)> prozess_beenden);

    // Runs once per process. Closing the main window raises its close
    // event, which runs the exit again: that nested call, and any later one,
    // returns at once, so the file is written once and the process ended
    // once.
    void Ausfuehren();

    // True from the start of the exit on; the main window's close event
    // then lets the window close instead of starting the exit again.
    bool Laeuft() const { return m_laeuft; }

private:
    std::function<void()> m_datei_schreiben;
    std::function<void()> m_fenster_schliessen;
    std::function<void(int)> m_prozess_beenden;
    bool m_laeuft = false;
};

} // namespace tamblor
