// In-process measurements of the window: the board paint, the throw
// display, and the CPU a capture animation costs over its wall time. The
// position alone is measured by player_bench.

#include "draw/board_picture.h"
#include "draw/side_panel.h"
#include "game/dice.h"
#include "game/state.h"
#include "shell/main_window.h"

#include <QApplication>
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
void Mittelspiel(Spielzustand& s) {
    for (auto& zeile : s.Rot)
        zeile.fill(0);
    for (auto& zeile : s.Blau)
        zeile.fill(0);
    for (int i = 0; i < 40; ++i) {
        const int r = 1 + (i * 7) % 9;
        const int k = 1 + (i * 4 + i / 9) % 9;
        (i % 2 ? s.Blau : s.Rot)[r][k] = !(s.Rot[r][k] || s.Blau[r][k]);
    }
}

void BM_Brett_Zeichnen(benchmark::State& state) {
    Fenster& f = Fenster::Eines();
    Mittelspiel(f.haupt->Zustand());
    for (auto _ : state)
        draw::Bild_Zeichnen(*f.haupt->Bild(), *f.haupt->Zeichenflaeche(), f.haupt->Zustand());
}
BENCHMARK(BM_Brett_Zeichnen)->Unit(benchmark::kMicrosecond);

void BM_Wurf_Anzeigen(benchmark::State& state) {
    Fenster& f = Fenster::Eines();
    Spielzustand& s = f.haupt->Zustand();
    int i = 0;
    for (auto _ : state) {
        s.Wurf[1] = Wuerfel_Flaechen[1][1 + i % 6];
        s.Wurf[2] = Wuerfel_Flaechen[2][1 + (i / 6) % 6];
        s.Wurf[3] = Wuerfel_Flaechen[3][1 + (i / 36) % 6];
        ++i;
        draw::Wurf_Anzeigen(f.haupt->Zeichenflaeche()->flaeche(), s);
    }
}
BENCHMARK(BM_Wurf_Anzeigen)->Unit(benchmark::kMicrosecond);

// One blue stone enclosed by four red ones in the shown window; the capture
// pass blinks it away. Process CPU time against wall time gives the share
// of a core the animation keeps busy while it waits (the X server's own
// drawing not included).
void BM_Fanganimation(benchmark::State& state) {
    Fenster& f = Fenster::Eines();
    Spielzustand& s = f.haupt->Zustand();
    for (auto _ : state) {
        state.PauseTiming();
        f.haupt->Spiel().Neues_Spiel();
        s.Blau[5][5] = 1;
        s.Rot[4][5] = s.Rot[6][5] = s.Rot[5][4] = s.Rot[5][6] = 1;
        f.haupt->Bild()->Refresh();
        QApplication::processEvents();
        state.ResumeTiming();
        f.haupt->Spiel().Fangen();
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
