#include "workbook/spreadsheet.h"

#include "core/runtimeerror.h"
#include "workbook/filesave.h"
#include "workbook/spreadsheetdata.h"
#include "workbook/textworkbook.h"
#include "workbook/xlsxbuilder.h"
#include "workbook/xlsxpatcher.h"
#include "workbook/xlsxreader.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <utility>

namespace xl {

using detail::shownName;

namespace {

RuntimeError componentError(const QString& description) {
    return RuntimeError(RuntimeError::Component, description);
}

// What reading a formula saved without its value says, the cell named by where.
RuntimeError uncomputed(const QString& where, const QString& formula) {
    return componentError(QStringLiteral("%1 holds the formula =%2 with no computed value. Open the file in a "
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
    if (path.isEmpty() || !info.exists()) {
        throw componentError(QStringLiteral("The workbook \"%1\" could not be found.").arg(shownName(path)));
    }
    if (info.isDir()) {
        throw componentError(QStringLiteral("\"%1\" is a folder, not a workbook.").arg(shownName(path)));
    }
    if (info.size() > detail::kMaxFileBytes) {
        throw componentError(QStringLiteral("\"%1\" is too large to be a workbook of this tool (%2 MB).")
                                 .arg(shownName(path))
                                 .arg(info.size() >> 20));
    }
    QFile in;
    if (!in.open(detail::openRegularFile(path), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        throw componentError(
            QStringLiteral("The workbook \"%1\" could not be opened: %2").arg(shownName(path), in.errorString()));
    }
    // Bounded again while reading, in case the file grew since it was looked at.
    QByteArray bytes;
    if (!detail::readBounded(in, detail::kMaxFileBytes, bytes)) {
        throw componentError(
            QStringLiteral("The workbook \"%1\" could not be read: %2").arg(shownName(path), in.errorString()));
    }
    if (bytes.size() > detail::kMaxFileBytes) {
        throw componentError(QStringLiteral("\"%1\" is too large to be a workbook of this tool.").arg(shownName(path)));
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
        throw componentError(QStringLiteral("\"%1\" is a workbook in the old binary format (.xls), which this tool "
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
        throw componentError(QStringLiteral("Cells(%1, %2) is outside the worksheet of \"%3\": rows run from 1 to "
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

// Value ------------------------------------------------------------------------------------------------------

Value::Value(std::int16_t number) : type_(Type::Number), number_(number) {}

Value::Value(std::int32_t number) : type_(Type::Number), number_(number) {}

Value::Value(float number) : type_(Type::Number) {
    if (!std::isfinite(number)) {
        throw RuntimeError(RuntimeError::Overflow, QStringLiteral("Overflow: a cell cannot hold %1").arg(number));
    }
    // The shortest decimal that reads back as the same Single, held as the double nearest to it.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
    double shortest = 0;
    std::from_chars(buffer, end, shortest);
    number_ = shortest == 0 ? 0.0 : shortest;
}

Value::Value(const QString& text) {
    if (!text.isEmpty()) {
        type_ = Type::Text;
        text_ = text;
    }
}

Value Value::fromDouble(double number) {
    if (!std::isfinite(number)) {
        throw RuntimeError(RuntimeError::Overflow, QStringLiteral("Overflow: a cell cannot hold %1").arg(number));
    }
    Value value;
    value.type_ = Type::Number;
    value.number_ = number == 0 ? 0.0 : number;
    return value;
}

Value Value::uncomputedFormula(const QString& formula) {
    Value value;
    value.type_ = Type::Formula;
    value.text_ = formula;
    return value;
}

Value::Type Value::type() const {
    return type_;
}

double Value::number() const {
    return type_ == Type::Number ? number_ : 0.0;
}

const QString& Value::text() const {
    static const QString none;
    return type_ == Type::Text ? text_ : none;
}

const QString& Value::formula() const {
    static const QString none;
    return type_ == Type::Formula ? text_ : none;
}

QString Value::toString() const {
    switch (type_) {
    case Type::Number:
        return detail::numberToText(number_);
    case Type::Text:
        return text_;
    case Type::Formula:
        throw uncomputed(QStringLiteral("The cell"), text_);
    case Type::Empty:
        break;
    }
    return QString();
}

float Value::toSingle() const {
    switch (type_) {
    case Type::Number:
        return detail::toSingleRounded(number_);
    case Type::Text:
        return detail::toSingleRounded(numbers::parseNumber(text_));
    case Type::Formula:
        throw uncomputed(QStringLiteral("The cell"), text_);
    case Type::Empty:
        break;
    }
    return 0;
}

std::int32_t Value::toLong() const {
    switch (type_) {
    case Type::Number:
        return numbers::toInt32(number_);
    case Type::Text:
        return numbers::toInt32(text_);
    case Type::Formula:
        throw uncomputed(QStringLiteral("The cell"), text_);
    case Type::Empty:
        break;
    }
    return 0;
}

std::int16_t Value::toInteger() const {
    switch (type_) {
    case Type::Number:
        return numbers::toInt16(number_);
    case Type::Text:
        return numbers::toInt16(text_);
    case Type::Formula:
        throw uncomputed(QStringLiteral("The cell"), text_);
    case Type::Empty:
        break;
    }
    return 0;
}

// Worksheet --------------------------------------------------------------------------------------------------

detail::BookState& Worksheet::openBook() const {
    if (!book_) {
        throw componentError(QStringLiteral("No worksheet is open."));
    }
    if (!book_->open) {
        throw componentError(QStringLiteral("The workbook \"%1\" is not open, so its worksheet cannot be used.")
                                 .arg(shownName(book_->path)));
    }
    return *book_;
}

Value Worksheet::cell(int row, int column) const {
    const detail::BookState& book = openBook();
    checkAddress(row, column, book.path);
    const Value* value = book.data.sheets[static_cast<size_t>(index_)].cells.find(row, column);
    return value ? *value : Value();
}

Value Worksheet::computedCell(int row, int column) const {
    Value value = cell(row, column);
    if (value.isUncomputedFormula()) {
        throw uncomputed(
            QStringLiteral("The cell %1 of \"%2\"").arg(detail::cellName(row, column), shownName(openBook().path)),
            value.formula());
    }
    return value;
}

void Worksheet::setCell(int row, int column, const Value& value) {
    detail::BookState& book = openBook();
    checkAddress(row, column, book.path);
    if (value.type() == Value::Type::Text && value.text().size() > detail::kMaxTextLength) {
        throw componentError(QStringLiteral("A cell of \"%1\" holds at most %2 characters; the text given has %3.")
                                 .arg(shownName(book.path))
                                 .arg(detail::kMaxTextLength)
                                 .arg(value.text().size()));
    }
    detail::CellMap& cells = book.data.sheets[static_cast<size_t>(index_)].cells;
    if (!value.isEmpty() && book.data.cellCount() >= detail::kMaxCells && !cells.find(row, column)) {
        throw componentError(QStringLiteral("The workbook \"%1\" cannot hold more than %2 cells.")
                                 .arg(shownName(book.path))
                                 .arg(detail::kMaxCells));
    }
    cells.set(row, column, value);
    book.edits[static_cast<size_t>(index_)].written.insert(row, column);
}

void Worksheet::ClearContents() {
    detail::BookState& book = openBook();
    book.data.sheets[static_cast<size_t>(index_)].cells = detail::CellMap();
    detail::SheetEdits& edits = book.edits[static_cast<size_t>(index_)];
    edits.cleared = true;
    edits.written = detail::CellSet();
}

QString Worksheet::Name() const {
    return openBook().data.sheets[static_cast<size_t>(index_)].name;
}

// Workbook ---------------------------------------------------------------------------------------------------

namespace {

detail::BookState& openState(const std::shared_ptr<detail::BookState>& book) {
    if (!book->open) {
        throw componentError(book->path.isEmpty()
                                 ? QStringLiteral("No workbook is open.")
                                 : QStringLiteral("The workbook \"%1\" is not open.").arg(shownName(book->path)));
    }
    return *book;
}

} // namespace

Workbook::Workbook(const QString& path) : book_(std::make_shared<detail::BookState>()) {
    book_->path = path;
}

Workbook::~Workbook() = default;

std::shared_ptr<Worksheet> Workbook::Sheets(int index) {
    detail::BookState& book = openState(book_);
    if (index < 1 || index > static_cast<int>(book.data.sheets.size())) {
        throw componentError(
            QStringLiteral("The workbook \"%1\" has no sheet %2.").arg(shownName(book.path)).arg(index));
    }
    return std::make_shared<Worksheet>(Worksheet(book_, index - 1));
}

int Workbook::SheetsCount() const {
    return static_cast<int>(openState(book_).data.sheets.size());
}

void Workbook::Save() {
    detail::BookState& book = openState(book_);
    saveBook(book, book.path);
}

void Workbook::Close(bool SaveChanges, const QString& Filename) {
    detail::BookState& book = openState(book_);
    if (SaveChanges) {
        const QString target = Filename.isEmpty() ? book.path : Filename;
        saveBook(book, target);
        book.path = target;
    }
    book.open = false;
    book.data = detail::BookData();
    book.edits.clear();
    book.xlsx.reset();
    book.text.reset();
}

QString Workbook::FullName() const {
    return book_->path;
}

bool Workbook::isOpen() const {
    return book_->open;
}

// Application ------------------------------------------------------------------------------------------------

std::shared_ptr<Workbook> WorkbookCollection::Open(const QString& path) {
    app_.ensureRunning();
    auto workbook = std::make_shared<Workbook>(path);
    loadBook(path, *workbook->book_);
    workbook->book_->open = true;
    std::erase_if(app_.open_, [](const std::shared_ptr<Workbook>& wb) { return !wb->isOpen(); });
    app_.open_.push_back(workbook);
    return workbook;
}

std::shared_ptr<Workbook> WorkbookCollection::Add(const QString& path) {
    app_.ensureRunning();
    auto workbook = std::make_shared<Workbook>(path);
    workbook->book_->data = emptyBook(path);
    workbook->book_->edits.assign(workbook->book_->data.sheets.size(), detail::SheetEdits());
    workbook->book_->open = true;
    std::erase_if(app_.open_, [](const std::shared_ptr<Workbook>& wb) { return !wb->isOpen(); });
    app_.open_.push_back(workbook);
    return workbook;
}

int WorkbookCollection::Count() const {
    app_.ensureRunning();
    return static_cast<int>(std::count_if(app_.open_.begin(), app_.open_.end(),
                                          [](const std::shared_ptr<Workbook>& wb) { return wb->isOpen(); }));
}

Application::Application() : workbooks_(*this) {}

Application::~Application() = default;

void Application::ensureRunning() const {
    if (quit_) {
        throw componentError(QStringLiteral("The spreadsheet application has quit."));
    }
}

WorkbookCollection& Application::Workbooks() {
    ensureRunning();
    return workbooks_;
}

std::shared_ptr<Workbook> Application::ActiveWorkbook() {
    ensureRunning();
    for (auto it = open_.rbegin(); it != open_.rend(); ++it) {
        if ((*it)->isOpen()) {
            return *it;
        }
    }
    throw componentError(QStringLiteral("No workbook is open in the spreadsheet application."));
}

void Application::Quit() {
    ensureRunning();
    for (const auto& workbook : open_) {
        if (workbook->isOpen()) {
            workbook->Close(false);
        }
    }
    open_.clear();
    quit_ = true;
}

} // namespace xl
