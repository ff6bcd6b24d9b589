#include "storage/frmnew.h"

#include <QDialog>

QWidget* frmnew::createWindow() {
    auto* w = new QDialog;
    w->setObjectName(QStringLiteral("frmnew"));
    w->setWindowTitle(QStringLiteral("New"));
    return w;
}

void frmnew::Command1_Click() {}
void frmnew::Command2_Click() { Unload(); }
void frmnew::Command3_Click() {}
