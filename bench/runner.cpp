// Measures the game against a bare Qt window, side by side in one run on a
// private X server, and adds the in-process figures of tamblor_bench:
//
//   bench_runner [--runs N] [--demo-seconds S]
//
// Per run and program: the time from launch until the first paint shows on
// the screen (the board's dark-grey diagonal for the game, the green fill
// for the bare window), the CPU time spent over 5 s of idling after that,
// and the peak resident memory (VmHWM). The screen is read straight from
// the X server, every few milliseconds, so the programs carry no hooks.
// Once more, the game alone: its resident memory (VmRSS) after the first
// paint, and again after S seconds (default 600) of the demo playing game
// after game, started from the game menu with the keyboard as a person
// would. Prints a Markdown table with the minimum and the median of every
// figure.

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
#include <QThread>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

using tamblor::e2e::wait_until;
using tamblor::e2e::XSession;

// Names a program for error messages and the table, and gives its executable and the 24-bit RGB
// colour that is compared against the low 24 bits of every screen pixel, such as 0xaaaaaa for the
// game's grey diagonal and 0x00ff00 for the bare window's green.
struct Program {
    const char* name;
    QString path;
    unsigned long colour; // the colour whose appearance marks the first paint
};

// One run of one program; fields stay zero until measure_program fills them.
struct Measurement {
    double first_paint_ms = 0;
    double idle_cpu_ms = 0;
    double peak_rss_mib = 0;
};

// How many pixels of the screen show the colour.
class XScreen {
public:
    // Opens the X display named by the session and throws if it cannot, so the runner stops before
    // launching any program.
    explicit XScreen(const QString& display)
        : m_dpy(XOpenDisplay(display.toLocal8Bit().constData())) {
        if (!m_dpy)
            throw std::runtime_error("cannot open the X display");
    }
    ~XScreen() { XCloseDisplay(m_dpy); }

    // Grabs the whole root window on every call and counts pixels equal to the colour, so any
    // top-level window counts and the measured program needs no cooperation; a failed grab returns
    // 0, which callers read as nothing painted or an empty screen.
    long pixels_with(unsigned long colour) const {
        const Window root = DefaultRootWindow(m_dpy);
        XWindowAttributes a;
        XGetWindowAttributes(m_dpy, root, &a);
        XImage* picture = XGetImage(m_dpy, root, 0, 0, static_cast<unsigned>(a.width),
                                    static_cast<unsigned>(a.height), AllPlanes, ZPixmap);
        if (!picture)
            return 0;
        long hits = 0;
        for (int y = 0; y < picture->height; ++y) {
            // For 32-bit pixels each row is read directly at its bytes_per_line offset; other
            // depths go through XGetPixel, which is slower but general. The 0xffffff mask drops
            // the top byte so it cannot spoil the match.
            if (picture->bits_per_pixel == 32) {
                const auto* line =
                    reinterpret_cast<const quint32*>(picture->data + y * picture->bytes_per_line);
                for (int x = 0; x < picture->width; ++x)
                    hits += (line[x] & 0xffffff) == colour;
            } else {
                for (int x = 0; x < picture->width; ++x)
                    hits += (XGetPixel(picture, x, y) & 0xffffff) == colour;
            }
        }
        XDestroyImage(picture);
        return hits;
    }

private:
    Display* m_dpy;
};

