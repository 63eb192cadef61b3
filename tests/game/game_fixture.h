#pragma once
// Shared set-up for the game object's tests: a started run whose steps are
// shown on a recording screen, boards written as nine-line pictures, presses
// by cell, throws by their numbers, the five turn states with the captions
// each one shows, and readable printing of the game's values in failure
// messages and test names.

#include "game/game_object.h"
#include "support/board_units.h"
#include "support/fake_screen.h"
#include "support/scripted_dice.h"
#include "support/test_names.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

namespace tamblor {

// Printing for failure messages; found by argument lookup.

inline const char* describe_turn(Turn t) {
    switch (t) {
    case Turn::FirstThrow:
        return "throw, first of the game";
    case Turn::Throw:
        return "throw";
    case Turn::FreeDraw:
        return "first draw, free";
    case Turn::FirstDraw:
        return "first draw";
    case Turn::SecondDraw:
        return "second draw";
    }
    return "?";
}

inline const char* describe_refusal(Refusal r) {
    switch (r) {
    case Refusal::None:
        return "accepted";
    case Refusal::GameOver:
        return "game over";
    case Refusal::NotDiceTurn:
        return "not the dice's turn";
    case Refusal::NotPlayerTurn:
        return "not the player's turn";
    case Refusal::InvalidThrow:
        return "invalid throw";
    case Refusal::OffBoard:
        return "off the board";
    case Refusal::Occupied:
        return "occupied";
    case Refusal::NoRedNeighbour:
        return "no red neighbour";
    }
    return "?";
}

inline std::ostream& operator<<(std::ostream& os, Turn t) {
    return os << describe_turn(t);
}
inline std::ostream& operator<<(std::ostream& os, Refusal r) {
    return os << describe_refusal(r);
}
inline std::ostream& operator<<(std::ostream& os, Outcome o) {
    return os << test::describe_outcome(o);
}
inline std::ostream& operator<<(std::ostream& os, Cell c) {
    return os << "(" << int{c.column} << "," << int{c.row} << ")";
}
inline std::ostream& operator<<(std::ostream& os, Throw w) {
    return os << "throw " << int{w.a} << "," << int{w.b} << "," << int{w.c};
}
inline std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "{red " << c.red_score << ", blue " << c.blue_stones << ", points " << c.points
              << "}";
}

// A position as its board picture and its state.
inline void PrintTo(const Position& p, std::ostream* os) {
    *os << "\n";
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 9; ++k)
            *os << (p.Rot(Cell(k, r)) ? 'R' : p.Blau(Cell(k, r)) ? 'B' : '.');
        *os << "\n";
    }
    *os << p.turn() << ", " << p.Gefangen() << " captured, outcome " << p.outcome() << ", last "
        << p.last_throw();
}

} // namespace tamblor

