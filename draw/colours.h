#pragma once
// Every colour of the game, in one place.

#include <QColor>

namespace tamblor::colour {

inline QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

// Four entries of the classic 16-colour palette that the game uses by number.
inline const QColor Palette_1 = rgb(0, 0, 128);
inline const QColor Palette_3 = rgb(0, 128, 128);
inline const QColor Palette_5 = rgb(128, 0, 128);
inline const QColor Palette_12 = rgb(255, 0, 0);

// The platform's standard text colour.
inline const QColor Text = rgb(0, 0, 0);
inline const QColor Black = rgb(0, 0, 0);
inline const QColor White = rgb(255, 255, 255);

// Main window.
inline const QColor Window_Green = rgb(0, 255, 0);
inline const QColor Title_Background = Palette_1;
inline const QColor Title_Text = Palette_5;
inline const QColor Title_Numbers = rgb(192, 192, 192);
inline const QColor Points_Text = White;
inline const QColor Points_Background = Black;
inline const QColor Red_Count_Text = rgb(0, 0, 192);
inline const QColor Red_Count_Background = rgb(255, 0, 0);
inline const QColor Blue_Count_Text = rgb(255, 0, 0);
inline const QColor Blue_Count_Background = rgb(0, 0, 192);
inline const QColor Emblem = rgb(255, 0, 0);

// Board picture.
inline const QColor Board_Ground = rgb(192, 192, 192);
inline const QColor Light_Grey_Cell = rgb(220, 220, 220);
inline const QColor Diagonal_Cell = rgb(170, 170, 170);
inline const QColor Diagonal_Edge = Black;
inline const QColor Red_Stone = rgb(255, 0, 0);
inline const QColor Blue_Stone = rgb(0, 0, 255);
inline const QColor Stone_Rim = Black;
inline const QColor Blink_First = rgb(0, 0, 255);
inline const QColor Blink_Second = rgb(255, 0, 0);
// The hint's mark: a green no stone, shade or cursor uses.
inline const QColor Hint = rgb(0, 150, 0);
// The keyboard's frame: bright yellow, which no stone, shade or mark uses,
// edged in black so that it stands out on the light cells as on the dark
// ones.
inline const QColor Cursor_Frame = rgb(255, 255, 0);
inline const QColor Cursor_Edge = Black;

// Dice faces, throw squares and histogram.
inline const QColor Die_1 = rgb(0, 0, 255);
inline const QColor Die_2 = rgb(255, 0, 0);
inline const QColor Die_3 = rgb(149, 149, 149);
inline const QColor Throw_Square_1 = rgb(255, 0, 0);
inline const QColor Throw_Square_2 = rgb(0, 255, 0);
inline const QColor Throw_Square_3 = rgb(0, 0, 255);
inline const QColor Number_Bar = rgb(149, 149, 0);
inline const QColor Double_Bar = rgb(149, 0, 149);
inline const QColor Histogram_Axis = Black;
inline const QColor Histogram_Grid = rgb(14, 0, 14);

// Statistics window.
inline const QColor Statistics_Won = rgb(255, 0, 0);
inline const QColor Statistics_Lost = rgb(0, 0, 255);
inline const QColor Statistics_Games = rgb(0, 128, 0);
inline const QColor Statistics_Total = rgb(128, 128, 0);
inline const QColor Statistics_Chart = rgb(128, 255, 255);
inline const QColor Bar_Won = rgb(255, 0, 0);
inline const QColor Bar_Lost = rgb(0, 0, 255);
inline const QColor Bar_Drawn = Black;

// History window: the won share in the statistics' colour for games won.
inline const QColor History_Ground = White;
inline const QColor History_Frame = rgb(128, 128, 128);
inline const QColor History_Grid = rgb(224, 224, 224);
inline const QColor History_Won_Share = Statistics_Won;
inline const QColor History_Points = rgb(0, 128, 0);
inline const QColor History_Loss = rgb(128, 0, 128);

// Money window.
inline const QColor Money_Background = rgb(0, 0, 64);
inline const QColor Money_Message = rgb(0, 192, 0);
inline const QColor Money_Caption = rgb(255, 0, 0);
inline const QColor Money_Box = rgb(128, 128, 128);
inline const QColor Money_Stake_Button = rgb(192, 0, 0);
inline const QColor Money_Clear_Button = rgb(128, 128, 0);
inline const QColor Money_OK_Button = rgb(192, 0, 192);

} // namespace tamblor::colour
