#pragma once

#include <QObject>
#include <QTimer>

// The lighting clock: frame k is due at start + k × interval on the monotonic clock, so that lateness of one
// frame never delays the next (a repeating timer's intervals add up their lateness). A frame more than a whole
// interval late (the computer was suspended) is skipped rather than sent in a burst.
//
// An event loop's timer wakes a thread a millisecond or more after its time, later still on a busy computer.
// So the clock wakes a little ahead of each frame, asks for the frame to be built then (frameComing), sleeps
// on the monotonic clock to the exact due time and only then says the frame is due (frameDue): the frame goes
// out at once. While it runs, the clock's thread asks for real-time scheduling, so that busy programs on the
// computer do not keep it waiting; where that is not permitted (a user without the right to it) the thread
// keeps its normal priority, and frames can be a few milliseconds late while the computer is busy.
class FrameClock : public QObject {
    Q_OBJECT
public:
    // How long before its due time a frame is built.
    static constexpr qint64 kLeadNs = 2000000;

    explicit FrameClock(int intervalMs, QObject* parent = nullptr);
    ~FrameClock() override;

    // Frame 0 at once, then one every interval. Called on the thread the frames are sent from.
    void start();
    void stop();
    bool isRunning() const { return running_; }
    // Whether the thread got real-time scheduling for this run (or the last one, once stopped).
    bool isRealTime() const { return realTime_; }

    // The monotonic clock now, in nanoseconds (CLOCK_MONOTONIC, as std::chrono::steady_clock).
    static qint64 nowNs();
    // When frame 0 was due, on that clock.
    qint64 startNs() const { return startNs_; }
    // Nanoseconds from start to now, and to frame k's due time.
    qint64 elapsedNs() const { return nowNs() - startNs_; }
    qint64 dueNs(qint64 frame) const { return frame * intervalNs_; }

signals:
    // Frame k is due in at most kLeadNs: the time to build it.
    void frameComing(qint64 frame);
    // Frame k is due now.
    void frameDue(qint64 frame);

private:
    void armFor(qint64 frame);
    void fire();
    void raisePriority();
    void restorePriority();

    qint64 intervalNs_;
    QTimer timer_;
    qint64 startNs_ = 0;
    qint64 next_ = 0;
    bool running_ = false;
    bool realTime_ = false;
    // The thread's scheduling before start, put back at stop.
    int savedPolicy_ = 0;
    int savedPriority_ = 0;
    long savedSlack_ = -1;
    int thread_ = 0;
};
