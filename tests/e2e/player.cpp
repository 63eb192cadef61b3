#include "player.h"

#include <stdexcept>

namespace tamblor::e2e {

namespace {
constexpr int Zugzeit_ms = 15000;
}

Spieler::Spieler(Spielfenster& fenster, Eingabe eingabe) : m_fenster(fenster), m_eingabe(eingabe) {}

void Spieler::Cursor_Nach(Zelle z) {
    QStringList tasten;
    for (; m_cursor.spalte < z.spalte; ++m_cursor.spalte)
        tasten << QStringLiteral("Right");
    for (; m_cursor.spalte > z.spalte; --m_cursor.spalte)
        tasten << QStringLiteral("Left");
    for (; m_cursor.reihe < z.reihe; ++m_cursor.reihe)
        tasten << QStringLiteral("Down");
    for (; m_cursor.reihe > z.reihe; --m_cursor.reihe)
        tasten << QStringLiteral("Up");
    if (!tasten.isEmpty())
        m_fenster.Tasten(tasten);
}

void Spieler::Anfangen() {
    m_foto = m_fenster.Ruhiges_Foto();
    m_brett = m_fenster.Brett_Lesen(m_foto);
    m_meldung_wuerfeln = m_fenster.Meldungen(m_foto);
    m_phase = 0;
    m_erster_stein = true;
    // Keys reach the board only in the active window.
    if (m_eingabe == Eingabe::Tastatur)
        m_fenster.Aktivieren();
}

Zugende Spieler::Wuerfeln(bool kann_enden) {
    if (m_phase != 0)
        throw std::logic_error("the dice are not to throw");
    const QImage vorher = m_fenster.Meldungen(m_foto);
    if (m_eingabe == Eingabe::Tastatur)
        m_fenster.Tasten(QStringLiteral("space"));
    else
        m_fenster.Wuerfeln_Klicken();
    const Zugende ende = Warten(vorher, m_meldung_erster, kann_enden);
    if (ende == Zugende::Weiter)
        m_phase = 1;
    return ende;
}

Zugende Spieler::Setzen(Zelle z) {
    if (m_phase == 0)
        throw std::logic_error("the player is not to move");
    const QImage vorher = m_fenster.Meldungen(m_foto);
    if (m_eingabe == Eingabe::Tastatur) {
        Cursor_Nach(z);
        m_fenster.Tasten(QStringLiteral("space"));
    } else {
        m_fenster.Zelle_Klicken(z);
    }
    const bool erster_zug = m_phase == 1;
    const Zugende ende = Warten(vorher, erster_zug ? m_meldung_zweiter : m_meldung_wuerfeln, true);
    m_erster_stein = false;
    if (ende == Zugende::Weiter)
        m_phase = erster_zug ? 2 : 0;
    return ende;
}

// erwartet: the labels of the turn that follows; learnt here when still
// unknown (the first time that turn comes).
Zugende Spieler::Warten(const QImage& vorher, QImage& erwartet, bool kann_enden) {
    enum class Stand { Laeuft, Weiter, Ende, Falsch };
    Stand stand = Stand::Laeuft;
    const bool fertig = Warten_Bis(
        [&] {
            if (!m_fenster.Weitere_Fenster().isEmpty()) {
                stand = kann_enden ? Stand::Ende : Stand::Falsch;
                return true;
            }
            const QImage meldung = m_fenster.Meldungen(m_fenster.Foto());
            if (meldung.isNull() || meldung == vorher)
                return false;
            if (erwartet.isNull() || meldung == erwartet) {
                stand = Stand::Weiter;
                return true;
            }
            // Some other text: the result of a game, if the game may end
            // here, and then the statistics window is about to show.
            if (!kann_enden) {
                stand = Stand::Falsch;
                return true;
            }
            return false;
        },
        Zugzeit_ms);
    if (!fertig)
        throw std::runtime_error("the move never comes to an end: the labels stay, no window "
                                 "appears (" +
                                 m_fenster.Beschreibung(m_fenster.Foto()) +
                                 "); the program said: " + m_fenster.Ausgabe().toStdString());
    if (stand == Stand::Falsch)
        throw std::runtime_error("the move ends in a state the rules do not allow here");
    m_foto = m_fenster.Ruhiges_Foto();
    m_brett = m_fenster.Brett_Lesen(m_foto);
    if (stand == Stand::Ende)
        return Zugende::Spielende;
    if (erwartet.isNull())
        erwartet = m_fenster.Meldungen(m_foto);
    return Zugende::Weiter;
}

void Spieler::Endstand_Lesen() {
    for (const QString& fenster : m_fenster.Weitere_Fenster())
        m_fenster.Wegschieben(fenster);
    m_foto = m_fenster.Ruhiges_Foto();
    m_brett = m_fenster.Brett_Lesen(m_foto);
}

void Spieler::Neues_Spiel_Abwarten() {
    const bool neu = Warten_Bis(
        [&] {
            if (!m_fenster.Weitere_Fenster().isEmpty())
                return false;
            const QImage foto = m_fenster.Foto();
            return !foto.isNull() && m_fenster.Meldungen(foto) == m_meldung_wuerfeln &&
                   m_fenster.Brett_Lesen(foto) == Brett{};
        },
        Zugzeit_ms);
    if (!neu)
        throw std::runtime_error("no new game follows the closed statistics window");
    Anfangen();
}

} // namespace tamblor::e2e
