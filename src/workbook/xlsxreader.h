#pragma once

#include "core/runtimeerror.h"
#include "workbook/spreadsheetdata.h"

#include <QByteArray>

namespace workbook::detail {

// Reads the values of every worksheet of an .xlsx file held in bytes: numbers, shared and inline strings,
// the cached values of formulas (a formula without one as such), booleans as 1 and 0, error values as
// their text. Sheets keep their names and order; chart sheets are left out. A damaged or foreign file, or one beyond
// the bounds in spreadsheetdata.h, is an error naming path.
//
// Cell data is read by a fast scanner where it can (xlsxsheetscanner.h); Reference reads every part with
// QXmlStreamReader alone, which tests use to check that both give the same.
//
// With source, it is given what Save needs to write the file again (all but the file's bytes).
enum class SheetParser { Fast, Reference };
BookData readXlsx(const QByteArray& bytes, const QString& path, SheetParser parser = SheetParser::Fast,
                  XlsxSource* source = nullptr);

// The cells of one worksheet part of the workbook source was read from, read as readXlsx reads them, with
// sharedStrings for its shared strings.
CellMap readWorksheetCells(const QByteArray& xml, const XlsxSource& source, const std::vector<QString>& sharedStrings,
                           const QString& part, const QString& path);

// The error for an OpenDocument file, zipped (.ods) or flat (.fods): this tool reads only .xlsx workbooks.
RuntimeError openDocumentError(const QString& path);

// Checks a workbook just written without reading its cells: every part inflates with a good checksum,
// every XML part ends with the end tag of its root element, and worksheet N (xl/worksheets/sheetN.xml, as
// libxlsxwriter names them) holds cellsPerSheet[N - 1] cells.
bool isCompleteXlsx(const QByteArray& bytes, const std::vector<std::int64_t>& cellsPerSheet);

} // namespace workbook::detail
