#pragma once

#include "device/seriallink.h"

#include <QObject>
#include <QString>
#include <QTimer>

// The outcome of one scan for the controller.
struct ProbeResult {
    bool found = false;
    QString portName;
    // Why the port could not be opened; None when it opened.
    SerialLink::OpenError openError = SerialLink::OpenError::None;
    QString openErrorString;
    // The port failed after it opened: the device went away during the scan.
    bool lineLost = false;
};

// The three-second check for the sign's controller: opens the port, sends the probe byte and listens while
// fifteen ticks of 200 ms pass (three passes of the five circles); any byte back counts as the controller's
// answer. A port that cannot be opened gives a not-found result after the same three seconds. The port
// stays open after the result until release(), so that it is let go only once the result has been seen.
class ControllerProbe : public QObject {
    Q_OBJECT
public:
    static constexpr int tickInterval = 200;
    static constexpr int circleCount = 5;
    static constexpr int passesPerScan = 3;
    static constexpr char probeByte = '\xFE';

    explicit ControllerProbe(const QString& portName, QObject* parent = nullptr);

    // Starts a scan; nothing of an earlier scan carries over.
    void start();
    // Ends a running scan without a result and releases the port.
    void cancel();
    // Releases the port once the result has been shown.
    void release();

    bool isScanning() const { return scanning_; }
    const SerialLink& link() const { return link_; }

signals:
    // After each tick: the circle now lit, 0 to 4 from the left.
    void ticked(int litCircle);
    // On the fifteenth tick.
    void finished(const ProbeResult& result);

private:
    void onTick();

    SerialLink link_;
    QTimer timer_;
    int step_ = 0;
    int passes_ = 0;
    bool scanning_ = false;
    ProbeResult result_;
};
