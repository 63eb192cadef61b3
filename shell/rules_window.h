#pragma once
// The rules window: one read-only text box with the rules of the game,
// scrolled vertically, long lines wrapped at word boundaries.

#include "windows/captions.h"
#include "windows/windows.h"

class QPlainTextEdit;

namespace tamblor {

class RulesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    explicit RulesWindow(QWidget* main_window);

    QPlainTextEdit* txt_Regeln() const { return m_txt_Regeln; }
    // The window's caption from one column of the caption table.
    void set_captions(Wording wording);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fill_text_box();

    QPlainTextEdit* m_txt_Regeln;
};

} // namespace tamblor
