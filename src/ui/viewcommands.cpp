// The View menu: Grid Display frames every cell or none; Refresh puts a moved cell back.
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmwork.h"

#include <QAction>

void frmmain::mnugriddisplay_Click() {
    const bool framed = mnugriddisplay->isChecked();
    mnugriddisplay->setChecked(!framed);
    const int border = framed ? 0 : 1;
    // The count is read again on every pass; the cell array ends at 101 whatever it says.
    for (std::int16_t i = 0; i < forms.frmnew->tongsoport && i < frmwork::kCells; i = numbers::addInt16(i, 1)) {
        forms.frmwork->lbobject(i)->setBorderStyle(border);
    }
}

void frmmain::mnurefresh_Click() {
    frmwork& surface = *forms.frmwork;
    // With no project there is no surface to refresh, and loading one would show an empty window.
    if (!surface.isLoaded()) {
        return;
    }
    DesignObject* cell = surface.lbobject(surface.index_object);
    cell->setLeft(surface.dx_object);
    cell->setTop(surface.dy_object);
    surface.lbobject_DblClick(surface.index_object);
}
