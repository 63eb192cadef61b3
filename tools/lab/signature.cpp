/*
 * Computes the behaviour signature. Each entry of the set plays its games in parallel, with each
 * game's record kept in its own slot by index. The player name and then every record line, in
 * index order, are folded into one FNV-1a hash. Because the folding order is fixed by index, the
 * thread count cannot change the hash.
 */
#include "signature.h"

#include "game_run.h"
#include "parallel.h"

#include "game/player.h"

#include <string>

namespace tamblor::lab {

namespace {

// FNV-1a over the bytes: the same on every machine and compiler.
constexpr std::uint64_t Fnv_Offset = 0xcbf29ce484222325ULL;
constexpr std::uint64_t Fnv_Prime = 0x100000001b3ULL;

std::uint64_t fold(std::uint64_t hash, std::string_view bytes) {
    for (const char c : bytes) {
        // The byte is read as unsigned char, so bytes above 127 hash the same whether char is
        // signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= Fnv_Prime;
    }
    return hash;
}

} // namespace

std::vector<SignatureGames> signature_set() {
    std::vector<SignatureGames> set;
    for (std::string_view name : player_names())
        set.push_back({name, name == Strongest_Player ? 12 : 200, 20261213});
    return set;
}

std::uint64_t signature(const std::vector<SignatureGames>& set, int threads) {
    std::uint64_t hash = Fnv_Offset;
    for (const SignatureGames& s : set) {
        const auto player = make_player(s.player);
        std::vector<std::string> lines(static_cast<std::size_t>(s.games));
        run_parallel(s.games, threads, "signature games", [&](long long i) {
            // Each job writes only slot i, so the threads never share a string.
            lines[static_cast<std::size_t>(i)] =
                play_game(*player, game_seed(s.seed, i), std::nullopt).record;
        });
        hash = fold(hash, s.player);
        for (const std::string& line : lines)
            hash = fold(fold(hash, line), "\n");
    }
    return hash;
}

} // namespace tamblor::lab
