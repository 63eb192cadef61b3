/*
 * A secondary window that prints the dice explanation onto its own drawing surface, in the
 * language of a flag it only references. The surface calls print_info whenever it paints. The
 * window also filters the surface's paint events and, if the flag has changed since the last
 * print, makes the surface refresh first.
 */
#include "shell/dice_info_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/surface_widget.h"
#include "draw/text_fit.h"
#include "draw/text_indent.h"
#include "draw/twips.h"
#include "shell/dice_info.h"
#include "windows/accessible_texts.h"
#include "windows/captions.h"

#include <QEvent>

namespace tamblor {

namespace {
constexpr int Client_Width = 6555;
constexpr int Client_Height = 5550;
} // namespace

// Only a reference to the flag is kept, so the flag's owner must outlive this window.
DiceInfoWindow::DiceInfoWindow(QWidget* main_window, const bool& german)
    : SecondaryWindow(main_window, Client_Width, Client_Height), m_Tysk(german),
      m_surface(new draw::SurfaceWidget(this)) {
    setObjectName(QStringLiteral("frm_KDX"));
    set_captions(Wording::Designed);
    // The window keeps the platform's default position: nothing moves it.

    m_surface->setGeometry(QRect(QPoint(0, 0), draw::twips_size(Client_Width, Client_Height)));
    m_surface->on_paint = [this] { print_info(); };
    m_surface->installEventFilter(this);
}

void DiceInfoWindow::set_captions(Wording wording) {
    setWindowTitle(caption_text(CaptionTarget::frm_KDX, wording));
}

void DiceInfoWindow::print_info() {
    draw::Surface& f = m_surface->surface();
    f.BackColor = palette().color(QPalette::Window);
    f.ForeColor = colour::Text;
    // Dividing the pixel indent by the pixels per unit gives the same indent in the surface's
    // scale. That one value serves both the font fitting and each line's start.
    const double indent = draw::Text_Indent_px / f.pixels_per_unit_x();
    draw::fit_font(f, draw::dialog_font(), dice_info_texts(m_Tysk), indent);
    const std::vector<QString> texts = dice_info_texts(m_Tysk);
    describe_printed_text(m_surface, windowTitle(), {texts.begin(), texts.end()});
    f.Cls();
    for (const char* line : dice_info_lines(m_Tysk)) {
        if (*line == '\0') {
            f.Print();
            continue;
        }
        f.CurrentX = f.ScaleLeft() + indent;
        f.Print(QString::fromUtf8(line));
    }
    m_printed_Tysk = m_Tysk;
    m_printed = true;
}

bool DiceInfoWindow::eventFilter(QObject* watched, QEvent* event) {
    // The surface paints from its kept picture; when the language has changed
    // since the text was printed, it is printed anew before it is shown.
    if (watched == m_surface && event->type() == QEvent::Paint && m_printed &&
        m_printed_Tysk != m_Tysk)
        m_surface->Refresh();
    return SecondaryWindow::eventFilter(watched, event);
}

} // namespace tamblor
