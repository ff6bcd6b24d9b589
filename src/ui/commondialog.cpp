#include "ui/commondialog.h"

#include "core/twips.h"
#include "ui/colours.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>

QStringList CommonDialog::nameFilters() const {
    // "Brightwave (*.led)|*.led|Text (*.TXT)|*.TXT|All(*.*)|*.*": description, pattern, description, ...
    const QStringList parts = Filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        const QString pattern = parts[i + 1];
        if (!description.contains(QLatin1Char('('))) {
            description += QStringLiteral(" (%1)").arg(pattern);
        }
        filters << description;
    }
    return filters;
}

void CommonDialog::queueFileName(const QString& fileName) {
    answers_.emplace_back(fileName);
}
void CommonDialog::queueColor(std::int32_t color) {
    answers_.emplace_back(color);
}
void CommonDialog::queueCancel() {
    answers_.emplace_back(Cancel{});
}

bool CommonDialog::takeAnswer(Answer& answer) {
    if (answers_.empty()) {
        return false;
    }
    answer = answers_.front();
    answers_.pop_front();
    return true;
}

void CommonDialog::showFile(bool save) {
    lastShown = save ? QStringLiteral("save") : QStringLiteral("open");
    Answer answer;
    if (takeAnswer(answer)) {
        const QString* name = std::get_if<QString>(&answer);
        FileName = name ? *name : QString();
        return;
    }
    QFileDialog dialog(QApplication::activeWindow());
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filters = nameFilters();
    dialog.setNameFilters(filters);
    if (FilterIndex >= 1 && FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[FilterIndex - 1]);
    }
    // Without the overwrite flag a save dialog asks nothing about an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, save && !(Flags & cdlOFNOverwritePrompt));
    if (!FileName.isEmpty()) {
        dialog.selectFile(FileName);
    }
    if (save && FilterIndex == 1) {
        dialog.setDefaultSuffix(QStringLiteral("led"));
    }
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        FileName = dialog.selectedFiles().constFirst();
        FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
    } else {
        FileName.clear();
    }
}

void CommonDialog::ShowSave() {
    showFile(true);
}
void CommonDialog::ShowOpen() {
    showFile(false);
}

void CommonDialog::ShowColor() {
    lastShown = QStringLiteral("color");
    Answer answer;
    if (takeAnswer(answer)) {
        if (const auto* color = std::get_if<std::int32_t>(&answer)) {
            Color = *color;
        }
        return; // a cancel keeps Color as it was
    }
    const QColor chosen = QColorDialog::getColor(units::color(Color), QApplication::activeWindow());
    if (chosen.isValid()) {
        Color = units::colorValue(chosen);
    }
}
