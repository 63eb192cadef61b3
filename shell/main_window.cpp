/*
 * The main game window draws the green surface with the board picture, the throw button and the
 * status labels, and it owns the menus, the zoom keys and the game object. Every player command
 * passes through send, which hands it to m_game.handle and gives the resulting steps to m_playback
 * to show, unless a playback is still running. Secondary windows come from factory lambdas given
 * in the constructor. Each one is registered in the window list when made and opens at the current
 * zoom. A zoom change goes from set_zoom to apply_zoom, which updates the surface, the stage and
 * every existing secondary and handbook window. Leaving goes through the ExitRoutine, which stops
 * what is being shown, writes the record and closes the windows.
 */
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
#include "draw/zoom.h"
#include "game/player.h"
#include "records/statistics_window.h"
#include "shell/board_accessible.h"
#include "shell/board_keys.h"
#include "shell/dice_info_window.h"
#include "shell/focus_mark.h"
#include "shell/rules_window.h"
#include "shell/shortcuts.h"
#include "shell/window_placement.h"
#include "shell/zoom_stage.h"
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
// The window can grow, and be maximised, for the zoom; it cannot shrink
// below its designed size.
constexpr Qt::WindowFlags Main_Window_Flags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

// Without autoFillBackground the label would stay transparent and the Window colour would never be
// painted.
void set_colours(QWidget* w, const QColor& lettering, const QColor& background) {
    draw::set_colour(w, QPalette::WindowText, lettering);
    draw::set_colour(w, QPalette::Window, background);
    w->setAutoFillBackground(true);
}

// Together these make start-up notices wait at most 40 × 50 ms = 2 s for the window to be exposed
// and active.
constexpr int Wait_For_Window_Steps = 40;
constexpr int Wait_For_Window_Step_ms = 50;

} // namespace

// The window factories capture this and are only called later, when a window is first asked for.
// The first ExitRoutine callback saves and returns the write result, the second closes every
// listed window, the fourth retries a failed save, and the fifth reports lost games.
MainWindow::MainWindow(Setup setup)
    : QMainWindow(nullptr, Main_Window_Flags), m_game(GameObject::Setup{setup.random_source}),
      m_log_game(std::move(setup.log_game)), m_games_log_path(std::move(setup.games_log_path)),
      m_notices(setup.reporter, [this] { return m_game.german(); }),
      m_data_file(setup.data_folder,
                  [this](const RecordNotice& notice) { m_notices.receive(notice); }),
      m_frm_Statistik([this] {
          // The statistics window gets the record, a way to send commands to the game, and a
          // callback that writes the record to the data file. It is placed beside the main window.
          return create_secondary_window(
              new StatisticsWindow(
                  this, m_game.record(), [this](const Command& c) { return m_game.handle(c); },
                  [this] { m_data_file.Datei_Schreiben(m_game.record()); }),
              true);
      }),
      m_frm_Geld([this] {
          // The money window's last callback switches over to the money rules window.
          return create_secondary_window(new MoneyWindow(
                                             this, m_game.record(),
                                             [this](const Command& c) { return m_game.handle(c); },
                                             [this] { to_money_rules(); }),
                                         true);
      }),
      m_frm_GeldRegeln([this] {
          // The rules window's callback switches back to the money window.
          return create_secondary_window(
              new MoneyRulesWindow(this, m_game.german(), [this] { back_to_money(); }), true);
      }),
      m_frm_Regeln([this] { return create_secondary_window(new RulesWindow(this), false); }),
      m_frm_KDX([this] {
          return create_secondary_window(new DiceInfoWindow(this, m_game.german()), false);
      }),
      m_handbook([this] {
          return create_secondary_window(new HandbookWindow(this, m_game.german()), false);
      }),
      m_review([this] {
          return create_secondary_window(
              new ReviewWindow(this, m_game.german(), m_game.game_record(), m_games_log_path),
              false);
      }),
      m_history([this] {
          return create_secondary_window(new HistoryWindow(this, m_games_log_path, m_game.german()),
                                         false);
      }) {
    // The main window is registered first, so close_all and zoom loops see it as well. apply_zoom
    // skips it because it is neither a SecondaryWindow nor a HandbookWindow.
    m_window_list.created(this);
    m_exit_routine = std::make_unique<ExitRoutine>(
        [this] {
            // Nothing of a move still being shown runs after the exit.
            m_demo->stop();
            // Stopping these before the write keeps anything from drawing or changing the game
            // after the record is saved.
            m_playback->stop();
            m_blinker->cancel();
            m_notices.set_exiting();
            return m_data_file.Datei_Schreiben(m_game.record());
        },
        [this] { m_window_list.close_all(); }, std::move(setup.end_process),
        [this] { return m_notices.retry_save(m_data_file.last_failure()); },
        [this](bool may_ask) {
            if (m_data_file.games_lost())
                m_notices.tell_at_exit(m_data_file.games_lost_notice(), may_ask);
        });
    setObjectName(QStringLiteral("frm_Tamblor"));
    setWindowTitle(QString::fromUtf8(designed::frm_Tamblor));
    create_controls();
    create_menus();
    m_board_access = serve_board(*this);
    // These need m_Bild from create_controls, so they must come after it.
    m_blinker = std::make_unique<draw::Blinker>(m_Bild->surface());
    m_playback = std::make_unique<Playback>(static_cast<Playback::Stage&>(*this));
    m_demo = std::make_unique<Demo>([this] { demo_step(); });
    // The player's click or key takes the game back from the computer.
    m_demo->on_stop = [this] { m_playback->play(m_game.handle(command::DetachComputer{})); };
}

