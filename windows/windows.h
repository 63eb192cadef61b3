#pragma once
// How the game's windows live: each secondary window exists at most once,
// is created the first time anything refers to it, hidden by its OK button,
// destroyed by its close box; at exit every window is closed, the one created
// last first.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace tamblor {

// A top-level window with a fixed single border and no minimise or maximise
// button; its close box destroys it.
class SecondaryWindow : public QWidget {
    Q_OBJECT
public:
    // client: the designed client area in twips.
    SecondaryWindow(QWidget* main_window, int client_width_twips, int client_height_twips);

    // Makes the window's own platform window, so that what the window
    // manager is told about it can be set before it is shown. Unlike
    // winId(), this leaves the main window's other children alone.
    void create_platform_window() { create(); }

    // Shows the window's picture z times larger: its client area, controls
    // and fonts. Windows with parts of their own placement zoom those here.
    virtual void apply_zoom(double z);

protected:
    // The designed client area, in logical pixels at zoom 1.
    QSize designed_client() const { return m_designed_client; }

    bool event(QEvent* event) override;
    // Esc does what the close box does, so that every window closes from
    // the keyboard.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QSize m_designed_client;
};

// Lets the Return key click a push button that has the focus, as it does in
// the game's dialogs; plain windows leave Return to default buttons only.
void return_key_clicks(QObject* button);

// Places a window with its left edge 2700 twips left of the main window's
// (times the main window's zoom) and its top at the main window's, both as
// outer frame positions.
void place_left_of_main_window(QWidget* window, const QWidget* main_window);

// Shows the window modally and returns at once; `afterwards` runs once the
// window is hidden or destroyed, from the event loop. The other windows take
// no input meanwhile. A window already open without modality stays the one
// window: it is made modal. No event loop runs nested inside the caller, so
// leaving the game while the window is open ends in order.
void show_modal(QWidget* window, std::function<void()> afterwards = {});
// Shows the window without modality and returns at once.
void show_modeless(QWidget* window);

// The order in which windows were created, for the exit.
class WindowList {
public:
    void created(QWidget* window);
    // Closes every window that still exists, the one created last first.
    void close_all();
    std::vector<QWidget*> existing() const;

private:
    std::vector<QPointer<QWidget>> m_window;
};

// A secondary window that is created on its first reference.
template <class Window> class OnDemand {
public:
    explicit OnDemand(std::function<Window*()> create) : m_create(std::move(create)) {}

    // The window, created now if it does not exist.
    Window& operator()() {
        if (!m_window)
            m_window = m_create();
        return *m_window;
    }
    // The window if it exists, else null.
    Window* existing() const { return m_window.data(); }

private:
    std::function<Window*()> m_create;
    QPointer<Window> m_window;
};

} // namespace tamblor
