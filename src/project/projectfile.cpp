#include "project/projectfile.h"

#include "core/numbers.h"
#include "core/runtimeerror.h"
#include "core/samefile.h"
#include "core/wholecharacters.h"
#include "project/projectlayout.h"
#include "project/textfile.h"
#include "workbook/spreadsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <future>
#include <memory>
#include <vector>

namespace {

using namespace projectlayout;

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// One storage step on one workbook: opened, written or read, then saved or left, then closed.
class Book {
public:
    explicit Book(const QString& path) : path_(path) {}

    // "" or the reason the file does not open as a workbook.
    QString open() {
        try {
            book_ = workbook::Workbook::open(path_);
            sheet_ = &book_->firstSheet();
        } catch (const RuntimeError& e) {
            return e.description();
        }
        return QString();
    }
    // The workbook at path when it opens, else a new empty one that will be saved at target: a copy keeps what
    // the original holds beyond the project's cells. "" or the reason no workbook could be had.
    QString openOrAdd(const QString& target) {
        if (QFileInfo(path_).isFile() && open().isEmpty()) {
            return QString();
        }
        try {
            book_ = workbook::Workbook::create(target);
            sheet_ = &book_->firstSheet();
        } catch (const RuntimeError& e) {
            return e.description();
        }
        return QString();
    }
    workbook::Sheet& sheet() { return *sheet_; }
    // Saves under target (atomically, as every save); "" or the reason.
    QString saveAs(const QString& target) {
        try {
            book_->saveAs(target);
        } catch (const RuntimeError& e) {
            return e.description();
        }
        return QString();
    }
    QString save() {
        try {
            book_->save();
        } catch (const RuntimeError& e) {
            return e.description();
        }
        return QString();
    }

private:
    QString path_;
    std::unique_ptr<workbook::Workbook> book_;
    workbook::Sheet* sheet_ = nullptr;
};

// A long step's progress in thousandths, passed on as it moves, and the end always.
class Steps {
public:
    static constexpr int kTotal = 1000;

    explicit Steps(const ProjectFile::Progress& progress) : progress_(progress) { tell(0); }
    bool watched() const { return static_cast<bool>(progress_); }
    void report(int done) {
        if (done != done_) {
            tell(done);
        }
    }
    // The part from..to of the way, as part of count done.
    void report(int from, int to, qsizetype part, qsizetype count) {
        report(from + static_cast<int>(static_cast<std::int64_t>(to - from) * part / std::max<qsizetype>(count, 1)));
    }
    void finish() { report(kTotal); }

    // Runs the whole read or write of a workbook, the bulk of the time, beside the caller, who is told every
    // 50 ms that it goes on (so a window stays alive), as a creep from `from` toward `to`. Unwatched, it just
    // runs. The work touches only its own workbook.
    template <typename Work> QString whileTelling(int from, int to, Work work) {
        if (!watched()) {
            return work();
        }
        std::future<QString> result = std::async(std::launch::async, std::move(work));
        double left = to - from;
        while (result.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            left *= 0.9;
            tell(to - static_cast<int>(std::ceil(left)));
        }
        report(to);
        return result.get();
    }

private:
    void tell(int done) {
        done_ = done;
        if (progress_) {
            progress_(done, kTotal);
        }
    }

    ProjectFile::Progress progress_;
    int done_ = -1;
};

// --- Writing ------------------------------------------------------------------------------------------------

// The colour a cell lights with: its own while lit, the remembered one while off.
std::int32_t litColour(const Project& project, int index) {
    const std::int32_t colour = project.cell(index).colour;
    return colour == kOffColour ? project.rememberedColour(index) : colour;
}

// Writes the project's values into a sheet, leaving every cell alone that Open already reads as the value to
// write: such a cell keeps what the file holds (a caption's rich text, a formula, the file's own spelling of a
// number), and a workbook in which nothing was written need not be saved at all.
class CellWriter {
public:
    explicit CellWriter(workbook::Sheet& sheet) : sheet_(sheet) {}

    // Cells written so far.
    int written() const { return written_; }

