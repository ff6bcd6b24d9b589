// The script list: Add records the lighting state where the selection is, a click shows an entry, and
// Delete removes one and leaves the script workbook holding exactly the entries left where Open reads them,
// as openpyxl sees it.
#include "core/twips.h"
#include "msgboxrecorder.h"
#include "openpyxl.h"
#include "ui/cellwidget.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "uitest.h"

#include "testfiles.h"
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QTest>
#include <algorithm>
#include <typeinfo>
#include <vector>

namespace {

constexpr std::int32_t kRed = units::rgb(255, 0, 0);
constexpr std::int32_t kGreen = units::rgb(0, 160, 0);
constexpr std::int32_t kBlue = units::rgb(0, 0, 255);
constexpr std::int32_t kYellow = units::rgb(230, 200, 0);
constexpr std::int32_t kGrey = kOffColour;

// The script rows as openpyxl sees them: one string per row of text cells from column 1, and any cell that
// is not such a text (a gap, a number, a stray cell) makes the result say so.
QStringList scriptRows(const QString& path) {
    QStringList rows;
    QList<int> columns;
    for (const QJsonValue& v : openpyxl::typedCells(path)) {
        const QJsonArray cell = v.toArray();
        const int row = cell.at(0).toInt();
        const int column = cell.at(1).toInt();
        if (cell.at(2).toString() != QLatin1String("str") || cell.at(3).toString().size() != 1) {
            return {QStringLiteral("not a one-character text at %1,%2").arg(row).arg(column)};
        }
        while (rows.size() < row) {
            rows.append(QString());
            columns.append(0);
        }
        if (columns[row - 1] != column - 1) {
            return {QStringLiteral("gap before %1,%2").arg(row).arg(column)};
        }
        rows[row - 1] += cell.at(3).toString();
        ++columns[row - 1];
    }
    return rows;
}

// The number of cells in each script row, as openpyxl reads them.
QList<int> cellsPerRow(const QString& path) {
    QList<int> counts;
    for (const QJsonValue& v : openpyxl::typedCells(path)) {
        const int row = v.toArray().at(0).toInt();
        while (counts.size() < row) {
            counts.append(0);
        }
        ++counts[row - 1];
    }
    return counts;
}

// [row, column, character] for each character of the entries, the first on row `row`.
QJsonArray rowCells(int row, const QStringList& entries) {
    QJsonArray cells;
    for (const QString& entry : entries) {
        for (int k = 0; k < entry.size(); ++k) {
            cells.append(QJsonArray{row, k + 1, QString(entry.at(k))});
        }
        ++row;
    }
    return cells;
}

QString scriptPath(ProjectOnScreen& p) {
    return p.project().scriptPath();
}

QPushButton* button(ProjectOnScreen& p, const char* name) {
    return p.find<QPushButton>(QString::fromLatin1(name));
}

} // namespace

class TestScriptList : public QObject {
    Q_OBJECT

private slots:
    void addInsertsBelowTheSelection_data();
    void addInsertsBelowTheSelection();
    void addRelightsTheRememberedColour();
    void clickShowsTheEntry_data();
    void clickShowsTheEntry();
    void clickOnTheSelectedLineShowsItAgain();
    void saveSelectsTheLastLineAndLeavesTheSurface();
    void deleteWithNothingSelected();
    void deleteLeavesExactlyTheRemainingEntries_data();
    void deleteLeavesExactlyTheRemainingEntries();
    void deleteThatCannotWriteSaysSoAndKeepsTheFile();
    void deleteMakesAMissingScriptFile();
    void deleteWritesWholeCharacters();
    void linesLookAsTheStandardDrawingDrawsThem();
};

void TestScriptList::addInsertsBelowTheSelection_data() {
    QTest::addColumn<int>("select");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedSelection");
    // The list holds "1", "0", "00"; clicking a line shows it first, so the state that Add records is the
    // design with that line applied: "1011" as designed, "0011" once cell 0 is switched off.
    QTest::newRow("nothing selected: at the top") << -1 << QStringList{"1011", "1", "0", "00"} << 0;
    QTest::newRow("line 0 selected") << 0 << QStringList{"1", "1011", "0", "00"} << 1;
    QTest::newRow("line 1 selected: at index 2") << 1 << QStringList{"1", "0", "0011", "00"} << 2;
    QTest::newRow("last line selected: at the end") << 2 << QStringList{"1", "0", "00", "0011"} << 3;
}

