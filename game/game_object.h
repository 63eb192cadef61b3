#pragma once
// The game object: the one owner of a game in progress and of the lasting
// record's arithmetic. Every input that changes either — a press on the
// board, the throw command, a new game, the language switch, the stake and
// the statistics' clear command, a hint, a beat of an attached computer
// player — is a Command handed to handle(), which answers with the Steps to
// show, in the order the player sees them. A step says what happened in the
// game's terms and carries only its own data; how it looks, and what it
// reads in which language, is the window's business.
//
// The person and a computer player are the same kind of input: both throw
// and place stones through the same commands. A computer player attached at
// a pace (the demo) is asked for its action at every beat; a game it acted
// in is counted nowhere and leaves the record alone.
//
// Some moments wait for the player (a capture blinking, the statistics and
// the money window at the end of a game). A step `Then` hands back the
// command that goes on after it; whoever plays the steps sends it once the
// moment is over, so the record changes when the player sees it change.

#include "game/analysis.h"
#include "game/game_record.h"
#include "game/player.h"
#include "game/position.h"
#include "game/record.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace tamblor {

// How many of the coach's best choices a hint tells, the hinted one first.
inline constexpr std::size_t Hint_Choices = 3;

// Who acts for red and for the dice.
enum class Actor : std::uint8_t { Person, Computer };

namespace command {
// The start of a run: the opening message, shown before the window is
// placed; a new game follows once it is.
struct Start {};
struct NewGame {};
// The throw command (button, key); the stake is checked first.
struct ThrowDice {};
// A press on the board at (x, y) in board units.
struct PressBoard {
    double x, y;
};
// A red stone on a cell, as a press on its centre would place it.
struct PlaceStone {
    Cell cell;
};
struct SwitchLanguage {};
struct AskHint {};
// After a window opened from the menu: the message of the turn again.
struct ShowTurn {};
// The demo: a computer player takes over red and the dice at a pace.
struct AttachComputer {};
// The player's click or key: the computer player lets go.
struct DetachComputer {};
// One beat of the attached computer player: its throw or its stone.
struct Beat {};
// The stake account's actions from the money window.
struct RaiseStake {};
struct LowerStake {};
struct ClearStake {};
// The money window's OK.
struct CloseMoney {};
// The statistics window: its clear command, and the total it shows.
struct ClearStatistics {};
struct CountTotal {};
// What goes on after a moment the player waits through (see step::Then).
struct RecordPoints {
    std::int32_t points;
};
struct BookGame {};
struct SettleStake {};
struct SettlementSeen {};
} // namespace command

using Command =
    std::variant<command::Start, command::NewGame, command::ThrowDice, command::PressBoard,
                 command::PlaceStone, command::SwitchLanguage, command::AskHint, command::ShowTurn,
                 command::AttachComputer, command::DetachComputer, command::Beat,
                 command::RaiseStake, command::LowerStake, command::ClearStake, command::CloseMoney,
                 command::ClearStatistics, command::CountTotal, command::RecordPoints,
                 command::BookGame, command::SettleStake, command::SettlementSeen>;

enum class StoneColour : std::uint8_t { Red, Blue };

namespace step {
// Before the first game of a run: the dice are to throw.
struct Opening {};
// A fresh, empty board; nothing thrown yet.
struct NewBoard {};
// The money menu is offered (from a new game to its first throw command).
struct MoneyMenu {
    bool usable;
};
// The stake check of a throw command: a stake above the credit refuses it.
struct StakeChecked {
    bool too_high;
};
struct DiceThrown {
    Throw dice_throw;
};
struct StonePlaced {
    Cell cell;
    StoneColour colour;
};
// A blue stone leaves the board (it blinks away before the next step).
struct StoneCaptured {
    Cell cell;
};
struct Counted {
    Counts counts;
};
// Who is to act now, and in which turn.
struct ToMove {
    Turn turn;
    Actor actor;
};
struct GameOver {
    Outcome outcome;
    bool counted; // false when a computer player acted in the game
};
// The finished game's record line, in the lab's format; a game a computer
// player acted in is marked.
struct GameRecorded {
    std::string line;
    bool computer_played;
    // The line as the games log keeps it.
    std::string log_line() const { return computer_played ? line + " demo" : line; }
};
// The moment the statistics are shown at the end of a game.
struct StatisticsMoment {
    bool counted;
};
// The stake is settled: the credit as it now stands is shown, and the
// player closes the money window.
struct Settlement {
    std::int32_t credit;
};
// The record went back to its starting values (the credit limit); the file
// is reset with it.
struct RecordReset {};
// The record is saved now.
struct SaveRecord {};
// The hinted cell, and the coach's best choices with their values (red's
// expected score in percent), the hinted cell first; at most Hint_Choices.
struct HintShown {
    Cell cell;
    std::vector<CellValue> choices;
};
struct HintCleared {};
// A hint asked for while the dice are to throw.
struct HintNeedsThrow {};
struct LanguageSwitched {
    bool german;
};
struct ComputerAttached {};
// The computer player let go; `game_uncounted` when it acted in the game in
// progress, which will therefore not count.
struct ComputerDetached {
    bool game_uncounted;
};
// The stake as it now stands.
struct StakeChanged {
    std::int32_t stake;
};
// A raise, or the money window's OK, refused: the stake is too high.
struct StakeRefused {};
// The stake is no longer too high; its message goes.
struct StakeAccepted {};
// The money window may close.
struct MoneyClosed {};
struct StatisticsCleared {};
// The statistics' total as the sum of the three counts.
struct TotalCounted {};
// The next command, once the step before it has been shown to its end.
struct Then {
    Command command;
};
} // namespace step

