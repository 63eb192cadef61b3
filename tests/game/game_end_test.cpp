// Counting and the end of a game: the score labels, when a game is over, how
// the result is booked and announced, the result windows, and the new game
// that follows.

#include "partie.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using Texte = std::vector<std::string>;

class GameEnd : public Partie_Test {};

// ---------------------------------------------------------------- counting

TEST_F(GameEnd, CountAddsCapturesToRedAndShowsPointsRedAndBlueInThatOrder) {
    // clang-format off
    const auto zelle = Stellung({
        "R R R R . . . . .",
        "R R R R . . . . .",
        "R R R r . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        "B B B B B B B B B",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::FirstDraw, 3);
    // clang-format on
    ASSERT_TRUE(zelle.has_value());
    Position p = Partie();
    EXPECT_EQ(p.place(*zelle).counts, (Counts{15, 9, 6}));
    screen.Vergessen();
    Druecken(*zelle);
    EXPECT_EQ(Partie().counts(), (Counts{15, 9, 6}));
    EXPECT_FALSE(Partie().over());
    EXPECT_EQ(screen.ablauf,
              (Texte{"stone 4,3 red", "points 6", "lbl_Punkte=6", "lbl_Tamblor=15",
                     "lbl_Stein_Anz=9", "lbl_Meldungen=Sie müssen ziehen", "lbl_Zug=Zweiter Zug"}));
}

TEST_F(GameEnd, MoreBlueThanRedGivesNegativePointsWithAPlainMinusSign) {
    // clang-format off
    Stellung({
        "R . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . B B B B B",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw);
    // clang-format on
    Druecken(2, 1);
    EXPECT_EQ(Partie().counts(), (Counts{2, 5, -3}));
    EXPECT_EQ(screen.Punkte, -3);
    EXPECT_EQ(screen.Text(Label::Punkte), "-3");
    EXPECT_EQ(screen.Text(Label::Tamblor), "2");
    EXPECT_EQ(screen.Text(Label::Stein_Anz), "5");
}

// ---------------------------------------------------------------- end or not

struct Endfall {
    const char* name;
    Brettbild bild; // 'r' marks the red stone the last press places
    bool ende;
};

std::ostream& operator<<(std::ostream& os, const Endfall& f) {
    return os << f.name;
}

class EndCheck : public Partie_Mit<Endfall> {};

// The game is over when no red stone has an empty orthogonal neighbour on
// the board. The press is the game's first stone when no other red stands.
TEST_P(EndCheck, EndsExactlyWhenNoRedStoneHasAFreeNeighbour) {
    const auto& f = GetParam();
    const Brettinhalt b = Brett_Lesen(f.bild);
    ASSERT_TRUE(b.zug.has_value());
    Stellung(f.bild, b.rot == 0 ? Turn::FreeDraw : Turn::FirstDraw);

    Position p = Partie();
    const PlaceResult r = p.place(*b.zug);
    ASSERT_TRUE(r.ok()) << r.refusal;
    EXPECT_EQ(r.outcome != Outcome::None, f.ende);
    EXPECT_EQ(p.over(), f.ende);
    EXPECT_EQ(p.red_can_move(), !f.ende);
    EXPECT_EQ(p.legal_cells() == 0, f.ende);
    EXPECT_EQ(p.why_not_ok(), "");

    Druecken(*b.zug);
    EXPECT_EQ(screen.statistik, f.ende ? 1 : 0);
    EXPECT_EQ(screen.gewonnene_partien + screen.verlorene_partien + screen.remis_partien,
              f.ende ? 1 : 0);
    EXPECT_EQ(Partie(), f.ende ? Position() : p) << "a new game follows the end";
}

// clang-format off
const Endfall Endfaelle[] = {
    {"CornerRedWithBothNeighboursTaken", {
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"CornerRedWithOneNeighbourFree", {
        "r B . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, false},
    {"BottomRightCornerRedEnclosed", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . B",
        ". . . . . . . B r"}, true},
    {"EdgeRedWithItsThreeNeighboursTaken", {
        ". . . B r B . . .",
        ". . . . B . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"RedWithOnlyDiagonalCellsFree", {
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . B . . . .",
        ". . . B r B . . .",
        ". . . . B . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"BlueWithFreeNeighboursDoesNotKeepTheGameGoing", {
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . B . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"RedGroupWithOneFreeCellAtTheFarEnd", {
        "r R R R R R R R R",
        "B B B B B B B B .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, false},
    {"RedGroupShutInByItsLastStone", {
        "R R R R R R R R r",
        "B B B B B B B B B",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . ."}, true},
    {"EmptyTrapNextToRedKeepsTheGameGoing", {
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B r B B B B",
        "B B B B R B B B B",
        "B B B R . R B B B",
        "B B B B R B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B"}, false},
    {"FullBoard", {
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B R B B B B",
        "B B B R r R B B B",
        "B B B B R B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B",
        "B B B B B B B B B"}, true},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(GameEnd, EndCheck, ::testing::ValuesIn(Endfaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// A game that has ended takes no move until a new one starts.
TEST(GameOver, RefusesEveryMoveAndKeepsThePosition) {
    // clang-format off
    const Brettinhalt b = Brett_Lesen({
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    });
    // clang-format on
    Position p = *Position::set_up(b.rot, b.blau, Turn::FreeDraw);
    ASSERT_EQ(p.place(*b.zug).outcome, Outcome::Lost);
    const Position ende = p;
    EXPECT_EQ(p.place(Cell(5, 5)).refusal, Refusal::GameOver);
    EXPECT_EQ(p.throw_dice(Wurf(1, 3, 2)).refusal, Refusal::GameOver);
    EXPECT_EQ(p, ende);
    EXPECT_EQ(p.outcome(), Outcome::Lost);
    EXPECT_EQ(p.why_not_ok(), "");
}

// ---------------------------------------------------------------- outcome

struct Ergebnisfall {
    const char* name;
    int gefangen; // red: 2 stones + this; blue: 3 stones
    Outcome ergebnis;
    int Aufzeichnung::*zaehler;
    const char* deutsch;
    const char* englisch;
};

std::ostream& operator<<(std::ostream& os, const Ergebnisfall& f) {
    return os << f.name;
}

class Result : public Partie_Mit<std::tuple<Ergebnisfall, bool>> {};

TEST_P(Result, IsBookedOnceAndAnnouncedInTheCurrentLanguage) {
    const auto& [f, tysk] = GetParam();
    if (!tysk)
        Sprache(false);
    // clang-format off
    const auto zelle = Stellung({
        "R B . . . . . . .",
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw, f.gefangen);
    // clang-format on
    ASSERT_TRUE(zelle.has_value());
    screen.gewonnene_partien = 10;
    screen.verlorene_partien = 20;
    screen.remis_partien = 30;
    const std::string meldung = tysk ? f.deutsch : f.englisch;
    const int gebucht = screen.*f.zaehler + 1;
    int gesehen = 0;
    screen.on_statistics = [&] {
        ++gesehen;
        EXPECT_EQ(screen.Text(Label::Meldungen), meldung) << "the result stays on screen";
        EXPECT_EQ(screen.Text(Label::Zug), "");
        EXPECT_EQ(regeln.Zug_Text(), meldung);
        EXPECT_EQ(screen.*f.zaehler, gebucht) << "booked before the statistics window shows";
        EXPECT_EQ(Partie().outcome(), f.ergebnis) << "the final board is still there";
    };
    screen.Vergessen();

    const Script s = Druecken(*zelle);

    EXPECT_EQ(gesehen, 1);
    EXPECT_EQ(screen.gewonnene_partien + screen.verlorene_partien + screen.remis_partien, 61);
    EXPECT_EQ(screen.*f.zaehler, gebucht);
    const int rot = 2 + f.gefangen;
    const Texte bis_zum_neuen_spiel(screen.ablauf.begin(),
                                    screen.ablauf.begin() +
                                        std::min<std::size_t>(10, screen.ablauf.size()));
    EXPECT_EQ(bis_zum_neuen_spiel, (Texte{
                                       "stone 1,2 red",
                                       "points " + std::to_string(rot - 3),
                                       "lbl_Punkte=" + std::to_string(rot - 3),
                                       "lbl_Tamblor=" + std::to_string(rot),
                                       "lbl_Stein_Anz=3",
                                       std::string("booked ") + Ergebnisname(f.ergebnis),
                                       "lbl_Meldungen=" + meldung,
                                       "lbl_Zug=",
                                       "statistics",
                                       "cls",
                                   }))
        << "no stake, so no settlement before the new game";
    EXPECT_EQ(s.back().kind, Step::Kind::NewGame);
}

const Ergebnisfall Ergebnisse[] = {
    {"Won", 2, Outcome::Won, &Aufzeichnung::gewonnene_partien, "Sie haben gewonnen", "You win"},
    {"Lost", 0, Outcome::Lost, &Aufzeichnung::verlorene_partien, "Sie haben verloren!",
     "You lost !"},
    {"Drawn", 1, Outcome::Drawn, &Aufzeichnung::remis_partien, "unendschieden!", "remis!"},
};

INSTANTIATE_TEST_SUITE_P(GameEnd, Result,
                         ::testing::Combine(::testing::ValuesIn(Ergebnisse), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Sprachname(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- stake

class Settlement : public Partie_Mit<int> {};

// Every game-ending script asks for the settlement after the statistics
// window; the screen settles only when a stake is set, while the outcome is
// still known.
TEST_P(Settlement, FollowsTheStatisticsWindowOnlyWhenAStakeIsSet) {
    const int einsatz = GetParam();
    // clang-format off
    const auto zelle = Stellung({
        "R B . . . . . . .",
        "r B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw, 2);
    // clang-format on
    ASSERT_TRUE(zelle.has_value());
    screen.einsatz = einsatz;
    screen.on_settlement = [&] {
        EXPECT_EQ(screen.statistik, 1);
        EXPECT_EQ(Partie().outcome(), Outcome::Won) << "the outcome is still known";
        EXPECT_EQ(screen.gewonnene_partien, 1);
        EXPECT_EQ(screen.cls, 0) << "the new game comes after the settlement";
    };
    screen.Vergessen();
    const Script s = Druecken(*zelle);

    const auto arten = Arten(s);
    const auto statistik = std::find(arten.begin(), arten.end(), Step::Kind::Statistics);
    ASSERT_NE(statistik, arten.end());
    ASSERT_NE(statistik + 1, arten.end());
    EXPECT_EQ(*(statistik + 1), Step::Kind::Settle);
    EXPECT_EQ(screen.statistik, 1);
    EXPECT_EQ(screen.abrechnung, einsatz > 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(GameEnd, Settlement, ::testing::Values(0, 10, 1, 5000, -10),
                         [](const auto& info) { return "Stake" + Zahlname(info.param); });

// ---------------------------------------------------------------- in play

// A red stone in the top left corner with (2,1) blue; throw (1, 9, 2) puts
// blue on (1,9) (1,2) (9,1) (9,2) (2,1) (2,9), so the corner is shut in.
// clang-format off
const Brettbild Ecke_Halb_Zu = {
    "R B . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
    ". . . . . . . . .",
};
// clang-format on

TEST_F(GameEnd, GameEndingThrowBooksTheResultThenStartsANewGame) {
    Stellung(Ecke_Halb_Zu, Turn::Throw);
    screen.einsatz = 20;
    screen.on_statistics = [&] {
        EXPECT_EQ(mask::count(Partie().blue()), 6) << "the final board is still there";
        EXPECT_EQ(screen.cls, 0);
    };
    Position p = Partie();
    const ThrowResult r = p.throw_dice(Wurf(1, 9, 2));
    EXPECT_TRUE(r.checked);
    EXPECT_EQ(r.outcome, Outcome::Lost);
    EXPECT_EQ(r.counts, (Counts{1, 6, -5}));

    screen.Vergessen();
    Werfen(1, 9, 2);
    EXPECT_EQ(screen.verlorene_partien, 1);
    EXPECT_EQ(screen.statistik, 1);
    EXPECT_EQ(screen.abrechnung, 1);
    EXPECT_EQ(screen.Texte(Label::Meldungen),
              (Texte{"Sie haben verloren!", "", "Würfeln Sie endlich"}));
    EXPECT_EQ(screen.Texte(Label::Zug), (Texte{"", "", ""}));
    // The new game comes after the result windows.
    const auto statistik = std::find(screen.ablauf.begin(), screen.ablauf.end(), "statistics");
    const auto abrechnung = std::find(screen.ablauf.begin(), screen.ablauf.end(), "settlement");
    const auto cls = std::find(screen.ablauf.begin(), screen.ablauf.end(), "cls");
    EXPECT_LT(statistik, abrechnung);
    EXPECT_LT(abrechnung, cls);
    EXPECT_NE(cls, screen.ablauf.end());
    // A fresh game with the dice to throw; the points keep their last value.
    EXPECT_EQ(Partie(), Position());
    EXPECT_EQ(screen.Punkte, 1 - 6);
    EXPECT_EQ(screen.Text(Label::Punkte), "");
    EXPECT_TRUE(screen.geld_menue);
}

TEST_F(GameEnd, GameEndingThrowInEnglishWithEarlierCapturesIsAWin) {
    Sprache(false);
    Stellung(Ecke_Halb_Zu, Turn::Throw, 10);
    screen.Vergessen();
    Werfen(1, 9, 2);
    EXPECT_EQ(screen.gewonnene_partien, 1);
    EXPECT_EQ(screen.Texte(Label::Meldungen), (Texte{"You win", "", "Play dice"}));
    EXPECT_EQ(screen.Punkte, 11 - 6);
}

// The first draw of a game can end it at once.
TEST_F(GameEnd, GameCanEndOnTheFirstDrawOfAGame) {
    Werfen(2, 1, 3); // blue on (2,1) (2,3) (1,2) (1,3) (3,2) (3,1)
    screen.Vergessen();
    Druecken(1, 1);
    EXPECT_EQ(screen.steine, (Steine{Rot(1, 1)}));
    EXPECT_EQ(screen.verlorene_partien, 1);
    EXPECT_EQ(screen.statistik, 1);
    EXPECT_EQ(screen.abrechnung, 0);
    EXPECT_EQ(screen.Texte(Label::Meldungen),
              (Texte{"Sie haben verloren!", "", "Würfeln Sie endlich"}));
    EXPECT_EQ(Partie(), Position());
    EXPECT_EQ(screen.Punkte, 1 - 6);
}

// The second draw can end it too; here the count is even.
TEST_F(GameEnd, GameCanEndOnTheSecondDrawAsADraw) {
    Sprache(false);
    // clang-format off
    Stellung({
        "R B . . . . . . .",
        ". B . . . . . . .",
        "B . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::SecondDraw, 1);
    // clang-format on
    screen.Vergessen();
    Druecken(1, 2);
    EXPECT_EQ(screen.remis_partien, 1);
    EXPECT_EQ(screen.gewonnene_partien + screen.verlorene_partien, 0);
    EXPECT_EQ(screen.Texte(Label::Meldungen), (Texte{"remis!", "", "Play dice"}));
    EXPECT_EQ(screen.Punkte, 0);
    EXPECT_EQ(Partie().turn(), Turn::FirstThrow);
}

TEST_F(GameEnd, FirstDrawThatLeavesAFreeNeighbourDoesNotEndTheGame) {
    Werfen(2, 1, 3);
    const Script s = Druecken(4, 4);
    EXPECT_FALSE(Enthaelt(s, Step::Kind::Book));
    EXPECT_EQ(screen.statistik, 0);
    EXPECT_EQ(Partie().turn(), Turn::SecondDraw);
}

TEST_F(GameEnd, ResultIsBookedOnceAcrossSeveralGames) {
    for (int partie = 1; partie <= 3; ++partie) {
        Werfen(2, 1, 3);
        Druecken(1, 1);
        EXPECT_EQ(screen.verlorene_partien, partie);
        EXPECT_EQ(screen.statistik, partie);
    }
    EXPECT_EQ(screen.gewonnene_partien, 0);
    EXPECT_EQ(screen.remis_partien, 0);
}

} // namespace
