/*
 * Keeps a picture in a QImage at device resolution and draws on it in user units that Scale and
 * its variants map onto logical pixels. Each drawing call first records itself, together with the
 * settings in force at that moment, and then paints. Cls and fill_background drop the record and
 * start a new one from the cleared ground. A new device pixel ratio at the same logical size
 * rebuilds the image and replays every stroke. Every drawing call reports the change through
 * on_change, and most move CurrentX and CurrentY like a pen.
 */
#include "draw/surface.h"

#include "draw/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace tamblor::draw {

namespace {
QImage blank_image(QSize logical, qreal dpr, const QColor& colour) {
    // The size is rounded up to whole device pixels: 500 × 420 at a ratio of 1.25 gives 625 × 525.
    QImage picture(QSize(static_cast<int>(std::ceil(logical.width() * dpr)),
                         static_cast<int>(std::ceil(logical.height() * dpr))),
                   QImage::Format_RGB32);
    picture.setDevicePixelRatio(dpr);
    picture.fill(colour);
    return picture;
}
} // namespace

Surface::Surface() : m_typeface(dialog_font()) {
    // A 1 × 1 image exists from the start, so the picture is never null once a Surface is built.
    set_size(QSize(1, 1), 1);
}

void Surface::set_size(QSize logical, qreal dpr) {
    // There are three cases. Nothing changed: return. Only the density changed: redraw from the
    // strokes. The logical size changed: copy the old picture.
    if (logical == m_logical && dpr == m_dpr && !m_Bild.isNull())
        return;
    if (logical == m_logical && !m_Bild.isNull()) {
        m_Bild = blank_image(logical, dpr, BackColor);
        m_dpr = dpr;
        draw_strokes_again();
        return;
    }
    QImage fresh = blank_image(logical, dpr, BackColor);
    if (!m_Bild.isNull()) {
        QPainter p(&fresh);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The old picture keeps its old logical size at the top-left corner. Any new area shows
        // BackColor, and the smoothing only matters when the densities differ.
        p.drawImage(QRectF(QPointF(0, 0), QSizeF(m_logical)), m_Bild);
    }
    m_Bild = fresh;
    m_logical = logical;
    m_dpr = dpr;
    // Until a scale is set, one unit is one logical pixel.
    if (!m_scale_set) {
        m_width = logical.width();
        m_height = logical.height();
    }
}

Surface::Settings Surface::settings() const {
    // Everything that shapes a stroke is captured, including the scale and font, so a replay draws
    // exactly as the first time did.
    return Settings{BackColor, ForeColor, FillColor, DrawWidth, FillStyle,   CurrentX,  CurrentY,
                    m_left,    m_top,     m_width,   m_height,  m_scale_set, m_typeface};
}

void Surface::restore(const Settings& s) {
    BackColor = s.back_colour;
    ForeColor = s.fore_colour;
    FillColor = s.fill_colour;
    DrawWidth = s.draw_width;
    FillStyle = s.fill_style;
    CurrentX = s.current_x;
    CurrentY = s.current_y;
    m_left = s.left;
    m_top = s.top;
    m_width = s.width;
    m_height = s.height;
    m_scale_set = s.scale_set;
    m_typeface = s.typeface;
}

void Surface::keep_stroke(std::function<void(Surface&)> draw) {
    // While strokes are being replayed they are not recorded again, so a replay never grows the
    // list.
    if (!m_redrawing)
        m_strokes.push_back(Stroke{settings(), std::move(draw)});
}

void Surface::draw_strokes_again() {
    const Settings now = settings();
    m_redrawing = true;
    for (const Stroke& stroke : m_strokes) {
        // Each stroke runs under its own recorded settings. Afterwards the settings of the moment
        // are restored, so the caller sees no change.
        restore(stroke.settings);
        stroke.draw(*this);
    }
    m_redrawing = false;
    restore(now);
    notify_change();
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
    m_left = x1;
    m_top = y1;
    // If x2 < x1 the width is negative and the x axis runs right to left; TextWidth and draw_arc
    // take the absolute value for this.
    m_width = x2 - x1;
    m_height = y2 - y1;
    m_scale_set = true;
}

void Surface::ScaleWidth(double width) {
    // Only the width changes; the origin stays where it was.
    m_width = width;
    m_scale_set = true;
}

void Surface::ScaleHeight(double height) {
    m_height = height;
    m_scale_set = true;
}

