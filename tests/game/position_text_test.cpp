// The position as one line of text: every position a game reaches reads
// back as the same position, and a malformed or unreachable text is
// refused with the place of the fault.

#include "game/position_text.h"

#include "game/game_record.h"
#include "game/seeds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

using namespace tamblor;

namespace {

constexpr std::string_view Empty_Board =
    "........./........./........./........./........./........./........./........./.........";

// A random legal stone: any cell the position allows, drawn uniformly.
Cell random_legal_cell(const Position& p, std::mt19937_64& random) {
    const BoardMask legal = p.legal_cells();
    const int n = mask::count(legal);
    return mask::nth(legal, std::uniform_int_distribution<int>(0, n - 1)(random));
}

void expect_round_trip(const Position& p) {
    const std::string text = position_text(p);
    const auto back = parse_position_text(text);
    ASSERT_TRUE(std::holds_alternative<Position>(back))
        << text << "\n"
        << describe(std::get<PositionTextError>(back));
    EXPECT_EQ(std::get<Position>(back), p) << text;
    EXPECT_EQ(position_text(std::get<Position>(back)), text);
}

// Every position of 300 seeded random games, after every throw and every
// stone, the ended ones included.
TEST(PositionText, EveryReachedPositionReadsBackAsItself) {
    int ended = 0;
    for (std::uint64_t game = 0; game < 300; ++game) {
        std::mt19937_64 random(derive_seed(77, game));
        ClockRandom dice(derive_seed(78, game));
        Position p;
        expect_round_trip(p);
        while (!p.over()) {
            if (p.Spieler())
                ASSERT_TRUE(p.place(random_legal_cell(p, random)).ok());
            else
                ASSERT_TRUE(p.throw_dice(Wurf_Neu(dice)).ok());
            expect_round_trip(p);
            if (HasFatalFailure())
                return;
        }
        ++ended;
    }
    EXPECT_EQ(ended, 300);
}

// A game played from a record line ends on the board its text shows; the
// text reads better than masks would.
TEST(PositionText, ShowsTheBoardTurnCapturesAndLastThrowOfAPlayedGame) {
    const auto record = GameRecord::parse_moves("t548 r23 r24 t636 r25 r22 t943");
    ASSERT_TRUE(std::holds_alternative<GameRecord>(record));
    const auto played = std::get<GameRecord>(record).play();
    ASSERT_TRUE(std::holds_alternative<Position>(played));
    EXPECT_EQ(position_text(std::get<Position>(played)),
              "........./.R......./.R.B.B..B/.RB.B..BB/.R.B...B./..B..B.../........./...BB..../"
              "..BB..... first 0 t943");
}

TEST(PositionText, NewGameHasNoLastThrow) {
    EXPECT_EQ(position_text(Position()), std::string(Empty_Board) + " first-throw 0 -");
}

// A captured blue stone leaves the board and is counted; a board on which
// no red stone has a free neighbour is an ended game and says so.
TEST(PositionText, EndedGameCarriesItsOutcome) {
    // Red in the top-left corner, walled in by blue: the game is over.
    const std::string text = "RB......./B......../........./........./........./........./"
                             "........./........./......... second 0 t514 =L";
    const auto p = parse_position_text(text);
    ASSERT_TRUE(std::holds_alternative<Position>(p)) << describe(std::get<PositionTextError>(p));
    EXPECT_TRUE(std::get<Position>(p).over());
    EXPECT_EQ(std::get<Position>(p).outcome(), Outcome::Lost);
    EXPECT_EQ(std::get<Position>(p).counts(), (Counts{1, 2, -1}));
}

struct BadText {
    const char* name;
    std::string text;
    std::size_t at; // the character the error names, from 1
    const char* in_message;
};

std::string with_board_char(std::size_t index, char c) {
    std::string board(Empty_Board);
    board[index] = c;
    return board;
}

const std::string Mid_Game_Fields = " first 0 t943";

void PrintTo(const BadText& b, std::ostream* os) {
    *os << b.name << " \"" << b.text << "\"";
}

class MalformedPositionText : public testing::TestWithParam<BadText> {};

TEST_P(MalformedPositionText, NamesThePlaceOfTheFault) {
    const BadText& c = GetParam();
    const auto p = parse_position_text(c.text);
    ASSERT_TRUE(std::holds_alternative<PositionTextError>(p)) << c.text;
    const PositionTextError& e = std::get<PositionTextError>(p);
    EXPECT_EQ(e.at, c.at) << e.message;
    EXPECT_NE(e.message.find(c.in_message), std::string::npos) << e.message;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedPositionText,
    testing::Values(
        BadText{"Empty", "", 1, "0 of 4 fields"},
        BadText{"BoardOnly", std::string(Empty_Board), 90, "1 of 4 fields"},
        // row 2, column 3 is the 13th character: ten for row 1 and its '/'.
        BadText{"UnknownCell", with_board_char(12, 'x') + " first-throw 0 -", 13,
                "row 2, column 3: 'x'"},
        BadText{"ShortRow", "......../" + std::string(Empty_Board.substr(10)) + " throw 0 t943", 9,
                "row 1, column 9: '/'"},
        BadText{"TenthRow", std::string(Empty_Board) + "/. first-throw 0 -", 90,
                "more than 9 rows"},
        BadText{"UnknownTurn", with_board_char(40, 'R') + " red 0 t943", 91,
                "the turn is first-throw"},
        BadText{"NegativeCaptures", with_board_char(40, 'R') + " first -1 t943", 97,
                "whole number"},
        BadText{"ThrowOffItsDie", with_board_char(40, 'R') + " first 0 t111", 99, "not on its die"},
        BadText{"ThrowShape", with_board_char(40, 'R') + " first 0 125", 99, "tABC"},
        BadText{"NoThrowAfterTheFirst", with_board_char(40, 'R') + " first 0 -", 99,
                "only a new game"},
        BadText{"ThrowBeforeTheFirst", std::string(Empty_Board) + " first-throw 0 t943", 105,
                "only a new game"},
        BadText{"StonesBeforeTheFirstStone", with_board_char(40, 'R') + " free 0 t943", 1,
                "no game reaches"},
        BadText{"OutcomeMissing",
                "RB......./B......../........./........./........./........./"
                "........./........./......... second 0 t514",
                104, "=L is missing"},
        BadText{"WrongOutcome",
                "RB......./B......../........./........./........./........./"
                "........./........./......... second 0 t514 =W",
                105, "gives the outcome =L"},
        BadText{"OutcomeOfAGameGoingOn", with_board_char(40, 'R') + Mid_Game_Fields + " =W", 104,
                "still has a free neighbour"},
        BadText{"FieldAfterTheOutcome",
                "RB......./B......../........./........./........./........./"
                "........./........./......... second 0 t514 =L x",
                108, "after the outcome"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