    // A caption or a script character, as Open reads them: the cell's text.
    void text(int row, int column, const QString& value) {
        write(row, column, workbook::CellValue(value),
              [&value](const workbook::CellValue& held) { return held.toString() == value; });
    }
    void single(int row, int column, float value) {
        write(row, column, workbook::CellValue(value),
              [value](const workbook::CellValue& held) { return !held.isEmpty() && held.toSingle() == value; });
    }
    void whole(int row, int column, std::int32_t value) {
        write(row, column, workbook::CellValue(value),
              [value](const workbook::CellValue& held) { return !held.isEmpty() && held.toLong() == value; });
    }
    // The lit colour, which Open takes from column 8 only when it holds a colour as a number.
    void litColour(int row, std::int32_t value) {
        write(row, kLitColourColumn, workbook::CellValue(value), [value](const workbook::CellValue& held) {
            return held.type() == workbook::CellValue::Type::Number && held.number() == value;
        });
    }
    void clear(int row, int column) {
        if (!sheet_.cell(row, column).isEmpty()) {
            sheet_.clearCell(row, column);
            ++written_;
        }
    }

private:
    template <typename Same> void write(int row, int column, const workbook::CellValue& value, Same same) {
        const workbook::CellValue held = sheet_.cell(row, column);
        try {
            if (!held.isUncomputedFormula() && same(held)) {
                return;
            }
        } catch (const RuntimeError&) {
            // Not a value of the cell's type: the file does not hold the value, so it is written.
        }
        sheet_.setCell(row, column, value);
        ++written_;
    }

