#include "shell/main_window.h"

#include "draw/board_picture.h"
#include "draw/colours.h"
#include "draw/emblem.h"
#include "draw/fonts.h"
#include "draw/hint_marker.h"
#include "draw/palette.h"
#include "draw/side_panel.h"
#include "draw/twips.h"
#include "draw/whole_text.h"
#include "game/player.h"
#include "records/statistics_window.h"
#include "shell/board_keys.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "shell/window_placement.h"
#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"
#include "stakes/stakes.h"
#include "windows/captions.h"

#include <QAction>
#include <QApplication>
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
// How long the strongest player may think for a hint or a demo stone: the
// mark is on the board within a tenth of a second.
constexpr std::chrono::microseconds Tipp_Bedenkzeit{80000};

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
    : QMainWindow(nullptr, Fensterart),
      m_notices(optionen.reporter, [this] { return m_regeln.Tysk; }),
      m_datei(Datenverzeichnis(optionen.datenverzeichnis),
              [this](const RecordNotice& notice) { m_notices.Receive(notice); }),
      m_statistik([this] {
          return Nebenfenster_Anlegen(
              new StatistikFenster(this, m_stand, [this] { m_datei.Datei_Schreiben(m_stand); }),
              true);
      }),
      m_geld([this] {
          return Nebenfenster_Anlegen(new GeldFenster(this, m_stand, [this] { Zur_Geldregel(); }),
                                      true);
      }),
      m_geld_regeln([this] {
          return Nebenfenster_Anlegen(
              new GeldRegelnFenster(this, m_regeln.Tysk, [this] { Zurueck_Zum_Geld(); }), true);
      }),
      m_regeln_fenster([this] { return Nebenfenster_Anlegen(new RegelnFenster(this), false); }),
      m_kdx([this] {
          return Nebenfenster_Anlegen(new WuerfelinfoFenster(this, m_regeln.Tysk), false);
      }) {
    if (!optionen.zufall) {
        m_eigener_zufall = std::make_unique<Uhrzufall>();
        optionen.zufall = m_eigener_zufall.get();
    }
    m_zufall = optionen.zufall;
    m_fensterliste.created(this);
    m_beenden = std::make_unique<Beenden_Ablauf>(
        [this] {
            // Nothing of a move still being shown runs after the exit.
            m_demo->stop();
            m_wiedergabe->stop();
            m_blinker->cancel();
            m_notices.Exiting();
            return m_datei.Datei_Schreiben(m_stand);
        },
        [this] { m_fensterliste.close_all(); }, std::move(optionen.prozess_beenden),
        [this] { return m_notices.Retry_Save(m_datei.Last_Failure()); });
    setObjectName(QStringLiteral("frm_Tamblor"));
    setWindowTitle(QString::fromUtf8(entwurf::frm_Tamblor));
    Steuerelemente_Anlegen();
    Menues_Anlegen();
    m_blinker = std::make_unique<draw::Blinker>(m_bild->flaeche());
    m_wiedergabe = std::make_unique<Playback>(static_cast<Anzeige&>(*this),
                                              static_cast<Playback::Stage&>(*this));
    m_demo = std::make_unique<Demo>([this] { Vorfuehrschritt(); });
}

HauptFenster::~HauptFenster() = default;

