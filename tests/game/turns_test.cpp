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

TEST(StartUp, LoadsTheFileAfterTheDiceTableAndBeforeTheLanguage) {
    Spielzustand s;
    Aufzeichnung screen(s);
    Skriptwuerfel dice;
    Regeln regeln(s, screen, dice);
    int geladen = 0;
    int eingerichtet = 0;
    regeln.Starten(
        [&] {
            ++geladen;
            EXPECT_EQ(s.Wuerfel, Wuerfel_Flaechen) << "the dice table is filled first";
            EXPECT_FALSE(s.Tysk) << "the language is set after the file";
            EXPECT_TRUE(screen.ablauf.empty()) << "nothing is shown before the file is read";
        },
        [&] {
            ++eingerichtet;
            EXPECT_TRUE(s.Tysk);
            EXPECT_EQ(s.Zug_Text, "Würfeln Sie endlich");
            EXPECT_EQ(screen.ablauf, (Ablauf{"lbl_Meldungen=Würfeln Sie endlich"}))
                << "the opening message is shown before the window is placed, and no new game "
                   "has started yet";
        });
    EXPECT_EQ(geladen, 1);
    EXPECT_EQ(eingerichtet, 1);
}

TEST(StartUp, LeavesANewGameInGermanWithTheLoadedValuesUntouched) {
    Spielzustand s;
    Aufzeichnung screen(s);
    Skriptwuerfel dice;
    Regeln regeln(s, screen, dice);
    regeln.Starten(
        [&] {
            s.gewonnene_partien = 4;
            s.verlorene_partien = 2;
            s.remis_partien = 1;
            s.gesamte_partien = 7;
            s.Einsatz = 30;
            s.Kredit = 4970;
            s.Punkte = -3;
        },
        [] {});

    EXPECT_TRUE(s.Tysk);
    EXPECT_EQ(s.Feld, 500);
    EXPECT_FALSE(s.Spieler);
    EXPECT_FALSE(s.Zweiter_Zug);
    EXPECT_TRUE(s.Erster_Stein);
    EXPECT_FALSE(s.Spielende);
    EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
    EXPECT_EQ(Anzahl(s.Rot) + Anzahl(s.Blau), 0);
    EXPECT_EQ(s.Wurf_Alt, (Wurfwerte{0, 1, 3, 2}));

    EXPECT_EQ(screen.Text(Label::Meldungen), "Würfeln Sie endlich");
    EXPECT_EQ(s.Zug_Text, "Würfeln Sie endlich");
    for (Label l : {Label::Zug, Label::Punkte, Label::Tamblor, Label::Stein_Anz}) {
        EXPECT_FALSE(screen.Texte(l).empty()) << Labelname(l) << " was emptied";
        EXPECT_EQ(screen.Text(l), "") << Labelname(l);
    }
    EXPECT_TRUE(screen.geld_menue);
    EXPECT_EQ(screen.logo, 1);
    EXPECT_EQ(screen.cls, 1);
    EXPECT_EQ(screen.bild_neu, 1);

    EXPECT_EQ(s.gewonnene_partien, 4);
    EXPECT_EQ(s.verlorene_partien, 2);
    EXPECT_EQ(s.remis_partien, 1);
    EXPECT_EQ(s.gesamte_partien, 7);
    EXPECT_EQ(s.Einsatz, 30);
    EXPECT_EQ(s.Kredit, 4970);
    EXPECT_EQ(s.Punkte, -3);
}

// ---------------------------------------------------------------- new game

TEST_F(Partie, NewGameRunsItsStepsInOrder) {
    Werfen(1, 3, 2);
    Druecken(5, 5);
    screen.Vergessen();
    screen.bei_bild_neu = [&] {
        EXPECT_EQ(Anzahl(s.Rot) + Anzahl(s.Blau), 0) << "the board repaints from empty grids";
        EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
    };
    regeln.Neues_Spiel();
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
                                 "emblem at 450,370 radius 9 RGB(255, 0, 0)",
                                 "mnu_Geld enabled",
                             }));
}

