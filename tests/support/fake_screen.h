#pragma once
// A screen that records what the rules ask of it, and checks the record's
// invariants after every call.

#include "game/invariants.h"
#include "game/screen.h"
#include "game/state.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tamblor::test {

struct Steinaufruf {
    int spalte;
    int reihe;
    Steinart art;
    bool operator==(const Steinaufruf&) const = default;
};

class Aufzeichnung final : public Anzeige {
public:
    explicit Aufzeichnung(const Spielzustand& s) : m_s(s) {}

    // What happens inside the stake check and the result windows; tests
    // replace these to script a refusal, a stake change or nested input.
    std::function<bool()> bei_einsatz_pruefen = [] { return true; };
    std::function<void()> bei_statistik = [] {};
    std::function<void()> bei_abrechnung = [] {};
    std::function<void(const Steinaufruf&)> bei_stein = [](const Steinaufruf&) {};

    void Beschriftung(Label l, const std::string& text) override {
        beschriftungen[l] = text;
        protokoll.push_back("label");
        Pruefen();
    }
    void Geld_Menue_Freigeben(bool frei) override {
        geld_menue = frei;
        Pruefen();
    }
    void Stein_Zeichnen(int spalte, int reihe, Steinart art) override {
        steine.push_back({spalte, reihe, art});
        protokoll.push_back("stone");
        Pruefen();
        bei_stein(steine.back());
    }
    void Bild_Neu_Zeichnen() override { ++bild_neu; }
    void Cls() override { ++cls; }
    void Wurf_Anzeigen() override {
        ++wurf_anzeigen;
        protokoll.push_back("throw shown");
    }
    void Logo_Zeichnen(float, float, float, int, int, int) override { ++logo; }
    void Statistik_Zeigen() override {
        ++statistik;
        protokoll.push_back("statistics");
        bei_statistik();
    }
    bool Einsatz_Pruefen() override {
        geld_menue = false;
        ++einsatz_pruefen;
        return bei_einsatz_pruefen();
    }
    void Einsatz_Abrechnen() override {
        ++abrechnung;
        protokoll.push_back("settlement");
        bei_abrechnung();
    }

    std::string Text(Label l) const {
        auto it = beschriftungen.find(l);
        return it == beschriftungen.end() ? std::string() : it->second;
    }

    std::map<Label, std::string> beschriftungen;
    std::vector<Steinaufruf> steine;
    std::vector<std::string> protokoll;
    bool geld_menue = false;
    int bild_neu = 0;
    int cls = 0;
    int wurf_anzeigen = 0;
    int logo = 0;
    int statistik = 0;
    int einsatz_pruefen = 0;
    int abrechnung = 0;

private:
    void Pruefen() const { EXPECT_EQ(Invarianten_Verletzt(m_s), ""); }
    const Spielzustand& m_s;
};

} // namespace tamblor::test
