#pragma once
// A drawing surface with the operations the game's pictures are written in:
// a user scale, pen and fill settings, a text cursor, lines, boxes, circles,
// arcs and printed text. It draws into a backing image at the screen's
// device pixel ratio; a SurfaceWidget shows that image.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

namespace tamblor::draw {

enum class FillMode { Transparent, Solid };

// How a Print ends: at the start of the next line, or just behind the text
// (a trailing semicolon).
enum class Finish { NewLine, Semicolon };

class Surface {
public:
    Surface();

    // Logical size in pixels and device pixels per logical pixel. When only
    // the density changes, everything drawn since the surface was last
    // cleared is drawn again at the new density, exactly as if it had been
    // drawn there from the start; when the size changes, the picture is
    // kept, scaled.
    void set_size(QSize logical, qreal dpr);
    QSize logical_size() const { return m_logical; }
    qreal dpr() const { return m_dpr; }
    const QImage& Bild() const { return m_Bild; }

    // Called after every drawing operation; the widget schedules an update.
    std::function<void()> on_change;

    // The user scale: (x1, y1) is the top-left corner, (x2, y2) the
    // bottom-right one; y grows upward when y2 < y1.
    void Scale(double x1, double y1, double x2, double y2);
    // Width or height alone; the top-left corner stays where it is.
    void ScaleWidth(double width);
    void ScaleHeight(double height);
    double ScaleWidth() const { return m_width; }
    double ScaleHeight() const { return m_height; }
    double ScaleLeft() const { return m_left; }
    double ScaleTop() const { return m_top; }

    QPointF to_pixels(double x, double y) const;
    QPointF to_units(QPointF pixel) const;
    // Logical pixels per user unit along x; also the radius scale of circles.
    double pixels_per_unit_x() const;
    double pixels_per_unit_y() const;

    QColor BackColor{255, 255, 255};
    QColor ForeColor{0, 0, 0};
    int DrawWidth = 1; // logical pixels, whatever the density
    FillMode FillStyle = FillMode::Transparent;
    QColor FillColor{0, 0, 0};
    double CurrentX = 0;
    double CurrentY = 0;

    void set_font(const QFont& lettering) { m_typeface = lettering; }
    void set_font_points(double points) { m_typeface.setPointSizeF(points); }
    const QFont& typeface() const { return m_typeface; }

    // Fills everything with BackColor and puts the cursor at the top left.
    void Cls();
    // Fills with BackColor, cursor untouched: what the platform does before
    // a surface without retained drawing is painted again.
    void fill_background();

    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, const QColor& colour);
    // Outline in the colour; inside filled with FillColor when FillStyle is
    // solid.
    void box(double x1, double y1, double x2, double y2, const QColor& colour);
    void box(double x1, double y1, double x2, double y2) { box(x1, y1, x2, y2, ForeColor); }
    // Outline and inside in the colour, whatever FillStyle says.
    void filled_box(double x1, double y1, double x2, double y2, const QColor& colour);
    // Radius in units of the x scale; filled like a box.
    void Circle(double x, double y, double r, const QColor& colour);
    // Counter-clockwise from angle start to end in radians, through 0 when
    // start > end; never filled.
    void arc(double x, double y, double r, const QColor& colour, double start, double end);

    // Text at the cursor in ForeColor.
    void Print(const QString& text, Finish end = Finish::NewLine);
    // A number with a sign position (blank or minus) and a trailing blank.
    void Print_number(long long figure, Finish end = Finish::NewLine);
    // Fills with BackColor the box that the ink of the text would cover if
    // printed at the cursor, and the device pixel around it that smoothed
    // edges reach; the cursor stays. Text printed there again then gives the
    // pixels of its first print instead of darkening its edges each time.
    void clear_text_box(const QString& text);
    // An empty line.
    void Print() { Print(QString()); }
    static QString number_text(long long figure);

    double TextWidth(const QString& text) const;
    double TextHeight() const;

private:
    // What a drawing operation depends on besides its arguments.
    struct Settings {
        QColor back_colour, fore_colour, fill_colour;
        int draw_width;
        FillMode fill_style;
        double current_x, current_y;
        double left, top, width, height;
        bool scale_set;
        QFont typeface;
    };
    // A drawing operation as it was asked for, to be drawn again at another
    // density.
    struct Stroke {
        Settings settings;
        std::function<void(Surface&)> draw;
    };
    Settings settings() const;
    void restore(const Settings& s);
    void keep_stroke(std::function<void(Surface&)> draw);
    void forget_strokes() {
        if (!m_redrawing)
            m_strokes.clear();
    }
    void draw_strokes_again();

    void notify_change();
    // The inside of a box or circle as FillStyle and FillColor say.
    QBrush fill_brush() const;
    void box_with_fill(double x1, double y1, double x2, double y2, const QColor& colour,
                       const QBrush& filling);
    void draw_arc(double x, double y, double r, const QColor& colour, double start, double end,
                  bool filled);

    QSize m_logical{1, 1};
    qreal m_dpr = 1;
    QImage m_Bild;
    double m_left = 0;
    double m_top = 0;
    double m_width = 1;
    double m_height = 1;
    bool m_scale_set = false;
    QFont m_typeface;
    std::vector<Stroke> m_strokes;
    bool m_redrawing = false;
};

} // namespace tamblor::draw