MainWindow::~MainWindow() = default;

template <class F> F* MainWindow::create_secondary_window(F* window, bool beside_main_window) {
    m_window_list.created(window);
    // A window opens at the game's zoom; at the designed zoom it is left
    // exactly as it was built.
    if (m_zoom != draw::Designed_Zoom)
        window->apply_zoom(m_zoom);
    // Only the statistics and money windows pass true, so only they are moved beside the main
    // window.
    if (beside_main_window)
        place_left_of_main_window(window, this);
    return window;
}

QLabel* MainWindow::create_label(const char* name, int l, int t, int w, int h) {
    auto* label = new QLabel(m_surface);
    label->setObjectName(QString::fromLatin1(name));
    // Positions are given in twips and converted to pixels by twips_rect.
    label->setGeometry(draw::twips_rect(l, t, w, h));
    // A click on a label is the label's own, not one on the window's area.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void MainWindow::create_controls() {
    m_surface = new draw::SurfaceWidget(this);
    m_surface->setObjectName(QStringLiteral("frm_Tamblor_Flaeche"));
    // The designed size of the surface, 7395 × 6345 twips. The stage keeps this as the size that
    // zoom 1 fits.
    m_surface->resize(draw::twips_size(7395, 6345));
    m_stage = new ZoomStage(this, m_surface, m_surface->size());
    m_stage->ground = [this] { return m_surface->surface().BackColor; };
    // When the player resizes the window, the stage reports the zoom that fits the new size.
    m_stage->on_room = [this](double fitting) { zoom_to_room(fitting); };
    auto& f = m_surface->surface();
    f.BackColor = colour::Window_Green;
    f.ForeColor = colour::Text;
    f.set_font(draw::typeface(8.25, true));
    m_surface->on_paint = [this] { draw::paint_main_window(m_surface->surface()); };
    // What the window's own paint draws is kept from then on, with all that
    // the game draws on it later.
    m_surface->AutoRedraw_after_first_paint();
    // A click on the bare surface, outside the labels and the board, shows the title screen.
    m_surface->on_click = [this] { show_title_screen(); };
    setCentralWidget(m_stage);

    m_Bild = new draw::SurfaceWidget(m_surface);
    m_Bild->setObjectName(QStringLiteral("Bild"));
    m_Bild->setGeometry(draw::twips_rect(2520, 480, 4455, 4455));
    m_Bild->setFocusPolicy(Qt::StrongFocus);
    m_Bild->surface().BackColor = colour::Board_Ground;
    m_Bild->surface().ForeColor = colour::Text;
    m_Bild->on_paint = [this] {
        const Position& p = m_game.game();
        draw::paint_board_picture(m_Bild->surface(), p.red(), p.blue(), m_board_scale);
        if (const auto hint = m_game.hint())
            draw::draw_hint(m_Bild->surface(), *hint);
    };
    m_Bild->on_mouse_press = [this](Qt::MouseButton, QPointF point) {
        press_Bild(point.x(), point.y());
    };
    // The board keys either click the throw button or press the board at a point. Both take the
    // same path as a mouse press, so they go through send as well.
    m_board_keys = new BoardKeys(
        m_Bild, {[this] { return !m_game.game().Spieler(); }, [this] { m_cmd_Wuerfeln->click(); },
                 [this](QPointF point) { press_Bild(point.x(), point.y()); }});

    m_cmd_Wuerfeln = new QPushButton(m_surface);
    m_cmd_Wuerfeln->setObjectName(QStringLiteral("cmd_Wuerfeln"));
    m_cmd_Wuerfeln->setGeometry(draw::twips_rect(240, 4320, 1815, 735));
    m_cmd_Wuerfeln->setFont(draw::typeface(8.25));
    return_key_clicks(m_cmd_Wuerfeln);
    new FocusMark(m_cmd_Wuerfeln);
    connect(m_cmd_Wuerfeln, &QPushButton::clicked, this, [this] { throw_dice_command(); });

    m_lbl_Meldungen = create_label("lbl_Meldungen", 240, 5160, 1815, 255);
    // This event filter lets a mouse release on the message line draw the large emblem.
    m_lbl_Meldungen->installEventFilter(this);
    m_lbl_Zug = create_label("lbl_Zug", 240, 5400, 1815, 255);
    m_lbl_Zug->setText(QString::fromUtf8(designed::lbl_Zug));
    for (QLabel* l : {m_lbl_Meldungen, m_lbl_Zug}) {
        l->setFont(draw::typeface(8.25));
        set_colours(l, colour::Text, colour::Window_Green);
    }
    m_lbl_Punkte = create_label("lbl_Punkte", 240, 5640, 1815, 375);
    m_lbl_Punkte->setFont(draw::typeface(12, true));
    m_lbl_Punkte->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    set_colours(m_lbl_Punkte, colour::Points_Text, colour::Points_Background);
    m_lbl_tamblor = create_label("lbl_Tamblor", 2520, 5160, 375, 375);
    set_colours(m_lbl_tamblor, colour::Red_Count_Text, colour::Red_Count_Background);
    m_lbl_Stein_Anz = create_label("lbl_Stein_Anz", 2520, 5640, 375, 375);
    set_colours(m_lbl_Stein_Anz, colour::Blue_Count_Text, colour::Blue_Count_Background);
    for (QLabel* l : {m_lbl_tamblor, m_lbl_Stein_Anz}) {
        l->setFont(draw::typeface(12));
        l->setAlignment(Qt::AlignCenter);
    }
    for (QLabel* l : {m_lbl_Punkte, m_lbl_tamblor, m_lbl_Stein_Anz}) {
        l->setFrameShape(QFrame::Box);
        l->setLineWidth(1);
    }
    setTabOrder(m_Bild, m_cmd_Wuerfeln);
    // The designed captions stand until a language switch replaces them.
    set_control_captions(Wording::Designed);
}

