/*
 * Computes the emblem's points from a centre and radius and draws them with the surface's line,
 * circle and arc primitives. It also paints the title screen. That screen clears the window to its
 * dark colours, prints the title lines down the left, and prints a right-aligned column of the
 * game's name. It then recolours the labels through the callback, prints the coordinate numbers
 * and adds the small emblem.
 */
#include "draw/emblem.h"

#include "draw/colours.h"
#include "draw/side_panel.h"

#include <QColor>
#include <QString>

#include <cmath>

namespace tamblor::draw {

namespace {
// The arc round the triangle's bottom-left corner, in radians; it runs
// counter-clockwise through 0.
constexpr float Arc_Start = 5.6f;
constexpr float Arc_End = 1.58f;

constexpr int Tamblor_Lines = 31;
} // namespace

// The triangle's base lies r below the centre and its apex 2r above, with half-base s = r√3, so
// the circle is exactly inscribed. shaft lies on the circle, since (r/2)² + (s/2)² = r². For r =
// 9: s ≈ 15.59, and the apex is 18 units above the centre.
LogoGeometry logo_points(float x, float y, float r) {
    LogoGeometry g{};
    const float X = std::floor(x);
    const float Y = std::floor(y);
    const float s = r * std::sqrt(3.0f);
    g.centre = {X, Y};
    g.r = r;
    g.s = s;
    g.left = {X - s, Y + r};
    g.right = {X + s, Y + r};
    g.apex = {X, Y - 2 * r};
    g.shaft = {X + r / 2, Y - s / 2};
    g.arrow = {g.shaft.x + r / 4, g.shaft.y - s / 4};
    g.barb_1 = {g.arrow.x - s / 4, g.arrow.y + r / 8};
    g.barb_2 = {g.arrow.x + s / 14, g.arrow.y + r / 2.8f};
    return g;
}

void Logo_Zeichnen(Surface& main_window, float x, float y, float r, int red, int green, int blue) {
    const LogoGeometry g = logo_points(x, y, r);
    const QColor colour = colour::rgb(red, green, blue);
    auto segment = [&](LogoPoint a, LogoPoint b) { main_window.Line(a.x, a.y, b.x, b.y, colour); };
    main_window.DrawWidth = 1;
    // Circle fills according to the surface's FillStyle, so the emblem's disc is hollow only while
    // FillStyle is Transparent.
    main_window.Circle(g.centre.x, g.centre.y, g.r, colour);
    segment(g.left, g.right);
    segment(g.left, g.apex);
    segment(g.shaft, g.arrow);
    segment(g.arrow, g.barb_1);
    segment(g.arrow, g.barb_2);
    // The end angle is lower than the start, so draw_arc adds 2π: the span is 1.58 − 5.6 + 2π ≈
    // 2.26 rad, about 130 degrees, with radius s around the left corner.
    main_window.arc(g.left.x, g.left.y, g.s, colour, Arc_Start, Arc_End);
}

void Logo_Zeichnen(Surface& main_window, const Emblem& emblem) {
    Logo_Zeichnen(main_window, emblem.x, emblem.y, emblem.r, emblem.red, emblem.green, emblem.blue);
}

void title_screen(Surface& main_window, const std::function<void()>& recolour_labels) {
    // The first Cls clears in the old BackColor. The second runs after the colours change, so the
    // recorded picture starts from the dark ground.
    main_window.Cls();
    main_window.BackColor = colour::Title_Background;
    main_window.ForeColor = colour::Title_Text;
    // A new background colour takes the whole window at once.
    main_window.Cls();
    for (double points : Title_Line_Points) {
        main_window.set_font_points(points);
        main_window.CurrentX = 3;
        main_window.Print(QStringLiteral("Nerik'sche Würfel"));
    }
    // Resetting Y puts the name column at the window's top, beside the title lines.
    main_window.CurrentY = 0;
    main_window.set_font_points(8);
    const double w = main_window.ScaleWidth();
    // tw is one unit wider than the text, so each line starts at w − tw and ends just inside the
    // right edge.
    const double tw = main_window.TextWidth(QStringLiteral("Tamblor")) + 1;
    if (recolour_labels)
        recolour_labels();
    for (int i = 0; i < Tamblor_Lines; ++i) {
        main_window.CurrentX = w - tw;
        main_window.Print(QStringLiteral("Tamblor"));
    }
    main_window.ForeColor = colour::Title_Numbers;
    print_coordinates(main_window);
    Logo_Zeichnen(main_window, Small_Emblem);
}

} // namespace tamblor::draw
