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
template <class Condition> bool wait_until(Condition condition, int timeout_ms, int poll_ms = 40) {
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        if (condition())
            return true;
        if (timer.elapsed() > timeout_ms)
            return false;
        QThread::msleep(static_cast<unsigned long>(poll_ms));
    }
}

struct CommandResult {
    bool finished = false; // finished within its time limit
    int code = -1;
    QByteArray output;
    QByteArray error;

    bool ok() const { return finished && code == 0; }
};

class XSession {
public:
    // Starts Xvfb and openbox and waits until both answer; throws
    // std::runtime_error when either does not come up.
    XSession();
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    const QString& display_name() const { return m_display; }
    QSize screen_size() const { return m_screen_size; }

    // The environment for a program on this display: the display, a private
    // runtime directory and Qt's X11 platform, whatever the caller had.
    QProcessEnvironment display_environment() const;

    // Ends the X server, as the end of a desktop session does; the window
    // manager goes with it.
    void end_x_server();

    // Runs an X tool on this display and waits for it.
    CommandResult execute(const QString& program, const QStringList& arguments,
                          int timeout_ms = 15000) const;

private:
    void start_x_server();
    void start_window_manager();

    QTemporaryDir m_runtime_dir;
    QProcess m_xvfb;
    QProcess m_openbox;
    QString m_display;
    QSize m_screen_size{1280, 1024};
};

} // namespace tamblor::e2e