void MainWindow::create_menus() {
    QMenuBar* bar = menuBar();
    m_mnu_Spiel = bar->addMenu(QString());
    m_mnu_Spiel->setObjectName(QStringLiteral("mnu_Spiel"));
    // Actions are created without text, and the two caption functions below fill it in.
    m_mnu_neu = m_mnu_Spiel->addAction(QString(), this, [this] { new_game_command(); });
    m_mnu_hint = m_mnu_Spiel->addAction(QString(), this, [this] { hint_command(); });
    m_mnu_demo = m_mnu_Spiel->addAction(QString(), this, [this] { demo_command(); });
    m_mnu_review = m_mnu_Spiel->addAction(QString(), this, [this] { review_command(); });
    m_mnu_exit = m_mnu_Spiel->addAction(QString(), this, [this] { Beenden(); });
    m_mnu_Optionen = bar->addMenu(QString());
    m_mnu_Optionen->setObjectName(QStringLiteral("mnu_Optionen"));
    m_mnu_Statistik = m_mnu_Optionen->addAction(QString(), this, [this] { statistics_command(); });
    m_mnu_handbook = m_mnu_Optionen->addAction(QString(), this, [this] { handbook_command(); });
    m_mnu_Regeln = bar->addAction(QString(), this, [this] { rules_command(); });
    m_mnu_NerikWuerfel = bar->addAction(QString(), this, [this] { dice_info_command(); });
    m_mnu_Geld = bar->addAction(QString(), this, [this] { money_command(); });
    m_mnu_Sprache = bar->addAction(QString(), this, [this] { switch_language(); });
    m_mnu_neu->setObjectName(QStringLiteral("mnu_neu"));
    m_mnu_exit->setObjectName(QStringLiteral("mnu_exit"));
    m_mnu_hint->setObjectName(QStringLiteral("mnu_hint"));
    m_mnu_demo->setObjectName(QStringLiteral("mnu_demo"));
    m_mnu_Statistik->setObjectName(QStringLiteral("mnu_Statistik"));
    m_mnu_Regeln->setObjectName(QStringLiteral("mnu_Regeln"));
    m_mnu_NerikWuerfel->setObjectName(QStringLiteral("mnu_NerikWuerfel"));
    m_mnu_Geld->setObjectName(QStringLiteral("mnu_Geld"));
    m_mnu_Sprache->setObjectName(QStringLiteral("mnu_Sprache"));
    m_mnu_handbook->setObjectName(QStringLiteral("mnu_handbook"));
    m_mnu_review->setObjectName(QStringLiteral("mnu_review"));
    set_menu_captions(Wording::Designed);
    set_extra_menu_captions(Wording::Designed);
    set_shortcuts(this);
    create_zoom_keys();
}

