/*
 * Lays out and paints a chart of several series over numbered games. set_content works out the
 * tick values of both scales and of the game axis once, and paintEvent then draws the grounds, the
 * scales, the clipped lines and the legend, in that order. point_of is the one mapping from a game
 * and a value to pixels, so grid, labels, lines and dots all agree. rounded_scale and its helpers
 * widen a raw range to multiples of a round step and choose how many decimals the labels need.
 */
#include "review/history_chart.h"

#include "draw/colours.h"
#include "draw/fonts.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tamblor {

namespace {

// Room left of the frame for the left scale's numbers and its upright title.
constexpr double Margin_Left = 52;
// The right margin when a right scale is shown; the plain one below applies otherwise.
constexpr double Margin_Right_Scale = 52;
constexpr double Margin_Right_Plain = 12;
constexpr double Margin_Top = 22;
constexpr double Margin_Bottom = 34;
constexpr double Dot_Radius = 2.5;
// The first and last game stand this far inside the frame, so that their
// dots show whole.
constexpr double Game_Inset = 6;

// 1, 2 or 5 times a power of ten, the smallest at least `rough`.
double nice_step(double rough) {
    // Zero, negative and NaN values all fall back to a step of 1.
    if (!(rough > 0))
        return 1;
    // power is the largest power of ten not above rough. For example, rough 36 gives power 10, and
    // the loop returns 50 because 10 and 20 are too small.
    const double power = std::pow(10.0, std::floor(std::log10(rough)));
    // The tiny slack lets a value just above a round one, through floating-point error, still take
    // that round step.
    for (double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= rough * (1 - 1e-9))
            return factor * power;
    return 10 * power;
}

std::vector<double> ticks_of(const ChartScale& s) {
    std::vector<double> ticks;
    if (!(s.step > 0))
        return ticks;
    // Starts at the first step multiple at or above low and stops at the last one at or below
    // high, with a small tolerance so that both ends are kept. For example, 0 to 100 with step 20
    // gives 0, 20, 40, 60, 80 and 100.
    for (double v = std::ceil(s.low / s.step - 1e-9) * s.step; v <= s.high + s.step * 1e-9;
         v += s.step)
        ticks.push_back(std::abs(v) < s.step * 1e-9 ? 0.0 : v);
    return ticks;
}

int decimals_for(double step) {
    int decimals = 0;
    // Counts decimal places until step times that power of ten is whole, stopping at 3: step 0.5
    // gives 1, step 0.02 gives 2, and step 5 gives 0.
    while (decimals < 3 && std::abs(step * std::pow(10.0, decimals) -
                                    std::round(step * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

} // namespace

ChartScale rounded_scale(QString title, double low, double high) {
    // An empty or reversed range becomes low - 1 to low + 1, so the step stays positive; 0 to 0
    // becomes -1 to 1 with step 0.5.
    if (!(high > low)) {
        const double middle = low;
        low = middle - 1;
        high = middle + 1;
    }
    // Aims at about five steps, then pushes the ends out to step multiples. For example, 0 to 37
    // gives rough 7.4, step 10 and a scale from 0 to 40.
    const double step = nice_step((high - low) / 5);
    ChartScale s;
    s.title = std::move(title);
    s.step = step;
    s.low = std::floor(low / step + 1e-9) * step;
    s.high = std::ceil(high / step - 1e-9) * step;
    s.decimals = decimals_for(step);
    return s;
}

HistoryChart::HistoryChart(QWidget* parent) : QWidget(parent) {
    setFont(draw::dialog_font());
    setFocusPolicy(Qt::TabFocus);
}

void HistoryChart::set_content(ChartContent content) {
    m_content = std::move(content);
    m_left_ticks = ticks_of(m_content.left);
    m_right_ticks = m_content.right ? ticks_of(*m_content.right) : std::vector<double>{};
    m_game_ticks.clear();
    // With fewer than two games no game ticks are made.
    if (m_content.games >= 2) {
        // About eight labels along the bottom, on round game numbers.
        const auto step = static_cast<std::size_t>(
            std::max(1.0, nice_step(static_cast<double>(m_content.games) / 8)));
        m_game_ticks.push_back(1);
        for (std::size_t g = step; g <= m_content.games; g += step)
            if (g != 1)
                m_game_ticks.push_back(g);
    }
    update();
}

QRectF HistoryChart::plot_area() const {
    const double right = m_content.right ? Margin_Right_Scale : Margin_Right_Plain;
    return QRectF(Margin_Left, Margin_Top, width() - Margin_Left - right,
                  height() - Margin_Top - Margin_Bottom);
}

QPointF HistoryChart::point_of(std::size_t game, double value, bool right_scale) const {
    const QRectF area = plot_area();
    // Asking for the right scale when none is set falls back to the left one.
    const ChartScale& s = right_scale && m_content.right ? *m_content.right : m_content.left;
    // Fewer than two games count as two, so the division by games - 1 never meets zero.
    const double games = static_cast<double>(std::max<std::size_t>(m_content.games, 2));
    const double x =
        area.left() + Game_Inset +
        (static_cast<double>(game) - 1) / (games - 1) * (area.width() - 2 * Game_Inset);
    // A degenerate scale uses a range of 1 instead of dividing by zero.
    const double range = s.high > s.low ? s.high - s.low : 1;
    const double y = area.bottom() - (value - s.low) / range * area.height();
    return {x, y};
}

void HistoryChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.fillRect(plot_area(), colour::History_Ground);
    // Without two games only the window ground and the plot ground are painted.
    if (m_content.games < 2)
        return;
    draw_scales(p);
    p.save();
    // The clip is widened by a dot radius above and below, so dots on the top or bottom value show
    // whole.
    p.setClipRect(plot_area().adjusted(0, -Dot_Radius, 0, Dot_Radius));
    p.setRenderHint(QPainter::Antialiasing);
    draw_lines(p);
    // Restoring drops the clip and the antialiasing, so the legend in the top margin is not cut
    // away.
    p.restore();
    draw_legend(p);
}

void HistoryChart::draw_scales(QPainter& p) const {
    const QRectF area = plot_area();
    const QFontMetricsF metrics(font());
    const QLocale locale;
    const double text_height = metrics.height();
    p.setPen(colour::Text);
    for (double v : m_left_ticks) {
        // Only the y of point_of is used, so the game number passed does not matter.
        const double y = point_of(1, v, false).y();
        p.setPen(colour::History_Grid);
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(colour::Text);
        p.drawText(QRectF(0, y - text_height / 2, area.left() - 4, text_height),
                   Qt::AlignRight | Qt::AlignVCenter,
                   locale.toString(v, 'f', m_content.left.decimals));
    }
    if (m_content.right)
        for (double v : m_right_ticks) {
            const double y = point_of(1, v, true).y();
            // The right scale gets short ticks outside the frame instead of grid lines across it.
            p.drawLine(QPointF(area.right(), y), QPointF(area.right() + 3, y));
            p.drawText(
                QRectF(area.right() + 5, y - text_height / 2, Margin_Right_Scale - 5, text_height),
                Qt::AlignLeft | Qt::AlignVCenter,
                locale.toString(v, 'f', m_content.right->decimals));
        }
    for (std::size_t g : m_game_ticks) {
        const double x = point_of(g, 0, false).x();
        p.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + 3));
        p.drawText(QRectF(x - 30, area.bottom() + 3, 60, text_height), Qt::AlignCenter,
                   locale.toString(static_cast<qulonglong>(g)));
    }
    // The axis title sits one text line below the game numbers.
    p.drawText(QRectF(area.left(), area.bottom() + 3 + text_height, area.width(), text_height),
               Qt::AlignCenter, m_content.game_title);
    p.setPen(colour::History_Frame);
    p.setBrush(Qt::NoBrush);
    // The frame is drawn after the grid so that its edges stay on top.
    p.drawRect(area);
    // The scales' titles run upwards beside their numbers.
    p.setPen(colour::Text);
    const auto upright_title = [&](const QString& title, double centre_x) {
        p.save();
        p.translate(centre_x, area.center().y());
        // Rotating by -90 degrees makes the text read bottom to top; the rectangle is as long as
        // the plot is high, so the title is centred along it.
        p.rotate(-90);
        p.drawText(QRectF(-area.height() / 2, -text_height / 2, area.height(), text_height),
                   Qt::AlignCenter, title);
        p.restore();
    };
    upright_title(m_content.left.title, text_height / 2);
    if (m_content.right)
        upright_title(m_content.right->title, width() - text_height / 2);
}

void HistoryChart::draw_lines(QPainter& p) const {
    for (const ChartLine& line : m_content.lines) {
        QPen pen(line.colour, line.width, line.style);
        pen.setCapStyle(Qt::FlatCap);
        p.setPen(pen);
        // Dot series build no path; each present value gets one filled circle.
        if (line.dots) {
            p.setPen(Qt::NoPen);
            p.setBrush(line.colour);
            for (std::size_t i = 0; i < line.values.size(); ++i)
                if (line.values[i])
                    p.drawEllipse(point_of(i + 1, *line.values[i], line.right_scale), Dot_Radius,
                                  Dot_Radius);
            p.setBrush(Qt::NoBrush);
            continue;
        }
        QPainterPath path;
        bool drawing = false;
        for (std::size_t i = 0; i < line.values.size(); ++i) {
            if (!line.values[i]) {
                // A missing value ends the current run, so the next present value starts a new
                // subpath with moveTo and leaves a gap.
                drawing = false;
                continue;
            }
            const QPointF at = point_of(i + 1, *line.values[i], line.right_scale);
            if (drawing)
                path.lineTo(at);
            else
                path.moveTo(at);
            drawing = true;
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

void HistoryChart::draw_legend(QPainter& p) const {
    const QFontMetricsF metrics(font());
    double x = plot_area().left();
    // The legend runs along one row, centred in the top margin.
    const double y = Margin_Top / 2;
    for (const ChartLine& line : m_content.lines) {
        if (line.dots) {
            p.setPen(Qt::NoPen);
            p.setBrush(line.colour);
            p.drawEllipse(QPointF(x + 8, y), Dot_Radius, Dot_Radius);
            p.setBrush(Qt::NoBrush);
        } else {
            p.setPen(QPen(line.colour, line.width, line.style));
            p.drawLine(QPointF(x, y), QPointF(x + 16, y));
        }
        p.setPen(colour::Text);
        const double text_width = metrics.horizontalAdvance(line.label);
        p.drawText(QRectF(x + 20, y - metrics.height() / 2, text_width + 2, metrics.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, line.label);
        // Each entry takes a 20 pixel sample, its text, and a 14 pixel gap before the next.
        x += 20 + text_width + 14;
    }
}

} // namespace tamblor
