// The lighting stream's timing and cost. Prints, as its last lines:
//   stream lateness p99 share of interval: X — 600 frames to a receiver on the loopback address while this
//     program keeps every core busy (one spinning process a core); the 99th percentile of (arrival − due time)
//     / 100 ms, beside a repeating 100 ms QTimer sending the same frames from the same thread, and the drift
//     of each after 600 frames. Arrival is when the receiving socket took the datagram (the kernel's stamp);
//     each frame carries its number, so that a lost frame cannot shift the others' due times. The frame clock
//     asks for real-time scheduling: the line before says whether it got it (run as a user without the right
//     to it, it measures the fallback).
//   stream frame cost share of interval: X — building and sending one frame of 100 cells × 50 pixels (15,000
//     channels, 30 universes) over sACN, / 100 ms, beside Art-Net's.
#include "output/frameclock.h"
#include "output/framesource.h"
#include "output/frametransport.h"
#include "output/lightingstream.h"
#include "output/pixelframe.h"

#include <QCoreApplication>
#include <QTimer>
#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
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
// The frames go as Art-Net: the values start after its 18-byte header.
constexpr int kFrameNumberAt = 18;

// Arrival times of each frame's packet (each frame here is one universe: one packet), as the kernel stamped
// them when the datagram reached the socket: a receiver thread the load keeps waiting must not count as
// lateness of the sender. The stamps are on the realtime clock; they are moved onto the monotonic clock by
// the two clocks' offset, taken before and after and interpolated, so that a clock adjustment meanwhile does
// not show as drift.
struct Receiver {
    int fd = -1;
    // Frame number and arrival of each datagram.
    std::vector<std::pair<int, std::int64_t>> realtimeNs;
    std::thread thread;
    std::int64_t offsetBeforeNs = 0;
    std::int64_t offsetAfterNs = 0;

    static std::int64_t nsOf(clockid_t clock) {
        timespec t{};
        ::clock_gettime(clock, &t);
        return static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
    }
    static std::int64_t realtimeMinusMonotonicNs() { return nsOf(CLOCK_REALTIME) - nsOf(CLOCK_MONOTONIC); }

    void start(int count) {
        fd = ::socket(AF_INET, SOCK_DGRAM, 0);
        const int on = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        // Room for every frame of the run, should the receiver thread be kept from reading for a while.
        const int buffer = 8 << 20;
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(kPort);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            std::perror("bench_stream: bind");
            std::exit(1);
        }
        timeval timeout{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
        realtimeNs.clear();
        offsetBeforeNs = realtimeMinusMonotonicNs();
        thread = std::thread([this, count] {
            char data[2048];
            alignas(cmsghdr) char control[CMSG_SPACE(sizeof(timespec))];
            while (static_cast<int>(realtimeNs.size()) < count) {
                iovec io{data, sizeof data};
                msghdr m{};
                m.msg_iov = &io;
                m.msg_iovlen = 1;
                m.msg_control = control;
                m.msg_controllen = sizeof control;
                const ssize_t size = ::recvmsg(fd, &m, 0);
                if (size <= 0) {
                    break;
                }
                if (size < kFrameNumberAt + 2) {
                    continue;
                }
                const int k = (static_cast<std::uint8_t>(data[kFrameNumberAt]) << 8) |
                              static_cast<std::uint8_t>(data[kFrameNumberAt + 1]);
                for (cmsghdr* c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c)) {
                    if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMPNS) {
                        timespec t{};
                        std::memcpy(&t, CMSG_DATA(c), sizeof t);
                        realtimeNs.emplace_back(k, static_cast<std::int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec);
                    }
                }
            }
        });
    }
    void finish() {
        thread.join();
        offsetAfterNs = realtimeMinusMonotonicNs();
        ::close(fd);
    }
    // Frame number and arrival on the monotonic clock, in nanoseconds since its epoch.
    std::vector<std::pair<int, std::int64_t>> arrivals() const {
        std::vector<std::pair<int, std::int64_t>> out;
        const double n = static_cast<double>(std::max<std::size_t>(realtimeNs.size(), 2) - 1);
        for (std::size_t i = 0; i < realtimeNs.size(); ++i) {
            const double share = static_cast<double>(i) / n;
            const auto offset = static_cast<std::int64_t>(static_cast<double>(offsetBeforeNs) * (1 - share) +
                                                          static_cast<double>(offsetAfterNs) * share);
            out.emplace_back(realtimeNs[i].first, realtimeNs[i].second - offset);
        }
        return out;
    }
};

