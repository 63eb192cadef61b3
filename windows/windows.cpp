#include "windows/windows.h"

#include "draw/twips.h"
#include "draw/zoom.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace tamblor {

SecondaryWindow::SecondaryWindow(QWidget* main_window, int client_width_twips,
                                 int client_height_twips)
    : QWidget(main_window, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    m_designed_client = draw::twips_size(client_width_twips, client_height_twips);
    setFixedSize(m_designed_client);
}

void SecondaryWindow::apply_zoom(double z) {
    draw::zoom_controls(this, z);
    setFixedSize(draw::zoomed_size(m_designed_client, z));
}

bool SecondaryWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show)
        for (QPushButton* button : findChildren<QPushButton*>())
            return_key_clicks(button);
    return QWidget::event(event);
}

void SecondaryWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void return_key_clicks(QObject* button) {
    if (auto* k = qobject_cast<QPushButton*>(button))
        k->setAutoDefault(true);
}

void place_left_of_main_window(QWidget* window, const QWidget* main_window) {
    const QPoint main_pos = main_window->pos();
    const int distance =
        static_cast<int>(std::lround(draw::to_px(2700) * draw::zoom_of(main_window)));
    window->move(main_pos.x() - distance, main_pos.y());
}

namespace {
// Ends a modal showing when its window is hidden or destroyed: the window
// becomes an ordinary one again and the caller's next step runs.
class ModalGuard : public QObject {
public:
    ModalGuard(QWidget* window, std::function<void()> afterwards)
        : m_window(window), m_afterwards(std::move(afterwards)) {
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this] { end_modal(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            end_modal();
        return false;
    }

private:
    void end_modal() {
        if (m_done)
            return;
        m_done = true;
        if (m_window)
            m_window->removeEventFilter(this);
        // From the event loop, once the hide or the destruction is over.
        QTimer::singleShot(0, qApp, [window = m_window, afterwards = std::move(m_afterwards)] {
            if (window && !window->isVisible())
                window->setWindowModality(Qt::NonModal);
            if (afterwards)
                afterwards();
        });
        deleteLater();
    }

    QPointer<QWidget> m_window;
    std::function<void()> m_afterwards;
    bool m_done = false;
};
} // namespace

namespace {
// A modal window is a dialog of the main window, which window managers keep
// in front of it. A window shown without modality is an ordinary window of
// its own: a click on the main window brings the main window to the front.
// The kind can only change while the window is hidden.
void set_window_kind(QWidget* window, bool modal) {
    const Qt::WindowType type = modal ? Qt::Dialog : Qt::Window;
    if (window->windowType() != type) {
        const QPoint location = window->pos();
        const bool was_moved = window->testAttribute(Qt::WA_Moved);
        window->setWindowFlags((window->windowFlags() & ~Qt::WindowType_Mask) | type);
        if (was_moved)
            window->move(location);
    }
    // Qt makes every window with a parent transient for it; an ordinary
    // window must not be.
    if (auto* secondary = qobject_cast<SecondaryWindow*>(window))
        secondary->create_platform_window();
    if (QWindow* handle = window->windowHandle())
        handle->setTransientParent(modal && window->parentWidget()
                                       ? window->parentWidget()->window()->windowHandle()
                                       : nullptr);
}
} // namespace

void show_modal(QWidget* window, std::function<void()> afterwards) {
    if (window->isVisible())
        window->hide();
    set_window_kind(window, true);
    window->setWindowModality(Qt::ApplicationModal);
    new ModalGuard(window, std::move(afterwards));
    window->show();
    window->raise();
    window->activateWindow();
}

void show_modeless(QWidget* window) {
    if (window->isVisible() && window->windowModality() != Qt::NonModal) {
        window->raise();
        return;
    }
    if (!window->isVisible())
        set_window_kind(window, false);
    window->setWindowModality(Qt::NonModal);
    window->show();
    window->raise();
}

void WindowList::created(QWidget* window) {
    m_window.emplace_back(window);
}

std::vector<QWidget*> WindowList::existing() const {
    std::vector<QWidget*> present;
    for (const auto& f : m_window)
        if (f)
            present.push_back(f.data());
    return present;
}

void WindowList::close_all() {
    auto present = existing();
    std::reverse(present.begin(), present.end());
    for (QWidget* f : present) {
        QPointer<QWidget> guarded(f);
        f->close();
        if (guarded && !guarded->testAttribute(Qt::WA_DeleteOnClose))
            f->hide();
    }
}

} // namespace tamblor
