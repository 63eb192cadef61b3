#pragma once
// A screen that records what the rules ask of it, and checks the record's
// invariants after every call.

#include "game/invariants.h"
#include "game/screen.h"
#include "game/state.h"

#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tamblor::test {

struct Steinaufruf {
    int spalte;
    int reihe;
    Steinart art;
    bool operator==(const Steinaufruf&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Steinaufruf& a) {
    return os << "(column " << a.spalte << ", row " << a.reihe << ", kind "
              << static_cast<int>(a.art) << ")";
}

inline const char* Labelname(Label l) {
    switch (l) {
    case Label::Meldungen:
        return "lbl_Meldungen";
    case Label::Zug:
        return "lbl_Zug";
    case Label::Punkte:
        return "lbl_Punkte";
    case Label::Tamblor:
        return "lbl_Tamblor";
    case Label::Stein_Anz:
        return "lbl_Stein_Anz";
    }
    return "?";
}

class Aufzeichnung final : public Anzeige {
public:
    explicit Aufzeichnung(const Spielzustand& s) : m_s(s) {}

    // What happens inside the stake check, the result windows, the throw
    // display, the repaint and the stone drawing; tests replace these to
    // script a refusal, a stake change, nested input or a look at the record
    // at that moment.
    std::function<bool()> bei_einsatz_pruefen = [] { return true; };
    std::function<void()> bei_statistik = [] {};
    std::function<void()> bei_abrechnung = [] {};
    std::function<void(const Steinaufruf&)> bei_stein = [](const Steinaufruf&) {};
    std::function<void()> bei_wurf_anzeigen = [] {};
    std::function<void()> bei_bild_neu = [] {};
    std::function<void()> bei_gebucht = [] {};

    void Beschriftung(Label l, const std::string& text) override {
        beschriftungen[l] = text;
        beschriftungsfolge.emplace_back(l, text);
        protokoll.push_back("label");
        ablauf.push_back(std::string(Labelname(l)) + "=" + text);
        Pruefen();
    }
    void Geld_Menue_Freigeben(bool frei) override {
        geld_menue = frei;
        ablauf.push_back(frei ? "mnu_Geld enabled" : "mnu_Geld disabled");
        Pruefen();
    }
    void Stein_Zeichnen(int spalte, int reihe, Steinart art) override {
        steine.push_back({spalte, reihe, art});
        protokoll.push_back("stone");
        ablauf.push_back("stone " + std::to_string(spalte) + "," + std::to_string(reihe) +
                         " kind " + std::to_string(static_cast<int>(art)));
        Pruefen();
        bei_stein(steine.back());
    }
    void Bild_Neu_Zeichnen() override {
        ++bild_neu;
        ablauf.push_back("board repainted");
        Pruefen();
        bei_bild_neu();
    }
    // Not checked: a new game clears the screen before it empties the grids.
    void Cls() override {
        ++cls;
        ablauf.push_back("cls");
    }
    void Wurf_Anzeigen() override {
        ++wurf_anzeigen;
        protokoll.push_back("throw shown");
        ablauf.push_back("throw shown");
        Pruefen();
        bei_wurf_anzeigen();
    }
    void Logo_Zeichnen(float x, float y, float r, int rot, int gruen, int blau) override {
        ++logo;
        ablauf.push_back("emblem at " + Zahl(x) + "," + Zahl(y) + " radius " + Zahl(r) + " RGB(" +
                         std::to_string(rot) + ", " + std::to_string(gruen) + ", " +
                         std::to_string(blau) + ")");
        Pruefen();
    }
    void Statistik_Zeigen() override {
        ++statistik;
        protokoll.push_back("statistics");
        ablauf.push_back("statistics");
        Pruefen();
        bei_statistik();
    }
    bool Einsatz_Pruefen() override {
        geld_menue = false;
        ++einsatz_pruefen;
        ablauf.push_back("stake check");
        Pruefen();
        return bei_einsatz_pruefen();
    }
    void Einsatz_Abrechnen() override {
        ++abrechnung;
        protokoll.push_back("settlement");
        ablauf.push_back("settlement");
        Pruefen();
        bei_abrechnung();
    }

    // Not in the call order: the booked game is a moment for saving, not
    // something the screen shows.
    void Partie_Gebucht() override {
        ++gebucht;
        Pruefen();
        bei_gebucht();
    }

    std::string Text(Label l) const {
        auto it = beschriftungen.find(l);
        return it == beschriftungen.end() ? std::string() : it->second;
    }

    // The stone calls of one kind, in the order they were made.
    std::vector<Steinaufruf> Steine(Steinart art) const {
        std::vector<Steinaufruf> auswahl;
        for (const auto& a : steine)
            if (a.art == art)
                auswahl.push_back(a);
        return auswahl;
    }

    // The captions one label received, in order.
    std::vector<std::string> Texte(Label l) const {
        std::vector<std::string> folge;
        for (const auto& [label, text] : beschriftungsfolge)
            if (label == l)
                folge.push_back(text);
        return folge;
    }

    // Forgets what was recorded so far (the hooks and the current captions
    // and menu state stay).
    void Vergessen() {
        beschriftungsfolge.clear();
        steine.clear();
        protokoll.clear();
        ablauf.clear();
        bild_neu = cls = wurf_anzeigen = logo = statistik = einsatz_pruefen = abrechnung = 0;
    }

    std::map<Label, std::string> beschriftungen;
    std::vector<std::pair<Label, std::string>> beschriftungsfolge;
    std::vector<Steinaufruf> steine;
    std::vector<std::string> protokoll;
    // Every call in order, with its arguments, for tests of call order.
    std::vector<std::string> ablauf;
    bool geld_menue = false;
    int bild_neu = 0;
    int cls = 0;
    int wurf_anzeigen = 0;
    int logo = 0;
    int statistik = 0;
    int einsatz_pruefen = 0;
    int abrechnung = 0;
    int gebucht = 0;

private:
    static std::string Zahl(float f) {
        std::ostringstream os;
        os << f;
        return os.str();
    }
    void Pruefen() const { EXPECT_EQ(Invarianten_Verletzt(m_s), ""); }
    const Spielzustand& m_s;
};

} // namespace tamblor::test
