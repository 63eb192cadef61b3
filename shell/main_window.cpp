#include "shell/main_window.h"

#include "draw/board_picture.h"
#include "draw/colours.h"
#include "draw/emblem.h"
#include "draw/fonts.h"
#include "draw/palette.h"
#include "draw/side_panel.h"
#include "draw/twips.h"
#include "draw/whole_text.h"
#include "records/statistics_window.h"
#include "shell/captions.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"
#include "stakes/stakes.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tamblor {

namespace {
constexpr Qt::WindowFlags Fensterart = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                                       Qt::MSWindowsFixedSizeDialogHint;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

void Faerben(QWidget* w, const QColor& schrift, const QColor& hintergrund) {
    draw::Farbe_Setzen(w, QPalette::WindowText, schrift);
    draw::Farbe_Setzen(w, QPalette::Window, hintergrund);
    w->setAutoFillBackground(true);
}

constexpr int Wait_For_Window_Steps = 40;
constexpr int Wait_For_Window_Step_ms = 50;

QString Datenverzeichnis(const QString& gewuenscht) {
    return gewuenscht.isEmpty() ? QDir::currentPath() : gewuenscht;
}
} // namespace

HauptFenster::HauptFenster(Optionen optionen)
    : QMainWindow(nullptr, Fensterart), m_notices(optionen.reporter, [this] { return m_s.Tysk; }),
      m_datei(Datenverzeichnis(optionen.datenverzeichnis),
              [this](const RecordNotice& notice) { m_notices.Receive(notice); }),
      m_statistik([this] {
          return Nebenfenster_Anlegen(
              new StatistikFenster(this, m_s, [this] { m_datei.Datei_Schreiben(m_s); }), true);
      }),
      m_geld([this] {
          return Nebenfenster_Anlegen(new GeldFenster(this, m_s, [this] { Zur_Geldregel(); }),
                                      true);
      }),
      m_geld_regeln([this] {
          return Nebenfenster_Anlegen(
              new GeldRegelnFenster(this, m_s, [this] { Zurueck_Zum_Geld(); }), true);
      }),
      m_regeln_fenster([this] { return Nebenfenster_Anlegen(new RegelnFenster(this), false); }),
      m_kdx([this] { return Nebenfenster_Anlegen(new WuerfelinfoFenster(this, m_s), false); }) {
    if (!optionen.zufall) {
        m_eigener_zufall = std::make_unique<Uhrzufall>();
        optionen.zufall = m_eigener_zufall.get();
    }
    m_regeln = std::make_unique<Regeln>(m_s, static_cast<Anzeige&>(*this), *optionen.zufall);
    m_fensterliste.Angelegt(this);
    m_beenden = std::make_unique<Beenden_Ablauf>(
        [this] {
            m_notices.Exiting();
            return m_datei.Datei_Schreiben(m_s);
        },
        [this] { m_fensterliste.Alle_Schliessen(); }, std::move(optionen.prozess_beenden),
        [this] { return m_notices.Retry_Save(m_datei.Last_Failure()); });
    setObjectName(QStringLiteral("frm_Tamblor"));
    setWindowTitle(QStringLiteral("Tamblor"));
    Steuerelemente_Anlegen();
    Menues_Anlegen();
}

HauptFenster::~HauptFenster() = default;

template <class F> F* HauptFenster::Nebenfenster_Anlegen(F* fenster, bool neben_hauptfenster) {
    m_fensterliste.Angelegt(fenster);
    if (neben_hauptfenster)
        Links_Neben_Hauptfenster(fenster, this);
    return fenster;
}