template <class F> F* HauptFenster::Nebenfenster_Anlegen(F* fenster, bool neben_hauptfenster) {
    m_fensterliste.created(fenster);
    if (neben_hauptfenster)
        place_left_of_main_window(fenster, this);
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
    m_flaeche = new draw::SurfaceWidget(this);
    m_flaeche->setObjectName(QStringLiteral("frm_Tamblor_Flaeche"));
    m_flaeche->setFixedSize(draw::Twips_Groesse(7395, 6345));
    auto& f = m_flaeche->flaeche();
    f.BackColor = farbe::Fenster_Gruen;
    f.ForeColor = farbe::Text;
    f.Schrift_Setzen(draw::Schrift(8.25, true));
    m_flaeche->on_paint = [this] { draw::Hauptfenster_Zeichnen(m_flaeche->flaeche()); };
    // What the window's own paint draws is kept from then on, with all that
    // the game draws on it later.
    m_flaeche->AutoRedraw_Nach_Erstem_Zeichnen();
    m_flaeche->on_click = [this] { Titelbild_Zeigen(); };
    setCentralWidget(m_flaeche);

    m_bild = new draw::SurfaceWidget(m_flaeche);
    m_bild->setObjectName(QStringLiteral("Bild"));
    m_bild->setGeometry(draw::Twips_Rechteck(2520, 480, 4455, 4455));
    m_bild->setFocusPolicy(Qt::StrongFocus);
    m_bild->flaeche().BackColor = farbe::Brett_Grund;
    m_bild->flaeche().ForeColor = farbe::Text;
    m_bild->on_paint = [this] {
        const Position& p = m_regeln.Partie();
        draw::Bild_Zeichnen(m_bild->flaeche(), p.red(), p.blue(), m_bildmass);
        if (m_tipp)
            draw::Tipp_Zeichnen(m_bild->flaeche(), *m_tipp);
    };
    m_bild->on_mouse_press = [this](Qt::MouseButton, QPointF punkt) {
        Bild_Druecken(punkt.x(), punkt.y());
    };
    m_tastatur =
        new BoardKeys(m_bild, {[this] { return !m_regeln.Partie().Spieler(); },
                               [this] { m_cmd_wuerfeln->click(); },
                               [this](QPointF punkt) { Bild_Druecken(punkt.x(), punkt.y()); }});

    m_cmd_wuerfeln = new QPushButton(m_flaeche);
    m_cmd_wuerfeln->setObjectName(QStringLiteral("cmd_Wuerfeln"));
    m_cmd_wuerfeln->setGeometry(draw::Twips_Rechteck(240, 4320, 1815, 735));
    m_cmd_wuerfeln->setFont(draw::Schrift(8.25));
    return_key_clicks(m_cmd_wuerfeln);
    connect(m_cmd_wuerfeln, &QPushButton::clicked, this, [this] { Wuerfeln_Befehl(); });

    m_lbl_meldungen = Label_Anlegen("lbl_Meldungen", 240, 5160, 1815, 255);
    m_lbl_meldungen->installEventFilter(this);
    m_lbl_zug = Label_Anlegen("lbl_Zug", 240, 5400, 1815, 255);
    m_lbl_zug->setText(QString::fromUtf8(entwurf::lbl_Zug));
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
    Steuerelemente_Beschriften(Fassung::Entwurf);
}

void HauptFenster::Menues_Anlegen() {
    QMenuBar* leiste = menuBar();
    m_menu_spiel = leiste->addMenu(QString());
    m_menu_spiel->setObjectName(QStringLiteral("mnu_Spiel"));
    m_mnu_neu = m_menu_spiel->addAction(QString(), this, [this] { Neu(); });
    m_mnu_tipp = m_menu_spiel->addAction(QString(), this, [this] { Tipp_Befehl(); });
    m_mnu_vorfuehren = m_menu_spiel->addAction(QString(), this, [this] { Vorfuehren_Befehl(); });
    m_mnu_exit = m_menu_spiel->addAction(QString(), this, [this] { Beenden(); });
    m_menu_optionen = leiste->addMenu(QString());
    m_menu_optionen->setObjectName(QStringLiteral("mnu_Optionen"));
    m_mnu_statistik = m_menu_optionen->addAction(QString(), this, [this] { Statistik_Befehl(); });
    m_mnu_regeln = leiste->addAction(QString(), this, [this] { Regeln_Befehl(); });
    m_mnu_nerik = leiste->addAction(QString(), this, [this] { NerikWuerfel_Befehl(); });
    m_mnu_geld = leiste->addAction(QString(), this, [this] { Geld_Befehl(); });
    m_mnu_sprache = leiste->addAction(QString(), this, [this] { Sprache_Wechseln(); });
    m_mnu_neu->setObjectName(QStringLiteral("mnu_neu"));
    m_mnu_exit->setObjectName(QStringLiteral("mnu_exit"));
    m_mnu_tipp->setObjectName(QStringLiteral("mnu_Tipp"));
    m_mnu_vorfuehren->setObjectName(QStringLiteral("mnu_Vorfuehren"));
    m_mnu_statistik->setObjectName(QStringLiteral("mnu_Statistik"));
    m_mnu_regeln->setObjectName(QStringLiteral("mnu_Regeln"));
    m_mnu_nerik->setObjectName(QStringLiteral("mnu_NerikWuerfel"));
    m_mnu_geld->setObjectName(QStringLiteral("mnu_Geld"));
    m_mnu_sprache->setObjectName(QStringLiteral("mnu_Sprache"));
    Menues_Beschriften(Fassung::Entwurf);
    Zusatzmenues_Beschriften(Fassung::Entwurf);
}

