// Counting and the end of a game: the score labels, when a game is over, how
// the result is booked and announced, the result windows, and the new game
// that follows.

#include "partie.h"

#include "game/game_count.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using Texte = std::vector<std::string>;

// ---------------------------------------------------------------- counting

TEST_F(Partie, CountAddsCapturesToRedAndShowsPointsRedAndBlueInThatOrder) {
    Stellung(
        {
            "R R R R . . . . .",
            "R R R R . . . . .",
            "R R R R . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            "B B B B B B B B B",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Erster_Zug);
    s.Gefangen = 3;
    screen.Vergessen();
    regeln.Spielende_Pruefen();
    EXPECT_EQ(s.Rot_Anz, 15);
    EXPECT_EQ(s.Stein_Anz, 9);
    EXPECT_EQ(s.Punkte, 6);
    EXPECT_FALSE(s.Spielende);
    EXPECT_EQ(screen.ablauf, (Texte{"lbl_Punkte=6", "lbl_Tamblor=15", "lbl_Stein_Anz=9"}));
}

TEST_F(Partie, MoreBlueThanRedGivesNegativePointsWithAPlainMinusSign) {
    Stellung(
        {
            "R R . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . B B B B B",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Zweiter_Zug);
    regeln.Spielende_Pruefen();
    EXPECT_EQ(s.Punkte, -3);
    EXPECT_EQ(screen.Text(Label::Punkte), "-3");
    EXPECT_EQ(screen.Text(Label::Tamblor), "2");
    EXPECT_EQ(screen.Text(Label::Stein_Anz), "5");
}

// ---------------------------------------------------------------- end or not

struct Endfall {
    const char* name;
    Brettbild bild;
    bool ende;
};

std::ostream& operator<<(std::ostream& os, const Endfall& f) {
    return os << f.name;
}

class End_Check : public Partie_Mit<Endfall> {};

// The game is over when no red stone has an empty orthogonal neighbour on
// the board.
TEST_P(End_Check, EndsExactlyWhenNoRedStoneHasAFreeNeighbour) {
    const auto& f = GetParam();
    Stellung(f.bild, Zug::Erster_Zug);
    if (Anzahl(s.Rot) == 0)
        Zug_Setzen(s, Zug::Wurf_Erster);
    regeln.Spielende_Pruefen();
    EXPECT_EQ(s.Spielende, f.ende);
    EXPECT_EQ(screen.statistik, f.ende ? 1 : 0);
    EXPECT_EQ(s.Gewonnen + s.Verloren + s.Remis, f.ende ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    GameEnd, End_Check,
    ::testing::Values(Endfall{"CornerRedWithBothNeighboursTaken",
                              {"R B . . . . . . .", "B . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                              true},
                      Endfall{"CornerRedWithOneNeighbourFree",
                              {"R B . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                              false},
                      Endfall{"BottomRightCornerRedEnclosed",
                              {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . B", ". . . . . . . B R"},
                              true},
                      Endfall{"EdgeRedWithItsThreeNeighboursTaken",
                              {". . . B R B . . .", ". . . . B . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                              true},
                      Endfall{"RedWithOnlyDiagonalCellsFree",
                              {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . B . . . .", ". . . B R B . . .", ". . . . B . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                              true},
                      Endfall{"BlueWithFreeNeighboursDoesNotKeepTheGameGoing",
                              {"R B . . . . . . .", "B . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . B . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                              true},
                      Endfall{"RedGroupWithOneFreeCellAtTheFarEnd",
                              {"R R R R R R R R R", "B B B B B B B B .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                              false},
                      Endfall{"EmptyTrapNextToRedKeepsTheGameGoing",
                              {"B B B B B B B B B", "B B B B B B B B B", "B B B B B B B B B",
                               "B B B B R B B B B", "B B B R . R B B B", "B B B B R B B B B",
                               "B B B B B B B B B", "B B B B B B B B B", "B B B B B B B B B"},
                              false},
                      Endfall{"FullBoard",
                              {"B B B B B B B B B", "B B B B B B B B B", "B B B B B B B B B",
                               "B B B B R B B B B", "B B B R R R B B B", "B B B B R B B B B",
                               "B B B B B B B B B", "B B B B B B B B B", "B B B B B B B B B"},
                              true},
                      Endfall{"NoRedStoneAtAll",
                              {". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . B . . . .", ". . . . . . . . .",
                               ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . ."},
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- outcome

struct Ergebnisfall {
    const char* name;
    int gefangen; // red: 1 stone + this; blue: 2 stones
    Partienzahl Spielzustand::*zaehler;
    bool Spielzustand::*flagge;
    const char* deutsch;
    const char* englisch;
};

std::ostream& operator<<(std::ostream& os, const Ergebnisfall& f) {
    return os << f.name;
}

class Outcome : public Partie_Mit<std::tuple<Ergebnisfall, bool>> {};

TEST_P(Outcome, IsBookedOnceAndAnnouncedInTheCurrentLanguage) {
    const auto& [f, tysk] = GetParam();
    if (!tysk)
        Sprache(false);
    Stellung(
        {
            "R B . . . . . . .",
            "B . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Erster_Zug);
    s.Gefangen = static_cast<std::int16_t>(f.gefangen);
    s.gewonnene_partien = 10;
    s.verlorene_partien = 20;
    s.remis_partien = 30;
    s.gesamte_partien = 60;
    const std::string meldung = tysk ? f.deutsch : f.englisch;
    const Partienzahl gebucht = s.*f.zaehler + 1;
    int gesehen = 0;
    screen.bei_statistik = [&] {
        ++gesehen;
        EXPECT_EQ(screen.Text(Label::Meldungen), meldung) << "the result stays on screen";
        EXPECT_EQ(screen.Text(Label::Zug), "");
        EXPECT_EQ(s.*f.zaehler, gebucht) << "booked before the statistics window shows";
    };
    screen.Vergessen();

    regeln.Spielende_Pruefen();

    EXPECT_EQ(gesehen, 1);
    EXPECT_TRUE(s.Spielende);
    EXPECT_TRUE(s.*f.flagge);
    EXPECT_EQ(s.Gewonnen + s.Verloren + s.Remis, 1);
    EXPECT_EQ(s.gewonnene_partien + s.verlorene_partien + s.remis_partien, 61);
    EXPECT_EQ(s.*f.zaehler, gebucht);
    EXPECT_EQ(s.gesamte_partien, 60) << "the statistics window sums the total, not the rules";
    EXPECT_EQ(s.Zug_Text, meldung);
    EXPECT_EQ(screen.ablauf, (Texte{
                                 "lbl_Punkte=" + std::to_string(1 + f.gefangen - 2),
                                 "lbl_Tamblor=" + std::to_string(1 + f.gefangen),
                                 "lbl_Stein_Anz=2",
                                 "lbl_Meldungen=" + meldung,
                                 "lbl_Zug=",
                                 "statistics",
                             }))
        << "no stake, so no settlement";
}

const Ergebnisfall Ergebnisse[] = {
    {"Won", 2, &Spielzustand::gewonnene_partien, &Spielzustand::Gewonnen, "Sie haben gewonnen",
     "You win"},
    {"Lost", 0, &Spielzustand::verlorene_partien, &Spielzustand::Verloren, "Sie haben verloren!",
     "You lost !"},
    {"Drawn", 1, &Spielzustand::remis_partien, &Spielzustand::Remis, "unendschieden!", "remis!"},
};

INSTANTIATE_TEST_SUITE_P(GameEnd, Outcome,
                         ::testing::Combine(::testing::ValuesIn(Ergebnisse), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Sprachname(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- stake

class Settlement : public Partie_Mit<int> {};

// The settlement runs only with a stake, and only after the statistics
// window has closed, while the outcome is still known.
TEST_P(Settlement, FollowsTheStatisticsWindowOnlyWhenAStakeIsSet) {
    const int einsatz = GetParam();
    Stellung(
        {
            "R B . . . . . . .",
            "B . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Erster_Zug);
    s.Gefangen = 2;
    s.Einsatz = einsatz;
    screen.bei_abrechnung = [&] {
        EXPECT_EQ(screen.statistik, 1);
        EXPECT_TRUE(s.Gewonnen) << "the outcome is still known to the settlement";
        EXPECT_TRUE(s.Spielende);
        EXPECT_EQ(s.gewonnene_partien, 1);
    };
    // The game is booked as a whole once the windows are closed and any
    // stake is settled: that is the moment it may be saved.
    screen.bei_gebucht = [&] {
        EXPECT_EQ(screen.statistik, 1);
        EXPECT_EQ(screen.abrechnung, einsatz > 0 ? 1 : 0);
        EXPECT_EQ(s.gewonnene_partien, 1);
    };
    screen.Vergessen();
    regeln.Spielende_Pruefen();
    EXPECT_EQ(screen.gebucht, 1);
    EXPECT_EQ(screen.statistik, 1);
    if (einsatz > 0) {
        EXPECT_EQ(screen.abrechnung, 1);
        ASSERT_GE(screen.ablauf.size(), 2u);
        EXPECT_EQ(screen.ablauf[screen.ablauf.size() - 2], "statistics");
        EXPECT_EQ(screen.ablauf.back(), "settlement");
    } else {
        EXPECT_EQ(screen.abrechnung, 0);
        EXPECT_EQ(screen.ablauf.back(), "statistics");
    }
}

INSTANTIATE_TEST_SUITE_P(GameEnd, Settlement, ::testing::Values(0, 10, 1, 5000, -10));

// A counter at the edge of what the data file holds stays there, so the
// record written after the game is one the next start reads.
TEST_F(Partie, ACounterAtTheRecordsEdgeStaysThere) {
    Stellung(
        {
            "R B . . . . . . .",
            "B . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Erster_Zug);
    s.Gefangen = 2;
    s.gewonnene_partien = Groesste_Partienzahl;
    regeln.Spielende_Pruefen();
    EXPECT_TRUE(s.Gewonnen);
    EXPECT_EQ(s.gewonnene_partien, Groesste_Partienzahl);
    EXPECT_EQ(screen.gebucht, 1);
}

// ---------------------------------------------------------------- in play

// A red stone in the top left corner with (2,1) blue; throw (1, 9, 2) puts
// blue on (1,9) (1,2) (9,1) (9,2) (2,1) (2,9), so the corner is shut in.
const Brettbild Ecke_Halb_Zu = {
    "R B . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
    ". . . . . . . . .", ". . . . . . . . .", ". . . . . . . . .",
};

TEST_F(Partie, GameEndingThrowBooksTheResultThenStartsANewGame) {
    Stellung(Ecke_Halb_Zu, Zug::Wurf);
    s.Einsatz = 20;
    screen.bei_statistik = [&] {
        EXPECT_EQ(Anzahl(s.Blau), 6) << "the final board is still there";
        EXPECT_EQ(screen.cls, 0);
    };
    screen.Vergessen();
    Werfen(1, 9, 2);
    EXPECT_EQ(s.verlorene_partien, 1);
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
    EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
    EXPECT_EQ(Anzahl(s.Rot) + Anzahl(s.Blau), 0);
    EXPECT_FALSE(s.Verloren);
    EXPECT_FALSE(s.Spielende);
    EXPECT_EQ(s.Gefangen, 0);
    EXPECT_EQ(s.Punkte, 1 - 6);
    EXPECT_EQ(screen.Text(Label::Punkte), "");
    EXPECT_TRUE(screen.geld_menue);
    EXPECT_TRUE(dice.Leer());
}

TEST_F(Partie, GameEndingThrowInEnglishWithEarlierCapturesIsAWin) {
    Sprache(false);
    Stellung(Ecke_Halb_Zu, Zug::Wurf);
    s.Gefangen = 10;
    Werfen(1, 9, 2);
    EXPECT_EQ(s.gewonnene_partien, 1);
    EXPECT_EQ(screen.Texte(Label::Meldungen).back(), "Play dice");
    const auto meldungen = screen.Texte(Label::Meldungen);
    ASSERT_GE(meldungen.size(), 3u);
    EXPECT_EQ(meldungen[meldungen.size() - 3], "You win");
    EXPECT_EQ(s.Punkte, 11 - 6);
}

// The first draw of a game can end it at once.
TEST_F(Partie, GameCanEndOnTheFirstDrawOfAGame) {
    Werfen(2, 1, 3); // blue on (2,1) (2,3) (1,2) (1,3) (3,2) (3,1)
    screen.Vergessen();
    Druecken(1, 1);
    EXPECT_EQ(screen.steine, (std::vector<Steinaufruf>{{1, 1, Steinart::Rot}}));
    EXPECT_EQ(s.verlorene_partien, 1);
    EXPECT_EQ(screen.statistik, 1);
    EXPECT_EQ(screen.abrechnung, 0);
    EXPECT_EQ(screen.Texte(Label::Meldungen),
              (Texte{"Sie haben verloren!", "", "Würfeln Sie endlich"}));
    EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
    EXPECT_EQ(Anzahl(s.Rot) + Anzahl(s.Blau), 0);
    EXPECT_EQ(s.Punkte, 1 - 6);
}

// The second draw can end it too; here the count is even.
TEST_F(Partie, GameCanEndOnTheSecondDrawAsADraw) {
    Sprache(false);
    Stellung(
        {
            "R B . . . . . . .",
            ". B . . . . . . .",
            "B . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
            ". . . . . . . . .",
        },
        Zug::Zweiter_Zug);
    s.Gefangen = 1;
    screen.Vergessen();
    Druecken(1, 2);
    EXPECT_EQ(s.remis_partien, 1);
    EXPECT_EQ(s.gewonnene_partien + s.verlorene_partien, 0);
    EXPECT_EQ(screen.Texte(Label::Meldungen), (Texte{"remis!", "", "Play dice"}));
    EXPECT_EQ(s.Punkte, 0);
    EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
}

TEST_F(Partie, FirstDrawThatLeavesAFreeNeighbourDoesNotEndTheGame) {
    Werfen(2, 1, 3);
    Druecken(4, 4);
    EXPECT_EQ(screen.statistik, 0);
    EXPECT_EQ(Zug_Von(s), Zug::Zweiter_Zug);
}

TEST_F(Partie, ResultIsBookedOnceAcrossSeveralGames) {
    for (int partie = 1; partie <= 3; ++partie) {
        Werfen(2, 1, 3);
        Druecken(1, 1);
        EXPECT_EQ(s.verlorene_partien, partie);
        EXPECT_EQ(screen.statistik, partie);
    }
    EXPECT_EQ(s.gewonnene_partien, 0);
    EXPECT_EQ(s.remis_partien, 0);
}

} // namespace
