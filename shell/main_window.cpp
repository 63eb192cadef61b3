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
#include "shell/board_accessible.h"
#include "shell/board_keys.h"
#include "shell/dice_info_window.h"
#include "shell/focus_mark.h"
#include "shell/rules_window.h"
#include "shell/shortcuts.h"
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
constexpr std::chrono::microseconds Hint_Think_Time{80000};

constexpr Qt::WindowFlags Main_Window_Flags =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

QString to_qstring(const std::string& text) {
    return QString::fromStdString(text);
}

void set_colours(QWidget* w, const QColor& lettering, const QColor& background) {
    draw::set_colour(w, QPalette::WindowText, lettering);
    draw::set_colour(w, QPalette::Window, background);
    w->setAutoFillBackground(true);
}

constexpr int Wait_For_Window_Steps = 40;
constexpr int Wait_For_Window_Step_ms = 50;

} // namespace

MainWindow::MainWindow(Setup setup)
    : QMainWindow(nullptr, Main_Window_Flags),
      m_notices(setup.reporter, [this] { return m_rules.Tysk; }),
      m_data_file(setup.data_folder,
                  [this](const RecordNotice& notice) { m_notices.receive(notice); }),
      m_frm_Statistik([this] {
          return create_secondary_window(
              new StatisticsWindow(this, m_record,
                                   [this] { m_data_file.Datei_Schreiben(m_record); }),
              true);
      }),
      m_frm_Geld([this] {
          return create_secondary_window(
              new MoneyWindow(this, m_record, [this] { to_money_rules(); }), true);
      }),
      m_frm_GeldRegeln([this] {
          return create_secondary_window(
              new MoneyRulesWindow(this, m_rules.Tysk, [this] { back_to_money(); }), true);
      }),
      m_frm_Regeln([this] { return create_secondary_window(new RulesWindow(this), false); }),
      m_frm_KDX([this] {
          return create_secondary_window(new DiceInfoWindow(this, m_rules.Tysk), false);
      }),
      m_handbook([this] {
          return create_secondary_window(new HandbookWindow(this, m_rules.Tysk), false);
      }) {
    if (!setup.random_source) {
        m_own_random = std::make_unique<ClockRandom>();
        setup.random_source = m_own_random.get();
    }
    m_random_source = setup.random_source;
    m_window_list.created(this);
    m_exit_routine = std::make_unique<ExitRoutine>(
        [this] {
            // Nothing of a move still being shown runs after the exit.
            m_demo->stop();
            m_playback->stop();
            m_blinker->cancel();
            m_notices.set_exiting();
            return m_data_file.Datei_Schreiben(m_record);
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
    m_blinker = std::make_unique<draw::Blinker>(m_Bild->surface());
    m_playback = std::make_unique<Playback>(static_cast<Screen&>(*this),
                                            static_cast<Playback::Stage&>(*this));
    m_demo = std::make_unique<Demo>([this] { demo_step(); });
}

MainWindow::~MainWindow() = default;

template <class F> F* MainWindow::create_secondary_window(F* window, bool beside_main_window) {
    m_window_list.created(window);
    if (beside_main_window)
        place_left_of_main_window(window, this);
    return window;
}

QLabel* MainWindow::create_label(const char* name, int l, int t, int w, int h) {
    auto* label = new QLabel(m_surface);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(draw::twips_rect(l, t, w, h));
    // A click on a label is the label's own, not one on the window's area.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void MainWindow::create_controls() {
    m_surface = new draw::SurfaceWidget(this);
    m_surface->setObjectName(QStringLiteral("frm_Tamblor_Flaeche"));
    m_surface->setFixedSize(draw::twips_size(7395, 6345));
    auto& f = m_surface->surface();
    f.BackColor = colour::Window_Green;
    f.ForeColor = colour::Text;
    f.set_font(draw::typeface(8.25, true));
    m_surface->on_paint = [this] { draw::paint_main_window(m_surface->surface()); };
    // What the window's own paint draws is kept from then on, with all that
    // the game draws on it later.
    m_surface->AutoRedraw_after_first_paint();
    m_surface->on_click = [this] { show_title_screen(); };
    setCentralWidget(m_surface);

    m_Bild = new draw::SurfaceWidget(m_surface);
    m_Bild->setObjectName(QStringLiteral("Bild"));
    m_Bild->setGeometry(draw::twips_rect(2520, 480, 4455, 4455));
    m_Bild->setFocusPolicy(Qt::StrongFocus);
    m_Bild->surface().BackColor = colour::Board_Ground;
    m_Bild->surface().ForeColor = colour::Text;
    m_Bild->on_paint = [this] {
        const Position& p = m_rules.game();
        draw::paint_board_picture(m_Bild->surface(), p.red(), p.blue(), m_board_scale);
        if (m_hint)
            draw::draw_hint(m_Bild->surface(), *m_hint);
    };
    m_Bild->on_mouse_press = [this](Qt::MouseButton, QPointF point) {
        press_Bild(point.x(), point.y());
    };
    m_board_keys = new BoardKeys(
        m_Bild, {[this] { return !m_rules.game().Spieler(); }, [this] { m_cmd_Wuerfeln->click(); },
                 [this](QPointF point) { press_Bild(point.x(), point.y()); }});

    m_cmd_Wuerfeln = new QPushButton(m_surface);
    m_cmd_Wuerfeln->setObjectName(QStringLiteral("cmd_Wuerfeln"));
    m_cmd_Wuerfeln->setGeometry(draw::twips_rect(240, 4320, 1815, 735));
    m_cmd_Wuerfeln->setFont(draw::typeface(8.25));
    return_key_clicks(m_cmd_Wuerfeln);
    new FocusMark(m_cmd_Wuerfeln);
    connect(m_cmd_Wuerfeln, &QPushButton::clicked, this, [this] { throw_dice_command(); });

    m_lbl_Meldungen = create_label("lbl_Meldungen", 240, 5160, 1815, 255);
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
    set_control_captions(Wording::Designed);
}

void MainWindow::create_menus() {
    QMenuBar* bar = menuBar();
    m_mnu_Spiel = bar->addMenu(QString());
    m_mnu_Spiel->setObjectName(QStringLiteral("mnu_Spiel"));
    m_mnu_neu = m_mnu_Spiel->addAction(QString(), this, [this] { new_game_command(); });
    m_mnu_hint = m_mnu_Spiel->addAction(QString(), this, [this] { hint_command(); });
    m_mnu_demo = m_mnu_Spiel->addAction(QString(), this, [this] { demo_command(); });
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
    set_menu_captions(Wording::Designed);
    set_extra_menu_captions(Wording::Designed);
    set_shortcuts(this);
}

QAction* MainWindow::mnu_Spiel() const {
    return m_mnu_Spiel->menuAction();
}
QAction* MainWindow::mnu_Optionen() const {
    return m_mnu_Optionen->menuAction();
}

void MainWindow::on_load() {
    m_data_file.Datei_Laden(m_record);
    m_rules.Tysk = true;
    m_playback->play(m_rules.opening_message());
    set_up_window();
    m_playback->play(Neues_Spiel());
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
        place_frame(this, QPoint(g.x() + static_cast<int>(g.width() / 4.4),
                                 g.y() + static_cast<int>(g.height() / 5)));
    }
    m_surface->surface().Scale(0, 0, 500, 420);
    m_board_scale = draw::set_up_board_picture(*m_Bild, *m_surface);
    // The client area keeps its designed size; the frame follows the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// ---- What the rules ask of the screen ----

void MainWindow::caption(Label label, const std::string& text) {
    QLabel* target = nullptr;
    switch (label) {
    case Label::lbl_Meldungen:
        target = m_lbl_Meldungen;
        break;
    case Label::lbl_Zug:
        target = m_lbl_Zug;
        break;
    case Label::lbl_Punkte:
        target = m_lbl_Punkte;
        break;
    case Label::lbl_Tamblor:
        target = m_lbl_tamblor;
        break;
    case Label::lbl_Stein_Anz:
        target = m_lbl_Stein_Anz;
        break;
    }
    // The labels of numbers show them whole; the message labels keep their
    // designed size.
    if (label == Label::lbl_Meldungen || label == Label::lbl_Zug)
        target->setText(to_qstring(text));
    else
        draw::show_whole(target, to_qstring(text));
    if (m_board_access)
        m_board_access->refresh();
}

void MainWindow::enable_money_menu(bool usable) {
    m_mnu_Geld->setEnabled(usable);
}

void MainWindow::Stein_Zeichnen(int column, int row, StoneKind type) {
    draw::Stein_Zeichnen(m_Bild->surface(), column, row, type);
    if (m_board_access)
        m_board_access->refresh();
}

void MainWindow::repaint_Bild() {
    m_Bild->Refresh();
}

void MainWindow::Cls() {
    m_surface->surface().Cls();
}

void MainWindow::Wurf_Anzeigen(Throw dice_throw) {
    draw::Wurf_Anzeigen(m_surface->surface(), m_side_panel, dice_throw);
    if (m_board_access)
        m_board_access->refresh();
}

void MainWindow::reset_Wurf_Alt() {
    m_side_panel.reset_Wurf_Alt();
}

void MainWindow::Logo_Zeichnen(float x, float y, float r, int red, int green, int blue) {
    draw::Logo_Zeichnen(m_surface->surface(), x, y, r, red, green, blue);
}

void MainWindow::set_points(int points) {
    if (!m_demo_played)
        m_record.Punkte = points;
}

void MainWindow::book_result(Outcome result) {
    m_last_result = result;
    if (!m_demo_played)
        tamblor::book_result(m_record, result);
}

void MainWindow::show_statistics() {
    show_modal(&frm_Statistik());
}

void MainWindow::Einsatz_Abrechnen() {
    settle_modal({});
}

void MainWindow::Blinken(Cell board_cell, std::function<void()> done) {
    m_blinker->start(board_cell, std::move(done));
}

void MainWindow::statistics_modal(std::function<void()> done) {
    // A game the demo played in is not counted, so there is nothing new to
    // show; its result stays on the message line for a moment instead.
    if (m_demo_played) {
        QTimer::singleShot(Demo::Result_Pause_ms, this, std::move(done));
        return;
    }
    show_modal(&frm_Statistik(), std::move(done));
}

void MainWindow::settle_modal(std::function<void()> done) {
    // The game is counted, shown and settled: then it is saved.
    auto booked = [this, done = std::move(done)] {
        game_booked();
        if (done)
            done();
    };
    // Without a stake there is nothing to settle, and the money window is
    // not even referred to.
    if (m_record.Einsatz <= 0 || m_demo_played) {
        booked();
        return;
    }
    stakes::Einsatz_Abrechnen(
        m_record, m_last_result, frm_Geld(),
        [](MoneyWindow& f, std::function<void()> afterwards) {
            show_modal(&f, std::move(afterwards));
        },
        [this] { m_data_file.Datei_Zuruecksetzen(m_record); }, std::move(booked));
}

bool MainWindow::halted() const {
    return QApplication::activeModalWidget() != nullptr;
}

Script MainWindow::Neues_Spiel() {
    m_demo_played = false;
    m_hint.reset();
    return m_rules.Neues_Spiel();
}

bool MainWindow::Einsatz_Pruefen() {
    return stakes::Einsatz_Pruefen(
        m_record, [this] { enable_money_menu(false); },
        [this]() -> MoneyWindow& { return frm_Geld(); }, [](MoneyWindow& f) { show_modeless(&f); });
}

void MainWindow::game_booked() {
    // A finished game is on disk at once: whatever ends the run later, it
    // stays counted. A game the demo played in leaves the file alone.
    if (!m_demo_played)
        m_data_file.Datei_Schreiben(m_record);
}

// ---- Events ----

void MainWindow::closeEvent(QCloseEvent* event) {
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
    draw::title_screen(m_surface->surface(), [this] {
        set_colours(m_lbl_Zug, colour::Palette_3, colour::Palette_1);
        set_colours(m_lbl_Meldungen, colour::Palette_12, colour::Palette_1);
    });
}

// ---- Commands ----

void MainWindow::throw_dice_command() {
    if (m_playback->running())
        return;
    clear_hint();
    if (!Einsatz_Pruefen())
        return;
    // The dice are thrown only when it is their turn.
    if (m_rules.game().Spieler())
        return;
    m_playback->play(m_rules.throw_dice(Wurf_Neu(*m_random_source)));
}

void MainWindow::press_Bild(double x, double y) {
    if (m_playback->running())
        return;
    clear_hint();
    m_playback->play(m_rules.press_Bild(x, y));
}

void MainWindow::new_game_command() {
    if (m_playback->running())
        return;
    m_playback->play(Neues_Spiel());
}

void MainWindow::hint_command() {
    if (m_playback->running())
        return;
    const Position& p = m_rules.game();
    if (!p.Spieler()) {
        m_lbl_Meldungen->setText(
            QString::fromUtf8(message_text(Message::HintThrowFirst, m_rules.Tysk).data()));
        return;
    }
    m_hint = best_cell(p, Hint_Think_Time, ++m_decision_count);
    m_Bild->Refresh();
}

void MainWindow::clear_hint() {
    if (!m_hint)
        return;
    m_hint.reset();
    m_Bild->Refresh();
}

void MainWindow::demo_command() {
    if (!m_demo->running())
        m_demo->start();
}

void MainWindow::demo_step() {
    if (m_playback->running() || QApplication::activeModalWidget())
        return;
    const Position& p = m_rules.game();
    clear_hint();
    // From its first action on, the game belongs to the demo.
    m_demo_played = true;
    if (!p.Spieler()) {
        enable_money_menu(false);
        m_playback->play(m_rules.throw_dice(Wurf_Neu(*m_random_source)));
        return;
    }
    m_playback->play(m_rules.place_stone(best_cell(p, Hint_Think_Time, ++m_decision_count)));
}

void MainWindow::Beenden() {
    m_exit_routine->execute();
}

void MainWindow::quit_on_request() {
    m_exit_routine->run_without_asking();
}

std::optional<bool> MainWindow::save_unless_exited() {
    if (m_exit_routine->is_running())
        return std::nullopt;
    return m_data_file.Datei_Schreiben(m_record);
}

void MainWindow::statistics_command() {
    show_statistics();
}

void MainWindow::message_after_window() {
    // A move still being shown ends with the captions of its own turn.
    if (!m_playback->running())
        m_playback->play(m_rules.Meldung_Zeigen());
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
    w.show();
    w.raise();
    w.activateWindow();
}

void MainWindow::money_command() {
    show_modal(&frm_Geld(), [this] { message_after_window(); });
}

void MainWindow::to_money_rules() {
    frm_Geld().hide();
    show_modeless(&frm_GeldRegeln());
}

void MainWindow::back_to_money() {
    frm_GeldRegeln().hide();
    show_modeless(&frm_Geld());
}

} // namespace tamblor
