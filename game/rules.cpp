#include "game/rules.h"

#include "game/game_count.h"
#include "game/invariants.h"
#include "game/messages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tamblor {

namespace {
std::string Text(Meldung m, bool tysk) {
    return std::string(Meldungstext(m, tysk));
}

// Marks a move as running for as long as the guard lives.
class Zugmarke {
public:
    explicit Zugmarke(bool& laeuft) : m_laeuft(laeuft) { m_laeuft = true; }
    ~Zugmarke() { m_laeuft = false; }
    Zugmarke(const Zugmarke&) = delete;
    Zugmarke& operator=(const Zugmarke&) = delete;

private:
    bool& m_laeuft;
};
} // namespace

Regeln::Regeln(Spielzustand& zustand, Anzeige& anzeige, Zufall& zufall)
    : m_s(zustand), m_anzeige(anzeige), m_zufall(zufall) {}

void Regeln::Starten(const std::function<void()>& datei_laden,
                     const std::function<void()>& fenster_einrichten) {
    m_s.Wuerfel = Wuerfel_Flaechen;
    datei_laden();
    m_s.Tysk = true;
    m_s.Zug_Text = Text(Meldung::Wuerfeln, true);
    m_anzeige.Beschriftung(Label::Meldungen, m_s.Zug_Text);
    fenster_einrichten();
    m_s.Feld = Feldgroesse;
    Neues_Spiel();
}

void Regeln::Neues_Spiel() {
    m_anzeige.Cls();
    m_s.Blau = {};
    m_s.Rot = {};
    m_s.Rot_Anz = 0;
    m_s.Stein_Anz = 0;
    m_s.Gefangen = 0;
    m_s.Erster_Stein = true;
    m_s.Spieler = false;
    m_s.Zweiter_Zug = false;
    m_s.Spielende = false;
    m_s.Gewonnen = false;
    m_s.Verloren = false;
    m_s.Remis = false;
    m_anzeige.Bild_Neu_Zeichnen();
    for (Label l : {Label::Meldungen, Label::Zug, Label::Punkte, Label::Tamblor, Label::Stein_Anz})
        m_anzeige.Beschriftung(l, "");
    Meldung_Zeigen();
    m_s.Wurf_Alt = {0, 1, 3, 2};
    m_anzeige.Logo_Zeichnen(450, 370, 9, 255, 0, 0);
    m_anzeige.Geld_Menue_Freigeben(true);
    Pruefen();
}

void Regeln::Meldung_Zeigen() {
    const bool tysk = m_s.Tysk;
    if (m_s.Spieler) {
        m_s.Zug_Text = Text(m_s.Zweiter_Zug ? Meldung::Zweiter_Zug : Meldung::Erster_Zug, tysk);
        m_anzeige.Beschriftung(Label::Meldungen, Text(Meldung::Ziehen, tysk));
        m_anzeige.Beschriftung(Label::Zug, m_s.Zug_Text);
    } else {
        m_s.Zug_Text = Text(Meldung::Wuerfeln, tysk);
        m_anzeige.Beschriftung(Label::Meldungen, m_s.Zug_Text);
        m_anzeige.Beschriftung(Label::Zug, "");
    }
}

void Regeln::Wuerfeln() {
    if (m_zug_laeuft)
        return;
    Zugmarke marke(m_zug_laeuft);
    if (!m_anzeige.Einsatz_Pruefen())
        return;
    if (m_s.Spieler)
        return;
    Wurf_Neu();
    m_anzeige.Wurf_Anzeigen();
    for (int k = 1; k <= 3; ++k) {
        m_s.Wurf_Spalte[k] = m_s.Wurf[k];
        m_s.Wurf_Reihe[k] = m_s.Wurf[k];
    }
    Blau_Setzen();
    Wurf_Zaehlen();
    if (m_s.Rot_Anz > 0) {
        Fangen();
        Spielende_Pruefen();
    }
    if (m_s.Spielende) {
        Neues_Spiel();
        return;
    }
    m_s.Spieler = true;
    Meldung_Zeigen();
    Pruefen();
}

void Regeln::Wurf_Neu() {
    double r[4] = {0, 0, 0, 0};
    for (int k = 1; k <= 3; ++k)
        r[k] = m_zufall.Rnd();
    for (int k = 1; k <= 3; ++k) {
        const int flaeche = static_cast<int>(std::floor(6 * r[k] + 1));
        m_s.Wurf[k] = Augenzahl(m_s, k, flaeche);
    }
}

