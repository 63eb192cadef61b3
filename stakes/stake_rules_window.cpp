#include "stakes/stake_rules_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/surface_widget.h"
#include "draw/text_fit.h"
#include "draw/text_indent.h"
#include "draw/twips.h"
#include "windows/captions.h"

#include <QPushButton>

namespace tamblor {

namespace {
constexpr int Client_Breite = 4800;
constexpr int Client_Hoehe = 1710;
} // namespace

std::array<QString, 7> Einsatzregeln_Zeilen(bool tysk) {
    if (tysk)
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

GeldRegelnFenster::GeldRegelnFenster(QWidget* haupt, const bool& tysk,
                                     std::function<void()> zurueck)
    : SecondaryWindow(haupt, Client_Breite, Client_Hoehe), m_tysk(tysk),
      m_zurueck(std::move(zurueck)) {
    setObjectName(QStringLiteral("frm_GeldRegeln"));
    setWindowTitle(QString::fromUtf8(entwurf::frm_GeldRegeln));

    m_flaeche = new draw::SurfaceWidget(this);
    m_flaeche->setGeometry(QRect(QPoint(0, 0), draw::Twips_Groesse(Client_Breite, Client_Hoehe)));
    m_flaeche->on_paint = [this] { Regeln_Drucken(); };

    m_cmd_OK = new QPushButton(QString::fromUtf8(entwurf::cmd_OK), this);
    m_cmd_OK->setObjectName(QStringLiteral("cmd_OK"));
    m_cmd_OK->setGeometry(draw::Twips_Rechteck(2880, 1080, 1575, 495));
    m_cmd_OK->setFont(draw::Schrift(12, true));
    connect(m_cmd_OK, &QPushButton::clicked, this, &GeldRegelnFenster::Zurueck);

    if (haupt)
        place_left_of_main_window(this, haupt);
}

void GeldRegelnFenster::Regeln_Drucken() {
    draw::Flaeche& f = m_flaeche->flaeche();
    f.BackColor = palette().color(QPalette::Window);
    f.ForeColor = farbe::Text;
    const double einzug = draw::Texteinzug_Pixel / f.Pixel_Pro_Einheit_X();
    const auto zeilen = Einsatzregeln_Zeilen(m_tysk);
    draw::Schrift_Einpassen(f, draw::Dialogschrift(), {zeilen.begin(), zeilen.end()}, einzug);
    f.Cls();
    for (const QString& zeile : zeilen) {
        if (zeile.isEmpty()) {
            f.Print();
            continue;
        }
        f.CurrentX = f.ScaleLeft() + einzug;
        f.Print(zeile);
    }
}

void GeldRegelnFenster::Zurueck() {
    hide();
    if (m_zurueck)
        m_zurueck();
}

} // namespace tamblor
