#pragma once
// A private X server with a window manager, for tests that drive the real
// program from outside as a person at the screen would: Xvfb on a display
// number nobody else uses, openbox on it (so windows get a close box, focus
// and the window manager's close request), and a way to run the X tools
// (xdotool, wmctrl, import) against that display.

#include <QByteArray>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <stdexcept>

namespace tamblor::e2e {

// Polls a condition until it holds or the time is up; true when it held.
// Waits always poll a condition like this, never sleep a fixed time.
template <class Bedingung>
bool Warten_Bis(Bedingung bedingung, int zeitlimit_ms, int takt_ms = 40) {
    QElapsedTimer uhr;
    uhr.start();
    for (;;) {
        if (bedingung())
            return true;
        if (uhr.elapsed() > zeitlimit_ms)
            return false;
        QThread::msleep(static_cast<unsigned long>(takt_ms));
    }
}

struct Befehlsergebnis {
    bool beendet = false; // finished within its time limit
    int code = -1;
    QByteArray ausgabe;
    QByteArray fehler;

    bool Ok() const { return beendet && code == 0; }
};

class XSitzung {
public:
    // Starts Xvfb and openbox and waits until both answer; throws
    // std::runtime_error when either does not come up.
    XSitzung();
    ~XSitzung();
    XSitzung(const XSitzung&) = delete;
    XSitzung& operator=(const XSitzung&) = delete;

    const QString& Display() const { return m_display; }
    QSize Bildschirm() const { return m_bildschirm; }

    // The environment for a program on this display: the display, a private
    // runtime directory and Qt's X11 platform, whatever the caller had.
    QProcessEnvironment Umgebung() const;

    // Ends the X server, as the end of a desktop session does; the window
    // manager goes with it.
    void End_X_Server();

    // Runs an X tool on this display and waits for it.
    Befehlsergebnis Ausfuehren(const QString& programm, const QStringList& argumente,
                               int zeitlimit_ms = 15000) const;

private:
    void Xserver_Starten();
    void Fenstermanager_Starten();

    QTemporaryDir m_laufzeit;
    QProcess m_xvfb;
    QProcess m_openbox;
    QString m_display;
    QSize m_bildschirm{1280, 1024};
};

} // namespace tamblor::e2e