namespace tamblor::test {

// Stone drawings as the screen records them, in order.
using StoneCalls = std::vector<StoneCall>;

inline StoneCall red_stone_at(int column, int row) {
    return {column, row, StoneKind::Rot};
}
inline StoneCall blue_stone_at(int column, int row) {
    return {column, row, StoneKind::Blau};
}
inline StoneCall blinked_away(int column, int row) {
    return {column, row, StoneKind::Erase};
}

inline Throw throw_of(int a, int b, int c) {
    return {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
            static_cast<std::uint8_t>(c)};
}

// The cells of a mask, row by row from the top left.
inline std::vector<Cell> cells_in(BoardMask m) {
    std::vector<Cell> cells;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (mask::has(m, Cell(k, r)))
                cells.push_back(Cell(k, r));
    return cells;
}

inline std::vector<Cell> cells_in(const CellList& window_list) {
    return {window_list.begin(), window_list.end()};
}

// A board as nine lines, row 1 at the top, column 1 at the left: 'R' a red
// stone, 'B' a blue stone, '.' an empty cell, and 'r' the empty cell the
// test's move puts a red stone on. Blanks are ignored, so columns may be
// spaced out for reading.
using BoardDiagram = std::array<std::string_view, 9>;

struct BoardContents {
    BoardMask red = 0;
    BoardMask blue = 0;
    std::optional<Cell> player_move;
};

inline std::string line_without_blanks(std::string_view line) {
    std::string z;
    for (char c : line)
        if (c != ' ')
            z += c;
    return z;
}

inline BoardContents read_board(const BoardDiagram& picture) {
    BoardContents b;
    for (int r = 1; r <= 9; ++r) {
        const std::string line = line_without_blanks(picture[static_cast<std::size_t>(r - 1)]);
        if (line.size() != 9) {
            ADD_FAILURE() << "board picture row " << r << " has " << line.size() << " cells";
            continue;
        }
        for (int k = 1; k <= 9; ++k) {
            const char c = line[static_cast<std::size_t>(k - 1)];
            if (c == 'R')
                b.red |= mask::of(Cell(k, r));
            else if (c == 'B')
                b.blue |= mask::of(Cell(k, r));
            else if (c == 'r' && !b.player_move)
                b.player_move = Cell(k, r);
            else if (c != '.')
                ADD_FAILURE() << "unexpected cell '" << c << "' in board picture row " << r;
        }
    }
    return b;
}

// The board as text in the picture's notation, one line per row.
inline std::string board_text(const Position& p) {
    std::string text;
    for (int r = 1; r <= 9; ++r) {
        for (int k = 1; k <= 9; ++k)
            text += p.Rot(Cell(k, r)) ? 'R' : p.Blau(Cell(k, r)) ? 'B' : '.';
        text += '\n';
    }
    return text;
}

inline std::string as_text(const BoardDiagram& picture) {
    std::string text;
    for (auto line : picture)
        text += line_without_blanks(line) + '\n';
    return text;
}

// What the message line and the draw label read in a state, written out
// here rather than taken from the program's own table.
struct Captions {
    std::string messages;
    std::string player_move;
    bool operator==(const Captions&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Captions& z) {
    return os << "{lbl_Meldungen \"" << z.messages << "\", lbl_Zug \"" << z.player_move << "\"}";
}

inline Captions expected_captions(Turn t, bool german) {
    switch (t) {
    case Turn::FirstThrow:
    case Turn::Throw:
        return {german ? "Würfeln Sie endlich" : "Play dice", ""};
    case Turn::FreeDraw:
    case Turn::FirstDraw:
        return {german ? "Sie müssen ziehen" : "Move your stones",
                german ? "Erster Zug" : "first draw"};
    case Turn::SecondDraw:
        return {german ? "Sie müssen ziehen" : "Move your stones",
                german ? "Zweiter Zug" : "second draw"};
    }
    return {"?", "?"};
}

// Whether steps hold one of a kind, for tests of what a move shows.
template <class Kind> bool contains(const Steps& steps) {
    for (const Step& step : steps)
        if (std::holds_alternative<Kind>(step))
            return true;
    return false;
}

inline const char* result_text(Outcome o, bool german) {
    switch (o) {
    case Outcome::Won:
        return german ? "Sie haben gewonnen" : "You win";
    case Outcome::Lost:
        return german ? "Sie haben verloren!" : "You lost !";
    default:
        return german ? "unendschieden!" : "remis!";
    }
}

// Shows one step on the recording screen as the main window shows it.
inline void show_on(RecordingScreen& screen, const Step& step, bool german) {
    if (std::holds_alternative<step::Opening>(step)) {
        screen.caption(Label::lbl_Meldungen, expected_captions(Turn::FirstThrow, german).messages);
    } else if (std::holds_alternative<step::NewBoard>(step)) {
        screen.Cls();
        screen.repaint_Bild();
        for (Label l : {Label::lbl_Meldungen, Label::lbl_Zug, Label::lbl_Punkte, Label::lbl_Tamblor,
                        Label::lbl_Stein_Anz})
            screen.caption(l, "");
        screen.reset_Wurf_Alt();
        screen.Logo_Zeichnen();
    } else if (const auto* menu = std::get_if<step::MoneyMenu>(&step)) {
        screen.enable_money_menu(menu->usable);
    } else if (const auto* t = std::get_if<step::DiceThrown>(&step)) {
        screen.Wurf_Anzeigen(t->dice_throw);
    } else if (const auto* s = std::get_if<step::StonePlaced>(&step)) {
        screen.Stein_Zeichnen(s->cell.column, s->cell.row,
                              s->colour == StoneColour::Red ? StoneKind::Rot : StoneKind::Blau);
    } else if (const auto* c = std::get_if<step::StoneCaptured>(&step)) {
        screen.Stein_Zeichnen(c->cell.column, c->cell.row, StoneKind::Erase);
    } else if (const auto* counted = std::get_if<step::Counted>(&step)) {
        screen.caption(Label::lbl_Punkte, std::to_string(counted->counts.points));
        screen.caption(Label::lbl_Tamblor, std::to_string(counted->counts.red_score));
        screen.caption(Label::lbl_Stein_Anz, std::to_string(counted->counts.blue_stones));
    } else if (const auto* to_move = std::get_if<step::ToMove>(&step)) {
        const Captions z = expected_captions(to_move->turn, german);
        screen.caption(Label::lbl_Meldungen, z.messages);
        screen.caption(Label::lbl_Zug, z.player_move);
    } else if (const auto* over = std::get_if<step::GameOver>(&step)) {
        screen.caption(Label::lbl_Meldungen, result_text(over->outcome, german));
        screen.caption(Label::lbl_Zug, "");
    } else if (std::holds_alternative<step::StatisticsMoment>(step)) {
        screen.show_statistics();
    } else if (std::holds_alternative<step::Settlement>(step)) {
        screen.Einsatz_Abrechnen();
    } else if (const auto* recorded = std::get_if<step::GameRecorded>(&step)) {
        screen.note("recorded " + recorded->log_line());
    } else if (std::holds_alternative<step::SaveRecord>(step)) {
        screen.note("saved");
    } else if (std::holds_alternative<step::RecordReset>(step)) {
        screen.note("reset");
    }
}

// A run started as the main window starts it (the opening message, then a
// new game) with scripted dice, its steps shown on a recording screen.
// Every command is followed to its end at once, each command a step hands
// back sent when it is reached, and the position is checked after it.
struct GameHarness {
    GameHarness() {
        run(command::Start{});
        run(command::NewGame{});
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    const Position& game() const { return object.game(); }
    const Record& record() const { return object.record(); }

    // The steps shown, without the commands handed back.
    Steps run(const Command& c) {
        Steps shown;
        Steps pending = object.handle(c);
        while (!pending.empty()) {
            const Step step = pending.front();
            pending.erase(pending.begin());
            if (const auto* then = std::get_if<step::Then>(&step)) {
                const Steps next = object.handle(then->command);
                pending.insert(pending.begin(), next.begin(), next.end());
                continue;
            }
            show_on(screen, step, object.german());
            shown.push_back(step);
        }
        EXPECT_EQ(game().why_not_ok(), "");
        return shown;
    }
    Steps press(int column, int row) {
        return run(command::PressBoard{centre_of_cell(column), centre_of_cell(row)});
    }
    Steps press(Cell c) { return press(c.column, c.row); }
    // The throw command with dice that show a, b, c; dice the command does
    // not throw are not kept for later.
    Steps play_throw(int a, int b, int c) {
        dice.queue_throw(a, b, c);
        Steps shown = run(command::ThrowDice{});
        dice.clear();
        return shown;
    }
    Steps play_throw(Throw w) { return play_throw(w.a, w.b, w.c); }

    // A board and a turn state set directly, for tests of one step; returns
    // the cell marked 'r', if any. A picture no game can reach fails the
    // test.
    std::optional<Cell> set_position(const BoardDiagram& picture, Turn t, int captured = 0) {
        const BoardContents b = read_board(picture);
        const auto p = Position::set_up(b.red, b.blue, t, captured);
        if (!p) {
            ADD_FAILURE() << "no game reaches this board in state \"" << describe_turn(t)
                          << "\" with " << captured << " captures";
            return b.player_move;
        }
        object.set_position(*p);
        return b.player_move;
    }
    // Switches the language the way the menu does: language, then a new game.
    void set_language(bool german) {
        if (object.german() != german)
            run(command::SwitchLanguage{});
    }
    // Changes the record as the data file might have held it.
    template <class Change> void edit_record(Change change) {
        Record r = record();
        change(r);
        object.load_record(r);
    }
    // The stake the player has set, on a credit that covers it.
    void set_stake(std::int32_t stake) {
        Record r = record();
        r.Einsatz = stake;
        r.Kredit = std::max<std::int32_t>(r.Kredit, stake);
        object.load_record(r);
    }
    Captions shown_captions() const {
        return {screen.text(Label::lbl_Meldungen), screen.text(Label::lbl_Zug)};
    }

    ScriptedDice dice;
    GameObject object{GameObject::Setup{&dice}};
    RecordingScreen screen;
};

class GameTest : public ::testing::Test, public GameHarness {};

template <typename T>
class GameTestWith : public GameTest, public ::testing::WithParamInterface<T> {};

// A turn as part of a test name.
inline std::string turn_name(Turn t) {
    switch (t) {
    case Turn::FirstThrow:
        return "FirstThrow";
    case Turn::Throw:
        return "Throw";
    case Turn::FreeDraw:
        return "FreeDraw";
    case Turn::FirstDraw:
        return "FirstDraw";
    case Turn::SecondDraw:
        return "SecondDraw";
    }
    return "Unknown";
}

} // namespace tamblor::test
