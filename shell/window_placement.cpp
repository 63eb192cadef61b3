#include "shell/window_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace tamblor {

QPoint Rahmen_Im_Bereich(QPoint gewuenscht, QSize rahmen, QRect verfuegbar) {
    const auto einpassen = [](int wunsch, int laenge, int anfang, int platz) {
        if (laenge >= platz)
            return anfang;
        return std::clamp(wunsch, anfang, anfang + platz - laenge);
    };
    return QPoint(
        einpassen(gewuenscht.x(), rahmen.width(), verfuegbar.left(), verfuegbar.width()),
        einpassen(gewuenscht.y(), rahmen.height(), verfuegbar.top(), verfuegbar.height()));
}

namespace {
QRect Verfuegbarer_Bereich(const QWidget* fenster) {
    if (const QScreen* schirm = fenster->screen())
        return schirm->availableGeometry();
    if (const QScreen* schirm = QGuiApplication::primaryScreen())
        return schirm->availableGeometry();
    return QRect();
}

// Moves the frame once the window manager has framed the window: the
// window is shown and its frame differs from its inner area. Without a
// window manager there is no frame, and the first placement stands.
class Rahmenwaechter : public QObject {
public:
    Rahmenwaechter(QWidget* fenster, QPoint oben_links)
        : QObject(fenster), m_fenster(fenster), m_oben_links(oben_links) {
        fenster->installEventFilter(this);
    }

    bool Versuchen() {
        if (!m_fenster->isVisible() || m_fenster->frameGeometry() == m_fenster->geometry())
            return false;
        const QRect rahmen = m_fenster->frameGeometry();
        const QPoint ziel =
            Rahmen_Im_Bereich(m_oben_links, rahmen.size(), Verfuegbarer_Bereich(m_fenster));
        if (ziel != rahmen.topLeft())
            m_fenster->move(ziel);
        return true;
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override {
        const auto art = event->type();
        if (objekt == m_fenster &&
            (art == QEvent::Move || art == QEvent::Show || art == QEvent::Resize ||
             art == QEvent::WindowActivate || art == QEvent::Paint) &&
            Versuchen()) {
            m_fenster->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget* m_fenster;
    QPoint m_oben_links;
};
} // namespace

void Rahmen_Platzieren(QWidget* fenster, QPoint oben_links) {
    const QRect bereich = Verfuegbarer_Bereich(fenster);
    if (bereich.isValid())
        fenster->move(Rahmen_Im_Bereich(oben_links, fenster->size(), bereich));
    else
        fenster->move(oben_links);
    auto* waechter = new Rahmenwaechter(fenster, oben_links);
    if (waechter->Versuchen()) {
        fenster->removeEventFilter(waechter);
        delete waechter;
    }
}

} // namespace tamblor
