// The game position and the computer players, without any window:
//   BM_RandomGames      complete games of a uniformly random legal player on
//                       one core (items per second = games per second)
//   BM_StrongestChoice  the strongest player's time for one draw over the
//                       draws of seeded games, with p50 and p95 in ms
//   BM_WholeGameAnalysed  the analysis of one seeded game of the strongest
//                       player on one core (every stone against the best
//                       cell, every throw's luck); first_ms is the first
//                       analysis in the process, which also values a new
//                       game's 216 first throws once

#include "game/analysis.h"
#include "game/player.h"
#include "game/seeds.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace {

using namespace tamblor;

// One complete game: the dice and a random legal cell from one cheap
// generator, so the figure is the position's own speed.
Outcome random_game(std::uint64_t& state) {
    Position p;
    const auto next = [&state] { return state = mix64(state); };
    while (!p.over()) {
        if (!p.Spieler()) {
            const std::uint64_t r = next();
            p.throw_dice(Throw::from_faces(static_cast<int>(r % 6) + 1,
                                           static_cast<int>((r >> 8) % 6) + 1,
                                           static_cast<int>((r >> 16) % 6) + 1));
            continue;
        }
        const BoardMask legal = p.legal_cells();
        p.place(mask::nth(legal, static_cast<int>(next() % mask::count(legal))));
    }
    return p.outcome();
}

void BM_RandomGames(benchmark::State& state) {
    std::uint64_t seed = 42;
    for (auto _ : state)
        benchmark::DoNotOptimize(random_game(seed));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RandomGames)->Unit(benchmark::kMicrosecond);

// The draws of a few seeded games played by the strongest player itself,
// so the positions are those it meets.
std::vector<Position> strongest_draws() {
    std::vector<Position> list;
    const auto player = make_player(Strongest_Player);
    for (std::uint64_t g = 0; g < 8; ++g) {
        Position p;
        ClockRandom dice(derive_seed(99, g));
        while (!p.over()) {
            if (!p.Spieler()) {
                p.throw_dice(Wurf_Neu(dice));
                continue;
            }
            list.push_back(p);
            p.place(player->choose(p, {g, std::nullopt}));
        }
    }
    return list;
}

// This thread's processor time in ms: on a shared machine the wall time of
// a choice includes the time other programs held the core, this does not.
double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_StrongestChoice(benchmark::State& state) {
    static const std::vector<Position> draws = strongest_draws();
    const auto player = make_player(Strongest_Player);
    std::vector<double> ms, cpu_ms;
    std::size_t i = 0;
    for (auto _ : state) {
        const Position& p = draws[i++ % draws.size()];
        const auto start = std::chrono::steady_clock::now();
        const double cpu_start = thread_cpu_ms();
        benchmark::DoNotOptimize(player->choose(p, {i, std::nullopt}));
        cpu_ms.push_back(thread_cpu_ms() - cpu_start);
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        ms.push_back(took.count());
    }
    const auto at = [](std::vector<double>& list, double q) {
        std::sort(list.begin(), list.end());
        return list[static_cast<std::size_t>(q * static_cast<double>(list.size() - 1))];
    };
    state.counters["p50_ms"] = at(ms, 0.50);
    state.counters["p95_ms"] = at(ms, 0.95);
    state.counters["cpu_p50_ms"] = at(cpu_ms, 0.50);
    state.counters["cpu_p95_ms"] = at(cpu_ms, 0.95);
    state.counters["draws"] = static_cast<double>(draws.size());
}
// Every draw of the sample once per repetition.
BENCHMARK(BM_StrongestChoice)->Iterations(200)->Unit(benchmark::kMillisecond);

// A whole seeded game of the strongest player, as its record.
GameRecord strongest_game() {
    GameRecord record;
    const auto player = make_player(Strongest_Player);
    Position p;
    ClockRandom dice(derive_seed(7, 0));
    while (!p.over()) {
        if (!p.Spieler()) {
            const Throw t = Wurf_Neu(dice);
            p.throw_dice(t);
            record.thrown(t);
            continue;
        }
        const Cell c = player->choose(p, {0, std::nullopt});
        p.place(c);
        record.placed(c);
    }
    record.outcome = p.outcome();
    record.counts = p.counts();
    return record;
}

void BM_WholeGameAnalysed(benchmark::State& state) {
    static const GameRecord game = strongest_game();
    static const double first_ms = [] {
        const double start = thread_cpu_ms();
        benchmark::DoNotOptimize(analyse_game(game));
        return thread_cpu_ms() - start;
    }();
    for (auto _ : state)
        benchmark::DoNotOptimize(analyse_game(game));
    state.counters["first_ms"] = first_ms;
    state.counters["actions"] = static_cast<double>(game.moves.size());
}
BENCHMARK(BM_WholeGameAnalysed)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