void TestScriptList::addInsertsBelowTheSelection() {
    QFETCH(int, select);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedSelection);
    ProjectOnScreen p({kRed, kGrey, kGreen, kBlue}, {"1", "0", "00"});
    if (select >= 0) {
        p.clickLine(select);
    }
    QTest::mouseClick(button(p, "Command2"), Qt::LeftButton);
    QCOMPARE(p.lines(), expected);
    QCOMPARE(p.selected(), expectedSelection);
    QCOMPARE(p.player().position(), expectedSelection);
    QCOMPARE(p.find<QSlider>(QStringLiteral("Slider1"))->value(), expectedSelection);
}

// The swatch changes a cell's colour but not the remembered one: showing the new entry relights the cell as it
// was designed. The entry is added through the menu, as Ctrl+A does.
void TestScriptList::addRelightsTheRememberedColour() {
    ProjectOnScreen p({kRed, kGrey, kGreen, kBlue}, {});
    QTest::mouseClick(p.cell(0), Qt::LeftButton);
    QVERIFY(p.selection().isEditing());
    dialogs::clearQueue();
    dialogs::queueColour(kYellow);
    QTest::mouseClick(p.find<QWidget>(QStringLiteral("lbcolor")), Qt::LeftButton);
    QCOMPARE(p.project().cell(0).colour, kYellow);

    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuaddscrip")));
    QCOMPARE(p.lines(), QStringList{"1011"});
    QCOMPARE(p.colours(), (QList<std::int32_t>{kRed, kGrey, kGreen, kBlue}));
}

void TestScriptList::clickShowsTheEntry_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QList<std::int32_t>>("expected");
    QTest::newRow("0101") << "0101" << QList<std::int32_t>{kGrey, kGreen, kGrey, kYellow};
    // Only "1" lights a cell: a letter or a blank from an edited workbook switches it off.
    QTest::newRow("other characters") << "1x1 " << QList<std::int32_t>{kRed, kGrey, kBlue, kGrey};
    QTest::newRow("shorter: the rest left alone") << "00" << QList<std::int32_t>{kGrey, kGrey, kBlue, kYellow};
    QTest::newRow("longer than the cells") << QString(150, u'0') << QList<std::int32_t>{kGrey, kGrey, kGrey, kGrey};
}

void TestScriptList::clickShowsTheEntry() {
    QFETCH(QString, entry);
    QFETCH(QList<std::int32_t>, expected);
    ProjectOnScreen p({kRed, kGreen, kBlue, kYellow}, {"1111", entry});
    p.clickLine(1);
    QCOMPARE(p.colours(), expected);
    QCOMPARE(p.player().position(), 1);
    QCOMPARE(p.find<QSlider>(QStringLiteral("Slider1"))->value(), 1);
    // Only the colours change.
    for (int i = 0; i < 4; ++i) {
        const Cell& cell = p.project().cell(i);
        QCOMPARE(cell.caption, QString(QChar(u'A' + i)));
        QCOMPARE(cell.left, static_cast<float>(375 * i));
        QCOMPARE(cell.top, 1215.0f);
        QCOMPARE(cell.width, 375.0f);
        QCOMPARE(cell.height, 1215.0f);
        QCOMPARE(cell.fontSize, 36.0f);
    }
}

// After a cell was switched off by hand, clicking the line that is still selected shows its entry again.
void TestScriptList::clickOnTheSelectedLineShowsItAgain() {
    ProjectOnScreen p({kRed, kGreen}, {"11", "10"});
    p.clickLine(0);
    QTest::mouseClick(p.cell(1), Qt::LeftButton);
    QTest::mouseClick(button(p, "Command3"), Qt::LeftButton);
    QCOMPARE(p.project().cell(1).colour, kGrey);
    p.clickLine(0);
    QCOMPARE(p.colours(), (QList<std::int32_t>{kRed, kGreen}));
    QCOMPARE(p.selected(), 0);
}

// After Save the last line is selected, as walking the list to write it leaves it; the surface, the position
// and the slider stay as they were.
void TestScriptList::saveSelectsTheLastLineAndLeavesTheSurface() {
    ProjectOnScreen p({kRed, kGreen}, {"00", "01"});
    MsgBoxRecorder messages;
    p.player().setPosition(5);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(p.colours(), (QList<std::int32_t>{kRed, kGreen}));
    QCOMPARE(p.player().position(), 5);
    QCOMPARE(p.find<QSlider>(QStringLiteral("Slider1"))->value(), 0);
    QCOMPARE(p.selected(), 1);
    QCOMPARE(p.list()->currentRow(), 1);
    p.clickLine(0);
    QCOMPARE(p.colours(), (QList<std::int32_t>{kGrey, kGrey}));
    QCOMPARE(scriptRows(scriptPath(p)), (QStringList{"00", "01"}));
}

