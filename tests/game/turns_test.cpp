// Start-up, the new game, the two captions that tell the player what to do,
// and every transition of the turn order, accepted or ignored, in both
// languages.

#include "partie.h"

#include <string>
#include <tuple>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using Ablauf = std::vector<std::string>;

// ---------------------------------------------------------------- start-up

TEST(StartUp, OpensWithTheGermanDiceMessageAndNothingElse) {
    Regeln regeln;
    Aufzeichnung screen;
    Abspielen(regeln.Start_Meldung(), screen, regeln);
    EXPECT_EQ(screen.ablauf, (Ablauf{"lbl_Meldungen=Würfeln Sie endlich"}))
        << "the opening message is shown before the window is placed, and no new game "
           "has started yet";
    EXPECT_EQ(regeln.Zug_Text(), "Würfeln Sie endlich");
    EXPECT_EQ(regeln.Partie(), Position());
}

class NewGame : public Partie_Test {};

TEST_F(NewGame, AfterStartUpTheBoardIsEmptyTheDiceAreDueAndTheMenuIsFree) {
    EXPECT_TRUE(regeln.Tysk);
    EXPECT_EQ(Partie(), Position());
    EXPECT_EQ(Partie().turn(), Turn::FirstThrow);
    EXPECT_EQ(Partie().last_throw(), Throw{});

    EXPECT_EQ(screen.Text(Label::Meldungen), "Würfeln Sie endlich");
    EXPECT_EQ(regeln.Zug_Text(), "Würfeln Sie endlich");
    for (Label l : {Label::Zug, Label::Punkte, Label::Tamblor, Label::Stein_Anz}) {
        EXPECT_FALSE(screen.Texte(l).empty()) << Labelname(l) << " was emptied";
        EXPECT_EQ(screen.Text(l), "") << Labelname(l);
    }
    EXPECT_TRUE(screen.geld_menue);
    EXPECT_EQ(screen.logo, 1);
    EXPECT_EQ(screen.cls, 1);
    EXPECT_EQ(screen.bild_neu, 1);
    EXPECT_EQ(screen.flaechen_zurueck, 1);
}

TEST_F(NewGame, RunsItsStepsInOrder) {
    Werfen(1, 3, 2);
    Druecken(5, 5);
    screen.Vergessen();
    screen.on_repaint = [&] {
        EXPECT_EQ(Partie(), Position()) << "the board repaints from an empty board";
    };
    Spielen(regeln.Neues_Spiel());
    EXPECT_EQ(screen.ablauf, (Ablauf{
                                 "cls",
                                 "board repainted",
                                 "lbl_Meldungen=",
                                 "lbl_Zug=",
                                 "lbl_Punkte=",
                                 "lbl_Tamblor=",
                                 "lbl_Stein_Anz=",
                                 "lbl_Meldungen=Würfeln Sie endlich",
                                 "lbl_Zug=",
                                 "faces reset",
                                 "emblem at 450,370 radius 9 RGB(255, 0, 0)",
                                 "mnu_Geld enabled",
                             }));
}

TEST_F(NewGame, MidGameEmptiesTheBoardAndKeepsWhatOutlivesAGame) {
    Werfen(1, 3, 2);
    Druecken(5, 5);
    Druecken(5, 6);
    Werfen(9, 9, 8);
    ASSERT_EQ(Partie().turn(), Turn::FirstDraw);
    screen.gewonnene_partien = 11;
    screen.verlorene_partien = 12;
    screen.remis_partien = 13;
    const int punkte = screen.Punkte;
    screen.Vergessen();

    const Script s = Spielen(regeln.Neues_Spiel());

    EXPECT_EQ(Partie(), Position());
    EXPECT_EQ(Partie().Gefangen(), 0);
    EXPECT_EQ(Partie().last_throw(), Throw{});
    EXPECT_TRUE(screen.geld_menue);
    for (Label l : {Label::Zug, Label::Punkte, Label::Tamblor, Label::Stein_Anz})
        EXPECT_EQ(screen.Text(l), "") << Labelname(l);
    EXPECT_EQ(screen.Text(Label::Meldungen), "Würfeln Sie endlich");

    // Nothing of the lasting record is touched.
    for (Step::Kind k : {Step::Kind::Points, Step::Kind::Book, Step::Kind::Statistics,
                         Step::Kind::Settle, Step::Kind::NewGame})
        EXPECT_FALSE(Enthaelt(s, k)) << k;
    EXPECT_EQ(screen.gewonnene_partien, 11);
    EXPECT_EQ(screen.verlorene_partien, 12);
    EXPECT_EQ(screen.remis_partien, 13);
    EXPECT_EQ(screen.Punkte, punkte)
        << "points keep their last value although the label is emptied";
}

