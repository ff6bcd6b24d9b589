#pragma once

#include "workbook/spreadsheetdata.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <map>
#include <optional>

namespace workbook::detail {

// The .xlsx file that source was read from, written again with the cells written since (edits, one per
// sheet of book): every entry of its archive is copied as it was stored, byte for byte, but for the
// worksheet parts of the sheets written to (see patchSheet) and, where a written cell held a formula, the
// calculation chain, which loses that cell's entry (and goes, with its content type and relationship, when
// it has no entry left). New texts go inline, so the shared strings stay as they were.
//
// The archive made is read back before it is given: each entry copied must be the one in the file, each
// part written must inflate to what was meant, and each sheet written must hold exactly the cells of book.
// A failure is an error naming path.
QByteArray patchXlsx(const BookData& book, const XlsxSource& source, const std::vector<SheetEdits>& edits,
                     const QString& path);

// The calculation chain without the entries of the cells in removed (by sheetId, cells as row << 16 |
// column). Null when no entry is left or the chain is not one this tool can follow, so that it had better go.
std::optional<QByteArray> patchCalcChain(const QByteArray& xml, const std::map<QString, QSet<quint64>>& removed);

} // namespace workbook::detail
