// The floor for the start-up, idle and memory measurements: a bare Qt 6
// window of the main window's size and colour with nothing in it, built
// the same way as the game.

#include <QApplication>
#include <QPalette>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Leeres Fenster"));
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, QColor(0, 255, 0));
    window.setPalette(colours);
    window.setAutoFillBackground(true);
    // 7395 x 6345 twips, the game's client area.
    window.setFixedSize(493, 423);
    window.show();
    return QApplication::exec();
}
