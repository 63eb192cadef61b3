#pragma once
// The real program, started in its own working directory on a private X
// display and driven only from outside: clicks and keys through xdotool,
// the window manager's close request through wmctrl, results read from
// screenshots of its window and from its data file.

#include "board.h"
#include "x_session.h"

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>

namespace tamblor::e2e {

// Where the program under test lives: the build tells the test, an
// environment variable may point elsewhere.
QString Programmpfad();

// The seven lines of a data file, each ended by CR LF.
QByteArray Datei_Inhalt(const std::array<long long, 7>& werte);
// The seven values of a data file in the writer's layout; none for any
// other bytes.
std::optional<std::array<long long, 7>> Datei_Lesen(const QByteArray& inhalt);

class Spielfenster {
public:
    Spielfenster(const XSitzung& x, QString arbeitsverzeichnis);
    ~Spielfenster();
    Spielfenster(const Spielfenster&) = delete;
    Spielfenster& operator=(const Spielfenster&) = delete;

    // Launches the program and waits until its window shows the board;
    // learns the layout from that first picture. Throws on failure.
    // argumente and zusatz: the command line and further environment
    // variables of the program.
    void Starten(const QStringList& argumente = {}, const QProcessEnvironment& zusatz = {});
    // The two halves of that: the launch, and the wait for the board.
    void Start_Process(const QStringList& argumente = {}, const QProcessEnvironment& zusatz = {});
    void Wait_For_Board();

    // ---- Looking ----
    QImage Foto() const;
    QImage Bildschirmfoto() const; // the whole screen, every window as it stands
    // A picture once it has stopped changing: two shots in a row agree.
    QImage Ruhiges_Foto() const;
    Brett Brett_Lesen(const QImage& foto) const;
    QImage Meldungen(const QImage& foto) const; // the message line and the draw label
    QImage Wurfknopf(const QImage& foto) const;
    QRect Flaeche() const; // the window's own drawing area below the menu bar
    QRect Brettbereich() const { return m_brett; }
    // The program's visible windows other than the main window.
    QStringList Weitere_Fenster() const;
    QString Fenster() const { return m_fenster; }

    // ---- Acting ----
    void Klicken(QPoint im_fenster) const;
    void Wuerfeln_Klicken() const;
    // A click on the last entry of the menu bar (the language switch).
    void Letzten_Menuepunkt_Klicken() const;
    void Zelle_Klicken(Zelle z) const;
    // Moves another window of the program to the bottom left of the screen,
    // clear of the main window, as a person would drag it aside.
    void Wegschieben(const QString& fenster) const;
    // Makes the main window the active one, so that keys reach it.
    void Aktivieren() const;
    // The same for another window of the program.
    void Activate(const QString& fenster) const;
    void Tasten(const QString& tasten) const;
    void Tasten(const QStringList& tasten) const; // one after the other
    // The top-left corner of the main window's outer frame on the screen.
    QPoint Rahmenecke() const;
    // The exit command from the keyboard: Alt+S opens the game menu, B exits.
    void Menue_Beenden() const;
    // The window manager's close request (what the close box sends).
    void Schliessen_Lassen() const;
    // Moves the main window, as a person would drag it.
    void Move_To(QPoint oben_links) const;
    // The program's windows with this title, other than the main window.
    QStringList Windows_Named(const QString& titel) const;

    // ---- The process ----
    // Waits for the process to end; its exit code, or -1 when it did not
    // end in time or crashed.
    int Warten_Auf_Ende(int zeitlimit_ms = 20000);
    bool Laeuft() const { return m_prozess.state() != QProcess::NotRunning; }
    qint64 Process_Id() const { return m_prozess.processId(); }
    QString Ausgabe() const;  // what the program printed, for failure messages
    QByteArray Datei() const; // Tamblor_.dat in the working directory

    // What a picture shows, for failure messages.
    std::string Beschreibung(const QImage& foto) const;

private:
    QPoint Zellmitte(Zelle z) const;
    bool Layout_Lernen(const QImage& foto);
    Befehlsergebnis Xdotool(const QStringList& argumente) const;

    const XSitzung& m_x;
    QString m_verzeichnis;
    mutable QProcess m_prozess;
    mutable QByteArray m_ausgabe;
    QString m_fenster;
    int m_menue_hoehe = -1;
    QRect m_brett; // the 9 x 9 cells in window pixels
};

} // namespace tamblor::e2e