TEST_F(Partie, NewGameMidGameEmptiesTheBoardAndKeepsWhatOutlivesAGame) {
    Werfen(1, 3, 2);
    Druecken(5, 5);
    Druecken(5, 6);
    Werfen(9, 9, 8);
    ASSERT_EQ(Zug_Von(s), Zug::Erster_Zug);
    // Whatever the grids hold, the border ring included, is wiped.
    s.Rot[0][5] = 1;
    s.Blau[10][3] = 1;
    s.Rot[4][10] = 1;
    s.Blau[7][0] = 1;
    s.Rot[3][3] = 7;
    s.Gefangen = 3;
    s.Gewonnen = true;
    s.Spielende = true;
    s.gewonnene_partien = 11;
    s.verlorene_partien = 12;
    s.remis_partien = 13;
    s.gesamte_partien = 36;
    s.Kredit = 1234;
    s.Einsatz = 50;
    const auto punkte = s.Punkte;
    s.Zahl_Anz[4] = 9;
    s.Pasch_Anz[9] = 2;
    s.Pasch = true;
    const auto wurf = s.Wurf;
    const auto spalte = s.Wurf_Spalte;
    const auto reihe = s.Wurf_Reihe;

    regeln.Neues_Spiel();

    EXPECT_EQ(s.Rot, Gitter{});
    EXPECT_EQ(s.Blau, Gitter{});
    EXPECT_EQ(s.Rot_Anz, 0);
    EXPECT_EQ(s.Stein_Anz, 0);
    EXPECT_EQ(s.Gefangen, 0);
    EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
    EXPECT_FALSE(s.Spielende);
    EXPECT_FALSE(s.Gewonnen);
    EXPECT_FALSE(s.Verloren);
    EXPECT_FALSE(s.Remis);
    EXPECT_EQ(s.Wurf_Alt, (Wurfwerte{0, 1, 3, 2}));
    EXPECT_TRUE(screen.geld_menue);
    for (Label l : {Label::Zug, Label::Punkte, Label::Tamblor, Label::Stein_Anz})
        EXPECT_EQ(screen.Text(l), "") << Labelname(l);
    EXPECT_EQ(screen.Text(Label::Meldungen), "Würfeln Sie endlich");

    EXPECT_EQ(s.gewonnene_partien, 11);
    EXPECT_EQ(s.verlorene_partien, 12);
    EXPECT_EQ(s.remis_partien, 13);
    EXPECT_EQ(s.gesamte_partien, 36);
    EXPECT_EQ(s.Kredit, 1234);
    EXPECT_EQ(s.Einsatz, 50);
    EXPECT_EQ(s.Punkte, punkte) << "points keep their last value although the label is emptied";
    EXPECT_EQ(s.Zahl_Anz[4], 9);
    EXPECT_EQ(s.Pasch_Anz[9], 2);
    EXPECT_TRUE(s.Pasch);
    EXPECT_EQ(s.Wurf, wurf);
    EXPECT_EQ(s.Wurf_Spalte, spalte);
    EXPECT_EQ(s.Wurf_Reihe, reihe);
}

TEST_F(Partie, NewGameInEnglishAsksToPlayDice) {
    Sprache(false);
    EXPECT_EQ(Angezeigt(), (Zeilen{"Play dice", ""}));
    EXPECT_EQ(s.Zug_Text, "Play dice");
    Sprache(true);
    EXPECT_EQ(Angezeigt(), (Zeilen{"Würfeln Sie endlich", ""}));
}

// ---------------------------------------------------------------- captions

class Zeilen_Fall : public Partie_Mit<std::tuple<Zug, bool>> {};

TEST_P(Zeilen_Fall, MessageLineAndDrawLabelFollowTheFlags) {
    const auto [zug, tysk] = GetParam();
    s.Tysk = tysk;
    Zug_Setzen(s, zug);
    if (zug != Zug::Wurf_Erster && zug != Zug::Erster_Zug_Frei)
        s.Rot[5][5] = 1;
    screen.Vergessen();
    regeln.Meldung_Zeigen();
    const Zeilen erwartet = Erwartete_Zeilen(zug, tysk);
    EXPECT_EQ(Angezeigt(), erwartet);
    // The text kept is the draw label's while the player moves, else the
    // message line's.
    EXPECT_EQ(s.Zug_Text, s.Spieler ? erwartet.zug : erwartet.meldungen);
    EXPECT_EQ(screen.ablauf,
              (Ablauf{"lbl_Meldungen=" + erwartet.meldungen, "lbl_Zug=" + erwartet.zug}));
    EXPECT_EQ(Zug_Von(s), zug) << "showing the captions changes no flag";
}

INSTANTIATE_TEST_SUITE_P(Turns, Zeilen_Fall,
                         ::testing::Combine(::testing::Values(Zug::Wurf_Erster, Zug::Wurf,
                                                              Zug::Erster_Zug_Frei, Zug::Erster_Zug,
                                                              Zug::Zweiter_Zug),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             std::string name = Zugname(std::get<0>(info.param));
                             for (char& c : name)
                                 if (c == ' ' || c == ',')
                                     c = '_';
                             return name + "_" + Sprachname(std::get<1>(info.param));
                         });

// ---------------------------------------------------------------- transitions

enum class Ereignis {
    Werfen,           // the throw command, stake check passes
    Werfen_Abgelehnt, // the throw command, stake check refuses
    Druck_Frei,       // (8, 2): empty, far from every stone
    Druck_Nachbar,    // (4, 5): empty, left of the red stone at (5, 5)
    Druck_Diagonal,   // (6, 4): empty, only diagonal to the red stone at (5, 5)
    Druck_Blau,       // (1, 3): holds a blue stone from the first throw
    Druck_Rot,        // (5, 5): holds the first red stone
};

