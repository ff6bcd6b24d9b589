// Format copy: one press takes the height, width, colour and font size that the panel shows, the next
// gives them to the selected cell.
#include "core/runtimeerror.h"
#include "core/vni.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QLineEdit>
#include <QPushButton>

void frmtool::Command1_Click() {
    const bool held = chophepchepdinhdang;
    if (!held) {
        if (!isLoaded()) {
            return; // a tool box not yet loaded shows empty boxes: there is nothing to copy
        }
        // Like the panel's editors, a text that is no whole number is refused without a message; all three
        // are read before anything is taken, so a refused copy holds nothing and the next press copies again.
        std::int32_t height = 0;
        std::int32_t width = 0;
        std::int32_t fontSize = 0;
        try {
            height = numbers::toInt32(txtheight->text());
            width = numbers::toInt32(txtwidth->text());
            fontSize = numbers::toInt32(txtkichthuocchu->text());
        } catch (const RuntimeError&) {
            return;
        }
        chophepchepdinhdang = true;
        dinhdangchieucao = height;
        dinhdangchieurong = width;
        dinhdangmau = lbcolor->BackColor();
        dinhdangkichthuocchu = fontSize;
        Command1->setText(vni(u"Daùn ñònh daïng"));
        return;
    }
    load();
    // Each text set runs its box's handler, which changes the cell only while one is selected; the colour
    // goes to the cell last selected in any case.
    txtheight->setText(numbers::numberText(dinhdangchieucao));
    txtwidth->setText(numbers::numberText(dinhdangchieurong));
    lbcolor->setBackColor(dinhdangmau);
    txtkichthuocchu->setText(numbers::numberText(dinhdangkichthuocchu));
    forms.frmwork->lbobject(forms.frmwork->index_object)->setForeColor(dinhdangmau);
    chophepchepdinhdang = false;
    Command1->setText(vni(u"Cheùp ñònh daïng"));
}
