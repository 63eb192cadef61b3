/*
 * Models the 9x9 board with 1-based rows and columns, and the rules the screen is checked against.
 * neighbours_of feeds enclosed, has_red_neighbour and free_neighbours, which drive capture in
 * place_red, the end test in game_over and the choice of cell in next_stone. explain_throw first
 * rejects any change to red stones, then tries all 216 throws through captures_if_explained and
 * collects the distinct capture counts. No function keeps state between calls.
 */
#include "board.h"

#include <algorithm>
#include <set>

namespace tamblor::e2e {

// Only rows and columns 1..9 are scanned, so the unused index 0 never counts.
int Board::count_of(Stone s) const {
    int n = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            n += cell[r][k] == s;
    return n;
}

std::string Board::text() const {
    std::string text;
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 9; ++k)
            text += cell[r][k] == Stone::Rot ? 'R' : cell[r][k] == Stone::Blau ? 'B' : '.';
        text += '\n';
    }
    return text;
}

std::vector<Wurf> all_throws() {
    std::vector<Wurf> throws;
    for (int a : Die_Faces[0])
        for (int b : Die_Faces[1])
            for (int c : Die_Faces[2])
                throws.push_back({a, b, c});
    return throws;
}

// Each ordered pair of dice gives a cell, the first die as column and the second as row. Dice can
// share a face, so the throw 1,1,2 names only three distinct cells: (1,1), (1,2) and (2,1).
std::vector<BoardCell> named_cells(const Wurf& w) {
    return {{w.a, w.b}, {w.a, w.c}, {w.b, w.a}, {w.b, w.c}, {w.c, w.a}, {w.c, w.b}};
}

// An edge cell gets three neighbours and a corner only two.
std::vector<BoardCell> neighbours_of(BoardCell z) {
    std::vector<BoardCell> n;
    if (z.row < 9)
        n.push_back({z.column, z.row + 1});
    if (z.row > 1)
        n.push_back({z.column, z.row - 1});
    if (z.column < 9)
        n.push_back({z.column + 1, z.row});
    if (z.column > 1)
        n.push_back({z.column - 1, z.row});
    return n;
}

bool enclosed(const Board& b, BoardCell z) {
    const auto n = neighbours_of(z);
    return std::all_of(n.begin(), n.end(), [&](BoardCell x) { return b[x] == Stone::Rot; });
}

bool has_red_neighbour(const Board& b, BoardCell z) {
    const auto n = neighbours_of(z);
    return std::any_of(n.begin(), n.end(), [&](BoardCell x) { return b[x] == Stone::Rot; });
}

int free_neighbours(const Board& b, BoardCell z) {
    const auto n = neighbours_of(z);
    return static_cast<int>(
        std::count_if(n.begin(), n.end(), [&](BoardCell x) { return b[x] == Stone::Empty; }));
}

// A board with no red stone, the empty board included, counts as over.
bool game_over(const Board& b) {
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == Stone::Rot && free_neighbours(b, {k, r}) > 0)
                return false;
    return true;
}

// The scan covers the whole board, so a blue stone that was already enclosed before z was placed
// is also removed and counted.
int place_red(Board& b, BoardCell z) {
    b[z] = Stone::Rot;
    int captures = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (b[{k, r}] == Stone::Blau && enclosed(b, {k, r})) {
                b[{k, r}] = Stone::Empty;
                ++captures;
            }
    return captures;
}

namespace {
// How many stones the throw captures if it explains the change, or -1.
int captures_if_explained(const Wurf& w, const Board& before, const Board& after) {
    // Unnamed cells and named cells that were not empty must stay unchanged. A named empty cell
    // must end blue, or empty and enclosed in the after board, which counts as a capture. Anything
    // else rejects the throw.
    const auto named = named_cells(w);
    const std::set<BoardCell> named_set(named.begin(), named.end());
    int captures = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const BoardCell z{k, r};
            const bool is_named = named_set.count(z) > 0;
            if (before[z] != Stone::Empty || !is_named) {
                if (after[z] != before[z])
                    return -1;
                continue;
            }
            if (after[z] == Stone::Blau)
                continue;
            if (after[z] == Stone::Empty && enclosed(after, z)) {
                ++captures;
                continue;
            }
            return -1;
        }
    return captures;
}
} // namespace

std::string explain_throw(const Board& before, const Board& after,
                          std::vector<int>* possible_captures) {
    // Only the player places red stones, so any change in red is reported at its first cell in row
    // order, before any throw is tried.
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const BoardCell z{k, r};
            if (before[z] == Stone::Rot && after[z] != Stone::Rot)
                return "a red stone changed at column " + std::to_string(k) + ", row " +
                       std::to_string(r);
            if (before[z] != Stone::Rot && after[z] == Stone::Rot)
                return "a throw placed a red stone at column " + std::to_string(k) + ", row " +
                       std::to_string(r);
        }
    // As a set, a capture count shared by several throws appears once, and possible_captures comes
    // out sorted; it is left empty when no throw fits.
    std::set<int> captures;
    for (const Wurf& w : all_throws())
        if (const int f = captures_if_explained(w, before, after); f >= 0)
            captures.insert(f);
    if (possible_captures)
        possible_captures->assign(captures.begin(), captures.end());
    if (captures.empty())
        return "no throw of the three dice gives this board:\nbefore\n" + before.text() +
               "after\n" + after.text();
    return {};
}

std::optional<BoardCell> next_stone(const Board& b, bool first_stone) {
    std::optional<BoardCell> best;
    // The first candidate is always taken through !best, so negative scores are possible. A cell
    // that captures one stone with two free neighbours scores 8 and beats a non-capturing cell
    // with none free, which scores 0. Ties keep the earlier cell in row order.
    int best_score = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const BoardCell z{k, r};
            if (b[z] != Stone::Empty || (!first_stone && !has_red_neighbour(b, z)))
                continue;
            // Free neighbours are counted before the placement, on b.
            const int usable = free_neighbours(b, z);
            Board afterwards = b;
            const int captures = place_red(afterwards, z);
            const int score = first_stone ? usable : 10 * captures - usable;
            if (!best || score > best_score) {
                best = z;
                best_score = score;
            }
        }
    return best;
}

} // namespace tamblor::e2e
