// Whole games played from start-up to the booked result through the public
// entry points only (start-up, the throw command, presses on the board),
// with scripted dice and a simple player. The player sees only what the
// screen is asked to draw, and keeps its own board from that; the result the
// rules book must agree with that board.

#include "partie.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

// The board as drawn on screen: every stone drawn, every stone blinked away,
// wiped when the board is repainted for a new game.
class Bildschirmbrett {
public:
    void Leeren() {
        for (auto& zeile : m_zellen)
            zeile.fill('.');
        m_gefangen = 0;
    }
    void Zeichnen(const Steinaufruf& a) {
        char& z = m_zellen[a.reihe][a.spalte];
        switch (a.art) {
        case Steinart::Rot:
            EXPECT_EQ(z, '.') << "red drawn on a taken cell " << a;
            z = 'R';
            break;
        case Steinart::Blau:
            EXPECT_EQ(z, '.') << "blue drawn on a taken cell " << a;
            z = 'B';
            break;
        case Steinart::Entfernen:
            EXPECT_EQ(z, 'B') << "only blue stones are captured " << a;
            z = '.';
            ++m_gefangen;
            break;
        }
    }

    char Zelle(int spalte, int reihe) const {
        if (spalte < 1 || spalte > 9 || reihe < 1 || reihe > 9)
            return '#';
        return m_zellen[reihe][spalte];
    }
    bool Rot_Daneben(int k, int r) const {
        return Zelle(k + 1, r) == 'R' || Zelle(k - 1, r) == 'R' || Zelle(k, r + 1) == 'R' ||
               Zelle(k, r - 1) == 'R';
    }
    bool Frei_Daneben(int k, int r) const {
        return Zelle(k + 1, r) == '.' || Zelle(k - 1, r) == '.' || Zelle(k, r + 1) == '.' ||
               Zelle(k, r - 1) == '.';
    }
    int Anzahl(char c) const {
        int n = 0;
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k)
                n += Zelle(k, r) == c;
        return n;
    }
    int Gefangen() const { return m_gefangen; }
    bool Vorbei() const {
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k)
                if (Zelle(k, r) == 'R' && Frei_Daneben(k, r))
                    return false;
        return true;
    }
    std::string Text() const {
        std::string t;
        for (int r = 1; r <= 9; ++r) {
            for (int k = 1; k <= 9; ++k)
                t += Zelle(k, r);
            t += '\n';
        }
        return t;
    }

    // The simple player: the first stone in the middle, then the first
    // empty cell in reading order next to a red stone.
    std::pair<int, int> Naechster_Zug() const {
        if (Anzahl('R') == 0 && Zelle(5, 5) == '.')
            return {5, 5};
        for (int r = 1; r <= 9; ++r)
            for (int k = 1; k <= 9; ++k)
                if (Zelle(k, r) == '.' && (Anzahl('R') == 0 || Rot_Daneben(k, r)))
                    return {k, r};
        ADD_FAILURE() << "no cell left to play, but the game goes on\n" << Text();
        return {1, 1};
    }

private:
    std::array<std::array<char, 10>, 10> m_zellen{};
    int m_gefangen = 0;
};

struct Wurf {
    int a, b, c;
};

const Wurf Wuerfe[] = {{1, 3, 2}, {9, 5, 4}, {6, 8, 7}, {2, 1, 3}, {5, 4, 6}, {7, 9, 8},
                       {1, 5, 4}, {9, 1, 2}, {6, 3, 3}, {2, 9, 7}, {5, 8, 6}, {7, 4, 2}};

struct Spielplan {
    const char* name;
    bool tysk;
    int einsatz;
    int erster_wurf; // where in the list of throws the game starts
};

std::ostream& operator<<(std::ostream& os, const Spielplan& p) {
    return os << p.name;
}

class Whole_Game : public Partie_Mit<Spielplan> {
protected:
    void SetUp() override {
        brett.Leeren();
        screen.bei_stein = [this](const Steinaufruf& a) { brett.Zeichnen(a); };
        screen.bei_bild_neu = [this] { brett.Leeren(); };
        screen.bei_statistik = [this] { Ergebnis_Pruefen(); };
        screen.bei_abrechnung = [this] {
            EXPECT_EQ(screen.statistik, 1) << "the settlement follows the statistics";
        };
    }

