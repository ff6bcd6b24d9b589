#pragma once

#include "core/numbers.h"

#include <QString>
#include <memory>
#include <vector>

// The spreadsheet component: the workbooks of a project are opened, read and written cell by cell through
// it, one storage step at a time, as through a spreadsheet application driven by automation.
//
// One storage step:
//     auto app = std::make_shared<xl::Application>();          // a new instance per step
//     std::shared_ptr<xl::Workbook> wb = app->Workbooks().Open(path);
//     std::shared_ptr<xl::Worksheet> sheet = wb->Sheets(1);    // the first worksheet
//     sheet->Cells(1, 1) = std::int16_t(3);                     // put: Integer, Long, Single or String
//     std::int16_t n = sheet->Cells(1, 1).toInteger();          // get, converted to the type wanted
//     wb->Save();                                              // or skip it to leave the file as it was
//     app->ActiveWorkbook()->Close(false, path);
//     app->Quit();
//
// Every failure is an error of the call: a RuntimeError with code Component (or the conversion's own code,
// Overflow or TypeMismatch) whose description names the file. Nothing is shown to the user here. Calls on a
// workbook or worksheet after its workbook was closed, or on an application after Quit, are errors too.
//
// On disk a workbook is .xlsx, so a project opens in any spreadsheet program; a zero-length file opens as an
// empty workbook and a non-empty file that is not a zip workbook is read as tab-separated text and saved back
// as text (see Workbook). Cells are read as values: a formula as its cached value, and one saved without
// that value (as scripts write them) as such a formula, so that the workbook opens and only reading that
// cell as a number or a text is an error. Save changes only the cells written since Open and keeps the rest
// of the file as it was (see Workbook).
namespace xl {

// What one cell holds: nothing, a number, a text, or a formula whose value was never computed. The
// conversions follow the tool's rules: an empty cell is "" or 0; a text converts to a number only when it is
// one (else TypeMismatch); a number too large for the type is Overflow; whole numbers round halves to even; a
// formula without a value converts to nothing (Component, saying how to get its value).
class Value {
public:
    enum class Type { Empty, Number, Text, Formula };

    Value() = default;
    Value(std::int16_t number);
    Value(std::int32_t number);
    // Kept as the shortest decimal that reads back as the same Single, so 0.1f is stored and saved as 0.1.
    Value(float number);
    // "" is an empty cell.
    Value(const QString& text);
    static Value fromDouble(double number);
    // A formula with no computed value, its text without the leading "=" (SUM(C2:C9)).
    static Value uncomputedFormula(const QString& formula);

    Type type() const;
    bool isEmpty() const { return type() == Type::Empty; }
    double number() const;       // 0 unless type() is Number
    const QString& text() const; // "" unless type() is Text
    bool isUncomputedFormula() const { return type() == Type::Formula; }
    const QString& formula() const; // "" unless type() is Formula

    QString toString() const; // "", the number's shortest text (375, 9.75), or the text
    float toSingle() const;
    std::int32_t toLong() const;
    std::int16_t toInteger() const;

    bool operator==(const Value& other) const = default;

private:
    Type type_ = Type::Empty;
    double number_ = 0;
    QString text_; // the text, or the formula's
};

namespace detail {
struct BookState;
}

class Range;

// One worksheet of an open workbook, a small handle that copies cheaply. A default-constructed Worksheet
// belongs to no workbook: every call on it fails as a call on a closed workbook's sheet does.
class Worksheet {
public:
    Worksheet() = default;

