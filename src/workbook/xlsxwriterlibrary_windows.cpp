#include "workbook/xlsxwriterlibrary.h"

#include <QCoreApplication>

#include <clocale>
#include <cstring>
#include <locale.h>
#include <string>
#include <windows.h>

namespace workbook::detail {

// Looked for in the program's own folder and the system's only, never in the current folder or on PATH, so
// that a library of the same name left beside a workbook cannot be loaded in its place.
void* openXlsxWriterLibrary(QString& why) {
    const std::wstring name = QStringLiteral(BRIGHTWAVE_XLSXWRITER_LIBRARY).toStdWString();
    HMODULE handle =
        LoadLibraryExW(name.c_str(), nullptr, LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!handle) {
        why = QCoreApplication::translate("workbook", "the spreadsheet writer library could not be loaded (%1: %2).")
                  .arg(QStringLiteral(BRIGHTWAVE_XLSXWRITER_LIBRARY), qt_error_string(int(GetLastError())));
    }
    return handle;
}

void* xlsxWriterSymbol(void* library, const char* name) {
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(library), name));
}

// The library's build here opens its files by their wide names, given in UTF-8, so that any folder works.
QByteArray XlsxWriterLibrary::fileName(const QString& path) {
    return path.toUtf8();
}

// The C runtime keeps one locale for the process unless a thread asks for its own.
XlsxWriterLibrary::NumberLocale::NumberLocale() {
    mode_ = _configthreadlocale(_ENABLE_PER_THREAD_LOCALE);
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    if (current) {
        previous_ = _strdup(current);
    }
    std::setlocale(LC_NUMERIC, "C");
}

XlsxWriterLibrary::NumberLocale::~NumberLocale() {
    if (previous_) {
        std::setlocale(LC_NUMERIC, static_cast<const char*>(previous_));
        std::free(previous_);
    }
    if (mode_ > 0) {
        _configthreadlocale(mode_);
    }
}

} // namespace workbook::detail
