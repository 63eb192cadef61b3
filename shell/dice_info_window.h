#pragma once
// The dice-information window: the explanation of the three Nerik dice,
// printed on the window in the language the game speaks at the moment it
// paints.

#include "shell/windows.h"

namespace tamblor {

struct Spielzustand;
namespace draw {
class FlaechenWidget;
}

class WuerfelinfoFenster : public Nebenfenster {
    Q_OBJECT
public:
    WuerfelinfoFenster(QWidget* haupt, const Spielzustand& zustand);

    // The window's own drawing area, covering its client area.
    draw::FlaechenWidget* Zeichenflaeche() const { return m_flaeche; }

protected:
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    void Info_Drucken();

    const Spielzustand& m_s;
    draw::FlaechenWidget* m_flaeche;
    // The language of the text on the surface, to print anew after a switch.
    bool m_gedruckt_tysk = false;
    bool m_gedruckt = false;
};

} // namespace tamblor
