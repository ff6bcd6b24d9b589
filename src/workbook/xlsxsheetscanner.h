#pragma once

#include "workbook/spreadsheetdata.h"

#include <QByteArray>
#include <QSet>
#include <vector>

namespace workbook::detail {

// Reads the cells of a worksheet part straight from its UTF-8 bytes, several times faster than a general XML
// reader. It takes only what spreadsheet programs write in a sheet's cell data and gives up on anything else
// (a comment, CDATA, an entity it does not know, bytes that are not UTF-8, a second sheetData, a value it
// would have to refuse); the caller then reads the part with QXmlStreamReader, which stays the reference for
// what a part means and for every error message.
struct SheetScan {
    // Given: whether a formula with an empty text for its value is one whose value was never computed.
    bool formulaTextsUncomputed = false;
    // Where the sheetData element lies in the part, so that the rest of the document can be checked apart.
    qsizetype elementBegin = 0;
    qsizetype elementEnd = 0;
    std::vector<CellMap::Placed> cells;
    // The namespace prefixes of the element and attribute names inside, which the part must declare.
    QSet<QByteArray> prefixes;
};

// False when the scanner gives up. At most cellBudget cells are taken.
bool scanSheetData(const QByteArray& xml, const std::vector<QString>& shared, std::int64_t cellBudget, SheetScan& scan);

// Shared by both readers: a cell reference such as B12 in letters and digits.
bool parseCellReference(QStringView ref, int& row, int& column);
bool parseCellReference(std::string_view ref, int& row, int& column);

} // namespace workbook::detail
