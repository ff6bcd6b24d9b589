#include "device/controllerprobe.h"

ControllerProbe::ControllerProbe(const QString& portName, QObject* parent)
    : QObject(parent), link_(portName, this), timer_(this) {
    timer_.setObjectName(QStringLiteral("Timer1"));
    timer_.setInterval(tickInterval);
    connect(&timer_, &QTimer::timeout, this, &ControllerProbe::onTick);
    connect(&link_, &SerialLink::received, this, [this] {
        if (scanning_) {
            result_.found = true;
        }
    });
    connect(&link_, &SerialLink::lost, this, [this] {
        if (scanning_) {
            result_.lineLost = true;
        }
    });
}

void ControllerProbe::start() {
    step_ = 0;
    passes_ = 0;
    result_ = ProbeResult{};
    result_.portName = link_.portName();
    scanning_ = true;
    timer_.start();
    if (link_.open()) {
        link_.write(QByteArray(1, probeByte));
    } else {
        result_.openError = link_.openError();
        result_.openErrorString = link_.errorString();
    }
}

void ControllerProbe::cancel() {
    timer_.stop();
    scanning_ = false;
    link_.close();
}

void ControllerProbe::release() {
    link_.close();
}

void ControllerProbe::onTick() {
    const int lit = step_;
    if (++step_ == circleCount) {
        step_ = 0;
        ++passes_;
    }
    emit ticked(lit);
    if (passes_ == passesPerScan) {
        timer_.stop();
        scanning_ = false;
        emit finished(result_);
    }
}
