#include "project/formatclipboard.h"

#include "project/cellselection.h"
#include "project/project.h"

void FormatClipboard::copy(const CellFormat& format) {
    held_ = format;
    holding_ = true;
    emit holdingChanged(true);
}

void FormatClipboard::paste(const CellSelection& selection) {
    Project& project = selection.project();
    const int index = selection.selectedCell();
    if (selection.isEditing()) {
        project.setHeight(index, static_cast<float>(held_.height));
        project.setWidth(index, static_cast<float>(held_.width));
        project.setFontSize(index, static_cast<float>(held_.fontSize));
    }
    project.setColour(index, held_.colour);
    holding_ = false;
    emit holdingChanged(false);
}
