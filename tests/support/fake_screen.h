#pragma once
// A screen that records what a script asks of it: every call in order, the
// current captions, the stones drawn, and the lasting record a real screen
// keeps (games won, lost and drawn, the points, the settlements).

#include "game/screen.h"

#include <functional>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tamblor::test {

struct Steinaufruf {
    int spalte;
    int reihe;
    Steinart art;
    bool operator==(const Steinaufruf&) const = default;
};

inline const char* Steinartname(Steinart art) {
    switch (art) {
    case Steinart::Rot:
        return "red";
    case Steinart::Blau:
        return "blue";
    case Steinart::Entfernen:
        return "blink away";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, const Steinaufruf& a) {
    return os << "(column " << a.spalte << ", row " << a.reihe << ", " << Steinartname(a.art)
              << ")";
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

inline const char* Ergebnisname(Outcome o) {
    switch (o) {
    case Outcome::None:
        return "none";
    case Outcome::Won:
        return "won";
    case Outcome::Lost:
        return "lost";
    case Outcome::Drawn:
        return "drawn";
    }
    return "?";
}

class Aufzeichnung final : public Anzeige {
public:
    // The stake the player has set; like the real screen, the fake settles
    // only when it is above zero.
    int einsatz = 0;

    // What happens inside the result windows, the repaint and the stone
    // drawing; tests replace these to look at the record at that moment.
    std::function<void()> on_statistics = [] {};
    std::function<void()> on_settlement = [] {};
    std::function<void(const Steinaufruf&)> on_stone = [](const Steinaufruf&) {};
    std::function<void()> on_repaint = [] {};

    void Beschriftung(Label l, const std::string& text) override {
        beschriftungen[l] = text;
        beschriftungsfolge.emplace_back(l, text);
        ablauf.push_back(std::string(Labelname(l)) + "=" + text);
    }
    void Geld_Menue_Freigeben(bool frei) override {
        geld_menue = frei;
        ablauf.push_back(frei ? "mnu_Geld enabled" : "mnu_Geld disabled");
    }
    void Stein_Zeichnen(int spalte, int reihe, Steinart art) override {
        steine.push_back({spalte, reihe, art});
        ablauf.push_back("stone " + std::to_string(spalte) + "," + std::to_string(reihe) + " " +
                         Steinartname(art));
        on_stone(steine.back());
    }
    void Bild_Neu_Zeichnen() override {
        ++bild_neu;
        ablauf.push_back("board repainted");
        on_repaint();
    }
    void Cls() override {
        ++cls;
        ablauf.push_back("cls");
    }
    void Wurf_Anzeigen(Throw wurf) override {
        wuerfe.push_back(wurf);
        ablauf.push_back("throw shown " + std::to_string(wurf.a) + "," + std::to_string(wurf.b) +
                         "," + std::to_string(wurf.c));
    }
    void Wurf_Alt_Zuruecksetzen() override {
        ++flaechen_zurueck;
        ablauf.push_back("faces reset");
    }
    void Logo_Zeichnen(float x, float y, float r, int rot, int gruen, int blau) override {
        ++logo;
        ablauf.push_back("emblem at " + Zahl(x) + "," + Zahl(y) + " radius " + Zahl(r) + " RGB(" +
                         std::to_string(rot) + ", " + std::to_string(gruen) + ", " +
                         std::to_string(blau) + ")");
    }
    void Punkte_Setzen(int punkte) override {
        Punkte = punkte;
        ablauf.push_back("points " + std::to_string(punkte));
    }
    void Ergebnis_Buchen(Outcome ergebnis) override {
        switch (ergebnis) {
        case Outcome::Won:
            ++gewonnene_partien;
            break;
        case Outcome::Lost:
            ++verlorene_partien;
            break;
        case Outcome::Drawn:
            ++remis_partien;
            break;
        case Outcome::None:
            break;
        }
        ablauf.push_back(std::string("booked ") + Ergebnisname(ergebnis));
    }
    void Statistik_Zeigen() override {
        ++statistik;
        ablauf.push_back("statistics");
        on_statistics();
    }
    void Einsatz_Abrechnen() override {
        if (einsatz <= 0)
            return;
        ++abrechnung;
        ablauf.push_back("settlement");
        on_settlement();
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

    // Forgets the calls recorded so far; the hooks, the current captions,
    // the menu state and the lasting record stay.
    void Vergessen() {
        beschriftungsfolge.clear();
        steine.clear();
        wuerfe.clear();
        ablauf.clear();
        bild_neu = cls = flaechen_zurueck = logo = statistik = abrechnung = 0;
    }

    std::map<Label, std::string> beschriftungen;
    std::vector<std::pair<Label, std::string>> beschriftungsfolge;
    std::vector<Steinaufruf> steine;
    std::vector<Throw> wuerfe;
    // Every call in order, with its arguments, for tests of call order.
    std::vector<std::string> ablauf;
    bool geld_menue = false;
    int bild_neu = 0;
    int cls = 0;
    int flaechen_zurueck = 0;
    int logo = 0;
    int statistik = 0;
    int abrechnung = 0;

    // The lasting record, as booked by the scripts.
    int gewonnene_partien = 0;
    int verlorene_partien = 0;
    int remis_partien = 0;
    int Punkte = 0;

private:
    static std::string Zahl(float f) {
        std::ostringstream os;
        os << f;
        return os.str();
    }
};

} // namespace tamblor::test
