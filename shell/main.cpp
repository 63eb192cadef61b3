// Tamblor: red stones against three special dice.

#include "draw/fonts.h"
#include "draw/window_icon.h"
#include "draw/zoom.h"
#include "records/games_log.h"
#include "records/record_message_window.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/settings.h"
#include "shell/signal_watch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {
// The exit routine has saved the record and closed every window. No event
// loop runs nested inside a handler, so leaving the main loop ends the run.
void quit_event_loop(int code) {
    QCoreApplication::exit(code);
}

constexpr int Exit_No_Display = 1;
constexpr int Zoom_Keep_Delay_ms = 500;

bool display_named() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

void no_display() {
    std::fprintf(stderr, "tamblor: no display to show the game on; start it on a desktop\n");
    std::exit(Exit_No_Display);
}

// While the application connects to the display, the toolkit's complaints
// about a display it cannot reach end in one line, not in a core.
void start_up_messages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "tamblor: cannot open a window on the display \"%s\"\n",
                 qgetenv("DISPLAY").constData());
    std::_Exit(Exit_No_Display);
}

// When the connection to the display breaks (the desktop session ends), the
// toolkit leaves through exit() with status 1: the record is saved on the
// way out. No window can be shown any more, so a failed save is told on
// standard error alone; the status then says whether the record was saved.
tamblor::MainWindow* g_main_window = nullptr;
tamblor::MessageWindowReporter* g_reporter = nullptr;

void save_on_exit() {
    if (!g_main_window)
        return;
    if (g_reporter)
        g_reporter->stop_showing();
    const std::optional<bool> saved = g_main_window->save_unless_exited();
    g_main_window = nullptr;
    // An exit already under way keeps the status it chose.
    if (!saved)
        return;
    std::fflush(nullptr);
    // What follows in exit() tears down a toolkit that has lost its display.
    std::_Exit(*saved ? tamblor::ExitRoutine::Exit_Saved : tamblor::ExitRoutine::Exit_Not_Saved);
}
} // namespace

int main(int argc, char** argv) {
    QString data_folder;
    bool reset_settings = false;
    if (const auto end = tamblor::run_command_line(argc, argv, data_folder, &reset_settings))
        return *end;
    if (!display_named())
        no_display();
    const QtMessageHandler previous = qInstallMessageHandler(start_up_messages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("Tamblor"));
    QApplication::setDesktopFileName(QStringLiteral("org.tamblor.Tamblor"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Windows and controls without a font of their own use the dialog font.
    QApplication::setFont(tamblor::draw::dialog_font());

    tamblor::MessageWindowReporter reporter;
    // Every finished game is kept in the games log; a line that cannot be
    // written is told on standard error and the game goes on.
    const tamblor::GamesLog games_log(
        tamblor::games_log_folder(data_folder).toLocal8Bit().toStdString());
    const auto log_game = [&games_log](const tamblor::step::GameRecorded& game) {
        const std::string problem = games_log.append_game(game.line, game.computer_played);
        if (!problem.empty())
            std::fprintf(stderr, "tamblor: the games log %s was not written: %s\n",
                         games_log.path().c_str(), problem.c_str());
    };
    tamblor::MainWindow window(
        {nullptr, data_folder, quit_event_loop, &reporter, log_game, games_log.path()});
    reporter.set_parent(&window);
    g_reporter = &reporter;
    // SIGTERM, SIGINT and SIGHUP save and leave as the exit command does.
    tamblor::SignalWatch signal_watch([&window](int) { window.quit_on_request(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.save_unless_exited(); });
    g_main_window = &window;
    std::atexit(save_on_exit);

    // The player's settings: without any, the start is the designed one.
    tamblor::Settings settings(tamblor::settings_file(qEnvironmentVariable("XDG_CONFIG_HOME"),
                                                      qEnvironmentVariable("HOME")));
    if (reset_settings && !settings.reset())
        std::fprintf(stderr, "tamblor: cannot remove the settings %s\n",
                     settings.file().toLocal8Bit().constData());
    const tamblor::Settings::Loaded chosen = settings.load();
    QObject::connect(&window, &tamblor::MainWindow::language_switched,
                     [&settings](bool german) { settings.save_language(german); });

    // The zoom is kept once the player has stopped changing it: resizing the
    // window by hand changes it many times a second.
    QTimer zoom_keeper;
    zoom_keeper.setSingleShot(true);
    zoom_keeper.setInterval(Zoom_Keep_Delay_ms);
    QObject::connect(&zoom_keeper, &QTimer::timeout,
                     [&settings, &window] { settings.save_zoom(window.zoom()); });

    window.on_load();
    if (!chosen.german)
        window.switch_language();
    // The kept zoom, as far as this screen has room for it; the zoom in the
    // file changes only when the player changes it.
    if (chosen.zoom != tamblor::draw::Designed_Zoom)
        window.set_zoom(chosen.zoom);
    QObject::connect(&window, &tamblor::MainWindow::zoom_changed,
                     [&zoom_keeper](double) { zoom_keeper.start(); });
    window.show();
    if (!chosen.notice.isEmpty()) {
        std::fprintf(stderr, "tamblor: %s\n", chosen.notice.toLocal8Bit().constData());
        // Told once the window is up, without holding the game.
        QTimer::singleShot(0, &window, [&window, notice = chosen.notice] {
            auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Tamblor"), notice,
                                        QMessageBox::Ok, &window);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->show();
        });
    }
    // Every window shows the program's icon; it is drawn once the main
    // window is on its way to the screen, so that it does not delay it.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(tamblor::window_icon_set()); });
    const int code = QApplication::exec();
    // A zoom chosen just before the exit is kept as well.
    if (zoom_keeper.isActive()) {
        zoom_keeper.stop();
        settings.save_zoom(window.zoom());
    }
    g_main_window = nullptr;
    g_reporter = nullptr;
    // The exit has saved and chosen its status: a signal from here on, while
    // the windows are taken down, neither ends the run otherwise nor
    // changes the status.
    signal_watch.ignore_from_now_on();
    return code;
}
