// Measures the game against a bare Qt window, side by side in one run on a
// private X server, and adds the in-process figures of tamblor_bench:
//
//   bench_runner [--runs N]
//
// Per run and program: the time from launch until the first paint shows on
// the screen (the board's dark-grey diagonal for the game, the green fill
// for the bare window), the CPU time spent over 5 s of idling after that,
// and the peak resident memory (VmHWM). The screen is read straight from
// the X server, every few milliseconds, so the programs carry no hooks.
// Prints a Markdown table with the minimum and the median of every figure.

#include "x_session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using tamblor::e2e::Warten_Bis;
using tamblor::e2e::XSitzung;

struct Programm {
    const char* name;
    QString pfad;
    unsigned long farbe; // the colour whose appearance marks the first paint
};

struct Messung {
    double erste_farbe_ms = 0;
    double cpu_leerlauf_ms = 0;
    double rss_spitze_mib = 0;
};

// How many pixels of the screen show the colour.
class Bildschirm {
public:
    explicit Bildschirm(const QString& display)
        : m_dpy(XOpenDisplay(display.toLocal8Bit().constData())) {
        if (!m_dpy)
            throw std::runtime_error("cannot open the X display");
    }
    ~Bildschirm() { XCloseDisplay(m_dpy); }

    long Pixel_Mit(unsigned long farbe) const {
        const Window wurzel = DefaultRootWindow(m_dpy);
        XWindowAttributes a;
        XGetWindowAttributes(m_dpy, wurzel, &a);
        XImage* bild = XGetImage(m_dpy, wurzel, 0, 0, static_cast<unsigned>(a.width),
                                 static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
        if (!bild)
            return 0;
        long treffer = 0;
        for (int y = 0; y < bild->height; ++y) {
            if (bild->bits_per_pixel == 32) {
                const auto* zeile =
                    reinterpret_cast<const quint32*>(bild->data + y * bild->bytes_per_line);
                for (int x = 0; x < bild->width; ++x)
                    treffer += (zeile[x] & 0xffffff) == farbe;
            } else {
                for (int x = 0; x < bild->width; ++x)
                    treffer += (XGetPixel(bild, x, y) & 0xffffff) == farbe;
            }
        }
        XDestroyImage(bild);
        return treffer;
    }

private:
    Display* m_dpy;
};

double Cpu_ms(qint64 pid) {
    QFile datei(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = datei.readAll();
    // Fields after the command name, which is in parentheses: state is the
    // first, utime the 12th and stime the 13th.
    const QList<QByteArray> felder = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double ticks = felder.value(11).toDouble() + felder.value(12).toDouble();
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double Rss_Spitze_MiB(qint64 pid) {
    QFile datei(QStringLiteral("/proc/%1/status").arg(pid));
    if (!datei.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& zeile : datei.readAll().split('\n'))
        if (zeile.startsWith("VmHWM:"))
            return zeile.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

Messung Messen(const XSitzung& x, const Bildschirm& schirm, const Programm& p) {
    QTemporaryDir verzeichnis;
    QProcess prozess;
    prozess.setWorkingDirectory(verzeichnis.path());
    prozess.setProcessEnvironment(x.Umgebung());
    prozess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    prozess.start(p.pfad, {});
    Messung m;
    const bool gemalt = Warten_Bis([&] { return schirm.Pixel_Mit(p.farbe) > 1000; }, 30000, 2);
    m.erste_farbe_ms = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
    if (!gemalt)
        throw std::runtime_error(std::string(p.name) + " never paints");
    // Idle: a second for the start-up to settle, then 5 s in which nothing
    // happens on the screen; whatever the program burns then is its own
    // doing.
    QElapsedTimer leerlauf;
    leerlauf.start();
    Warten_Bis([&] { return leerlauf.elapsed() >= 1000; }, 2000, 50);
    const double cpu0 = Cpu_ms(prozess.processId());
    leerlauf.start();
    Warten_Bis([&] { return leerlauf.elapsed() >= 5000; }, 6000, 50);
    m.cpu_leerlauf_ms = Cpu_ms(prozess.processId()) - cpu0;
    m.rss_spitze_mib = Rss_Spitze_MiB(prozess.processId());
    prozess.kill();
    prozess.waitForFinished(5000);
    // The next program starts on an empty screen.
    Warten_Bis([&] { return schirm.Pixel_Mit(p.farbe) == 0; }, 10000, 20);
    return m;
}

double Minimum(std::vector<double> v) {
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Figures of one benchmark over its repetitions.
using Reihen = QMap<QString, QMap<QString, std::vector<double>>>;

void Inprozess(const XSitzung& x, const QString& pfad, int wiederholungen, Reihen& reihen) {
    QProcess bench;
    bench.setProcessEnvironment(x.Umgebung());
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(pfad, {QStringLiteral("--benchmark_format=json"),
                       QStringLiteral("--benchmark_repetitions=%1").arg(wiederholungen),
                       QStringLiteral("--benchmark_min_time=0.3")});
    if (!bench.waitForFinished(600000) || bench.exitCode() != 0)
        throw std::runtime_error(pfad.toStdString() + " failed");
    const QJsonArray laeufe = QJsonDocument::fromJson(bench.readAllStandardOutput())
                                  .object()
                                  .value(QStringLiteral("benchmarks"))
                                  .toArray();
    for (const auto& wert : laeufe) {
        const QJsonObject lauf = wert.toObject();
        if (lauf.value(QStringLiteral("run_type")).toString() != QStringLiteral("iteration"))
            continue;
        auto& r = reihen[lauf.value(QStringLiteral("run_name")).toString()];
        const double echt = lauf.value(QStringLiteral("real_time")).toDouble();
        const double cpu = lauf.value(QStringLiteral("cpu_time")).toDouble();
        r[QStringLiteral("real")].push_back(echt);
        r[QStringLiteral("cpu_share")].push_back(echt > 0 ? 100.0 * cpu / echt : 0);
        r[QStringLiteral("items")].push_back(
            lauf.value(QStringLiteral("items_per_second")).toDouble());
        for (const char* zaehler : {"p50_ms", "p95_ms"})
            if (lauf.contains(QLatin1String(zaehler)))
                r[QString::fromLatin1(zaehler)].push_back(
                    lauf.value(QLatin1String(zaehler)).toDouble());
    }
}

void Zeile(const char* was, const char* einheit, const std::vector<double>& spiel,
           const std::optional<std::vector<double>>& leer) {
    std::printf("| %s | %s | %.1f | %.1f |", was, einheit, Minimum(spiel), Median(spiel));
    if (leer)
        std::printf(" %.1f | %.1f |\n", Minimum(*leer), Median(*leer));
    else
        std::printf(" – | – |\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int laeufe = 5;
    const QStringList args = QCoreApplication::arguments();
    if (const int i = static_cast<int>(args.indexOf(QStringLiteral("--runs"))); i > 0)
        laeufe = std::max(1, args.value(i + 1).toInt());

    try {
        XSitzung x;
        Bildschirm schirm(x.Display());
        const Programm spiel{"tamblor", QStringLiteral(TAMBLOR_PROGRAMM_PFAD), 0xaaaaaa};
        const Programm leer{"bare Qt window", QStringLiteral(LEERFENSTER_PFAD), 0x00ff00};
        std::vector<Messung> s, l;
        for (int i = 0; i < laeufe; ++i) {
            std::fprintf(stderr, "run %d of %d\n", i + 1, laeufe);
            s.push_back(Messen(x, schirm, spiel));
            l.push_back(Messen(x, schirm, leer));
        }
        std::fprintf(stderr, "in-process benchmarks\n");
        Reihen r;
        Inprozess(x, QStringLiteral(BENCH_PFAD), laeufe, r);
        Inprozess(x, QStringLiteral(SPIELER_BENCH_PFAD), laeufe, r);

        auto feld = [](const std::vector<Messung>& v, double Messung::*f) {
            std::vector<double> werte;
            for (const auto& m : v)
                werte.push_back(m.*f);
            return werte;
        };
        auto reihe = [&](const char* name, const char* figur) {
            return r.value(QString::fromLatin1(name)).value(QString::fromLatin1(figur));
        };
        std::printf("%d runs each, Xvfb with openbox, %ld cores\n\n", laeufe,
                    sysconf(_SC_NPROCESSORS_ONLN));
        std::printf("| measure | unit | tamblor min | tamblor median | bare window min | "
                    "bare window median |\n|---|---|---|---|---|---|\n");
        Zeile("launch to first paint", "ms", feld(s, &Messung::erste_farbe_ms),
              feld(l, &Messung::erste_farbe_ms));
        Zeile("CPU over 5 s idle after start-up", "ms", feld(s, &Messung::cpu_leerlauf_ms),
              feld(l, &Messung::cpu_leerlauf_ms));
        Zeile("peak RSS (VmHWM)", "MiB", feld(s, &Messung::rss_spitze_mib),
              feld(l, &Messung::rss_spitze_mib));
        Zeile("CPU during a capture animation, share of its wall time", "%",
              reihe("BM_Fanganimation/iterations:2/process_time/real_time", "cpu_share"),
              std::nullopt);
        Zeile("capture animation, wall time", "ms",
              reihe("BM_Fanganimation/iterations:2/process_time/real_time", "real"), std::nullopt);
        Zeile("position alone, random legal player, one core", "games/s",
              reihe("BM_RandomGames", "items"), std::nullopt);
        Zeile("strongest player, time per draw, p50", "ms",
              reihe("BM_StrongestChoice/iterations:200", "p50_ms"), std::nullopt);
        Zeile("strongest player, time per draw, p95", "ms",
              reihe("BM_StrongestChoice/iterations:200", "p95_ms"), std::nullopt);
        Zeile("board paint (Bild_Zeichnen, mid-game board)", "µs",
              reihe("BM_Brett_Zeichnen", "real"), std::nullopt);
        Zeile("throw display (Wurf_Anzeigen)", "µs", reihe("BM_Wurf_Anzeigen", "real"),
              std::nullopt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_runner: %s\n", e.what());
        return 1;
    }
    return 0;
}
