// The undo history through the real windows: each kind of edit undone and redone by Edit › Undo and Edit › Redo,
// with the project, the title's mark and the files after Save read back by openpyxl; typing as one step; Delete
// Scrip's script file both ways; the unsaved mark and the recovery copy following the history; the length of
// the history; no undo during playback or a move.

#include "msgboxrecorder.h"
#include "openpyxl.h"
#include "uitest.h"

#include "core/numbers.h"
#include "project/projectfile.h"
#include "project/recoverystore.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

namespace {

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

QString number(double value) {
    return numbers::numberText(value);
}

// The project as Save writes it: each cell's seven stored properties, then the script entries.
QString shownState(Project& project) {
    QStringList rows;
    for (int i = 0; i < project.cellCount(); ++i) {
        const Cell& c = project.cell(i);
        rows << QStringList{c.caption,          number(c.height), number(c.width), number(c.colour),
                            number(c.fontSize), number(c.top),    number(c.left)}
                    .join(u',');
    }
    rows << project.entries().join(u'|');
    return rows.join(u'\n');
}

// The same read from the two workbooks by openpyxl.
QString savedState(const QString& led, int count) {
    QList<QStringList> cells(count, QStringList(7));
    for (const QJsonValue& v : openpyxl::cells(led)) {
        const QJsonArray c = v.toArray();
        const int row = c.at(0).toInt() - 2;
        const int column = c.at(1).toInt() - 1;
        if (row >= 0 && row < count && column < 7) {
            cells[row][column] = c.at(2).isString() ? c.at(2).toString() : number(c.at(2).toDouble());
        }
    }
    QStringList rows;
    for (const QStringList& cell : cells) {
        rows << cell.join(u',');
    }
    QStringList entries;
    for (const QJsonValue& v : openpyxl::cells(ProjectFile::scriptPathFor(led))) {
        const QJsonArray c = v.toArray();
        const int row = c.at(0).toInt() - 1;
        while (entries.size() <= row) {
            entries << QString();
        }
        entries[row] += c.at(2).isString() ? c.at(2).toString() : number(c.at(2).toDouble());
    }
    rows << entries.join(u'|');
    return rows.join(u'\n');
}

QString scriptRows(const QString& crp) {
    return savedState(crp.left(crp.size() - 3) + QStringLiteral("led"), 0);
}

QAction* undoItem(ProjectOnScreen& p) {
    return findAction(&p.window, QStringLiteral("mnuundo"));
}

QAction* redoItem(ProjectOnScreen& p) {
    return findAction(&p.window, QStringLiteral("mnuredo"));
}

QString redoName(ProjectOnScreen& p) {
    return redoItem(p)->text().section(u'\t', 0, 0);
}

void typeInto(ProjectOnScreen& p, const char* box, const QString& text) {
    auto* editor = p.find<QLineEdit>(QString::fromLatin1(box));
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

// The user's edit of the row's kind; the cell it changed, or -1 for an entry.
int makeEdit(ProjectOnScreen& p, const QString& edit) {
    const auto select = [&p](int i) {
        if (!p.selection().isEditing() || p.selection().selectedCell() != i) {
            if (p.selection().isEditing()) {
                click(p.cell(p.selection().selectedCell()));
            }
            click(p.cell(i));
        }
    };
    if (edit == QLatin1String("Caption")) {
        select(1);
        typeInto(p, "txttext", QStringLiteral("XY")); // the cell takes the text before each key: "X"
    } else if (edit == QLatin1String("Height")) {
        select(1);
        typeInto(p, "txtheight", QStringLiteral("2000"));
    } else if (edit == QLatin1String("Width")) {
        select(1);
        auto* bar = p.find<QScrollBar>(QStringLiteral("VSwidth"));
        QTest::keyClick(bar, Qt::Key_Right);
        QTest::keyClick(bar, Qt::Key_Right);
    } else if (edit == QLatin1String("Colour")) {
        select(1);
        dialogs::queueColour(0x00FF00);
        click(p.find<QWidget>(QStringLiteral("lbcolor")));
    } else if (edit == QLatin1String("Font Size")) {
        select(1);
        typeInto(p, "txtkichthuocchu", QStringLiteral("48"));
    } else if (edit == QLatin1String("Switch On")) { // the line shown switched cell 1 off
        select(1);
        click(p.find<QPushButton>(QStringLiteral("Command3")));
    } else if (edit == QLatin1String("Paste Format")) {
        select(0);
        click(p.find<QPushButton>(QStringLiteral("Command1")));
        select(1);
        click(p.find<QPushButton>(QStringLiteral("Command1")));
    } else if (edit == QLatin1String("Move")) {
        QTest::mouseMove(p.cell(1), QPoint(5, 5));
        doubleClick(p.cell(1), QPoint(5, 5));
        QTest::mouseMove(p.surface(), QPoint(300, 200));
        doubleClick(p.cell(1), QPoint(5, 5));
    } else if (edit == QLatin1String("Add Entry")) {
        click(p.find<QPushButton>(QStringLiteral("Command2")));
        return -1;
    } else if (edit == QLatin1String("Delete Entry")) {
        click(p.find<QPushButton>(QStringLiteral("Command6")));
        return -1;
    }
    return 1;
}

} // namespace

class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void everyEditUndoneAndRedone_data();
    void everyEditUndoneAndRedone();
    void typingIsOneStepPerField();
    void thePatchIsAStep();
    void deleteWritesTheScriptBothWays();
    void theMarkAndTheRecoveryCopyFollowTheHistory();
    void aSaveThatFailedHalfwayKeepsTheMark();
    void aRestoredProjectStaysUnsaved();
    void aThousandStepsAreKept();
    void noUndoDuringPlaybackOrAMove();
    void anUndoneMoveIsScrolledIntoView();

private:
    QTemporaryDir data_;
};

