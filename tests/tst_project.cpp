// The project model without windows: the text file class, the project files (largest project, failures, the
// lit colour of column 8), playback's tick and slider rule, the format clipboard and the wizard's layout.
#include "openpyxl.h"
#include "project/cellselection.h"
#include "project/formatclipboard.h"
#include "project/player.h"
#include "project/project.h"
#include "project/projectfile.h"
#include "project/projectlayout.h"
#include "project/textfile.h"
#include "python.h"
#include "workbook/spreadsheet.h"

#include "testfiles.h"
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

ProjectContents contentsOf(const QList<std::int32_t>& colours, const QStringList& entries = {}) {
    ProjectContents contents;
    contents.count = static_cast<int>(colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        StoredCell stored;
        stored.cell.caption = QString(QChar(u'A' + i % 26));
        stored.cell.left = 375.0f * static_cast<float>(i % 10);
        stored.cell.top = 1215.0f * static_cast<float>(1 + i / 10);
        stored.cell.colour = colours[i];
        stored.cell.visible = true;
        stored.rememberedColour = colours[i];
        contents.cells.push_back(stored);
    }
    contents.entries = entries;
    return contents;
}

// A workbook written by the product's own writer from (row, column, value) cells.
bool writeWorkbook(const QString& path, const QList<std::tuple<int, int, workbook::CellValue>>& cells) {
    if (!writeBytes(path, {})) {
        return false;
    }
    const auto book = workbook::Workbook::open(path);
    workbook::Sheet& sheet = book->firstSheet();
    for (const auto& [row, column, value] : cells) {
        sheet.setCell(row, column, value);
    }
    book->save();
    book->close();
    return true;
}

} // namespace

class TestProject : public QObject {
    Q_OBJECT
private slots:
    void init();

    // The text file class.
    void textFileModes();
    void textFileWriteAndRead_data();
    void textFileWriteAndRead();
    void textFileFailures();

    // Project files.
    void largestProjectSavesAndReads();
    void failuresNameTheFileAndMakeNothing();
    void litColourColumn_data();
    void litColourColumn();
    void valuesACellTakes_data();
    void valuesACellTakes();
    void scriptNotesSurviveSaveAndDelete();

    // The model.
    void wizardLayout();
    void tickAndSliderRule();
    void formatClipboard();
    void selectingPutsSizesOnTheBars();
    void finishedMoves();
    void modifiedFlag();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestProject::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// --- Text file class ----------------------------------------------------------------------------------------

// Opened for reading a file cannot be written, and the other way round; the reason is left for the caller.
void TestProject::textFileModes() {
    const QString name = path(QStringLiteral("modes.txt"));
    QVERIFY(writeBytes(name, "kept"));
    TextFile reading(name, TextFile::Mode::Read);
    QVERIFY(reading.open());
    QVERIFY(!reading.writeAll(QStringLiteral("lost")));
    QVERIFY(!reading.errorString().isEmpty());
    QCOMPARE(readBytes(name), QByteArray("kept"));

    TextFile writing(name, TextFile::Mode::Write);
    QVERIFY(writing.open());
    QString buffer;
    QVERIFY(!writing.readAll(buffer));
    QVERIFY(buffer.isEmpty());
    QVERIFY(!writing.errorString().isEmpty());
}

void TestProject::textFileWriteAndRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("appended");
    QTest::newRow("two lines") << QByteArray("ab\r\nc") << "ab\r\nc\r\n";
    QTest::newRow("ending in a line break") << QByteArray("ab\r\nc\r\n") << "ab\r\nc\r\n";
    QTest::newRow("CR alone ends a line") << QByteArray("ab\rc\r") << "ab\r\nc\r\n";
    QTest::newRow("LF alone does not") << QByteArray("ab\nc") << "ab\nc\r\n";
    QTest::newRow("an empty line") << QByteArray("\r\n") << "\r\n";
    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("UTF-8") << QByteArray("Vi\xE1\xBB\x87t") << "Việt\r\n";
}

