#include "x_session.h"

#include <QFile>

namespace tamblor::e2e {

namespace {
constexpr int Startzeit_ms = 15000;

void Beenden(QProcess& prozess) {
    if (prozess.state() == QProcess::NotRunning)
        return;
    prozess.terminate();
    if (!prozess.waitForFinished(5000)) {
        prozess.kill();
        prozess.waitForFinished(5000);
    }
}
} // namespace

XSitzung::XSitzung() {
    if (!m_laufzeit.isValid())
        throw std::runtime_error("no temporary directory for XDG_RUNTIME_DIR");
    QFile::setPermissions(m_laufzeit.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    Xserver_Starten();
    Fenstermanager_Starten();
}

XSitzung::~XSitzung() {
    Beenden(m_openbox);
    Beenden(m_xvfb);
}

void XSitzung::End_X_Server() {
    Beenden(m_xvfb);
    Beenden(m_openbox);
}

// -displayfd lets the server pick a display number that no other server
// holds and write it to the descriptor once it accepts clients, so parallel
// test processes never collide and no wait is guessed.
void XSitzung::Xserver_Starten() {
    const QString groesse =
        QStringLiteral("%1x%2x24").arg(m_bildschirm.width()).arg(m_bildschirm.height());
    m_xvfb.setProcessChannelMode(QProcess::SeparateChannels);
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), groesse, QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                  QStringLiteral("-noreset")});
    if (!m_xvfb.waitForStarted(Startzeit_ms))
        throw std::runtime_error("Xvfb does not start: " + m_xvfb.errorString().toStdString());
    QByteArray zeile;
    QElapsedTimer uhr;
    uhr.start();
    while (!zeile.contains('\n') && uhr.elapsed() < Startzeit_ms &&
           m_xvfb.state() == QProcess::Running) {
        m_xvfb.waitForReadyRead(200);
        zeile += m_xvfb.readAllStandardOutput();
    }
    bool zahl = false;
    const int nummer = zeile.trimmed().toInt(&zahl);
    if (!zahl)
        throw std::runtime_error("Xvfb named no display: " +
                                 m_xvfb.readAllStandardError().toStdString());
    m_display = QStringLiteral(":%1").arg(nummer);
}

// The server may still turn a client away for a moment after it has named
// its display, and a window manager that started in that moment never takes
// over: so the display is first asked until it answers, and openbox is
// started afresh if it has not taken over after a while.
void XSitzung::Fenstermanager_Starten() {
    const bool antwortet = Warten_Bis(
        [this] {
            return Ausfuehren(QStringLiteral("xdotool"), {QStringLiteral("getdisplaygeometry")},
                              5000)
                .Ok();
        },
        Startzeit_ms, 50);
    if (!antwortet)
        throw std::runtime_error("display " + m_display.toStdString() + " does not answer");
    Befehlsergebnis zuletzt;
    for (int versuch = 0; versuch < 3; ++versuch) {
        Beenden(m_openbox);
        m_openbox.setProcessEnvironment(Umgebung());
        m_openbox.setProcessChannelMode(QProcess::MergedChannels);
        m_openbox.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        if (!m_openbox.waitForStarted(Startzeit_ms))
            throw std::runtime_error("openbox does not start");
        // The window manager has taken over once it announces itself on the
        // root window; wmctrl reads exactly that.
        const bool da = Warten_Bis(
            [&] {
                zuletzt = Ausfuehren(QStringLiteral("wmctrl"), {QStringLiteral("-m")}, 5000);
                return zuletzt.Ok() || m_openbox.state() == QProcess::NotRunning;
            },
            Startzeit_ms / 3, 100);
        if (da && zuletzt.Ok())
            return;
    }
    throw std::runtime_error("openbox does not take over display " + m_display.toStdString() +
                             " (it said: " + m_openbox.readAll().toStdString() +
                             "; wmctrl: " + zuletzt.fehler.toStdString() + ")");
}

QProcessEnvironment XSitzung::Umgebung() const {
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("DISPLAY"), m_display);
    umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_laufzeit.path());
    umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    for (const char* weg : {"WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                            "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"})
        umgebung.remove(QString::fromLatin1(weg));
    return umgebung;
}

Befehlsergebnis XSitzung::Ausfuehren(const QString& programm, const QStringList& argumente,
                                     int zeitlimit_ms) const {
    QProcess prozess;
    prozess.setProcessEnvironment(Umgebung());
    prozess.start(programm, argumente);
    Befehlsergebnis ergebnis;
    if (!prozess.waitForStarted(zeitlimit_ms)) {
        ergebnis.fehler = prozess.errorString().toUtf8();
        return ergebnis;
    }
    prozess.closeWriteChannel();
    ergebnis.beendet = prozess.waitForFinished(zeitlimit_ms);
    if (!ergebnis.beendet) {
        prozess.kill();
        prozess.waitForFinished(5000);
    }
    ergebnis.code = prozess.exitStatus() == QProcess::NormalExit ? prozess.exitCode() : -1;
    ergebnis.ausgabe = prozess.readAllStandardOutput();
    ergebnis.fehler = prozess.readAllStandardError();
    return ergebnis;
}

} // namespace tamblor::e2e
