// The rules window: its text box, and that painting fills it without
// disturbing the reader.

#include "shell/rules_window.h"

#include "draw/twips.h"
#include "shell/rules_text.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTextCursor>

namespace tamblor {
namespace {

QString Im_Feld(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class RulesWindow : public ::testing::Test {
protected:
    void TearDown() override { delete m_fenster.data(); }

    RegelnFenster& Zeigen() {
        m_fenster->show();
        QApplication::processEvents();
        return *m_fenster;
    }

    QPointer<RegelnFenster> m_fenster = new RegelnFenster(nullptr);
};

TEST_F(RulesWindow, IsDesignedAsOneReadOnlyWrappingTextBox) {
    RegelnFenster& f = *m_fenster;
    EXPECT_EQ(f.objectName(), QStringLiteral("frm_Regeln"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Regeln"));
    EXPECT_EQ(f.size(), draw::Twips_Groesse(8805, 5565));
    QPlainTextEdit* txt = f.txt_Regeln();
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->objectName(), QStringLiteral("txt_Regeln"));
    EXPECT_EQ(txt->geometry(), draw::Twips_Rechteck(120, 120, 8535, 5295));
    EXPECT_TRUE(txt->isReadOnly());
    EXPECT_TRUE(txt->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(txt->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(txt->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(txt->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(txt->wordWrapMode(), QTextOption::WordWrap);
    // The box is empty in the design; the first paint fills it.
    EXPECT_TRUE(txt->toPlainText().isEmpty());
    // Only the text box: no OK button or other control.
    EXPECT_EQ(f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(RulesWindow, ShowsTheRulesWrappedWithinTheBoxWidth) {
    QPlainTextEdit* txt = Zeigen().txt_Regeln();
    EXPECT_EQ(txt->toPlainText(), Im_Feld(Regeln_Text()));
    EXPECT_EQ(txt->document()->blockCount(), Anzahl_Regelzeilen);
    EXPECT_EQ(txt->horizontalScrollBar()->maximum(), 0);
    // The rules are longer than the box: the reader scrolls down.
    EXPECT_GT(txt->verticalScrollBar()->maximum(), 0);
}

TEST_F(RulesWindow, ReaderCannotChangeTheText) {
    QPlainTextEdit* txt = Zeigen().txt_Regeln();
    txt->setFocus();
    for (auto taste : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(txt, taste);
    EXPECT_EQ(txt->toPlainText(), Im_Feld(Regeln_Text()));
}

TEST_F(RulesWindow, PaintPutsTheRulesBackWhenTheBoxHoldsSomethingElse) {
    QPlainTextEdit* txt = Zeigen().txt_Regeln();
    txt->setPlainText(QStringLiteral("etwas anderes"));
    m_fenster->repaint();
    EXPECT_EQ(txt->toPlainText(), Im_Feld(Regeln_Text()));
}

TEST_F(RulesWindow, RepaintKeepsScrollPositionAndSelection) {
    QPlainTextEdit* txt = Zeigen().txt_Regeln();
    QScrollBar* leiste = txt->verticalScrollBar();
    ASSERT_GT(leiste->maximum(), 1);
    QTextCursor auswahl(txt->document());
    auswahl.setPosition(20);
    auswahl.setPosition(60, QTextCursor::KeepAnchor);
    txt->setTextCursor(auswahl);
    const QString ausgewaehlt = txt->textCursor().selectedText();
    ASSERT_FALSE(ausgewaehlt.isEmpty());
    // Scrolled away from the selection, as a reader may do.
    const int mitte = leiste->maximum() / 2;
    leiste->setValue(mitte);

    m_fenster->repaint();
    txt->repaint();
    QApplication::processEvents();

    EXPECT_EQ(leiste->value(), mitte);
    EXPECT_EQ(txt->textCursor().selectedText(), ausgewaehlt);
    EXPECT_EQ(txt->textCursor().anchor(), 20);
    EXPECT_EQ(txt->textCursor().position(), 60);
}

} // namespace
} // namespace tamblor
