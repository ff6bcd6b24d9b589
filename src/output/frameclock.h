#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

// The lighting clock: frame k is due at start + k × interval on the monotonic clock, so that lateness of one
// frame never delays the next (a repeating timer's intervals add up their lateness). A frame more than a whole
// interval late (the computer was suspended) is skipped rather than sent in a burst.
class FrameClock : public QObject {
    Q_OBJECT
public:
    explicit FrameClock(int intervalMs, QObject* parent = nullptr);

    // Frame 0 at once, then one every interval.
    void start();
    void stop();
    bool isRunning() const { return running_; }

    // Nanoseconds from start to now, and to frame k's due time.
    qint64 elapsedNs() const { return started_.nsecsElapsed(); }
    qint64 dueNs(qint64 frame) const { return frame * intervalNs_; }

signals:
    void frameDue(qint64 frame);

private:
    void armFor(qint64 frame);
    void fire();

    qint64 intervalNs_;
    QTimer timer_;
    QElapsedTimer started_;
    qint64 next_ = 0;
    bool running_ = false;
};
