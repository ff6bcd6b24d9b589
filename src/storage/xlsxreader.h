#pragma once

#include "storage/spreadsheetdata.h"

#include <QByteArray>

namespace xl::detail {

// Reads the values of every worksheet of an .xlsx file held in bytes: numbers, shared and inline strings,
// the cached values of formulas, booleans as 1 and 0, error values as their text. Sheets keep their names
// and order; chart sheets are left out. A damaged or foreign file, or one beyond the bounds in
// spreadsheetdata.h, is an error naming path.
BookData readXlsx(const QByteArray& bytes, const QString& path);

} // namespace xl::detail
