#include "workbook/xlsxwriterlibrary.h"

#include <QCoreApplication>

#include <QFile>
#include <clocale>
#include <dlfcn.h>
#include <locale.h>

namespace workbook::detail {

void* openXlsxWriterLibrary(QString& why) {
    void* handle = dlopen(BRIGHTWAVE_XLSXWRITER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        why = QCoreApplication::translate("workbook", "the spreadsheet writer library could not be loaded (%1).")
                  .arg(QString::fromLocal8Bit(error ? error : BRIGHTWAVE_XLSXWRITER_LIBRARY));
    }
    return handle;
}

void* xlsxWriterSymbol(void* library, const char* name) {
    return dlsym(library, name);
}

QByteArray XlsxWriterLibrary::fileName(const QString& path) {
    return QFile::encodeName(path);
}

XlsxWriterLibrary::NumberLocale::NumberLocale() {
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (c) {
        c_ = c;
        previous_ = uselocale(c);
    }
}

XlsxWriterLibrary::NumberLocale::~NumberLocale() {
    if (c_) {
        uselocale(static_cast<locale_t>(previous_));
        freelocale(static_cast<locale_t>(c_));
    }
}

} // namespace workbook::detail
