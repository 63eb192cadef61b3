#pragma once
// The game loop behind play_game; a template so the fitting tool can look
// at each decision without a cost for the others.

#include "game/seeds.h"

#include <chrono>

namespace tamblor::lab {

template <class Visit>
GameResult play_game(const Player& player, std::uint64_t game_seed,
                     std::optional<std::chrono::microseconds> budget, Visit&& visit) {
    GameResult g;
    Position p;
    ClockRandom dice(derive_seed(game_seed, 0));
    std::uint64_t decision = 0;
    while (!p.over()) {
        if (!p.Spieler()) {
            visit(p);
            const Throw t = Wurf_Neu(dice);
            p.throw_dice(t);
            g.record += throw_token(t) + ' ';
            continue;
        }
        visit(p);
        const auto start = std::chrono::steady_clock::now();
        const Cell c = player.choose(p, {derive_seed(game_seed, ++decision), budget});
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        g.decision_ms.push_back(took.count());
        if (!p.place(c).ok()) {
            g.ok = false;
            break;
        }
        g.record += stone_token(c) + ' ';
    }
    g.outcome = p.outcome();
    g.counts = p.counts();
    g.record += outcome_token(g.outcome, g.counts);
    return g;
}

} // namespace tamblor::lab