void MainWindow::create_zoom_keys() {
    // A window context makes the zoom keys act only while this window is active. Ctrl+= is added
    // beside Ctrl++ because the plus key usually needs Shift.
    const auto key = [this](const char* name, QList<QKeySequence> keys, void (MainWindow::*act)()) {
        auto* a = new QAction(this);
        a->setObjectName(QString::fromLatin1(name));
        a->setShortcuts(keys);
        a->setShortcutContext(Qt::WindowShortcut);
        connect(a, &QAction::triggered, this, act);
        addAction(a);
        return a;
    };
    m_zoom_in = key("zoom_in",
                    {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)},
                    &MainWindow::zoom_in);
    m_zoom_out = key("zoom_out", {QKeySequence(Qt::CTRL | Qt::Key_Minus)}, &MainWindow::zoom_out);
    m_zoom_reset = key("zoom_reset", {QKeySequence(Qt::CTRL | Qt::Key_0)}, &MainWindow::zoom_reset);
}

void MainWindow::apply_zoom(double z) {
    m_zoom = z;
    draw::remember_zoom(this, z);
    // The stage takes the new zoom only from inside the surface's callback, after the surface has
    // been rescaled.
    m_surface->set_zoom(z, [this, z] { m_stage->set_zoom(z); });
    draw::zoom_controls(m_surface, z);
    // Each open handbook and secondary window follows the game's zoom. Windows created later take
    // it in create_secondary_window.
    for (QWidget* w : m_window_list.existing()) {
        if (auto* secondary = qobject_cast<SecondaryWindow*>(w))
            secondary->apply_zoom(z);
        else if (auto* handbook = qobject_cast<HandbookWindow*>(w))
            handbook->apply_zoom(z);
    }
}

// When the window is maximised or full screen, the limit is the zoom that fits the stage's current
// size. Otherwise it is the screen's free area minus the fixed frame around the stage. With no
// screen at all, the largest zoom is allowed.
double MainWindow::room_for_zoom() const {
    if (isMaximized() || isFullScreen())
        return draw::fitting_zoom(m_stage->designed(), m_stage->size());
    const QScreen* monitor = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!monitor)
        return draw::Largest_Zoom;
    // The frame, the menu bar and whatever else stands around the stage keep
    // their size at every zoom.
    const QSize around = frameGeometry().size() - m_stage->size();
    return draw::fitting_zoom(m_stage->designed(), monitor->availableGeometry().size() - around);
}

void MainWindow::set_zoom(double z) {
    // A value usable_zoom rejects, such as one read from a damaged settings file, falls back to
    // the designed zoom.
    if (!draw::usable_zoom(z))
        z = draw::Designed_Zoom;
    z = std::min(z, room_for_zoom());
    // The zoom is applied even when it is unchanged, but zoom_changed, which starts the settings
    // save, is emitted only on a real change.
    const bool changed = z != m_zoom;
    apply_zoom(z);
    if (!isMaximized() && !isFullScreen()) {
        // Activating the layout first makes m_stage->size() current, so the window grows or
        // shrinks by exactly the difference between the stage and the zoomed picture.
        if (layout())
            layout()->activate();
        resize(size() - m_stage->size() + m_stage->picture_size());
    }
    if (changed)
        emit zoom_changed(z);
}

void MainWindow::zoom_in() {
    // If the room already caps the zoom at its present value, next equals m_zoom and nothing
    // happens.
    const double next = std::min(draw::zoom_in_step(m_zoom), room_for_zoom());
    if (next > m_zoom)
        set_zoom(next);
}