double Surface::pixels_per_unit_x() const {
    // A picture 450 pixels wide with a width of 4500 units gives 0.1 pixels per unit.
    return m_logical.width() / m_width;
}
double Surface::pixels_per_unit_y() const {
    return m_logical.height() / m_height;
}

QPointF Surface::to_pixels(double x, double y) const {
    // Continuing that example with m_left = 0, x = 2250 maps to 225 pixels.
    return QPointF((x - m_left) * pixels_per_unit_x(), (y - m_top) * pixels_per_unit_y());
}

QPointF Surface::to_units(QPointF pixel) const {
    return QPointF(m_left + pixel.x() / pixels_per_unit_x(),
                   m_top + pixel.y() / pixels_per_unit_y());
}

void Surface::notify_change() {
    if (on_change)
        on_change();
}

void Surface::Cls() {
    // The list is dropped and the Cls itself becomes the first stroke, so a replay starts from a
    // ground in the BackColor of this moment.
    forget_strokes();
    keep_stroke([](Surface& f) { f.Cls(); });
    m_Bild.fill(BackColor);
    CurrentX = m_left;
    CurrentY = m_top;
    notify_change();
}

void Surface::fill_background() {
    // This is like Cls but leaves the cursor where it is.
    forget_strokes();
    keep_stroke([](Surface& f) { f.fill_background(); });
    m_Bild.fill(BackColor);
    notify_change();
}

