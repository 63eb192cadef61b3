/*
 * Presents the board picture and the surface around it to assistive technology through Qt's
 * accessibility framework. A factory installed once per process looks widgets up in a static
 * registry: for a registered board it builds a nine-by-nine table whose cell objects are made and
 * registered only when asked for, and for the play area it adds a dice-panel text after the real
 * child widgets. A BoardAccessibility reads the position, cursor, dice, wording and press action
 * only through hooks, which serve_board binds to the main window. refresh() compares every cell
 * with the contents last reported, sends name-change events for what differs, rebuilds the dice
 * panel's text and renames the count labels and menus. Key presses and focus on the board are
 * announced one turn of the event loop later, once the cursor has moved.
 */
#include "shell/board_accessible.h"

#include "draw/board_cursor.h"
#include "draw/side_panel.h"
#include "draw/surface_widget.h"
#include "shell/board_keys.h"
#include "shell/focus_mark.h"
#include "shell/main_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace tamblor {

namespace {

// Cells are 1-based in Cell; indices are 0-based and row-major, 0 to 80.
constexpr int Board_Cells = 9;

// Row-major: row 2, column 3 gives 1 * 9 + 2 = 11. cell_at is the inverse: 11 gives column 11 % 9
// + 1 = 3 and row 11 / 9 + 1 = 2.
int index_of(Cell cell) {
    return (cell.row - 1) * Board_Cells + (cell.column - 1);
}
Cell cell_at(int index) {
    return Cell(index % Board_Cells + 1, index / Board_Cells + 1);
}

// Which object serves which widget: the board and the surface around it.
QHash<QObject*, BoardAccessibility*>& served() {
    // One BoardAccessibility is entered twice, under its board and under its play area; a
    // function-local static, so it is built on first use.
    static QHash<QObject*, BoardAccessibility*> widgets;
    return widgets;
}

// Qt keeps the first accessible object it made for a widget; one made
// before this object existed is dropped, so the next question gets ours.
void drop_cached_interface(QObject* widget) {
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
}

class BoardTable;

// One cell of the board: a table cell with a press action.
class BoardCellAccessible final : public QAccessibleInterface,
                                  public QAccessibleTableCellInterface,
                                  public QAccessibleActionInterface {
public:
    // Holds the owner through a QPointer, so the cell turns invalid rather than dangling once the
    // owner is deleted; it has no QObject of its own, so object() is null.
    BoardCellAccessible(BoardAccessibility* access, Cell cell) : m_access(access), m_cell(cell) {}

    // Valid only while both the owner and its board widget still exist; every reader below checks
    // this first.
    bool isValid() const override { return m_access && m_access->board(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? m_access->board()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // The parent is whatever interface Qt holds for the board widget, which the factory makes a
    // BoardTable.
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(m_access->board()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && isValid())
            return m_access->name_of(m_cell);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    // cursor_frame gives the cell's frame in surface units. Both corners are turned into pixels,
    // scaled by the zoom and normalized in case the corners swap, then mapped to screen
    // coordinates as the framework expects.
    QRect rect() const override {
        if (!isValid())
            return {};
        draw::SurfaceWidget* board = m_access->board();
        const QRectF units = draw::cursor_frame(m_cell.column, m_cell.row);
        // The surface's pixels are the widget's at zoom 1; the zoom enlarges them.
        const double z = board->zoom();
        const QRectF pixels = QRectF(board->surface().to_pixels(units.left(), units.top()) * z,
                                     board->surface().to_pixels(units.right(), units.bottom()) * z)
                                  .normalized();
        return QRect(board->mapToGlobal(pixels.topLeft().toPoint()), pixels.size().toSize());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    // Reported as focused only when the board widget has keyboard focus and the cursor stands on
    // this very cell.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        if (!m_access->board()->isVisible())
            s.invisible = true;
        if (m_access->board()->hasFocus() && m_access->focus_cell() == m_cell)
            s.focused = true;
        return s;
    }
    // Casts only to the table-cell and action facets; any other type yields null.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Cell is 1-based, while the table interface counts from 0.
    int columnIndex() const override { return m_cell.column - 1; }
    int rowIndex() const override { return m_cell.row - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    // The table is the parent, so rowIndex and columnIndex are read against the board's table.
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface
    QStringList actionNames() const override { return {pressAction()}; }
    QString localizedActionName(const QString& name) const override {
        if (name == pressAction() && isValid())
            return accessible_text(AccessibleText::Place_Action, m_access->wording());
        return QAccessibleActionInterface::localizedActionName(name);
    }
    // The press goes through press_later, so the call returns before the game reacts; unknown
    // action names and invalid cells are ignored.
    void doAction(const QString& name) override {
        if (name == pressAction() && isValid())
            m_access->press_later(m_cell);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QPointer<BoardAccessibility> m_access;
    Cell m_cell;
};

// The board picture: a table of nine by nine cells.
class BoardTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Wraps the board widget with the Table role; the owner is held weakly, as in the cells.
    BoardTable(QWidget* board, BoardAccessibility* access)
        : QAccessibleWidget(board, QAccessible::Table), m_access(access) {}
    // Deletes only the cell interfaces this table registered; an id of 0 means that cell was never
    // made.
    ~BoardTable() override {
        for (QAccessible::Id id : m_cells) {
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
        }
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && m_access)
            return accessible_text(AccessibleText::Board, m_access->wording());
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Board_Cells * Board_Cells; }
    // Makes and registers a cell's interface on first request and keeps its id in the mutable
    // array, so later calls, const ones too, return the same object. Out-of-range indices or a
    // deleted owner give null.
    QAccessibleInterface* child(int index) const override {
        if (index < 0 || index >= childCount() || !m_access)
            return nullptr;
        QAccessible::Id& id = m_cells[static_cast<std::size_t>(index)];
        if (id == 0) {
            auto* cell = new BoardCellAccessible(m_access, cell_at(index));
            id = QAccessible::registerAccessibleInterface(cell);
        }
        return QAccessible::accessibleInterface(id);
    }
    // Accepts only cells whose table is this one; for example a cell at row index 2 and column
    // index 4 gives 2 * 9 + 4 = 22.
    int indexOfChild(const QAccessibleInterface* iface) const override {
        if (const auto* cell = const_cast<QAccessibleInterface*>(iface)->tableCellInterface()) {
            if (cell->table() == this)
                return cell->rowIndex() * Board_Cells + cell->columnIndex();
        }
        return -1;
    }
    // The focused child follows the board cursor, and only while the board holds keyboard focus.
    QAccessibleInterface* focusChild() const override {
        if (!m_access || !widget()->hasFocus())
            return nullptr;
        return child(index_of(m_access->focus_cell()));
    }
    // A linear hit test over all 81 cells, which creates every cell interface the first time it
    // runs.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* cell = child(i);
            if (cell && cell->rect().contains(x, y))
                return cell;
        }
        return nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Row and column are 0-based here, as in the cell's rowIndex and columnIndex.
    QAccessibleInterface* cellAt(int row, int column) const override {
        if (row < 0 || row >= Board_Cells || column < 0 || column >= Board_Cells)
            return nullptr;
        return child(row * Board_Cells + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Headers are 1-based numbers, so column index 0 is described as "1".
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    int columnCount() const override { return Board_Cells; }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int rowCount() const override { return Board_Cells; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    QPointer<BoardAccessibility> m_access;
    // Zero-initialized: each 0 marks a cell whose interface has not been registered yet.
    mutable std::array<QAccessible::Id, Board_Cells * Board_Cells> m_cells{};
};

// The dice panel, drawn on the window's surface: its text is the last throw
// and what that throw did.
class DicePanelAccessible final : public QAccessibleInterface {
public:
    // The panel has no widget; its text and extent come from the owner and its play area.
    explicit DicePanelAccessible(BoardAccessibility* access) : m_access(access) {}

    bool isValid() const override { return m_access && m_access->play_area(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        return isValid() ? m_access->play_area()->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return isValid() ? QAccessible::queryAccessibleInterface(m_access->play_area()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && isValid())
            return m_access->dice_panel_text();
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        // The faces and the histogram fill the surface's left half above the
        // throw button.
        if (!isValid())
            return {};
        // Spans a third of the surface's width and two thirds of its height from its top-left
        // corner: a 900 by 600 surface gives a 300 by 400 panel.
        const QWidget* area = m_access->play_area();
        return QRect(area->mapToGlobal(QPoint(0, 0)),
                     QSize(area->width() / 3, area->height() * 2 / 3));
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    // Always read-only; marked invalid once the owner or its play area is gone.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invalid = !isValid();
        s.readOnly = true;
        return s;
    }

private:
    QPointer<BoardAccessibility> m_access;
};

// The window's surface: its widgets and, last, the dice panel.
class PlayArea final : public QAccessibleWidget {
public:
    // The dice panel is registered once here and deleted in the destructor, so its id stays fixed
    // for as long as this interface lives.
    PlayArea(QWidget* area, BoardAccessibility* access)
        : QAccessibleWidget(area, QAccessible::Client), m_access(access) {
        m_dice = QAccessible::registerAccessibleInterface(new DicePanelAccessible(access));
    }
    ~PlayArea() override { QAccessible::deleteAccessibleInterface(m_dice); }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && m_access)
            return accessible_text(AccessibleText::Play_Area, m_access->wording());
        return QAccessibleWidget::text(t);
    }
    // The panel comes after the real widgets: with four child widgets, indices 0 to 3 are widgets
    // and index 4 is the panel.
    int childCount() const override { return QAccessibleWidget::childCount() + 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == QAccessibleWidget::childCount())
            return QAccessible::accessibleInterface(m_dice);
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* iface) const override {
        if (iface == QAccessible::accessibleInterface(m_dice))
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(iface);
    }
    QAccessibleInterface* dice_panel() const { return QAccessible::accessibleInterface(m_dice); }

private:
    QPointer<BoardAccessibility> m_access;
    QAccessible::Id m_dice = 0;
};

// Qt consults this factory for each object without a cached interface; returning null leaves the
// object to the default handling.
QAccessibleInterface* board_factory(const QString&, QObject* object) {
    // The game's secondary windows are plain widgets, which Qt would read as
    // a bare area: they are windows, named by their captions.
    if (object && object->isWidgetType() && object->inherits("tamblor::SecondaryWindow"))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    // A control's focus mark is drawing, not a control: a border, which a
    // reader passes over.
    if (auto* mark = dynamic_cast<FocusMark*>(object))
        return new QAccessibleWidget(mark, QAccessible::Border);
    // Only widgets a BoardAccessibility has registered get the custom table or play-area
    // interfaces.
    BoardAccessibility* access = served().value(object);
    if (!access)
        return nullptr;
    if (object == access->board())
        return new BoardTable(access->board(), access);
    if (object == access->play_area())
        return new PlayArea(access->play_area(), access);
    return nullptr;
}

// An optional listener that receives each event send emits, whether or not assistive technology is
// active; set_event_witness replaces it.
std::function<void(QAccessibleEvent*)>& witness() {
    static std::function<void(QAccessibleEvent*)> heard;
    return heard;
}

// Whether anyone hears events: creating the cells' objects for nobody is
// wasted work.
bool events_wanted() {
    return QAccessible::isActive() || witness();
}

// The listener sees the event before Qt passes it on.
void send(QAccessibleEvent& event) {
    if (witness())
        witness()(&event);
    QAccessible::updateAccessibility(&event);
}

} // namespace

// The static flag keeps the factory from being installed twice; every BoardAccessibility
// constructor calls this.
void install_board_accessibility() {
    static bool installed = false;
    if (!installed)
        QAccessible::installFactory(board_factory);
    installed = true;
}

void BoardAccessibility::set_event_witness(std::function<void(QAccessibleEvent*)> heard) {
    witness() = std::move(heard);
}

// Null for a widget that no live BoardAccessibility serves.
BoardAccessibility* BoardAccessibility::serving(QObject* widget) {
    return served().value(widget);
}

// Parented to the board, so it is deleted with it. Both widgets are registered before any cached
// interface is dropped, so the next query reaches the factory and gets the table and the play
// area. The filter on the board drives announce_cursor. With every cell marked empty, the first
// refresh reports each blue stone as placed.
BoardAccessibility::BoardAccessibility(draw::SurfaceWidget* board, draw::SurfaceWidget* play_area,
                                       Counts counts, Hooks hooks)
    : QObject(board), m_board(board), m_play_area(play_area), m_counts(counts),
      m_hooks(std::move(hooks)) {
    install_board_accessibility();
    served().insert(board, this);
    served().insert(play_area, this);
    drop_cached_interface(board);
    drop_cached_interface(play_area);
    board->installEventFilter(this);
    m_shown.fill(CellContent::Empty);
    m_dice_text = accessible_text(AccessibleText::NoThrow, wording());
}

// Each registry entry that names this object is erased, so the factory stops handing out its
// interfaces.
BoardAccessibility::~BoardAccessibility() {
    // The accessible objects hold this one weakly and read nothing once it
    // is gone; by value, since a widget's guard may already be cleared.
    for (auto entry = served().begin(); entry != served().end();) {
        if (entry.value() == this)
            entry = served().erase(entry);
        else
            ++entry;
    }
}

// Rot is checked before Blau, so a cell that both report counts as Red.
CellContent BoardAccessibility::content(Cell cell) const {
    const Position& p = m_hooks.position();
    if (p.Rot(cell))
        return CellContent::Red;
    if (p.Blau(cell))
        return CellContent::Blue;
    return CellContent::Empty;
}

QString BoardAccessibility::name_of(Cell cell) const {
    return cell_name(cell.column, cell.row, content(cell), wording());
}

// The focus cell is the keyboard cursor's column and row, read through the cursor hook.
Cell BoardAccessibility::focus_cell() const {
    const draw::BoardCursor& cursor = m_hooks.cursor();
    return Cell(cursor.cursor_column(), cursor.cursor_row());
}

// The zero-delay timer runs on the next event-loop turn and is bound to this object, so it is
// dropped if this object goes first; a missing press hook does nothing.
void BoardAccessibility::press_later(Cell cell) {
    QTimer::singleShot(0, this, [this, cell] {
        if (m_hooks.press)
            m_hooks.press(cell);
    });
}

// The filter never consumes an event. FocusIn clears the last announced cell, so regaining focus
// announces the cursor even where it has not moved.
bool BoardAccessibility::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_board &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::FocusIn)) {
        // The key moves the cursor after this filter: look once it has.
        if (event->type() == QEvent::FocusIn)
            m_announced_cursor = Cell();
        QTimer::singleShot(0, this, [this] { announce_cursor(); });
    }
    return QObject::eventFilter(watched, event);
}