struct Uebergang {
    const char* name;
    Zug von;
    Ereignis ereignis;
    Zug nach;
    bool angenommen;
};

std::ostream& operator<<(std::ostream& os, const Uebergang& u) {
    return os << u.name;
}

// Every state reached by play from a new game, so the board is one the
// game produces:
//   throw (1, 3, 2) puts blue on (1,3) (1,2) (3,1) (3,2) (2,1) (2,3);
//   presses on (5, 5) and (5, 6); throw (9, 9, 8) puts blue on (9,9) (9,8) (8,9).
class Turn_Transition : public Partie_Mit<std::tuple<Uebergang, bool>> {
protected:
    void Hinfuehren(Zug ziel) {
        if (ziel == Zug::Wurf_Erster)
            return;
        Werfen(1, 3, 2);
        if (ziel == Zug::Erster_Zug_Frei)
            return;
        Druecken(5, 5);
        if (ziel == Zug::Zweiter_Zug)
            return;
        Druecken(5, 6);
        if (ziel == Zug::Wurf)
            return;
        Werfen(9, 9, 8);
    }

    void Ausloesen(Ereignis e) {
        switch (e) {
        case Ereignis::Werfen:
            Werfen(6, 9, 6); // (6,9) (6,6) (9,6): empty in every state here
            break;
        case Ereignis::Werfen_Abgelehnt:
            screen.bei_einsatz_pruefen = [] { return false; };
            Werfen(6, 9, 6);
            break;
        case Ereignis::Druck_Frei:
            Druecken(8, 2);
            break;
        case Ereignis::Druck_Nachbar:
            Druecken(4, 5);
            break;
        case Ereignis::Druck_Diagonal:
            Druecken(6, 4);
            break;
        case Ereignis::Druck_Blau:
            Druecken(1, 3);
            break;
        case Ereignis::Druck_Rot:
            Druecken(5, 5);
            break;
        }
    }

    static bool Ist_Wurf(Ereignis e) {
        return e == Ereignis::Werfen || e == Ereignis::Werfen_Abgelehnt;
    }
};

TEST_P(Turn_Transition, MovesTheFlagsAndCaptionsAsTheTurnOrderSays) {
    const auto& [u, tysk] = GetParam();
    if (!tysk)
        Sprache(false);
    Hinfuehren(u.von);
    ASSERT_EQ(Zug_Von(s), u.von) << "set-up";
    ASSERT_EQ(Angezeigt(), Erwartete_Zeilen(u.von, tysk)) << "set-up";

    const std::string brett_vorher = Brett_Lesen(s);
    const std::string text_vorher = s.Zug_Text;
    const auto beschriftungen_vorher = screen.beschriftungen;
    screen.Vergessen();

    Ausloesen(u.ereignis);

    EXPECT_EQ(Zug_Von(s), u.nach);
    EXPECT_EQ(Angezeigt(), Erwartete_Zeilen(u.nach, tysk));
    if (!u.angenommen) {
        // Ignored input: nothing but the stake check at the head of a throw.
        const Ablauf erwartet = Ist_Wurf(u.ereignis) ? Ablauf{"stake check"} : Ablauf{};
        EXPECT_EQ(screen.ablauf, erwartet);
        EXPECT_EQ(Brett_Lesen(s), brett_vorher);
        EXPECT_EQ(s.Zug_Text, text_vorher);
        EXPECT_EQ(screen.beschriftungen, beschriftungen_vorher);
        EXPECT_EQ(dice.Rest(), Ist_Wurf(u.ereignis) ? 3u : 0u) << "no die was thrown";
        if (Ist_Wurf(u.ereignis)) {
            EXPECT_FALSE(screen.geld_menue) << "the stake check locks the money menu";
        }
        return;
    }
    EXPECT_EQ(screen.einsatz_pruefen, Ist_Wurf(u.ereignis) ? 1 : 0);
    EXPECT_FALSE(screen.geld_menue);
    EXPECT_EQ(s.Zug_Text, s.Spieler ? Erwartete_Zeilen(u.nach, tysk).zug
                                    : Erwartete_Zeilen(u.nach, tysk).meldungen);
    if (Ist_Wurf(u.ereignis)) {
        EXPECT_TRUE(dice.Leer());
        EXPECT_EQ(screen.Steine(Steinart::Blau).size(), 3u);
        EXPECT_TRUE(screen.Steine(Steinart::Rot).empty());
    } else {
        EXPECT_EQ(screen.Steine(Steinart::Blau).size(), 0u);
        EXPECT_EQ(screen.Steine(Steinart::Rot).size(), 1u);
    }
}

