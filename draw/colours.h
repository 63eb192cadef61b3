#pragma once
// Every colour of the game, in one place.

#include <QColor>

namespace tamblor::colour {

inline QColor Rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// Four entries of the classic 16-colour palette that the game uses by number.
inline const QColor Palette_1 = Rgb(0, 0, 128);
inline const QColor Palette_3 = Rgb(0, 128, 128);
inline const QColor Palette_5 = Rgb(128, 0, 128);
inline const QColor Palette_12 = Rgb(255, 0, 0);

// The platform's standard text colour.
inline const QColor Text = Rgb(0, 0, 0);
inline const QColor Black = Rgb(0, 0, 0);
inline const QColor White = Rgb(255, 255, 255);

// Main window.
inline const QColor Window_Green = Rgb(0, 255, 0);
inline const QColor Title_Background = Palette_1;
inline const QColor Title_Text = Palette_5;
inline const QColor Title_Numbers = Rgb(192, 192, 192);
inline const QColor Points_Text = White;
inline const QColor Points_Background = Black;
inline const QColor Red_Count_Text = Rgb(0, 0, 192);
inline const QColor Red_Count_Background = Rgb(255, 0, 0);
inline const QColor Blue_Count_Text = Rgb(255, 0, 0);
inline const QColor Blue_Count_Background = Rgb(0, 0, 192);
inline const QColor Emblem = Rgb(255, 0, 0);

// Board picture.
inline const QColor Board_Ground = Rgb(192, 192, 192);
inline const QColor Light_Grey_Cell = Rgb(220, 220, 220);
inline const QColor Diagonal_Cell = Rgb(170, 170, 170);
inline const QColor Diagonal_Edge = Black;
inline const QColor Red_Stone = Rgb(255, 0, 0);
inline const QColor Blue_Stone = Rgb(0, 0, 255);
inline const QColor Stone_Rim = Black;
inline const QColor Blink_First = Rgb(0, 0, 255);
inline const QColor Blink_Second = Rgb(255, 0, 0);
// The hint's mark: a green no stone, shade or cursor uses.
inline const QColor Hint = Rgb(0, 150, 0);

// Dice faces, throw squares and histogram.
inline const QColor Die_1 = Rgb(0, 0, 255);
inline const QColor Die_2 = Rgb(255, 0, 0);
inline const QColor Die_3 = Rgb(149, 149, 149);
inline const QColor Throw_Square_1 = Rgb(255, 0, 0);
inline const QColor Throw_Square_2 = Rgb(0, 255, 0);
inline const QColor Throw_Square_3 = Rgb(0, 0, 255);
inline const QColor Number_Bar = Rgb(149, 149, 0);
inline const QColor Double_Bar = Rgb(149, 0, 149);
inline const QColor Histogram_Axis = Black;
inline const QColor Histogram_Grid = Rgb(14, 0, 14);

// Statistics window.
inline const QColor Statistics_Won = Rgb(255, 0, 0);
inline const QColor Statistics_Lost = Rgb(0, 0, 255);
inline const QColor Statistics_Games = Rgb(0, 128, 0);
inline const QColor Statistics_Total = Rgb(128, 128, 0);
inline const QColor Statistics_Chart = Rgb(128, 255, 255);
inline const QColor Bar_Won = Rgb(255, 0, 0);
inline const QColor Bar_Lost = Rgb(0, 0, 255);
inline const QColor Bar_Drawn = Black;

// Money window.
inline const QColor Money_Background = Rgb(0, 0, 64);
inline const QColor Money_Message = Rgb(0, 192, 0);
inline const QColor Money_Caption = Rgb(255, 0, 0);
inline const QColor Money_Box = Rgb(128, 128, 128);
inline const QColor Money_Stake_Button = Rgb(192, 0, 0);
inline const QColor Money_Clear_Button = Rgb(128, 128, 0);
inline const QColor Money_OK_Button = Rgb(192, 0, 192);

} // namespace tamblor::colour
