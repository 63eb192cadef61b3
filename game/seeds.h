#pragma once
// Seeds derived from seeds: each game and each decision gets its own
// stream, so results do not depend on how games are spread over threads.

#include <cstdint>

namespace tamblor {

// One step of SplitMix64: a well-mixed 64-bit value from any input.
constexpr std::uint64_t mix64(std::uint64_t x) {
    x += 0x9e3779b97f4a7c15ULL;
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

constexpr std::uint64_t derive_seed(std::uint64_t seed, std::uint64_t index) {
    return mix64(seed ^ mix64(index));
}

} // namespace tamblor