// Sums user and system CPU of the process from /proc/<pid>/stat, returning 0 when the file cannot
// be opened, for example once the process has gone.
double cpu_ms(qint64 pid) {
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    // Fields after the command name, which is in parentheses: state is the
    // first, utime the 12th and stime the 13th.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Splitting after the last ')' leaves the state at index 0, so utime and stime sit at 11 and
    // 12; value() gives an empty field, hence 0, if the line is short.
    const double ticks = fields.value(11).toDouble() + fields.value(12).toDouble();
    // Converts clock ticks to ms: with 100 ticks per second, 37 ticks give 370 ms.
    return ticks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// A figure of /proc/<pid>/status in MiB: "VmHWM" (the peak) or "VmRSS".
double read_status_mib(qint64 pid, const QByteArray& field) {
    // Finds the line starting with the field and a colon, such as "VmRSS:   51200 kB", takes its
    // first number in kB and divides by 1024, here giving 50.0 MiB; a missing file or field gives
    // 0.
    QFile file(QStringLiteral("/proc/%1/status").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return 0;
}

double read_peak_rss_mib(qint64 pid) {
    return read_status_mib(pid, "VmHWM");
}

// Launches the program in a fresh temporary working directory, waits for its first paint, measures
// 5 s of idle CPU, reads its peak memory, kills it and waits for its colour to leave the screen.
Measurement measure_program(const XSession& x, const XScreen& monitor, const Program& p) {
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(x.display_environment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    // The timer starts before start(), so the first-paint figure includes creating the process.
    timer.start();
    process.start(p.path, {});
    Measurement m;
    // More than 1000 matching pixels are required, so a few stray pixels of the same colour do not
    // count as the first paint.
    const bool painted = wait_until([&] { return monitor.pixels_with(p.colour) > 1000; }, 30000, 2);
    m.first_paint_ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    // A program that never paints aborts the whole run rather than recording the 30 s timeout as a
    // figure.
    if (!painted)
        throw std::runtime_error(std::string(p.name) + " never paints");
    // Idle: a second for the start-up to settle, then 5 s in which nothing
    // happens on the screen; whatever the program burns then is its own
    // doing.
    QElapsedTimer idle;
    idle.start();
    wait_until([&] { return idle.elapsed() >= 1000; }, 2000, 50);
    // The baseline is taken after the settling second, so start-up work stays out of the idle
    // figure.
    const double cpu0 = cpu_ms(process.processId());
    idle.start();
    wait_until([&] { return idle.elapsed() >= 5000; }, 6000, 50);
    m.idle_cpu_ms = cpu_ms(process.processId()) - cpu0;
    // Read before kill, because once the process is gone its /proc entry disappears and the
    // reading would be 0.
    m.peak_rss_mib = read_peak_rss_mib(process.processId());
    process.kill();
    process.waitForFinished(5000);
    // The next program starts on an empty screen.
    wait_until([&] { return monitor.pixels_with(p.colour) == 0; }, 10000, 20);
    return m;
}

// Resident memory of the game in MiB, at start and after the demo.
struct LongDemo {
    double start_mib = 0;
    double after_mib = 0;
};

// The game's resident memory after its first paint and after a long demo.
LongDemo measure_long_demo(const XSession& x, const XScreen& monitor, const Program& game,
                           int seconds) {
    QTemporaryDir folder;
    QProcess process;
    process.setWorkingDirectory(folder.path());
    process.setProcessEnvironment(x.display_environment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(game.path, {});
    if (!process.waitForStarted(10000))
        throw std::runtime_error("the game does not start");
    // Polls every 20 ms instead of 2 because no launch time is taken here.
    if (!wait_until([&] { return monitor.pixels_with(game.colour) > 1000; }, 30000, 20))
        throw std::runtime_error("the game never paints");
    QElapsedTimer settle;
    settle.start();
    wait_until([&] { return settle.elapsed() >= 1000; }, 2000, 50);
    LongDemo m;
    // Taken after a settling second, as in measure_program, so both readings compare the same kind
    // of moment.
    m.start_mib = read_status_mib(process.processId(), "VmRSS");
    // The game menu (Alt+S), then its demo entry (V for "Vorführen").
    const auto window = x.execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--pid"), QString::number(process.processId())});
    // Takes the first window id that xdotool prints for the game's process.
    const QString id = QString::fromLatin1(window.output).split('\n').value(0).trimmed();
    if (!window.ok() || id.isEmpty())
        throw std::runtime_error("xdotool finds no game window");
    // --sync waits until the window is active, so the key presses reach the game and not another
    // window.
    x.execute(QStringLiteral("xdotool"),
              {QStringLiteral("windowactivate"), QStringLiteral("--sync"), id});
    for (const char* key : {"alt+s", "v"}) {
        x.execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(key)});
        // The pause gives the menu time to open before the next key arrives.
        QThread::msleep(500);
    }
    QElapsedTimer demo;
    demo.start();
    // Checks once a second; the limit lies 5 s beyond the demo length so the predicate, not the
    // timeout, ends the wait.
    wait_until([&] { return demo.elapsed() >= seconds * 1000LL; }, seconds * 1000 + 5000, 1000);
    m.after_mib = read_status_mib(process.processId(), "VmRSS");
    // A reading of 0 means the status file or field could not be read, which is taken as the game
    // having exited during the demo.
    if (m.after_mib == 0)
        throw std::runtime_error("the game ended during the demo");
    process.kill();
    process.waitForFinished(5000);
    return m;
}

// An empty series gives 0, so a missing figure prints as 0.0.
double minimum(std::vector<double> v) {
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}
// With an odd count the middle value, otherwise the mean of the two middle ones: {3, 1, 4, 2}
// sorts to 1, 2, 3, 4 and gives 2.5.
double median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Figures of one benchmark over its repetitions.
using Series = QMap<QString, QMap<QString, std::vector<double>>>;

// Runs a benchmark binary under the session's display with JSON output and the same repetitions as
// the external runs; a 10-minute limit or a nonzero exit throws.
void run_in_process(const XSession& x, const QString& path, int repetitions, Series& rows) {
    QProcess bench;
    bench.setProcessEnvironment(x.display_environment());
    bench.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    bench.start(path, {QStringLiteral("--benchmark_format=json"),
                       QStringLiteral("--benchmark_repetitions=%1").arg(repetitions),
                       QStringLiteral("--benchmark_min_time=0.3")});
    if (!bench.waitForFinished(600000) || bench.exitCode() != 0)
        throw std::runtime_error(path.toStdString() + " failed");
    const QJsonArray runs = QJsonDocument::fromJson(bench.readAllStandardOutput())
                                .object()
                                .value(QStringLiteral("benchmarks"))
                                .toArray();
    for (const auto& val : runs) {
        const QJsonObject run = val.toObject();
        // Only raw repetitions are kept; the aggregate rows that repetitions add are skipped, so
        // minimum and median are computed here from the raw values.
        if (run.value(QStringLiteral("run_type")).toString() != QStringLiteral("iteration"))
            continue;
        // Keyed by run_name, which carries suffixes such as
        // "/iterations:2/process_time/real_time"; the names looked up in main must match them
        // exactly.
        auto& r = rows[run.value(QStringLiteral("run_name")).toString()];
        const double real_time = run.value(QStringLiteral("real_time")).toDouble();
        const double cpu = run.value(QStringLiteral("cpu_time")).toDouble();
        r[QStringLiteral("real")].push_back(real_time);
        // CPU as a percentage of wall time: 12 ms of CPU over 600 ms of wall time gives 2.0; a
        // zero wall time records 0 instead of dividing.
        r[QStringLiteral("cpu_share")].push_back(real_time > 0 ? 100.0 * cpu / real_time : 0);
        r[QStringLiteral("items")].push_back(
            run.value(QStringLiteral("items_per_second")).toDouble());
        // Only the counters a benchmark reports are stored, so a row for another benchmark stays
        // empty.
        for (const char* counter : {"p50_ms", "p95_ms", "first_ms"})
            if (run.contains(QLatin1String(counter)))
                r[QString::fromLatin1(counter)].push_back(
                    run.value(QLatin1String(counter)).toDouble());
    }
}

// Prints one Markdown row with the minimum and median to one decimal; without a bare-window series
// its two columns show dashes.
void text_line(const char* was, const char* unit, const std::vector<double>& the_game,
               const std::optional<std::vector<double>>& blank) {
    std::printf("| %s | %s | %.1f | %.1f |", was, unit, minimum(the_game), median(the_game));
    if (blank)
        std::printf(" %.1f | %.1f |\n", minimum(*blank), median(*blank));
    else
        std::printf(" – | – |\n");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    int runs = 5;
    const QStringList args = QCoreApplication::arguments();
    // indexOf must exceed 0, so the program name never counts; a missing or non-numeric value
    // parses as 0 and is raised to 1.
    if (const int i = static_cast<int>(args.indexOf(QStringLiteral("--runs"))); i > 0)
        runs = std::max(1, args.value(i + 1).toInt());
    int demo_seconds = 600;
    if (const int i = static_cast<int>(args.indexOf(QStringLiteral("--demo-seconds"))); i > 0)
        demo_seconds = std::max(1, args.value(i + 1).toInt());

    try {
        XSession x;
        // Declared after the session, so the display connection is closed before the session is
        // torn down.
        XScreen monitor(x.display_name());
        const Program the_game{"tamblor", QStringLiteral(TAMBLOR_PROGRAM_PATH), 0xaaaaaa};
        const Program blank{"bare Qt window", QStringLiteral(BARE_WINDOW_PATH), 0x00ff00};
        std::vector<Measurement> s, l;
        // Each run measures the game and then the bare window, so drift in machine load affects
        // both series alike.
        for (int i = 0; i < runs; ++i) {
            std::fprintf(stderr, "run %d of %d\n", i + 1, runs);
            s.push_back(measure_program(x, monitor, the_game));
            l.push_back(measure_program(x, monitor, blank));
        }
        std::fprintf(stderr, "the game with its demo for %d s\n", demo_seconds);
        const LongDemo demo = measure_long_demo(x, monitor, the_game, demo_seconds);
        std::fprintf(stderr, "in-process benchmarks\n");
        Series r;
        run_in_process(x, QStringLiteral(TAMBLOR_BENCH_PATH), runs, r);
        run_in_process(x, QStringLiteral(PLAYER_BENCH_PATH), runs, r);

        // Collects one Measurement field across all runs through a pointer to member.
        auto cell = [](const std::vector<Measurement>& v, double Measurement::*f) {
            std::vector<double> values;
            for (const auto& m : v)
                values.push_back(m.*f);
            return values;
        };
        // A missing benchmark or counter yields an empty vector, which prints as 0.0 instead of
        // failing.
        auto row = [&](const char* name, const char* figure_name) {
            return r.value(QString::fromLatin1(name)).value(QString::fromLatin1(figure_name));
        };
        std::printf("%d runs each, Xvfb with openbox, %ld cores\n\n", runs,
                    sysconf(_SC_NPROCESSORS_ONLN));
        std::printf("| measure | unit | tamblor min | tamblor median | bare window min | "
                    "bare window median |\n|---|---|---|---|---|---|\n");
        text_line("launch to first paint", "ms", cell(s, &Measurement::first_paint_ms),
                  cell(l, &Measurement::first_paint_ms));
        text_line("CPU over 5 s idle after start-up", "ms", cell(s, &Measurement::idle_cpu_ms),
                  cell(l, &Measurement::idle_cpu_ms));
        text_line("peak RSS (VmHWM)", "MiB", cell(s, &Measurement::peak_rss_mib),
                  cell(l, &Measurement::peak_rss_mib));
        const std::string after_demo =
            "resident memory (VmRSS) after " + std::to_string(demo_seconds) + " s of demo";
        // A single value, so minimum and median print the same.
        text_line("resident memory (VmRSS) at start, one run", "MiB", {demo.start_mib},
                  std::nullopt);
        text_line(after_demo.c_str(), "MiB", {demo.after_mib}, std::nullopt);
        text_line("CPU during a capture animation, share of its wall time", "%",
                  row("BM_CaptureAnimation/iterations:2/process_time/real_time", "cpu_share"),
                  std::nullopt);
        text_line("capture animation, wall time", "ms",
                  row("BM_CaptureAnimation/iterations:2/process_time/real_time", "real"),
                  std::nullopt);
        text_line("position alone, random legal player, one core", "games/s",
                  row("BM_RandomGames", "items"), std::nullopt);
        text_line("strongest player, time per draw, p50", "ms",
                  row("BM_StrongestChoice/iterations:200", "p50_ms"), std::nullopt);
        text_line("strongest player, time per draw, p95", "ms",
                  row("BM_StrongestChoice/iterations:200", "p95_ms"), std::nullopt);
        text_line("whole game analysed (a seeded game of the strongest player), one core", "ms",
                  row("BM_WholeGameAnalysed", "real"), std::nullopt);
        text_line(
            "whole game analysed, the first in a process (with a new game's value), processor time",
            "ms", row("BM_WholeGameAnalysed", "first_ms"), std::nullopt);
        text_line("board paint (paint_board_picture, mid-game board)", "µs",
                  row("BM_DrawBoard", "real"), std::nullopt);
        text_line("throw display (Wurf_Anzeigen)", "µs", row("BM_Wurf_Anzeigen", "real"),
                  std::nullopt);
        text_line("review window: open to first paint (a whole game, analysis starting)", "ms",
                  row("BM_ReviewOpenToFirstPaint/iterations:20/real_time", "real"), std::nullopt);
    } catch (const std::exception& e) {
        // Any failure, from a missing X display to a benchmark exiting nonzero, ends the run with
        // its message and exit code 1.
        std::fprintf(stderr, "bench_runner: %s\n", e.what());
        return 1;
    }
    return 0;
}