// Nothing selected, also after the user took the selection away with Ctrl+click: the message, and neither
// the list nor the file changes.
void TestScriptList::deleteWithNothingSelected() {
    ProjectOnScreen p({kRed, kGreen}, {"10", "01"});
    QVERIFY(openpyxl::writeCells(scriptPath(p), rowCells(1, {"10", "01"})));
    const QByteArray before = readBytes(scriptPath(p));
    MsgBoxRecorder messages;

    QTest::mouseClick(button(p, "Command6"), Qt::LeftButton);
    p.clickLine(1);
    p.clickLine(1, Qt::ControlModifier);
    QCOMPARE(p.selected(), -1);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnudeletescrip")));

    QCOMPARE(messages.count(), 2);
    for (const msgbox::Call& call : messages.calls) {
        QCOMPARE(call.text, QStringLiteral("Ban chua chon muc de xoa!"));
        QCOMPARE(call.title, QStringLiteral("Info"));
        QCOMPARE(call.icon, QMessageBox::Information);
        QCOMPARE(call.buttons, msgbox::Buttons(QMessageBox::Ok));
    }
    QCOMPARE(p.lines(), (QStringList{"10", "01"}));
    QCOMPARE(readBytes(scriptPath(p)), before);
}

void TestScriptList::deleteLeavesExactlyTheRemainingEntries_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("remaining");
    // The file was last saved with "1111" beside cells Open does not read: a stray character beyond the first
    // entry, and past an empty row two more rows. Lines added since are unsaved.
    QTest::newRow("first line") << QStringList{"1111", "0101", "0011"} << 0 << QStringList{"0101", "0011"};
    QTest::newRow("middle line") << QStringList{"1111", "0101", "0011"} << 1 << QStringList{"1111", "0011"};
    QTest::newRow("last line") << QStringList{"1111", "0101", "0011"} << 2 << QStringList{"1111", "0101"};
    QTest::newRow("only line") << QStringList{"1111"} << 0 << QStringList{};
}

void TestScriptList::deleteLeavesExactlyTheRemainingEntries() {
    QFETCH(QStringList, lines);
    QFETCH(int, remove);
    QFETCH(QStringList, remaining);
    ProjectOnScreen p({kRed, kGreen, kBlue, kYellow}, lines);
    QJsonArray stale = rowCells(1, {"1111", "", "0000", "1000"});
    stale.append(QJsonArray{1, 60, QStringLiteral("1")});
    QVERIFY(openpyxl::writeCells(scriptPath(p), stale));
    p.clickLine(remove);
    const QList<std::int32_t> shown = p.colours();
    MsgBoxRecorder messages;

    QTest::mouseClick(button(p, "Command6"), Qt::LeftButton);

    QCOMPARE(messages.count(), 0);
    QCOMPARE(p.lines(), remaining);
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.list()->currentRow(), -1);
    QCOMPARE(p.colours(), shown);
    QCOMPARE(p.player().position(), remove);
    // Of the cells Open did not read, the entries reach row 3, whose first cell now ends the script.
    std::vector<QJsonArray> expected;
    for (const QJsonValue& cell : rowCells(1, remaining)) {
        expected.push_back(cell.toArray());
    }
    for (const QJsonValue& cell : stale) {
        const QJsonArray kept = cell.toArray();
        const int row = kept[0].toInt();
        if (row > 2 && !(row == remaining.size() + 1 && kept[1].toInt() == 1)) {
            expected.push_back(kept);
        }
    }
    expected.push_back(QJsonArray{1, 60, QStringLiteral("1")});
    std::sort(expected.begin(), expected.end(), [](const QJsonArray& a, const QJsonArray& b) {
        return std::pair(a[0].toInt(), a[1].toInt()) < std::pair(b[0].toInt(), b[1].toInt());
    });
    QJsonArray sorted;
    for (const QJsonArray& cell : expected) {
        sorted.append(cell);
    }
    QCOMPARE(openpyxl::cells(scriptPath(p)), sorted);
}

