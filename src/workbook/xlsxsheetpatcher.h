#pragma once

#include "workbook/spreadsheetdata.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <utility>
#include <vector>

namespace workbook::detail {

// The shared strings of a workbook, which the texts of written cells go into: an entry that holds just that
// text serves again, and a text with none is added at the end.
class SharedStrings {
public:
    // existing: every entry as the reader read it; plain: whether each is a text without formatting.
    SharedStrings(const std::vector<QString>& existing, std::vector<bool> plain);

    qsizetype indexOf(const QString& text);
    const std::vector<QString>& added() const { return added_; }
    qsizetype uses() const { return uses_; }

private:
    const std::vector<QString>* existing_;
    std::vector<bool> plain_;
    QHash<QString, qsizetype> index_; // filled at the first text
    bool indexed_ = false;
    std::vector<QString> added_;
    qsizetype uses_ = 0;
};

struct SheetPatch {
    QByteArray xml;
    // The cells that held a formula before and hold a value now, for the calculation chain.
    std::vector<std::pair<int, int>> lostFormulas;
};

// The worksheet part xml (UTF-8) with the cells written since Open put in from cells, and every other byte
// as it was, but for the dimension, which grows to take in new cells, and the span of a row given a new cell.
//
// A written cell keeps its place and its style (s="0" too, where it was written out) and loses its formula.
// A new cell goes into its row in column order, or into a new row in row order, with the style of its row
// where the row is formatted, or else of its column, as spreadsheet programs give a cell typed there. An
// emptied cell stays without its value where it has a style, or where its row's or column's style would show
// in its place once it went; elsewhere it goes. A text goes into strings, or inline when strings is null.
// Where a written cell held the formula
// that other cells share, each of them is given that formula of its own; where it lies in an array formula,
// the array formula gives way to its values.
//
// False when the part's markup is not the well-formed XML the reader took it to be.
bool patchSheet(const QByteArray& xml, const CellMap& cells, const SheetEdits& edits, SharedStrings* strings,
                SheetPatch& patch);

// One cell as a number, for sets of cells: the row above the column.
constexpr quint64 cellKey(int row, int column) {
    return (quint64(row) << 16) | quint64(column);
}

// Whether a t element holding the text needs xml:space="preserve" to keep its blanks at either end.
bool textNeedsPreserve(const QString& text);

// The cell reference of row and column, as B12.
QByteArray cellReference(int row, int column);

} // namespace workbook::detail
