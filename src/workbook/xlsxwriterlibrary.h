#pragma once

#include <QByteArray>
#include <QString>
#include <xlsxwriter.h>

namespace workbook::detail {

// The spreadsheet writer's library, loaded at the first save rather than when the program starts: with the
// cryptography library it brings, loading it took a fifteenth of the start-up, and a start needs no writer.
struct XlsxWriterLibrary {
    decltype(&::workbook_new_opt) workbookNewOpt = nullptr;
    decltype(&::workbook_validate_sheet_name) validateSheetName = nullptr;
    decltype(&::workbook_add_worksheet) addWorksheet = nullptr;
    decltype(&::worksheet_write_number) writeNumber = nullptr;
    decltype(&::worksheet_write_formula_str) writeFormula = nullptr;
    decltype(&::worksheet_write_string) writeString = nullptr;
    decltype(&::workbook_close) close = nullptr;
    decltype(&::lxw_strerror) errorText = nullptr;

    // The library, loaded once; null, with the reason in why, when it cannot be loaded.
    static const XlsxWriterLibrary* get(QString& why);

    // A file or folder name as the library takes it.
    static QByteArray fileName(const QString& path);

    // The library formats numbers with printf, which follows the locale; a workbook needs a decimal point.
    // While one of these lives, the calling thread formats numbers as the C locale does.
    class NumberLocale {
    public:
        NumberLocale();
        ~NumberLocale();
        NumberLocale(const NumberLocale&) = delete;
        NumberLocale& operator=(const NumberLocale&) = delete;

    private:
        void* c_ = nullptr;
        void* previous_ = nullptr;
        int mode_ = 0;
    };
};

// The system's part: the library opened by its name, and its functions by theirs
// (xlsxwriterlibrary_posix.cpp, xlsxwriterlibrary_windows.cpp).
void* openXlsxWriterLibrary(QString& why);
void* xlsxWriterSymbol(void* library, const char* name);

} // namespace workbook::detail
