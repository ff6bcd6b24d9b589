#include "device/serialsettings.h"

#include "device/seriallink.h"

#include <QSettings>

namespace {

// Named here rather than taken from the application object, so that every caller reads the same file.
const QString kOrganisation = QStringLiteral("Brightwave");
const QString kApplication = QStringLiteral("Brightwave");
const QString kPortKey = QStringLiteral("serial/port");

} // namespace

QString savedPortName() {
    const QSettings settings(kOrganisation, kApplication);
    const QString saved = SerialLink::systemPortName(settings.value(kPortKey).toString());
    return saved.isEmpty() ? SerialLink::defaultPortName() : saved;
}

void savePortName(const QString& portName) {
    QSettings settings(kOrganisation, kApplication);
    const QString name = SerialLink::systemPortName(portName);
    if (name.isEmpty()) {
        settings.remove(kPortKey);
    } else {
        settings.setValue(kPortKey, name);
    }
}
