#include "x_session.h"

#include <QFile>

namespace tamblor::e2e {

namespace {
constexpr int Start_Time_ms = 15000;

void stop_process(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}
} // namespace

XSession::XSession() {
    if (!m_runtime_dir.isValid())
        throw std::runtime_error("no temporary directory for XDG_RUNTIME_DIR");
    QFile::setPermissions(m_runtime_dir.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    start_x_server();
    start_window_manager();
}

XSession::~XSession() {
    stop_process(m_openbox);
    stop_process(m_xvfb);
}

void XSession::end_x_server() {
    stop_process(m_xvfb);
    stop_process(m_openbox);
}

// -displayfd lets the server pick a display number that no other server
// holds and write it to the descriptor once it accepts clients, so parallel
// test processes never collide and no wait is guessed.
void XSession::start_x_server() {
    const QString extent =
        QStringLiteral("%1x%2x24").arg(m_screen_size.width()).arg(m_screen_size.height());
    m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), extent, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-noreset")});
    if (!m_xvfb.waitForStarted(Start_Time_ms))
        throw std::runtime_error("Xvfb does not start: " + m_xvfb.errorString().toStdString());
    QByteArray line;
    QElapsedTimer timer;
    timer.start();
    while (!line.contains('\n') && timer.elapsed() < Start_Time_ms &&
           m_xvfb.state() == QProcess::Running) {
        m_xvfb.waitForReadyRead(200);
        line += m_xvfb.readAllStandardOutput();
    }
    bool figure = false;
    const int num = line.trimmed().toInt(&figure);
    if (!figure)
        throw std::runtime_error("Xvfb named no display: " +
                                 m_xvfb.readAllStandardError().toStdString());
    m_display = QStringLiteral(":%1").arg(num);
}

// The server may still turn a client away for a moment after it has named
// its display, and a window manager that started in that moment never takes
// over: so the display is first asked until it answers, and openbox is
// started afresh if it has not taken over after a while.
void XSession::start_window_manager() {
    const bool responds = wait_until(
        [this] {
            return execute(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")}, 5000)
                .ok();
        },
        Start_Time_ms, 50);
    if (!responds)
        throw std::runtime_error("display " + m_display.toStdString() + " does not answer");
    CommandResult last_result;
    for (int attempt = 0; attempt < 3; ++attempt) {
        stop_process(m_openbox);
        m_openbox.setProcessEnvironment(display_environment());
        m_openbox.setProcessChannelMode(QProcess::MergedChannels);
        m_openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_openbox.waitForStarted(Start_Time_ms))
            throw std::runtime_error("openbox does not start");
        // The window manager has taken over once it announces itself on the
        // root window; wmctrl reads exactly that.
        const bool present = wait_until(
            [&] {
                last_result = execute(QStringLiteral("wmctrl"), {QStringLiteral("-m")}, 5000);
                return last_result.ok() || m_openbox.state() == QProcess::NotRunning;
            },
            Start_Time_ms / 3, 100);
        if (present && last_result.ok())
            return;
    }
    throw std::runtime_error("openbox does not take over display " + m_display.toStdString() +
                             " (it said: " + m_openbox.readAll().toStdString() +
                             "; wmctrl: " + last_result.error.toStdString() + ")");
}

QProcessEnvironment XSession::display_environment() const {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), m_display);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime_dir.path());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* gone : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                             "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"})
        environment.remove(QString::fromLatin1(gone));
    return environment;
}

CommandResult XSession::execute(const QString& program, const QStringList& arguments,
                                int timeout_ms) const {
    QProcess process;
    process.setProcessEnvironment(display_environment());
    process.start(program, arguments);
    CommandResult result;
    if (!process.waitForStarted(timeout_ms)) {
        result.error = process.errorString().toUtf8();
        return result;
    }
    process.closeWriteChannel();
    result.finished = process.waitForFinished(timeout_ms);
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    result.code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = process.readAllStandardOutput();
    result.error = process.readAllStandardError();
    return result;
}

} // namespace tamblor::e2e