QAction* HauptFenster::mnu_Spiel() const {
    return m_menu_spiel->menuAction();
}
QAction* HauptFenster::mnu_Optionen() const {
    return m_menu_optionen->menuAction();
}

void HauptFenster::Laden() {
    m_datei.Datei_Laden(m_stand);
    m_regeln.Tysk = true;
    m_wiedergabe->play(m_regeln.Start_Meldung());
    Fenster_Einrichten();
    m_wiedergabe->play(Neues_Spiel());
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
        Rahmen_Platzieren(this, QPoint(g.x() + static_cast<int>(g.width() / 4.4),
                                       g.y() + static_cast<int>(g.height() / 5)));
    }
    m_flaeche->flaeche().Scale(0, 0, 500, 420);
    m_bildmass = draw::Bild_Einrichten(*m_bild, *m_flaeche);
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

void HauptFenster::Wurf_Anzeigen(Throw wurf) {
    draw::Wurf_Anzeigen(m_flaeche->flaeche(), m_seitenleiste, wurf);
}

void HauptFenster::Wurf_Alt_Zuruecksetzen() {
    m_seitenleiste.Wurf_Alt_Zuruecksetzen();
}

void HauptFenster::Logo_Zeichnen(float x, float y, float r, int rot, int gruen, int blau) {
    draw::Logo_Zeichnen(m_flaeche->flaeche(), x, y, r, rot, gruen, blau);
}

void HauptFenster::Punkte_Setzen(int punkte) {
    if (!m_vorgefuehrt)
        m_stand.Punkte = punkte;
}

void HauptFenster::Ergebnis_Buchen(Outcome ergebnis) {
    m_letztes_ergebnis = ergebnis;
    if (!m_vorgefuehrt)
        tamblor::Ergebnis_Buchen(m_stand, ergebnis);
}

void HauptFenster::Statistik_Zeigen() {
    show_modal(&frm_Statistik());
}

void HauptFenster::Einsatz_Abrechnen() {
    Abrechnung_Modal({});
}

void HauptFenster::Blinken(Cell zelle, std::function<void()> fertig) {
    m_blinker->start(zelle, std::move(fertig));
}

void HauptFenster::Statistik_Modal(std::function<void()> fertig) {
    // A game the demo played in is not counted, so there is nothing new to
    // show; its result stays on the message line for a moment instead.
    if (m_vorgefuehrt) {
        QTimer::singleShot(Demo::Result_Pause_ms, this, std::move(fertig));
        return;
    }
    show_modal(&frm_Statistik(), std::move(fertig));
}

void HauptFenster::Abrechnung_Modal(std::function<void()> fertig) {
    // The game is counted, shown and settled: then it is saved.
    auto gebucht = [this, fertig = std::move(fertig)] {
        Partie_Gebucht();
        if (fertig)
            fertig();
    };
    // Without a stake there is nothing to settle, and the money window is
    // not even referred to.
    if (m_stand.Einsatz <= 0 || m_vorgefuehrt) {
        gebucht();
        return;
    }
    stakes::Einsatz_Abrechnen(
        m_stand, m_letztes_ergebnis, frm_Geld(),
        [](GeldFenster& f, std::function<void()> danach) { show_modal(&f, std::move(danach)); },
        [this] { m_datei.Datei_Zuruecksetzen(m_stand); }, std::move(gebucht));
}

bool HauptFenster::Angehalten() const {
    return QApplication::activeModalWidget() != nullptr;
}

Script HauptFenster::Neues_Spiel() {
    m_vorgefuehrt = false;
    m_tipp.reset();
    return m_regeln.Neues_Spiel();
}

bool HauptFenster::Einsatz_Pruefen() {
    return stakes::Einsatz_Pruefen(
        m_stand, [this] { Geld_Menue_Freigeben(false); },
        [this]() -> GeldFenster& { return frm_Geld(); }, [](GeldFenster& f) { show_modeless(&f); });
}