void TestHistory::initTestCase() {
    // The recovery copies of these windows go to a data folder of this run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
}

void TestHistory::init() {
    dialogs::clearQueue();
}

void TestHistory::everyEditUndoneAndRedone_data() {
    QTest::addColumn<QString>("edit");
    for (const char* edit : {"Caption", "Height", "Width", "Colour", "Font Size", "Switch On", "Paste Format", "Move",
                             "Add Entry", "Delete Entry"}) {
        QTest::newRow(edit) << QString::fromLatin1(edit);
    }
}

// Each edit through the windows, undone, redone, saved, and undone after the save: the project, the title's mark,
// the panel and both files at each point.
void TestHistory::everyEditUndoneAndRedone() {
    QFETCH(QString, edit);
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 0xFF0000, 255}, {QStringLiteral("101"), QStringLiteral("011")});
    const QString led = p.project().projectPath();
    // Showing a line lights the cells, which is no edit: done before the save, Save selects the last line.
    p.clickLine(0);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QVERIFY(!undoItem(p)->isEnabled());
    QCOMPARE(undoItem(p)->text(), QStringLiteral("Undo"));
    // A format of a height of its own to paste; a line selected to delete (showing it lights the cells).
    if (edit == QLatin1String("Paste Format")) {
        click(p.cell(0));
        typeInto(p, "txtheight", QStringLiteral("900"));
        click(p.cell(0));
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    }
    const int line = p.selected();
    const int steps = p.window.history().count();
    const QString before = shownState(p.project());
    QCOMPARE(savedState(led, 3), before);

    const int cell = makeEdit(p, edit);
    const QString after = shownState(p.project());
    QVERIFY(after != before);
    // Delete Scrip wrote the script file itself: nothing is left to save.
    const bool marks = edit != QLatin1String("Delete Entry");
    QCOMPARE(p.window.isWindowModified(), marks);
    QVERIFY(undoItem(p)->isEnabled());
    QVERIFY(!redoItem(p)->isEnabled());
    QCOMPARE(undoItem(p)->text(), QStringLiteral("Undo ") + edit);
    QCOMPARE(p.window.history().count(), steps + 1);

    if (cell >= 0 && p.selection().isEditing()) {
        click(p.cell(cell)); // the selection ended: the undo selects the cell again
    }
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(shownState(p.project()), before);
    QVERIFY(!p.window.isWindowModified());
    QCOMPARE(redoName(p), QStringLiteral("Redo ") + edit);
    QCOMPARE(undoItem(p)->isEnabled(), steps > 0);
    if (cell >= 0) {
        QVERIFY(p.selection().isEditing());
        QCOMPARE(p.selection().selectedCell(), cell);
        QVERIFY(p.cell(cell)->isSelected());
        QCOMPARE(p.find<QLabel>(QStringLiteral("lbid"))->text(), QString::number(cell));
        const Cell& c = p.project().cell(cell);
        QCOMPARE(p.find<QLineEdit>(QStringLiteral("txttext"))->text(), c.caption);
        QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtheight"))->text(), number(c.height));
        QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtwidth"))->text(), number(c.width));
        QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtkichthuocchu"))->text(), number(c.fontSize));
        QCOMPARE(p.find<ColourSwatch>(QStringLiteral("lbcolor"))->colour(), c.colour);
    } else if (edit == QLatin1String("Delete Entry")) {
        QCOMPARE(p.selected(), line); // the entry put back
    }
    QCOMPARE(savedState(led, 3), before);

    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuredo")));
    QCOMPARE(shownState(p.project()), after);
    QCOMPARE(p.window.isWindowModified(), marks);
    QCOMPARE(undoItem(p)->text(), QStringLiteral("Undo ") + edit);
    QVERIFY(!redoItem(p)->isEnabled());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QCOMPARE(savedState(led, 3), after);

    // Saved after the edit: undoing it is now the change.
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(p.window.isWindowModified(), marks);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QCOMPARE(savedState(led, 3), before);
    QCOMPARE(messages.count(), 0);
}