// Announces only while the board has focus and the cursor has moved. The new cell is recorded even
// when nobody listens, so a listener that arrives later hears only later moves.
void BoardAccessibility::announce_cursor() {
    if (!m_board || !m_board->hasFocus())
        return;
    const Cell now = focus_cell();
    if (now == m_announced_cursor)
        return;
    m_announced_cursor = now;
    if (!events_wanted())
        return;
    QAccessibleEvent focus(m_board.data(), QAccessible::Focus);
    focus.setChild(index_of(now));
    send(focus);
}

// Cells first, then the labels' and menus' names.
void BoardAccessibility::refresh() {
    update_cells();
    update_names();
}

// Compares each cell with m_shown and keeps the new content. A blue stone where there was none is
// listed as placed; blue turning empty is listed as captured, while red changes and blue turning
// red are listed as neither. Changed cells, or all cells when the wording changed, get a
// name-change event.
void BoardAccessibility::update_cells() {
    const Wording language = wording();
    const bool new_language = language != m_shown_wording;
    m_shown_wording = language;
    QStringList placed;
    QStringList captured;
    bool any_stone = false;
    QAccessibleInterface* table =
        events_wanted() && m_board ? QAccessible::queryAccessibleInterface(m_board) : nullptr;
    for (int i = 0; i < Board_Cells * Board_Cells; ++i) {
        const Cell cell = cell_at(i);
        const CellContent now = content(cell);
        CellContent& before = m_shown[static_cast<std::size_t>(i)];
        any_stone = any_stone || now != CellContent::Empty;
        if (now == CellContent::Blue && before != CellContent::Blue)
            placed << cell_short_name(cell.column, cell.row);
        if (now == CellContent::Empty && before == CellContent::Blue)
            captured << cell_short_name(cell.column, cell.row);
        const bool changed = now != before;
        before = now;
        if ((changed || new_language) && table) {
            if (QAccessibleInterface* iface = table->child(i)) {
                QAccessibleEvent renamed(iface, QAccessible::NameChanged);
                send(renamed);
            }
        }
    }
    if (new_language && table) {
        QAccessibleEvent renamed(table, QAccessible::NameChanged);
        send(renamed);
    }
    // A new game empties the board: nothing was captured then.
    if (!any_stone)
        captured.clear();
    QStringList happened;
    if (!placed.isEmpty())
        happened << accessible_text(AccessibleText::Blue_Placed, language)
                        .arg(placed.join(QStringLiteral(", ")));
    if (!captured.isEmpty())
        happened << accessible_text(AccessibleText::Captured, language)
                        .arg(captured.join(QStringLiteral(", ")));
    // The dice text takes the new happenings when there are any, when the wording changed or when
    // the board is empty; otherwise it keeps the last ones, so a throw that changes no stone still
    // shows what the previous one did beside the new dice.
    if (!happened.isEmpty() || new_language || !any_stone)
        update_dice_text(happened.join(QStringLiteral("; ")));
    else
        update_dice_text(m_happened);
}

