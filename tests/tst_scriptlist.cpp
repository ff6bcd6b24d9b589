// The script list: Add records the lighting state where the selection is, a click shows an entry, and
// Delete removes one and leaves the script workbook holding exactly the entries left, as openpyxl reads it.
#include "core/twips.h"
#include "msgboxrecorder.h"
#include "python.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr std::int32_t kRed = units::rgb(255, 0, 0);
constexpr std::int32_t kGreen = units::rgb(0, 160, 0);
constexpr std::int32_t kBlue = units::rgb(0, 0, 255);
constexpr std::int32_t kYellow = units::rgb(230, 200, 0);
constexpr std::int32_t kGrey = units::kOffColor;

// Every non-empty cell of the first sheet as [row, column, type, value], as openpyxl reads it.
const char* const kDumpCells = R"PY(
import json, sys, openpyxl
# From an open file: openpyxl goes by the name's extension otherwise, and .crp is not one it knows.
ws = openpyxl.load_workbook(open(sys.argv[1], "rb")).worksheets[0]
cells = []
for row in ws.iter_rows():
    for cell in row:
        if cell.value is not None:
            cells.append([cell.row, cell.column, type(cell.value).__name__, cell.value])
print(json.dumps(cells))
)PY";

// Writes [row, column, value] cells given as JSON (argv[2]) into a new workbook at argv[1].
const char* const kWriteCells = R"PY(
import json, sys, openpyxl
wb = openpyxl.Workbook()
for r, c, v in json.loads(sys.argv[2]):
    wb.active.cell(row=r, column=c, value=v)
wb.save(sys.argv[1])
)PY";

// The script rows as openpyxl sees them: one string per row of text cells from column 1, and any cell
// that is not such a text (a gap, a number, a stray cell) makes the result say so.
QStringList scriptRows(const QString& path) {
    const python::Result result = python::run(QString::fromLatin1(kDumpCells), {path});
    if (result.exitCode != 0) {
        return {QStringLiteral("openpyxl failed: ") + QString::fromUtf8(result.err)};
    }
    QStringList rows;
    for (const QJsonValue& v : QJsonDocument::fromJson(result.out).array()) {
        const QJsonArray cell = v.toArray();
        const int row = cell.at(0).toInt();
        const int column = cell.at(1).toInt();
        if (cell.at(2).toString() != QLatin1String("str") || cell.at(3).toString().size() != 1) {
            return {QStringLiteral("not a one-character text at %1,%2").arg(row).arg(column)};
        }
        while (rows.size() < row) {
            rows.append(QString());
        }
        QString& text = rows[row - 1];
        if (text.size() != column - 1) {
            return {QStringLiteral("gap before %1,%2").arg(row).arg(column)};
        }
        text += cell.at(3).toString();
    }
    return rows;
}

bool writeCells(const QString& path, const QJsonArray& cells) {
    const python::Result result =
        python::run(QString::fromLatin1(kWriteCells), {path, QString::fromUtf8(QJsonDocument(cells).toJson())});
    if (result.exitCode != 0) {
        qWarning("openpyxl failed: %s", result.err.constData());
    }
    return result.exitCode == 0;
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

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An open project of a few cells, shown in a real main window, with its pair of files in a temporary folder.
struct Project {
    Forms forms;
    QTemporaryDir dir;
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;

    explicit Project(const QList<std::int32_t>& colours) {
        forms.frmmain->load();
        forms.frmmain->mainWindow()->resize(1200, 900);
        forms.frmmain->mainWindow()->show();
        forms.frmnew->tongsoport = static_cast<std::int16_t>(colours.size());
        for (int i = 0; i < colours.size(); ++i) {
            DesignObject* cell = surface.lbobject(i);
            cell->setCaption(QString(QChar(u'A' + i)));
            cell->setLeft(static_cast<float>(375 * i));
            cell->setTop(1215);
            cell->setForeColor(colours[i]);
            cell->setVisible(true);
        }
        surface.Show();
        surface.Move(3800, 0, 11500, 10000);
        tool.Show();
        tool.Move(0, 0, -1, 10000);
        forms.frmmain->chophepmenu();
        forms.frmmain->duongdanfile_led = dir.filePath(QStringLiteral("shop.led"));
        forms.frmmain->duongdanfile_kichban = dir.filePath(QStringLiteral("shop.crp"));
        QFile(forms.frmmain->duongdanfile_led).open(QIODevice::WriteOnly);
        QFile(forms.frmmain->duongdanfile_kichban).open(QIODevice::WriteOnly);
    }

    QString scriptPath() const { return forms.frmmain->duongdanfile_kichban; }

    QList<std::int32_t> colours() {
        QList<std::int32_t> c;
        for (int i = 0; i < forms.frmnew->tongsoport; ++i) {
            c.append(surface.lbobject(i)->ForeColor());
        }
        return c;
    }

    QStringList lines() const {
        QStringList l;
        for (int i = 0; i < tool.List1->count(); ++i) {
            l.append(tool.List1->item(i)->text());
        }
        return l;
    }

    // As Open fills the list: no line selected and nothing shown.
    void setLines(const QStringList& entries) {
        tool.List1->blockSignals(true);
        tool.List1->clear();
        tool.List1->addItems(entries);
        tool.List1->blockSignals(false);
    }

    void clickLine(int row, Qt::KeyboardModifiers modifiers = {}) {
        QListWidget* list = tool.List1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(list->item(row)).center());
    }

    int selected() const {
        const QListWidgetItem* item = tool.List1->currentItem();
        return item && item->isSelected() ? tool.List1->currentRow() : -1;
    }
};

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
    void selectingDuringSaveLeavesTheSurface();
    void deleteWithNothingSelected();
    void deleteLeavesExactlyTheRemainingEntries_data();
    void deleteLeavesExactlyTheRemainingEntries();
    void deleteThatCannotWriteSaysSoAndKeepsTheFile();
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
    Project p({kRed, kGrey, kGreen, kBlue});
    p.setLines({"1", "0", "00"});
    if (select >= 0) {
        p.clickLine(select);
    }
    QTest::mouseClick(p.tool.Command2, Qt::LeftButton);
    QCOMPARE(p.lines(), expected);
    QCOMPARE(p.selected(), expectedSelection);
    QCOMPARE(p.tool.solanlaptam, expectedSelection);
    QCOMPARE(p.tool.Slider1->value(), expectedSelection);
}

