#include "shell/dice_info_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/surface_widget.h"
#include "draw/text_fit.h"
#include "draw/text_indent.h"
#include "draw/twips.h"
#include "shell/dice_info.h"
#include "windows/captions.h"

#include <QEvent>

namespace tamblor {

namespace {
constexpr int Client_Breite = 6555;
constexpr int Client_Hoehe = 5550;
} // namespace

WuerfelinfoFenster::WuerfelinfoFenster(QWidget* haupt, const bool& tysk)
    : SecondaryWindow(haupt, Client_Breite, Client_Hoehe), m_tysk(tysk),
      m_flaeche(new draw::SurfaceWidget(this)) {
    setObjectName(QStringLiteral("frm_KDX"));
    Beschriften(Fassung::Entwurf);
    // The window keeps the platform's default position: nothing moves it.

    m_flaeche->setGeometry(QRect(QPoint(0, 0), draw::Twips_Groesse(Client_Breite, Client_Hoehe)));
    m_flaeche->on_paint = [this] { Info_Drucken(); };
    m_flaeche->installEventFilter(this);
}

void WuerfelinfoFenster::Beschriften(Fassung fassung) {
    setWindowTitle(Beschriftungstext(Ziel::frm_KDX, fassung));
}

void WuerfelinfoFenster::Info_Drucken() {
    draw::Flaeche& f = m_flaeche->flaeche();
    f.BackColor = palette().color(QPalette::Window);
    f.ForeColor = farbe::Text;
    const double einzug = draw::Texteinzug_Pixel / f.Pixel_Pro_Einheit_X();
    draw::Schrift_Einpassen(f, draw::Dialogschrift(), Wuerfelinfo_Texte(m_tysk), einzug);
    f.Cls();
    for (const char* zeile : Wuerfelinfo(m_tysk)) {
        if (*zeile == '\0') {
            f.Print();
            continue;
        }
        f.CurrentX = f.ScaleLeft() + einzug;
        f.Print(QString::fromUtf8(zeile));
    }
    m_gedruckt_tysk = m_tysk;
    m_gedruckt = true;
}

bool WuerfelinfoFenster::eventFilter(QObject* objekt, QEvent* event) {
    // The surface paints from its kept picture; when the language has changed
    // since the text was printed, it is printed anew before it is shown.
    if (objekt == m_flaeche && event->type() == QEvent::Paint && m_gedruckt &&
        m_gedruckt_tysk != m_tysk)
        m_flaeche->Refresh();
    return SecondaryWindow::eventFilter(objekt, event);
}

} // namespace tamblor
