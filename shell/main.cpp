// Tamblor: red stones against three special dice.

#include "draw/fonts.h"
#include "draw/window_icon.h"
#include "shell/command_line.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTimer>

namespace {
// The exit routine has saved the record and closed every window. No event
// loop runs nested inside a handler, so leaving the main loop ends the run.
void Prozess_Beenden(int code) {
    QCoreApplication::exit(code);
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
