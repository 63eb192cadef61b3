#pragma once
// frm_Tamblor: the main window. It owns the game state record, carries the
// board picture, the throw button, the five labels and the menu bar, routes
// every event to the rules and the drawing code, and owns the secondary
// windows.

#include "draw/blinker.h"
#include "draw/board_picture.h"
#include "draw/side_panel.h"
#include "draw/surface_widget.h"
#include "game/rules.h"
#include "game/screen.h"
#include "records/data_file.h"
#include "records/exit.h"
#include "records/notice_router.h"
#include "records/record.h"
#include "records/statistics_window.h"
#include "shell/demo.h"
#include "shell/dice_info_window.h"
#include "shell/playback.h"
#include "shell/rules_window.h"
#include "stakes/money_window.h"
#include "stakes/stake_rules_window.h"
#include "windows/captions.h"
#include "windows/windows.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;
class QAction;
class QMenu;

namespace tamblor {

class BoardKeys;

class HauptFenster final : public QMainWindow, private Anzeige, private Playback::Stage {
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

    // The player's lasting record, the game in progress with its texts, and
    // what the side panel and the board picture keep between paints.
    Spielstand& Stand() { return m_stand; }
    const Regeln& Spiel() const { return m_regeln; }
    Regeln& Spiel() { return m_regeln; }
    const draw::Seitenleiste& Seitenleiste() const { return m_seitenleiste; }
    const draw::BoardScale& board_scale() const { return m_bildmass; }
    // True while a move is being shown (a capture blinking, a result window
    // open at the end of a game); a throw, a press, a new game and the
    // language switch are refused meanwhile.
    bool playback_running() const { return m_wiedergabe->running(); }

    draw::SurfaceWidget* Zeichenflaeche() const { return m_flaeche; }
    draw::SurfaceWidget* Bild() const { return m_bild; }
    const BoardKeys* board_keys() const { return m_tastatur; }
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
    // Beyond the design: a hint for the next stone, and a demo.
    QAction* mnu_Tipp() const { return m_mnu_tipp; }
    QAction* mnu_Vorfuehren() const { return m_mnu_vorfuehren; }
    // The cell the last hint marked, while it is shown.
    std::optional<Cell> Tipp() const { return m_tipp; }
    Demo& demo() { return *m_demo; }
    // True from the first action of the demo in a game to the next game: such
    // a game is counted nowhere and leaves the record alone.
    bool Vorgefuehrt() const { return m_vorgefuehrt; }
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
    StatistikFenster* Statistik_Falls_Vorhanden() const { return m_statistik.existing(); }
    GeldFenster* Geld_Falls_Vorhanden() const { return m_geld.existing(); }
    GeldRegelnFenster* GeldRegeln_Falls_Vorhanden() const { return m_geld_regeln.existing(); }
    RegelnFenster* Regeln_Falls_Vorhanden() const { return m_regeln_fenster.existing(); }
    WuerfelinfoFenster* KDX_Falls_Vorhanden() const { return m_kdx.existing(); }
    const WindowList& Fenster() const { return m_fensterliste; }

    // The throw button and a press on the board at (x, y) in board units.
    void Wuerfeln_Befehl();
    void Bild_Druecken(double x, double y);

    // The menu commands.
    void Neu();
    void Tipp_Befehl();
    void Vorfuehren_Befehl();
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
    // Anzeige: the steps of a move that show at once.
    void Beschriftung(Label label, const std::string& text) override;
    void Geld_Menue_Freigeben(bool frei) override;
    void Stein_Zeichnen(int spalte, int reihe, Steinart art) override;
    void Bild_Neu_Zeichnen() override;
    void Cls() override;
    void Wurf_Anzeigen(Throw wurf) override;
    void Wurf_Alt_Zuruecksetzen() override;
    void Logo_Zeichnen(float x, float y, float r, int rot, int gruen, int blau) override;
    void Punkte_Setzen(int punkte) override;
    void Ergebnis_Buchen(Outcome ergebnis) override;
    void Statistik_Zeigen() override;
    void Einsatz_Abrechnen() override;
    // A finished game, counted, shown and settled, is saved at once.
    void Partie_Gebucht();

    // Playback::Stage: the steps that take time.
    void Blinken(Cell zelle, std::function<void()> fertig) override;
    void Statistik_Modal(std::function<void()> fertig) override;
    void Abrechnung_Modal(std::function<void()> fertig) override;
    bool Angehalten() const override;
    Script Neues_Spiel() override;

    // The stake check at the head of every throw command; false refuses it.
    bool Einsatz_Pruefen();
    // After a window opened from the menu: the captions of the game's turn.
    void Meldung_Nach_Fenster();
    // Takes the hint's mark off the board.
    void Tipp_Loeschen();
    // One action of the demo, when one is due.
    void Vorfuehrschritt();

    void Notices_When_Shown(int steps_left);
    // The main window's captions from one column of the caption table, in
    // three groups that the language switch sets apart from each other: the
    // designed menus, the throw button with the message line, and the menu
    // entries beyond the design.
    void Menues_Beschriften(Fassung fassung);
    void Steuerelemente_Beschriften(Fassung fassung);
    void Zusatzmenues_Beschriften(Fassung fassung);
    void Steuerelemente_Anlegen();
    void Menues_Anlegen();
    void Fenster_Einrichten();
    void Titelbild_Zeigen();
    void Zur_Geldregel();
    void Zurueck_Zum_Geld();
    QLabel* Label_Anlegen(const char* name, int l, int t, int w, int h);
    template <class F> F* Nebenfenster_Anlegen(F* fenster, bool neben_hauptfenster);

    Spielstand m_stand;
    Regeln m_regeln;
    Outcome m_letztes_ergebnis = Outcome::None;
    draw::Seitenleiste m_seitenleiste;
    draw::BoardScale m_bildmass;
    std::unique_ptr<Zufall> m_eigener_zufall;
    Zufall* m_zufall = nullptr;
    std::unique_ptr<draw::Blinker> m_blinker;
    std::unique_ptr<Playback> m_wiedergabe;
    std::optional<Cell> m_tipp;
    std::unique_ptr<Demo> m_demo;
    bool m_vorgefuehrt = false;
    std::uint64_t m_entscheidungen = 0;
    NoticeRouter m_notices;
    Datendatei m_datei;
    WindowList m_fensterliste;
    std::unique_ptr<Beenden_Ablauf> m_beenden;

    draw::SurfaceWidget* m_flaeche = nullptr;
    draw::SurfaceWidget* m_bild = nullptr;
    BoardKeys* m_tastatur = nullptr;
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
    QAction* m_mnu_tipp = nullptr;
    QAction* m_mnu_vorfuehren = nullptr;
    QAction* m_mnu_statistik = nullptr;
    QAction* m_mnu_regeln = nullptr;
    QAction* m_mnu_nerik = nullptr;
    QAction* m_mnu_geld = nullptr;
    QAction* m_mnu_sprache = nullptr;

    OnDemand<StatistikFenster> m_statistik;
    OnDemand<GeldFenster> m_geld;
    OnDemand<GeldRegelnFenster> m_geld_regeln;
    OnDemand<RegelnFenster> m_regeln_fenster;
    OnDemand<WuerfelinfoFenster> m_kdx;
};

} // namespace tamblor
