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

// The text box keeps breaks as single LF, so the CR LF pairs of the rules text are turned into LF
// before comparing with toPlainText.
QString as_in_text_box(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class RulesWindowTest : public ::testing::Test {
protected:
    // m_window is a QPointer, so if the window is already gone data() is null and the delete does
    // nothing.
    void TearDown() override { delete m_window.data(); }

    // Shows the window and runs pending events so the first paint happens, which is what fills the
    // text box.
    RulesWindow& reveal() {
        m_window->show();
        QApplication::processEvents();
        return *m_window;
    }

    // Made without a parent, so only TearDown deletes it.
    QPointer<RulesWindow> m_window = new RulesWindow(nullptr);
};

TEST_F(RulesWindowTest, IsDesignedAsOneReadOnlyWrappingTextBox) {
    RulesWindow& f = *m_window;
    EXPECT_EQ(f.objectName(), QStringLiteral("frm_Regeln"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Regeln"));
    // Sizes are given in twips and converted by the draw helpers; the box is inset 120 twips from
    // the left and the top.
    EXPECT_EQ(f.size(), draw::twips_size(8805, 5565));
    QPlainTextEdit* txt = f.txt_Regeln();
    ASSERT_NE(txt, nullptr);
    EXPECT_EQ(txt->objectName(), QStringLiteral("txt_Regeln"));
    EXPECT_EQ(txt->geometry(), draw::twips_rect(120, 120, 8535, 5295));
    EXPECT_TRUE(txt->isReadOnly());
    // Read-only still lets the reader select text with the mouse.
    EXPECT_TRUE(txt->textInteractionFlags() & Qt::TextSelectableByMouse);
    EXPECT_EQ(txt->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(txt->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(txt->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(txt->wordWrapMode(), QTextOption::WordWrap);
    // The box starts empty; the first paint fills it.
    EXPECT_TRUE(txt->toPlainText().isEmpty());
    // Only the text box: no OK button or other control.
    EXPECT_EQ(f.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

TEST_F(RulesWindowTest, ShowsTheRulesWrappedWithinTheBoxWidth) {
    QPlainTextEdit* txt = reveal().txt_Regeln();
    // After the first paint the box holds the whole rules text.
    EXPECT_EQ(txt->toPlainText(), as_in_text_box(Regeln_Text()));
    // One block per line of the rules text, the empty first line included.
    EXPECT_EQ(txt->document()->blockCount(), Rules_Line_Count);
    // A maximum of 0 leaves nothing to scroll sideways: wrapping at the widget width keeps every
    // line inside.
    EXPECT_EQ(txt->horizontalScrollBar()->maximum(), 0);
    // The rules are longer than the box: the reader scrolls down.
    EXPECT_GT(txt->verticalScrollBar()->maximum(), 0);
}

TEST_F(RulesWindowTest, ReaderCannotChangeTheText) {
    QPlainTextEdit* txt = reveal().txt_Regeln();
    // Focus lets the key clicks reach the box.
    txt->setFocus();
    // Typing, deleting and Enter would each change the text if the box were editable.
    for (auto key : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return})
        QTest::keyClick(txt, key);
    EXPECT_EQ(txt->toPlainText(), as_in_text_box(Regeln_Text()));
}

TEST_F(RulesWindowTest, PaintPutsTheRulesBackWhenTheBoxHoldsSomethingElse) {
    QPlainTextEdit* txt = reveal().txt_Regeln();
    txt->setPlainText(QStringLiteral("etwas anderes"));
    // repaint paints at once, so the box is checked right after it without running events.
    m_window->repaint();
    EXPECT_EQ(txt->toPlainText(), as_in_text_box(Regeln_Text()));
}

TEST_F(RulesWindowTest, RepaintKeepsScrollPositionAndSelection) {
    QPlainTextEdit* txt = reveal().txt_Regeln();
    QScrollBar* bar = txt->verticalScrollBar();
    // More than one step of scrolling is needed so the centre value differs from both ends.
    ASSERT_GT(bar->maximum(), 1);
    QTextCursor selection(txt->document());
    // Positions 20 to 60 select forty characters, anchor at 20 and cursor at 60.
    selection.setPosition(20);
    selection.setPosition(60, QTextCursor::KeepAnchor);
    txt->setTextCursor(selection);
    const QString selected = txt->textCursor().selectedText();
    ASSERT_FALSE(selected.isEmpty());
    // Scrolled away from the selection, as a reader may do.
    const int centre = bar->maximum() / 2;
    bar->setValue(centre);

    // Both the window and the box are repainted and pending events run, so any paint that might
    // refill the text has happened.
    m_window->repaint();
    txt->repaint();
    QApplication::processEvents();

    // Setting the text again would move the scroll bar and drop the selection; these checks show
    // painting leaves both as they were.
    EXPECT_EQ(bar->value(), centre);
    EXPECT_EQ(txt->textCursor().selectedText(), selected);
    EXPECT_EQ(txt->textCursor().anchor(), 20);
    EXPECT_EQ(txt->textCursor().position(), 60);
}

} // namespace
} // namespace tamblor
