/*
 * Formats statistics figures: counts with a blank in place of a plus sign, and the success
 * percentage to two decimals with the locale's separator.
 */
#include "records/statistics_numbers.h"

#include <cmath>

namespace tamblor {

QString signed_count_text(GameCount figure) {
    return (figure < 0 ? QString() : QStringLiteral(" ")) + QString::number(figure);
}

float success_percent(GameCount won, GameCount drawn, GameCount total) {
    if (total <= 0)
        return 0.0f;
    // A draw counts half: 3 won, 2 drawn and 10 in total give w = 4, so 40 percent.
    const float w = static_cast<float>(won) + static_cast<float>(drawn) / 2.0f;
    const float t = static_cast<float>(total);
    return (100.0f * w) / t;
}

QString percent_text(float percent, const QLocale& location) {
    // The sign is split off after rounding, so the leading-zero test also sees "0.xx" for small
    // negative values.
    const double rounded = std::round(static_cast<double>(percent) * 100.0) / 100.0;
    QString text = QString::number(std::abs(rounded), 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    text.replace(QLatin1Char('.'), location.decimalPoint());
    if (rounded < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace tamblor
