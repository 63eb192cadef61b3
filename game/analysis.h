#pragma once
// The analysis of a game: what every action was worth by the strongest
// player's judgement. Values are red's expected score in percent (a win 100,
// a draw 50, a loss 0); a red stone's loss is how much less its cell is
// worth than the best cell, and a throw's luck how much more the position
// after it is worth than after the average throw. Plain C++; a pure
// function of the record, so a window may run it on a worker thread.

#include "game/game_record.h"
#include "game/player.h"
#include "game/position.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace tamblor {

// Values are red's expected score in percent: a win 100, a draw 50, a loss 0.
struct CellValue {
    Cell cell;
    double value = 0;
};

enum class ChoiceClass : std::uint8_t { Good, Doubtful, Bad, VeryBad };
enum class LuckClass : std::uint8_t { Ordinary, Lucky, Unlucky };

struct ActionAnalysis {
    std::size_t index = 0; // into GameRecord::moves
    RecordMove move;       // a Throw or a red stone's Cell
    Position before;       // the position the action was taken in
    Position after;        // and after it (captures done)
    double value = 0;      // red's expected score after the action (the chart's point)
    // A red stone (move holds a Cell):
    double chosen = 0; // value of the chosen cell
    double best = 0;   // value of the best cell
    double loss = 0;   // best - chosen, >= 0
    Cell best_cell;
    ChoiceClass choice = ChoiceClass::Good;
    // A throw (move holds a Throw):
    double luck = 0; // value after the throw minus the mean over all 216 throws
    LuckClass luck_class = LuckClass::Ordinary;
    bool is_stone() const { return std::holds_alternative<Cell>(move); }
};

struct GameSummary {
    int stones = 0;         // red stones of the game
    double points_lost = 0; // sum of the stones' losses
    double luck_total = 0;  // sum of the throws' luck
    double mean_loss = 0;   // points_lost / stones (0 without stones)
    double rating = 0;      // the mean loss placed on the computer players' scale
};

// The computer players' own mean loss per stone, measured and checked in.
struct ReferenceLoss {
    std::string_view player;
    double mean_loss = 0;
};
std::span<const ReferenceLoss> reference_losses();

struct GameAnalysis {
    double start_value = 0; // a new game's value, the chart's first point
    std::vector<ActionAnalysis> actions;
    GameSummary summary;
};

// Red's expected score at p, in percent.
double position_value(const Position& p);
// Every legal cell of p (red to place) with its value, best first.
std::vector<CellValue> value_cells(const Position& p);

// Called after each action with the actions done so far and the total; return false to stop.
using AnalysisProgress =
    std::function<bool(const ActionAnalysis& latest, std::size_t done, std::size_t total)>;

// Plays the record from a new game and analyses every action (a game in
// progress too: no outcome needed). A move the rules refuse gives the
// RecordError of GameRecord::play. When `progress` returns false the
// analysis so far is returned.
std::variant<GameAnalysis, RecordError> analyse_game(const GameRecord& game,
                                                     const AnalysisProgress& progress = {});
GameSummary summarise(std::span<const ActionAnalysis> actions);

// The luck of throw t in position `before` (the dice to throw): the value
// after it minus the mean over all 216 throws. The 216 are valued by the
// evaluation the look-ahead averages over a throw, calibrated, and the first
// throw of a game, where that evaluation knows no position, by the first
// look at every cell.
double throw_luck(const Position& before, const Throw& t);

// The classes' thresholds, in points of expected score: a stone that loses
// at least `doubtful` (`bad`, `very_bad`) points, a throw whose luck is at
// least `lucky` points or at most -`lucky`.
struct ClassThresholds {
    double doubtful = 0;
    double bad = 0;
    double very_bad = 0;
    double lucky = 0;
};
const ClassThresholds& class_thresholds();
ChoiceClass choice_class(double loss);
LuckClass luck_class(double luck);

// The calibration: the look-ahead's estimated chance to win (0..1) turned
// into an expected score in percent, by the monotone map of
// value_calibration.h.
double calibrated(double chance);
// A cell's value in percent from the strongest player's look at it, and
// every cell so, best first (value_cells(p) is this of deep_look).
double percent_of(const FirstLook& look);
std::vector<CellValue> value_cells(std::span<const FirstLook> looks);
// The raw estimate that position_value calibrates (exact 1, 1/2, 0 at a
// game's end); the calibration tool fits the map to it.
double raw_position_value(const Position& p);

// The rating of a mean loss per stone: 0 at the random player's mean loss
// or worse, 1 at the greedy player's, 2 at the look-ahead's, 3 at no loss,
// linear in between.
double rating_of(double mean_loss);

} // namespace tamblor
