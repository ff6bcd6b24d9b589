// The properties panel: its editors write to the selected cell while one is selected; the spin bars
// write through their text boxes, the swatch picks a colour, the On/Off button switches the cell.
#include "core/runtimeerror.h"
#include "core/twips.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Text that is no number, or a size the cell refuses, leaves the cell as it was.
template <typename Apply> void applyToSelected(frmwork& surface, Apply apply) {
    if (!surface.chophepsua) {
        return;
    }
    try {
        apply(*surface.lbobject(surface.index_object));
    } catch (const RuntimeError&) {
    }
}

} // namespace

void frmtool::txtheight_Change() {
    applyToSelected(*forms.frmwork,
                    [this](DesignObject& cell) { cell.setHeight(numbers::toFloat(txtheight->text())); });
}

void frmtool::txtwidth_Change() {
    applyToSelected(*forms.frmwork, [this](DesignObject& cell) { cell.setWidth(numbers::toFloat(txtwidth->text())); });
}

void frmtool::txtkichthuocchu_Change() {
    applyToSelected(*forms.frmwork,
                    [this](DesignObject& cell) { cell.setFontSize(numbers::toFloat(txtkichthuocchu->text())); });
}

// The box has not applied the key yet, so the cell takes the text as it was before it.
void frmtool::txttext_KeyPress(int&) {
    applyToSelected(*forms.frmwork, [this](DesignObject& cell) { cell.setCaption(txttext->text()); });
}

void frmtool::VSheight_Change() {
    txtheight->setText(numbers::numberText(std::int32_t{VSheight->value()}));
}
void frmtool::VSwidth_Change() {
    txtwidth->setText(numbers::numberText(std::int32_t{VSwidth->value()}));
}
void frmtool::VSfontsize_Change() {
    txtkichthuocchu->setText(numbers::numberText(std::int32_t{VSfontsize->value()}));
}

// The swatch needs no selection test: it can be clicked only while the frame is enabled. After a
// cancel the dialog's colour is that of its previous use, which is applied all the same.
void frmtool::lbcolor_Click() {
    cd1.Flags = CommonDialog::cdlCCRGBInit | CommonDialog::cdlCCFullOpen;
    cd1.ShowColor();
    forms.frmwork->lbobject(forms.frmwork->index_object)->setForeColor(cd1.Color);
    lbcolor->setBackColor(cd1.Color);
}

void frmtool::Command3_Click() {
    frmwork& surface = *forms.frmwork;
    if (!surface.chophepsua) {
        return;
    }
    load();
    DesignObject* cell = surface.lbobject(surface.index_object);
    if (Command3->text() != QLatin1String("On")) {
        Command3->setText(QStringLiteral("On"));
        cell->setForeColor(surface.bienmautam);
    } else {
        Command3->setText(QStringLiteral("Off"));
        cell->setForeColor(units::kOffColor);
    }
}
