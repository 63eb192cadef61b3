#include "stakes/money_window.h"

#include "draw/colours.h"
#include "draw/fonts.h"
#include "draw/palette.h"
#include "draw/twips.h"
#include "draw/whole_text.h"
#include "stakes/stake_account.h"

#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>

namespace tamblor {

namespace {
constexpr int Client_Breite = 4380;
constexpr int Client_Hoehe = 2325;

QString Als_Text(std::int32_t zahl) {
    return QString::number(zahl);
}

// Sets a text only when it differs, so that showing the values from a paint
// event schedules no endless repaints.
void Text_Setzen(QLineEdit* feld, const QString& text) {
    draw::Show_Whole(feld, text);
}

// The text boxes are disabled but still show black on grey.
void Farben_Setzen(QWidget* w, QPalette::ColorRole schrift_rolle, const QColor& schrift,
                   QPalette::ColorRole grund_rolle, const QColor& grund) {
    draw::Farbe_Setzen(w, schrift_rolle, schrift);
    draw::Farbe_Setzen(w, grund_rolle, grund);
}

QLabel* Beschriftung(QWidget* eltern, const char* name, const QString& text, QRect ort,
                     const QFont& schrift, const QColor& farbe) {
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(ort);
    l->setFont(schrift);
    l->setAutoFillBackground(true);
    Farben_Setzen(l, QPalette::WindowText, farbe, QPalette::Window, farbe::Geld_Hintergrund);
    return l;
}

// A box that only shows a value: right-aligned, no input, no focus.
QLineEdit* Anzeigefeld(QWidget* eltern, const char* name, const QString& text, QRect ort,
                       const QFont& schrift) {
    auto* t = new QLineEdit(text, eltern);
    t->setObjectName(QString::fromLatin1(name));
    t->setGeometry(ort);
    t->setFont(schrift);
    t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    t->setReadOnly(true);
    t->setEnabled(false);
    t->setFocusPolicy(Qt::NoFocus);
    Farben_Setzen(t, QPalette::Text, farbe::Schwarz, QPalette::Base, farbe::Geld_Feld);
    return t;
}

// A button face of one flat colour with the standard button text colour. The
// platform styles paint a light gradient over the palette's button colour,
// so the face is set by a style sheet; a pressed button shows a darker face,
// the focused one a heavier frame.
QString Flache_Knopfflaeche(const QColor& flaeche) {
    const QColor schrift = farbe::Schwarz;
    return QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %2; }"
                          " QPushButton:focus { border: 2px solid %2; }"
                          " QPushButton:pressed { background-color: %3; }")
        .arg(flaeche.name(), schrift.name(), flaeche.darker(130).name());
}

QPushButton* Knopf(QWidget* eltern, const char* name, const QString& text, QRect ort,
                   const QFont& schrift, const QColor& flaeche) {
    auto* k = new QPushButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    k->setGeometry(ort);
    k->setFont(schrift);
    draw::Farbe_Setzen(k, QPalette::Button, flaeche);
    k->setStyleSheet(Flache_Knopfflaeche(flaeche));
    return k;
}
} // namespace

GeldFenster::GeldFenster(QWidget* haupt, Spielstand& s, std::function<void()> zu_den_regeln)
    : SecondaryWindow(haupt, Client_Breite, Client_Hoehe), m_s(s),
      m_zu_den_regeln(std::move(zu_den_regeln)) {
    setObjectName(QStringLiteral("frm_Geld"));
    setWindowTitle(QString::fromUtf8(entwurf::frm_Geld));
    Menue_Anlegen();
    Steuerelemente_Anlegen();
    // Before the menu bar is measured: its height follows its caption.
    Beschriften(Fassung::Entwurf);
    // The designed size is the client area below the menu bar.
    const int menue_hoehe = m_menue->sizeHint().height();
    m_menue->setGeometry(0, 0, draw::Px(Client_Breite), menue_hoehe);
    m_inhalt->setGeometry(
        QRect(QPoint(0, menue_hoehe), draw::Twips_Groesse(Client_Breite, Client_Hoehe)));
    setFixedSize(draw::Px(Client_Breite), menue_hoehe + draw::Px(Client_Hoehe));
    if (haupt)
        place_left_of_main_window(this, haupt);
}

void GeldFenster::Menue_Anlegen() {
    m_menue = new QMenuBar(this);
    // Kept inside the window also where the desktop offers a global menu bar.
    m_menue->setNativeMenuBar(false);
    m_mnu_GeldRegeln = m_menue->addAction(QString());
    m_mnu_GeldRegeln->setObjectName(QStringLiteral("mnu_GeldRegeln"));
    connect(m_mnu_GeldRegeln, &QAction::triggered, this, &GeldFenster::Zu_Den_Regeln);
}

