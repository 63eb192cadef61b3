// In-process measurements of the window: the board paint, the throw
// display, the CPU a capture animation costs over its wall time, and the
// review window from its creation to its first paint. The position alone is
// measured by player_bench.

#include "draw/board_picture.h"
#include "draw/side_panel.h"
#include "game/dice.h"
#include "game/position.h"
#include "review/review_window.h"
#include "shell/main_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

using namespace tamblor;

// The real main window, shown, for the drawing measurements.
struct BenchWindow {
    QTemporaryDir folder;
    ClockRandom random_source{42};
    std::unique_ptr<MainWindow> main_window;

    BenchWindow() {
        main_window = std::make_unique<MainWindow>(
            MainWindow::Setup{&random_source, folder.path(), [](int) {}});
        main_window->on_load();
        main_window->show();
        QApplication::processEvents();
    }
    static BenchWindow& shared();
};

// Made on first use, gone before the application object.
std::unique_ptr<BenchWindow> shared_window;

BenchWindow& BenchWindow::shared() {
    if (!shared_window)
        shared_window = std::make_unique<BenchWindow>();
    return *shared_window;
}

// A board in the middle of a game: 20 red stones and 20 blue ones.
void set_up_mid_game(BoardMask& red, BoardMask& blue) {
    red = blue = 0;
    for (int i = 0; i < 40; ++i) {
        const Cell c(1 + (i * 4 + i / 9) % 9, 1 + (i * 7) % 9);
        if (mask::has(red | blue, c))
            continue;
        (i % 2 ? blue : red) |= mask::of(c);
    }
}

void BM_DrawBoard(benchmark::State& state) {
    BenchWindow& f = BenchWindow::shared();
    BoardMask red = 0, blue = 0;
    set_up_mid_game(red, blue);
    for (auto _ : state)
        draw::paint_board_picture(f.main_window->Bild()->surface(), red, blue,
                                  f.main_window->board_scale());
}
BENCHMARK(BM_DrawBoard)->Unit(benchmark::kMicrosecond);

void BM_Wurf_Anzeigen(benchmark::State& state) {
    BenchWindow& f = BenchWindow::shared();
    draw::SidePanel bar;
    int i = 0;
    for (auto _ : state) {
        const Throw dice_throw = Throw::from_faces(1 + i % 6, 1 + (i / 6) % 6, 1 + (i / 36) % 6);
        ++i;
        draw::Wurf_Anzeigen(f.main_window->drawing_surface()->surface(), bar, dice_throw);
    }
}
BENCHMARK(BM_Wurf_Anzeigen)->Unit(benchmark::kMicrosecond);

// One blue stone enclosed by three red ones in the shown window; the
// fourth red stone captures it and the window blinks it away on its timer.
// Process CPU time against wall time gives the share of a core the
// animation keeps busy while it waits (the X server's own drawing not
// included).
void BM_CaptureAnimation(benchmark::State& state) {
    BenchWindow& f = BenchWindow::shared();
    BoardMask red = 0;
    for (Cell c : {Cell(5, 4), Cell(5, 6), Cell(4, 5), Cell(6, 4)})
        red |= mask::of(c);
    const Position trap = *Position::set_up(red, mask::of(Cell(5, 5)), Turn::FirstDraw);
    for (auto _ : state) {
        state.PauseTiming();
        f.main_window->new_game_command();
        f.main_window->game().set_position(trap);
        f.main_window->Bild()->Refresh();
        QApplication::processEvents();
        state.ResumeTiming();
        f.main_window->press_Bild(6 * 500 - 250, 5 * 500 - 250);
        while (f.main_window->playback_running())
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}
BENCHMARK(BM_CaptureAnimation)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

// A game of random legal moves from a fixed seed, to its end.
GameRecord seeded_game() {
    std::mt19937 source(11);
    std::uniform_int_distribution<int> face(1, 6);
    GameRecord record;
    Position p;
    while (!p.over()) {
        if (!p.Spieler()) {
            const Throw t = Throw::from_faces(face(source), face(source), face(source));
            p.throw_dice(t);
            record.thrown(t);
            continue;
        }
        std::vector<Cell> legal;
        for (int column = 1; column <= 9; ++column)
            for (int row = 1; row <= 9; ++row)
                if (mask::has(p.legal_cells(), Cell(column, row)))
                    legal.emplace_back(column, row);
        const Cell c =
            legal[std::uniform_int_distribution<std::size_t>(0, legal.size() - 1)(source)];
        p.place(c);
        record.placed(c);
    }
    return record;
}

// Notes the first paint of the review's board.
class FirstPaint : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// The review opened on a whole game, from its creation until its board is
// first painted; the analysis it starts runs on meanwhile and is stopped
// with the window, outside the timing.
void BM_ReviewOpenToFirstPaint(benchmark::State& state) {
    BenchWindow& f = BenchWindow::shared();
    const GameRecord game = seeded_game();
    for (auto _ : state) {
        FirstPaint watch;
        auto* review = new ReviewWindow(f.main_window.get(), true, game, {});
        review->board()->installEventFilter(&watch);
        review->show();
        while (!watch.painted)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        delete review;
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReviewOpenToFirstPaint)->UseRealTime()->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared_window.reset();
    return 0;
}