void TestProject::textFileWriteAndRead() {
    QFETCH(QByteArray, content);
    QFETCH(QString, appended);
    const QString name = path(QStringLiteral("text.txt"));
    QVERIFY(writeBytes(name, "an older and longer content"));

    TextFile out(name, TextFile::Mode::Write);
    QVERIFY(out.open());
    QCOMPARE(QFileInfo(name).size(), 0); // opening for writing empties the file
    QVERIFY(out.writeAll(QString::fromUtf8(content)));
    QVERIFY(out.close());
    QCOMPARE(readBytes(name), content);

    TextFile in(name, TextFile::Mode::Read);
    QVERIFY(in.open());
    QString buffer = QStringLiteral("kept:");
    QVERIFY(in.readAll(buffer));
    QCOMPARE(buffer, QStringLiteral("kept:") + appended);
    QVERIFY(in.close());
    QVERIFY(!in.readAll(buffer)); // closed: nothing is read
    QCOMPARE(buffer, QStringLiteral("kept:") + appended);
}

void TestProject::textFileFailures() {
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    // A missing file in read mode.
    TextFile missing(path(QStringLiteral("missing.txt")), TextFile::Mode::Read);
    QVERIFY(!missing.open());
    QVERIFY(!missing.errorString().isEmpty());
    QString buffer = QStringLiteral("x");
    QVERIFY(!missing.readAll(buffer));
    QCOMPARE(buffer, QStringLiteral("x"));

    // A file that cannot be created, then written.
    const QString blocker = path(QStringLiteral("plain-file"));
    QVERIFY(writeBytes(blocker, "x"));
    TextFile blocked(blocker + QStringLiteral("/inside.txt"), TextFile::Mode::Write);
    QVERIFY(!blocked.open());
    QVERIFY(!blocked.writeAll(QStringLiteral("lost")));
    QVERIFY(!TextFile::createEmpty(blocker + QStringLiteral("/inside.txt")).isEmpty());
    QCOMPARE(readBytes(blocker), QByteArray("x"));

    // A write that fails on the disk: the reason is the system's, and no later write is tried.
    const QString name = path(QStringLiteral("full.txt"));
    TextFile full(name, TextFile::Mode::Write);
    QVERIFY(full.open());
    const QString big(100000, QLatin1Char('z'));
    {
        const FileSizeLimit limit(1000);
        QVERIFY(!full.writeAll(big));
        QVERIFY(!full.errorString().isEmpty());
        QVERIFY(!full.isOpen());
        QVERIFY(!full.writeAll(big));
    }
    QVERIFY(QFileInfo(name).size() <= 1000);

    // A read that fails in the middle: the kernel refuses to read the unmapped start of the process memory.
    TextFile unreadable(QStringLiteral("/proc/self/mem"), TextFile::Mode::Read);
    QVERIFY(unreadable.open());
    buffer = QStringLiteral("y");
    QVERIFY(!unreadable.readAll(buffer));
    QCOMPARE(buffer, QStringLiteral("y"));
    QVERIFY(!unreadable.errorString().isEmpty());
}

// --- Project files ------------------------------------------------------------------------------------------

