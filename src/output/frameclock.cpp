#include "output/frameclock.h"

#include <algorithm>
#include <cerrno>
#include <ctime>

#ifdef Q_OS_LINUX
#include <sched.h>
#include <sys/prctl.h>
#include <unistd.h>
#endif

namespace {

// Above every ordinary program and below the kernel's own real-time threads (interrupts run at 50).
constexpr int kRealTimePriority = 20;

void sleepUntil(qint64 ns) {
    timespec due{};
    due.tv_sec = static_cast<time_t>(ns / 1000000000);
    due.tv_nsec = static_cast<long>(ns % 1000000000);
    // Absolute: a sleep cut short by a signal goes on to the same time.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &due, nullptr) == EINTR) {
    }
}

} // namespace

FrameClock::FrameClock(int intervalMs, QObject* parent)
    : QObject(parent), intervalNs_(static_cast<qint64>(intervalMs) * 1000000), timer_(this) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameClock::fire);
}

FrameClock::~FrameClock() {
    stop();
}

qint64 FrameClock::nowNs() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void FrameClock::start() {
    if (running_) {
        return;
    }
    raisePriority();
    running_ = true;
    startNs_ = nowNs();
    next_ = 0;
    fire();
}

void FrameClock::stop() {
    if (!running_) {
        return;
    }
    running_ = false;
    timer_.stop();
    restorePriority();
}

void FrameClock::raisePriority() {
#ifdef Q_OS_LINUX
    // The calling thread only (a thread id, not the process's); programs it starts do not inherit the priority.
    thread_ = ::gettid();
    savedPolicy_ = ::sched_getscheduler(thread_);
    sched_param saved{};
    ::sched_getparam(thread_, &saved);
    savedPriority_ = saved.sched_priority;
    const sched_param raised{std::min(kRealTimePriority, ::sched_get_priority_max(SCHED_FIFO))};
    realTime_ = savedPolicy_ != SCHED_FIFO && savedPolicy_ != SCHED_RR &&
                ::sched_setscheduler(thread_, SCHED_FIFO | SCHED_RESET_ON_FORK, &raised) == 0;
    // Sleeps end on time rather than up to the default 50 µs late, with or without real-time scheduling.
    savedSlack_ = ::prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    ::prctl(PR_SET_TIMERSLACK, 1, 0, 0, 0);
#endif
}

void FrameClock::restorePriority() {
#ifdef Q_OS_LINUX
    if (realTime_) {
        const sched_param saved{savedPriority_};
        ::sched_setscheduler(thread_, savedPolicy_, &saved);
    }
    // The timer slack is the calling thread's own: put back by the thread that took it.
    if (savedSlack_ > 0 && ::gettid() == thread_) {
        ::prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(savedSlack_), 0, 0, 0);
    }
#endif
}

void FrameClock::armFor(qint64 frame) {
    next_ = frame;
    const qint64 wake = dueNs(frame) - kLeadNs - elapsedNs();
    timer_.start(static_cast<int>(std::max<qint64>(0, wake / 1000000)));
}

void FrameClock::fire() {
    if (!running_) {
        return;
    }
    const qint64 now = elapsedNs();
    if (now < dueNs(next_) - 2 * kLeadNs) {
        // Woken far ahead (the timer's milliseconds): wait again.
        armFor(next_);
        return;
    }
    qint64 frame = next_;
    if (now - dueNs(frame) >= intervalNs_) {
        frame = now / intervalNs_;
    }
    emit frameComing(frame);
    if (!running_) {
        return;
    }
    sleepUntil(startNs_ + dueNs(frame));
    emit frameDue(frame);
    if (running_) {
        armFor(frame + 1);
    }
}
