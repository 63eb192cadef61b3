// Many seeded random games, random legal stones and random throws, each
// move tried on copies first. After every move the position is consistent,
// the copy it was made from is untouched, refused moves change nothing, the
// legal cells are exactly the cells a stone may go on, and the game object's
// steps leave the screen showing what the position holds.

#include "game_fixture.h"
#include "screen_board.h"

#include <random>
#include <string>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// Every cell the position takes a stone on, tried one by one on copies;
// each refusal must leave its copy as it was.
BoardMask accepted_cells(const Position& p) {
    BoardMask accepted = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            Position trial = p;
            const PlaceResult result = trial.place(Cell(k, r));
            if (result.ok())
                accepted |= mask::of(Cell(k, r));
            else
                EXPECT_EQ(trial, p) << "refused (" << k << "," << r << "): " << result.refusal;
        }
    return accepted;
}

// The reason every kind of wrong input gets in this position, each tried on
// a copy that must stay unchanged.
void check_wrong_inputs(const Position& p, std::mt19937& random_source) {
    auto expect_unchanged = [&p](Position& trial, const char* was) {
        EXPECT_EQ(trial, p) << was << " changed the position";
    };
    const Refusal over = p.over() ? Refusal::GameOver : Refusal::None;
    {
        Position trial = p;
        const Cell secondary(std::uniform_int_distribution<int>(-1, 11)(random_source), 0);
        EXPECT_EQ(trial.place(secondary).refusal, over != Refusal::None ? over
                                                  : p.Spieler()         ? Refusal::OffBoard
                                                                        : Refusal::NotPlayerTurn);
        expect_unchanged(trial, "a stone off the board");
    }
    {
        Position trial = p;
        EXPECT_EQ(trial.throw_dice(throw_of(3, 2, 1)).refusal, over != Refusal::None ? over
                                                               : p.Spieler()
                                                                   ? Refusal::NotDiceTurn
                                                                   : Refusal::InvalidThrow);
        expect_unchanged(trial, "an invalid throw");
    }
    if (p.Spieler() || p.over()) {
        Position trial = p;
        EXPECT_EQ(trial.throw_dice(throw_of(1, 3, 2)).refusal,
                  over != Refusal::None ? over : Refusal::NotDiceTurn);
        expect_unchanged(trial, "a throw on the player's turn");
    }
}

// What the screen shows after a move that did not end the game.
void check_screen(const GameHarness& run, const ScreenBoard& board, const Position& p,
                  bool german) {
    const RecordingScreen& screen = run.screen;
    const Counts c = p.counts();
    EXPECT_EQ(screen.text(Label::lbl_Tamblor), std::to_string(c.red_score));
    EXPECT_EQ(screen.text(Label::lbl_Stein_Anz), std::to_string(c.blue_stones));
    EXPECT_EQ(screen.text(Label::lbl_Punkte), std::to_string(c.points));
    EXPECT_EQ(run.record().Punkte, c.points);
    EXPECT_EQ(screen.text(Label::lbl_Meldungen), expected_captions(p.turn(), german).messages);
    EXPECT_EQ(screen.text(Label::lbl_Zug), expected_captions(p.turn(), german).player_move);
    EXPECT_EQ(board.text(), board_text(p));
    EXPECT_EQ(board.Gefangen(), p.Gefangen());
}

struct SeedRun {
    std::uint32_t seed;
    int games;
};

std::ostream& operator<<(std::ostream& os, const SeedRun& l) {
    return os << "seed " << l.seed << ", " << l.games << " games";
}

class RandomGames : public ::testing::TestWithParam<SeedRun> {};

