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
void Prozess_Beenden(int code) {
    QCoreApplication::exit(code);
}

constexpr int Exit_No_Display = 1;

bool Display_Named() {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        if (!qEnvironmentVariableIsEmpty(name))
            return true;
    return false;
}

void No_Display() {
    std::fprintf(stderr, "tamblor: no display to show the game on; start it on a desktop\n");
    std::exit(Exit_No_Display);
}

// While the application connects to the display, the toolkit's complaints
// about a display it cannot reach end in one line, not in a core.
void Start_Up_Messages(QtMsgType type, const QMessageLogContext&, const QString&) {
    if (type != QtFatalMsg)
        return;
    std::fprintf(stderr, "tamblor: cannot open a window on the display \"%s\"\n",
                 qgetenv("DISPLAY").constData());
    std::_Exit(Exit_No_Display);
}

// When the connection to the display breaks (the desktop session ends), the
// toolkit leaves through exit(): the record is saved on the way out.
tamblor::HauptFenster* g_fenster = nullptr;

void Save_On_Exit() {
    if (g_fenster)
        g_fenster->Save_Unless_Exited();
}
} // namespace

int main(int argc, char** argv) {
    QString datenverzeichnis;
    if (const auto ende = tamblor::run_command_line(argc, argv, datenverzeichnis))
        return *ende;
    if (!Display_Named())
        No_Display();
    const QtMessageHandler previous = qInstallMessageHandler(Start_Up_Messages);
    QApplication app(argc, argv);
    qInstallMessageHandler(previous);
    QApplication::setApplicationName(QStringLiteral("Tamblor"));
    QApplication::setDesktopFileName(QStringLiteral("org.tamblor.Tamblor"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Windows and controls without a font of their own use the dialog font.
    QApplication::setFont(tamblor::draw::Dialogschrift());

    tamblor::MessageWindowReporter reporter;
    tamblor::HauptFenster fenster({nullptr, datenverzeichnis, Prozess_Beenden, &reporter});
    reporter.Set_Parent(&fenster);
    // SIGTERM, SIGINT and SIGHUP save and leave as the exit command does.
    tamblor::SignalWatch signal_watch([&fenster](int) { fenster.Quit_On_Request(); });
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &fenster,
                     [&fenster] { fenster.Save_Unless_Exited(); });
    g_fenster = &fenster;
    std::atexit(Save_On_Exit);

    fenster.Laden();
    fenster.show();
    // Every window shows the program's icon; it is drawn once the main
    // window is on its way to the screen, so that it does not delay it.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(tamblor::Fenstersymbol_Satz()); });
    const int code = QApplication::exec();
    g_fenster = nullptr;
    return code;
}
