// In-process measurements of the window: the board paint, the throw
// display, and the CPU a capture animation costs over its wall time. The
// position alone is measured by player_bench.

#include "draw/board_picture.h"
#include "draw/side_panel.h"
#include "game/dice.h"
#include "game/position.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace tamblor;

// The real main window, shown, for the drawing measurements.
struct Fenster {
    QTemporaryDir verzeichnis;
    Uhrzufall zufall{42};
    std::unique_ptr<HauptFenster> haupt;

    Fenster() {
        haupt = std::make_unique<HauptFenster>(
            HauptFenster::Optionen{&zufall, verzeichnis.path(), [](int) {}});
        haupt->Laden();
        haupt->show();
        QApplication::processEvents();
    }
    static Fenster& Eines();
};

// Made on first use, gone before the application object.
std::unique_ptr<Fenster> das_fenster;

Fenster& Fenster::Eines() {
    if (!das_fenster)
        das_fenster = std::make_unique<Fenster>();
    return *das_fenster;
}

// A board in the middle of a game: 20 red stones and 20 blue ones.
void Mittelspiel(BoardMask& rot, BoardMask& blau) {
    rot = blau = 0;
    for (int i = 0; i < 40; ++i) {
        const Cell c(1 + (i * 4 + i / 9) % 9, 1 + (i * 7) % 9);
        if (mask::has(rot | blau, c))
            continue;
        (i % 2 ? blau : rot) |= mask::of(c);
    }
}

void BM_Brett_Zeichnen(benchmark::State& state) {
    Fenster& f = Fenster::Eines();
    BoardMask rot = 0, blau = 0;
    Mittelspiel(rot, blau);
    for (auto _ : state)
        draw::Bild_Zeichnen(f.haupt->Bild()->flaeche(), rot, blau, f.haupt->board_scale());
}
BENCHMARK(BM_Brett_Zeichnen)->Unit(benchmark::kMicrosecond);

void BM_Wurf_Anzeigen(benchmark::State& state) {
    Fenster& f = Fenster::Eines();
    draw::Seitenleiste leiste;
    int i = 0;
    for (auto _ : state) {
        const Throw wurf = Throw::from_faces(1 + i % 6, 1 + (i / 6) % 6, 1 + (i / 36) % 6);
        ++i;
        draw::Wurf_Anzeigen(f.haupt->Zeichenflaeche()->flaeche(), leiste, wurf);
    }
}
BENCHMARK(BM_Wurf_Anzeigen)->Unit(benchmark::kMicrosecond);

// One blue stone enclosed by three red ones in the shown window; the
// fourth red stone captures it and the window blinks it away on its timer.
// Process CPU time against wall time gives the share of a core the
// animation keeps busy while it waits (the X server's own drawing not
// included).
void BM_Fanganimation(benchmark::State& state) {
    Fenster& f = Fenster::Eines();
    BoardMask rot = 0;
    for (Cell c : {Cell(5, 4), Cell(5, 6), Cell(4, 5), Cell(6, 4)})
        rot |= mask::of(c);
    const Position falle = *Position::set_up(rot, mask::of(Cell(5, 5)), Turn::FirstDraw);
    for (auto _ : state) {
        state.PauseTiming();
        f.haupt->Neu();
        f.haupt->Spiel().Stellung(falle);
        f.haupt->Bild()->Refresh();
        QApplication::processEvents();
        state.ResumeTiming();
        f.haupt->Bild_Druecken(6 * 500 - 250, 5 * 500 - 250);
        while (f.haupt->playback_running())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_Fanganimation)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    das_fenster.reset();
    return 0;
}