// The largest project: 101 cells and 1,000 entries of 101 characters, saved, read back by openpyxl and by
// Open, and Open changes nothing on disk.
void TestProject::largestProjectSavesAndReads() {
    const QString led = path(QStringLiteral("shop.led"));
    const QString crp = ProjectFile::scriptPathFor(led);
    QVERIFY(writeBytes(led, "an old project that is emptied"));
    QVERIFY(ProjectFile::createEmptyPair(led, crp).ok());
    QCOMPARE(QFileInfo(led).size(), 0);
    QCOMPARE(QFileInfo(crp).size(), 0);

    const int n = projectlayout::kMaxObjects;
    QList<std::int32_t> colours;
    for (int i = 0; i < n; ++i) {
        colours << (i % 2 ? kOffColour : 255);
    }
    QStringList entries;
    for (int j = 0; j < 1000; ++j) {
        QString entry;
        for (int k = 0; k < n; ++k) {
            entry += (j + k) % 3 ? u'1' : u'0';
        }
        entries << entry;
    }
    ProjectContents contents = contentsOf(colours, entries);
    for (int i = 0; i < n; ++i) {
        Cell& c = contents.cells[static_cast<std::size_t>(i)].cell;
        c.height = 375;
        c.width = 9.75f + static_cast<float>(i);
        c.fontSize = 8.25f;
        c.top = 1215.5f;
        c.left = 100000;
        contents.cells[static_cast<std::size_t>(i)].rememberedColour = 0x00FF00 + i;
    }
    Project project;
    project.open(led, crp, contents);
    // Progress goes from nothing to the whole, never back, and ends told: for a window that shows it.
    QList<QPair<int, int>> told;
    const ProjectFile::Progress record = [&told](int done, int total) { told << qMakePair(done, total); };
    const auto toldInOrder = [&told] {
        bool inOrder = !told.isEmpty() && told.first().first == 0 && told.last().first == told.last().second;
        for (qsizetype i = 1; i < told.size(); ++i) {
            inOrder = inOrder && told[i].first >= told[i - 1].first && told[i].second == told[0].second;
        }
        return inOrder;
    };
    QVERIFY(ProjectFile::save(project, record).ok());
    QVERIFY(toldInOrder());

    const QByteArray ledBytes = readBytes(led);
    const QByteArray crpBytes = readBytes(crp);
    told.clear();
    const ReadResult read = ProjectFile::read(led, record);
    QVERIFY(toldInOrder());
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->count, n);
    QCOMPARE(read.contents->entries, entries);
    for (int i = 0; i < n; ++i) {
        const StoredCell& stored = read.contents->cells[static_cast<std::size_t>(i)];
        QCOMPARE(stored.cell, contents.cells[static_cast<std::size_t>(i)].cell);
        // A lit cell lights with its own colour; an off one with the colour it was remembered with.
        QCOMPARE(stored.rememberedColour, i % 2 ? 0x00FF00 + i : 255);
    }
    QCOMPARE(readBytes(led), ledBytes);
    QCOMPARE(readBytes(crp), crpBytes);

    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QJsonArray cells = openpyxl::cells(led);
    QCOMPARE(cells.size(), 1 + 10 * n);
    QCOMPARE(cells[0].toArray(), (QJsonArray{1, 1, n}));
    QCOMPARE(cells[1 + 10 * 3 + 2].toArray(), (QJsonArray{5, 3, 12.75}));
    QCOMPARE(cells[1 + 10 * 3 + 3].toArray(), (QJsonArray{5, 4, 12632256}));
    QCOMPARE(cells[1 + 10 * 3 + 4].toArray(), (QJsonArray{5, 5, 8.25}));
    QCOMPARE(cells[1 + 10 * 3 + 7].toArray(), (QJsonArray{5, 8, 0x00FF00 + 3}));
}

