// The record line of a game: written from the moves, read back into the
// same record, checked by replaying it; a damaged line names its token.

#include "game/game_record.h"

#include "game/seeds.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>

using namespace tamblor;

namespace {

// A seeded game of random legal stones, recorded as the game object will
// record it: every throw and stone as it is made, the outcome at the end.
GameRecord random_game(std::uint64_t seed) {
    // Stones and throws draw from separate generators, each seeded from the one test seed through
    // derive_seed with its own second argument.
    std::mt19937_64 random(derive_seed(seed, 1));
    ClockRandom dice(derive_seed(seed, 2));
    GameRecord record;
    Position p;
    // Whatever p.Spieler() reports chooses the move: a stone when true, a throw otherwise. The
    // loop stops once the position reports the game over.
    while (!p.over()) {
        if (p.Spieler()) {
            const BoardMask legal = p.legal_cells();
            // The index runs from 0 to one less than the number of legal cells, and mask::nth
            // turns it into one of those cells. So every pick is a legal cell, and each legal cell
            // is equally likely.
            const Cell c = mask::nth(
                legal, std::uniform_int_distribution<int>(0, mask::count(legal) - 1)(random));
            // Each move goes into the record right after the position plays it, in the same order.
            // Replaying the record therefore walks the same path.
            p.place(c);
            record.placed(c);
        } else {
            const Throw t = Wurf_Neu(dice);
            p.throw_dice(t);
            record.thrown(t);
        }
    }
    // Outcome and counts are copied from the final position; the round-trip test replays the moves
    // and compares against this outcome.
    record.outcome = p.outcome();
    record.counts = p.counts();
    return record;
}

// For each of 200 seeded games, the written line must parse back to an equal record. Replaying
// that record must then reach a position with the recorded outcome.
TEST(GameRecord, WrittenGamesReadBackAndReplayToTheirOutcome) {
    for (std::uint64_t seed = 0; seed < 200; ++seed) {
        const GameRecord record = random_game(seed);
        const std::string line = record.to_line();
        const auto back = GameRecord::parse_line(line);
        ASSERT_TRUE(std::holds_alternative<GameRecord>(back)) << line;
        EXPECT_EQ(std::get<GameRecord>(back), record) << line;
        const auto end = record.replay();
        // gtest evaluates the streamed message only when the assertion fails. So std::get of the
        // RecordError is reached only when the replay did not produce a Position.
        ASSERT_TRUE(std::holds_alternative<Position>(end))
            << line << ": " << std::get<RecordError>(end).message;
        EXPECT_EQ(std::get<Position>(end).outcome(), record.outcome);
    }
}

// The finished token writes only the first two count fields: counts {3, 17, -14} end the line as
// "=L:3:17". After clear(), the line holds the outcome token alone.
TEST(GameRecord, LineHasTheAgreedShape) {
    GameRecord r;
    r.thrown(Throw{1, 5, 3});
    r.placed(Cell(5, 7));
    r.placed(Cell(5, 6));
    EXPECT_EQ(r.to_line(), "t153 r57 r56");
    EXPECT_EQ(r.finished(Outcome::Lost, {3, 17, -14}), "t153 r57 r56 =L:3:17");
    r.clear();
    EXPECT_EQ(r.finished(Outcome::Drawn, {0, 0, 0}), "=D:0:0");
    EXPECT_EQ(outcome_token(Outcome::Won, {23, 17, 6}), "=W:23:17");
    EXPECT_EQ(outcome_token(Outcome::Drawn, {9, 9, 0}), "=D:9:9");
}

// A damaged line, the token the error must name and a piece of text its message must contain.
struct Damage {
    const char* name;
    std::string line;
    std::string token; // empty: the line is cut short
    const char* in_message;
};

// Gives gtest a readable form of each case: its name and the quoted line.
void PrintTo(const Damage& d, std::ostream* os) {
    *os << d.name << " \"" << d.line << "\"";
}

class DamagedRecordLine : public testing::TestWithParam<Damage> {};

// Read and replay in one: what a reader of a record file meets.
TEST_P(DamagedRecordLine, NamesTheTokenAtFault) {
    const Damage& d = GetParam();
    const auto parsed = GameRecord::parse_line(d.line);
    // Lines that parse are replayed, and the replay's error is taken. If the replay succeeds
    // instead, std::get throws, and gtest reports the test as failed.
    const RecordError e = std::holds_alternative<RecordError>(parsed)
                              ? std::get<RecordError>(parsed)
                              : std::get<RecordError>(std::get<GameRecord>(parsed).replay());
    EXPECT_EQ(e.token, d.token) << e.message;
    // Only a part of the message is checked, so its wording around that part may change.
    EXPECT_NE(e.message.find(d.in_message), std::string::npos) << e.message;
}

// Each case is caught either while reading or while replaying. The test does not care which, only
// that the right token is named.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecordLine,
    testing::Values(Damage{"Empty", "", "", "without an outcome"},
                    Damage{"NoOutcome", "t153 r11 r12", "", "without an outcome"},
                    Damage{"ThrowDigits", "t15x r11", "t15x", "three digits"},
                    Damage{"ThrowLength", "t1534 r11", "t1534", "three digits"},
                    Damage{"StoneDigits", "t153 r1", "r1", "two digits"},
                    Damage{"UnknownToken", "t153 q11 =L:0:0", "q11", "not a move"},
                    Damage{"OutcomeLetter", "t153 =X:1:2", "=X:1:2", "W, L or D"},
                    Damage{"OutcomeShape", "t153 =W12", "=W12", "=W:RED:BLUE"},
                    Damage{"OutcomeSign", "t153 =W:-1:2", "=W:-1:2", "whole numbers"},
                    Damage{"OutcomeHuge", "t153 =W:99999999999:2", "=W:99999999999:2",
                           "whole numbers"},
                    Damage{"TokenAfterOutcome", "t153 =L:0:0 t111", "t111", "after the outcome"},
                    Damage{"ThrowOffItsDie", "t111 r11 r12 =L:0:0", "t111", "not on its die"},
                    Damage{"StoneFarFromRed", "t153 r11 r99 =L:0:0", "r99", "next to a red"},
                    Damage{"StoneOffTheBoard", "t153 r00 =L:0:0", "r00", "off the board"},
                    Damage{"StoneBeforeThrow", "r11 =L:0:0", "r11", "dice are to throw"},
                    Damage{"NotOverYet", "t153 r11 r12 =L:2:3", "=L:2:3", "not over"}),
    [](const auto& info) { return std::string(info.param.name); });

