#include "ui/frmmain.h"

#include "ui/file.h"
#include "workbook/spreadsheet.h"

#include <QDir>
#include <memory>

// The four procedures that bracket every access to a project's files. Each ignores errors statement by
// statement: a failing statement is skipped, the next one runs, and nothing is shown here. The first failure
// is recorded in storageErrors, which the caller resets before its storage steps and reads after them.

namespace {

// A call on an object reference that was never set is an error of that statement, not a crash.
template <typename T> T& object(const std::shared_ptr<T>& reference) {
    if (!reference) {
        throw RuntimeError(RuntimeError::Component, QStringLiteral("The spreadsheet application was not started."));
    }
    return *reference;
}

} // namespace

void frmmain::KhoiTaoDuongDanFile(QString& duongdan) {
    auto f = std::make_unique<file>();
    f->FileName = duongdan;
    f->Mode(QStringLiteral("write"));
    f->OpenFile();
    QString empty;
    f->WriteAll(empty);
    storageErrors.run([&] { f->CloseFile(); });
    if (!f->lastMessage().isEmpty()) {
        // The file class has shown its own message already; the caller only learns that the file is not there.
        storageErrors.record(
            QStringLiteral("The file \"%1\" could not be created.").arg(QDir::toNativeSeparators(duongdan)));
    }
}

void frmmain::KhoiTaoCell(QString& duongdan) {
    xlApp = std::make_shared<xl::Application>();
    // Stand-ins until the open succeeds: a workbook that could not be opened makes every later cell access
    // of the caller fail (and be skipped) instead of reaching a workbook of an earlier step.
    Wb = std::make_shared<xl::Workbook>(duongdan);
    ws = std::make_shared<xl::Worksheet>();
    storageErrors.run([&] { Wb = xlApp->Workbooks().Open(duongdan); });
    storageErrors.run([&] { ws = Wb->Sheets(1); });
}

void frmmain::KetThucLuu(QString& duongdan) {
    storageErrors.run([&] { object(Wb).Save(); });
    storageErrors.run([&] { object(xlApp).ActiveWorkbook()->Close(false, duongdan); });
    storageErrors.run([&] { object(xlApp).Quit(); });
}

void frmmain::KetThucMo(QString& duongdan) {
    storageErrors.run([&] { object(xlApp).ActiveWorkbook()->Close(false, duongdan); });
    storageErrors.run([&] { object(xlApp).Quit(); });
}