// Typing and spinning one field of one cell is one step; another field, or the cell selected again, starts the
// next; typing the value back takes the step away.
void TestHistory::typingIsOneStepPerField() {
    ProjectOnScreen p({255, 255}, {});
    EditHistory& history = p.window.history();
    Project& project = p.project();
    click(p.cell(0));
    typeInto(p, "txtheight", QStringLiteral("2000"));
    QTest::keyClick(p.find<QScrollBar>(QStringLiteral("VSheight")), Qt::Key_Down);
    QCOMPARE(project.cell(0).height, 1265.0f); // the bar stood where selecting put it
    QCOMPARE(history.count(), 1);
    typeInto(p, "txtwidth", QStringLiteral("600"));
    QCOMPARE(history.count(), 2);
    typeInto(p, "txtheight", QStringLiteral("3000"));
    QCOMPARE(history.count(), 3);
    click(p.cell(0));
    click(p.cell(0));
    typeInto(p, "txtheight", QStringLiteral("4000"));
    QCOMPARE(history.count(), 4);

    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(project.cell(0).height, 3000.0f);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(project.cell(0).height, 1265.0f);
    QCOMPARE(project.cell(0).width, 600.0f);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(project.cell(0).width, 375.0f);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(project.cell(0).height, 1215.0f);
    QVERIFY(!p.window.isWindowModified());

    // Typed away and back in one go: no step, and nothing to save.
    typeInto(p, "txtkichthuocchu", QStringLiteral("40"));
    QVERIFY(p.window.isWindowModified());
    typeInto(p, "txtkichthuocchu", QStringLiteral("36"));
    QCOMPARE(history.count(), 0);
    QVERIFY(!undoItem(p)->isEnabled());
    QVERIFY(!p.window.isWindowModified());
}

