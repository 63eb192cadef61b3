#pragma once
// The board as a person sees it on screen: every stone drawn, every stone
// blinked away, wiped when the board is repainted for a new game. Tests
// keep it from the stone calls alone and compare it with the position.

#include "partie.h"

#include <array>
#include <string>
#include <utility>

namespace tamblor::test {

class Bildschirmbrett {
public:
    Bildschirmbrett() { Leeren(); }

    // Follows the stone calls and repaints of a recording screen.
    void Verbinden(Aufzeichnung& screen) {
        screen.on_stone = [this](const Steinaufruf& a) { Zeichnen(a); };
        screen.on_repaint = [this] { Leeren(); };
    }

    void Leeren() {
        for (auto& zeile : m_zellen)
            zeile.fill('.');
        m_gefangen = 0;
    }
    void Zeichnen(const Steinaufruf& a) {
        if (Zelle(a.spalte, a.reihe) == '#') {
            ADD_FAILURE() << "a stone drawn off the board " << a;
            return;
        }
        char& z = m_zellen[static_cast<std::size_t>(a.reihe)][static_cast<std::size_t>(a.spalte)];
        switch (a.art) {
        case Steinart::Rot:
            EXPECT_EQ(z, '.') << "red drawn on a taken cell " << a;
            z = 'R';
            break;
        case Steinart::Blau:
            EXPECT_EQ(z, '.') << "blue drawn on a taken cell " << a;
            z = 'B';
            break;
        case Steinart::Entfernen:
            EXPECT_EQ(z, 'B') << "only blue stones are captured " << a;
            z = '.';
            ++m_gefangen;
            break;
        }
    }

    char Zelle(int spalte, int reihe) const {
        if (spalte < 1 || spalte > 9 || reihe < 1 || reihe > 9)
            return '#';
        return m_zellen[static_cast<std::size_t>(reihe)][static_cast<std::size_t>(spalte)];
    }
    bool Rot_Daneben(int k, int r) const {
        return Zelle(k + 1, r) == 'R' || Zelle(k - 1, r) == 'R' || Zelle(k, r + 1) == 'R' ||
               Zelle(k, r - 1) == 'R';
    }
    bool Frei_Daneben(int k, int r) const {
        return Zelle(k + 1, r) == '.' || Zelle(k - 1, r) == '.' || Zelle(k, r + 1) == '.' ||
               Zelle(k, r - 1) == '.';
    }
    int Anzahl(char c) const {
        int n = 0;
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k)
                n += Zelle(k, r) == c;
        return n;
    }
    // The stones blinked away since the last repaint.
    int Gefangen() const { return m_gefangen; }
    bool Vorbei() const {
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k)
                if (Zelle(k, r) == 'R' && Frei_Daneben(k, r))
                    return false;
        return true;
    }
    // In the notation of Brett_Text.
    std::string Text() const {
        std::string t;
        for (int r = 1; r <= 9; ++r) {
            for (int k = 1; k <= 9; ++k)
                t += Zelle(k, r);
            t += '\n';
        }
        return t;
    }

private:
    std::array<std::array<char, 10>, 10> m_zellen{};
    int m_gefangen = 0;
};

} // namespace tamblor::test