using Step = std::variant<step::Opening, step::NewBoard, step::MoneyMenu, step::StakeChecked,
                          step::DiceThrown, step::StonePlaced, step::StoneCaptured, step::Counted,
                          step::ToMove, step::GameOver, step::GameRecorded, step::StatisticsMoment,
                          step::Settlement, step::RecordReset, step::SaveRecord, step::HintShown,
                          step::HintCleared, step::HintNeedsThrow, step::LanguageSwitched,
                          step::ComputerAttached, step::ComputerDetached, step::StakeChanged,
                          step::StakeRefused, step::StakeAccepted, step::MoneyClosed,
                          step::StatisticsCleared, step::TotalCounted, step::Then>;

using Steps = std::vector<Step>;

class GameObject {
public:
    struct Setup {
        RandomSource* dice = nullptr;                 // the dice; a clock-seeded source when null
        std::string_view computer = Strongest_Player; // the player the demo attaches
        // How long the coach and the computer player think per stone: the
        // hint's mark is on the board within a tenth of a second.
        std::chrono::microseconds think_time{80000};
    };

    explicit GameObject(Setup setup);
    GameObject() : GameObject(Setup{}) {}
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // The one way in.
    Steps handle(const Command& command);

    const Position& game() const { return m_game; }
    const Record& record() const { return m_record; }
    // The record as the data file read it at start-up.
    void load_record(const Record& r) { m_record = r; }
    // A reference: the text windows keep it and read the language whenever
    // they print.
    const bool& german() const { return m_german; }
    std::optional<Cell> hint() const { return m_hint; }
    bool computer_attached() const { return m_computer != nullptr; }
    // True from the first action of a computer player in a game to the next
    // game: such a game is counted nowhere and leaves the record alone.
    bool computer_played() const { return m_computer_played; }
    // The actions of the game in progress.
    const GameRecord& game_record() const { return m_game_record; }

    // Replaces the game in progress (tests, set-up puzzles).
    void set_position(const Position& p) { m_game = p; }
    // A game just finished with `result`, waiting to be booked (tests of
    // what follows the end of a game).
    void set_finished(Outcome result) { m_finished = result; }

private:
    void on(const command::Start&);
    void on(const command::NewGame&);
    void on(const command::ThrowDice&);
    void on(const command::PressBoard&);
    void on(const command::PlaceStone&);
    void on(const command::SwitchLanguage&);
    void on(const command::AskHint&);
    void on(const command::ShowTurn&);
    void on(const command::AttachComputer&);
    void on(const command::DetachComputer&);
    void on(const command::Beat&);
    void on(const command::RaiseStake&);
    void on(const command::LowerStake&);
    void on(const command::ClearStake&);
    void on(const command::CloseMoney&);
    void on(const command::ClearStatistics&);
    void on(const command::CountTotal&);
    void on(const command::RecordPoints&);
    void on(const command::BookGame&);
    void on(const command::SettleStake&);
    void on(const command::SettlementSeen&);

    void throw_now();
    void place(Cell cell);
    void clear_hint();
    void add_turn();
    void add_counts(const Counts& c);
    void add_captures(BoardMask captured);
    void finish_move(Outcome result);
    bool counted() const { return !m_computer_played; }
    template <class S> void add(S s) { m_out.emplace_back(std::move(s)); }

    std::unique_ptr<RandomSource> m_own_dice;
    RandomSource* m_dice = nullptr;
    std::unique_ptr<Player> m_computer_kind;
    const Player* m_computer = nullptr;
    std::chrono::microseconds m_think_time;
    std::uint64_t m_decisions = 0;

    Position m_game;
    Record m_record;
    GameRecord m_game_record;
    bool m_german = true;
    std::optional<Cell> m_hint;
    bool m_computer_played = false;
    // The finished game waiting to be booked and settled.
    Outcome m_finished = Outcome::None;
    Steps m_out;
};

} // namespace tamblor
