#pragma once
// A game in progress as a small value: the board, the captures of this
// game, whose turn it is and the last throw. Copying it is cheap and a copy
// played forward never touches the original, so computer players and
// simulations try moves on copies. The two moves return what happened, in
// the order a player sees it, and change nothing when they are refused.

#include "game/board_mask.h"
#include "game/cell.h"
#include "game/dice.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace tamblor {

// The five turn states of a game.
enum class Turn : std::uint8_t {
    FirstThrow, // the dice are to throw, no red stone yet
    Throw,      // the dice are to throw
    FreeDraw,   // the first red stone of the game: any empty cell
    FirstDraw,  // first stone of a turn, next to a red stone
    SecondDraw, // second stone of a turn, next to a red stone
};

enum class Outcome : std::uint8_t { None, Won, Lost, Drawn };

// Why a move changed nothing.
enum class Refusal : std::uint8_t {
    None,
    GameOver,       // the game has ended; a new one must start first
    NotDiceTurn,    // a throw while the player is to place a stone
    NotPlayerTurn,  // a stone while the dice are to throw
    InvalidThrow,   // a value that is not on its die
    OffBoard,       // a cell outside columns and rows 1..9
    Occupied,       // the cell holds a stone
    NoRedNeighbour, // not next to a red stone (after the first stone)
};

// Red score (stones on the board plus captures), blue stones on the board,
// and the points, red score minus blue stones.
struct Counts {
    int red_score = 0;
    int blue_stones = 0;
    int points = 0;
    bool operator==(const Counts&) const = default;
};

// Up to all 81 cells in a fixed order.
struct CellList {
    std::array<Cell, 81> cells;
    int size = 0;

    void push(Cell c) { cells[static_cast<std::size_t>(size++)] = c; }
    const Cell* begin() const { return cells.data(); }
    const Cell* end() const { return cells.data() + size; }
    bool empty() const { return size == 0; }
    Cell operator[](int i) const { return cells[static_cast<std::size_t>(i)]; }
};

// The captured stones in the order they blink away: the corners top left,
// bottom left, top right, bottom right, then column by column, each from
// the top.
CellList capture_order(BoardMask captured);

struct ThrowResult {
    Refusal refusal = Refusal::None;
    Throw dice_throw;
    // The blue stones placed, in the order AB, AC, BA, BC, CA, CB; a cell
    // already taken is skipped.
    std::array<Cell, 6> blue;
    int blue_count = 0;
    // Counted after the blue stones, before any capture.
    Counts counted;
    // True when red stones stand, so the capture pass and the end check ran.
    bool checked = false;
    BoardMask captured = 0;
    // Counted by the end check; equal to `counted` when it did not run.
    Counts counts;
    Outcome outcome = Outcome::None;

    bool ok() const { return refusal == Refusal::None; }
    CellList captures() const { return capture_order(captured); }
};

struct PlaceResult {
    Refusal refusal = Refusal::None;
    Cell cell;
    BoardMask captured = 0;
    Counts counts;
    Outcome outcome = Outcome::None;

    bool ok() const { return refusal == Refusal::None; }
    CellList captures() const { return capture_order(captured); }
};

class Position {
public:
    // A new game: empty board, the dice to throw, the first stone free.
    Position() = default;

    // A position set up stone by stone (tests, puzzles); empty when the
    // stones and the turn do not make a position a game can reach.
    static std::optional<Position> set_up(BoardMask red, BoardMask blue, Turn turn,
                                          int captured = 0);
    // A position as its text describes it (see position_text.h): like
    // set_up, and besides the last throw; a board on which no red stone has
    // a free neighbour is a game that has ended, with the outcome its counts
    // give. When its parts contradict each other the way set_up checks (and
    // a new game has no last throw, every later one a throw on the dice),
    // what is wrong.
    static std::variant<Position, std::string> restore(BoardMask red, BoardMask blue, Turn turn,
                                                       int captured, Throw last_throw);

    // The throw command once the stake check passed: the dice show `dice_throw`.
    ThrowResult throw_dice(Throw dice_throw);
    // A red stone on `cell`, by the player's placement rule.
    PlaceResult place(Cell cell);

    Turn turn() const { return m_turn; }
    Outcome outcome() const { return m_outcome; }
    bool over() const { return m_outcome != Outcome::None; }
    // The game's three turn flags (Spieler, Zweiter_Zug, Erster_Stein), read off the turn state.
    bool Spieler() const { return m_turn >= Turn::FreeDraw; }
    bool Zweiter_Zug() const { return m_turn == Turn::SecondDraw; }
    bool Erster_Stein() const { return m_turn == Turn::FirstThrow || m_turn == Turn::FreeDraw; }

    bool Rot(Cell c) const { return c.is_ok() && mask::has(m_red, c); }
    bool Blau(Cell c) const { return c.is_ok() && mask::has(m_blue, c); }
    BoardMask red() const { return m_red; }
    BoardMask blue() const { return m_blue; }
    BoardMask empty_cells() const { return mask::Board & ~(m_red | m_blue); }
    int Gefangen() const { return m_Gefangen; }
    Counts counts() const;
    // The last throw of this game; all zero before the first.
    Throw last_throw() const { return m_last_throw; }

    // The cells where a red stone may go now; none when the dice are to
    // throw or the game is over.
    BoardMask legal_cells() const;
    // True while some red stone has a free neighbour.
    bool red_can_move() const;

    // Empty when consistent, else what is wrong.
    std::string why_not_ok() const;
    bool is_ok() const { return why_not_ok().empty(); }

    bool operator==(const Position&) const = default;

private:
    // Removes every blue stone whose board neighbours are all red; returns
    // the captured cells.
    BoardMask Fangen();
    // Counts and decides the end; sets the outcome when the game is over.
    Counts Spielende_Pruefen();

    BoardMask m_red = 0;
    BoardMask m_blue = 0;
    std::int16_t m_Gefangen = 0;
    Turn m_turn = Turn::FirstThrow;
    Outcome m_outcome = Outcome::None;
    Throw m_last_throw;
};

// Side of one cell, and of the whole board, in board units.
inline constexpr int Cell_Size = 500;
inline constexpr int Board_Size = 9 * Cell_Size;

// The centre of cell 1..9 along one axis, in board units.
constexpr double cell_centre(int board_cell) {
    return board_cell * Cell_Size - Cell_Size / 2.0;
}

// The cell under a point in board units: a point on a boundary belongs to
// the cell right of or below it. Empty off the board (NaN and infinities
// included).
std::optional<Cell> cell_at(double x, double y);

} // namespace tamblor