void Regeln::Blau_Setzen() {
    // AB, AC, BA, BC, CA, CB: die for the column, die for the row.
    static constexpr int Paare[6][2] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};
    for (const auto& paar : Paare) {
        const int spalte = m_s.Wurf_Spalte[paar[0]];
        const int reihe = m_s.Wurf_Reihe[paar[1]];
        if (m_s.Blau[reihe][spalte] == 0 && m_s.Rot[reihe][spalte] == 0) {
            m_s.Blau[reihe][spalte] = 1;
            m_anzeige.Stein_Zeichnen(spalte, reihe, Steinart::Blau);
        }
    }
    Pruefen();
}

void Regeln::Wurf_Zaehlen() {
    int rot = 0;
    int blau = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            blau += m_s.Blau[r][k];
            rot += m_s.Rot[r][k];
        }
    m_s.Rot_Anz = static_cast<std::int16_t>(rot + m_s.Gefangen);
    m_s.Punkte = m_s.Rot_Anz - blau;
    m_anzeige.Beschriftung(Label::Tamblor, std::to_string(m_s.Rot_Anz));
    m_anzeige.Beschriftung(Label::Stein_Anz, std::to_string(blau));
    m_anzeige.Beschriftung(Label::Punkte, std::to_string(m_s.Punkte));
}

void Regeln::Bild_Druecken(double x, double y) {
    if (m_zug_laeuft)
        return;
    // Only positions on the board reach the grids: the neighbour test reads
    // one cell beyond the cell itself.
    const double feld = m_s.Feld > 0 ? m_s.Feld : Feldgroesse;
    const double spalte_d = std::floor(x / feld) + 1;
    const double reihe_d = std::floor(y / feld) + 1;
    if (!(spalte_d >= 1 && spalte_d <= 9 && reihe_d >= 1 && reihe_d <= 9))
        return;
    const int spalte = static_cast<int>(spalte_d);
    const int reihe = static_cast<int>(reihe_d);
    if (!m_s.Spieler)
        return;
    if (m_s.Blau[reihe][spalte] == 1 || m_s.Rot[reihe][spalte] == 1)
        return;
    Zugmarke marke(m_zug_laeuft);
    if (!m_s.Zweiter_Zug && m_s.Erster_Stein) {
        m_s.Rot[reihe][spalte] = 1;
        m_anzeige.Stein_Zeichnen(spalte, reihe, Steinart::Rot);
        m_s.Erster_Stein = false;
    } else {
        if (!Hat_Roten_Nachbarn(reihe, spalte))
            return;
        m_s.Rot[reihe][spalte] = 1;
        m_anzeige.Stein_Zeichnen(spalte, reihe, Steinart::Rot);
    }
    Pruefen();
    Fangen();
    Spielende_Pruefen();
    if (m_s.Spielende) {
        Neues_Spiel();
        return;
    }
    const bool war_erster = !m_s.Zweiter_Zug;
    m_s.Spieler = war_erster;
    m_s.Zweiter_Zug = war_erster;
    Meldung_Zeigen();
    Pruefen();
}

bool Regeln::Hat_Roten_Nachbarn(int r, int k) const {
    return m_s.Rot[r + 1][k] == 1 || m_s.Rot[r - 1][k] == 1 || m_s.Rot[r][k + 1] == 1 ||
           m_s.Rot[r][k - 1] == 1;
}

void Regeln::Fangen() {
    const auto& rot = m_s.Rot;
    // The corners: top left, bottom left, top right, bottom right.
    Fangen_Wenn(rot[2][1] == 1 && rot[1][2] == 1, 1, 1);
    Fangen_Wenn(rot[8][1] == 1 && rot[9][2] == 1, 9, 1);
    Fangen_Wenn(rot[1][8] == 1 && rot[2][9] == 1, 1, 9);
    Fangen_Wenn(rot[8][9] == 1 && rot[9][8] == 1, 9, 9);
    // Then column by column, each from top to bottom.
    for (int k = 1; k <= 9; ++k) {
        for (int r = 1; r <= 9; ++r) {
            const bool unten = rot[r + 1][k] == 1;
            const bool oben = rot[r - 1][k] == 1;
            const bool rechts = rot[r][k + 1] == 1;
            const bool links = rot[r][k - 1] == 1;
            const bool innen_r = r > 1 && r < 9;
            const bool innen_k = k > 1 && k < 9;
            Fangen_Wenn(k == 1 && innen_r && unten && oben && rechts, r, k);
            Fangen_Wenn(k == 9 && innen_r && unten && oben && links, r, k);
            Fangen_Wenn(r == 1 && innen_k && unten && rechts && links, r, k);
            Fangen_Wenn(r == 9 && innen_k && oben && rechts && links, r, k);
            Fangen_Wenn(innen_r && innen_k && unten && oben && rechts && links, r, k);
        }
    }
}

