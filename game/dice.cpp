#include "game/dice.h"

#include <chrono>

namespace tamblor {

std::int16_t Augenzahl(const Spielzustand& s, int wuerfel, int flaeche) {
    return s.Wuerfel[static_cast<std::size_t>(wuerfel)][static_cast<std::size_t>(flaeche)];
}

Uhrzufall::Uhrzufall()
    : Uhrzufall(static_cast<std::uint64_t>(
          std::chrono::system_clock::now().time_since_epoch().count())) {}

Uhrzufall::Uhrzufall(std::uint64_t seed) : m_generator(seed) {}

double Uhrzufall::Rnd() {
    // 53 random bits scaled into [0, 1): never 1.0, unlike some
    // implementations of uniform_real_distribution.
    return static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
}

} // namespace tamblor
