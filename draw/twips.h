#pragma once
// Window and control geometry is designed in twips: 15 twips make one
// logical pixel.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace tamblor::draw {

inline constexpr double Twips_Per_Pixel = 15.0;

inline int to_px(double twips) {
    return static_cast<int>(std::lround(twips / Twips_Per_Pixel));
}
inline double to_twips(double px) {
    return px * Twips_Per_Pixel;
}

inline QRect twips_rect(int left, int top, int width, int height) {
    return QRect(to_px(left), to_px(top), to_px(width), to_px(height));
}
inline QSize twips_size(int width, int height) {
    return QSize(to_px(width), to_px(height));
}
inline QPoint twips_point(int left, int top) {
    return QPoint(to_px(left), to_px(top));
}

} // namespace tamblor::draw
