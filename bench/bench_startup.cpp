// Start-up time: the application from process start to its first painted main window, as whole processes in the
// same run, against two peers: a bare Qt Widgets program that shows an empty main window, and a Qt main window
// with the same menu bar, toolbar and child-window area (which builds the same fonts and icons).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

std::string g_app = BRIGHTWAVE_APP;
std::string g_bare = BRIGHTWAVE_BARE;
std::string g_menus = BRIGHTWAVE_MENU_WINDOW;

double runOnce(const std::string& program) {
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not exit cleanly\n", program.c_str());
        std::exit(1);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_Start(benchmark::State& state, const std::string* program) {
    for (auto _ : state) {
        state.SetIterationTime(runOnce(*program));
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

BENCHMARK_CAPTURE(BM_Start, brightwave, &g_app)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_Start, bare_qt_window, &g_bare)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);
BENCHMARK_CAPTURE(BM_Start, qt_window_with_menus, &g_menus)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(15);

int main(int argc, char** argv) {
    setenv("BRIGHTWAVE_QUIT_WHEN_SHOWN", "1", 1);
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Interleaved pairs, so a drift of the machine's speed hits both alike.
    std::vector<double> app, bare, menus;
    runOnce(g_app);
    runOnce(g_bare);
    runOnce(g_menus);
    for (int i = 0; i < 21; ++i) {
        app.push_back(runOnce(g_app));
        bare.push_back(runOnce(g_bare));
        menus.push_back(runOnce(g_menus));
    }
    std::printf("median start-up: brightwave %.1f ms, bare Qt window %.1f ms, Qt window with menus %.1f ms\n",
                median(app) * 1e3, median(bare) * 1e3, median(menus) * 1e3);
    std::printf("startup ratio vs bare Qt window: %.3f\n", median(app) / median(bare));
    std::printf("startup ratio vs Qt window with menus: %.3f\n", median(app) / median(menus));
    return 0;
}
