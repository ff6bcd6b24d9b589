// The sign player's clock on a busy machine: 600 frames of a 100-cell, 50-entry project at 1920 × 1080 on a real X
// server (Xvfb, started here unless DISPLAY names one), while a process of busy threads (one per core) runs beside
// it (BRIGHTWAVE_BENCH_LOAD_THREADS sets another number). Each frame's lateness is the time it was on the screen less
// the time it was due; the figure is their 99th percentile over the 100 ms interval. The peer is a plain repeating 100
// ms QTimer driving the same drawing into the same window; the drift is how far the last of the 600 frames came after
// its due time.
#include "output/playerwindow.h"
#include "output/signplayer.h"
#include "player_project.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// BRIGHTWAVE_BENCH_FRAMES shortens a trial run; the figure is over 600.
const int kFrames = qEnvironmentVariableIsSet("BRIGHTWAVE_BENCH_FRAMES")
                        ? qEnvironmentVariableIntValue("BRIGHTWAVE_BENCH_FRAMES")
                        : 600;
constexpr double kIntervalNs = 100e6;

struct Lateness {
    double p99 = 0;
    // The 99th percentile of how far a frame came from its due time either way: a timer that runs early is off too.
    double p99OffMs = 0;
    double driftMs = 0;
};

Lateness summarise(std::vector<qint64> lateNs) {
    Lateness result;
    result.driftMs = static_cast<double>(lateNs.back()) / 1e6;
    std::vector<qint64> off;
    for (qint64 ns : lateNs) {
        off.push_back(std::abs(ns));
    }
    std::sort(off.begin(), off.end());
    result.p99OffMs = static_cast<double>(off[(off.size() * 99 + 99) / 100 - 1]) / 1e6;
    std::sort(lateNs.begin(), lateNs.end());
    result.p99 = static_cast<double>(lateNs[(lateNs.size() * 99 + 99) / 100 - 1]) / kIntervalNs;
    return result;
}

SignPlacement fullHd() {
    SignPlacement placement;
    placement.rect = QRect(0, 0, 1920, 1080);
    return placement;
}

Lateness runPlayer(const Project& project) {
    std::vector<qint64> late;
    SignPlayer player(project, fullHd());
    QObject::connect(&player, &SignPlayer::frameShown, [&](qint64 k, qint64 lateNs) {
        late.push_back(lateNs);
        if (k + 1 >= kFrames) {
            QCoreApplication::quit();
        }
    });
    if (!player.start()) {
        std::fprintf(stderr, "the player could not start: %s\n", qPrintable(player.problem()));
        std::exit(1);
    }
    QGuiApplication::exec();
    return summarise(late);
}

// The peer: frame k is due k + 1 intervals after the timer started; each timeout draws and shows the next.
Lateness runRepeatingTimer(const Project& project) {
    std::vector<qint64> late;
    SignPlayer drawing(project, fullHd());
    QScreen* screen = QGuiApplication::primaryScreen();
    PlayerWindow window(screen);
    window.place(screen, fullHd().rect);
    window.showFrame(drawing.drawFrame(0));
    window.show();
    QTimer timer;
    timer.setInterval(100);
    QElapsedTimer clock;
    qint64 k = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        window.showFrame(drawing.drawFrame(k));
        late.push_back(clock.nsecsElapsed() - static_cast<qint64>((k + 1) * kIntervalNs));
        if (++k >= kFrames) {
            QCoreApplication::quit();
        }
    });
    clock.start();
    timer.start();
    QGuiApplication::exec();
    return summarise(late);
}

// The other process's busy threads: one per core, or BRIGHTWAVE_BENCH_LOAD_THREADS.
unsigned loadThreads() {
    const int asked = qEnvironmentVariableIntValue("BRIGHTWAVE_BENCH_LOAD_THREADS");
    return asked > 0 ? static_cast<unsigned>(asked) : std::max(1u, std::thread::hardware_concurrency());
}

// The other process: busy threads until it is killed.
pid_t startLoad() {
    const pid_t pid = fork();
    if (pid == 0) {
        std::vector<std::thread> threads;
        for (unsigned i = 0, n = loadThreads(); i < n; ++i) {
            threads.emplace_back([] {
                volatile unsigned long spin = 0;
                for (;;) {
                    spin = spin + 1;
                }
            });
        }
        for (std::thread& t : threads) {
            t.join();
        }
        _exit(0);
    }
    return pid;
}

// Xvfb on a display it chooses, with a 1920 × 1080 screen; its display number.
std::string startXvfb(QProcess& xvfb) {
    xvfb.start(QStringLiteral("Xvfb"),
               {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("1920x1080x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!xvfb.waitForStarted()) {
        return {};
    }
    QString display;
    for (int i = 0; i < 100 && !display.endsWith(u'\n'); ++i) {
        xvfb.waitForReadyRead(100);
        display += QString::fromLatin1(xvfb.readAllStandardOutput());
    }
    return display.trimmed().toStdString();
}

} // namespace

int main(int, char** argv) {
    QProcess xvfb;
    if (!std::getenv("DISPLAY")) {
        const std::string display = startXvfb(xvfb);
        if (display.empty()) {
            std::fprintf(stderr, "Xvfb did not start (scripts/install-deps.sh installs it)\n");
            return 1;
        }
        setenv("DISPLAY", (":" + display).c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const pid_t load = startLoad();
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    Project project;
    openPlayerProject(project);

    const Lateness player = runPlayer(project);
    const Lateness peer = runRepeatingTimer(project);
    kill(load, SIGKILL);
    waitpid(load, nullptr, 0);

    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    std::printf("over %d frames at 1920 x 1080 beside %u busy threads: p99 of |shown - due| %.2f ms, peer %.2f ms\n",
                kFrames, loadThreads(), player.p99OffMs, peer.p99OffMs);
    std::printf("player lateness p99 share of interval: %.4f (peer, a repeating 100 ms QTimer: %.4f; drift after %d "
                "frames: %.2f ms, peer %.2f ms)\n",
                player.p99, peer.p99, kFrames, player.driftMs, peer.driftMs);
    return 0;
}
