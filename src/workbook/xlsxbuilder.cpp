#include "workbook/xlsxbuilder.h"

#include "core/runtimeerror.h"
#include "workbook/xlsxmarkup.h"
#include "workbook/xlsxreader.h"
#include "workbook/xlsxwriterlibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <optional>
#include <xlsxwriter.h>

namespace workbook::detail {

namespace {

RuntimeError saveError(const QString& path, const QString& why) {
    return RuntimeError(RuntimeError::Component,
                        QCoreApplication::translate("workbook", "The workbook \"%1\" could not be saved: %2")
                            .arg(shownName(path), why));
}

} // namespace

QByteArray buildXlsx(const BookData& book, const QString& path, const QString& buildFolder) {
    std::optional<QTemporaryDir> ownFolder;
    if (buildFolder.isEmpty()) {
        ownFolder.emplace();
        if (!ownFolder->isValid()) {
            throw saveError(path, QCoreApplication::translate("workbook", "no temporary folder could be made (%1).")
                                      .arg(ownFolder->errorString()));
        }
    }
    const QString folder = buildFolder.isEmpty() ? ownFolder->path() : buildFolder;
    const QString file = folder + QStringLiteral("/book.xlsx");
    QByteArray fileName = XlsxWriterLibrary::fileName(file);
    QByteArray tmpdir = XlsxWriterLibrary::fileName(folder);

    QString unloaded;
    const XlsxWriterLibrary* lxw = XlsxWriterLibrary::get(unloaded);
    if (!lxw) {
        throw saveError(path, unloaded);
    }
    lxw_error failure = LXW_NO_ERROR;
    int closeErrno = 0;
    QString badSheet;
    {
        const XlsxWriterLibrary::NumberLocale cLocale;
        lxw_workbook_options options{};
        options.constant_memory = LXW_FALSE;
        options.tmpdir = tmpdir.data();
        lxw_workbook* workbook = lxw->workbookNewOpt(fileName.constData(), &options);
        if (!workbook) {
            throw saveError(path, QCoreApplication::translate("workbook", "the spreadsheet writer could not start."));
        }
        for (const SheetData& sheet : book.sheets) {
            const QByteArray name = sheet.name.toUtf8();
            const lxw_error valid = name.isEmpty() ? LXW_NO_ERROR : lxw->validateSheetName(workbook, name.constData());
            lxw_worksheet* worksheet = valid == LXW_NO_ERROR
                                           ? lxw->addWorksheet(workbook, name.isEmpty() ? nullptr : name.constData())
                                           : nullptr;
            if (!worksheet) {
                failure = valid != LXW_NO_ERROR ? valid : LXW_ERROR_PARAMETER_VALIDATION;
                badSheet = sheet.name;
                break;
            }
            for (const auto& [row, cells] : sheet.cells.rows()) {
                for (const auto& cell : cells) {
                    const auto r = static_cast<lxw_row_t>(row - 1);
                    const auto c = static_cast<lxw_col_t>(cell.column - 1);
                    lxw_error rc = LXW_NO_ERROR;
                    if (cell.value.type() == CellValue::Type::Number) {
                        rc = lxw->writeNumber(worksheet, r, c, cell.value.number(), nullptr);
                    } else if (cell.value.isUncomputedFormula()) {
                        // The writer cannot leave a formula's value out as openpyxl does, so it is kept with an
                        // empty text for a value; the workbook asks spreadsheet programs to compute every
                        // formula when they open it, and the reader takes it back as a formula with no value.
                        // The writer drops one leading "=", which the formula's own text keeps so.
                        rc = lxw->writeFormula(worksheet, r, c,
                                               (QLatin1Char('=') + cell.value.formula()).toUtf8().constData(), nullptr,
                                               "");
                    } else {
                        rc =
                            lxw->writeString(worksheet, r, c, ooxmlEscapedUtf8(cell.value.text()).constData(), nullptr);
                    }
                    if (rc != LXW_NO_ERROR && failure == LXW_NO_ERROR) {
                        failure = rc;
                    }
                }
            }
        }
        errno = 0;
        const lxw_error closed = lxw->close(workbook);
        closeErrno = errno;
        if (failure == LXW_NO_ERROR) {
            failure = closed;
        }
    }
    if (!badSheet.isNull()) {
        throw saveError(
            path, QCoreApplication::translate("workbook", "its sheet \"%1\" cannot be written under that name (%2).")
                      .arg(badSheet, QString::fromUtf8(lxw->errorText(failure))));
    }
    if (failure != LXW_NO_ERROR) {
        // The writer's own text for a failed file call ("Zip generic error ZIP_ERRNO...") hides its reason.
        const bool fileCall = failure == LXW_ERROR_CREATING_XLSX_FILE || failure == LXW_ERROR_CREATING_TMPFILE ||
                              failure == LXW_ERROR_ZIP_FILE_OPERATION || failure == LXW_ERROR_ZIP_CLOSE;
        throw saveError(path, fileCall && closeErrno != 0
                                  ? QCoreApplication::translate("workbook", "its parts could not be written (%1).")
                                        .arg(qt_error_string(closeErrno))
                                  : QString::fromUtf8(lxw->errorText(failure)));
    }
    QFile written(file);
    if (!written.open(QIODevice::ReadOnly)) {
        throw saveError(path, written.errorString());
    }
    QByteArray bytes = written.readAll();
    if (written.error() != QFileDevice::NoError) {
        throw saveError(path, written.errorString());
    }
    // libxlsxwriter does not check the writes of its temporary files, so a full temporary disk could give a
    // workbook cut short without an error. Check it before it may replace the old file.
    std::vector<std::int64_t> cellsPerSheet;
    for (const SheetData& sheet : book.sheets) {
        cellsPerSheet.push_back(sheet.cells.size());
    }
    if (!isCompleteXlsx(bytes, cellsPerSheet)) {
        throw saveError(path,
                        QCoreApplication::translate("workbook", "writing it was cut short (the disk may be full)."));
    }
    return bytes;
}

} // namespace workbook::detail