QLabel* HauptFenster::Label_Anlegen(const char* name, int l, int t, int w, int h) {
    auto* label = new QLabel(m_flaeche);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(draw::Twips_Rechteck(l, t, w, h));
    // A click on a label is the label's own, not one on the window's area.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void HauptFenster::Steuerelemente_Anlegen() {
    m_flaeche = new draw::FlaechenWidget(this);
    m_flaeche->setObjectName(QStringLiteral("frm_Tamblor_Flaeche"));
    m_flaeche->setFixedSize(draw::Twips_Groesse(7395, 6345));
    auto& f = m_flaeche->flaeche();
    f.BackColor = farbe::Fenster_Gruen;
    f.ForeColor = farbe::Text;
    f.Schrift_Setzen(draw::Schrift(8.25, true));
    m_flaeche->bei_zeichnen = [this] { draw::Hauptfenster_Zeichnen(m_flaeche->flaeche()); };
    m_flaeche->bei_klick = [this] { Titelbild_Zeigen(); };
    setCentralWidget(m_flaeche);

    m_bild = new draw::FlaechenWidget(m_flaeche);
    m_bild->setObjectName(QStringLiteral("Bild"));
    m_bild->setGeometry(draw::Twips_Rechteck(2520, 480, 4455, 4455));
    m_bild->setFocusPolicy(Qt::StrongFocus);
    m_bild->flaeche().BackColor = farbe::Brett_Grund;
    m_bild->flaeche().ForeColor = farbe::Text;
    m_bild->bei_zeichnen = [this] { draw::Bild_Zeichnen(*m_bild, *m_flaeche, m_s); };
    m_bild->bei_maus_druck = [this](Qt::MouseButton, QPointF punkt) {
        m_regeln->Bild_Druecken(punkt.x(), punkt.y());
    };

    m_cmd_wuerfeln = new QPushButton(Q(Entwurfstext(Ziel::cmd_Wuerfeln)), m_flaeche);
    m_cmd_wuerfeln->setObjectName(QStringLiteral("cmd_Wuerfeln"));
    m_cmd_wuerfeln->setGeometry(draw::Twips_Rechteck(240, 4320, 1815, 735));
    m_cmd_wuerfeln->setFont(draw::Schrift(8.25));
    Eingabetaste_Klickt(m_cmd_wuerfeln);
    connect(m_cmd_wuerfeln, &QPushButton::clicked, this, [this] { m_regeln->Wuerfeln(); });

    m_lbl_meldungen = Label_Anlegen("lbl_Meldungen", 240, 5160, 1815, 255);
    m_lbl_meldungen->setText(QStringLiteral("Meldungen"));
    m_lbl_meldungen->installEventFilter(this);
    m_lbl_zug = Label_Anlegen("lbl_Zug", 240, 5400, 1815, 255);
    m_lbl_zug->setText(QStringLiteral("Zug"));
    for (QLabel* l : {m_lbl_meldungen, m_lbl_zug}) {
        l->setFont(draw::Schrift(8.25));
        Faerben(l, farbe::Text, farbe::Fenster_Gruen);
    }
    m_lbl_punkte = Label_Anlegen("lbl_Punkte", 240, 5640, 1815, 375);
    m_lbl_punkte->setFont(draw::Schrift(12, true));
    m_lbl_punkte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Faerben(m_lbl_punkte, farbe::Punkte_Schrift, farbe::Punkte_Hintergrund);
    m_lbl_tamblor = Label_Anlegen("lbl_Tamblor", 2520, 5160, 375, 375);
    Faerben(m_lbl_tamblor, farbe::Rotzahl_Schrift, farbe::Rotzahl_Hintergrund);
    m_lbl_stein_anz = Label_Anlegen("lbl_Stein_Anz", 2520, 5640, 375, 375);
    Faerben(m_lbl_stein_anz, farbe::Blauzahl_Schrift, farbe::Blauzahl_Hintergrund);
    for (QLabel* l : {m_lbl_tamblor, m_lbl_stein_anz}) {
        l->setFont(draw::Schrift(12));
        l->setAlignment(Qt::AlignCenter);
    }
    for (QLabel* l : {m_lbl_punkte, m_lbl_tamblor, m_lbl_stein_anz}) {
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
    }
    setTabOrder(m_bild, m_cmd_wuerfeln);
}