TEST_F(NewGame, InEnglishAsksToPlayDice) {
    Sprache(false);
    EXPECT_EQ(Angezeigt(), (Zeilen{"Play dice", ""}));
    EXPECT_EQ(regeln.Zug_Text(), "Play dice");
    Sprache(true);
    EXPECT_EQ(Angezeigt(), (Zeilen{"Würfeln Sie endlich", ""}));
}

// The money menu is the new game's alone to free; no move touches it, so it
// stays as the stake check leaves it until the next game.
TEST_F(NewGame, IsTheOnlyScriptThatTouchesTheMoneyMenu) {
    std::vector<Script> zuege;
    zuege.push_back(Werfen(1, 3, 2));
    zuege.push_back(Druecken(5, 5));
    zuege.push_back(Druecken(5, 6));
    zuege.push_back(Werfen(9, 9, 8));
    for (const Script& s : zuege) {
        ASSERT_FALSE(s.empty());
        EXPECT_FALSE(Enthaelt(s, Step::Kind::MoneyMenu));
    }
    EXPECT_TRUE(Enthaelt(regeln.Neues_Spiel(), Step::Kind::MoneyMenu));
}

// ---------------------------------------------------------------- turn flags

struct Flaggenfall {
    Turn turn;
    bool spieler;
    bool zweiter_zug;
    bool erster_stein;
};

std::ostream& operator<<(std::ostream& os, const Flaggenfall& f) {
    return os << f.turn;
}

class TurnFlags : public ::testing::TestWithParam<Flaggenfall> {};

TEST_P(TurnFlags, AreReadOffTheTurnState) {
    const auto& f = GetParam();
    const bool erster = f.turn == Turn::FirstThrow || f.turn == Turn::FreeDraw;
    const BoardMask rot = erster ? 0 : mask::of(Cell(5, 5));
    const auto p = Position::set_up(rot, 0, f.turn);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->Spieler(), f.spieler);
    EXPECT_EQ(p->Zweiter_Zug(), f.zweiter_zug);
    EXPECT_EQ(p->Erster_Stein(), f.erster_stein);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnFlags,
                         ::testing::Values(Flaggenfall{Turn::FirstThrow, false, false, true},
                                           Flaggenfall{Turn::Throw, false, false, false},
                                           Flaggenfall{Turn::FreeDraw, true, false, true},
                                           Flaggenfall{Turn::FirstDraw, true, false, false},
                                           Flaggenfall{Turn::SecondDraw, true, true, false}),
                         [](const auto& info) { return Turn_Name(info.param.turn); });

// ---------------------------------------------------------------- captions

class CaptionsPerTurn : public Partie_Mit<std::tuple<Turn, bool>> {};

TEST_P(CaptionsPerTurn, MessageLineAndDrawLabelFollowTheTurn) {
    const auto [turn, tysk] = GetParam();
    regeln.Tysk = tysk;
    const bool erster = turn == Turn::FirstThrow || turn == Turn::FreeDraw;
    const auto p = Position::set_up(erster ? 0 : mask::of(Cell(5, 5)), 0, turn);
    ASSERT_TRUE(p.has_value());
    regeln.Stellung(*p);
    screen.Vergessen();
    Spielen(regeln.Meldung_Zeigen());
    const Zeilen erwartet = Erwartete_Zeilen(turn, tysk);
    EXPECT_EQ(Angezeigt(), erwartet);
    // The text kept is the draw label's while the player moves, else the
    // message line's.
    EXPECT_EQ(regeln.Zug_Text(), p->Spieler() ? erwartet.zug : erwartet.meldungen);
    EXPECT_EQ(screen.ablauf,
              (Ablauf{"lbl_Meldungen=" + erwartet.meldungen, "lbl_Zug=" + erwartet.zug}));
    EXPECT_EQ(Partie(), *p) << "showing the captions changes nothing";
}

