#pragma once
// The advantage chart: red's expected score over the game, one point for the
// new game and one after each action, on a scale from 0 to 100 % with the
// even line at 50 %. Flagged choices and big luck carry a mark; the action
// shown stands on a vertical line. A click jumps to the point nearest to it.

#include <QWidget>

#include <cstddef>
#include <vector>

namespace tamblor {

class AdvantageChart : public QWidget {
    Q_OBJECT
public:
    enum class Mark { None, Doubtful, Bad, VeryBad, Lucky, Unlucky };
    struct Point {
        double value = 0; // percent
        Mark mark = Mark::None;
    };

    explicit AdvantageChart(QWidget* parent = nullptr);

    // How many points the whole game will have; the x scale is laid out for
    // them while they are still coming in.
    void set_length(std::size_t points);
    // The points known so far; the first is the new game's value.
    void set_points(std::vector<Point> points);
    void set_current(std::size_t point);

    std::size_t length() const { return m_length; }
    const std::vector<Point>& points() const { return m_points; }
    std::size_t current() const { return m_current; }

    // Where a point stands, in the widget's pixels, and the point a click
    // at x chooses.
    QPointF position_of(std::size_t point, double value) const;
    std::size_t point_at(double x) const;

    // The colour of a mark: stronger for a worse choice; luck green, bad
    // luck blue.
    static QColor mark_colour(Mark mark);

signals:
    void point_chosen(std::size_t point);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QRectF plot_area() const;

    std::size_t m_length = 1;
    std::vector<Point> m_points;
    std::size_t m_current = 0;
};

} // namespace tamblor
