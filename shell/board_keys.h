#pragma once
// Playing on the board with the keyboard: the arrow keys move the board's
// cursor cell, Space or Return acts on it. When the dice are to throw the
// key throws them; otherwise it presses the cursor's cell just as the mouse
// would. Any mouse press on the board hides the cursor again. The frame
// shows only while the board has the focus: it hides when the focus leaves
// and comes back with it, and the Tab key that brings the focus shows it.

#include "draw/board_cursor.h"

#include <QObject>
#include <QPointF>

#include <functional>

class QKeyEvent;

namespace tamblor {

namespace draw {
class SurfaceWidget;
}

class BoardKeys : public QObject {
public:
    struct Hooks {
        std::function<bool()> dice_to_throw;   // the dice are to throw
        std::function<void()> click_throw;     // the throw button's click
        std::function<void(QPointF)> press_at; // a press at a point in board units
    };

    // Hooks itself into the board; the board owns it.
    BoardKeys(draw::SurfaceWidget* picture, Hooks hooks);

    const draw::BoardCursor& cursor() const { return m_cursor; }
    // Puts the cursor on a cell (a hint's), so Space or Return takes it.
    void move_to(int column, int row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handle_key(QKeyEvent* event);
    void fire();
    void repaint_if_changed(bool changed);

    draw::SurfaceWidget* m_Bild;
    Hooks m_hooks;
    draw::BoardCursor m_cursor;
    // The frame was shown when the board last lost the focus.
    bool m_shown_at_focus_out = false;
};

} // namespace tamblor