void MainWindow::zoom_out() {
    // set_zoom caps the step and handles a zoom that is already at its lowest.
    set_zoom(draw::zoom_out_step(m_zoom));
}

void MainWindow::zoom_reset() {
    set_zoom(draw::Designed_Zoom);
}

void MainWindow::zoom_to_room(double fitting) {
    // Only the player's resizing counts: the window's own sizes before it is
    // shown say nothing.
    if (!isVisible())
        return;
    // A size the window was given for its zoom gives that zoom back, up to
    // the rounding of its pixels.
    if (draw::zoomed_size(m_stage->designed(), fitting) ==
        draw::zoomed_size(m_stage->designed(), m_zoom))
        return;
    // No resize follows, because the player has already chosen this size.
    apply_zoom(fitting);
    emit zoom_changed(fitting);
}

QAction* MainWindow::mnu_Spiel() const {
    return m_mnu_Spiel->menuAction();
}
QAction* MainWindow::mnu_Optionen() const {
    return m_mnu_Optionen->menuAction();
}

// Order matters: the loaded record goes into the game before Start, the window is placed and
// scaled before the first NewGame is played, and the notices wait for the event loop.
void MainWindow::on_load() {
    Record loaded;
    m_data_file.Datei_Laden(loaded);
    m_game.load_record(loaded);
    m_playback->play(m_game.handle(command::Start{}));
    set_up_window();
    m_playback->play(m_game.handle(command::NewGame{}));
    // The board is first in the focus order, before the throw button.
    m_Bild->setFocus();
    QTimer::singleShot(0, this, [this] { notices_when_shown(Wait_For_Window_Steps); });
}

void MainWindow::notices_when_shown(int steps_left) {
    // What start-up found about the record is told once the window is on
    // screen and has the focus, so that the message stands over it and
    // takes the focus from it; a desktop that never gives the focus gets
    // the message after a while all the same.
    const bool ready = windowHandle() && windowHandle()->isExposed() && isActiveWindow();
    // Shows the notices as soon as the window is ready, or once the steps run out.
    if (ready || steps_left <= 0) {
        m_notices.show_pending();
        return;
    }
    QTimer::singleShot(Wait_For_Window_Step_ms, this,
                       [this, steps_left] { notices_when_shown(steps_left - 1); });
}

void MainWindow::set_up_window() {
    if (const QScreen* monitor = QGuiApplication::primaryScreen()) {
        const QRect g = monitor->geometry();
        // The window's frame starts a fraction of the way into the primary screen. On a 1920 ×
        // 1080 screen it goes to (436, 216).
        place_frame(this, QPoint(g.x() + static_cast<int>(g.width() / 4.4),
                                 g.y() + static_cast<int>(g.height() / 5)));
    }
    // The surface's coordinate scale must be set before set_up_board_picture, which returns the
    // scale that the board's paint uses.
    m_surface->surface().Scale(0, 0, 500, 420);
    m_board_scale = draw::set_up_board_picture(*m_Bild, *m_surface);
}

// ---- The steps that take time ----

void MainWindow::Blinken(Cell board_cell, std::function<void()> done) {
    // Once the blink ends, m_board_access (if set) refreshes before the caller's next step runs.
    m_blinker->start(board_cell, [this, done = std::move(done)] {
        if (m_board_access)
            m_board_access->refresh();
        if (done)
            done();
    });
}

void MainWindow::statistics_modal(bool counted, std::function<void()> done) {
    // A game the demo played in is not counted, so there is nothing new to
    // show; its result stays on the message line for a moment instead.
    if (!counted) {
        QTimer::singleShot(Demo::Result_Pause_ms, this, [done = std::move(done)] {
            if (done)
                done();
        });
        return;
    }
    // The finished game is counted, so the statistics are shown modally and done runs after they
    // close.
    show_modal(&frm_Statistik(), std::move(done));
}

void MainWindow::settle_modal(std::int32_t credit, std::function<void()> done) {
    // The settlement is shown in the money window, opened modally through show_modal.
    stakes::show_settlement(
        credit, frm_Geld(),
        [](MoneyWindow& f, std::function<void()> afterwards) {
            show_modal(&f, std::move(afterwards));
        },
        std::move(done));
}

bool MainWindow::halted() const {
    // While any modal window is open the game counts as halted.
    return QApplication::activeModalWidget() != nullptr;
}

