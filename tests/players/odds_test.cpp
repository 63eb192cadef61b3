#include "odds.h"

#include "game/throw_odds.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace tamblor::lab {
namespace {

// The 18 light-grey cells of the board's shading, as (row, column).
const std::set<std::pair<int, int>> Light_Grey = {
    {5, 1}, {1, 5}, {9, 1}, {1, 9}, {9, 5}, {5, 9}, {6, 2}, {2, 6}, {7, 2},
    {2, 7}, {7, 6}, {6, 7}, {4, 3}, {3, 4}, {8, 3}, {3, 8}, {8, 4}, {4, 8},
};

// The chance the board's shading promises: 3/108 on the diagonal, 6/108 on
// the light-grey cells, 8/108 elsewhere.
TEST(Odds, TableEqualsTheShadingFractions) {
    const OddsTable t = odds_fractions();
    int diagonal = 0, light = 0, other = 0;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const std::string expected = r == k                     ? "3/108"
                                         : Light_Grey.count({r, k}) ? "6/108"
                                                                    : "8/108";
            (r == k ? diagonal : Light_Grey.count({r, k}) ? light : other)++;
            EXPECT_EQ(t[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)], expected)
                << "row " << r << " column " << k;
        }
    EXPECT_EQ(std::make_tuple(diagonal, light, other), std::make_tuple(9, 18, 54));
}

// Dice 1 and 2 share 1, 5, 9; dice 1 and 3 share 2, 6, 7; dice 2 and 3
// share 3, 4, 8: each pair shows the same number in 3 of 36 cases, and
// the three cases exclude each other, so 9/36 = 54/216.
TEST(Odds, DoublesAreAQuarterOfTheThrows) {
    EXPECT_EQ(double_count(), 54);
}

TEST(Odds, EveryFaceCombinationOnce) {
    const ThrowOdds& odds = throw_odds();
    std::set<std::tuple<int, int, int>> seen;
    for (const Throw& t : odds.throws) {
        EXPECT_TRUE(t.is_ok());
        seen.insert({t.a, t.b, t.c});
    }
    EXPECT_EQ(seen.size(), 216u);
}

TEST(Odds, JsonCarriesTheSameTable) {
    const std::string json = odds_json();
    // The fractions as numbers, as the text table shows them: row 1 begins
    // 3/108, 8/108, 8/108, 8/108, 6/108.
    EXPECT_NE(json.find("\"command\": \"odds\", \"cells\": [[{\"numerator\": 3, \"denominator\": "
                        "108}, {\"numerator\": 8, \"denominator\": 108}, {\"numerator\": 8, "
                        "\"denominator\": 108}, {\"numerator\": 8, \"denominator\": 108}, "
                        "{\"numerator\": 6, \"denominator\": 108}"),
              std::string::npos);
    EXPECT_NE(json.find("\"doubles\": {\"throws\": 54, \"of\": 216}"), std::string::npos);
}

} // namespace
} // namespace tamblor::lab
