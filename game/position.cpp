/*
 * Carries out the rules on bitmasks of red and blue stones. A throw adds blue stones on the free
 * cells its six die pairs name, and a placement adds a red stone. After either, Fangen() removes
 * each blue stone ringed by red, and Spielende_Pruefen() ends the game once no red stone has an
 * empty neighbour. set_up and restore build positions from saved parts and refuse inconsistent
 * ones; cell_at maps a point to a cell.
 */
#include "game/position.h"

#include <cmath>

namespace tamblor {

namespace {

constexpr BoardMask Corners =
    mask::of(Cell(1, 1)) | mask::of(Cell(1, 9)) | mask::of(Cell(9, 1)) | mask::of(Cell(9, 9));

// The order of the six cells a throw names: AB, AC, BA, BC, CA, CB, each as
// (column die, row die).
constexpr int Pairs[6][2] = {{1, 2}, {1, 3}, {2, 1}, {2, 3}, {3, 1}, {3, 2}};

Outcome judge(const Counts& c) {
    if (c.red_score > c.blue_stones)
        return Outcome::Won;
    if (c.red_score < c.blue_stones)
        return Outcome::Lost;
    return Outcome::Drawn;
}

} // namespace

CellList capture_order(BoardMask captured) {
    CellList list;
    // Corners first: top left, bottom left, top right, bottom right.
    for (Cell c : {Cell(1, 1), Cell(1, 9), Cell(9, 1), Cell(9, 9)})
        if (mask::has(captured, c))
            list.push(c);
    const BoardMask rest = captured & ~Corners;
    if (rest == 0)
        return list;
    // The other cells follow column by column, each from row 1 to 9, so (2,5) comes before (3,1).
    for (int k = 1; k <= 9; ++k)
        for (int r = 1; r <= 9; ++r)
            if (mask::has(rest, Cell(k, r)))
                list.push(Cell(k, r));
    return list;
}

std::optional<Position> Position::set_up(BoardMask red, BoardMask blue, Turn turn, int captured) {
    Position p;
    p.m_red = red;
    p.m_blue = blue;
    p.m_turn = turn;
    p.m_Gefangen = static_cast<std::int16_t>(captured);
    // The fields are set first so that is_ok() judges the finished position; a capture count
    // outside 0 to 81 is refused as well.
    if (captured < 0 || captured > 81 || !p.is_ok())
        return std::nullopt;
    return p;
}

std::variant<Position, std::string> Position::restore(BoardMask red, BoardMask blue, Turn turn,
                                                      int captured, Throw last_throw) {
    Position p;
    p.m_red = red;
    p.m_blue = blue;
    p.m_turn = turn;
    p.m_Gefangen = static_cast<std::int16_t>(captured);
    p.m_last_throw = last_throw;
    // Outside the opening turns, a position where no red stone has an empty neighbour is judged
    // here, so why_not_ok() does not refuse it as a game still going on.
    const bool first = turn == Turn::FirstThrow || turn == Turn::FreeDraw;
    if (!first && !p.red_can_move())
        p.m_outcome = judge(p.counts());
    // Only the new game has not thrown yet; every later state follows a
    // throw of values on their dice.
    const bool thrown = last_throw != Throw{};
    if (captured < 0 || captured > INT16_MAX)
        return "captures out of range";
    // Fails when a game with a last throw claims FirstThrow, or a game without one claims any
    // later turn.
    if (thrown == (turn == Turn::FirstThrow))
        return "only a new game has no last throw";
    if (thrown && !last_throw.is_ok())
        return "the last throw shows a value that is not on its die";
    if (std::string why = p.why_not_ok(); !why.empty())
        return why;
    return p;
}

Counts Position::counts() const {
    Counts c;
    // Captured blue stones count for red: 10 red stones and 3 captures against 12 blue give
    // red_score 13 and points 1.
    c.red_score = mask::count(m_red) + m_Gefangen;
    c.blue_stones = mask::count(m_blue);
    c.points = c.red_score - c.blue_stones;
    return c;
}

BoardMask Position::legal_cells() const {
    if (over() || !Spieler())
        return 0;
    const BoardMask empty = empty_cells();
    // Only the free first stone may go on any empty cell; later stones need a red neighbour.
    return m_turn == Turn::FreeDraw ? empty : empty & mask::neighbours(m_red);
}

bool Position::red_can_move() const {
    return (m_red & mask::neighbours(empty_cells())) != 0;
}

BoardMask Position::Fangen() {
    // A blue stone stays while one of its board neighbours is not red.
    const BoardMask not_red = mask::Board & ~m_red;
    // not_red holds board cells only, so cells off the board never keep a blue stone, and a stone
    // at the edge needs red only on its board side.
    const BoardMask captured = m_blue & ~mask::neighbours(not_red);
    if (captured != 0) {
        m_blue &= ~captured;
        m_Gefangen = static_cast<std::int16_t>(m_Gefangen + mask::count(captured));
    }
    return captured;
}

Counts Position::Spielende_Pruefen() {
    const Counts c = counts();
    if (!red_can_move())
        m_outcome = judge(c);
    return c;
}

ThrowResult Position::throw_dice(Throw dice_throw) {
    ThrowResult r;
    r.dice_throw = dice_throw;
    if (over())
        r.refusal = Refusal::GameOver;
    else if (Spieler())
        r.refusal = Refusal::NotDiceTurn;
    else if (!dice_throw.is_ok())
        r.refusal = Refusal::InvalidThrow;
    if (!r.ok())
        return r;
    m_last_throw = dice_throw;
    for (const auto& pair : Pairs) {
        const Cell c(dice_throw.die(pair[0]), dice_throw.die(pair[1]));
        const BoardMask bit = mask::of(c);
        // Equal dice name a cell more than once, and a taken cell gets no stone, so blue_count
        // runs from 0 to 6.
        if (((m_red | m_blue) & bit) == 0) {
            m_blue |= bit;
            r.blue[static_cast<std::size_t>(r.blue_count++)] = c;
        }
    }
    r.counted = counts();
    r.counts = r.counted;
    // Before the first stone red_score is 0; without this guard the empty red mask would read as
    // red unable to move and the throw would end the game.
    if (r.counted.red_score > 0) {
        r.checked = true;
        r.captured = Fangen();
        r.counts = Spielende_Pruefen();
    }
    r.outcome = m_outcome;
    if (!over())
        m_turn = m_turn == Turn::FirstThrow ? Turn::FreeDraw : Turn::FirstDraw;
    return r;
}

PlaceResult Position::place(Cell cell) {
    PlaceResult r;
    r.cell = cell;
    if (over())
        r.refusal = Refusal::GameOver;
    else if (!Spieler())
        r.refusal = Refusal::NotPlayerTurn;
    else if (!cell.is_ok())
        r.refusal = Refusal::OffBoard;
    else if (((m_red | m_blue) & mask::of(cell)) != 0)
        r.refusal = Refusal::Occupied;
    else if (m_turn != Turn::FreeDraw && (mask::neighbours(m_red) & mask::of(cell)) == 0)
        r.refusal = Refusal::NoRedNeighbour;
    if (!r.ok())
        return r;
    m_red |= mask::of(cell);
    // Capture runs before the end check, so cells it frees count as empty neighbours of red.
    r.captured = Fangen();
    r.counts = Spielende_Pruefen();
    r.outcome = m_outcome;
    // The stone stands even when it ends the game, so the first stone is
    // no longer free.
    m_turn = m_turn == Turn::SecondDraw ? Turn::Throw : Turn::SecondDraw;
    return r;
}

std::string Position::why_not_ok() const {
    if ((m_red & m_blue) != 0)
        return "a cell holds both colours";
    if (((m_red | m_blue) & ~mask::Board) != 0)
        return "a stone stands off the board";
    if (m_Gefangen < 0)
        return "negative captures";
    if (static_cast<int>(m_turn) > static_cast<int>(Turn::SecondDraw))
        return "unknown turn state";
    const bool first = m_turn == Turn::FirstThrow || m_turn == Turn::FreeDraw;
    if (first && (m_red != 0 || m_Gefangen != 0))
        return "the first stone is still free although red has stones or captures";
    if (!first && m_red == 0)
        return "no red stone after the first stone";
    if (m_outcome == Outcome::None && !first && !red_can_move())
        return "the game goes on although no red stone has a free neighbour";
    if (m_outcome != Outcome::None && red_can_move())
        return "the game ended although a red stone has a free neighbour";
    return {};
}

std::optional<Cell> cell_at(double x, double y) {
    // Columns and rows count from 1 in steps of Cell_Size: x just below Cell_Size is column 1, x
    // equal to it is column 2.
    const double column = std::floor(x / Cell_Size) + 1;
    const double row = std::floor(y / Cell_Size) + 1;
    if (!(column >= 1 && column <= 9 && row >= 1 && row <= 9))
        return std::nullopt;
    return Cell(static_cast<int>(column), static_cast<int>(row));
}

} // namespace tamblor
