#pragma once

#include "core/numbers.h"

#include <QString>
#include <memory>
#include <vector>

// The workbooks of a project: each file is opened as one Workbook, read and written cell by cell through its
// sheets, then saved or left as it was, and closed.
//
//     std::unique_ptr<workbook::Workbook> book = workbook::Workbook::open(path);
//     workbook::Sheet& sheet = book->firstSheet();
//     sheet.setCell(1, 1, std::int16_t(3));                   // an Integer, Long, Single or String
//     std::int16_t n = sheet.computedCell(1, 1).toInt16();  // read, converted to the type wanted
//     book->save();                                           // or skip it to leave the file as it was
//     book->close();                                          // or let the workbook go
//
// Every failure is an error of the call: a RuntimeError whose description names the file (or, for a
// conversion, says Overflow or Type mismatch). Nothing is shown to the user here. Calls on a workbook or its
// sheets after the workbook was closed are errors too.
//
// On disk a workbook is .xlsx, so a project opens in any spreadsheet program; a zero-length file opens as an
// empty workbook and a non-empty file that is not a zip workbook is read as tab-separated text and saved back
// as text (see Workbook). Cells are read as values: a formula as its cached value, and one saved without
// that value (as scripts write them) as such a formula, so that the workbook opens and only reading that
// cell as a number or a text is an error. Save changes only the cells written since the workbook was opened
// and keeps the rest of the file as it was (see Workbook).
namespace workbook {

// What one cell holds: nothing, a number, a text, or a formula whose value was never computed. The
// conversions follow the tool's rules: an empty cell is "" or 0; a text converts to a number only when it is
// one (else a type mismatch); a number too large for the type is an overflow; whole numbers round halves to even; a
// formula without a value converts to nothing (an error saying how to get its value).
class CellValue {
public:
    enum class Type { Empty, Number, Text, Formula };

    CellValue() = default;
    CellValue(std::int16_t number);
    CellValue(std::int32_t number);
    // Kept as the shortest decimal that reads back as the same Single, so 0.1f is stored and saved as 0.1.
    CellValue(float number);
    // "" is an empty cell.
    CellValue(const QString& text);
    static CellValue fromDouble(double number);
    // A formula with no computed value, its text without the leading "=" (SUM(C2:C9)).
    static CellValue uncomputedFormula(const QString& formula);

    Type type() const;
    bool isEmpty() const { return type() == Type::Empty; }
    double number() const;       // 0 unless type() is Number
    const QString& text() const; // "" unless type() is Text
    bool isUncomputedFormula() const { return type() == Type::Formula; }
    const QString& formula() const; // "" unless type() is Formula

    QString toString() const; // "", the number's shortest text (375, 9.75), or the text
    float toFloat() const;
    std::int32_t toInt32() const;
    std::int16_t toInt16() const;

    bool operator==(const CellValue& other) const = default;

private:
    Type type_ = Type::Empty;
    double number_ = 0;
    QString text_; // the text, or the formula's
};

namespace detail {
struct BookState;
}

// One sheet of an open workbook, a small handle that copies cheaply. Rows run from 1 to 1048576, columns
// from 1 to 16384; outside that range every call is an error. A default-constructed Sheet belongs to no
// workbook: every call on it fails as a call on a closed workbook's sheet does.
class Sheet {
public:
    Sheet() = default;

    // What the cell holds, a formula without a value as such.
    CellValue cell(int row, int column) const;
    // The same, but a formula without a value is an error that names the cell and the file: for a reader
    // that takes the cell as a number or a text.
    CellValue computedCell(int row, int column) const;
    // Writing an empty value (or "") empties the cell; an .xlsx cell keeps its style. A text is at most 32767
    // characters.
    void setCell(int row, int column, const CellValue& value);
    void clearCell(int row, int column) { setCell(row, column, CellValue()); }
    // Empties every cell of the sheet: at Save every value and formula of the sheet goes, and only what was
    // written since comes back.
    void clear();
    QString name() const;

private:
    friend class Workbook;
    Sheet(std::shared_ptr<detail::BookState> book, int index) : book_(std::move(book)), index_(index) {}
    detail::BookState& openBook() const;
    std::shared_ptr<detail::BookState> book_;
    int index_ = 0;
};

// A workbook opened from a file. It holds all its sheets' values in memory; the file is read once by open
// and written only by save or saveAs.
//
// The format is decided at open and kept: an .xlsx file is saved as .xlsx, a text file as tab-separated
// text in its own encoding, and a zero-length file as text when its name ends in .txt (any case), else as
// .xlsx. Save writes a new file beside the old one, checks every write, the flush to disk and the close, and
// only then renames it over the old one, so a save that fails part way (on a full disk too) leaves the
// previous file byte for byte; nothing of it goes to the shared temporary folder, and what a save that was
// killed left beside the file is cleared away by the next save into that folder (see workbook/filesave.h).
// Only a regular file (or a link to one) is opened or replaced: a named pipe, a socket or a device is an
// error before it is opened.
//
// Saving over an .xlsx file that was opened keeps every part of it byte for byte except the XML of the
// sheets written to (and, where they must change, the shared strings and the calculation chain), and in
// those sheets only the cells written change: a written cell keeps its style and loses its formula, a new
// cell takes the style of its row or column, an emptied cell keeps its style (or goes, when it had none).
// Other sheets, styles, formulas, names, comments, drawings and whatever this reader does not know stay as
// they were; the new file is read back and checked before it replaces the old. A text file keeps every row
// and field that was not written as it was.
class Workbook {
public:
    // Reads the file at path. A missing, unreadable, damaged or foreign file is an error naming it.
    static std::unique_ptr<Workbook> open(const QString& path);
    // A new workbook of one empty sheet, in memory until it is saved at path (as text when path ends in .txt,
    // else as .xlsx); nothing is read or written here.
    static std::unique_ptr<Workbook> create(const QString& path);
    // Closes the workbook without saving, when it is still open.
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    Sheet& firstSheet() { return sheet(1); }
    // Sheet 1 is the first.
    Sheet& sheet(int index);
    int sheetCount() const;
    void save();
    // Saves under path, which the workbook then has; when that save fails the workbook stays as it was.
    void saveAs(const QString& path);
    // Lets the workbook go without saving; every later call on it or its sheets is an error.
    void close();
    QString path() const;
    bool isOpen() const;

private:
    Workbook();
    std::shared_ptr<detail::BookState> book_;
    std::vector<Sheet> sheets_;
};

} // namespace workbook
