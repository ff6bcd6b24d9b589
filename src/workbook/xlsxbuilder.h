#pragma once

#include "workbook/spreadsheetdata.h"

#include <QByteArray>

namespace xl::detail {

// The workbook as the bytes of an .xlsx file, written with libxlsxwriter: every sheet with its name, numbers
// as numbers, texts as shared strings. A failure is an error naming path (the file it is meant for).
QByteArray buildXlsx(const BookData& book, const QString& path);

} // namespace xl::detail
