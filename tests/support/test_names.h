#pragma once
// Parts of parameterised test names: letters, digits and '_' only, the same
// on every run, so that test lists stay readable and comparable.

#include "game/position.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tamblor::test {

inline std::string language_name(bool german) {
    return german ? "German" : "English";
}

// A number as part of a test name.
inline std::string number_name(double x) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Inf" : "MinusInf";
    // The shortest form that reads back as the same number, so that close
    // values get different names.
    char buffer[32];
    if (x == std::trunc(x) && std::abs(x) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", x);
    else
        for (int precision = 1; precision <= 17; ++precision) {
            std::snprintf(buffer, sizeof buffer, "%.*g", precision, x);
            if (std::strtod(buffer, nullptr) == x)
                break;
        }
    std::string name;
    for (char c : std::string(buffer)) {
        if (c == '-')
            name += "Minus";
        else if (c == '.')
            name += 'p';
        else if (c != '+')
            name += c;
    }
    return name;
}

// Free text as part of a test name: letters and digits stay, every run of
// anything else becomes one '_' (none at either end); no text is "empty".
inline std::string text_name(std::string_view text) {
    std::string name;
    for (char c : text) {
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (kept)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name.empty() ? "empty" : name;
}

// The outcome of a game as part of a test name.
inline std::string outcome_name(Outcome o) {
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
