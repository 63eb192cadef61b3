#include "game/dice.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace tamblor {

ClockRandom::ClockRandom()
    : ClockRandom(
          static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {
}

ClockRandom::ClockRandom(std::uint64_t seed) : m_generator(seed) {}

double ClockRandom::Rnd() {
    // 53 random bits scaled into [0, 1): never 1.0, unlike some
    // implementations of uniform_real_distribution.
    return static_cast<double>(m_generator() >> 11) * 0x1.0p-53;
}

Throw Wurf_Neu(RandomSource& random_source) {
    int surface[4] = {0, 0, 0, 0};
    for (int k = 1; k <= 3; ++k)
        // A source that breaks its promise of [0, 1) still names a face.
        surface[k] = std::clamp(static_cast<int>(std::floor(6 * random_source.Rnd() + 1)), 1, 6);
    return Throw::from_faces(surface[1], surface[2], surface[3]);
}

} // namespace tamblor
