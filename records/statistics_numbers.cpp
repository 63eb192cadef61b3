#include "records/statistics_numbers.h"

#include <cmath>

namespace tamblor {

QString Mit_Vorzeichenstelle(Partienzahl zahl) {
    return (zahl < 0 ? QString() : QStringLiteral(" ")) + QString::number(zahl);
}

float Erfolgsprozent(Partienzahl gewonnen, Partienzahl remis, Partienzahl gesamt) {
    if (gesamt <= 0)
        return 0.0f;
    const float w = static_cast<float>(gewonnen) + static_cast<float>(remis) / 2.0f;
    const float t = static_cast<float>(gesamt);
    return (100.0f * w) / t;
}

QString Prozent_Text(float prozent, const QLocale& ort) {
    const double gerundet = std::round(static_cast<double>(prozent) * 100.0) / 100.0;
    QString text = QString::number(std::abs(gerundet), 'f', 2);
    if (text.startsWith(QLatin1String("0.")))
        text.remove(0, 1);
    text.replace(QLatin1Char('.'), ort.decimalPoint());
    if (gerundet < 0)
        text.prepend(QLatin1Char('-'));
    return text;
}

} // namespace tamblor
