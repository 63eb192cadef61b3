#pragma once
// frm_Tamblor: the main window. It owns the game state record, carries the
// board picture, the throw button, the five labels and the menu bar, routes
// every event to the rules and the drawing code, and owns the secondary
// windows.

#include "draw/surface_widget.h"
#include "game/rules.h"
#include "game/screen.h"
#include "game/state.h"
#include "records/data_file.h"
#include "records/exit.h"
#include "records/notice_router.h"
#include "records/statistics_window.h"
#include "shell/captions.h"
#include "shell/dice_info_window.h"
#include "shell/rules_window.h"
#include "shell/windows.h"
#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QPushButton;
class QAction;
class QMenu;

namespace tamblor {

class HauptFenster final : public QMainWindow, private Anzeige {
    Q_OBJECT
public:
    struct Optionen {
        Zufall* zufall = nullptr;                 // the dice; the clock-seeded source when null
        QString datenverzeichnis;                 // where Tamblor_.dat lives
        std::function<void(int)> prozess_beenden; // the end of the process
        // Shows the data file's notices; without it they go to standard
        // error only and a failed final save is not offered again.
        RecordReporter* reporter = nullptr;
    };

    explicit HauptFenster(Optionen optionen);
    ~HauptFenster() override;

    // The start-up: the load event of the window.
    void Laden();

    Spielzustand& Zustand() { return m_s; }
    Regeln& Spiel() { return *m_regeln; }

    draw::FlaechenWidget* Zeichenflaeche() const { return m_flaeche; }
    draw::FlaechenWidget* Bild() const { return m_bild; }
    QPushButton* cmd_Wuerfeln() const { return m_cmd_wuerfeln; }
    QLabel* lbl_Meldungen() const { return m_lbl_meldungen; }
    QLabel* lbl_Zug() const { return m_lbl_zug; }
    QLabel* lbl_Punkte() const { return m_lbl_punkte; }
    QLabel* lbl_Tamblor() const { return m_lbl_tamblor; }
    QLabel* lbl_Stein_Anz() const { return m_lbl_stein_anz; }
    QAction* mnu_Spiel() const;
    QAction* mnu_Optionen() const;
    QAction* mnu_neu() const { return m_mnu_neu; }
    QAction* mnu_exit() const { return m_mnu_exit; }
    QAction* mnu_Statistik() const { return m_mnu_statistik; }
    QAction* mnu_Regeln() const { return m_mnu_regeln; }
    QAction* mnu_NerikWuerfel() const { return m_mnu_nerik; }
    QAction* mnu_Geld() const { return m_mnu_geld; }
    QAction* mnu_Sprache() const { return m_mnu_sprache; }

    // The secondary windows, created on their first reference.
    StatistikFenster& frm_Statistik() { return m_statistik(); }
    GeldFenster& frm_Geld() { return m_geld(); }
    GeldRegelnFenster& frm_GeldRegeln() { return m_geld_regeln(); }
    RegelnFenster& frm_Regeln() { return m_regeln_fenster(); }
    WuerfelinfoFenster& frm_KDX() { return m_kdx(); }
    StatistikFenster* Statistik_Falls_Vorhanden() const { return m_statistik.Falls_Vorhanden(); }
    GeldFenster* Geld_Falls_Vorhanden() const { return m_geld.Falls_Vorhanden(); }
    GeldRegelnFenster* GeldRegeln_Falls_Vorhanden() const {
        return m_geld_regeln.Falls_Vorhanden();
    }
    RegelnFenster* Regeln_Falls_Vorhanden() const { return m_regeln_fenster.Falls_Vorhanden(); }
    WuerfelinfoFenster* KDX_Falls_Vorhanden() const { return m_kdx.Falls_Vorhanden(); }
    const Fensterliste& Fenster() const { return m_fensterliste; }

    // The menu commands.
    void Neu();
    void Beenden();
    void Statistik_Befehl();
    void Regeln_Befehl();
    void NerikWuerfel_Befehl();
    void Geld_Befehl();
    void Sprache_Wechseln();

    // A request to quit from outside (a signal, the end of the desktop
    // session): saves and leaves in order, without asking anything.
    void Quit_On_Request();
    // Saves the record as it stands, unless the exit has already done so.
    void Save_Unless_Exited();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* objekt, QEvent* event) override;

private:
    // Anzeige: what the rules ask of the screen.
    void Beschriftung(Label label, const std::string& text) override;
    void Geld_Menue_Freigeben(bool frei) override;
    void Stein_Zeichnen(int spalte, int reihe, Steinart art) override;
    void Bild_Neu_Zeichnen() override;
    void Cls() override;
    void Wurf_Anzeigen() override;
    void Logo_Zeichnen(float x, float y, float r, int rot, int gruen, int blau) override;
    void Statistik_Zeigen() override;
    bool Einsatz_Pruefen() override;
    void Einsatz_Abrechnen() override;
    void Partie_Gebucht() override;

    void Notices_When_Shown(int steps_left);
    void Beschriften(Ziel ziel, const QString& text);
    void Steuerelemente_Anlegen();
    void Menues_Anlegen();
    void Fenster_Einrichten();
    void Titelbild_Zeigen();
    void Zur_Geldregel();
    void Zurueck_Zum_Geld();
    QLabel* Label_Anlegen(const char* name, int l, int t, int w, int h);
    template <class F> F* Nebenfenster_Anlegen(F* fenster, bool neben_hauptfenster);

    Spielzustand m_s;
    std::unique_ptr<Zufall> m_eigener_zufall;
    std::unique_ptr<Regeln> m_regeln;
    NoticeRouter m_notices;
    Datendatei m_datei;
    Fensterliste m_fensterliste;
    std::unique_ptr<Beenden_Ablauf> m_beenden;

    draw::FlaechenWidget* m_flaeche = nullptr;
    draw::FlaechenWidget* m_bild = nullptr;
    QPushButton* m_cmd_wuerfeln = nullptr;
    QLabel* m_lbl_meldungen = nullptr;
    QLabel* m_lbl_zug = nullptr;
    QLabel* m_lbl_punkte = nullptr;
    QLabel* m_lbl_tamblor = nullptr;
    QLabel* m_lbl_stein_anz = nullptr;
    QMenu* m_menu_spiel = nullptr;
    QMenu* m_menu_optionen = nullptr;
    QAction* m_mnu_neu = nullptr;
    QAction* m_mnu_exit = nullptr;
    QAction* m_mnu_statistik = nullptr;
    QAction* m_mnu_regeln = nullptr;
    QAction* m_mnu_nerik = nullptr;
    QAction* m_mnu_geld = nullptr;
    QAction* m_mnu_sprache = nullptr;

    Bei_Bedarf<StatistikFenster> m_statistik;
    Bei_Bedarf<GeldFenster> m_geld;
    Bei_Bedarf<GeldRegelnFenster> m_geld_regeln;
    Bei_Bedarf<RegelnFenster> m_regeln_fenster;
    Bei_Bedarf<WuerfelinfoFenster> m_kdx;
};

} // namespace tamblor
