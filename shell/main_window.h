#pragma once
// frm_Tamblor: the main window. It carries the board picture, the throw
// button, the five labels and the menu bar, turns every event into a command
// for the game object and plays the steps it answers with, and owns the
// secondary windows.

#include "draw/blinker.h"
#include "draw/board_picture.h"
#include "draw/side_panel.h"
#include "draw/surface_widget.h"
#include "game/game_object.h"
#include "records/data_file.h"
#include "records/exit.h"
#include "records/notice_router.h"
#include "records/record.h"
#include "records/statistics_window.h"
#include "review/history_window.h"
#include "review/review_window.h"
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
#include <utility>

class QLabel;
class QPushButton;
class QAction;
class QMenu;

namespace tamblor {

class BoardAccessibility;
class BoardKeys;
class ZoomStage;

class MainWindow final : public QMainWindow, private Playback::Stage {
    Q_OBJECT
public:
    struct Setup {
        RandomSource* random_source = nullptr; // the dice; the clock-seeded source when null
        QString data_folder;                   // where Tamblor_.dat lives
        std::function<void(int)> end_process;  // the end of the process
        // Shows the data file's notices; without it they go to standard
        // error only and a failed final save is not offered again.
        RecordReporter* reporter = nullptr;
        // Each finished game's line for the games log.
        std::function<void(const step::GameRecorded&)> log_game = {};
        // The games log's path, which the review reads; empty for none.
        std::string games_log_path = {};
    };

    explicit MainWindow(Setup setup);
    ~MainWindow() override;

    // The start-up: the load event of the window.
    void on_load();

    // The game object, with the game in progress and the lasting record, and
    // what the side panel and the board picture keep between paints.
    const GameObject& game() const { return m_game; }
    GameObject& game() { return m_game; }
    const Record& player_record() const { return m_game.record(); }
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
    std::optional<Cell> hint() const { return m_game.hint(); }
    // The pace of the computer player the demo attaches.
    Demo& demo() { return *m_demo; }
    QAction* mnu_Statistik() const { return m_mnu_Statistik; }
    QAction* mnu_Regeln() const { return m_mnu_Regeln; }
    QAction* mnu_NerikWuerfel() const { return m_mnu_NerikWuerfel; }
    QAction* mnu_Geld() const { return m_mnu_Geld; }
    QAction* mnu_Sprache() const { return m_mnu_Sprache; }
    // Added to the options menu: the handbook.
    QAction* mnu_handbook() const { return m_mnu_handbook; }
    // The window's zoom keys (Ctrl++ and Ctrl+=, Ctrl+-, Ctrl+0): actions of
    // the window, in no menu.
    QAction* zoom_in_action() const { return m_zoom_in; }
    QAction* zoom_out_action() const { return m_zoom_out; }
    QAction* zoom_reset_action() const { return m_zoom_reset; }

    // The zoom of the whole picture: the main window's and that of every
    // secondary window. Setting it resizes the window to the designed size
    // times the zoom, as far as the screen's free area allows; a maximised
    // window keeps its size and the zoom stays within it. A zoom the game
    // cannot show sets the designed one.
    double zoom() const { return m_zoom; }
    void set_zoom(double z);
    void zoom_in();
    void zoom_out();
    void zoom_reset();
    ZoomStage* zoom_stage() const { return m_stage; }
    // Added to the game menu after the demo: the review of the games.
    QAction* mnu_review() const { return m_mnu_review; }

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
    ReviewWindow* review_if_created() const { return m_review.existing(); }
    HistoryWindow* history_if_created() const { return m_history.existing(); }
    const WindowList& windows() const { return m_window_list; }

    // Hands a command to the game object and plays its steps; refused while
    // a move is still being shown.
    void send(const Command& c);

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
    void review_command();
    // The player's history, opened from the review.
    void history_command();

signals:
    // The language switch has captioned everything in the other language.
    void language_switched(bool german);
    // The zoom changed, by its keys or by resizing the window.
    void zoom_changed(double z);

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
    // Playback::Stage: the steps as the window shows them.
    void show_step(const Step& step) override;
    void Blinken(Cell board_cell, std::function<void()> done) override;
    void statistics_modal(bool counted, std::function<void()> done) override;
    void settle_modal(std::int32_t credit, std::function<void()> done) override;
    bool halted() const override;
    Steps follow(const Command& c) override;

    // The steps that show at once (shell/game_view.cpp).
    void show_new_board();
    void show_turn(const step::ToMove& to_move);
    void show_counts(const Counts& counts);
    void show_stake_check(bool too_high);
    void show_message(Message message);
    // A hint's mark, its value and the next best choice on the two lines.
    void show_hint(const step::HintShown& hint);
    // The hint has gone: the two lines read as before it.
    void clear_hint_text();
    // Every caption of the table in one language (the language switch).
    void set_all_captions(bool german);
    void set_caption(QLabel* label, const QString& text);
    // After a window opened from the menu: the captions of the game's turn.
    void message_after_window();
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
    void create_zoom_keys();
    // Shows every window's picture at zoom z, without resizing the main
    // window.
    void apply_zoom(double z);
    // The largest zoom that the screen's free area, or a maximised window,
    // leaves room for.
    double room_for_zoom() const;
    // The player resized the window: the largest zoom that fits it.
    void zoom_to_room(double fitting);
    void set_up_window();
    void show_title_screen();
    void to_money_rules();
    void back_to_money();
    QLabel* create_label(const char* name, int l, int t, int w, int h);
    template <class F> F* create_secondary_window(F* window, bool beside_main_window);

    GameObject m_game;
    std::function<void(const step::GameRecorded&)> m_log_game;
    std::string m_games_log_path;
    draw::SidePanel m_side_panel;
    draw::BoardScale m_board_scale;
    std::unique_ptr<draw::Blinker> m_blinker;
    std::unique_ptr<Playback> m_playback;
    std::unique_ptr<Demo> m_demo;
    NoticeRouter m_notices;
    DataFile m_data_file;
    WindowList m_window_list;
    std::unique_ptr<ExitRoutine> m_exit_routine;

    ZoomStage* m_stage = nullptr;
    double m_zoom = 1;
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
    QAction* m_zoom_in = nullptr;
    QAction* m_zoom_out = nullptr;
    QAction* m_zoom_reset = nullptr;

    // What the message and turn lines read before a hint took them over.
    std::optional<std::pair<QString, QString>> m_turn_lines_under_hint;
    QAction* m_mnu_review = nullptr;

    OnDemand<StatisticsWindow> m_frm_Statistik;
    OnDemand<MoneyWindow> m_frm_Geld;
    OnDemand<MoneyRulesWindow> m_frm_GeldRegeln;
    OnDemand<RulesWindow> m_frm_Regeln;
    OnDemand<DiceInfoWindow> m_frm_KDX;
    OnDemand<HandbookWindow> m_handbook;
    OnDemand<ReviewWindow> m_review;
    OnDemand<HistoryWindow> m_history;
};

} // namespace tamblor
