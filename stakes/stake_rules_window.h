#pragma once
// The stake-rules window frm_GeldRegeln: a short text on how the stake works,
// printed in the language of the moment, and an OK button that leads back to
// the money window.

#include "windows/windows.h"

#include <QString>

#include <array>
#include <functional>

class QPushButton;

namespace tamblor {

namespace draw {
class SurfaceWidget;
}

// The seven printed lines; the blank ones are empty.
std::array<QString, 7> stake_rules_lines(bool german);

class MoneyRulesWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // back runs after the window has hidden itself through cmd_OK; it
    // shows the money window without modality.
    // german: the language flag of the main window, read when the text is printed.
    MoneyRulesWindow(QWidget* main_window, const bool& german, std::function<void()> back = {});

    QPushButton* cmd_OK() const { return m_cmd_OK; }
    draw::SurfaceWidget* drawing_surface() const { return m_surface; }

private:
    void print_rules();
    void go_back();

    const bool& m_Tysk;
    std::function<void()> m_back;
    draw::SurfaceWidget* m_surface = nullptr;
    QPushButton* m_cmd_OK = nullptr;
};

} // namespace tamblor
