#include "device/seriallink.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPortInfo>

QString SerialLink::systemPortName(const QString& typed) {
    const QString name = typed.trimmed();
    static const QRegularExpression com(QStringLiteral("^COM([1-9][0-9]{0,2})$"),
                                        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = com.match(name);
    return m.hasMatch() ? QStringLiteral("/dev/ttyS%1").arg(m.captured(1).toInt() - 1) : name;
}

SerialLink::OpenError SerialLink::permissionError(const QString& systemName) {
    // A port another program has locked is a permission error too; the file's modes tell the two apart.
    const QFileInfo file(systemName.startsWith(QLatin1Char('/')) ? systemName : QStringLiteral("/dev/") + systemName);
    return file.isReadable() && file.isWritable() ? OpenError::Busy : OpenError::PermissionDenied;
}

QStringList SerialLink::availablePortNames() {
    QStringList names;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
        names << info.systemLocation();
    }
    return names;
}
