#include "workbook/spreadsheet.h"

#include "core/runtimeerror.h"
#include "core/samefile.h"
#include "workbook/filesave.h"
#include "workbook/spreadsheetdata.h"
#include "workbook/textworkbook.h"
#include "workbook/xlsxbuilder.h"
#include "workbook/xlsxpatcher.h"
#include "workbook/xlsxreader.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <utility>

namespace workbook {

using detail::shownName;

namespace {

RuntimeError componentError(const QString& description) {
    return RuntimeError(description);
}

// What reading a formula saved without its value says, the cell named by where.
RuntimeError uncomputed(const QString& where, const QString& formula) {
    return componentError(
        QCoreApplication::translate("workbook", "%1 holds the formula =%2 with no computed value. Open the file in a "
                                                "spreadsheet program and save it there: that computes the value.")
            .arg(where, formula));
}

detail::BookData emptyBook(const QString& path) {
    detail::BookData book;
    book.format =
        path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) ? detail::Format::Text : detail::Format::Xlsx;
    book.sheets.push_back(detail::SheetData{QStringLiteral("Sheet1"), {}});
    return book;
}

bool startsWith(const QByteArray& bytes, const char* prefix, qsizetype length) {
    return bytes.size() >= length && std::equal(prefix, prefix + length, bytes.constData());
}

// A flat OpenDocument file (.fods) is XML text, which would otherwise read as a text workbook of its lines.
bool isFlatOpenDocument(const QByteArray& bytes) {
    const QByteArray start = bytes.left(4096);
    return start.trimmed().startsWith("<?xml") && start.contains("<office:document") &&
           start.contains("urn:oasis:names:tc:opendocument");
}

// Reads the file into book: its cells, and what Save needs of the file to keep what it does not write.
void loadBook(const QString& path, detail::BookState& book) {
    const QFileInfo info(path);
    if (samefile::isSymlinkLoop(path)) {
        throw componentError(QStringLiteral("\"%1\" is a symbolic link that leads back to itself (a loop of links), "
                                            "so it names no file.")
                                 .arg(shownName(path)));
    }
    if (path.isEmpty() || !info.exists()) {
        throw componentError(
            QCoreApplication::translate("workbook", "The workbook \"%1\" could not be found.").arg(shownName(path)));
    }
    if (info.isDir()) {
        throw componentError(QStringLiteral("\"%1\" is a folder, not a workbook.").arg(shownName(path)));
    }
    if (info.size() > detail::kMaxFileBytes) {
        throw componentError(
            QCoreApplication::translate("workbook", "\"%1\" is too large to be a workbook of this tool (%2 MB).")
                .arg(shownName(path))
                .arg(info.size() >> 20));
    }
    QFile in;
    if (!in.open(detail::openRegularFile(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        throw componentError(QCoreApplication::translate("workbook", "The workbook \"%1\" could not be opened: %2")
                                 .arg(shownName(path), in.errorString()));
    }
    // Bounded again while reading, in case the file grew since it was looked at.
    QByteArray bytes;
    if (!detail::readBounded(in, detail::kMaxFileBytes, bytes)) {
        throw componentError(QCoreApplication::translate("workbook", "The workbook \"%1\" could not be read: %2")
                                 .arg(shownName(path), in.errorString()));
    }
    if (bytes.size() > detail::kMaxFileBytes) {
        throw componentError(
            QCoreApplication::translate("workbook", "\"%1\" is too large to be a workbook of this tool.")
                .arg(shownName(path)));
    }
    if (bytes.isEmpty()) {
        book.data = emptyBook(path);
    } else if (startsWith(bytes, "PK\x03\x04", 4) || startsWith(bytes, "PK\x05\x06", 4) ||
               startsWith(bytes, "PK\x07\x08", 4)) {
        auto source = std::make_shared<detail::XlsxSource>();
        book.data = detail::readXlsx(bytes, path, detail::SheetParser::Fast, source.get());
        source->bytes = std::move(bytes);
        book.xlsx = std::move(source);
    } else if (isFlatOpenDocument(bytes)) {
        throw detail::openDocumentError(path);
    } else if (startsWith(bytes, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8)) {
        throw componentError(QCoreApplication::translate(
                                 "workbook", "\"%1\" is a workbook in the old binary format (.xls), which this tool "
                                             "cannot read. Save it as .xlsx in a spreadsheet program first.")
                                 .arg(shownName(path)));
    } else {
        auto source = std::make_shared<detail::TextSource>();
        book.data = detail::readTextWorkbook(bytes, path, source.get());
        book.text = std::move(source);
    }
    book.edits.assign(book.data.sheets.size(), detail::SheetEdits());
}

// An .xlsx file that was opened is written again with only the cells written since changed; a file made new
// is built from its cells.
void saveBook(const detail::BookState& book, const QString& path) {
    detail::FileSave save(path);
    QByteArray bytes;
    if (book.data.format == detail::Format::Text) {
        bytes =
            detail::writeTextWorkbook(book.data, path, book.text.get(), book.edits.empty() ? nullptr : &book.edits[0]);
    } else if (book.xlsx) {
        bytes = detail::patchXlsx(book.data, *book.xlsx, book.edits, path);
    } else {
        bytes = detail::buildXlsx(book.data, path, save.buildFolder());
    }
    save.commit(bytes);
}

void checkAddress(int row, int column, const QString& path) {
    if (row < 1 || row > detail::kMaxRow || column < 1 || column > detail::kMaxColumn) {
        throw componentError(QCoreApplication::translate(
                                 "workbook", "Row %1, column %2 is outside the worksheet of \"%3\": rows run from 1 to "
                                             "%4 and columns from 1 to %5.")
                                 .arg(row)
                                 .arg(column)
                                 .arg(shownName(path))
                                 .arg(detail::kMaxRow)
                                 .arg(detail::kMaxColumn));
    }
}

} // namespace

namespace detail {

namespace {
SaveFaults installedFaults;
}

ScopedSaveFaults::ScopedSaveFaults(SaveFaults faults) : previous_(std::exchange(installedFaults, std::move(faults))) {}

ScopedSaveFaults::~ScopedSaveFaults() {
    installedFaults = std::move(previous_);
}

const SaveFaults& saveFaults() {
    return installedFaults;
}

} // namespace detail

// CellValue ------------------------------------------------------------------------------------------------------

CellValue::CellValue(std::int16_t number) : type_(Type::Number), number_(number) {}

CellValue::CellValue(std::int32_t number) : type_(Type::Number), number_(number) {}

CellValue::CellValue(float number) : type_(Type::Number) {
    if (!std::isfinite(number)) {
        throw RuntimeError(QCoreApplication::translate("workbook", "Overflow: a cell cannot hold %1").arg(number));
    }
    // The shortest decimal that reads back as the same Single, held as the double nearest to it.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    number_ = shortest == 0 ? 0.0 : shortest;
}

CellValue::CellValue(const QString& text) {
    if (!text.isEmpty()) {
        type_ = Type::Text;
        text_ = text;
    }
}

CellValue CellValue::fromDouble(double number) {
    if (!std::isfinite(number)) {
        throw RuntimeError(QCoreApplication::translate("workbook", "Overflow: a cell cannot hold %1").arg(number));
    }
    CellValue value;
    value.type_ = Type::Number;
    value.number_ = number == 0 ? 0.0 : number;
    return value;
}

CellValue CellValue::uncomputedFormula(const QString& formula) {
    CellValue value;
    value.type_ = Type::Formula;
    value.text_ = formula;
    return value;
}

CellValue::Type CellValue::type() const {
    return type_;
}

double CellValue::number() const {
    return type_ == Type::Number ? number_ : 0.0;
}

const QString& CellValue::text() const {
    static const QString none;
    return type_ == Type::Text ? text_ : none;
}

const QString& CellValue::formula() const {
    static const QString none;
    return type_ == Type::Formula ? text_ : none;
}

QString CellValue::toString() const {
    switch (type_) {
    case Type::Number:
        return detail::numberToText(number_);
    case Type::Text:
        return text_;
    case Type::Formula:
        throw uncomputed(QCoreApplication::translate("workbook", "The cell"), text_);
    case Type::Empty:
        break;
    }
    return QString();
}

float CellValue::toFloat() const {
    switch (type_) {
    case Type::Number:
        return detail::toFloatRounded(number_);
    case Type::Text:
        return detail::toFloatRounded(numbers::parseNumber(text_));
    case Type::Formula:
        throw uncomputed(QCoreApplication::translate("workbook", "The cell"), text_);
    case Type::Empty:
        break;
    }
    return 0;
}

std::int32_t CellValue::toInt32() const {
    switch (type_) {
    case Type::Number:
        return numbers::toInt32(number_);
    case Type::Text:
        return numbers::toInt32(text_);
    case Type::Formula:
        throw uncomputed(QCoreApplication::translate("workbook", "The cell"), text_);
    case Type::Empty:
        break;
    }
    return 0;
}

std::int16_t CellValue::toInt16() const {
    switch (type_) {
    case Type::Number:
        return numbers::toInt16(number_);
    case Type::Text:
        return numbers::toInt16(text_);
    case Type::Formula:
        throw uncomputed(QCoreApplication::translate("workbook", "The cell"), text_);
    case Type::Empty:
        break;
    }
    return 0;
}

// Sheet ------------------------------------------------------------------------------------------------------

detail::BookState& Sheet::openBook() const {
    if (!book_) {
        throw componentError(QCoreApplication::translate("workbook", "No worksheet is open."));
    }
    if (!book_->open) {
        throw componentError(
            QCoreApplication::translate("workbook", "The workbook \"%1\" is not open, so its worksheet cannot be used.")
                .arg(shownName(book_->path)));
    }
    return *book_;
}

CellValue Sheet::cell(int row, int column) const {
    const detail::BookState& book = openBook();
    checkAddress(row, column, book.path);
    const CellValue* value = book.data.sheets[static_cast<size_t>(index_)].cells.find(row, column);
    return value ? *value : CellValue();
}

CellValue Sheet::computedCell(int row, int column) const {
    CellValue value = cell(row, column);
    if (value.isUncomputedFormula()) {
        throw uncomputed(QCoreApplication::translate("workbook", "The cell %1 of \"%2\"")
                             .arg(detail::cellName(row, column), shownName(openBook().path)),
                         value.formula());
    }
    return value;
}

void Sheet::setCell(int row, int column, const CellValue& value) {
    detail::BookState& book = openBook();
    checkAddress(row, column, book.path);
    if (value.type() == CellValue::Type::Text && value.text().size() > detail::kMaxTextLength) {
        throw componentError(QCoreApplication::translate(
                                 "workbook", "A cell of \"%1\" holds at most %2 characters; the text given has %3.")
                                 .arg(shownName(book.path))
                                 .arg(detail::kMaxTextLength)
                                 .arg(value.text().size()));
    }
    detail::CellMap& cells = book.data.sheets[static_cast<size_t>(index_)].cells;
    if (!value.isEmpty() && book.data.cellCount() >= detail::kMaxCells && !cells.find(row, column)) {
        throw componentError(
            QCoreApplication::translate("workbook", "The workbook \"%1\" cannot hold more than %2 cells.")
                .arg(shownName(book.path))
                .arg(detail::kMaxCells));
    }
    cells.set(row, column, value);
    book.edits[static_cast<size_t>(index_)].written.insert(row, column);
}

void Sheet::clear() {
    detail::BookState& book = openBook();
    book.data.sheets[static_cast<size_t>(index_)].cells = detail::CellMap();
    detail::SheetEdits& edits = book.edits[static_cast<size_t>(index_)];
    edits.cleared = true;
    edits.written = detail::CellSet();
}

QString Sheet::name() const {
    return openBook().data.sheets[static_cast<size_t>(index_)].name;
}

// Workbook ---------------------------------------------------------------------------------------------------

namespace {

detail::BookState& openState(const std::shared_ptr<detail::BookState>& book) {
    if (!book->open) {
        throw componentError(
            QCoreApplication::translate("workbook", "The workbook \"%1\" is not open.").arg(shownName(book->path)));
    }
    return *book;
}

} // namespace

Workbook::Workbook() : book_(std::make_shared<detail::BookState>()) {}

Workbook::~Workbook() {
    if (book_->open) {
        close();
    }
}

std::unique_ptr<Workbook> Workbook::open(const QString& path) {
    std::unique_ptr<Workbook> workbook(new Workbook());
    workbook->book_->path = path;
    loadBook(path, *workbook->book_);
    for (int i = 0; i < static_cast<int>(workbook->book_->data.sheets.size()); ++i) {
        workbook->sheets_.push_back(Sheet(workbook->book_, i));
    }
    workbook->book_->open = true;
    return workbook;
}

std::unique_ptr<Workbook> Workbook::create(const QString& path) {
    std::unique_ptr<Workbook> workbook(new Workbook());
    workbook->book_->path = path;
    workbook->book_->data = emptyBook(path);
    workbook->book_->edits.assign(workbook->book_->data.sheets.size(), detail::SheetEdits());
    for (int i = 0; i < static_cast<int>(workbook->book_->data.sheets.size()); ++i) {
        workbook->sheets_.push_back(Sheet(workbook->book_, i));
    }
    workbook->book_->open = true;
    return workbook;
}

Sheet& Workbook::sheet(int index) {
    const detail::BookState& book = openState(book_);
    if (index < 1 || index > static_cast<int>(sheets_.size())) {
        throw componentError(QCoreApplication::translate("workbook", "The workbook \"%1\" has no sheet %2.")
                                 .arg(shownName(book.path))
                                 .arg(index));
    }
    return sheets_[static_cast<size_t>(index - 1)];
}

int Workbook::sheetCount() const {
    return static_cast<int>(openState(book_).data.sheets.size());
}

void Workbook::save() {
    detail::BookState& book = openState(book_);
    saveBook(book, book.path);
}

void Workbook::saveAs(const QString& path) {
    detail::BookState& book = openState(book_);
    saveBook(book, path);
    book.path = path;
}

void Workbook::close() {
    detail::BookState& book = openState(book_);
    book.open = false;
    book.data = detail::BookData();
    book.edits.clear();
    book.xlsx.reset();
    book.text.reset();
}

QString Workbook::path() const {
    return book_->path;
}

bool Workbook::isOpen() const {
    return book_->open;
}

} // namespace workbook
