// One frame of the sign player at 1920 × 1080 (a 100-cell, 50-entry project), drawn from the cells at that size,
// against the 100 ms between two frames. The peer draws the design at its own size and scales the picture up, as a
// player showing a screenshot of the design would.
#include <benchmark/benchmark.h>

#include "bench_project.h"
#include "output/signplayer.h"
#include "render/framerenderer.h"

#include <QGuiApplication>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

namespace {

constexpr double kIntervalSeconds = 0.1;

Project* g_project = nullptr;

SignPlacement fullHd() {
    SignPlacement placement;
    placement.rect = QRect(0, 0, 1920, 1080);
    return placement;
}

// The peer: the design at its own size, then scaled to the sign's.
QImage scaledScreenshot(render::ScriptFrames& frames, qint64 k) {
    return frames.frame(static_cast<int>(k % frames.frameCount()))
        .scaled(1920, 1080, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void BM_PlayerFrame(benchmark::State& state) {
    SignPlayer player(*g_project, fullHd());
    qint64 k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.drawFrame(k++));
    }
}

void BM_ScaledScreenshot(benchmark::State& state) {
    render::ScriptFrames frames(*g_project, render::FrameStyle::sign());
    qint64 k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(scaledScreenshot(frames, k++));
    }
}

// Median of single frames, each a new entry, so that one slow frame of a busy machine does not set the figure.
double medianFrame(const std::function<void(qint64)>& draw) {
    std::vector<double> seconds;
    for (qint64 k = 0; k < 301; ++k) {
        const auto start = std::chrono::steady_clock::now();
        draw(k);
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

} // namespace

BENCHMARK(BM_PlayerFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScaledScreenshot)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    Project project;
    openPlayerProject(project);
    g_project = &project;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    SignPlayer player(project, fullHd());
    const double frame = medianFrame([&](qint64 k) { benchmark::DoNotOptimize(player.drawFrame(k)); });
    render::ScriptFrames frames(project, render::FrameStyle::sign());
    const double peer = medianFrame([&](qint64 k) { benchmark::DoNotOptimize(scaledScreenshot(frames, k)); });
    std::printf("median 1920 x 1080 frame: %.2f ms drawn from the cells, %.2f ms drawn small and scaled up\n",
                frame * 1e3, peer * 1e3);
    std::printf("player frame cost share of interval: %.4f (peer, the design drawn at its size and scaled up: %.4f)\n",
                frame / kIntervalSeconds, peer / kIntervalSeconds);
    return 0;
}