const Uebergang Uebergaenge[] = {
    {"FirstThrowOfTheGame", Zug::Wurf_Erster, Ereignis::Werfen, Zug::Erster_Zug_Frei, true},
    {"LaterThrow", Zug::Wurf, Ereignis::Werfen, Zug::Erster_Zug, true},
    {"FreeFirstDraw", Zug::Erster_Zug_Frei, Ereignis::Druck_Frei, Zug::Zweiter_Zug, true},
    {"FirstDrawNextToRed", Zug::Erster_Zug, Ereignis::Druck_Nachbar, Zug::Zweiter_Zug, true},
    {"SecondDrawNextToRed", Zug::Zweiter_Zug, Ereignis::Druck_Nachbar, Zug::Wurf, true},

    {"StakeRefusedOnFirstThrow", Zug::Wurf_Erster, Ereignis::Werfen_Abgelehnt, Zug::Wurf_Erster,
     false},
    {"StakeRefusedOnLaterThrow", Zug::Wurf, Ereignis::Werfen_Abgelehnt, Zug::Wurf, false},
    {"ThrowOnFreeFirstDraw", Zug::Erster_Zug_Frei, Ereignis::Werfen, Zug::Erster_Zug_Frei, false},
    {"ThrowOnFirstDraw", Zug::Erster_Zug, Ereignis::Werfen, Zug::Erster_Zug, false},
    {"ThrowOnSecondDraw", Zug::Zweiter_Zug, Ereignis::Werfen, Zug::Zweiter_Zug, false},
    {"RefusedThrowOnFirstDraw", Zug::Erster_Zug_Frei, Ereignis::Werfen_Abgelehnt,
     Zug::Erster_Zug_Frei, false},

    {"PressBeforeFirstThrow", Zug::Wurf_Erster, Ereignis::Druck_Frei, Zug::Wurf_Erster, false},
    {"PressNextToRedWhileDiceAreDue", Zug::Wurf, Ereignis::Druck_Nachbar, Zug::Wurf, false},
    {"FreeFirstDrawOnBlue", Zug::Erster_Zug_Frei, Ereignis::Druck_Blau, Zug::Erster_Zug_Frei,
     false},
    {"FirstDrawAwayFromRed", Zug::Erster_Zug, Ereignis::Druck_Frei, Zug::Erster_Zug, false},
    {"FirstDrawDiagonalToRed", Zug::Erster_Zug, Ereignis::Druck_Diagonal, Zug::Erster_Zug, false},
    {"FirstDrawOnRed", Zug::Erster_Zug, Ereignis::Druck_Rot, Zug::Erster_Zug, false},
    {"FirstDrawOnBlue", Zug::Erster_Zug, Ereignis::Druck_Blau, Zug::Erster_Zug, false},
    {"SecondDrawAwayFromRed", Zug::Zweiter_Zug, Ereignis::Druck_Frei, Zug::Zweiter_Zug, false},
    {"SecondDrawDiagonalToRed", Zug::Zweiter_Zug, Ereignis::Druck_Diagonal, Zug::Zweiter_Zug,
     false},
    {"SecondDrawOnRed", Zug::Zweiter_Zug, Ereignis::Druck_Rot, Zug::Zweiter_Zug, false},
    {"SecondDrawOnBlue", Zug::Zweiter_Zug, Ereignis::Druck_Blau, Zug::Zweiter_Zug, false},
};

INSTANTIATE_TEST_SUITE_P(Turns, Turn_Transition,
                         ::testing::Combine(::testing::ValuesIn(Uebergaenge), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    Sprachname(std::get<1>(info.param));
                         });

TEST_F(Partie, StakeRefusalLeavesTheGameWaitingForTheSameThrow) {
    screen.bei_einsatz_pruefen = [] { return false; };
    Werfen(1, 3, 2);
    EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
    EXPECT_FALSE(screen.geld_menue);
    // The player still cannot place a stone.
    Druecken(5, 5);
    EXPECT_EQ(Anzahl(s.Rot), 0);
    // Once the stake check passes, the queued throw is thrown.
    screen.bei_einsatz_pruefen = [] { return true; };
    regeln.Wuerfeln();
    EXPECT_EQ(Zug_Von(s), Zug::Erster_Zug_Frei);
    EXPECT_EQ(s.Wurf, (Wurfwerte{0, 1, 3, 2}));
}

TEST_F(Partie, MoneyMenuStaysLockedFromTheFirstThrowUntilTheNextGame) {
    EXPECT_TRUE(screen.geld_menue);
    Werfen(1, 3, 2);
    EXPECT_FALSE(screen.geld_menue);
    Druecken(5, 5);
    Druecken(5, 6);
    EXPECT_FALSE(screen.geld_menue);
    regeln.Neues_Spiel();
    EXPECT_TRUE(screen.geld_menue);
}

} // namespace
