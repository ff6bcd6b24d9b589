// One playback tick over the largest project (101 cells, entries of 101 characters) with the repaint of the
// design surface it causes, against the 100 ms interval between two ticks.
#include <benchmark/benchmark.h>

#include "core/twips.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCells = 101;
constexpr double kIntervalSeconds = 0.1;

Forms* g_forms = nullptr;

// A project as the wizard lays it out: ten cells to a row, each lit in its own colour, and two entries that
// switch every cell at each tick, so every tick repaints every cell.
void setUpProject(Forms& forms) {
    forms.frmmain->load();
    forms.frmmain->mainWindow()->resize(1280, 1024);
    forms.frmmain->mainWindow()->show();
    forms.frmnew->tongsoport = kCells;
    for (int i = 0; i < kCells; ++i) {
        DesignObject* cell = forms.frmwork->lbobject(i);
        cell->setCaption(QString(QChar(u'A' + i % 26)));
        cell->setLeft(static_cast<float>(375 * (i % 10)));
        cell->setTop(static_cast<float>(1215 * (i / 10)));
        cell->setForeColor(units::rgb(255, (i * 37) % 256, (i * 91) % 256));
        cell->setVisible(true);
    }
    forms.frmwork->Show();
    forms.frmwork->Move(3800, 0, 11500, 10000);
    forms.frmtool->Show();
    forms.frmtool->Move(0, 0, -1, 10000);
    forms.frmmain->chophepmenu();
    QString odd, even;
    for (int i = 0; i < kCells; ++i) {
        odd += i % 2 ? u'1' : u'0';
        even += i % 2 ? u'0' : u'1';
    }
    forms.frmtool->List1->addItems({odd, even});
    forms.frmtool->Command4_Click();
    // Ticks are driven by hand here.
    forms.frmtool->Command5_Click();
    QApplication::processEvents();
}

void tickAndRepaint() {
    g_forms->frmtool->Timer1_Timer();
    g_forms->frmwork->window()->repaint();
}

void BM_TickWithRepaint(benchmark::State& state) {
    for (auto _ : state) {
        tickAndRepaint();
    }
}

// The two parts apart: the tick's own work, its paint left pending, and a repaint with nothing changed.
void BM_TickWithoutPaint(benchmark::State& state) {
    for (auto _ : state) {
        g_forms->frmtool->Timer1_Timer();
    }
    g_forms->frmwork->window()->repaint();
}

void BM_RepaintUnchanged(benchmark::State& state) {
    for (auto _ : state) {
        g_forms->frmwork->window()->repaint();
    }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

BENCHMARK(BM_TickWithRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickWithoutPaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintUnchanged)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    Forms forms;
    g_forms = &forms;
    setUpProject(forms);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // Median of many single ticks, so that one slow tick of a busy machine does not set the figure.
    std::vector<double> seconds;
    for (int i = 0; i < 2001; ++i) {
        const auto start = std::chrono::steady_clock::now();
        tickAndRepaint();
        seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    const double tick = median(seconds);
    std::printf("median tick with repaint: %.1f us over %d cells\n", tick * 1e6, kCells);
    std::printf("tick share of interval: %.4f\n", tick / kIntervalSeconds);
    return 0;
}