    workbook::Sheet& sheet_;
    int written_ = 0;
};

// N and every cell's row, written where the file does not hold them yet; "" or the first failure.
QString writeCells(workbook::Sheet& sheet, const Project& project, int* written = nullptr) {
    CellWriter writer(sheet);
    try {
        writer.whole(kCountRow, kCountColumn, project.cellCount());
        for (int i = 0; i < project.cellCount(); ++i) {
            const Cell& cell = project.cell(i);
            const int row = objectRow(i);
            writer.text(row, kCaptionColumn, cell.caption);
            writer.single(row, kHeightColumn, cell.height);
            writer.single(row, kWidthColumn, cell.width);
            writer.whole(row, kForeColorColumn, cell.colour);
            writer.single(row, kFontSizeColumn, cell.fontSize);
            writer.single(row, kTopColumn, cell.top);
            writer.single(row, kLeftColumn, cell.left);
            writer.litColour(row, litColour(project, i));
            writer.whole(row, kFirstPixelColumn, static_cast<std::int32_t>(project.pixels(i).first));
            writer.whole(row, kPixelCountColumn, static_cast<std::int32_t>(project.pixels(i).count));
        }
    } catch (const RuntimeError& e) {
        return e.description();
    }
    if (written) {
        *written = writer.written();
    }
    return QString();
}

// The script workbook of a project, made as an empty workbook first when it is missing (Open takes a
// project without one as one without entries). "" or the reason it does not open.
QString openScript(Book& book, const QString& path) {
    if (!QFileInfo::exists(path)) {
        const QString why = TextFile::createEmpty(path);
        if (!why.isEmpty()) {
            return QCoreApplication::translate("ProjectFile", "The file \"%1\" could not be created: %2")
                .arg(shown(path), why);
        }
    }
    return book.open();
}

// The script as Open reads it: the length of each entry, up to the first row whose first cell is empty.
std::vector<int> scriptExtent(const workbook::Sheet& sheet) {
    std::vector<int> lengths;
    for (int j = 0; !sheet.cell(scriptRow(j), scriptColumn(0)).isEmpty(); ++j) {
        int length = 1;
        while (!sheet.cell(scriptRow(j), scriptColumn(length)).isEmpty()) {
            ++length;
        }
        lengths.push_back(length);
    }
    return lengths;
}

// Every entry, one whole character per cell, written where the file does not hold it yet. Of the old script only
// what the new one does not overwrite is cleared (entries deleted since, the tails of entries that got
// shorter), so notes kept elsewhere on the sheet stay; a note that now touches the end of an entry or of the
// script goes too, since Open would read it as script. Saved (at target, when one is given, always) only when
// every cell was written and, without a target, only when a cell changed: a script the file already holds
// leaves the file as it was. The entries are the part of the steps from `from` to `written`, the saving the
// rest.
QString writeEntries(Book& book, const QStringList& entries, Steps& steps, int from, int written,
                     const QString& target = QString()) {
    int changed = 0;
    try {
        workbook::Sheet& sheet = book.sheet();
        CellWriter writer(sheet);
        const std::vector<int> oldLengths = scriptExtent(sheet);
        std::vector<int> lengths;
        for (int j = 0; j < entries.size(); ++j) {
            const QStringList characters = graphemeClusters(entries[j]);
            for (qsizetype k = 0; k < characters.size(); ++k) {
                writer.text(scriptRow(j), scriptColumn(static_cast<int>(k)), characters[k]);
            }
            lengths.push_back(static_cast<int>(characters.size()));
            steps.report(from, written, j + 1, entries.size());
        }
        for (size_t j = 0; j < oldLengths.size(); ++j) {
            for (int k = j < lengths.size() ? lengths[j] : 0; k < oldLengths[j]; ++k) {
                writer.clear(scriptRow(static_cast<int>(j)), scriptColumn(k));
            }
        }
        for (size_t j = 0; j < lengths.size(); ++j) {
            writer.clear(scriptRow(static_cast<int>(j)), scriptColumn(lengths[j]));
        }
        writer.clear(scriptRow(static_cast<int>(lengths.size())), scriptColumn(0));
        changed = writer.written();
    } catch (const RuntimeError& e) {
        return e.description();
    }
    if (target.isEmpty() && changed == 0) {
        steps.report(Steps::kTotal);
        return QString();
    }
    return steps.whileTelling(written, Steps::kTotal,
                              [&book, target] { return target.isEmpty() ? book.save() : book.saveAs(target); });
}

// --- Reading ------------------------------------------------------------------------------------------------

// What a value of the workbook fails on; thrown by the checks below and turned into the message.
struct NotAProject {
    QString why;
};

QString cellName(int row, int column) {
    return QStringLiteral("row %1, column %2").arg(row).arg(column);
}

int readCount(workbook::Sheet& sheet) {
    const workbook::CellValue value = sheet.cell(kCountRow, kCountColumn);
    double n = -1;
    if (value.type() == workbook::CellValue::Type::Number) {
        n = value.number();
    } else if (value.type() == workbook::CellValue::Type::Text) {
        try {
            n = numbers::parseNumber(value.text());
        } catch (const RuntimeError&) {
        }
    }
    if (!(n >= 0 && n <= kMaxObjects && n == std::floor(n))) {
        throw NotAProject{
            QCoreApplication::translate(
                "ProjectFile", "%1 should hold the number of cells, a whole number from 0 to %2, but holds \"%3\".")
                .arg(cellName(kCountRow, kCountColumn))
                .arg(kMaxObjects)
                .arg(value.toString())};
    }
    return static_cast<int>(n);
}

bool isNumber(const workbook::CellValue& value) {
    if (value.type() == workbook::CellValue::Type::Number) {
        return true;
    }
    try {
        return value.type() == workbook::CellValue::Type::Text && !std::isnan(numbers::parseNumber(value.text()));
    } catch (const RuntimeError&) {
        return false;
    }
}

// One numeric property: present, of its type, and a value the cell accepts.
template <typename T, typename Convert>
T readNumber(workbook::Sheet& sheet, int row, int column, const char* property, Convert convert, double low,
             double high, bool lowIncluded = true) {
    const workbook::CellValue value = sheet.cell(row, column);
    const QString where = QStringLiteral("%1 (%2)").arg(cellName(row, column), QString::fromLatin1(property));
    if (value.isEmpty()) {
        throw NotAProject{QCoreApplication::translate("ProjectFile", "%1 is empty.").arg(where)};
    }
    const auto outside = [&] {
        const QString range = lowIncluded ? QCoreApplication::translate("ProjectFile", "from %1 to %2")
                                          : QCoreApplication::translate("ProjectFile", "more than %1, up to %2");
        return NotAProject{
            QCoreApplication::translate("ProjectFile", "%1 holds %2, outside the values a cell takes (%3).")
                .arg(where, value.toString(), range.arg(numbers::numberText(low), numbers::numberText(high)))};
    };
    T result{};
    try {
        result = convert(value);
    } catch (const RuntimeError&) {
        // A number too large for its type is a value outside the range too; only what is no number is of the
        // wrong type.
        if (isNumber(value)) {
            throw outside();
        }
        throw NotAProject{
            QCoreApplication::translate("ProjectFile", "%1 holds \"%2\", which is not a number of its type.")
                .arg(where, value.toString())};
    }
    const double v = static_cast<double>(result);
    if (!std::isfinite(v) || v > high || (lowIncluded ? v < low : v <= low)) {
        throw outside();
    }
    return result;
}

// Column 8 when it holds a colour (a whole number from black to white), else nothing.
std::optional<std::int32_t> litColourIn(workbook::Sheet& sheet, int row) {
    const workbook::CellValue value = sheet.cell(row, kLitColourColumn);
    if (value.type() != workbook::CellValue::Type::Number) {
        return std::nullopt;
    }
    const double v = value.number();
    if (!(v >= 0 && v <= 0xFFFFFF && v == std::floor(v))) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(v);
}

// Columns 9 and 10: each, when present, a whole number within the patch's bounds; an empty one keeps the
// default of one pixel per cell.
PixelRange readPixels(workbook::Sheet& sheet, int index) {
    const int row = objectRow(index);
    PixelRange pixels = PixelRange::forCell(index);
    // A pixel is counted, so 2.5 is no pixel number, where toLong alone would round it.
    const auto whole = [](const workbook::CellValue& v) {
        const std::int32_t n = v.toLong();
        if (v.type() == workbook::CellValue::Type::Number && v.number() != n) {
            throw RuntimeError(RuntimeError::TypeMismatch, QString());
        }
        return n;
    };
    if (!sheet.cell(row, kFirstPixelColumn).isEmpty()) {
        pixels.first = readNumber<std::int32_t>(sheet, row, kFirstPixelColumn, "first pixel", whole, 0,
                                                PixelRange::kMaxPixels - 1);
    }
    if (!sheet.cell(row, kPixelCountColumn).isEmpty()) {
        pixels.count =
            readNumber<std::int32_t>(sheet, row, kPixelCountColumn, "pixel count", whole, 0, PixelRange::kMaxCount);
    }
    return pixels;
}

StoredCell readCell(workbook::Sheet& sheet, int index) {
    const int row = objectRow(index);
    bool any = false;
    for (int c = 1; c <= kPropertyColumns && !any; ++c) {
        any = !sheet.cell(row, c).isEmpty();
    }
    if (!any) {
        throw NotAProject{QCoreApplication::translate("ProjectFile", "row %1, which should hold cell %2, is missing.")
                              .arg(row)
                              .arg(index)};
    }
    constexpr double kSingleMax = 3.4028234663852886e38;
    // A colour is red, green and blue, a byte each: black (0) to white (&HFFFFFF).
    constexpr double kWhite = 0xFFFFFF;
    const auto single = [](const workbook::CellValue& v) { return v.toSingle(); };
    const auto whole = [](const workbook::CellValue& v) { return v.toLong(); };
    StoredCell stored;
    Cell& c = stored.cell;
    c.caption = sheet.computedCell(row, kCaptionColumn).toString();
    c.height = readNumber<float>(sheet, row, kHeightColumn, "Height", single, 0, Cell::kMaxSize);
    c.width = readNumber<float>(sheet, row, kWidthColumn, "Width", single, 0, Cell::kMaxSize);
    c.colour = readNumber<std::int32_t>(sheet, row, kForeColorColumn, "ForeColor", whole, 0, kWhite);
    c.fontSize = readNumber<float>(sheet, row, kFontSizeColumn, "FontSize", single, 0, Cell::kMaxFontSize, false);
    c.top = readNumber<float>(sheet, row, kTopColumn, "Top", single, -kSingleMax, kSingleMax);
    c.left = readNumber<float>(sheet, row, kLeftColumn, "Left", single, -kSingleMax, kSingleMax);
    c.visible = true;
    stored.rememberedColour = litColourIn(sheet, row).value_or(c.colour);
    return stored;
}

QStringList readEntries(workbook::Sheet& sheet) {
    QStringList entries;
    for (int r = 1; !sheet.computedCell(r, 1).toString().isEmpty(); ++r) {
        QString entry;
        for (int c = 1;; ++c) {
            const QString character = sheet.computedCell(r, c).toString();
            if (character.isEmpty()) {
                break;
            }
            entry += character;
        }
        entries << entry;
    }
    return entries;
}

QString notAProject(const QString& path, const QString& why) {
    return QCoreApplication::translate("ProjectFile",
                                       "File \"%1\" khong phai la file du an hop le; khong co gi bi thay doi.\n%2")
        .arg(shown(path), why);
}

QString unreadableScripts(const QString& path, const QString& why) {
    return QCoreApplication::translate("ProjectFile",
                                       "Khong doc duoc file kich ban \"%1\"; khong co gi bi thay doi.\n%2")
        .arg(shown(path), why);
}

} // namespace

