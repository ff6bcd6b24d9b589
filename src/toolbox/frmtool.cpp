#include "toolbox/frmtool.h"

QWidget* frmtool::createWindow() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmtool"));
    w->setWindowTitle(QStringLiteral("Tool Box"));
    return w;
}

void frmtool::Command1_Click() {}
void frmtool::Command2_Click() {}
void frmtool::Command3_Click() {}
void frmtool::Command4_Click() {}
void frmtool::Command5_Click() {}
void frmtool::Command6_Click() {}
void frmtool::Command7_Click() {}
void frmtool::docmauled() {}
