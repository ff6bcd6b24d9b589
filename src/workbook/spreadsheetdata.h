#pragma once

#include "workbook/spreadsheet.h"

#include <QIODevice>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

// The workbook layer's own model of a workbook, shared by its readers and writers.
namespace workbook::detail {

inline constexpr int kMaxRow = 1048576;
inline constexpr int kMaxColumn = 16384;
inline constexpr qsizetype kMaxTextLength = 32767;

// Bounds on what one workbook may hold, so that a hostile or damaged file cannot make reading hang or
// allocate without end. The largest project of the tool is about 102,000 cells.
inline constexpr std::int64_t kMaxCells = 2'000'000;
inline constexpr std::int64_t kMaxFileBytes = 128ll << 20;
inline constexpr std::int64_t kMaxPartBytes = 128ll << 20;  // one part of a zip workbook, uncompressed
inline constexpr std::int64_t kMaxTotalBytes = 256ll << 20; // all parts read from one zip workbook
inline constexpr int kMaxSheets = 1024;
inline constexpr int kMaxZipEntries = 10000;

// The cells of one sheet, sparse: only cells that hold a value take room. Rows in order, and in each row
// its cells in column order.
class CellMap {
public:
    struct Entry {
        int column;
        CellValue value;
    };
    struct Placed {
        int row;
        int column;
        CellValue value;
    };

    const CellValue* find(int row, int column) const;
    // An empty value erases the cell.
    void set(int row, int column, const CellValue& value);
    std::int64_t size() const { return size_; }
    const std::map<int, std::vector<Entry>>& rows() const { return rows_; }

    // Builds the map from cells in any order; where a cell appears twice the later one wins.
    static CellMap fromUnsorted(std::vector<Placed> cells);

private:
    std::map<int, std::vector<Entry>> rows_;
    std::int64_t size_ = 0;
};

struct SheetData {
    QString name;
    CellMap cells;
};

// Cell addresses, sparse: rows in order, and in each row its columns in order.
class CellSet {
public:
    void insert(int row, int column);
    bool contains(int row, int column) const;
    // The columns of one row, or null when the row has none.
    const std::vector<int>* columns(int row) const;
    const std::map<int, std::vector<int>>& rows() const { return rows_; }
    bool empty() const { return rows_.empty(); }

private:
    std::map<int, std::vector<int>> rows_;
};

// What was written to one sheet since its workbook was opened, so that Save can leave the rest of the file as
// it was.
struct SheetEdits {
    CellSet written;
    // Every cell was emptied (Sheet::clear); cells written since are in written.
    bool cleared = false;

    bool any() const { return cleared || !written.empty(); }
    bool isWritten(int row, int column) const { return cleared || written.contains(row, column); }
};

enum class Format { Xlsx, Text };
enum class TextEncoding { Utf8, Utf8Bom, Windows1252, Utf16LE, Utf16BE };

struct BookData {
    Format format = Format::Xlsx;
    TextEncoding encoding = TextEncoding::Utf8;
    std::vector<SheetData> sheets;

    std::int64_t cellCount() const;
};

// What Save needs of an .xlsx file as it was opened, to write it again with only the written cells changed.
struct XlsxSource {
    QByteArray bytes; // the whole file
    // The texts that cells of the file refer to, to read back the sheets Save rewrites.
    std::vector<QString> sharedStrings;
    struct Sheet {
        QString part;    // its part name, as xl/worksheets/sheet1.xml
        QString sheetId; // its sheetId in the workbook part, which the calculation chain names it by
    };
    std::vector<Sheet> sheets; // one per sheet of the BookData read with it, in the same order
    QString workbookPart;
    QString sharedStringsPart; // empty when the workbook has no shared strings
    QString calcChainPart;     // empty when the workbook has no calculation chain
    // The workbook asks for every formula to be computed when it is opened, which is how it is read.
    bool formulasUncomputed = false;
};

// A text workbook as it was opened: its text and where each row lies in it.
struct TextSource {
    QString text;
    struct Row {
        qsizetype begin; // its first character
        qsizetype end;   // its line break, or the end of the text
        qsizetype next;  // the first character after its line break
    };
    std::vector<Row> rows; // row 1 first; a line break at the very end starts no row
};

struct BookState {
    QString path;
    bool open = false;
    BookData data;
    std::vector<SheetEdits> edits; // one per sheet
    // The file as opened, when Save is to keep what it does not write; null for a file made new.
    std::shared_ptr<const XlsxSource> xlsx;
    std::shared_ptr<const TextSource> text;
};

// The calls through which a save's bytes reach the new file.
enum class FileCall { Write, Sync, Close };

// Faults that tests inject into the saving of workbook files where the bytes reach the file, to show that a
// failed save keeps the old file whole; the product installs none.
struct SaveFaults {
    // How many of its size bytes the new file for path takes before a write fails as on a full disk; -1 for
    // all of them.
    std::function<std::int64_t(const QString& path, std::int64_t size)> writeLimit;
    // The error number (EIO, ENOSPC, EDQUOT...) with which a call on the new file for path fails as the file
    // system fails it; 0 lets the call run. A close that fails has closed the file all the same.
    std::function<int(const QString& path, FileCall call)> callError;
    // Runs when the new file is written in full, before it replaces the file at path (a test may remove the
    // folder here); false makes that replacement fail.
    std::function<bool(const QString& path)> beforeReplace;
};

// Installs faults for as long as it lives.
class ScopedSaveFaults {
public:
    explicit ScopedSaveFaults(SaveFaults faults);
    ~ScopedSaveFaults();
    ScopedSaveFaults(const ScopedSaveFaults&) = delete;
    ScopedSaveFaults& operator=(const ScopedSaveFaults&) = delete;

private:
    SaveFaults previous_;
};
const SaveFaults& saveFaults();

// The file's name as messages show it.
QString shownName(const QString& path);

// A cell's address as spreadsheet programs show it: J1, AB12.
QString cellName(int row, int column);

// A number as a spreadsheet shows it in a cell and a text file holds it: the shortest decimal that reads
// back as the same double, in plain digits from 0.0001 up to 1E+15 and in scientific form outside.
QString numberToText(double value);
// The same in ASCII, in buffer.
std::string_view numberToAscii(double value, char (&buffer)[64]);

// True when text holds an escape _xHHHH_ (four hex digits) at position i; code is then the character.
bool ooxmlEscapeAt(QStringView text, qsizetype i, char16_t& code);

// Reads the device to its end, at most limit + 1 bytes (so that the caller can tell the limit was passed),
// growing the buffer only as data comes. False on a read error.
bool readBounded(QIODevice& device, std::int64_t limit, QByteArray& bytes);

// A number as a Single: an error (Overflow) only when it does not round to a finite Single.
float toFloatRounded(double value);

// Parses a whole decimal number (optional sign, digits, point, exponent) and nothing else; no blanks, no
// "inf" or "nan". False when the text is not one or is out of range.
bool parseDecimal(QStringView text, double& value);
bool parseDecimal(std::string_view ascii, double& value);

} // namespace workbook::detail
