#pragma once
// The board as the test sees it on the screen, and what the rules allow to
// happen to it: which cells one throw of the three dice names, which blue
// stones are enclosed, where the next red stone may go. Written from the
// rules a player reads, independently of the game's own code, so that the
// screen can be checked against it.

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tamblor::e2e {

enum class Stone { Empty, Rot, Blau };

struct BoardCell {
    int column = 0; // 1..9 from the left
    int row = 0;    // 1..9 from the top
    auto operator<=>(const BoardCell&) const = default;
};

// Indexed [row][column], 1..9; index 0 unused.
struct Board {
    std::array<std::array<Stone, 10>, 10> cell{};

    Stone operator[](BoardCell z) const { return cell[z.row][z.column]; }
    Stone& operator[](BoardCell z) { return cell[z.row][z.column]; }
    bool operator==(const Board&) const = default;
    int count_of(Stone s) const;
    std::string text() const; // nine lines of . R B, for failure messages
};

// The numbers on the faces of die 1, 2 and 3.
inline constexpr std::array<std::array<int, 6>, 3> Die_Faces = {{
    {1, 2, 5, 6, 7, 9},
    {1, 3, 4, 5, 8, 9},
    {2, 3, 4, 6, 7, 8},
}};

struct Wurf {
    int a = 0, b = 0, c = 0; // die 1, 2, 3
};

// Every throw the three dice can show.
std::vector<Wurf> all_throws();

// The cells a throw names: AB, AC, BA, BC, CA, CB, each (column, row).
std::vector<BoardCell> named_cells(const Wurf& w);

std::vector<BoardCell> neighbours_of(BoardCell z); // orthogonal neighbours on the board

// A cell whose every neighbour on the board holds a red stone: a blue stone
// there is captured.
bool enclosed(const Board& b, BoardCell z);
bool has_red_neighbour(const Board& b, BoardCell z);
int free_neighbours(const Board& b, BoardCell z);
// No red stone has a free neighbour any more.
bool game_over(const Board& b);

// A red stone at z, then every enclosed blue stone captured. Returns the
// number of captures.
int place_red(Board& b, BoardCell z);

// Why the change from before to after cannot be one throw of the dice, or
// empty when it can. A throw fills every empty cell it names with a blue
// stone, except in a trap, where the stone is captured at once; it touches
// nothing else. For the throws that explain the change, possible_captures
// receives how many stones each of them had captured.
std::string explain_throw(const Board& before, const Board& after,
                          std::vector<int>* possible_captures = nullptr);

// The simple player: the first stone of a game on the empty cell with the
// most free neighbours; every later one on an allowed cell that captures
// blue stones if there is one, else on one with the fewest free neighbours,
// so that the game comes to its end soon.
std::optional<BoardCell> next_stone(const Board& b, bool first_stone);

} // namespace tamblor::e2e
