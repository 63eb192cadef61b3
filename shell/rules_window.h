#pragma once
// The rules window: one read-only text box with the rules of the game,
// scrolled vertically, long lines wrapped at word boundaries.

#include "windows/captions.h"
#include "windows/windows.h"

class QPlainTextEdit;

namespace tamblor {

class RegelnFenster : public SecondaryWindow {
    Q_OBJECT
public:
    explicit RegelnFenster(QWidget* haupt);

    QPlainTextEdit* txt_Regeln() const { return m_txt_regeln; }
    // The window's caption from one column of the caption table.
    void Beschriften(Fassung fassung);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Text_Einsetzen();

    QPlainTextEdit* m_txt_regeln;
};

} // namespace tamblor
