#include "project/projectfile.h"

#include "core/numbers.h"
#include "core/result.h"
#include "core/runtimeerror.h"
#include "core/samefile.h"
#include "core/wholecharacters.h"
#include "project/projectlayout.h"
#include "project/stepprogress.h"
#include "project/textfile.h"
#include "workbook/spreadsheet.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

using namespace projectlayout;

// The workbook layer's error of a step, as the step's failure.
template <typename Step> Result<> attempt(Step step) {
    try {
        step();
    } catch (const RuntimeError& e) {
        return Failure{e.description()};
    }
    return {};
}

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// One storage step on one workbook: opened, written or read, then saved or left, then closed.
class Book {
public:
    explicit Book(const QString& path) : path_(path) {}

    // Fails with the reason the file does not open as a workbook.
    Result<> open() {
        return attempt([this] {
            book_ = workbook::Workbook::open(path_);
            sheet_ = &book_->firstSheet();
        });
    }
    // The workbook at path when it opens, else a new empty one that will be saved at target: a copy keeps what
    // the original holds beyond the project's cells.
    Result<> openOrAdd(const QString& target) {
        if (QFileInfo(path_).isFile() && open()) {
            return {};
        }
        return attempt([this, &target] {
            book_ = workbook::Workbook::create(target);
            sheet_ = &book_->firstSheet();
        });
    }
    workbook::Sheet& sheet() { return *sheet_; }
    // Saves under target (atomically, as every save).
    Result<> saveAs(const QString& target) {
        return attempt([this, &target] { book_->saveAs(target); });
    }
    Result<> save() {
        return attempt([this] { book_->save(); });
    }

private:
    QString path_;
    std::unique_ptr<workbook::Workbook> book_;
    workbook::Sheet* sheet_ = nullptr;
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
              [value](const workbook::CellValue& held) { return !held.isEmpty() && held.toFloat() == value; });
    }
    void whole(int row, int column, std::int32_t value) {
        write(row, column, workbook::CellValue(value),
              [value](const workbook::CellValue& held) { return !held.isEmpty() && held.toInt32() == value; });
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

// N and every cell's row, written where the file does not hold them yet: how many cells were written, or the
// first failure.
Result<int> writeCells(workbook::Sheet& sheet, const Project& project) {
    CellWriter writer(sheet);
    try {
        writer.whole(kCountRow, kCountColumn, project.cellCount());
        for (int i = 0; i < project.cellCount(); ++i) {
            const Cell& cell = project.cell(i);
            const int row = cellRow(i);
            writer.text(row, kCaptionColumn, cell.caption);
            writer.single(row, kHeightColumn, cell.height);
            writer.single(row, kWidthColumn, cell.width);
            writer.whole(row, kColourColumn, cell.colour);
            writer.single(row, kFontSizeColumn, cell.fontSize);
            writer.single(row, kTopColumn, cell.top);
            writer.single(row, kLeftColumn, cell.left);
            writer.litColour(row, litColour(project, i));
            writer.whole(row, kFirstPixelColumn, static_cast<std::int32_t>(project.pixels(i).first));
            writer.whole(row, kPixelCountColumn, static_cast<std::int32_t>(project.pixels(i).count));
        }
    } catch (const RuntimeError& e) {
        return Failure{e.description()};
    }
    return writer.written();
}

// The script workbook of a project, made as an empty workbook first when it is missing (Open takes a
// project without one as one without entries).
Result<> openScript(Book& book, const QString& path) {
    if (!QFileInfo::exists(path)) {
        const Result<> made = TextFile::createEmpty(path);
        if (!made) {
            return Failure{QCoreApplication::translate("ProjectFile", "The file \"%1\" could not be created: %2")
                               .arg(shown(path), made.error())};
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
Result<> writeEntries(Book& book, const QStringList& entries, StepProgress& steps, int from, int written,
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
        return Failure{e.description()};
    }
    if (target.isEmpty() && changed == 0) {
        return {};
    }
    return target.isEmpty() ? book.save() : book.saveAs(target);
}

// The script workbook opened (made when missing) and written as the project's entries stand, the steps from
// `from` to the end: the whole of it aside, on a copy of the entries.
Result<> writeWholeScript(Book& script, const Project& project, StepProgress& steps, int from) {
    return steps.whileTelling(from, StepProgress::kTotal,
                              [&script, &steps, path = project.scriptPath(), entries = project.entries()] {
                                  Result<> opened = openScript(script, path);
                                  if (!opened) {
                                      return opened;
                                  }
                                  steps.report(400);
                                  return writeEntries(script, entries, steps, 400, 600);
                              });
}

// --- Reading ------------------------------------------------------------------------------------------------

// The checks below fail with a RuntimeError that says what a value is; read() names the file.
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
    if (!(n >= 0 && n <= Project::kCells && n == std::floor(n))) {
        throw RuntimeError{
            QCoreApplication::translate(
                "ProjectFile", "%1 should hold the number of cells, a whole number from 0 to %2, but holds \"%3\".")
                .arg(cellName(kCountRow, kCountColumn))
                .arg(Project::kCells)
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
        throw RuntimeError{QCoreApplication::translate("ProjectFile", "%1 is empty.").arg(where)};
    }
    const auto outside = [&] {
        const QString range = lowIncluded ? QCoreApplication::translate("ProjectFile", "from %1 to %2")
                                          : QCoreApplication::translate("ProjectFile", "more than %1, up to %2");
        return RuntimeError{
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
        throw RuntimeError{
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
    const int row = cellRow(index);
    PixelRange pixels = PixelRange::forCell(index);
    // A pixel is counted, so 2.5 is no pixel number, where toInt32 alone would round it.
    const auto whole = [](const workbook::CellValue& v) {
        const std::int32_t n = v.toInt32();
        if (v.type() == workbook::CellValue::Type::Number && v.number() != n) {
            throw RuntimeError(QStringLiteral("Type mismatch: %1 is not a whole number").arg(v.number()));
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
    const int row = cellRow(index);
    bool any = false;
    for (int c = 1; c <= kPropertyColumns && !any; ++c) {
        any = !sheet.cell(row, c).isEmpty();
    }
    if (!any) {
        throw RuntimeError{QCoreApplication::translate("ProjectFile", "row %1, which should hold cell %2, is missing.")
                               .arg(row)
                               .arg(index)};
    }
    constexpr double kSingleMax = 3.4028234663852886e38;
    // A colour is red, green and blue, a byte each: black (0) to white (&HFFFFFF).
    constexpr double kWhite = 0xFFFFFF;
    const auto single = [](const workbook::CellValue& v) { return v.toFloat(); };
    const auto whole = [](const workbook::CellValue& v) { return v.toInt32(); };
    StoredCell stored;
    Cell& c = stored.cell;
    c.caption = sheet.computedCell(row, kCaptionColumn).toString();
    c.height = readNumber<float>(sheet, row, kHeightColumn, "Height", single, 0, Cell::kMaxSize);
    c.width = readNumber<float>(sheet, row, kWidthColumn, "Width", single, 0, Cell::kMaxSize);
    c.colour = readNumber<std::int32_t>(sheet, row, kColourColumn, "ForeColor", whole, 0, kWhite);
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

Result<ProjectContents> ProjectFile::read(const QString& projectPath, const Watch& watch) {
    StepProgress steps(watch);
    const QString scriptPath = scriptPathFor(projectPath);
    if (scriptPath == projectPath) {
        return Failure{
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
        const Result<> cells = steps.whileTelling(0, 50, [&book, &contents] {
            Result<> opened = book.open();
            if (!opened) {
                return opened;
            }
            return attempt([&] {
                contents.count = readCount(book.sheet());
                for (int i = 0; i < contents.count; ++i) {
                    contents.cells.push_back(readCell(book.sheet(), i));
                    contents.patch.push_back(readPixels(book.sheet(), i));
                }
            });
        });
        if (!cells) {
            steps.finish();
            return Failure{notAProject(projectPath, cells.error())};
        }
    }
    // A project whose script file is missing has no entries yet; Save makes the file. A loop of links is no
    // missing file: opening it says what it is.
    if (!QFileInfo::exists(scriptPath) && !samefile::isSymlinkLoop(scriptPath)) {
        steps.finish();
        return contents;
    }
    Book book(scriptPath);
    const Result<> entries = steps.whileTelling(50, StepProgress::kTotal, [&book, &contents] {
        Result<> opened = book.open();
        if (!opened) {
            return opened;
        }
        return attempt([&] { contents.entries = readEntries(book.sheet()); });
    });
    steps.finish();
    if (!entries) {
        return Failure{unreadableScripts(scriptPath, entries.error())};
    }
    return contents;
}

Result<> ProjectFile::createEmptyPair(const QString& projectPath, const QString& scriptPath) {
    // Each file is tried before either is emptied, so a pair that cannot be made gives one message and
    // leaves nothing behind.
    QStringList made;
    const auto refuse = [&made](const QString& text) {
        for (const QString& path : made) {
            QFile::remove(path);
        }
        return Failure{text + QCoreApplication::translate("ProjectFile", " Vui long chon lai duong dan luu file!")};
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
        const Result<> emptied = TextFile::createEmpty(path);
        if (!emptied) {
            return refuse(
                QCoreApplication::translate("ProjectFile",
                                            "Khong tao duoc du an tai \"%1\". The file \"%2\" could not be created: %3")
                    .arg(shown(projectPath), shown(path), emptied.error()));
        }
    }
    Book book(projectPath);
    const Result<> opened = book.open();
    if (!opened) {
        return Failure{QCoreApplication::translate("ProjectFile", "Khong mo duoc file du an \"%1\". %2")
                           .arg(shown(projectPath), opened.error())};
    }
    return {};
}

Result<> ProjectFile::writeNewProject(const Project& project) {
    const QString path = project.projectPath();
    Book book(path);
    Result<> written = book.open();
    if (written) {
        written =
            attempt([&] { book.sheet().setCell(kDisplayStringRow, kDisplayStringColumn, project.displayString()); });
    }
    if (written) {
        const Result<int> cells = writeCells(book.sheet(), project);
        if (!cells) {
            written = Failure{cells.error()};
        }
    }
    // A workbook with a failed write is not saved: the file stays the empty one just made.
    if (written) {
        written = book.save();
    }
    if (!written) {
        return Failure{QCoreApplication::translate(
                           "ProjectFile",
                           "Du an da duoc tao nhung chua luu duoc vao file \"%1\". %2\nHay dung lenh Save de luu lai.")
                           .arg(shown(path), written.error())};
    }
    return {};
}

Result<> ProjectFile::save(Project& project, const Watch& watch) {
    // A save that fails says that the file stays as it was only of a file that was there and still is.
    const bool projectWasAFile = QFileInfo(project.projectPath()).isFile();
    const bool scriptWasAFile = QFileInfo(project.scriptPath()).isFile();
    const auto failed = [](const QString& path, bool wasAFile, const QString& why) {
        if (wasAFile && QFileInfo(path).isFile()) {
            return Failure{
                QCoreApplication::translate(
                    "ProjectFile", "Khong luu duoc du an vao file \"%1\"; file nay van giu nhu truoc khi luu.\n%2")
                    .arg(shown(path), why)};
        }
        return Failure{QCoreApplication::translate("ProjectFile", "Khong luu duoc du an vao file \"%1\".\n%2")
                           .arg(shown(path), why)};
    };
    StepProgress steps(watch);
    {
        Book book(project.projectPath());
        // A project file deleted since it was read (a restored copy's, say) is made new, as Save As makes one.
        const QFileInfo file(project.projectPath());
        const bool makeNew = !file.exists() && !file.isSymLink();
        Result<> saved = makeNew ? book.openOrAdd(project.projectPath()) : book.open();
        if (saved) {
            const Result<int> written = writeCells(book.sheet(), project);
            // Every cell already holds what the project holds: the file stays byte for byte as it is.
            if (!written) {
                saved = Failure{written.error()};
            } else if (*written > 0 || makeNew) {
                saved = book.save();
            }
        }
        if (!saved) {
            steps.finish();
            return failed(project.projectPath(), projectWasAFile, saved.error());
        }
    }
    project.setFileIdentities(FileIdentity::of(project.projectPath()), project.scriptFileIdentity());
    steps.report(50);
    // Reading the script workbook, writing every entry and saving it.
    Book script(project.scriptPath());
    const bool scriptExisted = QFileInfo::exists(project.scriptPath());
    const Result<> saved = writeWholeScript(script, project, steps, 50);
    steps.finish();
    // A script file made here is this project's own even when writing its entries failed.
    if (saved || !scriptExisted) {
        project.setFileIdentities(project.projectFileIdentity(), FileIdentity::of(project.scriptPath()));
    }
    if (!saved) {
        return failed(project.scriptPath(), scriptWasAFile, saved.error());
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

namespace {

Failure scriptNotWritten(const QString& why) {
    return Failure{QCoreApplication::translate("ProjectFile", "Khong ghi duoc file kich ban!") + u'\n' + why};
}

// The script file holds the list as it stands now: what the project knows of the file is taken again, and the
// entries have nothing left to save.
void scriptWritten(Project& project) {
    project.setFileIdentities(project.projectFileIdentity(), FileIdentity::of(project.scriptPath()));
    project.setScriptSaved();
}

} // namespace

Result<> ProjectFile::deleteEntry(Project& project, int index, const Watch& watch) {
    StepProgress steps(watch);
    Book script(project.scriptPath());
    const Result<> opened =
        steps.whileTelling(0, 400, [&script, path = project.scriptPath()] { return openScript(script, path); });
    if (!opened) {
        steps.finish();
        return scriptNotWritten(opened.error());
    }
    project.removeEntry(index);
    const Result<> written =
        steps.whileTelling(400, StepProgress::kTotal, [&script, &steps, entries = project.entries()] {
            return writeEntries(script, entries, steps, 400, 600);
        });
    steps.finish();
    if (!written) {
        return scriptNotWritten(written.error());
    }
    scriptWritten(project);
    return {};
}

Result<> ProjectFile::writeScript(Project& project, const Watch& watch) {
    StepProgress steps(watch);
    Book script(project.scriptPath());
    const Result<> written = writeWholeScript(script, project, steps, 0);
    steps.finish();
    if (!written) {
        return scriptNotWritten(written.error());
    }
    scriptWritten(project);
    return {};
}

Result<> ProjectFile::saveCopy(const Project& project, const QString& projectPath) {
    const QString scriptPath = scriptPathFor(projectPath);
    if (scriptPath == projectPath) {
        return Failure{
            QCoreApplication::translate(
                "ProjectFile",
                "File du an \"%1\" trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!")
                .arg(shown(projectPath))};
    }
    const auto failed = [](const QString& path, const QString& why) {
        return Failure{QCoreApplication::translate("ProjectFile", "Khong luu duoc du an vao file \"%1\".\n%2")
                           .arg(shown(path), why)};
    };
    {
        Book book(project.projectPath());
        Result<> copied = book.openOrAdd(projectPath);
        if (copied) {
            const Result<int> cells = writeCells(book.sheet(), project);
            copied = cells ? book.saveAs(projectPath) : Result<>(Failure{cells.error()});
        }
        if (!copied) {
            return failed(projectPath, copied.error());
        }
    }
    Book script(project.scriptPath());
    Result<> copied = script.openOrAdd(scriptPath);
    if (copied) {
        StepProgress unwatched({});
        copied = writeEntries(script, project.entries(), unwatched, 0, 0, scriptPath);
    }
    if (!copied) {
        return failed(scriptPath, copied.error());
    }
    return {};
}