TEST_P(RandomGames, KeepEveryPositionConsistentAndEveryScreenTrue) {
    const SeedRun run = GetParam();
    std::mt19937 random_source(run.seed);
    GameHarness h;
    h.set_language(run.seed % 2 == 0);
    GameObject& object = h.object;
    RecordingScreen& screen = h.screen;
    ScreenBoard board;
    board.follow(screen);
    // At the statistics window the final board and count are still shown.
    screen.on_statistics = [&] {
        const Position& end = object.game();
        EXPECT_TRUE(end.over());
        EXPECT_EQ(board.text(), board_text(end));
        EXPECT_EQ(screen.text(Label::lbl_Tamblor), std::to_string(end.counts().red_score));
        EXPECT_EQ(screen.text(Label::lbl_Stein_Anz), std::to_string(end.counts().blue_stones));
    };
    h.run(command::NewGame{});
    std::array<int, 4> results{};
    int moves = 0;

    for (int game_no = 0; game_no < run.games; ++game_no) {
        Position p;
        ASSERT_EQ(object.game(), p);
        int moves_this_game = 0;
        while (!p.over()) {
            ASSERT_LT(++moves_this_game, 500) << "the game does not end";
            SCOPED_TRACE("game " + std::to_string(game_no) + ", move " +
                         std::to_string(moves_this_game) + ", " + describe_turn(p.turn()));
            ASSERT_EQ(p.why_not_ok(), "");

            // The legal cells are exactly the cells a stone is taken on.
            ASSERT_EQ(cells_in(p.legal_cells()), cells_in(accepted_cells(p)))
                << ::testing::PrintToString(p);
            check_wrong_inputs(p, random_source);

            // The move, on a copy of the position before it.
            const Position before = p;
            Position afterwards = p;
            Command move;
            int captured = 0;
            if (p.Spieler()) {
                const BoardMask usable = p.legal_cells();
                ASSERT_NE(mask::count(usable), 0);
                const Cell c = mask::nth(usable, std::uniform_int_distribution<int>(
                                                     0, mask::count(usable) - 1)(random_source));
                const PlaceResult r = afterwards.place(c);
                ASSERT_TRUE(r.ok()) << c << ": " << r.refusal;
                EXPECT_TRUE(afterwards.Rot(c));
                EXPECT_EQ(r.counts, afterwards.counts());
                captured = r.captures().size;
                move = command::PlaceStone{c};
            } else {
                std::uniform_int_distribution<int> surface(1, 6);
                const int f1 = surface(random_source), f2 = surface(random_source),
                          f3 = surface(random_source);
                const Throw w = Throw::from_faces(f1, f2, f3);
                const ThrowResult r = afterwards.throw_dice(w);
                ASSERT_TRUE(r.ok()) << w << ": " << r.refusal;
                EXPECT_EQ(afterwards.last_throw(), w);
                EXPECT_EQ(r.counts, afterwards.counts());
                captured = r.captures().size;
                h.dice.queue_faces(f1, f2, f3);
                move = command::ThrowDice{};
            }
            EXPECT_EQ(p, before) << "the copy the move was made from changed";
            EXPECT_EQ(afterwards.why_not_ok(), "");
            EXPECT_EQ(afterwards.Gefangen(), before.Gefangen() + captured);
            EXPECT_EQ(mask::count(afterwards.red() & before.red()), mask::count(before.red()))
                << "a red stone disappeared";
            // The game object plays it and the screen shows it.
            const bool ends = afterwards.over();
            h.run(move);
            if (!ends) {
                EXPECT_EQ(object.game(), afterwards) << "the game object played a different move";
            }
            ++moves;
            p = afterwards;
            if (!p.over()) {
                ASSERT_EQ(object.game(), p);
                check_screen(h, board, p, object.german());
            }
        }
        ++results[static_cast<std::size_t>(p.outcome())];
        EXPECT_EQ(cells_in(p.legal_cells()), std::vector<Cell>{});
        check_wrong_inputs(p, random_source);

        // The game-ending script booked it and started the next game.
        const Record& record = object.record();
        EXPECT_EQ(record.gewonnene_partien, results[static_cast<std::size_t>(Outcome::Won)]);
        EXPECT_EQ(record.verlorene_partien, results[static_cast<std::size_t>(Outcome::Lost)]);
        EXPECT_EQ(record.remis_partien, results[static_cast<std::size_t>(Outcome::Drawn)]);
        EXPECT_EQ(screen.statistics, game_no + 1);
        EXPECT_EQ(record.Punkte, p.counts().points);
        EXPECT_EQ(object.game(), Position());
        EXPECT_EQ(board.count_of('.'), 81);
        EXPECT_EQ(screen.text(Label::lbl_Meldungen),
                  expected_captions(Turn::FirstThrow, object.german()).messages);
    }
    EXPECT_EQ(results[static_cast<std::size_t>(Outcome::None)], 0);
    RecordProperty("moves", moves);
    RecordProperty("won", results[static_cast<std::size_t>(Outcome::Won)]);
}

INSTANTIATE_TEST_SUITE_P(Properties, RandomGames,
                         ::testing::Values(SeedRun{1, 100}, SeedRun{2, 100}, SeedRun{12345, 100},
                                           SeedRun{987654321, 100}, SeedRun{4242, 100}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

} // namespace
