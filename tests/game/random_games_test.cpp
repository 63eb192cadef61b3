// Many seeded random games, random legal stones and random throws, each
// move tried on copies first. After every move the position is consistent,
// the copy it was made from is untouched, refused moves change nothing, the
// legal cells are exactly the cells a stone may go on, and the move's script
// leaves the screen showing what the position holds.

#include "partie.h"
#include "screen_board.h"

#include <random>
#include <string>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// Every cell the position takes a stone on, tried one by one on copies;
// each refusal must leave its copy as it was.
BoardMask Angenommene_Zellen(const Position& p) {
    BoardMask angenommen = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            Position kopie = p;
            const PlaceResult ergebnis = kopie.place(Cell(k, r));
            if (ergebnis.ok())
                angenommen |= mask::of(Cell(k, r));
            else
                EXPECT_EQ(kopie, p) << "refused (" << k << "," << r << "): " << ergebnis.refusal;
        }
    return angenommen;
}

// The reason every kind of wrong input gets in this position, each tried on
// a copy that must stay unchanged.
void Falsche_Eingaben_Pruefen(const Position& p, std::mt19937& zufall) {
    auto unveraendert = [&p](Position& kopie, const char* was) {
        EXPECT_EQ(kopie, p) << was << " changed the position";
    };
    const Refusal vorbei = p.over() ? Refusal::GameOver : Refusal::None;
    {
        Position kopie = p;
        const Cell neben(std::uniform_int_distribution<int>(-1, 11)(zufall), 0);
        EXPECT_EQ(kopie.place(neben).refusal, vorbei != Refusal::None ? vorbei
                                              : p.Spieler()           ? Refusal::OffBoard
                                                                      : Refusal::NotPlayerTurn);
        unveraendert(kopie, "a stone off the board");
    }
    {
        Position kopie = p;
        EXPECT_EQ(kopie.throw_dice(Wurf(3, 2, 1)).refusal, vorbei != Refusal::None ? vorbei
                                                           : p.Spieler() ? Refusal::NotDiceTurn
                                                                         : Refusal::InvalidThrow);
        unveraendert(kopie, "an invalid throw");
    }
    if (p.Spieler() || p.over()) {
        Position kopie = p;
        EXPECT_EQ(kopie.throw_dice(Wurf(1, 3, 2)).refusal,
                  vorbei != Refusal::None ? vorbei : Refusal::NotDiceTurn);
        unveraendert(kopie, "a throw on the player's turn");
    }
}

// What the screen shows after a move that did not end the game.
void Anzeige_Pruefen(const Aufzeichnung& screen, const Bildschirmbrett& brett, const Position& p,
                     bool tysk) {
    const Counts c = p.counts();
    EXPECT_EQ(screen.Text(Label::Tamblor), std::to_string(c.rot_anz));
    EXPECT_EQ(screen.Text(Label::Stein_Anz), std::to_string(c.stein_anz));
    EXPECT_EQ(screen.Text(Label::Punkte), std::to_string(c.punkte));
    EXPECT_EQ(screen.Punkte, c.punkte);
    EXPECT_EQ(screen.Text(Label::Meldungen), Erwartete_Zeilen(p.turn(), tysk).meldungen);
    EXPECT_EQ(screen.Text(Label::Zug), Erwartete_Zeilen(p.turn(), tysk).zug);
    EXPECT_EQ(brett.Text(), Brett_Text(p));
    EXPECT_EQ(brett.Gefangen(), p.Gefangen());
}

struct Lauf {
    std::uint32_t seed;
    int partien;
};

std::ostream& operator<<(std::ostream& os, const Lauf& l) {
    return os << "seed " << l.seed << ", " << l.partien << " games";
}

class RandomGames : public ::testing::TestWithParam<Lauf> {};