void HauptFenster::Partie_Gebucht() {
    // A finished game is on disk at once: whatever ends the run later, it
    // stays counted. A game the demo played in leaves the file alone.
    if (!m_vorgefuehrt)
        m_datei.Datei_Schreiben(m_stand);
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
        draw::Logo_Zeichnen(m_flaeche->flaeche(), Grosses_Emblem);
    return QMainWindow::eventFilter(objekt, event);
}

void HauptFenster::Titelbild_Zeigen() {
    draw::Titelbild(m_flaeche->flaeche(), [this] {
        Faerben(m_lbl_zug, farbe::Palette_3, farbe::Palette_1);
        Faerben(m_lbl_meldungen, farbe::Palette_12, farbe::Palette_1);
    });
}

// ---- Commands ----

void HauptFenster::Wuerfeln_Befehl() {
    if (m_wiedergabe->running())
        return;
    Tipp_Loeschen();
    if (!Einsatz_Pruefen())
        return;
    // The dice are thrown only when it is their turn.
    if (m_regeln.Partie().Spieler())
        return;
    m_wiedergabe->play(m_regeln.Wuerfeln(Wurf_Neu(*m_zufall)));
}

void HauptFenster::Bild_Druecken(double x, double y) {
    if (m_wiedergabe->running())
        return;
    Tipp_Loeschen();
    m_wiedergabe->play(m_regeln.Bild_Druecken(x, y));
}

void HauptFenster::Neu() {
    if (m_wiedergabe->running())
        return;
    m_wiedergabe->play(Neues_Spiel());
}

void HauptFenster::Tipp_Befehl() {
    if (m_wiedergabe->running())
        return;
    const Position& p = m_regeln.Partie();
    if (!p.Spieler()) {
        m_lbl_meldungen->setText(
            QString::fromUtf8(Meldungstext(Meldung::Tipp_Erst_Wuerfeln, m_regeln.Tysk).data()));
        return;
    }
    m_tipp = best_cell(p, Tipp_Bedenkzeit, ++m_entscheidungen);
    m_bild->Refresh();
}

void HauptFenster::Tipp_Loeschen() {
    if (!m_tipp)
        return;
    m_tipp.reset();
    m_bild->Refresh();
}

void HauptFenster::Vorfuehren_Befehl() {
    if (!m_demo->running())
        m_demo->start();
}

void HauptFenster::Vorfuehrschritt() {
    if (m_wiedergabe->running() || QApplication::activeModalWidget())
        return;
    const Position& p = m_regeln.Partie();
    Tipp_Loeschen();
    // From its first action on, the game belongs to the demo.
    m_vorgefuehrt = true;
    if (!p.Spieler()) {
        Geld_Menue_Freigeben(false);
        m_wiedergabe->play(m_regeln.Wuerfeln(Wurf_Neu(*m_zufall)));
        return;
    }
    m_wiedergabe->play(m_regeln.Setzen(best_cell(p, Tipp_Bedenkzeit, ++m_entscheidungen)));
}

void HauptFenster::Beenden() {
    m_beenden->Ausfuehren();
}

void HauptFenster::Quit_On_Request() {
    m_beenden->Run_Without_Asking();
}

void HauptFenster::Save_Unless_Exited() {
    if (!m_beenden->Laeuft())
        m_datei.Datei_Schreiben(m_stand);
}

void HauptFenster::Statistik_Befehl() {
    Statistik_Zeigen();
}

void HauptFenster::Meldung_Nach_Fenster() {
    // A move still being shown ends with the captions of its own turn.
    if (!m_wiedergabe->running())
        m_wiedergabe->play(m_regeln.Meldung_Zeigen());
}

void HauptFenster::Regeln_Befehl() {
    show_modal(&frm_Regeln(), [this] { Meldung_Nach_Fenster(); });
}

void HauptFenster::NerikWuerfel_Befehl() {
    show_modal(&frm_KDX(), [this] { Meldung_Nach_Fenster(); });
}

void HauptFenster::Geld_Befehl() {
    show_modal(&frm_Geld(), [this] { Meldung_Nach_Fenster(); });
}

void HauptFenster::Zur_Geldregel() {
    frm_Geld().hide();
    show_modeless(&frm_GeldRegeln());
}

void HauptFenster::Zurueck_Zum_Geld() {
    frm_GeldRegeln().hide();
    show_modeless(&frm_Geld());
}

} // namespace tamblor
