/*
 * Builds the throw table once: each of the 216 face combinations is thrown on an empty Position,
 * and the blue cells it leaves are stored as that throw's named cells; each cell's count of naming
 * throws is then summed.
 */
#include "game/throw_odds.h"

#include "game/position.h"

namespace tamblor {

namespace {

ThrowOdds compute() {
    ThrowOdds odds{};
    int i = 0;
    for (int f1 = 1; f1 <= 6; ++f1)
        for (int f2 = 1; f2 <= 6; ++f2)
            for (int f3 = 1; f3 <= 6; ++f3) {
                const Throw t = Throw::from_faces(f1, f2, f3);
                Position empty;
                empty.throw_dice(t);
                odds.throws[static_cast<std::size_t>(i)] = t;
                // The blue mask left after throwing on an empty board is taken as the set of cells
                // this throw names.
                odds.named[static_cast<std::size_t>(i)] = empty.blue();
                ++i;
            }
    for (int k = 1; k <= 9; ++k)
        for (int r = 1; r <= 9; ++r) {
            int n = 0;
            for (BoardMask m : odds.named)
                n += mask::has(m, Cell(k, r)) ? 1 : 0;
            odds.naming[static_cast<std::size_t>(k)][static_cast<std::size_t>(r)] = n;
        }
    return odds;
}

} // namespace

const ThrowOdds& throw_odds() {
    // C++ initialises a function-local static once, on the first call, and other threads arriving
    // meanwhile wait.
    static const ThrowOdds odds = compute();
    return odds;
}

} // namespace tamblor
