#pragma once
// A random source that replays a script, so that a test can name the throws.

#include "game/dice.h"

#include <cstddef>
#include <deque>
#include <stdexcept>

namespace tamblor::test {

class ScriptedDice final : public RandomSource {
public:
    // Queues the random numbers that make die 1..3 land on faces f1..f3.
    void queue_faces(int f1, int f2, int f3) {
        for (int f : {f1, f2, f3})
            m_values.push_back((f - 1 + 0.5) / 6.0);
    }
    // Queues a throw that shows the numbers a, b, c on die 1, 2, 3.
    void queue_throw(int a, int b, int c) {
        queue_faces(face_showing(1, a), face_showing(2, b), face_showing(3, c));
    }
    void queue_raw(double r) { m_values.push_back(r); }

    double Rnd() override {
        if (m_values.empty())
            throw std::logic_error("the dice script has run out");
        const double r = m_values.front();
        m_values.pop_front();
        return r;
    }
    bool empty() const { return m_values.empty(); }
    // Forgets what was queued and not drawn.
    void clear() { m_values.clear(); }
    // How many queued numbers have not been drawn yet.
    std::size_t rest() const { return m_values.size(); }

    static int face_showing(int die, int figure) {
        for (int f = 1; f <= 6; ++f)
            if (Dice_Faces[die][f] == figure)
                return f;
        throw std::invalid_argument("no face of that die shows that number");
    }

private:
    std::deque<double> m_values;
};

} // namespace tamblor::test