Steps MainWindow::follow(const Command& c) {
    return m_game.handle(c);
}

// ---- Events ----

void MainWindow::closeEvent(QCloseEvent* event) {
    // While the exit routine is running it has already decided, so the close goes ahead. Any other
    // close, such as the title bar's button, is refused here and handed to Beenden.
    if (m_exit_routine->is_running()) {
        event->accept();
        return;
    }
    event->ignore();
    Beenden();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_lbl_Meldungen && event->type() == QEvent::MouseButtonRelease)
        draw::Logo_Zeichnen(m_surface->surface(), Large_Emblem);
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::show_title_screen() {
    // The space around a zoomed picture takes its new ground colour.
    m_stage->update();
    draw::title_screen(m_surface->surface(), [this] {
        set_colours(m_lbl_Zug, colour::Palette_3, colour::Palette_1);
        set_colours(m_lbl_Meldungen, colour::Palette_12, colour::Palette_1);
    });
}

// ---- Commands ----

void MainWindow::send(const Command& c) {
    // Input that arrives while a move is still being shown is dropped, not queued.
    if (m_playback->running())
        return;
    m_playback->play(m_game.handle(c));
}

void MainWindow::throw_dice_command() {
    send(command::ThrowDice{});
}

void MainWindow::press_Bild(double x, double y) {
    send(command::PressBoard{x, y});
}

void MainWindow::new_game_command() {
    send(command::NewGame{});
}

void MainWindow::hint_command() {
    send(command::AskHint{});
}

void MainWindow::demo_command() {
    // Goes past send's check, so the demo can be started even while a playback is running.
    m_playback->play(m_game.handle(command::AttachComputer{}));
}

void MainWindow::demo_step() {
    // While a move is being shown or a modal window is open, this beat is skipped.
    if (m_playback->running() || QApplication::activeModalWidget())
        return;
    m_playback->play(m_game.handle(command::Beat{}));
}

void MainWindow::Beenden() {
    m_exit_routine->execute();
}

void MainWindow::quit_on_request() {
    // The same exit as Beenden, but without asking the player anything.
    m_exit_routine->run_without_asking();
}

std::optional<bool> MainWindow::save_unless_exited() {
    // Returns nothing while the exit routine runs, since it does its own save. Otherwise it
    // returns whether the write succeeded.
    if (m_exit_routine->is_running())
        return std::nullopt;
    return m_data_file.Datei_Schreiben(m_game.record());
}

void MainWindow::statistics_command() {
    show_modal(&frm_Statistik());
}

void MainWindow::message_after_window() {
    // A move still being shown ends with the captions of its own turn.
    if (!m_playback->running())
        m_playback->play(m_game.handle(command::ShowTurn{}));
}

void MainWindow::rules_command() {
    show_modal(&frm_Regeln(), [this] { message_after_window(); });
}

void MainWindow::dice_info_command() {
    show_modal(&frm_KDX(), [this] { message_after_window(); });
}

void MainWindow::handbook_command() {
    // The handbook is read beside the game, not instead of it: the game goes
    // on while it is open.
    HandbookWindow& w = m_handbook();
    // Show, raise and activate bring an already open handbook to the front too.
    w.show();
    w.raise();
    w.activateWindow();
}

void MainWindow::review_command() {
    // The review is read beside the game, which goes on meanwhile. Asked for
    // again, it shows the game as it stands now.
    if (ReviewWindow* open = m_review.existing())
        open->reload(m_game.game_record());
    ReviewWindow& w = m_review();
    // The opener is set on every request, whether the window is new or reused.
    w.set_history_opener([this] { history_command(); });
    show_modeless(&w);
    w.activateWindow();
}

void MainWindow::history_command() {
    // Opened again, it reads the log as it now stands.
    if (HistoryWindow* open = m_history.existing())
        open->reload();
    HistoryWindow& w = m_history();
    show_modeless(&w);
    w.activateWindow();
}

void MainWindow::money_command() {
    show_modal(&frm_Geld(), [this] { message_after_window(); });
}

void MainWindow::to_money_rules() {
    // The money window and its rules window take turns: one is hidden whenever the other is shown.
    frm_Geld().hide();
    show_modeless(&frm_GeldRegeln());
}

void MainWindow::back_to_money() {
    frm_GeldRegeln().hide();
    show_modeless(&frm_Geld());
}

} // namespace tamblor
