/*
 * Shows the handbook's rich text in a window of its own, with a search bar under the text that
 * stays hidden until Ctrl+F opens it. Return in the search field finds the next match,
 * Shift+Return the one before, and each search wraps round the text once. Escape in the field
 * closes only the bar, while Escape elsewhere in the window closes the window. set_language
 * reloads the text, the captions and the accessible names, and apply_zoom scales the window's font
 * from the designed font.
 */
#include "shell/handbook_window.h"

#include "draw/zoom.h"
#include "shell/handbook_text.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace tamblor {

namespace {
constexpr int Start_Width_px = 560;
constexpr int Start_Height_px = 480;

QString search_label(bool german) {
    return german ? QStringLiteral("&Suchen:") : QStringLiteral("&Find:");
}
QString not_found(bool german) {
    return german ? QStringLiteral("nicht gefunden") : QStringLiteral("not found");
}
} // namespace

// The Qt::Window flag makes this a top-level window even though the main window is its parent.
// WA_DeleteOnClose means closing it deletes the object.
HandbookWindow::HandbookWindow(QWidget* main_window, bool german)
    : QWidget(main_window, Qt::Window), m_german(german), m_text(new QTextBrowser(this)),
      m_search_bar(new QWidget(this)), m_search(new QLineEdit(m_search_bar)),
      m_result(new QLabel(m_search_bar)) {
    setObjectName(QStringLiteral("frm_handbook"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Start_Width_px, Start_Height_px);

    m_text->setObjectName(QStringLiteral("txt_handbook"));
    // Links are none; the reader moves through the text with the keys.
    m_text->setOpenLinks(false);
    m_text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);

    auto* label = new QLabel(m_search_bar);
    label->setObjectName(QStringLiteral("lbl_search"));
    // With the buddy set, the '&' in the label's text gives the field a mnemonic key, Alt+S in
    // German and Alt+F in English, which moves the focus into it.
    label->setBuddy(m_search);
    m_search->setObjectName(QStringLiteral("txt_search"));
    m_search->installEventFilter(this);
    m_result->setObjectName(QStringLiteral("lbl_search_result"));
    auto* bar = new QHBoxLayout(m_search_bar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(label);
    bar->addWidget(m_search, 1);
    bar->addWidget(m_result);
    // Hidden until open_search shows it.
    m_search_bar->hide();

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_text, 1);
    column->addWidget(m_search_bar);

    auto* find = new QShortcut(QKeySequence::Find, this);
    // With a window context, Ctrl+F works from whichever widget in this window has the focus,
    // including the text.
    find->setContext(Qt::WindowShortcut);
    connect(find, &QShortcut::activated, this, &HandbookWindow::open_search);
    connect(m_search, &QLineEdit::returnPressed, this, [this] { find_next(); });
    // textEdited fires only on the reader's typing, not on setText, so a stale "not found" goes
    // away as soon as the search text changes.
    connect(m_search, &QLineEdit::textEdited, this, [this] { m_result->clear(); });

    set_language(german);
    m_text->setFocus();
}

// Each call starts again from the designed font, so zooms never compound. For example, a 9 pt
// designed font at z = 1.5 becomes 13.5 pt. A font sized in pixels reports a point size of -1 and
// is left as it is.
void HandbookWindow::apply_zoom(double z) {
    QFont font = draw::designed_font(this);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * z);
    setFont(font);
    draw::remember_zoom(this, z);
    // The window is resized only at the first zoom and only while it is hidden, so a size the
    // reader has chosen is never overridden.
    if (!m_zoomed && !isVisible())
        resize(draw::zoomed_size(QSize(Start_Width_px, Start_Height_px), z));
    m_zoomed = true;
}

void HandbookWindow::set_language(bool german) {
    m_german = german;
    setWindowTitle(handbook_title(german));
    m_text->setHtml(handbook_html(german));
    m_text->setAccessibleName(handbook_title(german));
    // Starts the cursor at the top, so the first search runs from the beginning.
    m_text->moveCursor(QTextCursor::Start);
    // The accessible name leaves out the mnemonic marker, so it reads "Find:" rather than
    // "&Find:".
    m_search->setAccessibleName(search_label(german).remove(QLatin1Char('&')));
    // No member keeps the label, so it is found again by the object name given in the constructor.
    if (auto* label = m_search_bar->findChild<QLabel*>(QStringLiteral("lbl_search")))
        label->setText(search_label(german));
    m_result->clear();
}

void HandbookWindow::open_search() {
    m_search_bar->show();
    m_search->setFocus(Qt::ShortcutFocusReason);
    m_search->selectAll();
}

void HandbookWindow::close_search() {
    m_search_bar->hide();
    m_result->clear();
    m_text->setFocus(Qt::OtherFocusReason);
}

// An empty search text returns false and leaves the result label untouched. If the first search
// fails, the cursor jumps to the far end and searches once more. If that also fails, the old
// cursor is put back so the reader keeps their place. A match clears the label.
bool HandbookWindow::find_next(bool backward) {
    const QString wanted = m_search->text();
    if (wanted.isEmpty())
        return false;
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_text->find(wanted, flags);
    if (!found) {
        // On from the other end of the text, once.
        const QTextCursor kept = m_text->textCursor();
        m_text->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = m_text->find(wanted, flags);
        if (!found)
            m_text->setTextCursor(kept);
    }
    m_result->setText(found ? QString() : not_found(m_german));
    return found;
}

bool HandbookWindow::eventFilter(QObject* watched, QEvent* event) {
    // Escape is consumed here so that the window's keyPressEvent does not also close the whole
    // window. Shift+Return searches backward. A plain Return is not consumed and reaches
    // returnPressed, which searches forward.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape) {
            close_search();
            return true;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            (key->modifiers() & Qt::ShiftModifier)) {
            find_next(true);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void HandbookWindow::keyPressEvent(QKeyEvent* event) {
    // Only a bare Escape closes the window, and closing also deletes it.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace tamblor
