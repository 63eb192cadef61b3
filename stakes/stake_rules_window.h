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
std::array<QString, 7> Einsatzregeln_Zeilen(bool tysk);

class GeldRegelnFenster : public SecondaryWindow {
    Q_OBJECT
public:
    // zurueck runs after the window has hidden itself through cmd_OK; it
    // shows the money window without modality.
    // tysk: the language flag of the main window, read when the text is printed.
    GeldRegelnFenster(QWidget* haupt, const bool& tysk, std::function<void()> zurueck = {});

    QPushButton* cmd_OK() const { return m_cmd_OK; }
    draw::SurfaceWidget* Flaeche() const { return m_flaeche; }

private:
    void Regeln_Drucken();
    void Zurueck();

    const bool& m_tysk;
    std::function<void()> m_zurueck;
    draw::SurfaceWidget* m_flaeche = nullptr;
    QPushButton* m_cmd_OK = nullptr;
};

} // namespace tamblor
