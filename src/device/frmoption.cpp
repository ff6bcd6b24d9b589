#include "device/frmoption.h"

#include <QDialog>

QWidget* frmoption::createWindow() {
    auto* w = new QDialog;
    w->setObjectName(QStringLiteral("frmoption"));
    w->setWindowTitle(QStringLiteral("Option"));
    return w;
}
