#pragma once
// A clear mark on a control while it has the keyboard focus: the board's
// frame (a bright yellow band edged in black) drawn just inside the
// control's edge, over whatever the style draws. Without the focus nothing shows, so
// the control looks as designed.

#include <QWidget>

namespace tamblor {

class FocusMark : public QWidget {
public:
    // Lies over the target, which owns it.
    explicit FocusMark(QWidget* target);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_target;
};

} // namespace tamblor