// The swatch changes a cell's colour but not the tool box's memory of it: showing the new entry relights
// the cell as it was designed. The entry is added through the menu, as Ctrl+A does.
void TestScriptList::addRelightsTheRememberedColour() {
    Project p({kRed, kGrey, kGreen, kBlue});
    QTest::mouseClick(p.surface.lbobject(0), Qt::LeftButton);
    QVERIFY(p.surface.chophepsua);
    p.tool.cd1.queueColor(kYellow);
    QTest::mouseClick(p.tool.lbcolor, Qt::LeftButton);
    QCOMPARE(p.surface.lbobject(0)->ForeColor(), kYellow);

    p.forms.frmmain->mnuaddscrip->trigger();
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
    Project p({kRed, kGreen, kBlue, kYellow});
    p.setLines({"1111", entry});
    p.clickLine(1);
    QCOMPARE(p.colours(), expected);
    QCOMPARE(p.tool.solanlaptam, 1);
    QCOMPARE(p.tool.Slider1->value(), 1);
    // Only the colours change.
    for (int i = 0; i < 4; ++i) {
        const DesignObject* cell = p.surface.lbobject(i);
        QCOMPARE(cell->Caption(), QString(QChar(u'A' + i)));
        QCOMPARE(cell->Left(), static_cast<float>(375 * i));
        QCOMPARE(cell->Top(), 1215.0f);
        QCOMPARE(cell->Width(), 375.0f);
        QCOMPARE(cell->Height(), 1215.0f);
        QCOMPARE(cell->FontSize(), 36.0f);
    }
}

// After a cell was switched off by hand, clicking the line that is still selected shows its entry again.
void TestScriptList::clickOnTheSelectedLineShowsItAgain() {
    Project p({kRed, kGreen});
    p.setLines({"11", "10"});
    p.clickLine(0);
    QTest::mouseClick(p.surface.lbobject(1), Qt::LeftButton);
    QTest::mouseClick(p.tool.Command3, Qt::LeftButton);
    QCOMPARE(p.surface.lbobject(1)->ForeColor(), kGrey);
    p.clickLine(0);
    QCOMPARE(p.colours(), (QList<std::int32_t>{kRed, kGreen}));
    QCOMPARE(p.selected(), 0);
}

void TestScriptList::selectingDuringSaveLeavesTheSurface() {
    Project p({kRed, kGreen});
    p.setLines({"00", "01"});
    p.tool.solanlaptam = 5;
    p.forms.frmmain->dangluu = true;
    p.tool.setListIndex(0);
    p.tool.setListIndex(1);
    QCOMPARE(p.colours(), (QList<std::int32_t>{kRed, kGreen}));
    QCOMPARE(p.tool.solanlaptam, 5);
    QCOMPARE(p.tool.Slider1->value(), 0);
    p.forms.frmmain->dangluu = false;
    p.tool.setListIndex(0);
    QCOMPARE(p.colours(), (QList<std::int32_t>{kGrey, kGrey}));
}