QString ProjectFile::scriptPathFor(const QString& projectPath) {
    return projectlayout::scriptPath(projectPath);
}

ReadResult ProjectFile::read(const QString& projectPath, const Progress& progress) {
    Steps steps(progress);
    const QString scriptPath = scriptPathFor(projectPath);
    if (scriptPath == projectPath) {
        return {
            std::nullopt,
            QCoreApplication::translate(
                "ProjectFile", "File \"%1\" la file kich ban, khong phai file du an. Vui long chon file du an (.led)!")
                .arg(shown(projectPath))};
    }
    ProjectContents contents;
    // Taken before the bytes are read: a change made while they are read then counts as a change since.
    contents.projectFile = FileIdentity::of(projectPath);
    contents.scriptFile = FileIdentity::of(scriptPath);
    {
        Book book(projectPath);
        const QString why = steps.whileTelling(0, 50, [&book] { return book.open(); });
        if (!why.isEmpty()) {
            steps.finish();
            return {std::nullopt, notAProject(projectPath, why)};
        }
        try {
            contents.count = readCount(book.sheet());
            for (int i = 0; i < contents.count; ++i) {
                contents.cells.push_back(readCell(book.sheet(), i));
                contents.patch.push_back(readPixels(book.sheet(), i));
            }
        } catch (const NotAProject& e) {
            steps.finish();
            return {std::nullopt, notAProject(projectPath, e.why)};
        } catch (const RuntimeError& e) {
            steps.finish();
            return {std::nullopt, notAProject(projectPath, e.description())};
        }
    }
    // A project whose script file is missing has no entries yet; Save makes the file. A loop of links is no
    // missing file: opening it says what it is.
    if (!QFileInfo::exists(scriptPath) && !samefile::isSymlinkLoop(scriptPath)) {
        steps.finish();
        return {std::move(contents), QString()};
    }
    Book book(scriptPath);
    QString why = steps.whileTelling(50, 950, [&book] { return book.open(); });
    if (why.isEmpty()) {
        try {
            contents.entries = readEntries(book.sheet());
        } catch (const RuntimeError& e) {
            why = e.description();
        }
    }
    steps.finish();
    if (!why.isEmpty()) {
        return {std::nullopt, unreadableScripts(scriptPath, why)};
    }
    return {std::move(contents), QString()};
}