// Each failure is one message naming the file and the reason; nothing is made where the folder is missing,
// and a script workbook that cannot be opened keeps the entry Delete was asked to remove.
void TestProject::failuresNameTheFileAndMakeNothing() {
    Project project;
    const QString nowhere = path(QStringLiteral("gone/never.led"));
    project.open(nowhere, ProjectFile::scriptPathFor(nowhere), contentsOf({255, 255}, {"10", "01"}));
    const FileResult saved = ProjectFile::save(project);
    QVERIFY(!saved.ok());
    QVERIFY2(saved.error.contains(QDir::toNativeSeparators(nowhere)), qPrintable(saved.error));
    QVERIFY(saved.error.startsWith(QStringLiteral("Khong luu duoc du an vao file")));
    // Nothing was there, so nothing "stays as it was".
    QVERIFY2(!saved.error.contains(QStringLiteral("van giu nhu truoc")), qPrintable(saved.error));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("gone"))));

    const FileResult deleted = ProjectFile::deleteEntry(project, 0);
    QVERIFY(!deleted.ok());
    QVERIFY(deleted.error.startsWith(QStringLiteral("Khong ghi duoc file kich ban!\n")));
    QCOMPARE(project.entries(), (QStringList{"10", "01"}));

    const FileResult made = ProjectFile::createEmptyPair(nowhere, ProjectFile::scriptPathFor(nowhere));
    QVERIFY(!made.ok());
    QVERIFY2(made.error.contains(QStringLiteral("khong ton tai")), qPrintable(made.error));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("gone"))));

    const ReadResult read = ProjectFile::read(nowhere);
    QVERIFY(!read.contents);
    QVERIFY(read.error.contains(QDir::toNativeSeparators(nowhere)));
    const ReadResult script = ProjectFile::read(path(QStringLiteral("plan.crp")));
    QVERIFY(!script.contents);
    QVERIFY(script.error.contains(QStringLiteral("la file kich ban")));
}

void TestProject::litColourColumn_data() {
    QTest::addColumn<workbook::CellValue>("column8");
    QTest::addColumn<int>("remembered");
    // Column 4 holds the grey of a cell that is off.
    QTest::newRow("a colour") << workbook::CellValue(std::int32_t(0x00AA00)) << 0x00AA00;
    QTest::newRow("black") << workbook::CellValue(std::int32_t(0)) << 0;
    QTest::newRow("absent: column 4, as before") << workbook::CellValue() << kOffColour;
    QTest::newRow("a text") << workbook::CellValue(QStringLiteral("green")) << kOffColour;
    QTest::newRow("not whole") << workbook::CellValue::fromDouble(1.5) << kOffColour;
    QTest::newRow("beyond white") << workbook::CellValue(std::int32_t(0x1000000)) << kOffColour;
    QTest::newRow("negative") << workbook::CellValue(std::int32_t(-1)) << kOffColour;
}

void TestProject::litColourColumn() {
    QFETCH(workbook::CellValue, column8);
    QFETCH(int, remembered);
    const QString led = path(QStringLiteral("eight.led"));
    QVERIFY(writeWorkbook(led, {{1, 1, workbook::CellValue(std::int16_t(1))},
                                {2, 1, workbook::CellValue(QStringLiteral("A"))},
                                {2, 2, workbook::CellValue(1215.0f)},
                                {2, 3, workbook::CellValue(375.0f)},
                                {2, 4, workbook::CellValue(std::int32_t(kOffColour))},
                                {2, 5, workbook::CellValue(36.0f)},
                                {2, 6, workbook::CellValue(1215.0f)},
                                {2, 7, workbook::CellValue(0.0f)},
                                {2, 8, column8}}));
    const ReadResult read = ProjectFile::read(led);
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->cells[0].cell.colour, kOffColour);
    QCOMPARE(read.contents->cells[0].rememberedColour, remembered);
}

