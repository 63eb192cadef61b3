#include "windows/windows.h"

#include "draw/twips.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace tamblor {

SecondaryWindow::SecondaryWindow(QWidget* haupt, int client_breite_twips, int client_hoehe_twips)
    : QWidget(haupt, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(draw::Twips_Groesse(client_breite_twips, client_hoehe_twips));
}

bool SecondaryWindow::event(QEvent* event) {
    if (event->type() == QEvent::Show)
        for (QPushButton* knopf : findChildren<QPushButton*>())
            return_key_clicks(knopf);
    return QWidget::event(event);
}

void return_key_clicks(QObject* knopf) {
    if (auto* k = qobject_cast<QPushButton*>(knopf))
        k->setAutoDefault(true);
}

void place_left_of_main_window(QWidget* fenster, const QWidget* haupt) {
    const QPoint haupt_pos = haupt->pos();
    fenster->move(haupt_pos.x() - draw::Px(2700), haupt_pos.y());
}

namespace {
// Ends a modal showing when its window is hidden or destroyed: the window
// becomes an ordinary one again and the caller's next step runs.
class Modal_Waechter : public QObject {
public:
    Modal_Waechter(QWidget* fenster, std::function<void()> danach)
        : m_fenster(fenster), m_danach(std::move(danach)) {
        fenster->installEventFilter(this);
        connect(fenster, &QObject::destroyed, this, [this] { Fertig(); });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            Fertig();
        return false;
    }

private:
    void Fertig() {
        if (m_fertig)
            return;
        m_fertig = true;
        if (m_fenster)
            m_fenster->removeEventFilter(this);
        // From the event loop, once the hide or the destruction is over.
        QTimer::singleShot(0, qApp, [fenster = m_fenster, danach = std::move(m_danach)] {
            if (fenster && !fenster->isVisible())
                fenster->setWindowModality(Qt::NonModal);
            if (danach)
                danach();
        });
        deleteLater();
    }

    QPointer<QWidget> m_fenster;
    std::function<void()> m_danach;
    bool m_fertig = false;
};
} // namespace

namespace {
// A modal window is a dialog of the main window, which window managers keep
// in front of it. A window shown without modality is an ordinary window of
// its own: a click on the main window brings the main window to the front.
// The kind can only change while the window is hidden.
void Fensterart_Setzen(QWidget* fenster, bool modal) {
    const Qt::WindowType art = modal ? Qt::Dialog : Qt::Window;
    if (fenster->windowType() != art) {
        const QPoint ort = fenster->pos();
        const bool bewegt = fenster->testAttribute(Qt::WA_Moved);
        fenster->setWindowFlags((fenster->windowFlags() & ~Qt::WindowType_Mask) | art);
        if (bewegt)
            fenster->move(ort);
    }
    // Qt makes every window with a parent transient for it; an ordinary
    // window must not be.
    if (auto* neben = qobject_cast<SecondaryWindow*>(fenster))
        neben->create_platform_window();
    if (QWindow* handle = fenster->windowHandle())
        handle->setTransientParent(modal && fenster->parentWidget()
                                       ? fenster->parentWidget()->window()->windowHandle()
                                       : nullptr);
}
} // namespace

void show_modal(QWidget* fenster, std::function<void()> danach) {
    if (fenster->isVisible())
        fenster->hide();
    Fensterart_Setzen(fenster, true);
    fenster->setWindowModality(Qt::ApplicationModal);
    new Modal_Waechter(fenster, std::move(danach));
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
}

void show_modeless(QWidget* fenster) {
    if (fenster->isVisible() && fenster->windowModality() != Qt::NonModal) {
        fenster->raise();
        return;
    }
    if (!fenster->isVisible())
        Fensterart_Setzen(fenster, false);
    fenster->setWindowModality(Qt::NonModal);
    fenster->show();
    fenster->raise();
}

void WindowList::created(QWidget* fenster) {
    m_fenster.emplace_back(fenster);
}

std::vector<QWidget*> WindowList::existing() const {
    std::vector<QWidget*> da;
    for (const auto& f : m_fenster)
        if (f)
            da.push_back(f.data());
    return da;
}

void WindowList::close_all() {
    auto da = existing();
    std::reverse(da.begin(), da.end());
    for (QWidget* f : da) {
        QPointer<QWidget> bewacht(f);
        f->close();
        if (bewacht && !bewacht->testAttribute(Qt::WA_DeleteOnClose))
            f->hide();
    }
}

} // namespace tamblor
