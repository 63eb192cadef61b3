#pragma once
// A random source that replays a script, so that a test can name the throws.

#include "game/dice.h"

#include <cstddef>
#include <deque>
#include <stdexcept>

namespace tamblor::test {

class Skriptwuerfel final : public Zufall {
public:
    // Queues the random numbers that make die 1..3 land on faces f1..f3.
    void Flaechen(int f1, int f2, int f3) {
        for (int f : {f1, f2, f3})
            m_werte.push_back((f - 1 + 0.5) / 6.0);
    }
    // Queues a throw that shows the numbers a, b, c on die 1, 2, 3.
    void Wurf(int a, int b, int c) {
        Flaechen(Flaeche_Von(1, a), Flaeche_Von(2, b), Flaeche_Von(3, c));
    }
    void Roh(double r) { m_werte.push_back(r); }

    double Rnd() override {
        if (m_werte.empty())
            throw std::logic_error("the dice script has run out");
        const double r = m_werte.front();
        m_werte.pop_front();
        return r;
    }
    bool Leer() const { return m_werte.empty(); }
    // How many queued numbers have not been drawn yet.
    std::size_t Rest() const { return m_werte.size(); }

    static int Flaeche_Von(int wuerfel, int zahl) {
        for (int f = 1; f <= 6; ++f)
            if (Wuerfel_Flaechen[wuerfel][f] == zahl)
                return f;
        throw std::invalid_argument("no face of that die shows that number");
    }

private:
    std::deque<double> m_werte;
};

} // namespace tamblor::test
