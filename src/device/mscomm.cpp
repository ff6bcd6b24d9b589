#include "device/mscomm.h"

#include "core/runtimeerror.h"

#include <QRegularExpression>

MSComm::MSComm(QObject* parent) : QObject(parent), portName_(systemPortName(QStringLiteral("COM1"))) {
    port_.setBaudRate(QSerialPort::Baud9600);
    port_.setParity(QSerialPort::NoParity);
    port_.setDataBits(QSerialPort::Data8);
    port_.setStopBits(QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    port_.setReadBufferSize(InBufferSize());
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = port_.readAll();
        if (!bytes.isEmpty()) {
            emit received(bytes);
        }
    });
    connect(&port_, &QSerialPort::errorOccurred, this, &MSComm::onError);
}

MSComm::~MSComm() = default;

QString MSComm::systemPortName(const QString& typed) {
    const QString name = typed.trimmed();
#ifdef Q_OS_WIN
    return name;
#else
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    return m.hasMatch() ? QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1) : name;
#endif
}

void MSComm::setPortName(const QString& typed) {
    portName_ = systemPortName(typed);
}

void MSComm::setPortOpen(bool open) {
    if (open == port_.isOpen()) {
        return;
    }
    if (!open) {
        port_.close();
        return;
    }
    port_.setPortName(portName_);
    if (!port_.open(QIODevice::ReadWrite)) {
        const QString reason = port_.errorString();
        port_.clearError();
        throw RuntimeError(RuntimeError::Device,
                           QStringLiteral("Cannot open the serial port %1: %2").arg(portName_, reason));
    }
    // Bytes the line held from before (a late answer to an earlier probe) are not part of this session.
    port_.clear(QSerialPort::Input);
}

void MSComm::setOutput(const QString& text) {
    if (!port_.isOpen()) {
        throw RuntimeError(RuntimeError::Device, QStringLiteral("The serial port is not open"));
    }
    port_.write(text.toLatin1());
    port_.flush();
}

void MSComm::onError(QSerialPort::SerialPortError error) {
    // A vanished device (an adapter unplugged, the other end of a pseudo-terminal gone) keeps reporting
    // the same failure on every read; let it go instead of spinning.
    if (port_.isOpen() &&
        (error == QSerialPort::ResourceError || error == QSerialPort::ReadError || error == QSerialPort::WriteError)) {
        port_.close();
    }
}
