#pragma once
// Computer players: given a position where red is to place a stone, a
// player names the cell. A choice is a pure function of the position, the
// seed and the time budget, so the window may ask from any thread and the
// lab can replay any decision. Players work on copies of the position.

#include "game/position.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace tamblor {

struct Request {
    // Breaks ties and drives the random player; same seed, same cell.
    std::uint64_t seed = 0;
    // Time allowed for this one choice; none means think to the end. When
    // the budget runs out the best choice found so far is returned, so the
    // cell may then depend on the machine's speed.
    std::optional<std::chrono::microseconds> budget;
};

class Player {
public:
    virtual ~Player() = default;
    virtual std::string_view name() const = 0;
    // A legal cell of p; p must have one (red to place, game not over).
    // Returns a cell that is not ok when p has no legal cell.
    virtual Cell choose(const Position& p, const Request& request) const = 0;
};

// The players by name, strongest last.
std::span<const std::string_view> player_names();
inline constexpr std::string_view Strongest_Player = "lookahead";

// A player by name; empty for an unknown name.
std::unique_ptr<Player> make_player(std::string_view name);

// How far a look-ahead player searches. Every way to complete the turn is
// valued by the mean evaluation over the next throw; then the best turns by
// that value are valued again over two throws: at least `least` of them,
// and up to `most` while their value is within `margin` of the best. Within
// the second throw red's reply is the best turn by the evaluation of turn
// ends, or, with `inner` above 0, the best of the `inner` (at most 4) best
// such turns valued again over the throw after them.
struct LookaheadDepth {
    std::size_t least = 3;
    std::size_t most = 3;
    double margin = 0;
    std::size_t inner = 0;
};

// A look-ahead player of that depth under that name (the name is not
// copied); the lab and the tests compare depths with it.
std::unique_ptr<Player> make_lookahead(std::string_view name, LookaheadDepth depth);

// The strongest player's judgement of every legal cell of p (red to place),
// for the analysis of a game: each cell's value is the best among the ways
// to complete the turn that begin with it, and a way is valued as the player
// values it: over the throw after it (the mean evaluation over the 216
// throws, the first look), and for the best few again over two throws (the
// second look); the exact outcome (1, 1/2, 0) when the turn ends the game.
// A chance to win from 0 to 1, in the order of the legal cells.
struct FirstLook {
    Cell cell;
    double value = 0;
    bool exact = false; // the best way to complete the turn ends the game
};
// The first look alone.
std::vector<FirstLook> first_look(const Position& p);
// Both looks, as the player's choice with this seed and no time limit sees
// them; returns that choice, the cell `choose` names.
Cell deep_look(const Position& p, std::uint64_t seed, std::vector<FirstLook>& cells);
// A turn's end, where the dice are to throw, valued by the first look: the
// mean evaluation over the 216 throws; exact when the game is over.
double turn_end_value(const Position& p);
// The same by the second look: over two throws, red's best turn between.
double second_look_value(const Position& p);

// The strongest player's cell for p within `budget` (hint and demo).
Cell best_cell(const Position& p, std::chrono::microseconds budget, std::uint64_t seed = 0);

} // namespace tamblor
