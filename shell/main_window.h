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
#include "shell/handbook_window.h"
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

class BoardAccessibility;
class BoardKeys;

class MainWindow final : public QMainWindow, private Screen, private Playback::Stage {
    Q_OBJECT
public:
    struct Setup {
        RandomSource* random_source = nullptr; // the dice; the clock-seeded source when null
        QString data_folder;                   // where Tamblor_.dat lives
        std::function<void(int)> end_process;  // the end of the process
        // Shows the data file's notices; without it they go to standard
        // error only and a failed final save is not offered again.
        RecordReporter* reporter = nullptr;
    };

    explicit MainWindow(Setup setup);
    ~MainWindow() override;

    // The start-up: the load event of the window.
    void on_load();

    // The player's lasting record, the game in progress with its texts, and
    // what the side panel and the board picture keep between paints.
    Record& player_record() { return m_record; }
    const Rules& game_rules() const { return m_rules; }
    Rules& game_rules() { return m_rules; }
    const draw::SidePanel& SidePanel() const { return m_side_panel; }
    const draw::BoardScale& board_scale() const { return m_board_scale; }
    // True while a move is being shown (a capture blinking, a result window
    // open at the end of a game); a throw, a press, a new game and the
    // language switch are refused meanwhile.
    bool playback_running() const { return m_playback->running(); }

    draw::SurfaceWidget* drawing_surface() const { return m_surface; }
    draw::SurfaceWidget* Bild() const { return m_Bild; }
    const BoardKeys* board_keys() const { return m_board_keys; }
    QPushButton* cmd_Wuerfeln() const { return m_cmd_Wuerfeln; }
    QLabel* lbl_Meldungen() const { return m_lbl_Meldungen; }
    QLabel* lbl_Zug() const { return m_lbl_Zug; }
    QLabel* lbl_Punkte() const { return m_lbl_Punkte; }
    QLabel* lbl_Tamblor() const { return m_lbl_tamblor; }
    QLabel* lbl_Stein_Anz() const { return m_lbl_Stein_Anz; }
    QAction* mnu_Spiel() const;
    QAction* mnu_Optionen() const;
    QAction* mnu_neu() const { return m_mnu_neu; }
    QAction* mnu_exit() const { return m_mnu_exit; }
    // Added to the game's own menus: a hint for the next stone, and a demo.
    QAction* mnu_hint() const { return m_mnu_hint; }
    QAction* mnu_demo() const { return m_mnu_demo; }
    // The cell the last hint marked, while it is shown.
    std::optional<Cell> hint() const { return m_hint; }
    Demo& demo() { return *m_demo; }
    // True from the first action of the demo in a game to the next game: such
    // a game is counted nowhere and leaves the record alone.
    bool demo_played() const { return m_demo_played; }
    QAction* mnu_Statistik() const { return m_mnu_Statistik; }
    QAction* mnu_Regeln() const { return m_mnu_Regeln; }
    QAction* mnu_NerikWuerfel() const { return m_mnu_NerikWuerfel; }
    QAction* mnu_Geld() const { return m_mnu_Geld; }
    QAction* mnu_Sprache() const { return m_mnu_Sprache; }
    // Added to the options menu: the handbook.
    QAction* mnu_handbook() const { return m_mnu_handbook; }

    // The secondary windows, created on their first reference.
    StatisticsWindow& frm_Statistik() { return m_frm_Statistik(); }
    MoneyWindow& frm_Geld() { return m_frm_Geld(); }
    MoneyRulesWindow& frm_GeldRegeln() { return m_frm_GeldRegeln(); }
    RulesWindow& frm_Regeln() { return m_frm_Regeln(); }
    DiceInfoWindow& frm_KDX() { return m_frm_KDX(); }
    StatisticsWindow* frm_Statistik_if_created() const { return m_frm_Statistik.existing(); }
    MoneyWindow* frm_Geld_if_created() const { return m_frm_Geld.existing(); }
    MoneyRulesWindow* frm_GeldRegeln_if_created() const { return m_frm_GeldRegeln.existing(); }
    RulesWindow* frm_Regeln_if_created() const { return m_frm_Regeln.existing(); }
    DiceInfoWindow* frm_KDX_if_created() const { return m_frm_KDX.existing(); }
    HandbookWindow* handbook_if_created() const { return m_handbook.existing(); }
    const WindowList& windows() const { return m_window_list; }

    // The throw button and a press on the board at (x, y) in board units.
    void throw_dice_command();
    void press_Bild(double x, double y);