void TestProject::valuesACellTakes_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<workbook::CellValue>("value");
    QTest::addColumn<QString>("refusal"); // what the message says after the row and column; "" when taken

    const QString colours = QStringLiteral("outside the values a cell takes (from 0 to 16777215)");
    QTest::newRow("colour black") << 4 << workbook::CellValue(std::int32_t(0)) << QString();
    QTest::newRow("colour white") << 4 << workbook::CellValue(std::int32_t(0xFFFFFF)) << QString();
    QTest::newRow("colour as text") << 4 << workbook::CellValue(QStringLiteral("65280")) << QString();
    QTest::newRow("colour below black") << 4 << workbook::CellValue(std::int32_t(-5)) << "holds -5, " + colours;
    QTest::newRow("colour just beyond white")
        << 4 << workbook::CellValue(std::int32_t(0x1000000)) << "holds 16777216, " + colours;
    QTest::newRow("colour beyond a Long")
        << 4 << workbook::CellValue::fromDouble(1099511627776.0) << "holds 1099511627776, " + colours;
    QTest::newRow("colour as text beyond a Long")
        << 4 << workbook::CellValue(QStringLiteral("-3000000000")) << "holds -3000000000, " + colours;
    QTest::newRow("colour a word") << 4 << workbook::CellValue(QStringLiteral("red"))
                                   << QStringLiteral("holds \"red\", which is not a number of its type");
    QTest::newRow("width beyond the spin bar")
        << 3 << workbook::CellValue(std::int32_t(40000))
        << QStringLiteral("holds 40000, outside the values a cell takes (from 0 to 32767)");
    QTest::newRow("height beyond a Single")
        << 2 << workbook::CellValue::fromDouble(1e39)
        << QStringLiteral("holds 1E+39, outside the values a cell takes (from 0 to 32767)");
    QTest::newRow("font size zero") << 5 << workbook::CellValue(std::int32_t(0))
                                    << QStringLiteral("holds 0, outside the values a cell takes (more than 0, up to "
                                                      "2160)");
}

// A stored value is taken as the cell takes it, or refused naming its row, column and the values it may have.
void TestProject::valuesACellTakes() {
    QFETCH(int, column);
    QFETCH(workbook::CellValue, value);
    QFETCH(QString, refusal);
    const QString led = path(QStringLiteral("values.led"));
    QList<std::tuple<int, int, workbook::CellValue>> cells = {{1, 1, workbook::CellValue(std::int16_t(2))}};
    for (int row = 2; row <= 3; ++row) {
        cells << std::tuple{row, 1, workbook::CellValue(QStringLiteral("A"))}
              << std::tuple{row, 2, workbook::CellValue(1215.0f)} << std::tuple{row, 3, workbook::CellValue(375.0f)}
              << std::tuple{row, 4, workbook::CellValue(std::int32_t(255))}
              << std::tuple{row, 5, workbook::CellValue(36.0f)} << std::tuple{row, 6, workbook::CellValue(1215.0f)}
              << std::tuple{row, 7, workbook::CellValue(0.0f)};
    }
    cells << std::tuple{3, column, value};
    QVERIFY(writeWorkbook(led, cells));
    const ReadResult read = ProjectFile::read(led);
    if (refusal.isEmpty()) {
        QVERIFY2(read.contents, qPrintable(read.error));
        if (column == 4) {
            QCOMPARE(read.contents->cells[1].cell.colour, value.toLong());
        }
        return;
    }
    QVERIFY(!read.contents);
    const QString names = QStringLiteral("row 3, column %1 (%2) ")
                              .arg(column)
                              .arg(QStringList{"", "", "Height", "Width", "ForeColor", "FontSize"}.at(column));
    QVERIFY2(read.error.contains(names + refusal), qPrintable(read.error));
}

