#include "game_window.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <vector>

#include <utility>

namespace tamblor::e2e {

namespace {
// Bounds for waits that normally end within a second or two; a step that
// takes longer has failed.
constexpr int Startzeit_ms = 20000;
constexpr int Aktionszeit_ms = 15000;

// The controls' places in the window's drawing area, in pixels (15 twips
// each), as the window is laid out.
const QRect Meldungsbereich(16, 344, 121, 33); // lbl_Meldungen and lbl_Zug below it
const QRect Knopfbereich(16, 288, 121, 49);    // cmd_Wuerfeln
const QSize Flaechengroesse(493, 423);

const QRgb Fenstergruen = qRgb(0, 255, 0);
const QRgb Diagonalgrau = qRgb(170, 170, 170);

bool Ist_Rot(QRgb p) {
    return qRed(p) > 180 && qGreen(p) < 80 && qBlue(p) < 80;
}
bool Ist_Blau(QRgb p) {
    return qBlue(p) > 180 && qRed(p) < 80 && qGreen(p) < 80;
}

QString Zeilen(const QByteArray& text) {
    return QString::fromLocal8Bit(text).trimmed();
}
} // namespace

QString Programmpfad() {
    const QString umgebung = qEnvironmentVariable("TAMBLOR_PROGRAMM");
    if (!umgebung.isEmpty())
        return umgebung;
    return QStringLiteral(TAMBLOR_PROGRAMM_PFAD);
}

QByteArray Datei_Inhalt(const std::array<long long, 7>& werte) {
    QByteArray inhalt;
    for (long long w : werte)
        inhalt += QByteArray::number(w) + "\r\n";
    return inhalt;
}

std::optional<std::array<long long, 7>> Datei_Lesen(const QByteArray& inhalt) {
    const QList<QByteArray> zeilen = inhalt.split('\n');
    if (zeilen.size() != 8 || !zeilen.back().isEmpty())
        return std::nullopt;
    std::array<long long, 7> werte{};
    for (int i = 0; i < 7; ++i) {
        if (!zeilen[i].endsWith('\r'))
            return std::nullopt;
        bool ok = false;
        werte[i] = zeilen[i].chopped(1).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return werte;
}

Spielfenster::Spielfenster(const XSitzung& x, QString arbeitsverzeichnis)
    : m_x(x), m_verzeichnis(std::move(arbeitsverzeichnis)) {}

Spielfenster::~Spielfenster() {
    if (m_prozess.state() != QProcess::NotRunning) {
        m_prozess.kill();
        m_prozess.waitForFinished(5000);
    }
}

Befehlsergebnis Spielfenster::Xdotool(const QStringList& argumente) const {
    return m_x.Ausfuehren(QStringLiteral("xdotool"), argumente);
}

void Spielfenster::Starten(const QStringList& argumente, const QProcessEnvironment& zusatz) {
    Start_Process(argumente, zusatz);
    Wait_For_Board();
}

void Spielfenster::Start_Process(const QStringList& argumente, const QProcessEnvironment& zusatz) {
    m_prozess.setWorkingDirectory(m_verzeichnis);
    QProcessEnvironment umgebung = m_x.Umgebung();
    umgebung.insert(zusatz);
    m_prozess.setProcessEnvironment(umgebung);
    m_prozess.setProcessChannelMode(QProcess::MergedChannels);
    m_prozess.start(Programmpfad(), argumente);
    if (!m_prozess.waitForStarted(Startzeit_ms))
        throw std::runtime_error("the program does not start: " +
                                 m_prozess.errorString().toStdString());
}

void Spielfenster::Wait_For_Board() {
    const QString pid = QString::number(m_prozess.processId());
    const bool gefunden = Warten_Bis(
        [&] {
            const auto r = Xdotool({QStringLiteral("search"), QStringLiteral("--all"),
                                    QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), pid,
                                    QStringLiteral("--name"), QStringLiteral("^Tamblor$")});
            m_fenster = Zeilen(r.ausgabe).section(QLatin1Char('\n'), 0, 0);
            return r.Ok() && !m_fenster.isEmpty();
        },
        Startzeit_ms, 100);
    if (!gefunden)
        throw std::runtime_error("no window named Tamblor appears; the program said: " +
                                 Ausgabe().toStdString());
    // The board is drawn when its grey diagonal shows and the picture holds
    // still.
    QImage letztes;
    const bool gezeichnet = Warten_Bis(
        [&] {
            const QImage foto = Foto();
            const bool fertig = !foto.isNull() && foto == letztes && Layout_Lernen(foto);
            letztes = foto;
            return fertig;
        },
        Startzeit_ms, 100);
    if (!gezeichnet)
        throw std::runtime_error("the window never shows the board (" + Beschreibung(letztes) +
                                 "); the program said: " + Ausgabe().toStdString());
}

// What a picture shows, for failure messages; with TAMBLOR_E2E_FOTOS set to a
// folder the picture is kept there as well.
std::string Spielfenster::Beschreibung(const QImage& foto) const {
    if (foto.isNull())
        return "no picture of window " + m_fenster.toStdString();
    const QString ordner = qEnvironmentVariable("TAMBLOR_E2E_FOTOS");
    QString datei;
    if (!ordner.isEmpty()) {
        QDir().mkpath(ordner);
        datei = QDir(ordner).filePath(QStringLiteral("tamblor-%1-%2.png")
                                          .arg(m_prozess.processId())
                                          .arg(QDateTime::currentMSecsSinceEpoch()));
        foto.save(datei);
    }
    return QStringLiteral("picture %1x%2, menu bar %3 px high, board at %4,%5 size %6x%7 %8")
        .arg(foto.width())
        .arg(foto.height())
        .arg(m_menue_hoehe)
        .arg(m_brett.x())
        .arg(m_brett.y())
        .arg(m_brett.width())
        .arg(m_brett.height())
        .arg(datei)
        .toStdString();
}

bool Spielfenster::Layout_Lernen(const QImage& foto) {
    m_menue_hoehe = -1;
    for (int y = 0; y < foto.height(); ++y)
        if (foto.pixel(2, y) == Fenstergruen) {
            m_menue_hoehe = y;
            break;
        }
    if (m_menue_hoehe < 0)
        return false;
    // The diagonal cells' grey fills more than a few pixels of every row and
    // column the board spans; the anti-aliased text elsewhere never does.
    std::vector<int> je_zeile(foto.height()), je_spalte(foto.width());
    for (int y = m_menue_hoehe; y < foto.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(foto.constScanLine(y));
        for (int x = 0; x < foto.width(); ++x)
            if ((zeile[x] & 0xffffff) == (Diagonalgrau & 0xffffff)) {
                ++je_zeile[y];
                ++je_spalte[x];
            }
    }
    auto bereich = [](const std::vector<int>& anzahl) {
        int erster = -1, letzter = -1;
        for (int i = 0; i < static_cast<int>(anzahl.size()); ++i)
            if (anzahl[i] >= 15) {
                erster = erster < 0 ? i : erster;
                letzter = i;
            }
        return std::pair(erster, letzter);
    };
    const auto [oben, unten] = bereich(je_zeile);
    const auto [links, rechts] = bereich(je_spalte);
    // The grey stays 2 pixels inside the board's frame (the frame and the
    // cells' outlines).
    m_brett = QRect(QPoint(links, oben), QPoint(rechts, unten)).adjusted(-2, -2, 2, 2);
    // Nine cells of 33 pixels.
    return links >= 0 && oben >= 0 && std::abs(m_brett.width() - 297) <= 6 &&
           std::abs(m_brett.height() - 297) <= 6;
}

QImage Spielfenster::Foto() const {
    const auto r = m_x.Ausfuehren(QStringLiteral("import"),
                                  {QStringLiteral("-window"), m_fenster, QStringLiteral("-depth"),
                                   QStringLiteral("8"), QStringLiteral("ppm:-")});
    if (!r.Ok())
        return {};
    return QImage::fromData(r.ausgabe, "PPM").convertToFormat(QImage::Format_RGB32);
}

QImage Spielfenster::Bildschirmfoto() const {
    const auto r =
        m_x.Ausfuehren(QStringLiteral("import"),
                       {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("-depth"),
                        QStringLiteral("8"), QStringLiteral("ppm:-")});
    if (!r.Ok())
        return {};
    return QImage::fromData(r.ausgabe, "PPM").convertToFormat(QImage::Format_RGB32);
}

QImage Spielfenster::Ruhiges_Foto() const {
    QImage letztes = Foto();
    QImage foto;
    Warten_Bis(
        [&] {
            foto = Foto();
            const bool gleich = !foto.isNull() && foto == letztes;
            letztes = foto;
            return gleich;
        },
        Aktionszeit_ms, 50);
    return foto;
}

QPoint Spielfenster::Zellmitte(Zelle z) const {
    const double zelle_x = m_brett.width() / 9.0;
    const double zelle_y = m_brett.height() / 9.0;
    return {static_cast<int>(m_brett.left() + (z.spalte - 0.5) * zelle_x),
            static_cast<int>(m_brett.top() + (z.reihe - 0.5) * zelle_y)};
}

Brett Spielfenster::Brett_Lesen(const QImage& foto) const {
    Brett brett;
    for (int r = 1; r <= 9; ++r)
        for (int k = 1; k <= 9; ++k) {
            const QPoint mitte = Zellmitte({k, r});
            int rot = 0, blau = 0;
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    const QRgb p = foto.pixel(mitte + QPoint(dx, dy));
                    rot += Ist_Rot(p);
                    blau += Ist_Blau(p);
                }
            brett.feld[r][k] = rot > 40 ? Stein::Rot : blau > 40 ? Stein::Blau : Stein::Leer;
        }
    return brett;
}

