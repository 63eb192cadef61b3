#pragma once
// Playing on the board with the keyboard: the arrow keys move the board's
// cursor cell, Space or Return acts on it. When the dice are to throw the
// key throws them; otherwise it presses the cursor's cell just as the mouse
// would. Any mouse press on the board hides the cursor again.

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
    struct Wege {
        std::function<bool()> wuerfeln_dran;   // the dice are to throw
        std::function<void()> wuerfeln;        // the throw button's click
        std::function<void(QPointF)> druecken; // a press at a point in board units
    };

    // Hooks itself into the board; the board owns it.
    BoardKeys(draw::SurfaceWidget* bild, Wege wege);

    const draw::BoardCursor& Cursor() const { return m_cursor; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    bool Taste(QKeyEvent* event);
    void Ausloesen();
    void Anzeigen(bool geaendert);

    draw::SurfaceWidget* m_bild;
    Wege m_wege;
    draw::BoardCursor m_cursor;
};

} // namespace tamblor
