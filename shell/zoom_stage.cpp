/*
 * Centres a fixed child picture inside a resizable stage at a chosen zoom, and on every resize
 * reports the zoom that would fit.
 */
#include "shell/zoom_stage.h"

#include "draw/zoom.h"

#include <QPainter>

namespace tamblor {

ZoomStage::ZoomStage(QWidget* parent, QWidget* picture, QSize designed)
    : QWidget(parent), m_picture(picture), m_designed(designed) {
    setObjectName(QStringLiteral("zoom_stage"));
    // Qt then clears nothing before painting, so paintEvent must cover the space around the
    // picture itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_picture->setParent(this);
    setMinimumSize(designed);
    centre_picture();
}

QSize ZoomStage::picture_size() const {
    return draw::zoomed_size(m_designed, m_zoom);
}

void ZoomStage::set_zoom(double z) {
    m_zoom = z;
    // A layout then asks sizeHint again.
    updateGeometry();
    centre_picture();
}

void ZoomStage::centre_picture() {
    const QSize picture = picture_size();
    // A stage of 800×600 and a picture of 600×400 put the picture at (100,100); a stage smaller
    // than the picture pins it to the top-left.
    m_picture->setGeometry(QRect(QPoint(std::max(0, (width() - picture.width()) / 2),
                                        std::max(0, (height() - picture.height()) / 2)),
                                 picture));
}

void ZoomStage::resizeEvent(QResizeEvent*) {
    centre_picture();
    if (on_room)
        on_room(draw::fitting_zoom(m_designed, size()));
}

void ZoomStage::paintEvent(QPaintEvent*) {
    // Only the space around the picture shows the stage.
    if (size() == m_picture->size())
        return;
    QPainter p(this);
    p.fillRect(rect(), ground ? ground() : palette().color(QPalette::Window));
}

} // namespace tamblor
