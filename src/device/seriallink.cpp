#include "device/seriallink.h"

SerialLink::SerialLink(const QString& portName, QObject* parent)
    : QObject(parent), port_(this), portName_(systemPortName(portName)) {
    port_.setBaudRate(baudRate);
    port_.setParity(QSerialPort::NoParity);
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(inputBufferSize);
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = port_.readAll();
        if (!bytes.isEmpty()) {
            emit received(bytes);
        }
    });
    connect(&port_, &QSerialPort::errorOccurred, this, &SerialLink::onError);
}

SerialLink::~SerialLink() = default;

QString SerialLink::defaultPortName() {
    return systemPortName(QStringLiteral("COM1"));
}

bool SerialLink::open() {
    if (port_.isOpen()) {
        return true;
    }
    port_.setPortName(portName_);
    if (!port_.open(QIODevice::ReadWrite)) {
        openError_ = classify(port_.error());
        errorString_ = port_.errorString();
        port_.clearError();
        return false;
    }
    openError_ = OpenError::None;
    errorString_.clear();
    // Bytes the line held from before (a late answer to an earlier probe) are not part of this session.
    port_.clear(QSerialPort::Input);
    return true;
}

void SerialLink::close() {
    port_.close();
}

bool SerialLink::write(const QByteArray& bytes) {
    if (!port_.isOpen()) {
        errorString_ = tr("The serial port is not open");
        return false;
    }
    const bool written = port_.write(bytes) == bytes.size() && port_.flush();
    if (!written) {
        errorString_ = port_.errorString();
    }
    return written;
}

SerialLink::OpenError SerialLink::classify(QSerialPort::SerialPortError error) const {
    switch (error) {
    case QSerialPort::NoError:
        return OpenError::None;
    case QSerialPort::DeviceNotFoundError:
        return OpenError::NotFound;
    case QSerialPort::PermissionError:
        return permissionError(portName_);
    default:
        return OpenError::Other;
    }
}

void SerialLink::onError(QSerialPort::SerialPortError error) {
    // A vanished device (an adapter unplugged, the other end of a pseudo-terminal gone) keeps reporting
    // the same failure on every read; let it go instead of spinning.
    if (port_.isOpen() &&
        (error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::WriteError)) {
        errorString_ = port_.errorString();
        port_.close();
        emit lost();
    }
}
