#pragma once

#include <QString>

namespace workbook::detail {

// The formula of one cell as another cell rows below and columns to the right of it would hold it: every
// relative reference moves by that much, absolute ones ($A$1) stay, and a reference moved off the sheet
// becomes #REF!. Texts, sheet names, structured references and function names are left as they are.
QString shiftFormula(const QString& formula, int rows, int columns);

} // namespace workbook::detail
