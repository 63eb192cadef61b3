// Whole games played from start-up to the booked result through the public
// entry points only (start-up, the throw command, presses on the board),
// with chosen throws and a simple player. The player sees only what the
// screen is asked to draw, and keeps its own board from that; the result
// booked must agree with that board.

#include "partie.h"
#include "screen_board.h"

#include <optional>
#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// The simple player: the first stone in the middle, then the first empty
// cell in reading order next to a red stone.
std::pair<int, int> Naechster_Zug(const Bildschirmbrett& brett) {
    if (brett.Anzahl('R') == 0 && brett.Zelle(5, 5) == '.')
        return {5, 5};
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            if (brett.Zelle(k, r) == '.' && (brett.Anzahl('R') == 0 || brett.Rot_Daneben(k, r)))
                return {k, r};
    ADD_FAILURE() << "no cell left to play, but the game goes on\n" << brett.Text();
    return {1, 1};
}

const Throw Wuerfe[] = {Wurf(1, 3, 2), Wurf(9, 5, 4), Wurf(6, 8, 7), Wurf(2, 1, 3),
                        Wurf(5, 4, 6), Wurf(7, 9, 8), Wurf(1, 5, 4), Wurf(9, 1, 2),
                        Wurf(6, 3, 3), Wurf(2, 9, 7), Wurf(5, 8, 6), Wurf(7, 4, 2)};

struct Spielplan {
    const char* name;
    bool tysk;
    int einsatz;
    int erster_wurf; // where in the list of throws the game starts
};

std::ostream& operator<<(std::ostream& os, const Spielplan& p) {
    return os << p.name;
}

class WholeGamePlan : public Partie_Mit<Spielplan> {
protected:
    void SetUp() override {
        brett.Verbinden(screen);
        screen.on_statistics = [this] { Ergebnis_Pruefen(); };
        screen.on_settlement = [this] {
            EXPECT_EQ(screen.statistik, 1) << "the settlement follows the statistics";
        };
    }

    // At the statistics window: the position and the result against the
    // board on screen.
    void Ergebnis_Pruefen() {
        const bool tysk = GetParam().tysk;
        EXPECT_EQ(brett.Text(), Brett_Text(Partie()));
        EXPECT_TRUE(brett.Vorbei()) << brett.Text();
        const int rot = brett.Anzahl('R') + brett.Gefangen();
        const int blau = brett.Anzahl('B');
        EXPECT_EQ(screen.Text(Label::Tamblor), std::to_string(rot));
        EXPECT_EQ(screen.Text(Label::Stein_Anz), std::to_string(blau));
        EXPECT_EQ(screen.Text(Label::Punkte), std::to_string(rot - blau));
        EXPECT_EQ(screen.Text(Label::Zug), "");
        if (rot > blau) {
            ergebnis = "won";
            EXPECT_EQ(screen.Text(Label::Meldungen), tysk ? "Sie haben gewonnen" : "You win");
        } else if (rot < blau) {
            ergebnis = "lost";
            EXPECT_EQ(screen.Text(Label::Meldungen), tysk ? "Sie haben verloren!" : "You lost !");
        } else {
            ergebnis = "drawn";
            EXPECT_EQ(screen.Text(Label::Meldungen), tysk ? "unendschieden!" : "remis!");
        }
        EXPECT_EQ(Ergebnisname(Partie().outcome()), *ergebnis);
        punkte = rot - blau;
    }

    bool Vorbei() const { return screen.statistik > 0; }

    Bildschirmbrett brett;
    std::optional<std::string> ergebnis;
    int punkte = 0;
};

TEST_P(WholeGamePlan, RunsFromStartUpToABookedResult) {
    const Spielplan& plan = GetParam();
    if (!plan.tysk)
        Sprache(false);
    screen.einsatz = plan.einsatz;
    const bool tysk = plan.tysk;
    std::size_t naechster_wurf = static_cast<std::size_t>(plan.erster_wurf);
    int wuerfe = 0;
    int zuege = 0;

    while (!Vorbei() && wuerfe < 100) {
        // The dice.
        ASSERT_EQ(Angezeigt(), Erwartete_Zeilen(Turn::Throw, tysk));
        const Throw w = Wuerfe[naechster_wurf++ % std::size(Wuerfe)];
        Spielen(regeln.Wuerfeln(w));
        ++wuerfe;
        if (Vorbei())
            break;
        ASSERT_EQ(Angezeigt(), Erwartete_Zeilen(Turn::FirstDraw, tysk));
        ASSERT_EQ(brett.Text(), Brett_Text(Partie()));

        // The player: two stones, the game may end after either.
        for (int zug = 1; zug <= 2 && !Vorbei(); ++zug) {
            const auto [k, r] = Naechster_Zug(brett);
            const int rote_vorher = brett.Anzahl('R');
            Spielen(regeln.Bild_Druecken(Zellmitte(k) + 200, Zellmitte(r) - 200));
            ++zuege;
            if (Vorbei())
                break;
            ASSERT_EQ(brett.Anzahl('R'), rote_vorher + 1) << "the press at " << k << "," << r;
            ASSERT_EQ(Angezeigt(),
                      Erwartete_Zeilen(zug == 1 ? Turn::SecondDraw : Turn::Throw, tysk));
        }
    }

    ASSERT_TRUE(Vorbei()) << "no end after " << wuerfe << " throws\n" << brett.Text();
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_EQ(screen.statistik, 1);
    EXPECT_EQ(screen.abrechnung, plan.einsatz > 0 ? 1 : 0);
    EXPECT_EQ(screen.gewonnene_partien, *ergebnis == "won" ? 1 : 0);
    EXPECT_EQ(screen.verlorene_partien, *ergebnis == "lost" ? 1 : 0);
    EXPECT_EQ(screen.remis_partien, *ergebnis == "drawn" ? 1 : 0);
    EXPECT_EQ(screen.Punkte, punkte);
    EXPECT_GT(zuege, 2) << "a whole game, not one move";
    // A new game is ready, the dice to throw.
    EXPECT_EQ(Partie(), Position());
    EXPECT_EQ(brett.Text(), Brett_Text(Partie()));
    EXPECT_EQ(brett.Anzahl('.'), 81);
    EXPECT_EQ(Angezeigt(), Erwartete_Zeilen(Turn::FirstThrow, tysk));
    EXPECT_EQ(screen.Text(Label::Punkte), "");
    EXPECT_TRUE(screen.geld_menue);
    RecordProperty("result", *ergebnis);
    RecordProperty("throws", wuerfe);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, WholeGamePlan,
                         ::testing::Values(Spielplan{"GermanNoStake", true, 0, 0},
                                           Spielplan{"EnglishWithStake", false, 50, 3},
                                           Spielplan{"GermanWithStakeLaterStart", true, 10, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