// Without a dice hook the dice are all zero; a first die of 0 means no throw yet, otherwise the
// three values are joined with spaces. An event is sent only when the full text differs from the
// last one.
void BoardAccessibility::update_dice_text(const QString& happened) {
    m_happened = happened;
    const Wording language = wording();
    const std::array<int, 3> dice = m_hooks.dice ? m_hooks.dice() : std::array<int, 3>{};
    QString text;
    if (dice[0] == 0) {
        text = accessible_text(AccessibleText::NoThrow, language);
    } else {
        text = accessible_text(AccessibleText::Dice, language)
                   .arg(QStringLiteral("%1 %2 %3").arg(dice[0]).arg(dice[1]).arg(dice[2]));
    }
    if (!happened.isEmpty())
        text += QStringLiteral("; ") + happened;
    if (text == m_dice_text)
        return;
    m_dice_text = text;
    if (events_wanted() && m_play_area) {
        // The panel is reached through the play area's interface; if that interface is not a
        // PlayArea, no event is sent.
        auto* area = dynamic_cast<PlayArea*>(QAccessible::queryAccessibleInterface(m_play_area));
        if (QAccessibleInterface* panel = area ? area->dice_panel() : nullptr) {
            QAccessibleEvent renamed(panel, QAccessible::NameChanged);
            send(renamed);
        }
    }
}

