#include "shell/rules_window.h"

#include "draw/fonts.h"
#include "draw/twips.h"
#include "shell/rules_text.h"
#include "windows/captions.h"

#include <QPlainTextEdit>
#include <QTextOption>

namespace tamblor {

namespace {
constexpr int Client_Breite = 8805;
constexpr int Client_Hoehe = 5565;
} // namespace

RegelnFenster::RegelnFenster(QWidget* haupt)
    : SecondaryWindow(haupt, Client_Breite, Client_Hoehe), m_txt_regeln(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("frm_Regeln"));
    Beschriften(Fassung::Entwurf);
    // The window keeps the platform's default position: nothing moves it.

    m_txt_regeln->setObjectName(QStringLiteral("txt_Regeln"));
    m_txt_regeln->setGeometry(draw::Twips_Rechteck(120, 120, 8535, 5295));
    m_txt_regeln->setFont(draw::Dialogschrift());
    m_txt_regeln->setReadOnly(true);
    // Read-only still lets the reader scroll and select, by mouse and keys.
    m_txt_regeln->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txt_regeln->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txt_regeln->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_txt_regeln->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_txt_regeln->setWordWrapMode(QTextOption::WordWrap);
}

void RegelnFenster::Beschriften(Fassung fassung) {
    setWindowTitle(Beschriftungstext(Ziel::frm_Regeln, fassung));
}

void RegelnFenster::Text_Einsetzen() {
    // The text is built on every paint, but put into the box only when it
    // differs from what the box holds: setting it anew would throw away the
    // reader's scroll position and selection each time the window repaints.
    // The box keeps the lines as paragraphs and gives them back separated by
    // LF alone.
    const QString text = Regeln_Text();
    QString wie_im_feld = text;
    wie_im_feld.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (m_txt_regeln->toPlainText() != wie_im_feld)
        m_txt_regeln->setPlainText(text);
}

void RegelnFenster::showEvent(QShowEvent* event) {
    // Filled before the box is first painted, so it never shows empty.
    Text_Einsetzen();
    SecondaryWindow::showEvent(event);
}

void RegelnFenster::paintEvent(QPaintEvent* event) {
    Text_Einsetzen();
    SecondaryWindow::paintEvent(event);
}

} // namespace tamblor
