/*
 * Builds the stake-rules window: a fixed client area measured in twips, a drawing surface that
 * covers it, and an OK button placed inside it. The surface's paint handler calls print_rules,
 * which reads the language flag through its reference at each paint, so a change of language shows
 * at the next paint. The OK button calls go_back, which hides the window and then runs the
 * optional back callback.
 */
#include "stakes/stake_rules_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/surface_widget.h"
#include "draw/text_fit.h"
#include "draw/text_indent.h"
#include "draw/twips.h"
#include "windows/accessible_texts.h"
#include "windows/captions.h"

#include <QPushButton>

namespace tamblor {

namespace {
// Both sizes are in twips. The OK button, from 2880 to 4455 across and from 1080 to 1575 down,
// lies inside this area.
constexpr int Client_Width = 4800;
constexpr int Client_Height = 1710;
} // namespace

// Both languages put their empty lines at positions 0, 2 and 5, so the printed layout is the same
// in either language.
std::array<QString, 7> stake_rules_lines(bool german) {
    if (german)
        return {QString(),
                QStringLiteral("Nur wenn Sie einen Einsatz geben, Spielen Sie mit!"),
                QString(),
                QStringLiteral("Mit der linken Maustaste erhöhen Sie den Einsatz um 10"),
                QStringLiteral("Mit der rechten Maustaste verringern Sie den Einsatz um 10"),
                QString(),
                QStringLiteral("Ist Ihr Kredit erschöpft, dann...")};
    return {QString(),
            QStringLiteral("Only, if you give a bet, you can play this game!"),
            QString(),
            QStringLiteral("With the left Mouse-Click you raise the bet with 10"),
            QStringLiteral("With the right Mouse-Click you minus the bet with 10"),
            QString(),
            QStringLiteral("If your credit is empty, then...")};
}

// m_Tysk is a reference to the caller's flag, so that flag must outlive the window.
MoneyRulesWindow::MoneyRulesWindow(QWidget* main_window, const bool& german,
                                   std::function<void()> back)
    : SecondaryWindow(main_window, Client_Width, Client_Height), m_Tysk(german),
      m_back(std::move(back)) {
    setObjectName(QStringLiteral("frm_GeldRegeln"));
    setWindowTitle(QString::fromUtf8(designed::frm_GeldRegeln));

    m_surface = new draw::SurfaceWidget(this);
    m_surface->setGeometry(QRect(QPoint(0, 0), draw::twips_size(Client_Width, Client_Height)));
    // The text is printed only from this handler, so each paint rebuilds it from the current
    // language.
    m_surface->on_paint = [this] { print_rules(); };

    m_cmd_OK = new QPushButton(QString::fromUtf8(designed::cmd_OK), this);
    m_cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    m_cmd_OK->setGeometry(draw::twips_rect(2880, 1080, 1575, 495));
    m_cmd_OK->setFont(draw::typeface(12, true));
    connect(m_cmd_OK, &QPushButton::clicked, this, &MoneyRulesWindow::go_back);

    // With no main window the window is not placed.
    if (main_window)
        place_left_of_main_window(this, main_window);
}

void MoneyRulesWindow::print_rules() {
    draw::Surface& f = m_surface->surface();
    f.BackColor = palette().color(QPalette::Window);
    f.ForeColor = colour::Text;
    // The indent is given in pixels; dividing by the surface's pixels per unit turns it into
    // surface units.
    const double indent = draw::Text_Indent_px / f.pixels_per_unit_x();
    const auto lines = stake_rules_lines(m_Tysk);
    // Font fitting and the accessible description both take the same seven lines and the same
    // indent, before the surface is cleared.
    draw::fit_font(f, draw::dialog_font(), {lines.begin(), lines.end()}, indent);
    describe_printed_text(m_surface, windowTitle(), {lines.begin(), lines.end()});
    // Cls clears to the BackColor set above, the window's own palette colour.
    f.Cls();
    for (const QString& line : lines) {
        if (line.isEmpty()) {
            // An empty line prints nothing but still moves down one line, which keeps the blank
            // rows.
            f.Print();
            continue;
        }
        // CurrentX is reset for every text line, so each one starts at the indent and not where
        // the previous print left off.
        f.CurrentX = f.ScaleLeft() + indent;
        f.Print(line);
    }
}

void MoneyRulesWindow::go_back() {
    // The window is already hidden when the callback runs; an empty callback is skipped.
    hide();
    if (m_back)
        m_back();
}

} // namespace tamblor
