#include "device/seriallink.h"

#include <QRegularExpression>
#include <QSerialPortInfo>

QString SerialLink::systemPortName(const QString& typed) {
    const QString name = typed.trimmed();
    // COM1 to COM256 in any case, also in the device namespace (\\.\COM12), which the serial port adds itself.
    static const QRegularExpression com(QStringLiteral("^(?:\\\\\\\\\\.\\\\)?COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    return m.hasMatch() ? QStringLiteral("COM%1").arg(m.captured(1).toInt()) : name;
}

SerialLink::OpenError SerialLink::permissionError(const QString&) {
    // Windows gives a port only to one program at a time and denies it to every other.
    return OpenError::Busy;
}

QStringList SerialLink::availablePortNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        names << info.portName();
    }
    return names;
}