void Regeln::Fangen_Wenn(bool umschlossen, int r, int k) {
    if (umschlossen && m_s.Blau[r][k] == 1)
        Stein_Fangen(r, k);
}

void Regeln::Stein_Fangen(int r, int k) {
    m_s.Blau[r][k] = 0;
    m_s.Rot[r][k] = 0;
    m_s.Gefangen = static_cast<std::int16_t>(m_s.Gefangen + 1);
    Pruefen();
    m_anzeige.Stein_Zeichnen(k, r, Steinart::Entfernen);
}

bool Regeln::Hat_Freie_Seite(int r, int k) const {
    auto frei = [this](int rr, int kk) { return m_s.Rot[rr][kk] == 0 && m_s.Blau[rr][kk] == 0; };
    return (r < 9 && frei(r + 1, k)) || (r > 1 && frei(r - 1, k)) || (k < 9 && frei(r, k + 1)) ||
           (k > 1 && frei(r, k - 1));
}

void Regeln::Spielende_Pruefen() {
    m_s.Spielende = true;
    int rot = 0;
    int blau = 0;
    for (int k = 1; k <= 9; ++k)
        for (int r = 1; r <= 9; ++r) {
            rot += m_s.Rot[r][k];
            blau += m_s.Blau[r][k];
            if (m_s.Rot[r][k] == 1 && Hat_Freie_Seite(r, k))
                m_s.Spielende = false;
        }
    m_s.Rot_Anz = static_cast<std::int16_t>(rot + m_s.Gefangen);
    m_s.Stein_Anz = static_cast<std::int16_t>(blau);
    m_s.Punkte = m_s.Rot_Anz - m_s.Stein_Anz;
    m_anzeige.Beschriftung(Label::Punkte, std::to_string(m_s.Punkte));
    m_anzeige.Beschriftung(Label::Tamblor, std::to_string(m_s.Rot_Anz));
    m_anzeige.Beschriftung(Label::Stein_Anz, std::to_string(m_s.Stein_Anz));
    if (!m_s.Spielende)
        return;
    m_s.Gewonnen = m_s.Rot_Anz > m_s.Stein_Anz;
    m_s.Verloren = m_s.Rot_Anz < m_s.Stein_Anz;
    m_s.Remis = m_s.Rot_Anz == m_s.Stein_Anz;
    Spiel_Auswerten();
}

void Regeln::Spiel_Auswerten() {
    if (m_s.Gewonnen)
        Ergebnis_Buchen(m_s.gewonnene_partien, Meldung::Gewonnen);
    if (m_s.Verloren)
        Ergebnis_Buchen(m_s.verlorene_partien, Meldung::Verloren);
    if (m_s.Remis)
        Ergebnis_Buchen(m_s.remis_partien, Meldung::Remis);
    m_anzeige.Beschriftung(Label::Zug, "");
    m_anzeige.Statistik_Zeigen();
    if (m_s.Einsatz > 0)
        m_anzeige.Einsatz_Abrechnen();
    m_anzeige.Partie_Gebucht();
}

void Regeln::Ergebnis_Buchen(Partienzahl& zaehler, Meldung meldung) {
    zaehler = Add_Game(zaehler);
    m_s.Zug_Text = Text(meldung, m_s.Tysk);
    m_anzeige.Beschriftung(Label::Meldungen, m_s.Zug_Text);
}

void Regeln::Pruefen() const {
#ifdef TAMBLOR_CHECK_INVARIANTS
    if (const auto fehler = Invarianten_Verletzt(m_s); !fehler.empty()) {
        std::fprintf(stderr, "tamblor: broken game state: %s\n", fehler.c_str());
        std::abort();
    }
#endif
}

} // namespace tamblor