// A script workbook that also holds notes: beside an entry past an empty cell, below the script past an
// empty first cell, and on another sheet. Save and Delete clear only the old script that is not written
// again, and Open reads exactly the entries. A note that an entry grows to touch would be read as script, so
// it goes.
void TestProject::scriptNotesSurviveSaveAndDelete() {
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QString led = path(QStringLiteral("kept.led"));
    const QString crp = ProjectFile::scriptPathFor(led);
    QVERIFY(ProjectFile::createEmptyPair(led, crp).ok());
    Project project;
    project.open(led, crp, contentsOf({255, 255, 255, 255}));
    QVERIFY(ProjectFile::save(project).ok());
    const python::Result made = python::run(QStringLiteral(R"PY(
import os, sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
for r, entry in enumerate(["101", "0110", "11"]):
    for c, character in enumerate(entry):
        ws.cell(row=r + 1, column=c + 1, value=character)
ws["E1"] = "note beside"
ws["G1"] = "=LEN(E1)"
ws["B4"] = "note below"
ws["A5"] = "plan below"
wb.create_sheet("Plan")["A1"] = "show at 6 pm"
wb.save(sys.argv[1] + ".xlsx")
os.replace(sys.argv[1] + ".xlsx", sys.argv[1])
)PY"),
                                            {crp});
    QVERIFY2(made.exitCode == 0, made.err.constData());
    const auto sheets = [&crp]() {
        const python::Result dumped = python::run(QStringLiteral(R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(open(sys.argv[1], "rb"))
print(json.dumps({ws.title: {c.coordinate: c.value for row in ws.iter_rows() for c in row if c.value is not None}
                  for ws in wb.worksheets}))
)PY"),
                                                  {crp});
        return dumped.exitCode == 0 ? QJsonDocument::fromJson(dumped.out).object() : QJsonObject();
    };
    // The sheets as they should be: the entries from A1, the notes as given.
    const auto expected = [](const QStringList& entries, QJsonObject first) {
        for (int j = 0; j < entries.size(); ++j) {
            for (int k = 0; k < entries[j].size(); ++k) {
                first[QString(QChar(u'A' + k)) + QString::number(j + 1)] = QString(entries[j][k]);
            }
        }
        return QJsonObject{
            {QStringLiteral("Sheet"), first},
            {QStringLiteral("Plan"), QJsonObject{{QStringLiteral("A1"), QStringLiteral("show at 6 pm")}}}};
    };
    const QJsonObject notes{{QStringLiteral("E1"), QStringLiteral("note beside")},
                            {QStringLiteral("G1"), QStringLiteral("=LEN(E1)")},
                            {QStringLiteral("B4"), QStringLiteral("note below")},
                            {QStringLiteral("A5"), QStringLiteral("plan below")}};
    QCOMPARE(sheets(), expected({"101", "0110", "11"}, notes));
    ReadResult read = ProjectFile::read(led);
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->entries, (QStringList{"101", "0110", "11"}));
    project.open(led, crp, *read.contents);

    // Save with the second entry shorter, then Delete the first: the tails and the last row go, notes stay.
    project.setEntries({"101", "01", "11"});
    QVERIFY(ProjectFile::save(project).ok());
    QCOMPARE(sheets(), expected({"101", "01", "11"}, notes));
    QVERIFY(ProjectFile::deleteEntry(project, 0).ok());
    QCOMPARE(sheets(), expected({"01", "11"}, notes));
    read = ProjectFile::read(led);
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->entries, (QStringList{"01", "11"}));

    // Entries that grow up to the notes beside them and below the script: those go, the formula stays.
    project.setEntries({"1011", "11", "0", "1"});
    QVERIFY(ProjectFile::save(project).ok());
    const QJsonObject left{{QStringLiteral("G1"), QStringLiteral("=LEN(E1)")}};
    QCOMPARE(sheets(), expected({"1011", "11", "0", "1"}, left));
    read = ProjectFile::read(led);
    QVERIFY2(read.contents, qPrintable(read.error));
    QCOMPARE(read.contents->entries, (QStringList{"1011", "11", "0", "1"}));
}

// --- The model ----------------------------------------------------------------------------------------------

// Ten to a row at element 0's pitch; the element after the last is placed, not shown; 16-bit row tops.
void TestProject::wizardLayout() {
    Project project;
    QSignalSpy opened(&project, &Project::opened);
    project.create(QStringLiteral("/x/a.led"), QStringLiteral("/x/a.crp"),
                   QString("ABCDEFGHIJK").split(QString(), Qt::SkipEmptyParts));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(project.cellCount(), 11);
    QCOMPARE(project.displayString(), QStringLiteral("ABCDEFGHIJK"));
    QCOMPARE(project.cell(9).left, 3375.0f);
    QCOMPARE(project.cell(10).left, 0.0f);
    QCOMPARE(project.cell(10).top, 2430.0f);
    QVERIFY(!project.cell(11).visible);
    QCOMPARE(project.cell(11).left, 375.0f);
    QVERIFY(project.fitsRows(100));
    project.setHeight(0, 20000);
    QVERIFY(project.fitsRows(9));
    QVERIFY(!project.fitsRows(10));
    project.close();
    QCOMPARE(project.cell(0), Project::designCell(0));
    QCOMPARE(project.cell(99).left, 2640.0f);
}