// The patch set in the Lighting Output window is a step of its own: Save writes it into the cells' rows.
void TestHistory::thePatchIsAStep() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255}, {});
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    const std::vector<PixelRange> before = p.project().patch();
    QTimer::singleShot(0, [] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String("frmlighting")) {
            return;
        }
        dialog->findChild<QSpinBox*>(QStringLiteral("txtpixelspercell"))->setValue(4);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdpatchall")), Qt::LeftButton);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdlightingok")), Qt::LeftButton);
    });
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnulightingoutput")));
    const std::vector<PixelRange> after{{0, 4}, {4, 4}};
    QCOMPARE(p.project().patch(), after);
    QCOMPARE(undoItem(p)->text(), QStringLiteral("Undo Patch"));
    QVERIFY(p.window.isWindowModified());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(p.project().patch(), before);
    QVERIFY(!p.window.isWindowModified());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuredo")));
    QCOMPARE(p.project().patch(), after);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QStringList stored;
    for (const QJsonValue& v : openpyxl::cells(p.project().projectPath())) {
        const QJsonArray c = v.toArray();
        if (c.at(0).toInt() >= 2 && c.at(1).toInt() >= 9) {
            stored << number(c.at(2).toDouble());
        }
    }
    QCOMPARE(stored, (QStringList{"0", "4", "4", "4"}));
    QCOMPARE(messages.count(), 0);
}

// Delete Scrip writes the script file; its undo puts the entry back and writes the file again, its redo deletes it
// again; a file that cannot be written is reported as Delete reports it, and the entries stay unsaved.
void TestHistory::deleteWritesTheScriptBothWays() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255}, {QStringLiteral("10"), QStringLiteral("01"), QStringLiteral("11")});
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    const QString crp = p.project().scriptPath();
    QCOMPARE(scriptRows(crp), QStringLiteral("10|01|11"));

    p.clickLine(1);
    click(p.find<QPushButton>(QStringLiteral("Command6")));
    QCOMPARE(scriptRows(crp), QStringLiteral("10|11"));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(p.lines(), (QStringList{"10", "01", "11"}));
    QCOMPARE(p.selected(), 1);
    QCOMPARE(scriptRows(crp), QStringLiteral("10|01|11"));
    QVERIFY(!p.window.isWindowModified());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuredo")));
    QCOMPARE(p.lines(), (QStringList{"10", "11"}));
    QCOMPARE(scriptRows(crp), QStringLiteral("10|11"));
    QCOMPARE(messages.count(), 0);

    // Someone else wrote the script file since: asked first; No does nothing, Yes writes over it.
    QVERIFY(openpyxl::writeCells(crp, QJsonArray{QJsonArray{1, 1, QStringLiteral("9")}}));
    messages.answers << msgbox::No;
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(messages.count(), 1);
    QVERIFY(messages.last().text.contains(QDir::toNativeSeparators(crp)));
    QVERIFY(messages.last().text.contains(QStringLiteral("Undo Delete Entry")));
    QCOMPARE(p.lines(), (QStringList{"10", "11"}));
    QCOMPARE(scriptRows(crp), QStringLiteral("9"));
    messages.answers << msgbox::Yes;
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(scriptRows(crp), QStringLiteral("10|01|11"));
    QVERIFY(!p.window.isWindowModified());

    // A script file that cannot be written: said as Delete says it, and the entries wait for Save.
    QVERIFY(QFile::remove(crp));
    QVERIFY(QDir().mkdir(crp));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuredo")));
    QCOMPARE(messages.count(), 3);
    QVERIFY(messages.last().text.startsWith(QStringLiteral("Khong ghi duoc file kich ban!")));
    QCOMPARE(p.lines(), (QStringList{"10", "11"}));
    QVERIFY(p.project().scriptModified());
    QVERIFY(p.window.isWindowModified());
    QVERIFY(QDir().rmdir(crp));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QCOMPARE(scriptRows(crp), QStringLiteral("10|11"));
    QVERIFY(!p.window.isWindowModified());
    QCOMPARE(messages.count(), 3);
}

