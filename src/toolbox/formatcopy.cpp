// Format copy: one press takes the height, width, colour and font size that the panel shows, the next
// gives them to the selected cell.
#include "common/vberror.h"
#include "common/vni.h"
#include "shell/forms.h"
#include "surface/designobject.h"
#include "surface/frmwork.h"
#include "toolbox/frmtool.h"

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
        vb::Long height = 0;
        vb::Long width = 0;
        vb::Long fontSize = 0;
        try {
            height = vb::CLng(txtheight->text());
            width = vb::CLng(txtwidth->text());
            fontSize = vb::CLng(txtkichthuocchu->text());
        } catch (const VbError&) {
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
    txtheight->setText(vb::numberText(dinhdangchieucao));
    txtwidth->setText(vb::numberText(dinhdangchieurong));
    lbcolor->setBackColor(dinhdangmau);
    txtkichthuocchu->setText(vb::numberText(dinhdangkichthuocchu));
    forms.frmwork->lbobject(forms.frmwork->index_object)->setForeColor(dinhdangmau);
    chophepchepdinhdang = false;
    Command1->setText(vni(u"Cheùp ñònh daïng"));
}