QRect Spielfenster::Flaeche() const {
    return {QPoint(0, m_menue_hoehe), Flaechengroesse};
}

QImage Spielfenster::Meldungen(const QImage& foto) const {
    return foto.copy(Meldungsbereich.translated(0, m_menue_hoehe));
}

QImage Spielfenster::Wurfknopf(const QImage& foto) const {
    return foto.copy(Knopfbereich.translated(0, m_menue_hoehe));
}

QStringList Spielfenster::Weitere_Fenster() const {
    const auto r = Xdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                            QStringLiteral("--pid"), QString::number(m_prozess.processId())});
    QStringList fenster = Zeilen(r.ausgabe).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    fenster.removeAll(m_fenster);
    return fenster;
}

void Spielfenster::Klicken(QPoint p) const {
    const auto r = Xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), m_fenster,
                            QString::number(p.x()), QString::number(p.y()), QStringLiteral("click"),
                            QStringLiteral("1")});
    if (!r.Ok())
        throw std::runtime_error("xdotool cannot click: " + r.fehler.toStdString());
}

void Spielfenster::Wuerfeln_Klicken() const {
    Klicken(Knopfbereich.translated(0, m_menue_hoehe).center());
}

void Spielfenster::Zelle_Klicken(Zelle z) const {
    Klicken(Zellmitte(z));
}