    // At the statistics window: the rules' board and result against the
    // board on screen.
    void Ergebnis_Pruefen() {
        const bool tysk = GetParam().tysk;
        EXPECT_EQ(brett.Text(), Brett_Lesen(s));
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
        punkte = rot - blau;
    }

    bool Vorbei() const { return screen.statistik > 0; }

    Bildschirmbrett brett;
    std::optional<std::string> ergebnis;
    int punkte = 0;
};

TEST_P(Whole_Game, RunsFromStartUpToABookedResult) {
    const Spielplan& plan = GetParam();
    if (!plan.tysk)
        Sprache(false);
    s.Einsatz = plan.einsatz;
    const bool tysk = plan.tysk;
    std::size_t naechster_wurf = static_cast<std::size_t>(plan.erster_wurf);
    int wuerfe = 0;
    int zuege = 0;

    while (!Vorbei() && wuerfe < 100) {
        // The dice.
        ASSERT_EQ(Angezeigt(), Erwartete_Zeilen(Zug::Wurf, tysk));
        const Wurf& w = Wuerfe[naechster_wurf++ % std::size(Wuerfe)];
        Werfen(w.a, w.b, w.c);
        ++wuerfe;
        if (Vorbei())
            break;
        ASSERT_EQ(Angezeigt(), Erwartete_Zeilen(Zug::Erster_Zug, tysk));
        ASSERT_EQ(brett.Text(), Brett_Lesen(s));

        // The player: two stones, the game may end after either.
        for (int zug = 1; zug <= 2 && !Vorbei(); ++zug) {
            const auto [k, r] = brett.Naechster_Zug();
            const int rote_vorher = brett.Anzahl('R');
            regeln.Bild_Druecken(Mitte(k) + 200, Mitte(r) - 200);
            ++zuege;
            if (Vorbei())
                break;
            ASSERT_EQ(brett.Anzahl('R'), rote_vorher + 1) << "the press at " << k << "," << r;
            ASSERT_EQ(Angezeigt(), Erwartete_Zeilen(zug == 1 ? Zug::Zweiter_Zug : Zug::Wurf, tysk));
        }
    }

    ASSERT_TRUE(Vorbei()) << "no end after " << wuerfe << " throws\n" << brett.Text();
    ASSERT_TRUE(ergebnis.has_value());
    EXPECT_EQ(screen.statistik, 1);
    EXPECT_EQ(screen.abrechnung, plan.einsatz > 0 ? 1 : 0);
    EXPECT_EQ(s.gewonnene_partien, *ergebnis == "won" ? 1 : 0);
    EXPECT_EQ(s.verlorene_partien, *ergebnis == "lost" ? 1 : 0);
    EXPECT_EQ(s.remis_partien, *ergebnis == "drawn" ? 1 : 0);
    EXPECT_EQ(s.Punkte, punkte);
    EXPECT_GT(zuege, 2) << "a whole game, not one move";
    // A new game is ready, the dice to throw.
    EXPECT_EQ(Zug_Von(s), Zug::Wurf_Erster);
    EXPECT_EQ(brett.Text(), Brett_Lesen(s));
    EXPECT_EQ(brett.Anzahl('.'), 81);
    EXPECT_EQ(Angezeigt(), Erwartete_Zeilen(Zug::Wurf_Erster, tysk));
    EXPECT_EQ(screen.Text(Label::Punkte), "");
    EXPECT_TRUE(screen.geld_menue);
    EXPECT_TRUE(dice.Leer());
    RecordProperty("result", *ergebnis);
    RecordProperty("throws", wuerfe);
}

INSTANTIATE_TEST_SUITE_P(WholeGame, Whole_Game,
                         ::testing::Values(Spielplan{"GermanNoStake", true, 0, 0},
                                           Spielplan{"EnglishWithStake", false, 50, 3},
                                           Spielplan{"GermanWithStakeLaterStart", true, 10, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
