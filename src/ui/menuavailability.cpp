// The project commands are available only while a project is open; Close Project ends it.
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QAction>

void frmmain::chophepmenu() {
    load();
    mnusave->setEnabled(true);
    mnuoff->setEnabled(true);
    mnucopyformat->setEnabled(true);
    mnudeletescrip->setEnabled(true);
    mnuaddscrip->setEnabled(true);
    mnucloseproject->setEnabled(true);
    mnugriddisplay->setEnabled(true);
    Buttons(3)->setEnabled(true);
    Buttons(4)->setEnabled(true);
}

void frmmain::khongchophepmenu() {
    load();
    mnuoff->setEnabled(false);
    mnucopyformat->setEnabled(false);
    mnudeletescrip->setEnabled(false);
    mnuaddscrip->setEnabled(false);
    mnusave->setEnabled(false);
    mnucloseproject->setEnabled(false);
    mnugriddisplay->setEnabled(false);
    Buttons(3)->setEnabled(false);
    Buttons(4)->setEnabled(false);
}

void frmmain::mnucloseproject_Click() {
    frmnew& wizard = *forms.frmnew;
    for (std::int16_t i = 0; i < wizard.tongsoport; i = numbers::addInt16(i, 1)) {
        forms.frmwork->lbobject(i)->setVisible(false);
    }
    wizard.tongsoport = 0;
    forms.frmwork->Unload();
    forms.frmnew->Unload();
    forms.frmtool->Unload();
    khongchophepmenu();
}
