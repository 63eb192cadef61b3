#pragma once
// Window and control geometry is designed in twips: 15 twips make one
// logical pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace tamblor::draw {

inline constexpr double Twips_Pro_Pixel = 15.0;

inline int Px(double twips) {
    return static_cast<int>(std::lround(twips / Twips_Pro_Pixel));
}
inline double Twips(double px) {
    return px * Twips_Pro_Pixel;
}

inline QRect Twips_Rechteck(int links, int oben, int breite, int hoehe) {
    return QRect(Px(links), Px(oben), Px(breite), Px(hoehe));
}
inline QSize Twips_Groesse(int breite, int hoehe) {
    return QSize(Px(breite), Px(hoehe));
}
inline QPoint Twips_Punkt(int links, int oben) {
    return QPoint(Px(links), Px(oben));
}

} // namespace tamblor::draw
