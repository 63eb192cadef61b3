/*
 * Builds the `odds` output from the tables of throw_odds(): the chance that a throw names each of
 * the 81 cells, the faces of each die, which dice carry each number, and how many throws are
 * doubles. Every count is out of 216 throws and is written over 108 when it is even. odds_text
 * lays these out as a fixed-width table for a reader, and odds_json writes the same facts as one
 * JSON object.
 */
#include "odds.h"

#include "game/throw_odds.h"

namespace tamblor::lab {

namespace {

// A count of the 216 throws as the tables show it: over 108 where it is
// even.
struct Fraction {
    int numerator;
    int denominator;
};

// Only halves, with no further reduction: 12 gives 6/108 and 7 stays 7/216.
Fraction reduced(int over_216) {
    if (over_216 % 2 == 0)
        return {over_216 / 2, 108};
    return {over_216, 216};
}

std::string fraction(int over_216) {
    const Fraction f = reduced(over_216);
    return std::to_string(f.numerator) + "/" + std::to_string(f.denominator);
}

std::string fraction_json(int over_216) {
    const Fraction f = reduced(over_216);
    return "{\"numerator\": " + std::to_string(f.numerator) +
           ", \"denominator\": " + std::to_string(f.denominator) + "}";
}

// The dice (1..3) that carry the number n.
std::string dice_with(int n) {
    std::string list;
    // Dice are numbered 1 to 3 and listed in that order, with commas between them and none at the
    // end.
    for (int k = 1; k <= 3; ++k)
        if (Throw::on_die(k, n))
            list += (list.empty() ? "" : ",") + std::to_string(k);
    return list;
}

// The six face values of one die, from face 1 to face 6, as Augenzahl gives them.
std::string faces(int die) {
    std::string list;
    for (int f = 1; f <= 6; ++f)
        list += (f > 1 ? "," : "") + std::to_string(Augenzahl(die, f));
    return list;
}

} // namespace

// Cell takes the column first, so Cell(k, r) is column k of row r, and it is stored at index
// [r-1][k-1].
OddsTable odds_fractions() {
    OddsTable t;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k)
            t[static_cast<std::size_t>(r - 1)][static_cast<std::size_t>(k - 1)] =
                fraction(throw_odds().naming_of(Cell(k, r)));
    return t;
}

// Each entry of throw_odds().throws counts once.
int double_count() {
    int n = 0;
    for (const Throw& t : throw_odds().throws)
        n += t.is_double() ? 1 : 0;
    return n;
}

std::string odds_text() {
    std::string s = "chance that a throw puts a blue stone on a cell (rows 1-9 down, columns "
                    "1-9 across)\n\n      ";
    // Each header cell is seven characters wide, matching the seven-character field that every
    // fraction is right-aligned in below.
    for (int k = 1; k <= 9; ++k)
        s += "     " + std::to_string(k) + " ";
    s += "\n";
    const OddsTable t = odds_fractions();
    for (int r = 0; r < 9; ++r) {
        s += "  " + std::to_string(r + 1) + "  ";
        for (const std::string& f : t[static_cast<std::size_t>(r)])
            s += std::string(7 - f.size(), ' ') + f;
        s += "\n";
    }
    s += "\ndice faces:\n";
    for (int d = 1; d <= 3; ++d)
        s += "  die " + std::to_string(d) + ": " + faces(d) + "\n";
    s += "each number on two dice:\n";
    for (int n = 1; n <= 9; ++n)
        s += "  " + std::to_string(n) + ": dice " + dice_with(n) + "\n";
    const int doubles = double_count();
    s += "chance of a double: " + std::to_string(doubles) + "/216 = " + fraction(doubles) + "\n";
    return s;
}

// The JSON is written by hand. The comma-separated lists from faces and dice_with drop straight
// into JSON arrays because they hold only numbers.
std::string odds_json() {
    std::string s = "{\"command\": \"odds\", \"cells\": [";
    for (int r = 1; r <= 9; ++r) {
        s += r > 1 ? ", [" : "[";
        for (int k = 1; k <= 9; ++k)
            s += (k > 1 ? ", " : "") + fraction_json(throw_odds().naming_of(Cell(k, r)));
        s += "]";
    }
    s += "], \"faces\": [";
    for (int d = 1; d <= 3; ++d)
        s += (d > 1 ? ", [" : "[") + faces(d) + "]";
    s += "], \"dice_of_number\": {";
    for (int n = 1; n <= 9; ++n)
        s += (n > 1 ? ", \"" : "\"") + std::to_string(n) + "\": [" + dice_with(n) + "]";
    // The double count stays a raw count over 216 here, not halved as in the text table.
    s += "}, \"doubles\": {\"throws\": " + std::to_string(double_count()) + ", \"of\": 216}}";
    return s;
}

} // namespace tamblor::lab
