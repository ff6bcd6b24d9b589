// The lighting stream's timing and cost. Prints, as its last lines:
//   stream lateness p99 share of interval: X — 600 frames to a receiver on the loopback address while this
//     program keeps every core busy; the 99th percentile of (arrival − due time) / 100 ms, beside a plain
//     repeating 100 ms QTimer sending the same frames, and the drift of each after 600 frames.
//   stream frame cost share of interval: X — building and sending one frame of 100 cells × 50 pixels (15,000
//     channels, 30 universes) over sACN, / 100 ms, beside Art-Net's.
#include "output/framesource.h"
#include "output/frametransport.h"
#include "output/lightingstream.h"
#include "output/pixelframe.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 600;
constexpr double kIntervalNs = 100e6;
constexpr quint16 kPort = 47568;

// Arrival times of the first packet of each frame (each frame here is one universe: one packet).
struct Receiver {
    int fd = -1;
    std::vector<Clock::time_point> arrivals;
    std::thread thread;
    void start(int count) {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kPort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        timeval timeout{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        arrivals.clear();
        thread = std::thread([this, count] {
            char buffer[2048];
            while (static_cast<int>(arrivals.size()) < count && ::recv(fd, buffer, sizeof buffer, 0) > 0) {
                arrivals.push_back(Clock::now());
            }
        });
    }
    void finish() {
        thread.join();
        ::close(fd);
    }
};

struct Lateness {
    double p99 = 0;
    double driftMs = 0;
};

Lateness measure(const Receiver& r, Clock::time_point start) {
    std::vector<double> late;
    for (std::size_t k = 0; k < r.arrivals.size(); ++k) {
        const double ns = std::chrono::duration<double, std::nano>(r.arrivals[k] - start).count() - k * kIntervalNs;
        late.push_back(ns / kIntervalNs);
    }
    Lateness l;
    if (late.empty()) {
        return l;
    }
    l.driftMs = late.back() * 100;
    std::sort(late.begin(), late.end());
    l.p99 = late[static_cast<std::size_t>(0.99 * static_cast<double>(late.size() - 1))];
    return l;
}

PixelFrame smallFrame() {
    PixelFrame f;
    f.channels.assign(300, 128);
    return f;
}

OutputSettings loopback(LightingProtocol protocol) {
    OutputSettings s;
    s.protocol = protocol;
    s.host = QStringLiteral("127.0.0.1");
    s.port = kPort;
    s.universe = 1;
    return s;
}

std::vector<pid_t> startLoad() {
    std::vector<pid_t> children;
    const long cores = ::sysconf(_SC_NPROCESSORS_ONLN);
    for (long i = 0; i < cores; ++i) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            volatile unsigned long spin = 0;
            // Ends by itself after three minutes at most, if the parent is gone.
            const auto end = Clock::now() + std::chrono::minutes(3);
            while (Clock::now() < end) {
                for (int j = 0; j < 1000000; ++j) {
                    spin = spin + 1;
                }
            }
            ::_exit(0);
        }
        children.push_back(pid);
    }
    return children;
}

void stopLoad(const std::vector<pid_t>& children) {
    for (pid_t pid : children) {
        ::kill(pid, SIGTERM);
        ::waitpid(pid, nullptr, 0);
    }
}

Lateness streamLateness() {
    Receiver r;
    r.start(kFrames);
    auto source = std::make_shared<LiveFrame>();
    source->set(smallFrame());
    LightingStream stream(loopback(LightingProtocol::ArtNet), {}, source);
    stream.setFrameLimit(kFrames);
    QObject::connect(&stream, &LightingStream::stopped, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    const Clock::time_point start = Clock::now();
    stream.start();
    QCoreApplication::exec();
    r.finish();
    return measure(r, start);
}

Lateness timerLateness() {
    Receiver r;
    r.start(kFrames);
    auto transport = FrameTransport::make(loopback(LightingProtocol::ArtNet), {});
    const PixelFrame frame = smallFrame();
    QTimer timer;
    timer.setInterval(100);
    timer.setTimerType(Qt::PreciseTimer);
    int sent = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        transport->send(frame);
        if (++sent == kFrames) {
            timer.stop();
            QCoreApplication::quit();
        }
    });
    // Frame 0 at once, as the stream sends it; the timer's first tick is frame 1.
    const Clock::time_point start = Clock::now();
    transport->send(frame);
    ++sent;
    timer.start();
    QCoreApplication::exec();
    r.finish();
    return measure(r, start);
}

double frameCost(LightingProtocol protocol) {
    std::vector<CellLight> cells;
    for (int i = 0; i < 100; ++i) {
        cells.push_back(CellLight{i % 3 != 0, 0x102030 + i, PixelRange{i * 50, 50}});
    }
    auto transport = FrameTransport::make(loopback(protocol), QByteArray(16, '\x01'));
    // Nobody listens: the datagrams are sent and dropped, as they are by a controller that is busy.
    constexpr int kRounds = 2000;
    const auto start = Clock::now();
    for (int i = 0; i < kRounds; ++i) {
        cells[static_cast<std::size_t>(i % 100)].lit = !cells[static_cast<std::size_t>(i % 100)].lit;
        transport->send(pixelframes::build(cells, ColourOrder::Grb, 80));
    }
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kRounds;
    return ns / kIntervalNs;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const double sacnCost = frameCost(LightingProtocol::E131);
    const double artnetCost = frameCost(LightingProtocol::ArtNet);
    const std::vector<pid_t> load = startLoad();
    const Lateness stream = streamLateness();
    const Lateness timer = timerLateness();
    stopLoad(load);
    std::printf("peer (repeating 100 ms QTimer): lateness p99 share of interval %.4f, drift after %d frames %.1f ms\n",
                timer.p99, kFrames, timer.driftMs);
    std::printf("frame clock: drift after %d frames %.1f ms\n", kFrames, stream.driftMs);
    std::printf("stream lateness p99 share of interval: %.4f (goal <= 0.02; peer QTimer %.4f)\n", stream.p99,
                timer.p99);
    std::printf("stream frame cost share of interval: %.5f (goal <= 0.005; sACN, 30 universes; Art-Net %.5f)\n",
                sacnCost, artnetCost);
    return 0;
}
