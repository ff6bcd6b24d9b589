#include "output/frameclock.h"

#include <algorithm>

FrameClock::FrameClock(int intervalMs, QObject* parent)
    : QObject(parent), intervalNs_(static_cast<qint64>(intervalMs) * 1000000), timer_(this) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &FrameClock::fire);
}

void FrameClock::start() {
    running_ = true;
    started_.start();
    next_ = 0;
    fire();
}

void FrameClock::stop() {
    running_ = false;
    timer_.stop();
}

void FrameClock::armFor(qint64 frame) {
    next_ = frame;
    const qint64 remaining = dueNs(frame) - elapsedNs();
    // Rounded up: a timer fires at its time or after it, never before the frame is due.
    timer_.start(static_cast<int>(std::max<qint64>(0, (remaining + 999999) / 1000000)));
}

void FrameClock::fire() {
    if (!running_) {
        return;
    }
    const qint64 now = elapsedNs();
    if (now < dueNs(next_)) {
        armFor(next_);
        return;
    }
    qint64 frame = next_;
    if (now - dueNs(frame) >= intervalNs_) {
        frame = now / intervalNs_;
    }
    armFor(frame + 1);
    emit frameDue(frame);
}