    // The cell at row and column, to read or to write: sheet->Cells(2, 1) = QString("A").
    Range Cells(int row, int column);
    Value cell(int row, int column) const;
    // Writing an empty value empties the cell; an .xlsx cell keeps its style.
    void setCell(int row, int column, const Value& value);
    // Empties every cell of the sheet, as Cells.ClearContents does: at Save every value and formula of the
    // sheet goes, and only what was written since comes back.
    void ClearContents();
    QString Name() const;

private:
    friend class Workbook;
    friend class Range;
    Worksheet(std::shared_ptr<detail::BookState> book, int index) : book_(std::move(book)), index_(index) {}
    detail::BookState& openBook() const;
    // The cell's value; an error naming the cell and the file when it is a formula without a value.
    Value computedCell(int row, int column) const;
    std::shared_ptr<detail::BookState> book_;
    int index_ = 0;
};

// Cells(row, column) of a worksheet: reads or writes that one cell. Rows run from 1 to 1048576, columns from
// 1 to 16384; outside that range, or once the workbook is closed, every use is an error. A Range refers to
// its worksheet: use it within the statement that made it, as ws->Cells(r, c) = v or ws->Cells(r, c).toLong().
class Range {
public:
    Value value() const { return sheet_.cell(row_, column_); }
    // A formula without a value is an error that names the cell and the file.
    QString toString() const { return sheet_.computedCell(row_, column_).toString(); }
    float toSingle() const { return sheet_.computedCell(row_, column_).toSingle(); }
    std::int32_t toLong() const { return sheet_.computedCell(row_, column_).toLong(); }
    std::int16_t toInteger() const { return sheet_.computedCell(row_, column_).toInteger(); }
    operator Value() const { return value(); }

    // Writing "" (or an empty Value) leaves the cell empty. A text is at most 32767 characters.
    Range& operator=(const Value& value) {
        sheet_.setCell(row_, column_, value);
        return *this;
    }
    Range& operator=(std::int16_t number) { return *this = Value(number); }
    Range& operator=(std::int32_t number) { return *this = Value(number); }
    Range& operator=(float number) { return *this = Value(number); }
    Range& operator=(const QString& text) { return *this = Value(text); }
    // Copies the other cell's value, as one cell assigned to another does.
    Range& operator=(const Range& other) { return *this = other.value(); }
    Range(const Range&) = default;
    // Empties the cell, as writing "" does.
    void ClearContents() { sheet_.setCell(row_, column_, Value()); }

private:
    friend class Worksheet;
    Range(Worksheet& sheet, int row, int column) : sheet_(sheet), row_(row), column_(column) {}
    Worksheet& sheet_;
    int row_;
    int column_;
};

inline Range Worksheet::Cells(int row, int column) {
    return Range(*this, row, column);
}

// A workbook opened from a file. It holds all its sheets' values in memory; the file is read once at Open
// and written only by Save (or Close with SaveChanges).
//
// The format is decided at Open and kept: an .xlsx file is saved as .xlsx, a text file as tab-separated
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
//
// A Workbook constructed directly (with only a path) was never opened: every call on it is an error that
// names the path. It stands in for a workbook that could not be opened.
class Workbook {
public:
    explicit Workbook(const QString& path = QString());
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Sheets(1) is the first worksheet.
    std::shared_ptr<Worksheet> Sheets(int index);
    int SheetsCount() const;
    void Save();
    // With SaveChanges the workbook is saved first, under Filename when one is given (and the workbook
    // stays open if that save fails); without it nothing is written.
    void Close(bool SaveChanges = false, const QString& Filename = QString());
    QString FullName() const;
    bool isOpen() const;

private:
    friend class WorkbookCollection;
    std::shared_ptr<detail::BookState> book_;
};

class Application;

// The application's open workbooks.
class WorkbookCollection {
public:
    // Reads the file at path. A missing, unreadable, damaged or foreign file is an error naming it.
    std::shared_ptr<Workbook> Open(const QString& path);
    // A new workbook of one empty sheet, in memory until it is saved at path (as text when path ends in
    // .txt, else as .xlsx); nothing is read or written here.
    std::shared_ptr<Workbook> Add(const QString& path);
    int Count() const;

private:
    friend class Application;
    explicit WorkbookCollection(Application& app) : app_(app) {}
    Application& app_;
};

// One instance of the spreadsheet application; create one per storage step.
class Application {
public:
    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    WorkbookCollection& Workbooks();
    // The workbook opened last that is still open; an error when there is none.
    std::shared_ptr<Workbook> ActiveWorkbook();
    // Closes every open workbook without saving; afterwards every call on the application is an error.
    void Quit();

private:
    friend class WorkbookCollection;
    void ensureRunning() const;
    WorkbookCollection workbooks_;
    std::vector<std::shared_ptr<Workbook>> open_;
    bool quit_ = false;
};

} // namespace xl
