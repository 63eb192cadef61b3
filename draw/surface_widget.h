#pragma once
// Shows a Surface on screen. Paint events only copy the backing image out;
// the owner's paint handler runs when the picture must be drawn anew (first
// show, a size or density change, Refresh) and retained drawing is off.

#include "draw/surface.h"

#include <QWidget>

#include <functional>

class QKeyEvent;
class QPainter;

namespace tamblor::draw {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    explicit SurfaceWidget(QWidget* parent = nullptr);

    Surface& surface() { return m_surface; }
    const Surface& surface() const { return m_surface; }

    // The owner's paint handler.
    std::function<void()> on_paint;
    // A mouse button pressed, with the position in user units.
    std::function<void(Qt::MouseButton, QPointF)> on_mouse_press;
    // A click (press and release over the surface with the left button).
    std::function<void()> on_click;
    // A key pressed while the surface has the focus; true when it was used.
    std::function<bool(QKeyEvent*)> on_key;
    // Paints over the picture each time it is put on the screen, in the
    // surface's logical pixels (the widget's at zoom 1), without touching
    // the picture itself.
    std::function<void(QPainter&)> on_overlay;

    // Retained drawing: the surface keeps what is drawn and is restored
    // without running the paint handler.
    void AutoRedraw(bool an) { m_retained = an; }
    bool AutoRedraw() const { return m_retained; }
    // Retained drawing from the end of the first run of the paint handler
    // on: the picture it draws then is kept, and so is all drawn later.
    void AutoRedraw_after_first_paint() { m_retain_after_first = true; }

    // Repaints at once: runs the paint handler unless drawing is retained.
    void Refresh();

    // Moves the widget so its top-left corner stands at a point given in
    // the parent surface's user units.
    void place_at(const Surface& parent_surface, double x, double y);

    // Brings the backing image to the widget's current size and density.
    void match_size();

    // Shows the picture z times larger. The surface keeps the size the
    // widget had at zoom 1 and draws at z times the density, so that a line
    // or a letter at zoom 2 looks as it does on a screen of twice the
    // density; mouse positions and the overlay follow. Whoever zooms the
    // widget gives it its size, z times the designed one, in `resize`: the
    // surface takes the designed size from the widget while at zoom 1, so
    // the two are changed in the order that keeps it.
    void set_zoom(double z, const std::function<void()>& resize = {});
    double zoom() const { return m_zoom; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void run_paint_handler();

    Surface m_surface;
    bool m_retained = false;
    bool m_retain_after_first = false;
    bool m_needs_paint = true;
    bool m_in_handler = false;
    bool m_left_pressed = false;
    double m_zoom = 1;
    QSize m_designed;
};

} // namespace tamblor::draw