FileResult ProjectFile::createEmptyPair(const QString& projectPath, const QString& scriptPath) {
    // Each file is tried before either is emptied, so a pair that cannot be made gives one message and
    // leaves nothing behind.
    QStringList made;
    const auto refuse = [&made](const QString& text) {
        for (const QString& path : made) {
            QFile::remove(path);
        }
        return FileResult{text + QCoreApplication::translate("ProjectFile", " Vui long chon lai duong dan luu file!")};
    };
    for (const QString& path : {projectPath, scriptPath}) {
        const QFileInfo info(path);
        if (info.isDir()) {
            return refuse(
                QCoreApplication::translate("ProjectFile", "\"%1\" la mot thu muc, khong phai file.").arg(shown(path)));
        }
        if (!info.absoluteDir().exists()) {
            return refuse(
                QCoreApplication::translate("ProjectFile", "Khong tao duoc file \"%1\": thu muc \"%2\" khong ton tai.")
                    .arg(shown(path), shown(info.absolutePath())));
        }
        QFile probe(path);
        const bool existed = probe.exists();
        // Appending changes nothing in a file that is there.
        if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) {
            return refuse(QCoreApplication::translate("ProjectFile", "Khong tao duoc file \"%1\": %2.")
                              .arg(shown(path), probe.errorString()));
        }
        probe.close();
        if (!existed) {
            made << path;
        }
    }
    for (const QString& path : {projectPath, scriptPath}) {
        const QString why = TextFile::createEmpty(path);
        if (!why.isEmpty()) {
            return refuse(
                QCoreApplication::translate("ProjectFile",
                                            "Khong tao duoc du an tai \"%1\". The file \"%2\" could not be created: %3")
                    .arg(shown(projectPath), shown(path), why));
        }
    }
    Book book(projectPath);
    const QString why = book.open();
    if (!why.isEmpty()) {
        return {QCoreApplication::translate("ProjectFile", "Khong mo duoc file du an \"%1\". %2")
                    .arg(shown(projectPath), why)};
    }
    return {};
}

