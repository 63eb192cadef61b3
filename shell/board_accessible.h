#pragma once
// The board and its surroundings for assistive technology. The board picture
// is read as a table of nine by nine cells, each named by column, row and
// content in the game's language; the keyboard's cell is the table's focus,
// and a cell's press action sets a stone there as a mouse press would. The
// dice panel, drawn on the window's own surface, is read as a text of the
// last throw and of what the throw did; the number labels say what their
// numbers count. Nothing of this changes what the screen shows.

#include "game/cell.h"
#include "game/position.h"
#include "windows/accessible_texts.h"
#include "windows/captions.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <functional>

class QAccessibleEvent;
class QLabel;
class QMenu;

namespace tamblor {

namespace draw {
class BoardCursor;
class SurfaceWidget;
} // namespace draw

class BoardAccessibility : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<const Position&()> position;
        std::function<Wording()> wording;
        std::function<const draw::BoardCursor&()> cursor;
        // A press on a cell, as the mouse gives it.
        std::function<void(Cell)> press;
        // The three dice of the throw on screen; zeros before the first.
        std::function<std::array<int, 3>()> dice;
    };
    // The controls whose text alone would say too little or nothing: the
    // labels of bare numbers get a name that says what they count, the turn
    // line a name while it is empty, the menu bar and its menus names.
    struct Counts {
        QLabel* points = nullptr;
        QLabel* red_score = nullptr;
        QLabel* blue_stones = nullptr;
        QLabel* turn = nullptr;
        QWidget* menu_bar = nullptr;
        QList<QMenu*> menus;
    };

    // Serves the board picture and the window's surface around it; the board
    // owns this object.
    BoardAccessibility(draw::SurfaceWidget* board, draw::SurfaceWidget* play_area, Counts counts,
                       Hooks hooks);
    ~BoardAccessibility() override;

    // Brings every name up to date with the game and the language, and tells
    // assistive technology what changed: the cells, the counts, the throw
    // and the captures.
    void refresh();

    // What the accessible objects read.
    CellContent content(Cell cell) const;
    QString name_of(Cell cell) const;
    QString dice_panel_text() const { return m_dice_text; }
    Wording wording() const { return m_hooks.wording(); }
    Cell focus_cell() const;
    // Presses a cell once the caller (an assistive tool waiting for its
    // answer) has returned.
    void press_later(Cell cell);

    draw::SurfaceWidget* board() const { return m_board; }
    draw::SurfaceWidget* play_area() const { return m_play_area; }
    // The object serving a widget, or null.
    static BoardAccessibility* serving(QObject* widget);
    // Hears every event these objects send, also where no assistive
    // technology is active to receive them (the tests' offscreen platform);
    // an empty function stops it.
    static void set_event_witness(std::function<void(QAccessibleEvent*)> witness);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void announce_cursor();
    void update_cells();
    void update_names();
    void update_dice_text(const QString& happened);

    QPointer<draw::SurfaceWidget> m_board;
    QPointer<draw::SurfaceWidget> m_play_area;
    Counts m_counts;
    Hooks m_hooks;
    std::array<CellContent, 81> m_shown{};
    Wording m_shown_wording = Wording::Designed;
    Cell m_announced_cursor;
    QString m_dice_text;
    QString m_happened;
};

class MainWindow;
// Serves the main window's board and surface; the board owns the result.
BoardAccessibility* serve_board(MainWindow& window);

// Lets Qt's accessibility ask for the board's and the surface's objects.
// Once per process, before the first window is shown.
void install_board_accessibility();

} // namespace tamblor
