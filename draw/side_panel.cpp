/*
 * Draws the main window's side panel from the state in a SidePanel passed in by the caller.
 * Wurf_Anzeigen is the per-throw path: it stores the throw, erases the previous faces, draws the
 * new faces and throw squares, and counts the numbers and the double. It then reprints the numbers
 * over cleared boxes and redraws the bars and axes. Erasing works only while Wurf_Alt holds
 * exactly the faces on screen, which change_faces keeps true. Background and tick colours switch
 * on whether BackColor is the title screen's Palette_1.
 */
#include "draw/side_panel.h"

#include "draw/colours.h"
#include "draw/emblem.h"

#include <array>

namespace tamblor::draw {

namespace {
struct Pip {
    int dx;
    int dy;
};

// Offsets of the pips from a face's reference point, in drawing order. A
// face showing n has n pips.
constexpr std::array<std::array<Pip, 9>, 10> Pips = {{
    {},
    {{{25, 25}}},
    {{{20, 20}, {30, 30}}},
    {{{20, 28}, {25, 20}, {30, 28}}},
    {{{25, 17}, {17, 25}, {25, 33}, {33, 25}}},
    {{{25, 17}, {17, 25}, {25, 25}, {33, 25}, {25, 33}}},
    {{{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 33}, {33, 29}}},
    {{{17, 21}, {25, 17}, {33, 21}, {17, 29}, {25, 25}, {33, 29}, {25, 33}}},
    {{{17, 17}, {25, 17}, {33, 17}, {17, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}}},
    {{{17, 17}, {25, 17}, {33, 17}, {17, 25}, {25, 25}, {33, 25}, {17, 33}, {25, 33}, {33, 33}}},
}};

constexpr double Pip_Radius = 2;

// Where the three faces stand.
constexpr std::array<double, 4> Die_X = {0, 255, 295, 335};
constexpr double Die_Y = 345;

// The histogram: bars rise from the baseline, 10 units per count.
constexpr double Baseline = 260;
constexpr double Units_Per_Count = 10;
// Ten counts of 10 units reach 100 units above the baseline, the height of the axis in draw_axes.
constexpr int Highest_Count = 10;

// Index 0 is unused; entry k is the left edge of column number k.
constexpr std::array<double, 10> Column_Number_X = {0, 180, 213, 246, 279, 312, 345, 378, 410, 442};

bool is_face_value(int val) {
    return val >= 1 && val <= 9;
}

// The dice only show 1..9; anything else would count outside the table.
void count_in(NumberCounters& counter, int figure) {
    if (is_face_value(figure))
        counter[figure] = static_cast<std::int16_t>(counter[figure] + 1);
}

void change_faces(Surface& main_window, SidePanel& s) {
    // Redrawing the old faces in BackColor removes them. The new ones are drawn only afterwards,
    // so no pip of the new face is wiped. Wurf_Alt then takes the new values for the next throw's
    // erase.
    for (int k = 1; k <= 3; ++k)
        Wuerfel_Zeichnen(main_window, s.Wurf_Alt[k], Die_X[k], Die_Y, main_window.BackColor);
    Wuerfel_Zeichnen(main_window, s.Wurf[1], Die_X[1], Die_Y, colour::Die_1);
    Wuerfel_Zeichnen(main_window, s.Wurf[2], Die_X[2], Die_Y, colour::Die_2);
    Wuerfel_Zeichnen(main_window, s.Wurf[3], Die_X[3], Die_Y, colour::Die_3);
    for (int k = 1; k <= 3; ++k)
        s.Wurf_Alt[k] = s.Wurf[k];
}

bool has_double(const ThrowValues& w) {
    // Three equal dice also count as a double.
    return w[1] == w[2] || w[1] == w[3] || w[2] == w[3];
}

// The number that two dice show. No number stands on all three dice.
int double_number(const ThrowValues& w) {
    // 4, 7, 4 gives 4 through w[1] == w[3]; 2, 5, 5 falls through to w[2] = 5.
    return w[1] == w[2] || w[1] == w[3] ? w[1] : w[2];
}

void draw_throw_squares(Surface& main_window, const ThrowValues& w) {
    main_window.DrawWidth = 4;
    // Three nested boxes, each starting 10 units further in and sized by its die. With all dice 4
    // they are (10,10)–(70,70), (20,20)–(60,60) and (30,30)–(50,50). Their fill follows FillStyle.
    main_window.box(10, 10, 10 * w[1] + 30, 10 * w[1] + 30, colour::Throw_Square_1);
    main_window.box(20, 20, 10 * w[2] + 20, 10 * w[2] + 20, colour::Throw_Square_2);
    main_window.box(30, 30, 10 * w[3] + 10, 10 * w[3] + 10, colour::Throw_Square_3);
}

void draw_bar(Surface& main_window, double x, int counter, const QColor& colour) {
    // A count of 3 reaches from y 260 up to 230.
    main_window.Line(x, Baseline, x, Baseline - Units_Per_Count * counter, colour);
}

// A counter past its maximum wipes its bar and starts again from 0.
void wipe_overflow(Surface& main_window, double x, std::int16_t& counter) {
    // count_in has already raised the counter to 11, so the wipe line reaches 110 units up and
    // covers the whole old bar. The 11th count is therefore never shown.
    if (counter > Highest_Count) {
        draw_bar(main_window, x, counter, background_colour(main_window));
        counter = 0;
    }
}

void draw_bars(Surface& main_window, SidePanel& s) {
    main_window.DrawWidth = 3;
    // Between wipes a counter only grows, so redrawing each bar at full length covers the one
    // before.
    for (int n = 1; n <= 9; ++n) {
        const double xz = number_bar_x(n);
        const double xp = double_bar_x(n);
        wipe_overflow(main_window, xz, s.Zahl_Anz[n]);
        wipe_overflow(main_window, xp, s.Pasch_Anz[n]);
        if (s.Zahl_Anz[n] > 0)
            draw_bar(main_window, xz, s.Zahl_Anz[n], colour::Number_Bar);
        if (s.Pasch_Anz[n] > 0)
            draw_bar(main_window, xp, s.Pasch_Anz[n], colour::Double_Bar);
    }
}

void draw_axes(Surface& main_window) {
    main_window.DrawWidth = 3;
    // The axis is 100 units tall, Highest_Count × Units_Per_Count.
    main_window.Line(7, Baseline, 7, Baseline - 100, colour::Histogram_Axis);
    main_window.DrawWidth = 1;
    for (int i = 1; i <= 10; ++i) {
        const double y = Baseline - Units_Per_Count * i;
        main_window.Line(7, y, 150, y, colour::Histogram_Grid);
        // The short tick from x 7 to 14 overdraws the start of each grid line.
        main_window.Line(7, y, 14, y, tick_colour(main_window));
    }
    main_window.DrawWidth = 3;
    // This baseline line is drawn last in the 3-wide pen.
    main_window.Line(7, Baseline, 150, Baseline, background_colour(main_window));
}
} // namespace

QColor background_colour(const Surface& main_window) {
    // Palette_1 is the BackColor the title screen sets, so after it the wipe colour is that dark
    // blue, and green otherwise.
    return main_window.BackColor == colour::Palette_1 ? colour::Palette_1 : colour::Window_Green;
}

QColor tick_colour(const Surface& main_window) {
    return main_window.BackColor == colour::Palette_1 ? colour::Window_Green : colour::Palette_1;
}

void Wuerfel_Zeichnen(Surface& main_window, int val, double x, double y, const QColor& colour) {
    // The pen is set even for a value that draws nothing.
    main_window.DrawWidth = 1;
    if (!is_face_value(val))
        return;
    // The pips take whatever FillStyle the surface has at this moment. The box below sets
    // Transparent, and that setting stays for later calls.
    for (int i = 0; i < val; ++i)
        main_window.Circle(x + Pips[val][i].dx, y + Pips[val][i].dy, Pip_Radius, colour);
    main_window.FillStyle = FillMode::Transparent;
    main_window.box(x + 11, y + 11, x + 39, y + 39, colour);
}

namespace {
// Prints at the cursor, on the retained picture over a cleared box.
void print_on(Surface& main_window, const QString& text, Finish end, Ground ground) {
    // Clearing happens at the same cursor place Print will use. It does not move the cursor.
    if (ground == Ground::Retained)
        main_window.clear_text_box(text);
    main_window.Print(text, end);
}
} // namespace

void print_axis_numbers(Surface& main_window, Ground ground) {
    // Printed one after the other the numbers would stand about 12 units
    // apart while the bar pairs stand 16 apart, so each digit is centred
    // under its own pair instead.
    for (int n = 1; n <= 9; ++n) {
        const QString digit = QString::number(n);
        // For n = 1 the bars stand at 19 and 22, so the digit is centred on 20.5.
        main_window.CurrentX = bar_pair_centre(n) - main_window.TextWidth(digit) / 2;
        main_window.CurrentY = Axis_Numbers_Top;
        print_on(main_window, digit, Finish::Semicolon, ground);
    }
}

void print_coordinates(Surface& main_window, Ground ground) {
    for (int k = 1; k <= 9; ++k) {
        // Each NewLine sends CurrentX back to the left edge, so both loops set X before every
        // number. number_text pads the digit with spaces, giving " 1 ".
        main_window.CurrentY = 20;
        main_window.CurrentX = Column_Number_X[k];
        print_on(main_window, Surface::number_text(k), Finish::NewLine, ground);
    }
    main_window.CurrentX = 475;
    main_window.CurrentY = 30;
    for (int k = 1; k <= 9; ++k) {
        main_window.CurrentX = 475;
        // Row numbers land at y 50, 70, …, 210.
        main_window.CurrentY += 20;
        print_on(main_window, Surface::number_text(k), Finish::NewLine, ground);
    }
}

void Wurf_Anzeigen(Surface& main_window, SidePanel& s, Throw dice_throw) {
    // Index 0 is set to 0 and stays unused.
    s.Wurf = {0, dice_throw.a, dice_throw.b, dice_throw.c};
    change_faces(main_window, s);
    s.Pasch = has_double(s.Wurf);
    draw_throw_squares(main_window, s.Wurf);
    // Counting comes before draw_bars, so the bars already include this throw.
    for (int k = 1; k <= 3; ++k)
        count_in(s.Zahl_Anz, s.Wurf[k]);
    if (s.Pasch)
        count_in(s.Pasch_Anz, double_number(s.Wurf));
    print_axis_numbers(main_window, Ground::Retained);
    print_coordinates(main_window, Ground::Retained);
    draw_bars(main_window, s);
    draw_axes(main_window);
}

void paint_main_window(Surface& main_window) {
    // The picture here is fresh, so the numbers are printed without clearing boxes first.
    print_axis_numbers(main_window);
    print_coordinates(main_window);
    Logo_Zeichnen(main_window, Small_Emblem);
}

} // namespace tamblor::draw