FileResult ProjectFile::writeNewProject(const Project& project) {
    const QString path = project.projectPath();
    Book book(path);
    QString why = book.open();
    if (why.isEmpty()) {
        try {
            book.sheet().setCell(kDisplayStringRow, kDisplayStringColumn, project.displayString());
        } catch (const RuntimeError& e) {
            why = e.description();
        }
    }
    if (why.isEmpty()) {
        why = writeCells(book.sheet(), project);
    }
    // A workbook with a failed write is not saved: the file stays the empty one just made.
    if (why.isEmpty()) {
        why = book.save();
    }
    if (!why.isEmpty()) {
        return {QCoreApplication::translate(
                    "ProjectFile",
                    "Du an da duoc tao nhung chua luu duoc vao file \"%1\". %2\nHay dung lenh Save de luu lai.")
                    .arg(shown(path), why)};
    }
    return {};
}

FileResult ProjectFile::save(Project& project, const Progress& progress) {
    // A save that fails says that the file stays as it was only of a file that was there and still is.
    const bool projectWasAFile = QFileInfo(project.projectPath()).isFile();
    const bool scriptWasAFile = QFileInfo(project.scriptPath()).isFile();
    const auto failed = [](const QString& path, bool wasAFile, const QString& why) {
        if (wasAFile && QFileInfo(path).isFile()) {
            return FileResult{
                QCoreApplication::translate(
                    "ProjectFile", "Khong luu duoc du an vao file \"%1\"; file nay van giu nhu truoc khi luu.\n%2")
                    .arg(shown(path), why)};
        }
        return FileResult{QCoreApplication::translate("ProjectFile", "Khong luu duoc du an vao file \"%1\".\n%2")
                              .arg(shown(path), why)};
    };
    Steps steps(progress);
    {
        Book book(project.projectPath());
        int written = 0;
        // A project file deleted since it was read (a restored copy's, say) is made new, as Save As makes one.
        const QFileInfo file(project.projectPath());
        const bool makeNew = !file.exists() && !file.isSymLink();
        QString why = makeNew ? book.openOrAdd(project.projectPath()) : book.open();
        if (why.isEmpty()) {
            why = writeCells(book.sheet(), project, &written);
        }
        // Every cell already holds what the project holds: the file stays byte for byte as it is.
        if (why.isEmpty() && (written > 0 || makeNew)) {
            why = book.save();
        }
        if (!why.isEmpty()) {
            steps.finish();
            return failed(project.projectPath(), projectWasAFile, why);
        }
    }
    project.setFileIdentities(FileIdentity::of(project.projectPath()), project.scriptFileIdentity());
    steps.report(50);
    // Reading the script workbook, writing every entry and saving it.
    Book script(project.scriptPath());
    const bool scriptExisted = QFileInfo::exists(project.scriptPath());
    QString why =
        steps.whileTelling(50, 400, [&script, path = project.scriptPath()] { return openScript(script, path); });
    if (why.isEmpty()) {
        why = writeEntries(script, project.entries(), steps, 400, 600);
    }
    steps.finish();
    // A script file made here is this project's own even when writing its entries failed.
    if (why.isEmpty() || !scriptExisted) {
        project.setFileIdentities(project.projectFileIdentity(), FileIdentity::of(project.scriptPath()));
    }
    if (!why.isEmpty()) {
        return failed(project.scriptPath(), scriptWasAFile, why);
    }
    return {};
}

