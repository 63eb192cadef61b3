#pragma once
// A chart of values game by game: a frame with a scale on the left and
// optionally one on the right, the games along the bottom, and lines or dots
// with a legend above. Everything it shows is worked out when the content is
// set; painting only draws it.

#include <QColor>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QPainter;

namespace tamblor {

struct ChartScale {
    QString title;
    double low = 0;
    double high = 1;
    double step = 0.5; // between labelled grid lines
    int decimals = 0;
};

struct ChartLine {
    QString label; // in the legend
    QColor colour;
    double width = 1; // the pen, in logical pixels
    Qt::PenStyle style = Qt::SolidLine;
    bool dots = false;        // a dot per game instead of a line
    bool right_scale = false; // measured on the right scale
    // One value per game from the first; a missing value leaves a gap.
    std::vector<std::optional<double>> values;
};

struct ChartContent {
    std::size_t games = 0; // at least two
    QString game_title;
    ChartScale left;
    std::optional<ChartScale> right;
    std::vector<ChartLine> lines;
};

// A scale from `low` to `high` widened to whole labelled steps, about five.
ChartScale rounded_scale(QString title, double low, double high);

class HistoryChart : public QWidget {
public:
    explicit HistoryChart(QWidget* parent = nullptr);

    void set_content(ChartContent content);
    const ChartContent& content() const { return m_content; }

    // Where a value of a game (from 1) is drawn, in the widget's pixels.
    QPointF point_of(std::size_t game, double value, bool right_scale) const;
    // The framed area the values are drawn in.
    QRectF plot_area() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void draw_scales(QPainter& p) const;
    void draw_lines(QPainter& p) const;
    void draw_legend(QPainter& p) const;

    ChartContent m_content;
    std::vector<double> m_left_ticks;
    std::vector<double> m_right_ticks;
    std::vector<std::size_t> m_game_ticks; // game numbers from 1
};

} // namespace tamblor