    // The menu commands.
    void new_game_command();
    void hint_command();
    void demo_command();
    void Beenden();
    void statistics_command();
    void rules_command();
    void dice_info_command();
    void money_command();
    void switch_language();
    void handbook_command();

signals:
    // The language switch has captioned everything in the other language.
    void language_switched(bool german);

public:
    // A request to quit from outside (a signal, the end of the desktop
    // session): saves and leaves in order, without asking anything.
    void quit_on_request();
    // Saves the record as it stands and tells whether that worked; nothing
    // when the exit has begun, which saves by itself.
    std::optional<bool> save_unless_exited();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Screen: the steps of a move that show at once.
    void caption(Label label, const std::string& text) override;
    void enable_money_menu(bool usable) override;
    void Stein_Zeichnen(int column, int row, StoneKind type) override;
    void repaint_Bild() override;
    void Cls() override;
    void Wurf_Anzeigen(Throw dice_throw) override;
    void reset_Wurf_Alt() override;
    void Logo_Zeichnen(float x, float y, float r, int red, int green, int blue) override;
    void set_points(int points) override;
    void book_result(Outcome result) override;
    void show_statistics() override;
    void Einsatz_Abrechnen() override;
    // A finished game, counted, shown and settled, is saved at once.
    void game_booked();

    // Playback::Stage: the steps that take time.
    void Blinken(Cell board_cell, std::function<void()> done) override;
    void statistics_modal(std::function<void()> done) override;
    void settle_modal(std::function<void()> done) override;
    bool halted() const override;
    Script Neues_Spiel() override;

    // The stake check at the head of every throw command; false refuses it.
    bool Einsatz_Pruefen();
    // After a window opened from the menu: the captions of the game's turn.
    void message_after_window();
    // Takes the hint's mark off the board.
    void clear_hint();
    // One action of the demo, when one is due.
    void demo_step();

    void notices_when_shown(int steps_left);
    // The main window's captions from one column of the caption table, in
    // three groups that the language switch sets apart from each other: the
    // game's own menus, the throw button with the message line, and the menu
    // entries added to them.
    void set_menu_captions(Wording wording);
    void set_control_captions(Wording wording);
    void set_extra_menu_captions(Wording wording);
    void create_controls();
    void create_menus();
    void set_up_window();
    void show_title_screen();
    void to_money_rules();
    void back_to_money();
    QLabel* create_label(const char* name, int l, int t, int w, int h);
    template <class F> F* create_secondary_window(F* window, bool beside_main_window);

    Record m_record;
    Rules m_rules;
    Outcome m_last_result = Outcome::None;
    draw::SidePanel m_side_panel;
    draw::BoardScale m_board_scale;
    std::unique_ptr<RandomSource> m_own_random;
    RandomSource* m_random_source = nullptr;
    std::unique_ptr<draw::Blinker> m_blinker;
    std::unique_ptr<Playback> m_playback;
    std::optional<Cell> m_hint;
    std::unique_ptr<Demo> m_demo;
    bool m_demo_played = false;
    std::uint64_t m_decision_count = 0;
    NoticeRouter m_notices;
    DataFile m_data_file;
    WindowList m_window_list;
    std::unique_ptr<ExitRoutine> m_exit_routine;

    draw::SurfaceWidget* m_surface = nullptr;
    draw::SurfaceWidget* m_Bild = nullptr;
    BoardKeys* m_board_keys = nullptr;
    BoardAccessibility* m_board_access = nullptr; // what assistive technology reads
    QPushButton* m_cmd_Wuerfeln = nullptr;
    QLabel* m_lbl_Meldungen = nullptr;
    QLabel* m_lbl_Zug = nullptr;
    QLabel* m_lbl_Punkte = nullptr;
    QLabel* m_lbl_tamblor = nullptr;
    QLabel* m_lbl_Stein_Anz = nullptr;
    QMenu* m_mnu_Spiel = nullptr;
    QMenu* m_mnu_Optionen = nullptr;
    QAction* m_mnu_neu = nullptr;
    QAction* m_mnu_exit = nullptr;
    QAction* m_mnu_hint = nullptr;
    QAction* m_mnu_demo = nullptr;
    QAction* m_mnu_Statistik = nullptr;
    QAction* m_mnu_Regeln = nullptr;
    QAction* m_mnu_NerikWuerfel = nullptr;
    QAction* m_mnu_Geld = nullptr;
    QAction* m_mnu_Sprache = nullptr;
    QAction* m_mnu_handbook = nullptr;

    OnDemand<StatisticsWindow> m_frm_Statistik;
    OnDemand<MoneyWindow> m_frm_Geld;
    OnDemand<MoneyRulesWindow> m_frm_GeldRegeln;
    OnDemand<RulesWindow> m_frm_Regeln;
    OnDemand<DiceInfoWindow> m_frm_KDX;
    OnDemand<HandbookWindow> m_handbook;
};

} // namespace tamblor
