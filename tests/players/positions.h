#pragma once
// Positions where red is to place a stone, taken from seeded games of the
// random player: every turn state and every stage of a game.

#include "game/player.h"
#include "game/seeds.h"

#include <vector>

namespace tamblor::test {

inline std::vector<Position> decision_positions(int games, std::uint64_t seed) {
    std::vector<Position> list;
    const auto random = make_player("random");
    for (int g = 0; g < games; ++g) {
        Position p;
        ClockRandom dice(derive_seed(seed, static_cast<std::uint64_t>(g)));
        std::uint64_t n = 0;
        while (!p.over()) {
            if (!p.Spieler()) {
                p.throw_dice(Wurf_Neu(dice));
                continue;
            }
            list.push_back(p);
            p.place(random->choose(p, {derive_seed(seed, ++n), std::nullopt}));
        }
    }
    return list;
}

} // namespace tamblor::test