struct Lateness {
    double p99 = 0;
    double driftMs = 0;
    std::size_t frames = 0;
    bool realTime = false;
};

// Frame k is due at start + k × 100 ms; start in nanoseconds on the monotonic clock.
Lateness measure(const Receiver& r, std::int64_t startNs) {
    std::vector<double> late;
    Lateness l;
    for (const auto& [k, arrival] : r.arrivals()) {
        const double ns = static_cast<double>(arrival - startNs) - static_cast<double>(k) * kIntervalNs;
        late.push_back(ns / kIntervalNs);
        if (k == kFrames - 1) {
            l.driftMs = ns / 1e6;
        }
    }
    l.frames = late.size();
    if (late.empty()) {
        return l;
    }
    std::sort(late.begin(), late.end());
    l.p99 = late[static_cast<std::size_t>(0.99 * static_cast<double>(late.size() - 1))];
    return l;
}

// One universe of 100 pixels; its first two channels carry the frame's number, for the receiver.
PixelFrame numberedFrame(qint64 k) {
    PixelFrame f;
    f.channels.assign(300, 128);
    f.channels[0] = static_cast<std::uint8_t>(k >> 8);
    f.channels[1] = static_cast<std::uint8_t>(k);
    return f;
}

class NumberedFrames : public FrameSource {
public:
    PixelFrame frame(qint64 k) override { return numberedFrame(k); }
};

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
    auto source = std::make_shared<NumberedFrames>();
    LightingStream stream(loopback(LightingProtocol::ArtNet), {}, source);
    stream.setFrameLimit(kFrames);
    QObject::connect(&stream, &LightingStream::stopped, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    stream.start();
    QCoreApplication::exec();
    r.finish();
    Lateness l = measure(r, stream.clock().startNs());
    l.realTime = stream.clock().isRealTime();
    return l;
}

Lateness timerLateness() {
    Receiver r;
    r.start(kFrames);
    auto transport = FrameTransport::make(loopback(LightingProtocol::ArtNet), {});
    QTimer timer;
    timer.setInterval(100);
    timer.setTimerType(Qt::PreciseTimer);
    int sent = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        transport->send(numberedFrame(sent));
        if (++sent == kFrames) {
            timer.stop();
            QCoreApplication::quit();
        }
    });
    // Frame 0 at once, as the stream sends it; the timer's first tick is frame 1.
    const qint64 start = FrameClock::nowNs();
    transport->send(numberedFrame(sent));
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
    std::printf("load: %ld busy processes; arrival times as the receiving socket stamped them\n",
                static_cast<long>(load.size()));
    std::printf("peer (repeating 100 ms QTimer): %zu of %d frames, lateness p99 share of interval %.4f, drift after "
                "%d frames %.1f ms\n",
                timer.frames, kFrames, timer.p99, kFrames, timer.driftMs);
    std::printf("frame clock (%s): %zu of %d frames, drift after %d frames %.1f ms\n",
                stream.realTime ? "real-time scheduling" : "normal priority: no right to real-time scheduling",
                stream.frames, kFrames, kFrames, stream.driftMs);
    std::printf("stream lateness p99 share of interval: %.4f (goal <= 0.02; peer QTimer %.4f)\n", stream.p99,
                timer.p99);
    std::printf("stream frame cost share of interval: %.5f (goal <= 0.005; sACN, 30 universes; Art-Net %.5f)\n",
                sacnCost, artnetCost);
    return 0;
}
