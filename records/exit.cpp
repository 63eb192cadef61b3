#include "records/exit.h"

#include <utility>

namespace tamblor {

Beenden_Ablauf::Beenden_Ablauf(std::function<void()> datei_schreiben,
                               std::function<void()> fenster_schliessen,
                               std::function<void(int)> prozess_beenden)
    : m_datei_schreiben(std::move(datei_schreiben)),
      m_fenster_schliessen(std::move(fenster_schliessen)),
      m_prozess_beenden(std::move(prozess_beenden)) {}

void Beenden_Ablauf::Ausfuehren() {
    if (m_laeuft)
        return;
    m_laeuft = true;
    // A failed save has already been reported; leaving goes on regardless,
    // with the same exit code, since the game itself ended in order.
    if (m_datei_schreiben)
        m_datei_schreiben();
    if (m_fenster_schliessen)
        m_fenster_schliessen();
    if (m_prozess_beenden)
        m_prozess_beenden(0);
}

} // namespace tamblor