INSTANTIATE_TEST_SUITE_P(Turns, CaptionsPerTurn,
                         ::testing::Combine(::testing::Values(Turn::FirstThrow, Turn::Throw,
                                                              Turn::FreeDraw, Turn::FirstDraw,
                                                              Turn::SecondDraw),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return Turn_Name(std::get<0>(info.param)) + "_" +
                                    Sprachname(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- transitions

enum class Ereignis {
    Werfen,         // the throw command
    Druck_Frei,     // (8, 2): empty, far from every stone
    Druck_Nachbar,  // (4, 5): empty, left of the red stone at (5, 5)
    Druck_Diagonal, // (6, 4): empty, only diagonal to the red stone at (5, 5)
    Druck_Blau,     // (1, 3): holds a blue stone from the first throw
    Druck_Rot,      // (5, 5): holds the first red stone
};

struct Uebergang {
    const char* name;
    Turn von;
    Ereignis ereignis;
    Turn nach;
    Refusal abgelehnt; // None when the input is taken
};

std::ostream& operator<<(std::ostream& os, const Uebergang& u) {
    return os << u.name;
}

// Every state reached by play from a new game, so the board is one the
// game produces:
//   throw (1, 3, 2) puts blue on (1,3) (1,2) (3,1) (3,2) (2,1) (2,3);
//   presses on (5, 5) and (5, 6); throw (9, 9, 8) puts blue on (9,9) (9,8) (8,9).
class TurnTransition : public Partie_Mit<std::tuple<Uebergang, bool>> {
protected:
    void Hinfuehren(Turn ziel) {
        if (ziel == Turn::FirstThrow)
            return;
        Werfen(1, 3, 2);
        if (ziel == Turn::FreeDraw)
            return;
        Druecken(5, 5);
        if (ziel == Turn::SecondDraw)
            return;
        Druecken(5, 6);
        if (ziel == Turn::Throw)
            return;
        Werfen(9, 9, 8);
    }

    Script Ausloesen(Ereignis e) {
        switch (e) {
        case Ereignis::Werfen:
            return Werfen(6, 9, 6); // (6,9) (6,6) (9,6): empty in every state here
        case Ereignis::Druck_Frei:
            return Druecken(8, 2);
        case Ereignis::Druck_Nachbar:
            return Druecken(4, 5);
        case Ereignis::Druck_Diagonal:
            return Druecken(6, 4);
        case Ereignis::Druck_Blau:
            return Druecken(1, 3);
        case Ereignis::Druck_Rot:
            return Druecken(5, 5);
        }
        return {};
    }

    // The refusal the position itself gives for the same input.
    static Refusal Grund(Position p, Ereignis e) {
        switch (e) {
        case Ereignis::Werfen:
            return p.throw_dice(Wurf(6, 9, 6)).refusal;
        case Ereignis::Druck_Frei:
            return p.place(Cell(8, 2)).refusal;
        case Ereignis::Druck_Nachbar:
            return p.place(Cell(4, 5)).refusal;
        case Ereignis::Druck_Diagonal:
            return p.place(Cell(6, 4)).refusal;
        case Ereignis::Druck_Blau:
            return p.place(Cell(1, 3)).refusal;
        case Ereignis::Druck_Rot:
            return p.place(Cell(5, 5)).refusal;
        }
        return Refusal::None;
    }
};

TEST_P(TurnTransition, MovesTheTurnAndCaptionsAsTheTurnOrderSays) {
    const auto& [u, tysk] = GetParam();
    if (!tysk)
        Sprache(false);
    Hinfuehren(u.von);
    ASSERT_EQ(Partie().turn(), u.von) << "set-up";
    ASSERT_EQ(Angezeigt(), Erwartete_Zeilen(u.von, tysk)) << "set-up";

    const Position vorher = Partie();
    const std::string text_vorher = regeln.Zug_Text();
    const auto beschriftungen_vorher = screen.beschriftungen;
    screen.Vergessen();

    EXPECT_EQ(Grund(vorher, u.ereignis), u.abgelehnt);
    const Script s = Ausloesen(u.ereignis);

    EXPECT_EQ(Partie().turn(), u.nach);
    EXPECT_EQ(Angezeigt(), Erwartete_Zeilen(u.nach, tysk));
    if (u.abgelehnt != Refusal::None) {
        // Ignored input shows nothing and changes nothing.
        EXPECT_TRUE(s.empty());
        EXPECT_TRUE(screen.ablauf.empty());
        EXPECT_EQ(Partie(), vorher);
        EXPECT_EQ(regeln.Zug_Text(), text_vorher);
        EXPECT_EQ(screen.beschriftungen, beschriftungen_vorher);
        return;
    }
    EXPECT_EQ(regeln.Zug_Text(), Partie().Spieler() ? Erwartete_Zeilen(u.nach, tysk).zug
                                                    : Erwartete_Zeilen(u.nach, tysk).meldungen);
    if (u.ereignis == Ereignis::Werfen) {
        EXPECT_EQ(screen.wuerfe, (std::vector<Throw>{Wurf(6, 9, 6)}));
        EXPECT_EQ(screen.Steine(Steinart::Blau).size(), 3u);
        EXPECT_TRUE(screen.Steine(Steinart::Rot).empty());
    } else {
        EXPECT_TRUE(screen.wuerfe.empty());
        EXPECT_EQ(screen.Steine(Steinart::Blau).size(), 0u);
        EXPECT_EQ(screen.Steine(Steinart::Rot).size(), 1u);
    }
}

const Uebergang Uebergaenge[] = {
    {"FirstThrowOfTheGame", Turn::FirstThrow, Ereignis::Werfen, Turn::FreeDraw, Refusal::None},
    {"LaterThrow", Turn::Throw, Ereignis::Werfen, Turn::FirstDraw, Refusal::None},
    {"FreeFirstDraw", Turn::FreeDraw, Ereignis::Druck_Frei, Turn::SecondDraw, Refusal::None},
    {"FirstDrawNextToRed", Turn::FirstDraw, Ereignis::Druck_Nachbar, Turn::SecondDraw,
     Refusal::None},
    {"SecondDrawNextToRed", Turn::SecondDraw, Ereignis::Druck_Nachbar, Turn::Throw, Refusal::None},

    {"ThrowOnFreeFirstDraw", Turn::FreeDraw, Ereignis::Werfen, Turn::FreeDraw,
     Refusal::NotDiceTurn},
    {"ThrowOnFirstDraw", Turn::FirstDraw, Ereignis::Werfen, Turn::FirstDraw, Refusal::NotDiceTurn},
    {"ThrowOnSecondDraw", Turn::SecondDraw, Ereignis::Werfen, Turn::SecondDraw,
     Refusal::NotDiceTurn},

    {"PressBeforeFirstThrow", Turn::FirstThrow, Ereignis::Druck_Frei, Turn::FirstThrow,
     Refusal::NotPlayerTurn},
    {"PressNextToRedWhileDiceAreDue", Turn::Throw, Ereignis::Druck_Nachbar, Turn::Throw,
     Refusal::NotPlayerTurn},
    {"FreeFirstDrawOnBlue", Turn::FreeDraw, Ereignis::Druck_Blau, Turn::FreeDraw,
     Refusal::Occupied},
    {"FirstDrawAwayFromRed", Turn::FirstDraw, Ereignis::Druck_Frei, Turn::FirstDraw,
     Refusal::NoRedNeighbour},
    {"FirstDrawDiagonalToRed", Turn::FirstDraw, Ereignis::Druck_Diagonal, Turn::FirstDraw,
     Refusal::NoRedNeighbour},
    {"FirstDrawOnRed", Turn::FirstDraw, Ereignis::Druck_Rot, Turn::FirstDraw, Refusal::Occupied},
    {"FirstDrawOnBlue", Turn::FirstDraw, Ereignis::Druck_Blau, Turn::FirstDraw, Refusal::Occupied},
    {"SecondDrawAwayFromRed", Turn::SecondDraw, Ereignis::Druck_Frei, Turn::SecondDraw,
     Refusal::NoRedNeighbour},
    {"SecondDrawDiagonalToRed", Turn::SecondDraw, Ereignis::Druck_Diagonal, Turn::SecondDraw,
     Refusal::NoRedNeighbour},
    {"SecondDrawOnRed", Turn::SecondDraw, Ereignis::Druck_Rot, Turn::SecondDraw, Refusal::Occupied},
    {"SecondDrawOnBlue", Turn::SecondDraw, Ereignis::Druck_Blau, Turn::SecondDraw,
     Refusal::Occupied},
};

INSTANTIATE_TEST_SUITE_P(Turns, TurnTransition,
                         ::testing::Combine(::testing::ValuesIn(Uebergaenge), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Sprachname(std::get<1>(info.param));
                         });

} // namespace
