// Save: every cell's seven properties into the project workbook, every script entry into the script workbook.
#include "core/wholecharacters.h"
#include "project/projectlayout.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"
#include "ui/msgbox.h"
#include "workbook/spreadsheet.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>

namespace {

// dangluu is True from the first step of Save to the last, whatever happens in between.
class SavingFlag {
public:
    explicit SavingFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~SavingFlag() { flag_ = false; }
    SavingFlag(const SavingFlag&) = delete;
    SavingFlag& operator=(const SavingFlag&) = delete;

private:
    bool& flag_;
};

} // namespace

void frmmain::mnusave_Click() {
    QString failedFile;
    {
        const SavingFlag saving(dangluu);
        storageErrors.reset();
        frmnew& wizard = *forms.frmnew;
        frmwork& work = *forms.frmwork;

        QString project = duongdanfile_led;
        KhoiTaoCell(project);
        storageErrors.run(
            [&] { ws->Cells(projectlayout::kCountRow, projectlayout::kCountColumn) = wizard.tongsoport; });
        for (int i = 0; i < wizard.tongsoport; ++i) {
            const int row = projectlayout::objectRow(i);
            DesignObject* cell = nullptr;
            if (!storageErrors.run([&] { cell = work.lbobject(i); })) {
                continue;
            }
            storageErrors.run([&] { ws->Cells(row, projectlayout::kCaptionColumn) = cell->Caption(); });
            storageErrors.run([&] { ws->Cells(row, projectlayout::kHeightColumn) = cell->Height(); });
            storageErrors.run([&] { ws->Cells(row, projectlayout::kWidthColumn) = cell->Width(); });
            storageErrors.run([&] { ws->Cells(row, projectlayout::kForeColorColumn) = cell->ForeColor(); });
            storageErrors.run([&] { ws->Cells(row, projectlayout::kFontSizeColumn) = cell->FontSize(); });
            storageErrors.run([&] { ws->Cells(row, projectlayout::kTopColumn) = cell->Top(); });
            storageErrors.run([&] { ws->Cells(row, projectlayout::kLeftColumn) = cell->Left(); });
        }
        // A workbook in which a write failed is closed unsaved, so the file keeps its last whole state; the
        // script workbook is then left alone too, so the pair stays one project.
        if (storageErrors.failed()) {
            KetThucMo(project);
            failedFile = duongdanfile_led;
        } else {
            KetThucLuu(project);
            if (storageErrors.failed()) {
                failedFile = duongdanfile_led;
            }
        }

        if (failedFile.isEmpty()) {
            QString script = duongdanfile_kichban;
            // Open takes a project whose script file is missing as one without scripts; give it the file now.
            if (!QFileInfo::exists(script)) {
                KhoiTaoDuongDanFile(script);
            }
            KhoiTaoCell(script);
            // Rows of entries deleted or shortened since the last save must not come back at the next Open.
            storageErrors.run([&] { ws->ClearContents(); });
            frmtool& tool = *forms.frmtool;
            const auto count = [&tool] { return tool.isLoaded() ? tool.List1->count() : 0; };
            for (int j = 0; j < count(); ++j) {
                // Selecting the entry runs List1_Click, which leaves the design alone while dangluu is True.
                tool.setListIndex(j);
                const QListWidgetItem* item = tool.List1->currentItem();
                const QStringList characters = graphemeClusters(item ? item->text() : QString());
                for (qsizetype k = 0; k < characters.size(); ++k) {
                    storageErrors.run([&] {
                        ws->Cells(projectlayout::scriptRow(j), projectlayout::scriptColumn(static_cast<int>(k))) =
                            characters[k];
                    });
                }
            }
            if (storageErrors.failed()) {
                KetThucMo(script);
            } else {
                KetThucLuu(script);
            }
            if (storageErrors.failed()) {
                failedFile = duongdanfile_kichban;
            }
        }
    }
    if (!failedFile.isEmpty()) {
        MsgBox(QStringLiteral("Khong luu duoc du an vao file \"%1\"; file nay van giu nhu truoc khi luu.\n%2")
                   .arg(QDir::toNativeSeparators(failedFile), storageErrors.firstError()),
               msgbox::vbOKOnly | msgbox::vbInformation, QStringLiteral("Info"));
    }
}
