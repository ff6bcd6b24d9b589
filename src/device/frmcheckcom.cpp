#include "device/frmcheckcom.h"

#include <QDialog>

QWidget* frmcheckcom::createWindow() {
    auto* w = new QDialog;
    w->setObjectName(QStringLiteral("frmcheckcom"));
    w->setWindowTitle(QStringLiteral("Check COM"));
    return w;
}