// The tick loops through the entries; the slider puts the knob one step before the user's position.
void TestProject::tickAndSliderRule() {
    Project project;
    Player player(project);
    project.open(QStringLiteral("/x/p.led"), QStringLiteral("/x/p.crp"),
                 contentsOf({255, 0x00FF00}, {"10", "01", "11"}));
    player.go();
    QVERIFY(player.isPlaying());
    QVERIFY(player.isTicking());
    QCOMPARE(player.sliderMaximum(), 3);
    const int expected[][3] = {{0, 1, 0}, {1, 2, 1}, {2, 0, 0}, {0, 1, 0}};
    for (const auto& [shown, position, knob] : expected) {
        player.tick();
        QCOMPARE(project.selectedEntry(), shown);
        QCOMPARE(player.position(), position);
        QCOMPARE(player.sliderValue(), knob);
    }
    QCOMPARE(project.cell(0).colour, 255);
    QCOMPARE(project.cell(1).colour, kOffColour);
    player.moveSlider(2);
    QCOMPARE(project.selectedEntry(), 1);
    QCOMPARE(player.sliderValue(), 1);
    player.moveSlider(3);
    QCOMPARE(project.selectedEntry(), 2);
    player.moveSlider(0);
    QCOMPARE(project.selectedEntry(), -1);
    QCOMPARE(player.sliderValue(), 0);
    player.pause();
    QVERIFY(!player.isTicking());
    player.pause();
    QVERIFY(player.isTicking());
    project.close();
    QVERIFY(!player.isTicking());
    QVERIFY(player.isPlaying());
    QCOMPARE(player.sliderMaximum(), 10);
    player.stop();
    QVERIFY(!player.isPlaying());
}

void TestProject::formatClipboard() {
    Project project;
    CellSelection selection(project);
    FormatClipboard clipboard;
    project.open(QStringLiteral("/x/f.led"), QStringLiteral("/x/f.crp"), contentsOf({255, 255, 255}));
    clipboard.copy({900, 40000, 0x00FF00, 20});
    QVERIFY(clipboard.isHolding());
    // Editing cell 1: the size it takes, the font size, the colour; the width beyond the bars is refused.
    selection.select(1);
    clipboard.paste(selection);
    QVERIFY(!clipboard.isHolding());
    QCOMPARE(project.cell(1).height, 900.0f);
    QCOMPARE(project.cell(1).width, 375.0f);
    QCOMPARE(project.cell(1).fontSize, 20.0f);
    QCOMPARE(project.cell(1).colour, 0x00FF00);
    // With the selection ended only the colour goes to the last selected cell.
    clipboard.copy({100, 100, 0x0000FF, 5});
    selection.endEditing();
    clipboard.paste(selection);
    QCOMPARE(project.cell(1).height, 900.0f);
    QCOMPARE(project.cell(1).colour, 0x0000FF);
    QCOMPARE(project.cell(0).colour, 255);
}

