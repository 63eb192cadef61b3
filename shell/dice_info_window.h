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

class WuerfelinfoFenster : public SecondaryWindow {
    Q_OBJECT
public:
    // tysk: the language flag of the main window, read at every paint.
    WuerfelinfoFenster(QWidget* haupt, const bool& tysk);

    // The window's caption from one column of the caption table.
    void Beschriften(Fassung fassung);

    // The window's own drawing area, covering its client area.
    draw::SurfaceWidget* Zeichenflaeche() const { return m_flaeche; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Info_Drucken();

    const bool& m_tysk;
    draw::SurfaceWidget* m_flaeche;
    // The language of the text on the surface, to print anew after a switch.
    bool m_gedruckt_tysk = false;
    bool m_gedruckt = false;
};

} // namespace tamblor