void TestScriptList::deleteThatCannotWriteSaysSoAndKeepsTheFile() {
    ProjectOnScreen p({kRed, kGreen}, {"10", "01"});
    MsgBoxRecorder messages;

    // The script workbook cannot be opened: the line stays, selected.
    QVERIFY(QFile::remove(scriptPath(p)));
    QVERIFY(QDir().mkdir(scriptPath(p)));
    p.clickLine(0);
    QTest::mouseClick(button(p, "Command6"), Qt::LeftButton);
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(QStringLiteral("Khong ghi duoc file kich ban!")),
             qPrintable(messages.last().text));
    QVERIFY2(messages.last().text.contains(QStringLiteral("shop.crp")), qPrintable(messages.last().text));
    QCOMPARE(messages.last().title, QStringLiteral("Info"));
    QCOMPARE(p.lines(), (QStringList{"10", "01"}));
    QCOMPARE(p.selected(), 0);

    // An entry the sheet cannot hold (wider than its last column): the line is gone, the file as it was.
    QVERIFY(QDir().rmdir(scriptPath(p)));
    QVERIFY(openpyxl::writeCells(scriptPath(p), rowCells(1, {"10", "01"})));
    const QByteArray before = readBytes(scriptPath(p));
    p.project().setEntries({"10", QString(16385, u'1'), "01"});
    p.clickLine(0);
    QTest::mouseClick(button(p, "Command6"), Qt::LeftButton);
    QCOMPARE(messages.count(), 2);
    QVERIFY2(messages.last().text.startsWith(QStringLiteral("Khong ghi duoc file kich ban!")),
             qPrintable(messages.last().text));
    QCOMPARE(p.lines().size(), 2);
    QCOMPARE(p.lines().constLast(), QStringLiteral("01"));
    QCOMPARE(readBytes(scriptPath(p)), before);
}

// Open takes a project without its script file as one without entries; Delete then makes the file, as Save
// does, instead of refusing.
void TestScriptList::deleteMakesAMissingScriptFile() {
    ProjectOnScreen p({kRed, kGreen}, {"10", "01", "11"});
    QVERIFY(QFile::remove(scriptPath(p)));
    MsgBoxRecorder messages;
    p.clickLine(1);
    QTest::mouseClick(button(p, "Command6"), Qt::LeftButton);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(p.lines(), (QStringList{"10", "11"}));
    QVERIFY(QFileInfo(scriptPath(p)).isFile());
    QCOMPARE(scriptRows(scriptPath(p)), (QStringList{"10", "11"}));
}

// A character beyond the Basic Multilingual Plane is one cell, as Save writes it.
void TestScriptList::deleteWritesWholeCharacters() {
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    const QStringList entries{QStringLiteral("1") + emoji + QStringLiteral("0"), QStringLiteral("11"), emoji + emoji};
    ProjectOnScreen p({kRed, kGreen, kBlue}, entries);
    MsgBoxRecorder messages;
    p.clickLine(1);
    QTest::mouseClick(button(p, "Command6"), Qt::LeftButton);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(cellsPerRow(scriptPath(p)), (QList<int>{3, 2}));
    const QList<int> afterDelete = cellsPerRow(scriptPath(p));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QCOMPARE(cellsPerRow(scriptPath(p)), afterDelete);
    QCOMPARE(messages.count(), 0);
}

// The list draws its lines from text laid out once; what it shows is what the standard drawing shows, line for
// line and pixel for pixel: plain, selected, in an inactive window, disabled, and a line too long for the list.
void TestScriptList::linesLookAsTheStandardDrawingDrawsThem() {
    QString longLine;
    for (int i = 0; i < 300; ++i) {
        longLine += i % 3 ? u'1' : u'0';
    }
    ProjectOnScreen p({255, 255, 255}, {"101", "011", longLine, QStringLiteral("đ1")});
    QListWidget* list = p.list();
    auto* cached = list->itemDelegate();
    QVERIFY(cached && typeid(*cached) != typeid(QStyledItemDelegate));
    QStyledItemDelegate standard;
    const auto same = [&](const char* state) {
        list->setItemDelegate(cached);
        const QImage ours = list->viewport()->grab().toImage();
        list->setItemDelegate(&standard);
        const QImage theirs = list->viewport()->grab().toImage();
        list->setItemDelegate(cached);
        if (ours != theirs) {
            qWarning("the lines differ: %s", state);
            return false;
        }
        return true;
    };
    QVERIFY(same("nothing selected"));
    p.clickLine(1);
    QVERIFY(same("a line selected"));
    p.clickLine(2);
    QVERIFY(same("the long line selected"));
    list->setTextElideMode(Qt::ElideNone);
    QVERIFY(same("the long line, not elided"));
    p.clickLine(3);
    QVERIFY(same("a line beyond ASCII selected"));
    p.window.activateWindow();
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    QVERIFY(same("the window inactive"));
    list->setEnabled(false);
    QVERIFY(same("the list disabled"));
}

QTEST_MAIN(TestScriptList)
#include "tst_scriptlist.moc"