namespace {
// Setting a name tells assistive technology of the change; the same name
// again tells it nothing.
void rename(QWidget* widget, const QString& name) {
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}
} // namespace

// Each count label is named from its template with the label's text filled in; an empty label
// gives the template's part before the first colon, so "X: %1" becomes "X". Missing labels are
// skipped.
void BoardAccessibility::update_names() {
    const Wording language = wording();
    const std::pair<QLabel*, AccessibleText> counts[] = {
        {m_counts.points, AccessibleText::Points},
        {m_counts.red_score, AccessibleText::Red_Score},
        {m_counts.blue_stones, AccessibleText::Blue_Stones},
    };
    for (const auto& [label, text] : counts) {
        if (!label)
            continue;
        const QString number = label->text();
        const QString name = accessible_text(text, language);
        rename(label, number.isEmpty() ? name.section(QLatin1Char(':'), 0, 0) : name.arg(number));
    }
    // The turn label is named by its own text, or by the generic turn wording while it is empty.
    if (m_counts.turn) {
        const QString text = m_counts.turn->text();
        rename(m_counts.turn,
               text.isEmpty() ? accessible_text(AccessibleText::Turn, language) : text);
    }
    rename(m_counts.menu_bar, accessible_text(AccessibleText::Menu_Bar, language));
    // Menus are named by their menu action's text with the '&' mnemonic markers removed, so
    // "&Options" becomes "Options".
    for (QMenu* menu : m_counts.menus) {
        if (menu)
            rename(menu, menu->menuAction()->text().remove(QLatin1Char('&')));
    }
}