void HauptFenster::Menues_Anlegen() {
    QMenuBar* leiste = menuBar();
    m_menu_spiel = leiste->addMenu(Q(Entwurfstext(Ziel::mnu_Spiel)));
    m_menu_spiel->setObjectName(QStringLiteral("mnu_Spiel"));
    m_mnu_neu = m_menu_spiel->addAction(Q(Entwurfstext(Ziel::mnu_neu)), this, [this] { Neu(); });
    m_mnu_exit =
        m_menu_spiel->addAction(Q(Entwurfstext(Ziel::mnu_exit)), this, [this] { Beenden(); });
    m_menu_optionen = leiste->addMenu(Q(Entwurfstext(Ziel::mnu_Optionen)));
    m_menu_optionen->setObjectName(QStringLiteral("mnu_Optionen"));
    m_mnu_statistik = m_menu_optionen->addAction(Q(Entwurfstext(Ziel::mnu_Statistik)), this,
                                                 [this] { Statistik_Befehl(); });
    m_mnu_regeln =
        leiste->addAction(Q(Entwurfstext(Ziel::mnu_Regeln)), this, [this] { Regeln_Befehl(); });
    m_mnu_nerik = leiste->addAction(Q(Entwurfstext(Ziel::mnu_NerikWuerfel)), this,
                                    [this] { NerikWuerfel_Befehl(); });
    m_mnu_geld =
        leiste->addAction(Q(Entwurfstext(Ziel::mnu_Geld)), this, [this] { Geld_Befehl(); });
    m_mnu_sprache =
        leiste->addAction(Q(Entwurfstext(Ziel::mnu_Sprache)), this, [this] { Sprache_Wechseln(); });
    m_mnu_neu->setObjectName(QStringLiteral("mnu_neu"));
    m_mnu_exit->setObjectName(QStringLiteral("mnu_exit"));
    m_mnu_statistik->setObjectName(QStringLiteral("mnu_Statistik"));
    m_mnu_regeln->setObjectName(QStringLiteral("mnu_Regeln"));
    m_mnu_nerik->setObjectName(QStringLiteral("mnu_NerikWuerfel"));
    m_mnu_geld->setObjectName(QStringLiteral("mnu_Geld"));
    m_mnu_sprache->setObjectName(QStringLiteral("mnu_Sprache"));
}

QAction* HauptFenster::mnu_Spiel() const {
    return m_menu_spiel->menuAction();
}
QAction* HauptFenster::mnu_Optionen() const {
    return m_menu_optionen->menuAction();
}

void HauptFenster::Laden() {
    m_regeln->Starten([this] { m_datei.Datei_Laden(m_s); }, [this] { Fenster_Einrichten(); });
    // The board is first in the focus order, before the throw button.
    m_bild->setFocus();
    QTimer::singleShot(0, this, [this] { Notices_When_Shown(Wait_For_Window_Steps); });
}

void HauptFenster::Notices_When_Shown(int steps_left) {
    // What start-up found about the record is told once the window is on
    // screen and has the focus, so that the message stands over it and
    // takes the focus from it; a desktop that never gives the focus gets
    // the message after a while all the same.
    const bool ready = windowHandle() && windowHandle()->isExposed() && isActiveWindow();
    if (ready || steps_left <= 0) {
        m_notices.Show_Pending();
        return;
    }
    QTimer::singleShot(Wait_For_Window_Step_ms, this,
                       [this, steps_left] { Notices_When_Shown(steps_left - 1); });
}

void HauptFenster::Fenster_Einrichten() {
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QRect g = schirm->geometry();
        move(g.x() + static_cast<int>(g.width() / 4.4), g.y() + static_cast<int>(g.height() / 5));
    }
    m_flaeche->flaeche().Scale(0, 0, 500, 420);
    // The client area keeps its designed size; the frame follows the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ---- What the rules ask of the screen ----

void HauptFenster::Beschriftung(Label label, const std::string& text) {
    QLabel* ziel = nullptr;
    switch (label) {
    case Label::Meldungen:
        ziel = m_lbl_meldungen;
        break;
    case Label::Zug:
        ziel = m_lbl_zug;
        break;
    case Label::Punkte:
        ziel = m_lbl_punkte;
        break;
    case Label::Tamblor:
        ziel = m_lbl_tamblor;
        break;
    case Label::Stein_Anz:
        ziel = m_lbl_stein_anz;
        break;
    }
    // The labels of numbers show them whole; the message labels keep their
    // designed size.
    if (label == Label::Meldungen || label == Label::Zug)
        ziel->setText(Q(text));
    else
        draw::Show_Whole(ziel, Q(text));
}

