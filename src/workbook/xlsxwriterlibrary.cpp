#include "workbook/xlsxwriterlibrary.h"

#include <QCoreApplication>

namespace workbook::detail {

namespace {

struct Loaded {
    XlsxWriterLibrary library;
    QString why;
    bool ok = false;
};

template <typename Function> bool resolve(void* handle, const char* name, Function& function, QString& why) {
    // A symbol's address comes as a data pointer; the library's own declaration gives its type.
    function = reinterpret_cast<Function>(xlsxWriterSymbol(handle, name));
    if (!function) {
        why = QCoreApplication::translate("workbook", "the spreadsheet writer library lacks %1.")
                  .arg(QString::fromLatin1(name));
    }
    return function != nullptr;
}

Loaded load() {
    Loaded loaded;
    void* handle = openXlsxWriterLibrary(loaded.why);
    if (!handle) {
        return loaded;
    }
    // Kept loaded for the rest of the run.
    XlsxWriterLibrary& l = loaded.library;
    loaded.ok = resolve(handle, "workbook_new_opt", l.workbookNewOpt, loaded.why) &&
                resolve(handle, "workbook_validate_sheet_name", l.validateSheetName, loaded.why) &&
                resolve(handle, "workbook_add_worksheet", l.addWorksheet, loaded.why) &&
                resolve(handle, "worksheet_write_number", l.writeNumber, loaded.why) &&
                resolve(handle, "worksheet_write_formula_str", l.writeFormula, loaded.why) &&
                resolve(handle, "worksheet_write_string", l.writeString, loaded.why) &&
                resolve(handle, "workbook_close", l.close, loaded.why) &&
                resolve(handle, "lxw_strerror", l.errorText, loaded.why);
    return loaded;
}

} // namespace

const XlsxWriterLibrary* XlsxWriterLibrary::get(QString& why) {
    static const Loaded loaded = load();
    if (!loaded.ok) {
        why = loaded.why;
        return nullptr;
    }
    return &loaded.library;
}

} // namespace workbook::detail
