// Tamblor: red stones against three special dice.

#include "draw/fonts.h"
#include "draw/window_icon.h"
#include "records/record_message_window.h"
#include "shell/command_line.h"
#include "shell/main_window.h"
#include "shell/signal_watch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
// The exit routine has saved the record and closed every window. No event
// loop runs nested inside a handler, so leaving the main loop ends the run.
void quit_event_loop(int code) {
    QCoreApplication::exit(code);
}

constexpr int Exit_No_Display = 1;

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
// toolkit leaves through exit(): the record is saved on the way out.
tamblor::MainWindow* g_main_window = nullptr;

void save_on_exit() {
    if (g_main_window)
        g_main_window->save_unless_exited();
}
} // namespace

int main(int argc, char** argv) {
    QString data_folder;
    if (const auto end = tamblor::run_command_line(argc, argv, data_folder))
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
    // log_game is where each finished game's line goes; no games log is
    // kept yet.
    tamblor::MainWindow window({nullptr, data_folder, quit_event_loop, &reporter, {}});
    reporter.set_parent(&window);
    // SIGTERM, SIGINT and SIGHUP save and leave as the exit command does.
    tamblor::SignalWatch signal_watch([&window](int) { window.quit_on_request(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.save_unless_exited(); });
    g_main_window = &window;
    std::atexit(save_on_exit);

    window.on_load();
    window.show();
    // Every window shows the program's icon; it is drawn once the main
    // window is on its way to the screen, so that it does not delay it.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(tamblor::window_icon_set()); });
    const int code = QApplication::exec();
    g_main_window = nullptr;
    return code;
}
