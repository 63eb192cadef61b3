#pragma once
// The dice-information window: the explanation of the three Nerik dice,
// printed on the window in the language the game speaks at the moment it
// paints.

#include "windows/captions.h"
#include "windows/windows.h"

namespace tamblor {

namespace draw {
class SurfaceWidget;
}

class DiceInfoWindow : public SecondaryWindow {
    Q_OBJECT
public:
    // german: the language flag of the main window, read at every paint.
    DiceInfoWindow(QWidget* main_window, const bool& german);

    // The window's caption from one column of the caption table.
    void set_captions(Wording wording);

    // The window's own drawing area, covering its client area.
    draw::SurfaceWidget* drawing_surface() const { return m_surface; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void print_info();

    const bool& m_Tysk;
    draw::SurfaceWidget* m_surface;
    // The language of the text on the surface, to print anew after a switch.
    bool m_printed_Tysk = false;
    bool m_printed = false;
};

} // namespace tamblor