// Selecting puts the cell's sizes on the spin bars: a size whose whole number a bar had to move to becomes that
// number, and that is no edit. A spin is one; after Close Project the bars stand at their lowest again.
void TestProject::selectingPutsSizesOnTheBars() {
    Project project;
    CellSelection selection(project);
    ProjectContents contents = contentsOf({255, 255});
    contents.cells[0].cell.fontSize = 10;
    contents.cells[1].cell.fontSize = 9.75f;
    contents.cells[1].cell.height = 1215.5f;
    project.open(QStringLiteral("/x/b.led"), QStringLiteral("/x/b.crp"), contents);
    selection.select(0);
    QCOMPARE(selection.barPosition(CellSelection::Bar::FontSize), 10);
    selection.select(1);
    QCOMPARE(project.cell(1).fontSize, 9.75f); // the bar stood at 10 already
    QCOMPARE(project.cell(1).height, 1216.0f); // halves to even
    QCOMPARE(selection.barPosition(CellSelection::Bar::Height), 1216);
    QVERIFY(!project.isModified());
    selection.spin(CellSelection::Bar::FontSize, 12);
    QCOMPARE(project.cell(1).fontSize, 12.0f);
    QVERIFY(project.isModified());

    project.close();
    QCOMPARE(selection.barPosition(CellSelection::Bar::FontSize), 1);
    project.open(QStringLiteral("/x/b.led"), QStringLiteral("/x/b.crp"), contents);
    selection.select(1);
    QCOMPARE(project.cell(1).fontSize, 10.0f);
    QVERIFY(!project.isModified());
}

// A move tells where its cell went once the cell stops following the pointer (the move ends, or another cell
// becomes the moving one), not at every pointer step; a move that ends where it began tells nothing.
void TestProject::finishedMoves() {
    Project project;
    CellSelection selection(project);
    project.open(QStringLiteral("/x/m.led"), QStringLiteral("/x/m.crp"), contentsOf({255, 255, 255}));
    QSignalSpy finished(&selection, &CellSelection::moveFinished);
    const auto takeFinished = [&finished] {
        const QList<QVariant> move = finished.takeFirst();
        return QStringLiteral("%1: %2,%3 to %4,%5")
            .arg(move[0].toInt())
            .arg(move[1].value<Cell>().left)
            .arg(move[1].value<Cell>().top)
            .arg(move[2].value<Cell>().left)
            .arg(move[2].value<Cell>().top);
    };
    selection.select(1);
    selection.setMoving(true);
    selection.moveSelectedTo(1000.5, 2000);
    selection.moveSelectedTo(1100.5, 2100);
    QCOMPARE(finished.count(), 0);
    selection.setMoving(false);
    QCOMPARE(takeFinished(), QStringLiteral("1: 375,1215 to 1100.5,2100"));
    QVERIFY(project.isModified());

    // Refresh: the cell back at its whole-twip place, which differs from a place of half a twip.
    selection.setMoving(true);
    selection.moveSelectedTo(0, 0);
    selection.returnSelectedCell();
    selection.setMoving(false);
    QCOMPARE(takeFinished(), QStringLiteral("1: 1100.5,2100 to 1100,2100"));
    selection.setMoving(true);
    selection.moveSelectedTo(5, 5);
    selection.returnSelectedCell();
    selection.setMoving(false);
    QCOMPARE(finished.count(), 0);

    // Another cell selected during a move follows the pointer from its own place.
    selection.setMoving(true);
    selection.moveSelectedTo(50, 60);
    selection.endEditing();
    selection.select(2);
    QCOMPARE(takeFinished(), QStringLiteral("1: 1100,2100 to 50,60"));
    selection.moveSelectedTo(70, 80);
    selection.setMoving(false);
    QCOMPARE(takeFinished(), QStringLiteral("2: 750,1215 to 70,80"));
    QCOMPARE(finished.count(), 0);
}

// Changes mark the project modified; opening, making and saving it clear the mark.
void TestProject::modifiedFlag() {
    Project project;
    QSignalSpy spy(&project, &Project::modifiedChanged);
    project.open(QStringLiteral("/x/m.led"), QStringLiteral("/x/m.crp"), contentsOf({255}));
    QVERIFY(!project.isModified());
    project.setCaption(0, QStringLiteral("Z"));
    QVERIFY(project.isModified());
    project.addEntry();
    project.setModified(false);
    QCOMPARE(spy.count(), 2);
    project.showEntry(QStringLiteral("0")); // playback is no change to the design
    QVERIFY(!project.isModified());
}

QTEST_GUILESS_MAIN(TestProject)
#include "tst_project.moc"
