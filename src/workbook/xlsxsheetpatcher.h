#pragma once

#include "workbook/spreadsheetdata.h"

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace xl::detail {

struct SheetPatch {
    QByteArray xml;
    // The cells that held a formula before and hold a value now, for the calculation chain.
    std::vector<std::pair<int, int>> lostFormulas;
};

// The worksheet part xml (UTF-8) with the cells written since Open put in from cells, and every other byte
// as it was, but for the dimension, which grows to take in new cells, and the span of a row given a new cell.
//
// A written cell keeps its place and its style and loses its formula; a text goes inline. A new cell goes
// into its row in column order, or into a new row in row order, with the style of its row or else of its
// column. An emptied cell keeps its style; one without a style goes. Where a written cell held the formula
// that other cells share, each of them is given that formula of its own; where it lies in an array formula,
// the array formula gives way to its values.
//
// False when the part's markup is not the well-formed XML the reader took it to be.
bool patchSheet(const QByteArray& xml, const CellMap& cells, const SheetEdits& edits, SheetPatch& patch);

// The formula of one cell as another cell rows below and columns to the right of it would hold it: every
// relative reference moves by that much, absolute ones ($A$1) stay, and a reference moved off the sheet
// becomes #REF!. Texts, sheet names, structured references and function names are left as they are.
QString shiftFormula(const QString& formula, int rows, int columns);

// One cell as a number, for sets of cells: the row above the column.
constexpr quint64 cellKey(int row, int column) {
    return (quint64(row) << 16) | quint64(column);
}

// The cell reference of row and column, as B12.
QByteArray cellReference(int row, int column);

} // namespace xl::detail
