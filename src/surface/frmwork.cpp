#include "surface/frmwork.h"

#include "surface/designobject.h"

QWidget* frmwork::createWindow() {
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("frmwork"));
    w->setWindowTitle(QStringLiteral("Design"));
    for (int i = 0; i < kCells; ++i) {
        cells_[i] = new DesignObject(i, w);
    }
    cells_[99]->setLeft(2640);
    cells_[99]->setTop(480);
    return w;
}

void frmwork::controlsDestroyed() { cells_.fill(nullptr); }

DesignObject* frmwork::lbobject(int index) {
    load();
    return cells_.at(static_cast<std::size_t>(index));
}

void frmwork::lbobject_Click(int) {}
void frmwork::lbobject_DblClick(int) {}
void frmwork::lbobject_MouseMove(int, int, int, float, float) {}
void frmwork::Form_Click() {}
void frmwork::Form_MouseMove(int, int, float, float) {}
