#pragma once

#include <QString>

// Where a project is stored: the cells of the project workbook (.led) and of the script workbook beside it.
// Rows and columns count from 1, as the cells of a workbook Sheet do.
namespace projectlayout {

// Project workbook, row 1: N, the number of cells (an Integer), and the display string as the
// user typed it (a String, written by the wizard only and never read back).
inline constexpr int kCountRow = 1;
inline constexpr int kCountColumn = 1;
inline constexpr int kDisplayStringRow = 1;
inline constexpr int kDisplayStringColumn = 2;

// Project workbook, one row per cell: cell i (from 0) is on row i + 2.
constexpr int cellRow(int index) {
    return index + 2;
}

// The seven stored properties of a cell, in column order, with the type each is written as.
inline constexpr int kCaptionColumn = 1;  // String, one character
inline constexpr int kHeightColumn = 2;   // Single, twips
inline constexpr int kWidthColumn = 3;    // Single, twips
inline constexpr int kColourColumn = 4;   // Long, red in the low byte
inline constexpr int kFontSizeColumn = 5; // Single, points
inline constexpr int kTopColumn = 6;      // Single, twips
inline constexpr int kLeftColumn = 7;     // Single, twips
inline constexpr int kPropertyColumns = 7;
// After the seven: the colour the cell lights with (a Long), which for a cell that is off is the colour a
// played entry lights it with. Files without it read column 4 for that colour.
inline constexpr int kLitColourColumn = 8;
// Then the cell's patch: its first pixel on the sign's LED strings and its number of pixels (each a whole
// number). Files without them give cell i pixel i.
inline constexpr int kFirstPixelColumn = 9;
inline constexpr int kPixelCountColumn = 10;

// Script workbook: entry j (from 0) is on row j + 1, its character k (from 0) in column k + 1, each a String
// of one character, with no length cell and no terminator. Reading stops at the first row whose first cell
// is empty, and within a row at the first empty cell.
constexpr int scriptRow(int entry) {
    return entry + 1;
}
constexpr int scriptColumn(int character) {
    return character + 1;
}

// The script workbook's path: the project path without its last three characters, followed by "crp". The
// extension is not looked at, so plan.led pairs with plan.crp and plan.TXT with plan.crp too.
inline QString scriptPath(const QString& projectPath) {
    return projectPath.left(projectPath.size() >= 3 ? projectPath.size() - 3 : 0) + QStringLiteral("crp");
}

} // namespace projectlayout
