#pragma once
// The main window's client area once it can grow: it holds the window's
// picture at its zoom, centred, and fills the space around it with the
// ground colour. When the player resizes the window, it tells the largest
// zoom at which the picture fits.

#include <QColor>
#include <QSize>
#include <QWidget>

#include <functional>

namespace tamblor {

class ZoomStage : public QWidget {
public:
    // picture: the stage's one control, `designed` its size at zoom 1.
    ZoomStage(QWidget* parent, QWidget* picture, QSize designed);

    // Sets the picture to the designed size times z, centred.
    void set_zoom(double z);
    double zoom() const { return m_zoom; }
    QSize designed() const { return m_designed; }
    // The picture's size at the stage's zoom.
    QSize picture_size() const;

    // The stage's size changed: the largest zoom that fits it now.
    std::function<void(double)> on_room;
    // The colour around the picture.
    std::function<QColor()> ground;

    QSize sizeHint() const override { return picture_size(); }
    QSize minimumSizeHint() const override { return m_designed; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void centre_picture();

    QWidget* m_picture;
    QSize m_designed;
    double m_zoom = 1;
};

} // namespace tamblor
