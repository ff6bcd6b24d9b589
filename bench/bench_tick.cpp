// One playback tick over the largest project (101 cells, entries of 101 characters) with the repaint of the
// design surface it causes, against the 100 ms interval between two ticks: once with entries that switch every
// cell at each tick, once with entries that differ in one cell.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "project/player.h"
#include "project/project.h"
#include "ui/designsurface.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCells = Project::kCells;
constexpr double kIntervalSeconds = 0.1;

MainWindow* g_window = nullptr;

// A project as the wizard lays it out: ten cells to a row, each lit in its own colour.
void setUpProject(MainWindow& window) {
    window.resize(1280, 1024);
    window.show();
    const ProjectContents contents = benchCells(kCells);
    window.project().open(QStringLiteral("/nowhere/bench.led"), QStringLiteral("/nowhere/bench.crp"), contents);
    window.player().go();
    // Ticks are driven by hand here.
    window.player().pause();
    QApplication::processEvents();
}

// Entries that switch every cell at each tick, or only the first.
void useEntries(bool everyCell) {
    QString odd, even;
    for (int i = 0; i < kCells; ++i) {
        odd += i % 2 ? u'1' : u'0';
        even += everyCell ? (i % 2 ? u'0' : u'1') : (i == 0 ? u'1' : odd.back());
    }
    g_window->project().setEntries({odd, even});
    g_window->player().setPosition(0);
}

// The tick and the paints it leaves pending, flushed as the event loop does before the next tick.
void tickAndRepaint() {
    g_window->player().tick();
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

void BM_TickEveryCellChanges(benchmark::State& state) {
    useEntries(true);
    for (auto _ : state) {
        tickAndRepaint();
    }
}

void BM_TickOneCellChanges(benchmark::State& state) {
    useEntries(false);
    for (auto _ : state) {
        tickAndRepaint();
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Median of many single ticks, so that one slow tick of a busy machine does not set the figure.
double medianTick(bool everyCell) {
    useEntries(everyCell);
    std::vector<double> seconds;
    for (int i = 0; i < 2001; ++i) {
        const auto start = std::chrono::steady_clock::now();
        tickAndRepaint();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return median(seconds);
}

} // namespace

BENCHMARK(BM_TickEveryCellChanges)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickOneCellChanges)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    MainWindow window;
    g_window = &window;
    setUpProject(window);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    const double every = medianTick(true);
    const double one = medianTick(false);
    std::printf("median tick with repaint: %.1f us every cell, %.1f us one cell, over %d cells\n", every * 1e6,
                one * 1e6, kCells);
    std::printf("tick share of interval, every cell changes: %.4f\n", every / kIntervalSeconds);
    std::printf("tick share of interval, one cell changes: %.5f\n", one / kIntervalSeconds);
    return 0;
}