QStringList ProjectFile::changedOnDisk(const Project& project) {
    QStringList changed;
    if (project.projectFileIdentity().changedOnDisk(project.projectPath())) {
        changed << project.projectPath();
    }
    if (project.scriptFileIdentity().changedOnDisk(project.scriptPath())) {
        changed << project.scriptPath();
    }
    return changed;
}

void ProjectFile::rememberFiles(Project& project) {
    project.setFileIdentities(FileIdentity::of(project.projectPath()), FileIdentity::of(project.scriptPath()));
}

FileResult ProjectFile::deleteEntry(Project& project, int index, const Progress& progress) {
    const auto failed = [](const QString& why) {
        return FileResult{QCoreApplication::translate("ProjectFile", "Khong ghi duoc file kich ban!") + u'\n' + why};
    };
    Steps steps(progress);
    Book script(project.scriptPath());
    const QString why =
        steps.whileTelling(0, 400, [&script, path = project.scriptPath()] { return openScript(script, path); });
    if (!why.isEmpty()) {
        steps.finish();
        return failed(why);
    }
    project.removeEntry(index);
    const QString written = writeEntries(script, project.entries(), steps, 400, 600);
    steps.finish();
    if (!written.isEmpty()) {
        return failed(written);
    }
    project.setFileIdentities(project.projectFileIdentity(), FileIdentity::of(project.scriptPath()));
    // The script workbook holds the list as it stands now: the entries have nothing left to save.
    project.setScriptSaved();
    return {};
}

FileResult ProjectFile::writeScript(Project& project, const Progress& progress) {
    const auto failed = [](const QString& why) {
        return FileResult{QCoreApplication::translate("ProjectFile", "Khong ghi duoc file kich ban!") + u'\n' + why};
    };
    Steps steps(progress);
    Book script(project.scriptPath());
    QString why =
        steps.whileTelling(0, 400, [&script, path = project.scriptPath()] { return openScript(script, path); });
    if (why.isEmpty()) {
        why = writeEntries(script, project.entries(), steps, 400, 600);
    }
    steps.finish();
    if (!why.isEmpty()) {
        return failed(why);
    }
    project.setFileIdentities(project.projectFileIdentity(), FileIdentity::of(project.scriptPath()));
    project.setScriptSaved();
    return {};
}

FileResult ProjectFile::saveCopy(const Project& project, const QString& projectPath) {
    const QString scriptPath = scriptPathFor(projectPath);
    if (scriptPath == projectPath) {
        return {QCoreApplication::translate(
                    "ProjectFile",
                    "File du an \"%1\" trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!")
                    .arg(shown(projectPath))};
    }
    const auto failed = [](const QString& path, const QString& why) {
        return FileResult{QCoreApplication::translate("ProjectFile", "Khong luu duoc du an vao file \"%1\".\n%2")
                              .arg(shown(path), why)};
    };
    {
        Book book(project.projectPath());
        QString why = book.openOrAdd(projectPath);
        if (why.isEmpty()) {
            why = writeCells(book.sheet(), project);
        }
        if (why.isEmpty()) {
            why = book.saveAs(projectPath);
        }
        if (!why.isEmpty()) {
            return failed(projectPath, why);
        }
    }
    Book script(project.scriptPath());
    QString why = script.openOrAdd(scriptPath);
    if (why.isEmpty()) {
        Steps unwatched({});
        why = writeEntries(script, project.entries(), unwatched, 0, 0, scriptPath);
    }
    if (!why.isEmpty()) {
        return failed(scriptPath, why);
    }
    return {};
}
