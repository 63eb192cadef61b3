// Tamblor: red stones against three special dice.

#include "draw/fonts.h"
#include "draw/window_icon.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {
// The exit routine has saved the record and closed every window. From the
// main event loop the program simply returns from it; from inside a nested
// loop (a capture animation, a modal window) no further step of the
// interrupted handler may run, so the process ends at once.
void Prozess_Beenden(int code) {
    if (QThread::currentThread()->loopLevel() <= 1) {
        QCoreApplication::exit(code);
        return;
    }
    std::fflush(nullptr);
    std::_Exit(code);
}
} // namespace

int main(int argc, char** argv) {
    QString datenverzeichnis;
    if (const auto ende = tamblor::Befehlszeile_Ausfuehren(argc, argv, datenverzeichnis))
        return *ende;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tamblor"));
    QApplication::setDesktopFileName(QStringLiteral("org.tamblor.Tamblor"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Windows and controls without a font of their own use the dialog font.
    QApplication::setFont(tamblor::draw::Dialogschrift());

    tamblor::HauptFenster fenster({nullptr, datenverzeichnis, Prozess_Beenden});
    fenster.Laden();
    fenster.show();
    // Every window shows the program's icon; it is drawn once the main
    // window is on its way to the screen, so that it does not delay it.
    QTimer::singleShot(0, [] { QApplication::setWindowIcon(tamblor::Fenstersymbol_Satz()); });
    return QApplication::exec();
}