namespace {
// A pen DrawWidth logical pixels wide, drawn without smoothing so that lines
// stay crisp at every density: at two device pixels per logical one a line
// of width 1 covers two device pixels and looks as heavy as designed.
QPen make_pen(const QColor& colour, int width) {
    QPen pen(colour);
    // A DrawWidth of 0 or below still draws one logical pixel.
    pen.setWidthF(std::max(1, width));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A box's corners on whole device pixels. The outline pen is centred on the
// corners, so a box reaching to just short of a pixel would otherwise cover
// that pixel too: a filled box set a few units inside a grid line painted
// over the line.
QRectF pixel_exact_rect(QPointF a, QPointF b, qreal dpr) {
    auto snap = [dpr](QPointF p) {
        // At a ratio of 2, 10.3 becomes round(20.6) / 2 = 10.5.
        return QPointF(std::round(p.x() * dpr) / dpr, std::round(p.y() * dpr) / dpr);
    };
    // normalized keeps the size positive when the second corner lies left of or above the first.
    return QRectF(snap(a), snap(b)).normalized();
}

// A box whose corners meet in a point or lie on one line has no inside; its
// outline is then the pen's mark along that line or on that point, as a box
// on screen of no size still shows.
void draw_rect_or_line(QPainter& p, const QRectF& r) {
    if (r.width() == 0 || r.height() == 0)
        p.drawLine(r.topLeft(), r.bottomRight());
    else
        p.drawRect(r);
}
} // namespace

void Surface::Line(double x1, double y1, double x2, double y2) {
    Line(x1, y1, x2, y2, ForeColor);
}

void Surface::Line(double x1, double y1, double x2, double y2, const QColor& colour) {
    // The colour is captured in the stroke, while the pen width comes from the recorded settings
    // at replay. The cursor ends on the line's end point.
    keep_stroke([=](Surface& f) { f.Line(x1, y1, x2, y2, colour); });
    QPainter p(&m_Bild);
    p.setPen(make_pen(colour, DrawWidth));
    p.drawLine(to_pixels(x1, y1), to_pixels(x2, y2));
    CurrentX = x2;
    CurrentY = y2;
    notify_change();
}

void Surface::box(double x1, double y1, double x2, double y2, const QColor& colour) {
    box_with_fill(x1, y1, x2, y2, colour, fill_brush());
}

// The fill here always takes the outline colour, whatever FillStyle is.
void Surface::filled_box(double x1, double y1, double x2, double y2, const QColor& colour) {
    box_with_fill(x1, y1, x2, y2, colour, QBrush(colour));
}

QBrush Surface::fill_brush() const {
    return FillStyle == FillMode::Solid ? QBrush(FillColor) : QBrush(Qt::NoBrush);
}

void Surface::box_with_fill(double x1, double y1, double x2, double y2, const QColor& colour,
                            const QBrush& filling) {
    keep_stroke([=](Surface& f) { f.box_with_fill(x1, y1, x2, y2, colour, filling); });
    QPainter p(&m_Bild);
    p.setPen(make_pen(colour, DrawWidth));
    p.setBrush(filling);
    draw_rect_or_line(p, pixel_exact_rect(to_pixels(x1, y1), to_pixels(x2, y2), m_dpr));
    CurrentX = x2;
    CurrentY = y2;
    notify_change();
}

void Surface::Circle(double x, double y, double r, const QColor& colour) {
    draw_arc(x, y, r, colour, 0, 2 * std::numbers::pi, true);
}

void Surface::arc(double x, double y, double r, const QColor& colour, double start, double end) {
    draw_arc(x, y, r, colour, start, end, false);
}

void Surface::draw_arc(double x, double y, double r, const QColor& colour, double start, double end,
                       bool filled) {
    keep_stroke([=](Surface& f) { f.draw_arc(x, y, r, colour, start, end, filled); });
    QPainter p(&m_Bild);
    p.setPen(make_pen(colour, DrawWidth));
    const QPointF centre = to_pixels(x, y);
    // The radius uses only the x scale, so with unequal x and y scales the circle follows the x
    // scale.
    const double radius = std::abs(r * pixels_per_unit_x());
    const QRectF frame(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    if (filled) {
        p.setBrush(fill_brush());
        p.drawEllipse(frame);
    } else {
        // Qt counts in sixteenths of a degree, counter-clockwise from three o'clock. The arc from
        // 5.6 to 1.58 wraps to 2.263 rad and is drawn from about 5134 sixteenths over about 2075.
        double span = end - start;
        if (span < 0)
            span += 2 * std::numbers::pi;
        constexpr double Sixteenths_Per_Radian = 16 * 180 / std::numbers::pi;
        p.drawArc(frame, static_cast<int>(std::lround(start * Sixteenths_Per_Radian)),
                  static_cast<int>(std::lround(span * Sixteenths_Per_Radian)));
    }
    CurrentX = x;
    CurrentY = y;
    notify_change();
}

// Non-negative numbers get a leading space and all numbers a trailing one: 7 gives " 7 ", −3 gives
// "-3 ".
QString Surface::number_text(long long figure) {
    return (figure < 0 ? QString() : QStringLiteral(" ")) + QString::number(figure) +
           QStringLiteral(" ");
}

void Surface::Print(const QString& text, Finish end) {
    // Empty text draws and records nothing, but the cursor still moves below.
    if (!text.isEmpty()) {
        keep_stroke([text, end](Surface& f) { f.Print(text, end); });
        QPainter p(&m_Bild);
        p.setFont(m_typeface);
        p.setPen(ForeColor);
        const QFontMetricsF metrics(m_typeface, &m_Bild);
        const QPointF top_left = to_pixels(CurrentX, CurrentY);
        // CurrentY is the text's top, so the baseline lies one ascent lower.
        p.drawText(QPointF(top_left.x(), top_left.y() + metrics.ascent()), text);
    }
    if (end == Finish::Semicolon) {
        CurrentX += TextWidth(text);
    } else {
        // NewLine goes back to the left edge and down one line height.
        CurrentX = m_left;
        CurrentY += TextHeight();
    }
    notify_change();
}

void Surface::Print_number(long long figure, Finish end) {
    Print(number_text(figure), end);
}

void Surface::clear_text_box(const QString& text) {
    if (text.isEmpty())
        return;
    keep_stroke([text](Surface& f) { f.clear_text_box(text); });
    const QFontMetricsF metrics(m_typeface, &m_Bild);
    const QPointF top_left = to_pixels(CurrentX, CurrentY);
    const QRectF ink =
        metrics.boundingRect(text).translated(top_left.x(), top_left.y() + metrics.ascent());
    // The ink box is widened to whole device pixels plus one on each side, so the smoothed edges
    // of the text are cleared too. It is then filled with BackColor.
    const QRect device = QRectF(ink.topLeft() * m_dpr, ink.bottomRight() * m_dpr)
                             .toAlignedRect()
                             .adjusted(-1, -1, 1, 1);
    QPainter p(&m_Bild);
    p.fillRect(QRectF(QPointF(device.topLeft()) / m_dpr, QSizeF(device.size()) / m_dpr), BackColor);
    notify_change();
}

double Surface::TextWidth(const QString& text) const {
    const QFontMetricsF metrics(m_typeface, &m_Bild);
    // The absolute value keeps widths positive under a flipped x scale.
    return metrics.horizontalAdvance(text) / std::abs(pixels_per_unit_x());
}

double Surface::TextHeight() const {
    const QFontMetricsF metrics(m_typeface, &m_Bild);
    return metrics.height() / pixels_per_unit_y();
}

} // namespace tamblor::draw
