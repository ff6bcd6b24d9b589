// The script list: Add records the lighting state, Delete removes an entry, a click shows one.
#include "ui/frmtool.h"

#include "core/twips.h"
#include "project/projectlayout.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmwork.h"
#include "ui/msgbox.h"
#include "workbook/spreadsheet.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <limits>

namespace {

// The selected line, or -1. A current line that the user has deselected (Ctrl+click) counts as none.
int selectedIndex(const QListWidget& list) {
    const QListWidgetItem* item = list.currentItem();
    return item && item->isSelected() ? list.currentRow() : -1;
}

} // namespace

void frmtool::Command2_Click() {
    load();
    frmwork& surface = *forms.frmwork;
    const int cells = std::min<int>(forms.frmnew->tongsoport, frmwork::kCells);
    QString entry;
    entry.reserve(std::max(cells, 0));
    for (int k = 0; k < cells; ++k) {
        entry += surface.lbobject(k)->ForeColor() == units::kOffColor ? u'0' : u'1';
    }
    const int at = selectedIndex(*List1) + 1;
    {
        const QSignalBlocker blocker(List1);
        List1->insertItem(at, entry);
    }
    setListIndex(at);
}

// The script workbook is rewritten from the list as it is after the removal, so it never keeps an empty
// row in the middle (where reading would stop) nor the deleted entry's old characters. A failure before the
// removal leaves the line in place; one after it leaves the line removed. Either way the file keeps its
// previous content unless every cell was written and the save succeeded.
void frmtool::Command6_Click() {
    load();
    const int index = selectedIndex(*List1);
    if (index < 0) {
        MsgBox(QStringLiteral("Ban chua chon muc de xoa!"), msgbox::vbInformation, QStringLiteral("Info"));
        return;
    }
    frmmain& main = *forms.frmmain;
    QString path = main.duongdanfile_kichban;
    ResumeNext& steps = main.storageErrors;
    steps.reset();
    const auto report = [&] {
        MsgBox(QStringLiteral("Khong ghi duoc file kich ban!") + QChar(10) + steps.firstError(), msgbox::vbInformation,
               QStringLiteral("Info"));
    };

    main.KhoiTaoCell(path);
    if (steps.failed()) {
        main.KetThucMo(path);
        report();
        return;
    }

    {
        const QSignalBlocker blocker(List1);
        delete List1->takeItem(index);
        List1->setCurrentRow(-1);
        List1->clearSelection();
    }

    const bool written = steps.run([&] {
        xl::Worksheet& sheet = *main.ws;
        sheet.ClearContents();
        for (int j = 0; j < List1->count(); ++j) {
            const QString entry = List1->item(j)->text();
            for (int k = 0; k < entry.size(); ++k) {
                sheet.Cells(projectlayout::scriptRow(j), projectlayout::scriptColumn(k)) = QString(entry.at(k));
            }
        }
    });
    if (written) {
        main.KetThucLuu(path);
    } else {
        main.KetThucMo(path);
    }
    if (steps.failed()) {
        report();
    }
}

void frmtool::List1_Click() {
    if (forms.frmmain->dangluu) {
        return;
    }
    load();
    // The current line: a press makes a line current before it selects it, and this runs in between.
    const int index = List1->currentRow();
    if (index < 0) {
        return;
    }
    // A list longer than an Integer reaches keeps the last position it could hold.
    if (index <= std::numeric_limits<std::int16_t>::max()) {
        solanlaptam = static_cast<std::int16_t>(index);
    }
    // Above the slider's maximum (before the first Go it is 10) the knob stays at its end.
    Slider1->setValue(std::min(index, Slider1->maximum()));

    const QString entry = List1->item(index)->text();
    frmwork& surface = *forms.frmwork;
    const int shown = std::min<int>(static_cast<int>(entry.size()), static_cast<int>(bangmau.size()));
    for (int k = 0; k < shown; ++k) {
        surface.lbobject(k)->setForeColor(entry.at(k) == u'1' ? bangmau[static_cast<std::size_t>(k)]
                                                              : units::kOffColor);
    }
}