void GeldFenster::Steuerelemente_Anlegen() {
    using draw::Schrift;
    using draw::Twips_Rechteck;
    m_inhalt = new QWidget(this);
    m_inhalt->setAutoFillBackground(true);
    Farben_Setzen(m_inhalt, QPalette::WindowText, farbe::Geld_Beschriftung, QPalette::Window,
                  farbe::Geld_Hintergrund);

    m_lbl_Meldg =
        Beschriftung(m_inhalt, "lbl_Meldg", QString(), Twips_Rechteck(1680, 120, 2415, 375),
                     Schrift(12, true), farbe::Geld_Meldung);
    m_lbl_Einsatz =
        Beschriftung(m_inhalt, "lbl_Einsatz", QString(), Twips_Rechteck(240, 240, 855, 255),
                     Schrift(12), farbe::Geld_Beschriftung);
    m_txt_Einsatz = Anzeigefeld(m_inhalt, "txt_Einsatz", QString(),
                                Twips_Rechteck(240, 600, 1695, 495), Schrift(18));
    m_cmd_Einsatz = Knopf(m_inhalt, "cmd_Einsatz", QString(), Twips_Rechteck(2160, 600, 975, 495),
                          Schrift(9.75), farbe::Geld_Einsatzknopf);
    m_cmd_Loeschen = Knopf(m_inhalt, "cmd_Loeschen", QString(), Twips_Rechteck(3240, 600, 975, 495),
                           Schrift(9.75), farbe::Geld_Loeschknopf);
    m_lbl_Kredit =
        Beschriftung(m_inhalt, "lbl_Kredit", QString(), Twips_Rechteck(240, 1200, 735, 255),
                     Schrift(12), farbe::Geld_Beschriftung);
    m_cmd_OK =
        Knopf(m_inhalt, "cmd_OK", QString::fromUtf8(entwurf::cmd_OK),
              Twips_Rechteck(2160, 1320, 2055, 735), Schrift(13.5, true), farbe::Geld_OK_Knopf);
    m_txt_Kredit = Anzeigefeld(m_inhalt, "txt_Kredit", Als_Text(Startkredit),
                               Twips_Rechteck(240, 1560, 1695, 495), Schrift(18, true));

    setTabOrder(m_cmd_Einsatz, m_cmd_OK);
    setTabOrder(m_cmd_OK, m_cmd_Loeschen);

    connect(m_cmd_Einsatz, &QPushButton::clicked, this, &GeldFenster::Erhoehen);
    connect(m_cmd_Loeschen, &QPushButton::clicked, this, &GeldFenster::Loeschen);
    connect(m_cmd_OK, &QPushButton::clicked, this, &GeldFenster::Schliessen);
    // The right mouse button lowers the stake; the left press goes on to the
    // button's own click, which raises it.
    m_cmd_Einsatz->installEventFilter(this);
}

void GeldFenster::Beschriften(Fassung fassung) {
    m_mnu_GeldRegeln->setText(Beschriftungstext(Ziel::mnu_GeldRegeln, fassung));
    m_lbl_Einsatz->setText(Beschriftungstext(Ziel::lbl_Einsatz, fassung));
    m_lbl_Kredit->setText(Beschriftungstext(Ziel::lbl_Kredit, fassung));
    m_cmd_Einsatz->setText(Beschriftungstext(Ziel::cmd_Einsatz, fassung));
    m_cmd_Loeschen->setText(Beschriftungstext(Ziel::cmd_Loeschen, fassung));
}

void GeldFenster::Werte_Zeigen() {
    Text_Setzen(m_txt_Einsatz, Als_Text(m_s.Einsatz));
    Text_Setzen(m_txt_Kredit, Als_Text(m_s.Kredit));
}

void GeldFenster::showEvent(QShowEvent* event) {
    Werte_Zeigen();
    SecondaryWindow::showEvent(event);
}

void GeldFenster::paintEvent(QPaintEvent* event) {
    Werte_Zeigen();
    SecondaryWindow::paintEvent(event);
}

bool GeldFenster::eventFilter(QObject* objekt, QEvent* event) {
    // The second press of a quick double press arrives as a double click;
    // it lowers the stake once more, just as a left double press raises it
    // twice.
    const bool gedrueckt =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    if (objekt == m_cmd_Einsatz && gedrueckt &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        Verringern();
        return true;
    }
    return SecondaryWindow::eventFilter(objekt, event);
}

void GeldFenster::Erhoehen() {
    if (!Einsatz_Erhoehen(m_s)) {
        m_lbl_Meldg->setText(QString::fromUtf8(Meldung_Einsatz_Zu_Hoch));
        return;
    }
    Text_Setzen(m_txt_Einsatz, Als_Text(m_s.Einsatz));
}

void GeldFenster::Verringern() {
    const Verringerung ergebnis = Einsatz_Verringern(m_s);
    if (!ergebnis.verringert)
        return;
    Text_Setzen(m_txt_Einsatz, Als_Text(m_s.Einsatz));
    if (ergebnis.meldung_loeschen)
        m_lbl_Meldg->clear();
}

void GeldFenster::Loeschen() {
    Einsatz_Loeschen(m_s);
    Text_Setzen(m_txt_Einsatz, Als_Text(m_s.Einsatz));
    m_lbl_Meldg->clear();
}

void GeldFenster::Schliessen() {
    if (!Schliessen_Erlaubt(m_s)) {
        m_lbl_Meldg->setText(QString::fromUtf8(Meldung_Einsatz_Zu_Hoch));
        return;
    }
    hide();
}

void GeldFenster::Zu_Den_Regeln() {
    // Hiding ends a modal showing of this window; its caller goes on.
    hide();
    if (m_zu_den_regeln)
        m_zu_den_regeln();
}

} // namespace tamblor