void Spielfenster::Letzten_Menuepunkt_Klicken() const {
    // The rightmost dark text pixel of the menu bar belongs to its last
    // entry; a click just left of it, half-way down the bar, hits it.
    const QImage foto = Ruhiges_Foto();
    int rechts = -1;
    for (int y = 0; y < m_menue_hoehe; ++y)
        for (int x = 0; x < foto.width(); ++x)
            if (qGray(foto.pixel(x, y)) < 100)
                rechts = std::max(rechts, x);
    if (rechts < 0)
        throw std::runtime_error("no text on the menu bar");
    Klicken({rechts - 5, m_menue_hoehe / 2});
}

void Spielfenster::Wegschieben(const QString& fenster) const {
    const int unten = m_x.Bildschirm().height() - 300;
    Xdotool({QStringLiteral("windowmove"), fenster, QStringLiteral("0"), QString::number(unten)});
    const bool verschoben = Warten_Bis(
        [&] {
            const auto r =
                Xdotool({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), fenster});
            const QString text = QString::fromLatin1(r.ausgabe);
            const int x =
                text.section(QStringLiteral("X="), 1).section(QLatin1Char('\n'), 0, 0).toInt();
            const int y =
                text.section(QStringLiteral("Y="), 1).section(QLatin1Char('\n'), 0, 0).toInt();
            return r.Ok() && x < 50 && y > unten - 50;
        },
        Aktionszeit_ms, 100);
    if (!verschoben)
        throw std::runtime_error("the window does not move aside");
}

void Spielfenster::Aktivieren() const {
    Activate(m_fenster);
}

void Spielfenster::Activate(const QString& fenster) const {
    QString aktives;
    const bool aktiv = Warten_Bis(
        [&] {
            Xdotool({QStringLiteral("windowactivate"), fenster});
            aktives = Zeilen(Xdotool({QStringLiteral("getactivewindow")}).ausgabe);
            return aktives == fenster;
        },
        Aktionszeit_ms, 100);
    if (!aktiv)
        throw std::runtime_error("window " + fenster.toStdString() +
                                 " never becomes the active window; active is " +
                                 aktives.toStdString());
}