// Undoing back to the last save clears the mark and removes the recovery copy; redoing sets it again. Open and
// Close Project start a new history.
void TestHistory::theMarkAndTheRecoveryCopyFollowTheHistory() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255}, {});
    click(p.cell(0));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    QVERIFY(p.window.isWindowModified());
    const QString root = p.window.recoveryStore().root();
    QTRY_VERIFY_WITH_TIMEOUT(!QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty(),
                             MainWindow::kRecoveryDelayMs + 5000);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QVERIFY(!p.window.isWindowModified());
    QVERIFY(QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuredo")));
    QVERIFY(p.window.isWindowModified());

    // Saved with the cell off: undone it is the change, redone it is saved again.
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QVERIFY(p.window.isWindowModified());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuredo")));
    QVERIFY(!p.window.isWindowModified());

    // An edit below the save, after the save's state was undone: the save cannot come back, the mark stays.
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    typeInto(p, "txtheight", QStringLiteral("2000"));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QVERIFY(p.window.isWindowModified());

    messages.answers << msgbox::Discard;
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QVERIFY(!undoItem(p)->isEnabled());
    QVERIFY(!redoItem(p)->isEnabled());
    openContents(p.window, p.dir.filePath(QStringLiteral("again.led")), {});
    QCOMPARE(p.window.history().count(), 0);
    QVERIFY(!undoItem(p)->isEnabled());
}

// A Save that wrote the project file and then failed on the script file: the files hold no state of the history,
// and undoing back to the last whole save does not clear the mark.
void TestHistory::aSaveThatFailedHalfwayKeepsTheMark() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255}, {QStringLiteral("11")});
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    click(p.cell(0));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    const QString crp = p.project().scriptPath();
    QVERIFY(QFile::remove(crp));
    QVERIFY(QDir().mkdir(crp));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(openpyxl::storedColours(p.project().projectPath()), (QList<int>{kOffColour, 255}));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(p.project().cell(0).colour, 255);
    QVERIFY(p.window.isWindowModified());
    QVERIFY(QDir().rmdir(crp));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QVERIFY(!p.window.isWindowModified());
    QCOMPARE(openpyxl::storedColours(p.project().projectPath()), (QList<int>{255, 255}));
    QCOMPARE(messages.count(), 1);
}

// A project restored from a recovery copy holds changes its files do not: no undo clears the mark, only Save.
void TestHistory::aRestoredProjectStaysUnsaved() {
    MsgBoxRecorder messages;
    QTemporaryDir root;
    ProjectOnScreen p({255, 255}, {});
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    click(p.cell(0));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    {
        // Left behind as by a run that was killed: written, never discarded.
        RecoveryStore left(root.path());
        QVERIFY(left.write(p.project()).isEmpty());
    }
    MainWindow w(nullptr, root.path());
    w.show();
    messages.answers << msgbox::Restore;
    QVERIFY(w.offerRecovery());
    QVERIFY(w.isWindowModified());
    QCOMPARE(w.project().cell(0).colour, kOffColour);
    QVERIFY(!findAction(&w, QStringLiteral("mnuundo"))->isEnabled());
    click(w.designSurface()->cellWidget(1));
    click(w.findChild<QPushButton*>(QStringLiteral("Command3")));
    QVERIFY(triggerAction(&w, QStringLiteral("mnuundo")));
    QCOMPARE(w.project().cell(1).colour, 255);
    QVERIFY(w.isWindowModified());
    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    QVERIFY(!w.isWindowModified());
    QVERIFY(triggerAction(&w, QStringLiteral("mnuredo")));
    QVERIFY(w.isWindowModified());
    QVERIFY(triggerAction(&w, QStringLiteral("mnuundo")));
    QVERIFY(!w.isWindowModified());
    w.endProcess = [](int) {};
}

