#pragma once
// Parts of parameterised test names: letters, digits and '_' only, the same
// on every run, so that test lists stay readable and comparable.

#include "game/position.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace tamblor::test {

inline std::string Sprachname(bool tysk) {
    return tysk ? "German" : "English";
}

// A number as part of a test name.
inline std::string Zahlname(double x) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Inf" : "MinusInf";
    // The shortest form that reads back as the same number, so that close
    // values get different names.
    char puffer[32];
    if (x == std::trunc(x) && std::abs(x) < 1e15)
        std::snprintf(puffer, sizeof puffer, "%.0f", x);
    else
        for (int stellen = 1; stellen <= 17; ++stellen) {
            std::snprintf(puffer, sizeof puffer, "%.*g", stellen, x);
            if (std::strtod(puffer, nullptr) == x)
                break;
        }
    std::string name;
    for (char c : std::string(puffer)) {
        if (c == '-')
            name += "Minus";
        else if (c == '.')
            name += 'p';
        else if (c != '+')
            name += c;
    }
    return name;
}

// The outcome of a game as part of a test name.
inline std::string Ausgangsname(Outcome o) {
    switch (o) {
    case Outcome::None:
        return "None";
    case Outcome::Won:
        return "Won";
    case Outcome::Lost:
        return "Lost";
    case Outcome::Drawn:
        return "Drawn";
    }
    return "Unknown";
}

} // namespace tamblor::test
