#pragma once

#include <QJsonArray>
#include <QList>
#include <QString>

// Workbooks as openpyxl, the independent reader and writer, sees and makes them.
namespace openpyxl {

// Every non-empty cell of the first sheet as [row, column, value] in row order, texts as strings and numbers
// as numbers; empty (with a warning) when openpyxl fails.
QJsonArray cells(const QString& path);

// As cells, with the value's Python type name before it: [row, column, type, value].
QJsonArray typedCells(const QString& path);

// Writes [row, column, value] cells into a new workbook at path.
bool writeCells(const QString& path, const QJsonArray& cells);

// The colour column (4) of a project workbook's cells, row 2 on, as openpyxl reads them.
QList<int> storedColours(const QString& led);

} // namespace openpyxl