TEST_P(RandomGames, KeepEveryPositionConsistentAndEveryScreenTrue) {
    const Lauf lauf = GetParam();
    std::mt19937 zufall(lauf.seed);
    Regeln regeln;
    regeln.Tysk = lauf.seed % 2 == 0;
    Aufzeichnung screen;
    Bildschirmbrett brett;
    brett.Verbinden(screen);
    // At the statistics window the final board and count are still shown.
    screen.on_statistics = [&] {
        const Position& ende = regeln.Partie();
        EXPECT_TRUE(ende.over());
        EXPECT_EQ(brett.Text(), Brett_Text(ende));
        EXPECT_EQ(screen.Text(Label::Tamblor), std::to_string(ende.counts().rot_anz));
        EXPECT_EQ(screen.Text(Label::Stein_Anz), std::to_string(ende.counts().stein_anz));
    };
    Abspielen(regeln.Neues_Spiel(), screen, regeln);
    std::array<int, 4> ergebnisse{};
    int zuege = 0;

    for (int partie = 0; partie < lauf.partien; ++partie) {
        Position p;
        ASSERT_EQ(regeln.Partie(), p);
        int zuege_dieser_partie = 0;
        while (!p.over()) {
            ASSERT_LT(++zuege_dieser_partie, 500) << "the game does not end";
            SCOPED_TRACE("game " + std::to_string(partie) + ", move " +
                         std::to_string(zuege_dieser_partie) + ", " + Turnname(p.turn()));
            ASSERT_EQ(p.why_not_ok(), "");

            // The legal cells are exactly the cells a stone is taken on.
            ASSERT_EQ(Zellen(p.legal_cells()), Zellen(Angenommene_Zellen(p)))
                << ::testing::PrintToString(p);
            Falsche_Eingaben_Pruefen(p, zufall);

            // The move, on a copy of the position before it.
            const Position vorher = p;
            Position danach = p;
            Script script;
            int gefangen = 0;
            if (p.Spieler()) {
                const BoardMask frei = p.legal_cells();
                ASSERT_NE(mask::count(frei), 0);
                const Cell c = mask::nth(
                    frei, std::uniform_int_distribution<int>(0, mask::count(frei) - 1)(zufall));
                const PlaceResult r = danach.place(c);
                ASSERT_TRUE(r.ok()) << c << ": " << r.refusal;
                EXPECT_TRUE(danach.Rot(c));
                EXPECT_EQ(r.counts, danach.counts());
                gefangen = r.captures().size;
                script = regeln.Setzen(c);
            } else {
                std::uniform_int_distribution<int> flaeche(1, 6);
                const int f1 = flaeche(zufall), f2 = flaeche(zufall), f3 = flaeche(zufall);
                const Throw w = Throw::from_faces(f1, f2, f3);
                const ThrowResult r = danach.throw_dice(w);
                ASSERT_TRUE(r.ok()) << w << ": " << r.refusal;
                EXPECT_EQ(danach.last_throw(), w);
                EXPECT_EQ(r.counts, danach.counts());
                gefangen = r.captures().size;
                script = regeln.Wuerfeln(w);
            }
            EXPECT_EQ(p, vorher) << "the copy the move was made from changed";
            EXPECT_EQ(danach.why_not_ok(), "");
            EXPECT_EQ(danach.Gefangen(), vorher.Gefangen() + gefangen);
            EXPECT_EQ(mask::count(danach.red() & vorher.red()), mask::count(vorher.red()))
                << "a red stone disappeared";
            EXPECT_EQ(regeln.Partie(), danach) << "the rules played a different move";

            // The script played onto the screen.
            Abspielen(script, screen, regeln);
            ++zuege;
            p = danach;
            if (!p.over()) {
                ASSERT_EQ(regeln.Partie(), p);
                Anzeige_Pruefen(screen, brett, p, regeln.Tysk);
            }
        }
        ++ergebnisse[static_cast<std::size_t>(p.outcome())];
        EXPECT_EQ(Zellen(p.legal_cells()), std::vector<Cell>{});
        Falsche_Eingaben_Pruefen(p, zufall);

        // The game-ending script booked it and started the next game.
        EXPECT_EQ(screen.gewonnene_partien, ergebnisse[static_cast<std::size_t>(Outcome::Won)]);
        EXPECT_EQ(screen.verlorene_partien, ergebnisse[static_cast<std::size_t>(Outcome::Lost)]);
        EXPECT_EQ(screen.remis_partien, ergebnisse[static_cast<std::size_t>(Outcome::Drawn)]);
        EXPECT_EQ(screen.statistik, partie + 1);
        EXPECT_EQ(screen.Punkte, p.counts().punkte);
        EXPECT_EQ(regeln.Partie(), Position());
        EXPECT_EQ(brett.Anzahl('.'), 81);
        EXPECT_EQ(screen.Text(Label::Meldungen),
                  Erwartete_Zeilen(Turn::FirstThrow, regeln.Tysk).meldungen);
    }
    EXPECT_EQ(ergebnisse[static_cast<std::size_t>(Outcome::None)], 0);
    RecordProperty("moves", zuege);
    RecordProperty("won", ergebnisse[static_cast<std::size_t>(Outcome::Won)]);
}

INSTANTIATE_TEST_SUITE_P(Properties, RandomGames,
                         ::testing::Values(Lauf{1, 100}, Lauf{2, 100}, Lauf{12345, 100},
                                           Lauf{987654321, 100}, Lauf{4242, 100}),
                         [](const auto& info) { return "Seed" + std::to_string(info.param.seed); });

} // namespace
