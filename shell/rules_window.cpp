#include "shell/rules_window.h"

#include "draw/fonts.h"
#include "draw/twips.h"
#include "shell/rules_text.h"
#include "windows/captions.h"

#include <QPlainTextEdit>
#include <QTextOption>

namespace tamblor {

namespace {
constexpr int Client_Width = 8805;
constexpr int Client_Height = 5565;
} // namespace

RulesWindow::RulesWindow(QWidget* main_window)
    : SecondaryWindow(main_window, Client_Width, Client_Height),
      m_txt_Regeln(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frm_Regeln"));
    set_captions(Wording::Designed);
    // The window keeps the platform's default position: nothing moves it.

    m_txt_Regeln->setObjectName(QStringLiteral("txt_Regeln"));
    m_txt_Regeln->setGeometry(draw::twips_rect(120, 120, 8535, 5295));
    m_txt_Regeln->setFont(draw::dialog_font());
    m_txt_Regeln->setReadOnly(true);
    // Read-only still lets the reader scroll and select, by mouse and keys.
    m_txt_Regeln->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txt_Regeln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txt_Regeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txt_Regeln->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txt_Regeln->setWordWrapMode(QTextOption::WordWrap);
}

void RulesWindow::set_captions(Wording wording) {
    setWindowTitle(caption_text(CaptionTarget::frm_Regeln, wording));
    m_txt_Regeln->setAccessibleName(windowTitle());
}

void RulesWindow::fill_text_box() {
    // The text is built on every paint, but put into the box only when it
    // differs from what the box holds: setting it anew would throw away the
    // reader's scroll position and selection each time the window repaints.
    // The box keeps the lines as paragraphs and gives them back separated by
    // LF alone.
    const QString text = Regeln_Text();
    QString as_in_box = text;
    as_in_box.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_txt_Regeln->toPlainText() != as_in_box)
        m_txt_Regeln->setPlainText(text);
}

void RulesWindow::showEvent(QShowEvent* event) {
    // Filled before the box is first painted, so it never shows empty.
    fill_text_box();
    SecondaryWindow::showEvent(event);
}

void RulesWindow::paintEvent(QPaintEvent* event) {
    fill_text_box();
    SecondaryWindow::paintEvent(event);
}

} // namespace tamblor
