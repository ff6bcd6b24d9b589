// The sign player's clock on a busy machine: 600 frames of a 100-cell, 50-entry project at 1920 × 1080 on a real X
// server (Xvfb, started here unless DISPLAY names one), while a process of busy threads (one per core) runs beside
// it (BRIGHTWAVE_BENCH_LOAD_THREADS sets another number). Each frame's lateness is the time it was on the screen less
// the time it was due; the figure is their 99th percentile over the 100 ms interval. The peer is a plain repeating 100
// ms QTimer driving the same drawing into the same window; the drift is how far the last of the 600 frames came after
// its due time.
//
// "Shown" is measured twice, for the player and the peer alike: when our process has handed the frame to the display
// server (the backing store's flush has returned: the request is on the wire), and when the server has confirmed it
// (a round trip after the flush: the server answers requests in order, so its reply comes after it has put the frame
// into the screen's pixels). The figure is the first, what the program controls; the second is printed beside it.
#include "bench_project.h"
#include "output/playerwindow.h"
#include "output/signplayer.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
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
#include <xcb/xcb.h>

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

// Nanoseconds until the X server has answered everything sent before: a round trip on Qt's own connection.
qint64 serverConfirmationNs() {
    QElapsedTimer timer;
    timer.start();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    return timer.nsecsElapsed();
}

struct Run {
    Lateness handed;
    Lateness confirmed;
};

SignPlacement fullHd() {
    SignPlacement placement;
    placement.rect = QRect(0, 0, 1920, 1080);
    return placement;
}

Run runPlayer(const Project& project, bool realTime) {
    std::vector<qint64> late;
    std::vector<qint64> confirmed;
    SignPlayer player(project, fullHd());
    player.setRealTimeWanted(realTime);
    QObject::connect(&player, &SignPlayer::frameShown, [&](qint64 k, qint64 lateNs) {
        late.push_back(lateNs);
        confirmed.push_back(lateNs + serverConfirmationNs());
        if (k + 1 >= kFrames) {
            QCoreApplication::quit();
        }
    });
    if (!player.start()) {
        std::fprintf(stderr, "the player could not start: %s\n", qPrintable(player.problem()));
        std::exit(1);
    }
    QGuiApplication::exec();
    return {summarise(late), summarise(confirmed)};
}

// The peer: frame k is due k + 1 intervals after the timer started; each timeout draws and shows the next.
Run runRepeatingTimer(const Project& project) {
    std::vector<qint64> late;
    std::vector<qint64> confirmed;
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
        confirmed.push_back(late.back() + serverConfirmationNs());
        if (++k >= kFrames) {
            QCoreApplication::quit();
        }
    });
    clock.start();
    timer.start();
    QGuiApplication::exec();
    return {summarise(late), summarise(confirmed)};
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

    // The player as the command line runs it (its thread at real-time priority where permitted), then as the design
    // window runs it (normal priority), then the peer.
    const Run player = runPlayer(project, true);
    const Run designWindow = runPlayer(project, false);
    const Run peer = runRepeatingTimer(project);
    kill(load, SIGKILL);
    waitpid(load, nullptr, 0);

    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    std::printf("over %d frames at 1920 x 1080 beside %u busy threads: p99 of |handed to the X server - due| %.2f ms, "
                "peer %.2f ms\n",
                kFrames, loadThreads(), player.handed.p99OffMs, peer.handed.p99OffMs);
    std::printf("confirmed by the X server: player lateness p99 share of interval %.4f (drift %.2f ms), peer %.4f "
                "(drift %.2f ms)\n",
                player.confirmed.p99, player.confirmed.driftMs, peer.confirmed.p99, peer.confirmed.driftMs);
    std::printf("the design window's player (normal priority): handed %.4f (drift %.2f ms), confirmed %.4f\n",
                designWindow.handed.p99, designWindow.handed.driftMs, designWindow.confirmed.p99);
    std::printf("player lateness p99 share of interval: %.4f (peer, a repeating 100 ms QTimer: %.4f; drift after %d "
                "frames: %.2f ms, peer %.2f ms; handed to the X server)\n",
                player.handed.p99, peer.handed.p99, kFrames, player.handed.driftMs, peer.handed.driftMs);
    return 0;
}
