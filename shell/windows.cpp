/*
 * Shows and tracks the game's secondary windows. Nebenfenster is a fixed-size dialog that deletes
 * itself on close. Modal_Zeigen and Ohne_Modalitaet_Zeigen switch a window between modal and
 * modeless showing. Fensterliste remembers created windows through QPointer, so deleted ones drop
 * out.
 */
#include "shell/windows.h"

#include "draw/twips.h"

#include <QEvent>
#include <QEventLoop>
#include <QPushButton>

#include <algorithm>

namespace tamblor {

Nebenfenster::Nebenfenster(QWidget* haupt, int client_breite_twips, int client_hoehe_twips)
    : QWidget(haupt, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(draw::Twips_Groesse(client_breite_twips, client_hoehe_twips));
}

bool Nebenfenster::event(QEvent* event) {
    // This runs on each show, so buttons added after construction are covered too; autoDefault
    // lets Return or Enter click the focused button.
    if (event->type() == QEvent::Show)
        for (QPushButton* knopf : findChildren<QPushButton*>())
            Eingabetaste_Klickt(knopf);
    return QWidget::event(event);
}

void Eingabetaste_Klickt(QObject* knopf) {
    if (auto* k = qobject_cast<QPushButton*>(knopf))
        k->setAutoDefault(true);
}

void Links_Neben_Hauptfenster(QWidget* fenster, const QWidget* haupt) {
    const QPoint haupt_pos = haupt->pos();
    fenster->move(haupt_pos.x() - draw::Px(2700), haupt_pos.y());
}

namespace {
// Ends a modal showing when its window is hidden or destroyed.
class Verdeckt_Waechter : public QObject {
public:
    Verdeckt_Waechter(QWidget* fenster, QEventLoop* schleife) : m_schleife(schleife) {
        fenster->installEventFilter(this);
        connect(fenster, &QObject::destroyed, schleife, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            m_schleife->quit();
        return false;
    }

private:
    QEventLoop* m_schleife;
};
} // namespace

void Modal_Zeigen(QWidget* fenster) {
    QPointer<QWidget> bewacht(fenster);
    // Qt applies a modality change to a visible window only once it is shown again, so it is
    // hidden first.
    if (fenster->isVisible())
        fenster->hide();
    fenster->setWindowModality(Qt::ApplicationModal);
    QEventLoop schleife;
    Verdeckt_Waechter waechter(fenster, &schleife);
    fenster->show();
    fenster->raise();
    fenster->activateWindow();
    // Runs until the window hides or is destroyed; with WA_DeleteOnClose a close does both.
    schleife.exec(QEventLoop::DialogExec);
    // The window may be gone by now, and bewacht is null then.
    if (bewacht) {
        bewacht->removeEventFilter(&waechter);
        // A window that is visible again keeps its modality; a hidden one returns to modeless.
        if (!bewacht->isVisible())
            bewacht->setWindowModality(Qt::NonModal);
    }
}

void Ohne_Modalitaet_Zeigen(QWidget* fenster) {
    // A window showing modally is only raised, so its running loop keeps its modality.
    if (fenster->isVisible() && fenster->windowModality() != Qt::NonModal) {
        fenster->raise();
        return;
    }
    fenster->setWindowModality(Qt::NonModal);
    fenster->show();
    fenster->raise();
}

void Fensterliste::Angelegt(QWidget* fenster) { m_fenster.emplace_back(fenster); }

std::vector<QWidget*> Fensterliste::Vorhandene() const {
    std::vector<QWidget*> da;
    for (const auto& f : m_fenster)
        if (f)
            da.push_back(f.data());
    return da;
}

void Fensterliste::Alle_Schliessen() {
    auto da = Vorhandene();
    // Newest first.
    std::reverse(da.begin(), da.end());
    for (QWidget* f : da) {
        QPointer<QWidget> bewacht(f);
        f->close();
        // A window that survives its close and does not delete itself is hidden as well, even when
        // its close was refused.
        if (bewacht && !bewacht->testAttribute(Qt::WA_DeleteOnClose))
            f->hide();
    }
}

} // namespace tamblor