void HauptFenster::Geld_Menue_Freigeben(bool frei) {
    m_mnu_geld->setEnabled(frei);
}

void HauptFenster::Stein_Zeichnen(int spalte, int reihe, Steinart art) {
    draw::Stein_Zeichnen(m_bild->flaeche(), spalte, reihe, art);
}

void HauptFenster::Bild_Neu_Zeichnen() {
    m_bild->Refresh();
}

void HauptFenster::Cls() {
    m_flaeche->flaeche().Cls();
}

void HauptFenster::Wurf_Anzeigen() {
    draw::Wurf_Anzeigen(m_flaeche->flaeche(), m_s);
}

void HauptFenster::Logo_Zeichnen(float x, float y, float r, int rot, int gruen, int blau) {
    draw::Logo_Zeichnen(m_flaeche->flaeche(), x, y, r, rot, gruen, blau);
}

void HauptFenster::Statistik_Zeigen() {
    Modal_Zeigen(&frm_Statistik());
}

bool HauptFenster::Einsatz_Pruefen() {
    return stakes::Einsatz_Pruefen(
        m_s, [this] { Geld_Menue_Freigeben(false); },
        [this]() -> GeldFenster& { return frm_Geld(); },
        [](GeldFenster& f) { Ohne_Modalitaet_Zeigen(&f); });
}

void HauptFenster::Einsatz_Abrechnen() {
    stakes::Einsatz_Abrechnen(
        m_s, frm_Geld(), [](GeldFenster& f) { Modal_Zeigen(&f); },
        [this] { m_datei.Datei_Zuruecksetzen(m_s); });
}

void HauptFenster::Partie_Gebucht() {
    // A finished game is on disk at once: whatever ends the run later, it
    // stays counted.
    m_datei.Datei_Schreiben(m_s);
}

// ---- Events ----

void HauptFenster::closeEvent(QCloseEvent* event) {
    if (m_beenden->Laeuft()) {
        event->accept();
        return;
    }
    event->ignore();
    Beenden();
}

bool HauptFenster::eventFilter(QObject* objekt, QEvent* event) {
    if (objekt == m_lbl_meldungen && event->type() == QEvent::MouseButtonRelease)
        Logo_Zeichnen(90, 209, 20, 255, 0, 0);
    return QMainWindow::eventFilter(objekt, event);
}

void HauptFenster::Titelbild_Zeigen() {
    draw::Titelbild(m_flaeche->flaeche(), [this] {
        Faerben(m_lbl_zug, farbe::Palette_3, farbe::Palette_1);
        Faerben(m_lbl_meldungen, farbe::Palette_12, farbe::Palette_1);
    });
}

// ---- Menu commands ----

void HauptFenster::Neu() {
    if (m_regeln->Zug_Laeuft())
        return;
    m_regeln->Neues_Spiel();
}

void HauptFenster::Beenden() {
    m_beenden->Ausfuehren();
}

void HauptFenster::Quit_On_Request() {
    m_beenden->Run_Without_Asking();
}

void HauptFenster::Save_Unless_Exited() {
    if (!m_beenden->Laeuft())
        m_datei.Datei_Schreiben(m_s);
}

void HauptFenster::Statistik_Befehl() {
    Statistik_Zeigen();
}

void HauptFenster::Regeln_Befehl() {
    Modal_Zeigen(&frm_Regeln());
    m_regeln->Meldung_Zeigen();
}

void HauptFenster::NerikWuerfel_Befehl() {
    Modal_Zeigen(&frm_KDX());
    m_regeln->Meldung_Zeigen();
}

void HauptFenster::Geld_Befehl() {
    Modal_Zeigen(&frm_Geld());
    m_regeln->Meldung_Zeigen();
}

void HauptFenster::Zur_Geldregel() {
    frm_Geld().hide();
    Ohne_Modalitaet_Zeigen(&frm_GeldRegeln());
}

void HauptFenster::Zurueck_Zum_Geld() {
    frm_GeldRegeln().hide();
    Ohne_Modalitaet_Zeigen(&frm_Geld());
}

} // namespace tamblor