// The history keeps the last thousand steps: the thousand and first from the end is gone.
void TestHistory::aThousandStepsAreKept() {
    ProjectOnScreen p({255}, {});
    click(p.cell(0));
    auto* height = p.find<QScrollBar>(QStringLiteral("VSheight"));
    auto* width = p.find<QScrollBar>(QStringLiteral("VSwidth"));
    // Height and width in turn: no step merges into the one before.
    for (int i = 0; i < EditHistory::kLimit + 2; ++i) {
        QTest::keyClick(i % 2 == 0 ? static_cast<QWidget*>(height) : width, i % 2 == 0 ? Qt::Key_Down : Qt::Key_Left);
    }
    QCOMPARE(p.project().cell(0).width, 375.0f + 50 * (EditHistory::kLimit / 2 + 1));
    QCOMPARE(p.project().cell(0).height, 1215.0f + 50 * (EditHistory::kLimit / 2 + 1));
    QCOMPARE(p.window.history().count(), EditHistory::kLimit);
    for (int i = 0; i < EditHistory::kLimit; ++i) {
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    }
    QVERIFY(!undoItem(p)->isEnabled());
    QCOMPARE(p.project().cell(0).height, 1265.0f);
    QCOMPARE(p.project().cell(0).width, 425.0f);
    // The save that opened the project is out of reach: it stays unsaved.
    QVERIFY(p.window.isWindowModified());
}

// Playback lights the cells at every tick and a moving cell is not yet a step: neither offers undo or redo,
// nor do their keys do anything.
void TestHistory::noUndoDuringPlaybackOrAMove() {
    ProjectOnScreen p({255, 255}, {QStringLiteral("10")});
    click(p.cell(0));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    QVERIFY(undoItem(p)->isEnabled());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugo")));
    QVERIFY(!undoItem(p)->isEnabled());
    const int before = p.window.history().count();
    QTest::keyClick(&p.window, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(p.window.history().count(), before);
    QVERIFY(p.window.history().canUndo());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnupause")));
    QVERIFY(!undoItem(p)->isEnabled());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustop")));
    QVERIFY(undoItem(p)->isEnabled());

    QTest::keyClick(&p.window, Qt::Key_Backspace, Qt::AltModifier);
    QCOMPARE(p.project().cell(0).colour, 255);
    QVERIFY(redoItem(p)->isEnabled());
    QTest::keyClick(&p.window, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(p.project().cell(0).colour, kOffColour);
    QTest::keyClick(&p.window, Qt::Key_Backspace, Qt::AltModifier);
    QTest::keyClick(&p.window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(p.project().cell(0).colour, kOffColour);

    // During a move; Refresh puts the cell back and ends the move, which is no step.
    click(p.cell(0));
    QTest::mouseMove(p.cell(1), QPoint(5, 5));
    doubleClick(p.cell(1), QPoint(5, 5));
    QVERIFY(p.selection().isMoving());
    QVERIFY(!undoItem(p)->isEnabled());
    QTest::mouseMove(p.surface(), QPoint(300, 200));
    QTest::keyClick(&p.window, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!p.selection().isMoving());
    QCOMPARE(p.project().cell(1).left, 375.0f);
    QCOMPARE(undoItem(p)->text(), QStringLiteral("Undo Switch Off"));
}

// An undone move brings the cell back into view where it went back to.
void TestHistory::anUndoneMoveIsScrolledIntoView() {
    ProjectOnScreen p(QString(100, u'8'));
    auto* scroller = qobject_cast<QScrollArea*>(p.window.designFrame()->widget());
    QScrollBar* vertical = scroller->verticalScrollBar();
    QVERIFY(vertical->maximum() > 0);
    vertical->setValue(vertical->maximum());
    CellWidget* last = p.cell(95);
    QVERIFY(!last->visibleRegion().isEmpty());
    QTest::mouseMove(last, QPoint(5, 5));
    doubleClick(last, QPoint(5, 5));
    QVERIFY(p.selection().isMoving());
    QTest::mouseMove(p.surface(), last->geometry().topLeft() + QPoint(200, 0));
    doubleClick(last, QPoint(5, 5));
    QVERIFY(!p.selection().isMoving());
    QCOMPARE(undoItem(p)->text(), QStringLiteral("Undo Move"));
    vertical->setValue(0);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuundo")));
    QCOMPARE(p.project().cell(95).left, 375.0f * 5);
    QTRY_VERIFY(!last->visibleRegion().isEmpty());
    QVERIFY(vertical->value() > 0);
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