// Nothing selected, also after the user took the selection away with Ctrl+click: the message, and neither
// the list nor the file changes.
void TestScriptList::deleteWithNothingSelected() {
    Project p({kRed, kGreen});
    QVERIFY(writeCells(p.scriptPath(), rowCells(1, {"10", "01"})));
    const QByteArray before = bytesOf(p.scriptPath());
    p.setLines({"10", "01"});
    MsgBoxRecorder messages;

    QTest::mouseClick(p.tool.Command6, Qt::LeftButton);
    p.clickLine(1);
    p.clickLine(1, Qt::ControlModifier);
    QCOMPARE(p.selected(), -1);
    p.forms.frmmain->mnudeletescrip->trigger();

    QCOMPARE(messages.count(), 2);
    for (const msgbox::Call& call : messages.calls) {
        QCOMPARE(call.text, QStringLiteral("Ban chua chon muc de xoa!"));
        QCOMPARE(call.title, QStringLiteral("Info"));
        QCOMPARE(call.icon(), int(msgbox::vbInformation));
        QCOMPARE(call.buttons(), int(msgbox::vbOKOnly));
    }
    QCOMPARE(p.lines(), (QStringList{"10", "01"}));
    QCOMPARE(bytesOf(p.scriptPath()), before);
}

void TestScriptList::deleteLeavesExactlyTheRemainingEntries_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("remove");
    QTest::addColumn<QStringList>("remaining");
    // The file was last saved with "1111" and an older, longer list: a row left empty by an earlier delete,
    // a stale row below it and a stray character beyond the first entry. Lines added since are unsaved.
    QTest::newRow("first line") << QStringList{"1111", "0101", "0011"} << 0 << QStringList{"0101", "0011"};
    QTest::newRow("middle line") << QStringList{"1111", "0101", "0011"} << 1 << QStringList{"1111", "0011"};
    QTest::newRow("last line") << QStringList{"1111", "0101", "0011"} << 2 << QStringList{"1111", "0101"};
    QTest::newRow("only line") << QStringList{"1111"} << 0 << QStringList{};
}

void TestScriptList::deleteLeavesExactlyTheRemainingEntries() {
    QFETCH(QStringList, lines);
    QFETCH(int, remove);
    QFETCH(QStringList, remaining);
    Project p({kRed, kGreen, kBlue, kYellow});
    QJsonArray stale = rowCells(1, {"1111", "", "0000", "1000"});
    stale.append(QJsonArray{1, 60, QStringLiteral("1")});
    QVERIFY(writeCells(p.scriptPath(), stale));
    p.setLines(lines);
    p.clickLine(remove);
    const QList<std::int32_t> shown = p.colours();
    MsgBoxRecorder messages;

    QTest::mouseClick(p.tool.Command6, Qt::LeftButton);

    QCOMPARE(messages.count(), 0);
    QCOMPARE(p.lines(), remaining);
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.tool.List1->currentRow(), -1);
    QCOMPARE(p.colours(), shown);
    QCOMPARE(p.tool.solanlaptam, remove);
    QCOMPARE(scriptRows(p.scriptPath()), remaining);
}

void TestScriptList::deleteThatCannotWriteSaysSoAndKeepsTheFile() {
    Project p({kRed, kGreen});
    MsgBoxRecorder messages;

    // The script workbook cannot be opened: the line stays, selected.
    QVERIFY(QFile::remove(p.scriptPath()));
    QVERIFY(QDir().mkdir(p.scriptPath()));
    p.setLines({"10", "01"});
    p.clickLine(0);
    QTest::mouseClick(p.tool.Command6, Qt::LeftButton);
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.startsWith(QStringLiteral("Khong ghi duoc file kich ban!")),
             qPrintable(messages.last().text));
    QVERIFY2(messages.last().text.contains(QStringLiteral("shop.crp")), qPrintable(messages.last().text));
    QCOMPARE(messages.last().title, QStringLiteral("Info"));
    QCOMPARE(p.lines(), (QStringList{"10", "01"}));
    QCOMPARE(p.selected(), 0);

    // An entry the sheet cannot hold (wider than its last column): the line is gone, the file as it was.
    QVERIFY(QDir().rmdir(p.scriptPath()));
    QVERIFY(writeCells(p.scriptPath(), rowCells(1, {"10", "01"})));
    const QByteArray before = bytesOf(p.scriptPath());
    p.setLines({"10", QString(16385, u'1'), "01"});
    p.clickLine(0);
    QTest::mouseClick(p.tool.Command6, Qt::LeftButton);
    QCOMPARE(messages.count(), 2);
    QVERIFY2(messages.last().text.startsWith(QStringLiteral("Khong ghi duoc file kich ban!")),
             qPrintable(messages.last().text));
    QCOMPARE(p.lines().size(), 2);
    QCOMPARE(p.lines().constLast(), QStringLiteral("01"));
    QCOMPARE(bytesOf(p.scriptPath()), before);
}

QTEST_MAIN(TestScriptList)
#include "tst_scriptlist.moc"
