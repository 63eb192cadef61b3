#include "records/statistics_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/palette.h"
#include "draw/twips.h"
#include "draw/whole_text.h"
#include "records/record.h"
#include "records/statistics_numbers.h"

#include <QPalette>

namespace tamblor {

namespace {

// The five rows of the window: caption on the left, value on the right.
constexpr std::array<int, 5> Zeile_Oben{120, 360, 600, 960, 1440};
constexpr std::array<bool, 5> Zeile_Fett{true, true, true, true, false};
constexpr int Zeilenhoehe = 255;
constexpr int Beschriftung_Links = 120;
constexpr int Beschriftung_Breite = 1095;
constexpr int Wert_Links = 1320;
constexpr int Wert_Breite = 735;

QFont Schrift_Fuer(bool fett) {
    return fett ? draw::Schrift(9.75, true) : draw::Schrift(8.25);
}

QLabel* Label_Anlegen(QWidget* eltern, const QString& name, const QRect& lage, const QString& text,
                      const QColor& farbe, bool fett, Qt::Alignment ausrichtung) {
    auto* label = new QLabel(text, eltern);
    label->setObjectName(name);
    label->setGeometry(lage);
    label->setFont(Schrift_Fuer(fett));
    label->setAlignment(ausrichtung);
    draw::Farbe_Setzen(label, QPalette::WindowText, farbe);
    return label;
}

QPushButton* Knopf_Anlegen(QWidget* eltern, const QString& name, const QRect& lage,
                           const QString& text, bool fett) {
    auto* knopf = new QPushButton(text, eltern);
    knopf->setObjectName(name);
    knopf->setGeometry(lage);
    knopf->setFont(Schrift_Fuer(fett));
    return knopf;
}

float Anteil(Partienzahl zahl, Partienzahl gesamt) {
    return static_cast<float>(static_cast<double>(zahl) / static_cast<double>(gesamt));
}

} // namespace

StatistikFenster::StatistikFenster(QWidget* haupt, Spielstand& s,
                                   std::function<void()> datei_schreiben)
    : SecondaryWindow(haupt, 5265, 2325), m_s(s), m_datei_schreiben(std::move(datei_schreiben)) {
    setObjectName(QStringLiteral("frm_Statistik"));
    setFont(draw::Dialogschrift());
    Beschriftungen_Anlegen();
    Knoepfe_Anlegen();
    Diagramm_Anlegen();
    Beschriften(Fassung::Entwurf);
    setTabOrder(m_ok, m_loeschen);
    setTabOrder(m_loeschen, m_bild);
    m_ok->setFocus();
}

void StatistikFenster::Beschriftungen_Anlegen() {
    const std::array<QColor, 5> farben_links{farbe::Statistik_Gewonnen, farbe::Statistik_Verloren,
                                             farbe::Text, farbe::Statistik_Spiele, farbe::Text};
    const std::array<QColor, 5> farben_rechts{farbe::Statistik_Gewonnen, farbe::Statistik_Verloren,
                                              farbe::Text, farbe::Statistik_Gesamt, farbe::Text};
    for (std::size_t i = 0; i < 5; ++i) {
        m_spiele[i] =
            Label_Anlegen(this, QStringLiteral("lbl_Spiele(%1)").arg(i + 1),
                          draw::Twips_Rechteck(Beschriftung_Links, Zeile_Oben[i],
                                               Beschriftung_Breite, Zeilenhoehe),
                          QString(), farben_links[i], Zeile_Fett[i], Qt::AlignLeft | Qt::AlignTop);
        m_anzahl[i] = Label_Anlegen(
            this, QStringLiteral("lbl_Anzahl(%1)").arg(i),
            draw::Twips_Rechteck(Wert_Links, Zeile_Oben[i], Wert_Breite, Zeilenhoehe), QString(),
            farben_rechts[i], Zeile_Fett[i], Qt::AlignRight | Qt::AlignTop);
    }
    // Separates the total from the percentage: from (120, 1320) to (2160, 1320).
    m_line1 = new QFrame(this);
    m_line1->setObjectName(QStringLiteral("Line1"));
    m_line1->setFrameShape(QFrame::HLine);
    m_line1->setFrameShadow(QFrame::Plain);
    m_line1->setLineWidth(1);
    m_line1->setGeometry(draw::Px(120), draw::Px(1320), draw::Px(2160) - draw::Px(120) + 1, 1);
    draw::Farbe_Setzen(m_line1, QPalette::WindowText, farbe::Text);
}

void StatistikFenster::Knoepfe_Anlegen() {
    m_ok = Knopf_Anlegen(this, QStringLiteral("cmd_OK"), draw::Twips_Rechteck(120, 1680, 1095, 495),
                         QString::fromUtf8(entwurf::cmd_OK), true);
    m_loeschen = Knopf_Anlegen(this, QStringLiteral("cmd_loeschen"),
                               draw::Twips_Rechteck(1320, 1680, 855, 495), QString(), false);
    connect(m_ok, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_loeschen, &QPushButton::clicked, this, &StatistikFenster::Loeschen);
}

void StatistikFenster::Diagramm_Anlegen() {
    m_bild = new draw::SurfaceWidget(this);
    m_bild->setObjectName(QStringLiteral("Bild"));
    m_bild->setGeometry(draw::Twips_Rechteck(2280, 120, 2895, 2055));
    m_bild->setFocusPolicy(Qt::StrongFocus);
    m_bild->flaeche().BackColor = farbe::Statistik_Diagramm;
    m_bild->flaeche().Hintergrund_Fuellen();
    m_bild->on_paint = [this] { Diagramm_Zeichnen(); };
}

void StatistikFenster::Beschriften(Fassung fassung) {
    constexpr std::array<Ziel, 5> zeilen{Ziel::lbl_Spiele_1, Ziel::lbl_Spiele_2, Ziel::lbl_Spiele_3,
                                         Ziel::lbl_Spiele_4, Ziel::lbl_Spiele_5};
    setWindowTitle(Beschriftungstext(Ziel::frm_Statistik, fassung));
    for (std::size_t i = 0; i < zeilen.size(); ++i)
        m_spiele[i]->setText(Beschriftungstext(zeilen[i], fassung));
    m_loeschen->setText(Beschriftungstext(Ziel::cmd_loeschen, fassung));
}

void StatistikFenster::Gesamt_Berechnen() {
    m_s.gesamte_partien =
        Sum_Of_Games(m_s.gewonnene_partien, m_s.verlorene_partien, m_s.remis_partien);
}

void StatistikFenster::Werte_Zeigen() {
    Gesamt_Berechnen();
    draw::Show_Whole(m_anzahl[0], Mit_Vorzeichenstelle(m_s.gewonnene_partien));
    draw::Show_Whole(m_anzahl[1], Mit_Vorzeichenstelle(m_s.verlorene_partien));
    draw::Show_Whole(m_anzahl[2], Mit_Vorzeichenstelle(m_s.remis_partien));
    draw::Show_Whole(m_anzahl[3], Mit_Vorzeichenstelle(m_s.gesamte_partien));
    draw::Show_Whole(m_anzahl[4],
                     Prozent_Text(Erfolgsprozent(m_s.gewonnene_partien, m_s.remis_partien,
                                                 m_s.gesamte_partien)));
    if (m_gezeichnet && *m_gezeichnet != Zaehlerstand())
        m_bild->Refresh();
}

std::array<Partienzahl, 3> StatistikFenster::Zaehlerstand() const {
    return {m_s.gewonnene_partien, m_s.verlorene_partien, m_s.remis_partien};
}

void StatistikFenster::Diagramm_Zeichnen() {
    Gesamt_Berechnen();
    m_gezeichnet = Zaehlerstand();
    draw::Flaeche& f = m_bild->flaeche();
    if (m_s.gesamte_partien == 0) {
        f.Cls();
        return;
    }
    const Partienzahl gesamt = m_s.gesamte_partien;
    f.Scale(-0.8, 1.1, 3.5, -0.1);
    f.FillStyle = draw::Fuellstil::Solid;
    f.FillColor = farbe::Balken_Gewonnen;
    f.Box(0, 0, 1, Anteil(m_s.gewonnene_partien, gesamt));
    f.FillColor = farbe::Balken_Verloren;
    f.Box(1, 0, 2, Anteil(m_s.verlorene_partien, gesamt));
    f.Line(1, 0, 1, 1);
    f.FillColor = farbe::Balken_Remis;
    f.Box(2, 0, 3, Anteil(m_s.remis_partien, gesamt));
    f.Line(2, 0, 2, 1);
    Skala_Zeichnen();
}

// Quarter lines with their labels, a scale centred on the divider at x = 1,
// and marks at one and two thirds on both sides of it.
void StatistikFenster::Skala_Zeichnen() {
    draw::Flaeche& f = m_bild->flaeche();
    f.CurrentX = -0.7;
    f.CurrentY = 0.3;
    f.Print(QStringLiteral("1/4"));
    f.Line(0, 0.25, 2, 0.25);
    f.CurrentX = -0.7;
    f.CurrentY = 0.8;
    f.Print(QStringLiteral("3/4"));
    f.Line(0, 0.75, 2, 0.75);
    f.Line(0.6, 1, 1.4, 1);
    f.Line(0.6, 0.5, 1.4, 0.5);
    for (int achtel = 1; achtel < 8; achtel += 2)
        f.Line(0.8, achtel / 8.0, 1.2, achtel / 8.0);
    for (int sechzehntel = 1; sechzehntel < 16; sechzehntel += 2)
        f.Line(0.9, sechzehntel / 16.0, 1.1, sechzehntel / 16.0);
    f.Line(0, 1.0 / 3, 0.5, 1.0 / 3);
    f.Line(1.5, 1.0 / 3, 2, 1.0 / 3);
    f.Line(0, 2.0 / 3, 0.5, 2.0 / 3);
    f.Line(1.5, 2.0 / 3, 2, 2.0 / 3);
}

void StatistikFenster::Loeschen() {
    m_s.gewonnene_partien = 0;
    m_s.verlorene_partien = 0;
    m_s.remis_partien = 0;
    m_s.gesamte_partien = 0;
    m_s.Punkte = 0;
    if (m_datei_schreiben)
        m_datei_schreiben();
    // The chart first: it is then drawn from the cleared counts, and the
    // window paint that follows has no reason to draw it again.
    m_bild->Refresh();
    Werte_Zeigen();
}

void StatistikFenster::paintEvent(QPaintEvent*) {
    Werte_Zeigen();
}

void StatistikFenster::showEvent(QShowEvent* event) {
    Werte_Zeigen();
    SecondaryWindow::showEvent(event);
}

} // namespace tamblor