// Raising the recorded red score by one makes the record disagree with its own moves. The message
// must name the outcome token the moves really give, built from the values before the change.
TEST(GameRecord, ReplayNamesTheOutcomeTheMovesGive) {
    GameRecord r = random_game(5);
    const std::string truth = outcome_token(r.outcome, r.counts);
    r.counts.red_score += 1;
    const RecordError e = std::get<RecordError>(r.replay());
    EXPECT_EQ(e.message, "the replayed outcome is " + truth);
}

// The extra throw is named in record form: Throw{1, 3, 2} becomes "t132".
TEST(GameRecord, MovesAfterTheEndAreRefused) {
    GameRecord r = random_game(6);
    r.moves.push_back(Throw{1, 3, 2});
    const RecordError e = std::get<RecordError>(r.replay());
    EXPECT_EQ(e.token, "t132");
    EXPECT_EQ(e.message, "the game was already over");
}

// ------------------------------------------------------------ the log line

TEST(GamesLogLine, TimeStampIsUtcIso8601) {
    using namespace std::chrono;
    // 2026-12-13 14:05:09 UTC
    const system_clock::time_point when{seconds{1797170709}};
    // The stamp is a date, 'T', a time and 'Z'. log_line joins the stamp, a space and the record
    // line, adding " demo" when flagged.
    EXPECT_EQ(log_time_stamp(when), "2026-12-13T14:05:09Z");
    const GameRecord r = random_game(7);
    EXPECT_EQ(log_line(when, r.to_line(), false), "2026-12-13T14:05:09Z " + r.to_line());
    EXPECT_EQ(log_line(when, r.to_line(), true), "2026-12-13T14:05:09Z " + r.to_line() + " demo");
}

TEST(GamesLogLine, ReadsBackTheStampTheRecordAndTheDemoMark) {
    const GameRecord r = random_game(8);
    for (const bool demo : {false, true}) {
        // The current time is used because reading back must work for any stamp, not only the
        // fixed one above.
        const std::string line = log_line(std::chrono::system_clock::now(), r.to_line(), demo);
        const auto back = parse_log_line(line);
        ASSERT_TRUE(std::holds_alternative<LoggedGame>(back)) << line;
        const LoggedGame& g = std::get<LoggedGame>(back);
        EXPECT_EQ(g.record, r);
        EXPECT_EQ(g.demo, demo);
        // The stamp is the first 20 characters of a log line, the length of the form shown in the
        // test above.
        EXPECT_EQ(g.time_stamp, line.substr(0, 20));
    }
    // A plain record line is a log line without a stamp.
    const auto plain = parse_log_line(r.to_line());
    ASSERT_TRUE(std::holds_alternative<LoggedGame>(plain));
    // A line with no stamp still reads back, with an empty stamp.
    EXPECT_EQ(std::get<LoggedGame>(plain).time_stamp, "");
}

// Each line must be refused with the token at fault. A blank in place of 'T' leaves only the date
// as a token, a one-digit second spoils the stamp, and a doubled or cut-short mark is named as it
// stands.
TEST(GamesLogLine, DamagedStampOrMarkIsNamed) {
    const struct {
        std::string line;
        std::string token;
    } cases[] = {
        {"2026-12-13 14:05:09Z t153 =L:0:0", "2026-12-13"},
        {"2026-12-13T14:05:0Z t153 =L:0:0", "2026-12-13T14:05:0Z"},
        {"2026-12-13T14:05:09Z t153 =L:0:0 demo demo", "demo"},
        {"2026-12-13T14:05:09Z t153 =L:0:0 dem", "dem"},
    };
    for (const auto& c : cases) {
        const auto parsed = parse_log_line(c.line);
        ASSERT_TRUE(std::holds_alternative<RecordError>(parsed)) << c.line;
        EXPECT_EQ(std::get<RecordError>(parsed).token, c.token) << c.line;
    }
}

} // namespace
