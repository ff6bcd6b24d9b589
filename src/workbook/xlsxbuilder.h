#pragma once

#include "workbook/spreadsheetdata.h"

#include <QByteArray>

namespace workbook::detail {

// The workbook as the bytes of an .xlsx file, written with libxlsxwriter: every sheet with its name, numbers
// as numbers, texts as shared strings, formulas without a value as formulas. The writer's files go to
// buildFolder (a private folder of its own when none is given), and are left there for the caller to remove.
// A failure is an error naming path (the file it is meant for).
QByteArray buildXlsx(const BookData& book, const QString& path, const QString& buildFolder = QString());

} // namespace workbook::detail
