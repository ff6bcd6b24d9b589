#pragma once

#include "workbook/spreadsheetdata.h"

#include <QByteArray>

// A workbook kept as tab-separated text, the way spreadsheet programs open and save a text file: one line per
// row, cells separated by tabs, a field in double quotes when it holds a tab, a line break or a quote.
namespace workbook::detail {

// Reads UTF-8 (with or without a byte order mark), UTF-16 with a byte order mark, or else Windows-1252.
// Unquoted fields that are decimal numbers become numbers; everything else is text. A file with NUL bytes
// (a binary file) or beyond the bounds of a sheet is an error naming path. With source, it is given the text
// and where its rows lie, for writing it again.
BookData readTextWorkbook(const QByteArray& bytes, const QString& path, TextSource* source = nullptr);

// The first sheet as text, in the encoding the file was read in; where Windows-1252 cannot hold a character,
// or its bytes would read back as another encoding, the file becomes UTF-8. Texts that would read back as
// numbers are quoted.
//
// With the source it was read from and what was written since, every row and field not written comes back
// as it was, line break included, and new rows end like the file's first row. Without them (a file made
// new, or a sheet emptied by Sheet::clear), rows are written from the cells and end in CR LF.
QByteArray writeTextWorkbook(const BookData& book, const QString& path, const TextSource* source = nullptr,
                             const SheetEdits* edits = nullptr);

// Text from a file of unknown encoding: UTF-8 where the bytes are valid UTF-8, else Windows-1252.
QString decodeLegacyText(QByteArrayView bytes);

} // namespace workbook::detail
