// Board features on small hand-set boards, each read by its name.

#include "game/evaluation.h"
#include "game/throw_odds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

namespace tamblor {
namespace {

BoardMask cells(std::initializer_list<Cell> list) {
    BoardMask m = 0;
    for (Cell c : list)
        m |= mask::of(c);
    return m;
}

double feature(const Position& p, std::string_view name) {
    const auto& names = feature_names();
    const auto it = std::find(names.begin(), names.end(), name);
    EXPECT_NE(it, names.end()) << name;
    return features(p)[static_cast<std::size_t>(it - names.begin())];
}

double chance(Cell c) {
    return throw_odds().naming_of(c) / static_cast<double>(Throw_Count);
}

struct Case {
    const char* what;
    BoardMask red;
    BoardMask blue;
    std::string_view feature;
    double expected;
};

// Red on three sides of the blue stone at 5,5.
constexpr std::initializer_list<Cell> Three_Sides = {Cell(4, 5), Cell(6, 5), Cell(5, 4)};

TEST(Features, ReadTheBoard) {
    const Case cases[] = {
        {"open fourth side empty", cells(Three_Sides), cells({Cell(5, 5)}), "capture next", 1},
        {"fourth side blue", cells(Three_Sides), cells({Cell(5, 5), Cell(5, 6)}), "capture next",
         0},
        {"two sides open", cells({Cell(4, 5), Cell(6, 5)}), cells({Cell(5, 5)}), "capture next", 0},
        {"corner cell boxed in", cells({Cell(1, 1)}), cells({Cell(2, 1), Cell(2, 2), Cell(1, 3)}),
         "dead ends", 1},
        {"corner cell with a way on", cells({Cell(1, 1)}), cells({Cell(2, 1), Cell(2, 2)}),
         "dead ends", 0},
        {"one free cell, its odds", cells({Cell(1, 1)}),
         cells({Cell(2, 1), Cell(2, 2), Cell(1, 3)}), "frontier chance", chance(Cell(1, 2))},
        {"one reachable cell, its odds", cells({Cell(1, 1)}),
         cells({Cell(2, 1), Cell(2, 2), Cell(1, 3)}), "reach chance", chance(Cell(1, 2))},
        // Row 7 straddles the two halves of the mask, rows 8 and 9 lie in
        // the upper one: the odds and the counts must read them all.
        {"free cells around a stone in row 7", cells({Cell(4, 7)}), 0, "frontier chance",
         chance(Cell(3, 7)) + chance(Cell(5, 7)) + chance(Cell(4, 6)) + chance(Cell(4, 8))},
        {"free cells around the last corner", cells({Cell(9, 9)}), 0, "frontier chance",
         chance(Cell(8, 9)) + chance(Cell(9, 8))},
        // A throw names six cells, a double (a quarter of them) three.
        {"the whole board reachable", cells({Cell(1, 1)}), 0, "reach chance",
         0.75 * 6 + 0.25 * 3 - chance(Cell(1, 1))},
        {"red stones", cells(Three_Sides), 0, "red stones", 3},
        {"red stones in every row",
         cells({Cell(1, 1), Cell(2, 2), Cell(3, 3), Cell(4, 4), Cell(5, 5), Cell(6, 6), Cell(7, 7),
                Cell(8, 8), Cell(9, 9), Cell(9, 7), Cell(1, 7)}),
         0, "red stones", 11},
        {"stones on the board", cells(Three_Sides), cells({Cell(5, 5)}), "stones", 4 / 81.0},
    };
    for (const Case& c : cases) {
        const auto p = Position::set_up(c.red, c.blue, Turn::FirstDraw);
        ASSERT_TRUE(p.has_value()) << c.what;
        EXPECT_DOUBLE_EQ(feature(*p, c.feature), c.expected) << c.what;
    }
}

} // namespace
} // namespace tamblor
