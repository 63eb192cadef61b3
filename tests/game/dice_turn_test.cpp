// The dice turn: where a throw puts its blue stones, in which order, what it
// counts and shows, and when it runs the capture pass and the end check.

#include "partie.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace tamblor;
using namespace tamblor::test;

namespace {

using Ablauf = std::vector<std::string>;

struct Platzierungsfall {
    const char* name;
    int a, b, c;
    std::vector<Cell> blau; // in placement order
};

std::ostream& operator<<(std::ostream& os, const Platzierungsfall& f) {
    return os << f.name;
}

std::vector<Cell> Blaue(const ThrowResult& r) {
    return {r.blue.begin(), r.blue.begin() + r.blue_count};
}

class BluePlacementByThrow : public Partie_Mit<Platzierungsfall> {};

// The six cells go in the order AB, AC, BA, BC, CA, CB, the first number the
// column; a cell filled earlier in the same throw counts as occupied.
TEST_P(BluePlacementByThrow, FillsTheNamedEmptyCellsInOrderOnAnEmptyBoard) {
    const auto& f = GetParam();
    Position p;
    const ThrowResult r = p.throw_dice(Wurf(f.a, f.b, f.c));
    ASSERT_TRUE(r.ok()) << r.refusal;
    EXPECT_EQ(Blaue(r), f.blau);
    EXPECT_EQ(Zellen(p.blue()).size(), f.blau.size());
    for (Cell c : f.blau)
        EXPECT_TRUE(p.Blau(c)) << c;
    EXPECT_TRUE(Zellen(p.red()).empty());

    Werfen(f.a, f.b, f.c);
    EXPECT_EQ(Partie(), p);
    Steine erwartet;
    for (Cell c : f.blau)
        erwartet.push_back(Blau(c.column, c.row));
    EXPECT_EQ(screen.steine, erwartet);
    EXPECT_EQ(screen.Text(Label::Stein_Anz), std::to_string(f.blau.size()));
}

INSTANTIATE_TEST_SUITE_P(
    DiceTurn, BluePlacementByThrow,
    ::testing::Values(
        Platzierungsfall{
            "AllDifferent_1_3_2", 1, 3, 2, {{1, 3}, {1, 2}, {3, 1}, {3, 2}, {2, 1}, {2, 3}}},
        Platzierungsfall{
            "AllDifferent_9_5_4", 9, 5, 4, {{9, 5}, {9, 4}, {5, 9}, {5, 4}, {4, 9}, {4, 5}}},
        // A = B: AB and BA are the same diagonal cell, AC = BC, CA = CB.
        Platzierungsfall{"FirstEqualsSecond", 1, 1, 4, {{1, 1}, {1, 4}, {4, 1}}},
        // A = C: AC and CA are the same diagonal cell, AB = CB, BA = BC.
        Platzierungsfall{"FirstEqualsThird", 7, 5, 7, {{7, 5}, {7, 7}, {5, 7}}},
        // B = C: BC and CB are the same diagonal cell, AB = AC, BA = CA.
        Platzierungsfall{"SecondEqualsThird", 5, 8, 8, {{5, 8}, {8, 5}, {8, 8}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Every throw the dice can show, on an empty board: six different cells
// off the diagonal, or with a double three cells of which one lies on it.
TEST(BluePlacement, EveryThrowPlacesTheCellsItNamesAndDoublesCollapseToThree) {
    for (int f1 = 1; f1 <= 6; ++f1)
        for (int f2 = 1; f2 <= 6; ++f2)
            for (int f3 = 1; f3 <= 6; ++f3) {
                const Throw w = Throw::from_faces(f1, f2, f3);
                SCOPED_TRACE(::testing::PrintToString(w));
                ASSERT_TRUE(w.is_ok());
                ASSERT_FALSE(w.a == w.b && w.b == w.c) << "no number stands on all three dice";
                Position p;
                const ThrowResult r = p.throw_dice(w);
                ASSERT_TRUE(r.ok());
                const std::vector<Cell> blau = Blaue(r);

                // Exactly the cells named by two different dice, each once.
                std::vector<Cell> benannt;
                for (int k = 1; k <= 3; ++k)
                    for (int r2 = 1; r2 <= 3; ++r2)
                        if (k != r2)
                            benannt.push_back(Cell(w.die(k), w.die(r2)));
                for (Cell c : benannt)
                    EXPECT_NE(std::find(blau.begin(), blau.end(), c), blau.end()) << c;
                for (Cell c : blau)
                    EXPECT_EQ(std::count(blau.begin(), blau.end(), c), 1) << c;
                EXPECT_EQ(Zellen(p.blue()).size(), blau.size());

                const int diagonal = static_cast<int>(std::count_if(
                    blau.begin(), blau.end(), [](Cell c) { return c.on_diagonal(); }));
                EXPECT_EQ(r.blue_count, w.is_double() ? 3 : 6);
                EXPECT_EQ(diagonal, w.is_double() ? 1 : 0);
                EXPECT_EQ(blau.front(), Cell(w.a, w.b)) << "the first stone is AB";

                // The script draws the same stones in the same order.
                Regeln regeln;
                Script s = regeln.Wuerfeln(w);
                std::vector<Cell> gezeichnet;
                for (const Step& step : s)
                    if (step.kind == Step::Kind::Stone && step.art == Steinart::Blau)
                        gezeichnet.push_back(step.cell);
                EXPECT_EQ(gezeichnet, blau);
            }
}

class DiceTurn : public Partie_Test {};

TEST_F(DiceTurn, FirstThrowCountsAndAsksForTheFirstDraw) {
    Position p = Partie();
    const ThrowResult r = p.throw_dice(Wurf(1, 3, 2));
    EXPECT_EQ(r.counted, (Counts{0, 6, -6}));
    EXPECT_EQ(r.counts, r.counted);
    EXPECT_EQ(r.outcome, Outcome::None);

    Werfen(1, 3, 2);
    EXPECT_EQ(screen.Text(Label::Tamblor), "0");
    EXPECT_EQ(screen.Text(Label::Stein_Anz), "6");
    EXPECT_EQ(screen.Text(Label::Punkte), "-6");
    EXPECT_EQ(screen.Punkte, -6);
    EXPECT_EQ(Angezeigt(), (Zeilen{"Sie müssen ziehen", "Erster Zug"}));
    EXPECT_EQ(Partie().turn(), Turn::FreeDraw);
}

TEST_F(DiceTurn, FirstThrowRunsNoCapturePassAndNoEndCheck) {
    // Without a red stone the end check would end the game at once.
    Position p = Partie();
    EXPECT_FALSE(p.throw_dice(Wurf(1, 3, 2)).checked);
    EXPECT_FALSE(p.over());
    screen.Vergessen();
    Werfen(1, 3, 2);
    EXPECT_EQ(screen.statistik, 0);
    EXPECT_EQ(screen.ablauf, (Ablauf{
                                 "throw shown 1,3,2",
                                 "stone 1,3 blue",
                                 "stone 1,2 blue",
                                 "stone 3,1 blue",
                                 "stone 3,2 blue",
                                 "stone 2,1 blue",
                                 "stone 2,3 blue",
                                 "points -6",
                                 "lbl_Tamblor=0",
                                 "lbl_Stein_Anz=6",
                                 "lbl_Punkte=-6",
                                 "lbl_Meldungen=Sie müssen ziehen",
                                 "lbl_Zug=Erster Zug",
                             }));
}

TEST_F(DiceTurn, ThrowIsShownBeforeAnyStoneIsPlacedAndKeptAsTheLastThrow) {
    const Script s = Werfen(9, 5, 4);
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front().kind, Step::Kind::ShowThrow);
    EXPECT_EQ(s.front().wurf, Wurf(9, 5, 4));
    EXPECT_EQ(screen.wuerfe, (std::vector<Throw>{Wurf(9, 5, 4)}));
    EXPECT_EQ(Partie().last_throw(), Wurf(9, 5, 4));
}

TEST_F(DiceTurn, OccupiedCellsAreSkippedAndRedStaysRed) {
    // Throw (1, 3, 2) names (1,3) (1,2) (3,1) (3,2) (2,1) (2,3) as column, row.
    // clang-format off
    Stellung({
        ". . B . . . . . .", // (3,1) blue already
        "R . . . . . . . .", // (1,2) red
        ". R . . . . . . .", // (2,3) red
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::Throw);
    // clang-format on
    Werfen(1, 3, 2);
    EXPECT_EQ(screen.Steine(Steinart::Blau), (Steine{Blau(1, 3), Blau(3, 2), Blau(2, 1)}));
    // clang-format off
    EXPECT_EQ(Brett_Text(Partie()), Als_Text({
        ". B B . . . . . .",
        "R . B . . . . . .",
        "B R . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }));
    // clang-format on
}

TEST_F(DiceTurn, AThrowMayPlaceNoStoneAtAll) {
    // clang-format off
    Stellung({
        ". B B . . . . . .",
        "R . B . . . . . .",
        "B R . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::Throw);
    // clang-format on
    const Position vorher = Partie();
    Werfen(1, 3, 2);
    EXPECT_TRUE(screen.Steine(Steinart::Blau).empty());
    EXPECT_EQ(Brett_Text(Partie()), Brett_Text(vorher));
    EXPECT_EQ(screen.Text(Label::Punkte), "-2");
    EXPECT_EQ(Partie().turn(), Turn::FirstDraw) << "the turn passes to the player all the same";
}

// With red on the board a throw counts, then captures, then counts again in
// the end check; the first count already includes earlier captures.
TEST_F(DiceTurn, ThrowCountsThenCapturesThenChecksTheEnd) {
    // clang-format off
    Stellung({
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . R . . . .",
        ". . . R . R . . .",
        ". . . . R . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
        ". . . . . . . . .",
    }, Turn::Throw, 2);
    // clang-format on
    Position p = Partie();
    const ThrowResult r = p.throw_dice(Wurf(5, 5, 2)); // (5,5) into the trap, (5,2), (2,5)
    EXPECT_TRUE(r.checked);
    EXPECT_EQ(r.counted, (Counts{6, 3, 3}));
    EXPECT_EQ(Zellen(r.captures()), (std::vector<Cell>{{5, 5}}));
    EXPECT_EQ(r.counts, (Counts{7, 2, 5}));
    EXPECT_EQ(r.outcome, Outcome::None);

    screen.Vergessen();
    Werfen(5, 5, 2);
    EXPECT_EQ(screen.ablauf, (Ablauf{
                                 "throw shown 5,5,2",
                                 "stone 5,5 blue",
                                 "stone 5,2 blue",
                                 "stone 2,5 blue",
                                 "points 3",
                                 "lbl_Tamblor=6",
                                 "lbl_Stein_Anz=3",
                                 "lbl_Punkte=3",
                                 "stone 5,5 blink away",
                                 "points 5",
                                 "lbl_Punkte=5",
                                 "lbl_Tamblor=7",
                                 "lbl_Stein_Anz=2",
                                 "lbl_Meldungen=Sie müssen ziehen",
                                 "lbl_Zug=Erster Zug",
                             }));
    EXPECT_EQ(Partie(), p);
    EXPECT_EQ(Partie().Gefangen(), 3);
    EXPECT_EQ(screen.Punkte, 5);
    EXPECT_EQ(Partie().turn(), Turn::FirstDraw);
}

TEST_F(DiceTurn, SecondThrowOfAGameAsksForAnOrdinaryFirstDraw) {
    Werfen(1, 3, 2);
    Druecken(7, 7);
    Druecken(7, 8);
    Werfen(6, 9, 6);
    EXPECT_EQ(Partie().turn(), Turn::FirstDraw);
    EXPECT_FALSE(Partie().Zweiter_Zug());
    EXPECT_EQ(Angezeigt(), (Zeilen{"Sie müssen ziehen", "Erster Zug"}));
    // The first draw must now touch red.
    EXPECT_TRUE(Druecken(2, 8).empty());
    EXPECT_FALSE(Partie().Rot(Cell(2, 8)));
    Druecken(8, 8);
    EXPECT_TRUE(Partie().Rot(Cell(8, 8)));
}

// An invalid throw is refused whatever the turn, and changes nothing.
TEST_F(DiceTurn, InvalidThrowIsRefusedAndShowsNothing) {
    Werfen(1, 3, 2);
    Druecken(5, 5);
    Druecken(5, 6);
    ASSERT_EQ(Partie().turn(), Turn::Throw);
    const Position vorher = Partie();
    screen.Vergessen();
    EXPECT_TRUE(Spielen(regeln.Wuerfeln(Wurf(3, 3, 3))).empty());
    EXPECT_TRUE(screen.ablauf.empty());
    EXPECT_EQ(Partie(), vorher);
    Position p = vorher;
    EXPECT_EQ(p.throw_dice(Wurf(3, 3, 3)).refusal, Refusal::InvalidThrow);
}

} // namespace