void Spielfenster::Tasten(const QString& tasten) const {
    const auto r = Xdotool({QStringLiteral("key"), tasten});
    if (!r.Ok())
        throw std::runtime_error("xdotool cannot type: " + r.fehler.toStdString());
}

void Spielfenster::Tasten(const QStringList& tasten) const {
    const auto r = Xdotool(
        QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
        tasten);
    if (!r.Ok())
        throw std::runtime_error("xdotool cannot type: " + r.fehler.toStdString());
}

QPoint Spielfenster::Rahmenecke() const {
    // xwininfo gives the inner area's corner on the screen, the window
    // manager's _NET_FRAME_EXTENTS the frame's width left, right, top, bottom.
    const auto info =
        m_x.Ausfuehren(QStringLiteral("xwininfo"), {QStringLiteral("-id"), m_fenster});
    const auto rand =
        m_x.Ausfuehren(QStringLiteral("xprop"),
                       {QStringLiteral("-id"), m_fenster, QStringLiteral("_NET_FRAME_EXTENTS")});
    if (!info.Ok() || !rand.Ok())
        throw std::runtime_error("xwininfo or xprop cannot read the window");
    auto wert = [&](const char* name) {
        for (const QString& zeile : Zeilen(info.ausgabe).split(QLatin1Char('\n')))
            if (zeile.trimmed().startsWith(QLatin1String(name)))
                return zeile.section(QLatin1Char(':'), 1).trimmed().toInt();
        throw std::runtime_error(std::string("xwininfo tells no ") + name);
    };
    const QStringList raender =
        Zeilen(rand.ausgabe).section(QLatin1Char('='), 1).split(QLatin1Char(','));
    if (raender.size() != 4)
        throw std::runtime_error("the window manager tells no frame extents");
    return QPoint(wert("Absolute upper-left X") - raender[0].trimmed().toInt(),
                  wert("Absolute upper-left Y") - raender[2].trimmed().toInt());
}

void Spielfenster::Menue_Beenden() const {
    Aktivieren();
    Tasten(QStringLiteral("alt+s"));
    // B belongs to the open menu: wait until it shows.
    if (!Warten_Bis([&] { return !Weitere_Fenster().isEmpty(); }, Aktionszeit_ms))
        throw std::runtime_error("Alt+S opens no menu");
    Tasten(QStringLiteral("b"));
}

void Spielfenster::Schliessen_Lassen() const {
    bool ok = false;
    const QString id = QStringLiteral("0x") + QString::number(m_fenster.toULongLong(&ok), 16);
    const auto r =
        m_x.Ausfuehren(QStringLiteral("wmctrl"), {QStringLiteral("-i"), QStringLiteral("-c"), id});
    if (!ok || !r.Ok())
        throw std::runtime_error("wmctrl cannot ask the window to close: " +
                                 r.fehler.toStdString());
}

void Spielfenster::Move_To(QPoint p) const {
    Xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), m_fenster,
             QString::number(p.x()), QString::number(p.y())});
}

QStringList Spielfenster::Windows_Named(const QString& titel) const {
    const auto r = Xdotool(
        {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--pid"), QString::number(m_prozess.processId()), QStringLiteral("--name"),
         QStringLiteral("^") + QString(titel).replace(QLatin1Char('.'), QStringLiteral("[.]")) +
             QStringLiteral("$")});
    QStringList fenster = Zeilen(r.ausgabe).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    fenster.removeAll(m_fenster);
    return fenster;
}

int Spielfenster::Warten_Auf_Ende(int zeitlimit_ms) {
    if (!m_prozess.waitForFinished(zeitlimit_ms) && m_prozess.state() != QProcess::NotRunning)
        return -1;
    return m_prozess.exitStatus() == QProcess::NormalExit ? m_prozess.exitCode() : -1;
}

QString Spielfenster::Ausgabe() const {
    // Without an event loop a running program's output arrives only here.
    if (m_prozess.state() == QProcess::Running)
        m_prozess.waitForReadyRead(50);
    m_ausgabe += m_prozess.readAll();
    return QString::fromLocal8Bit(m_ausgabe);
}

QByteArray Spielfenster::Datei() const {
    QFile datei(QDir(m_verzeichnis).filePath(QStringLiteral("Tamblor_.dat")));
    if (!datei.open(QIODevice::ReadOnly))
        return {};
    return datei.readAll();
}

} // namespace tamblor::e2e