// Every hook captures the window by reference, so the window has to outlive the returned object.
// The object is parented to the board widget and is deleted with it.
BoardAccessibility* serve_board(MainWindow& window) {
    BoardAccessibility::Counts counts;
    counts.points = window.lbl_Punkte();
    counts.red_score = window.lbl_Tamblor();
    counts.blue_stones = window.lbl_Stein_Anz();
    counts.turn = window.lbl_Zug();
    counts.menu_bar = window.menuBar();
    counts.menus = {window.mnu_Spiel()->menu(), window.mnu_Optionen()->menu()};
    BoardAccessibility::Hooks hooks;
    hooks.position = [&window]() -> const Position& { return window.game().game(); };
    hooks.wording = [&window] { return language_wording(window.game().german()); };
    hooks.cursor = [&window]() -> const draw::BoardCursor& {
        return window.board_keys()->cursor();
    };
    // The press is turned into the centre coordinates of the cell's column and row and passed on
    // as a press on the board picture.
    hooks.press = [&window](Cell cell) {
        window.press_Bild(cell_centre(cell.column), cell_centre(cell.row));
    };
    // The three dice are entries 1 to 3 of the side panel's shown throw; entry 0 is not read.
    hooks.dice = [&window] {
        const draw::ThrowValues& shown = window.SidePanel().Wurf;
        return std::array<int, 3>{shown[1], shown[2], shown[3]};
    };
    return new BoardAccessibility(window.Bild(), window.drawing_surface(), counts,
                                  std::move(hooks));
}

} // namespace tamblor
