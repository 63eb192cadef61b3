#include "records/exit.h"

#include <utility>

namespace tamblor {

Beenden_Ablauf::Beenden_Ablauf(std::function<bool()> datei_schreiben,
                               std::function<void()> fenster_schliessen,
                               std::function<void(int)> prozess_beenden,
                               std::function<bool()> try_again)
    : m_datei_schreiben(std::move(datei_schreiben)),
      m_fenster_schliessen(std::move(fenster_schliessen)),
      m_prozess_beenden(std::move(prozess_beenden)), m_try_again(std::move(try_again)) {}

void Beenden_Ablauf::Ausfuehren() {
    Run(true);
}

void Beenden_Ablauf::Run_Without_Asking() {
    // A request from outside while the exit waits for the player's answer
    // is not kept waiting: the process ends as it stands.
    if (m_laeuft) {
        if (m_prozess_beenden)
            m_prozess_beenden(Exit_Not_Saved);
        return;
    }
    Run(false);
}

void Beenden_Ablauf::Run(bool may_ask) {
    if (m_laeuft)
        return;
    m_laeuft = true;
    bool saved = !m_datei_schreiben || m_datei_schreiben();
    while (!saved && may_ask && m_try_again && m_try_again())
        saved = m_datei_schreiben();
    if (m_fenster_schliessen)
        m_fenster_schliessen();
    // Leaving without the record saved is not an orderly end: whoever
    // started the game learns it from the exit code.
    if (m_prozess_beenden)
        m_prozess_beenden(saved ? Exit_Saved : Exit_Not_Saved);
}

} // namespace tamblor
