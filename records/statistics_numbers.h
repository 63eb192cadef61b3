#pragma once
// The numbers the statistics window shows, as text.

#include "records/record.h"

#include <QLocale>
#include <QString>

namespace tamblor {

// A count in the signed layout: a blank for zero or a positive value, a
// minus sign for a negative one, then the digits (" 7", "-3").
QString signed_count_text(GameCount figure);

// The share of games won in percent, a draw counting half, in single
// precision; 0 when no game has been played.
float success_percent(GameCount won, GameCount drawn, GameCount total);

// The pattern "###.00": the integer part without leading zeros (none at all
// for 0), the decimal separator of `location`, two decimals rounded half away
// from zero: 0 -> ".00", 33.333 -> "33.33", 100 -> "100.00".
QString percent_text(float percent, const QLocale& location = QLocale());

} // namespace tamblor
