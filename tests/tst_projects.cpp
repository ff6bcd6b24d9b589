// Projects end to end: the new project wizard, Save and Open, and opening a project named at start, driven
// through the real windows, the file dialog and message box seams, and real workbooks read back by openpyxl.
#include "core/twips.h"
#include "core/vni.h"
#include "msgboxrecorder.h"
#include "project/projectlayout.h"
#include "python.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"
#include "ui/openproject.h"
#include "workbook/spreadsheet.h"

#include "testfiles.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>

#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

using namespace projectlayout;

const QString kInfo = QStringLiteral("Info");

// Every non-empty cell of the first sheet as openpyxl reads it: [row, column, value], texts as strings and
// numbers as numbers.
const char* const kDumpCells = R"PY(
import json, sys, openpyxl
wb = openpyxl.load_workbook(open(sys.argv[1], "rb"))  # a file object: openpyxl refuses a .led name
ws = wb.worksheets[0]
print(json.dumps([[r, c, cell.value] for (r, c), cell in sorted(ws._cells.items()) if cell.value is not None]))
)PY";

QJsonArray openpyxlCells(const QString& path) {
    const python::Result result = python::run(QString::fromLatin1(kDumpCells), {path});
    if (result.exitCode != 0) {
        qWarning("openpyxl failed on %s: %s", qPrintable(path), result.err.constData());
        return {};
    }
    return QJsonDocument::fromJson(result.out).array();
}

// One cell of a workbook, as the tests write them: a number, a text or nothing.
struct Cell {
    int row;
    int column;
    xl::Value value;
};

bool writeWorkbook(const QString& path, const QList<Cell>& cells) {
    if (!writeBytes(path, {})) {
        return false;
    }
    auto app = std::make_shared<xl::Application>();
    auto book = app->Workbooks().Open(path);
    auto sheet = book->Sheets(1);
    for (const Cell& c : cells) {
        sheet->Cells(c.row, c.column) = c.value;
    }
    book->Save();
    app->Quit();
    return true;
}

// The rows of a project workbook for the given cells (caption, height, width, colour, font size, top, left).
struct Object {
    QString caption;
    float height, width;
    int color;
    float fontSize, top, left;
};

QList<Cell> projectCells(const QList<Object>& objects) {
    QList<Cell> cells{{1, 1, xl::Value(std::int16_t(objects.size()))}, {1, 2, xl::Value(QStringLiteral("made here"))}};
    for (int i = 0; i < objects.size(); ++i) {
        const Object& o = objects[i];
        const int row = objectRow(i);
        cells << Cell{row, 1, xl::Value(o.caption)} << Cell{row, 2, xl::Value(o.height)}
              << Cell{row, 3, xl::Value(o.width)} << Cell{row, 4, xl::Value(std::int32_t(o.color))}
              << Cell{row, 5, xl::Value(o.fontSize)} << Cell{row, 6, xl::Value(o.top)}
              << Cell{row, 7, xl::Value(o.left)};
    }
    return cells;
}

QList<Cell> scriptCells(const QStringList& entries) {
    QList<Cell> cells;
    for (int j = 0; j < entries.size(); ++j) {
        for (int k = 0; k < entries[j].size(); ++k) {
            cells << Cell{scriptRow(j), scriptColumn(k), xl::Value(QString(entries[j][k]))};
        }
    }
    return cells;
}

// The cells of a workbook as our component reads them, one "row,column=value" line each, for comparisons.
QStringList cellsOf(const QString& path) {
    auto app = std::make_shared<xl::Application>();
    auto sheet = app->Workbooks().Open(path)->Sheets(1);
    QStringList out;
    for (int r = 1; r <= 120; ++r) {
        for (int c = 1; c <= 110; ++c) {
            const xl::Value v = sheet->Cells(r, c).value();
            if (!v.isEmpty()) {
                out << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(v.toString());
            }
        }
    }
    app->Quit();
    return out;
}

// Shown within the main window (which the tests do not put on screen).
bool shownInFrame(Forms& forms, const QWidget* frame) {
    return frame && frame->isVisibleTo(forms.frmmain->mainWindow());
}

// What the open project is, as a person could tell it: paths, N, menus, every cell, the script list.
QString snapshot(Forms& forms) {
    frmmain& m = *forms.frmmain;
    QStringList out{m.duongdanfile_led, m.duongdanfile_kichban, QString::number(forms.frmnew->tongsoport)};
    for (QAction* a : {m.mnusave, m.mnucloseproject, m.mnugriddisplay, m.mnuoff, m.mnucopyformat, m.mnuaddscrip,
                       m.mnudeletescrip, m.Buttons(3), m.Buttons(4)}) {
        out << QStringLiteral("%1:%2").arg(a->objectName()).arg(a->isEnabled());
    }
    if (forms.frmwork->isLoaded()) {
        out << QStringLiteral("surface shown %1").arg(shownInFrame(forms, forms.frmwork->subWindow()));
        for (int i = 0; i < frmwork::kCells; ++i) {
            const DesignObject* c = forms.frmwork->lbobject(i);
            out << QStringLiteral("%1 %2 [%3] %4x%5 %6 %7pt at %8,%9")
                       .arg(i)
                       .arg(c->Visible())
                       .arg(c->Caption())
                       .arg(c->Width())
                       .arg(c->Height())
                       .arg(c->ForeColor())
                       .arg(c->FontSize())
                       .arg(c->Left())
                       .arg(c->Top());
        }
    } else {
        out << QStringLiteral("no surface");
    }
    if (forms.frmtool->isLoaded()) {
        out << QStringLiteral("tool box shown %1").arg(shownInFrame(forms, forms.frmtool->subWindow()));
        for (int j = 0; j < forms.frmtool->List1->count(); ++j) {
            out << QStringLiteral("entry ") + forms.frmtool->List1->item(j)->text();
        }
        out << QStringLiteral("selected %1").arg(forms.frmtool->List1->currentRow());
    } else {
        out << QStringLiteral("no tool box");
    }
    return out.join(QLatin1Char('\n'));
}

QStringList listEntries(Forms& forms) {
    QStringList entries;
    for (int j = 0; j < forms.frmtool->List1->count(); ++j) {
        entries << forms.frmtool->List1->item(j)->text();
    }
    return entries;
}

QStringList visibleCaptions(Forms& forms) {
    QStringList captions;
    for (int i = 0; i < frmwork::kCells; ++i) {
        if (forms.frmwork->lbobject(i)->Visible()) {
            captions << forms.frmwork->lbobject(i)->Caption();
        }
    }
    return captions;
}

struct WizardRun {
    bool shown = false;     // the wizard was the modal window
    bool stillOpen = false; // and was still up after the steps
};

// Chooses New and runs the steps while the wizard is up. A wizard still open after them is hidden, so that
// the test goes on; its controls keep what the steps left in them.
WizardRun runWizard(Forms& forms, const std::function<void(frmnew&)>& steps) {
    WizardRun run;
    QTimer::singleShot(0, [&] {
        run.shown = forms.frmnew->isLoaded() && QApplication::activeModalWidget() == forms.frmnew->window();
        steps(*forms.frmnew);
        run.stillOpen = forms.frmnew->isLoaded() && forms.frmnew->window()->isVisible();
        if (run.stillOpen) {
            forms.frmnew->Hide();
        }
    });
    forms.frmmain->mnunew->trigger();
    return run;
}

void choosePath(Forms& forms, frmnew& w, const QString& path) {
    forms.frmmain->cmlog1.queueFileName(path);
    QTest::mouseClick(w.Command3, Qt::LeftButton);
}

// Typed key by key; text beyond ASCII, which the test keyboard cannot type, is pasted.
void typeText(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    const bool ascii = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 128; });
    if (ascii) {
        QTest::keyClicks(box, text);
    } else {
        box->insert(text);
    }
}

// New, a path through the dialog, the string typed, OK.
bool createProject(Forms& forms, const QString& path, const QString& text) {
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        choosePath(forms, w, path);
        typeText(w.txttext, text);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    });
    return run.shown && !run.stillOpen;
}

bool openThroughDialog(Forms& forms, const QString& path) {
    forms.frmmain->cmlog1.queueFileName(path);
    forms.frmmain->mnuopen->trigger();
    return forms.frmmain->cmlog1.lastShown == QLatin1String("open");
}

QRect frameGeometry(QMdiSubWindow* frame) {
    return frame ? frame->geometry() : QRect();
}

} // namespace

class TestProjects : public QObject {
    Q_OBJECT

private slots:
    void init();

    // The wizard.
    void wizardLaysOutHello();
    void wizardLayout_data();
    void wizardLayout();
    void wizardRefusesWhatItCannotLayOut_data();
    void wizardRefusesWhatItCannotLayOut();
    void wizardRefusesRowsBeyondTheSurface();
    void wizardPairsThePathItIsGiven_data();
    void wizardPairsThePathItIsGiven();
    void wizardCancelAndExitChangeNothing();
    void wizardAsksBeforeEmptyingAFile_data();
    void wizardAsksBeforeEmptyingAFile();
    void wizardKeepsOpenWhenThePathCannotBeMade_data();
    void wizardKeepsOpenWhenThePathCannotBeMade();

    // Save.
    void saveWritesEveryCellAndEntry();
    void saveLeavesNoStaleScriptRows_data();
    void saveLeavesNoStaleScriptRows();
    void saveReportsFailureAndKeepsFiles_data();
    void saveReportsFailureAndKeepsFiles();

    // Open.
    void savedProjectOpensAsItWas();
    void openCancelledOrNeverSaved();
    void openRefusesWhatIsNotAProject_data();
    void openRefusesWhatIsNotAProject();
    void openReadsScriptRowsAsStored();
    void openCountBounds();
    void openpyxlWorkbookOpensAsProject();
    void saveKeepsWhatTheProjectDoesNotUse();
    void missingScriptFileOpensEmptyAndSaveMakesIt();

    // Start-up.
    void pathGivenAtStartOpens();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    // A fresh folder for every test function and row.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestProjects::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// --- The wizard ---------------------------------------------------------------------------------------------

void TestProjects::wizardLaysOutHello() {
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("hello.led"));
    QString designTexts;
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        QDialog* dialog = qobject_cast<QDialog*>(w.window());
        designTexts = QStringList{dialog->windowTitle(), w.Label2->text(),   w.Label3->text(),
                                  w.Label1->text(),      w.Command1->text(), w.Command2->text(),
                                  w.Command3->text(),    w.Text1->text(),    w.txttext->text()}
                          .join(QLatin1Char('|'));
        QCOMPARE(dialog->size(), QSize(units::px(7875), units::px(3930)));
        QCOMPARE(w.txttext->geometry(), units::rect(2040, 2400, 3735, 375));
        QVERIFY(w.Command1->isDefault());
        choosePath(forms, w, led);
        QCOMPARE(w.Text1->text(), led);
        typeText(w.txttext, QStringLiteral("HELLO"));
        QTest::keyClick(w.txttext, Qt::Key_Return); // Enter presses OK
    });
    QVERIFY(run.shown);
    QVERIFY(!run.stillOpen);
    QCOMPARE(designTexts, QStringLiteral("New|PROJECT WIZARD|Chọn đường dẫn|Bạn hãy nhập chuỗi hiển thị vào ô "
                                         "text|Đồng ý|Thoát|...||Text1"));
    QCOMPARE(messages.count(), 0);

    // The save dialog as it was asked: three choices, the project files first, and a question before it names
    // an existing file.
    const CommonDialog& dialog = forms.frmmain->cmlog1;
    QCOMPARE(dialog.lastShown, QStringLiteral("save"));
    QCOMPARE(dialog.Filter, QStringLiteral("Brightwave (*.led)|*.led|Text (*.TXT)|*.TXT|All(*.*)|*.*"));
    QCOMPARE(dialog.FilterIndex, 1);
    QVERIFY(dialog.Flags & CommonDialog::cdlOFNOverwritePrompt);

    // The open project is the new one.
    QVERIFY(forms.frmnew->isLoaded()); // hidden, not unloaded
    QCOMPARE(forms.frmnew->tongsoport, std::int16_t(5));
    QCOMPARE(forms.frmmain->duongdanfile_led, led);
    QCOMPARE(forms.frmmain->duongdanfile_kichban, path(QStringLiteral("hello.crp")));
    QVERIFY(forms.frmmain->mnusave->isEnabled());
    QVERIFY(forms.frmmain->mnuaddscrip->isEnabled());
    QVERIFY(forms.frmmain->Buttons(3)->isEnabled());
    QCOMPARE(frameGeometry(forms.frmwork->subWindow()), units::rect(3800, 0, 11500, 10000));
    QVERIFY(shownInFrame(forms, forms.frmwork->subWindow()));
    QCOMPARE(frameGeometry(forms.frmtool->subWindow()).topLeft(), QPoint(0, 0));
    QCOMPARE(frameGeometry(forms.frmtool->subWindow()).height(), units::px(10000));
    // It meets the surface edge to edge.
    QCOMPARE(frameGeometry(forms.frmtool->subWindow()).width(), units::px(3800));
    QVERIFY(shownInFrame(forms, forms.frmtool->subWindow()));

    QCOMPARE(visibleCaptions(forms), (QStringList{"H", "E", "L", "L", "O"}));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(forms.frmwork->lbobject(i)->Left(), 375.0f * i);
        QCOMPARE(forms.frmwork->lbobject(i)->Top(), 1215.0f);
    }
    QVERIFY(!forms.frmwork->lbobject(5)->Visible());
    QCOMPARE(forms.frmwork->lbobject(5)->Left(), 1875.0f);

    // The workbook, as another program reads it.
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    QJsonArray expected{QJsonArray{1, 1, 5}, QJsonArray{1, 2, "HELLO"}};
    const QString hello = QStringLiteral("HELLO");
    for (int i = 0; i < 5; ++i) {
        const int row = i + 2;
        expected << QJsonArray{row, 1, QString(hello[i])} << QJsonArray{row, 2, 1215} << QJsonArray{row, 3, 375}
                 << QJsonArray{row, 4, 255} << QJsonArray{row, 5, 36} << QJsonArray{row, 6, 1215}
                 << QJsonArray{row, 7, 375 * i};
    }
    QCOMPARE(openpyxlCells(led), expected);
    // The script file exists and is still empty.
    QVERIFY(QFileInfo::exists(path(QStringLiteral("hello.crp"))));
    QVERIFY(cellsOf(path(QStringLiteral("hello.crp"))).isEmpty());

    // After OK the next New shows the previous string and path.
    QString shownAgain;
    runWizard(forms, [&](frmnew& w) { shownAgain = w.Text1->text() + QLatin1Char('|') + w.txttext->text(); });
    QCOMPARE(shownAgain, led + QStringLiteral("|HELLO"));
}

void TestProjects::wizardLayout_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("one full row") << "0123456789" << QString("0123456789").split(QString(), Qt::SkipEmptyParts);
    QTest::newRow("the 11th starts a row")
        << "ABCDEFGHIJK" << QString("ABCDEFGHIJK").split(QString(), Qt::SkipEmptyParts);
    QStringList hundred;
    for (int i = 0; i < 100; ++i) {
        hundred << QString(QChar(u'a' + i % 26));
    }
    QTest::newRow("100 fill ten rows") << hundred.join(QString()) << hundred;
    QTest::newRow("a space is a cell") << "A B" << QStringList{"A", " ", "B"};
    // Typed as base letters and combining marks: each letter is one cell, composed.
    QTest::newRow("Vietnamese letters") << QString::fromUtf8("Vie\xcc\x82\xcc\xa3t Nam")
                                        << QStringList{"V", "i", "ệ", "t", " ", "N", "a", "m"};
    QTest::newRow("emoji") << QString::fromUtf8("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d\xf0\x9f\x91"
                                                "\xa7!\xf0\x9f\x87\xbb\xf0\x9f\x87\xb3")
                           << QStringList{QString::fromUtf8("\xf0\x9f\x91\xa8\xe2\x80\x8d\xf0\x9f\x91\xa9\xe2\x80\x8d"
                                                            "\xf0\x9f\x91\xa7"),
                                          "!", QString::fromUtf8("\xf0\x9f\x87\xbb\xf0\x9f\x87\xb3")};
}

void TestProjects::wizardLayout() {
    QFETCH(QString, text);
    QFETCH(QStringList, captions);
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("layout.led"));
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        choosePath(forms, w, led);
        w.txttext->setText(text); // pasted: keyClicks cannot type a character made of several code points
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    });
    QVERIFY(!run.stillOpen);
    QCOMPARE(messages.count(), 0);
    const int n = static_cast<int>(captions.size());
    QCOMPARE(int(forms.frmnew->tongsoport), n);
    QCOMPARE(visibleCaptions(forms), captions);
    for (int i = 0; i < n; ++i) {
        const DesignObject* c = forms.frmwork->lbobject(i);
        QCOMPARE(c->Left(), 375.0f * static_cast<float>(i % 10));
        QCOMPARE(c->Top(), 1215.0f * static_cast<float>(1 + i / 10));
    }
    // The element after the last cell is placed but stays hidden.
    QVERIFY(!forms.frmwork->lbobject(n)->Visible());
    QCOMPARE(forms.frmwork->lbobject(n)->Left(), n % 10 == 0 ? 0.0f : 375.0f * static_cast<float>(n % 10));

    const QStringList cells = cellsOf(led);
    QVERIFY(cells.contains(QStringLiteral("1,1=%1").arg(n)));
    QVERIFY(cells.contains(QStringLiteral("1,2=") + captions.join(QString())));
    for (int i = 0; i < n; ++i) {
        QVERIFY2(cells.contains(QStringLiteral("%1,1=%2").arg(i + 2).arg(captions[i])), qPrintable(captions[i]));
    }
    QCOMPARE(cells.size(), 2 + 7 * n);
}

void TestProjects::wizardRefusesWhatItCannotLayOut_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const QString missing =
        QStringLiteral("Ban chua nhap chuoi vao o text hoac chua chon dung duong dan luu file, vui long nhap lai!");
    QTest::newRow("empty string box") << "box.led"
                                      << "" << missing;
    QTest::newRow("empty path box") << ""
                                    << "HELLO" << missing;
    QTest::newRow("101 characters") << "long.led" << QString(101, QLatin1Char('x')) << "101 ky tu";
    // 101 whole characters, though the letters with their marks are 202 code units.
    QTest::newRow("101 letters with marks")
        << "long.led" << QString::fromUtf8("a\xcc\x81").repeated(101) << "101 ky tu";
}

void TestProjects::wizardRefusesWhatItCannotLayOut() {
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, message);
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path.isEmpty() ? QString() : this->path(path);
    bool focusInStringBox = false;
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        w.Text1->setText(led);
        w.txttext->setText(text);
        QTest::mouseClick(w.Command1, Qt::LeftButton);
        focusInStringBox = w.window()->focusWidget() == w.txttext;
    });
    QVERIFY(run.shown);
    QVERIFY(run.stillOpen);
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.contains(message), qPrintable(messages.last().text));
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(messages.last().icon(), int(msgbox::vbInformation));
    QCOMPARE(messages.last().buttons(), int(msgbox::vbOKOnly));
    QVERIFY(focusInStringBox);
    // Nothing was opened, set or written.
    QCOMPARE(forms.frmnew->tongsoport, std::int16_t(0));
    QVERIFY(!forms.frmwork->isLoaded());
    QVERIFY(forms.frmmain->duongdanfile_led.isEmpty());
    QVERIFY(!forms.frmmain->mnusave->isEnabled());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

// Row tops are 16-bit: with a tall first cell kept from the open project, ten characters need a second row top
// of 40000 twips.
void TestProjects::wizardRefusesRowsBeyondTheSurface() {
    MsgBoxRecorder messages;
    Forms forms;
    QVERIFY(createProject(forms, path(QStringLiteral("tall.led")), QStringLiteral("T")));
    forms.frmwork->lbobject(0)->setHeight(20000);
    const QString before = snapshot(forms);
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        typeText(w.Text1, path(QStringLiteral("next.led")));
        typeText(w.txttext, QStringLiteral("0123456789"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    });
    QVERIFY(run.stillOpen);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(snapshot(forms), before);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("next.led"))));

    // Nine characters stay in the first row and are laid out.
    runWizard(forms, [&](frmnew& w) {
        typeText(w.txttext, QStringLiteral("012345678"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    });
    QCOMPARE(messages.count(), 1);
    QCOMPARE(forms.frmnew->tongsoport, std::int16_t(9));
    QCOMPARE(forms.frmwork->lbobject(8)->Top(), 20000.0f);
}

void TestProjects::wizardPairsThePathItIsGiven_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<bool>("typed");
    QTest::addColumn<QString>("projectName");
    QTest::addColumn<QString>("scriptName");
    QTest::newRow("plan.TXT chosen") << "plan.TXT" << false << "plan.TXT"
                                     << "plan.crp";
    QTest::newRow("typed by hand") << "typed.led" << true << "typed.led"
                                   << "typed.crp";
    QTest::newRow("typed relative to the working folder") << "rel.led" << true << "rel.led"
                                                          << "rel.crp";
    // As the dialog names it: without an extension the name gets the project files' one.
    QTest::newRow("typed without an extension") << "SALE 50%" << true << "SALE 50%.led"
                                                << "SALE 50%.crp";
}

void TestProjects::wizardPairsThePathItIsGiven() {
    QFETCH(QString, given);
    QFETCH(bool, typed);
    QFETCH(QString, projectName);
    QFETCH(QString, scriptName);
    MsgBoxRecorder messages;
    Forms forms;
    const bool relative = given.startsWith(QLatin1String("rel"));
    const QString previous = QDir::currentPath();
    if (relative) {
        QDir::setCurrent(dir_->path());
    }
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        if (typed) {
            QTest::keyClicks(w.Text1, relative ? given : path(given));
        } else {
            choosePath(forms, w, path(given));
        }
        typeText(w.txttext, QStringLiteral("AB"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    });
    QDir::setCurrent(previous);
    QVERIFY(!run.stillOpen);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(forms.frmmain->duongdanfile_led, path(projectName));
    QCOMPARE(forms.frmmain->duongdanfile_kichban, path(scriptName));
    QStringList both{projectName, scriptName};
    QStringList files = QDir(dir_->path()).entryList(QDir::Files);
    both.sort();
    files.sort();
    QCOMPARE(files, both);
    QCOMPARE(cellsOf(path(projectName)).mid(0, 3), (QStringList{"1,1=2", "1,2=AB", "2,1=A"}));
    QVERIFY(cellsOf(path(scriptName)).isEmpty());
}

void TestProjects::wizardCancelAndExitChangeNothing() {
    MsgBoxRecorder messages;
    Forms forms;
    const QString first = path(QStringLiteral("first.led"));
    QVERIFY(createProject(forms, first, QStringLiteral("OPEN")));
    const QByteArray firstBytes = readBytes(first);
    const QString before = snapshot(forms);
    const QString other = path(QStringLiteral("other.led"));

    // A cancelled dialog leaves the box as it was; a chosen path fills it and nothing else, and Exit then
    // leaves the open project with its own files.
    QString afterCancel;
    QString afterChoice;
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        forms.frmmain->cmlog1.queueCancel();
        QTest::mouseClick(w.Command3, Qt::LeftButton);
        afterCancel = w.Text1->text();
        choosePath(forms, w, other);
        afterChoice = w.Text1->text();
        QTest::mouseClick(w.Command2, Qt::LeftButton);
    });
    QVERIFY(run.shown);
    QVERIFY(!run.stillOpen);
    QCOMPARE(afterCancel, first); // the previous path, kept after OK
    QCOMPARE(afterChoice, other);
    QVERIFY(!forms.frmnew->isLoaded());
    QCOMPARE(snapshot(forms), before);
    QVERIFY(!QFileInfo::exists(other));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("other.crp"))));
    QCOMPARE(readBytes(first), firstBytes);

    // After Exit the next New shows the design-time texts; the window's close box leaves as Exit does.
    QString texts;
    const WizardRun again = runWizard(forms, [&](frmnew& w) {
        texts = w.Text1->text() + QLatin1Char('|') + w.txttext->text();
        w.window()->close();
    });
    QVERIFY(!again.stillOpen);
    QVERIFY(!forms.frmnew->isLoaded());
    QCOMPARE(texts, QStringLiteral("|Text1"));
    QCOMPARE(snapshot(forms), before);

    // Escape is not Exit: the wizard stays up.
    const WizardRun escape = runWizard(forms, [&](frmnew& w) { QTest::keyClick(w.txttext, Qt::Key_Escape); });
    QVERIFY(escape.stillOpen);
    QCOMPARE(messages.count(), 0);
}

void TestProjects::wizardAsksBeforeEmptyingAFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    // The dialog's own overwrite question was answered when it returned the name.
    QTest::newRow("chosen in the dialog") << "chosen" << 0 << false << true;
    QTest::newRow("typed, Yes") << "typed" << int(msgbox::vbYes) << true << true;
    QTest::newRow("typed, No") << "typed" << int(msgbox::vbNo) << true << false;
    QTest::newRow("chosen, then edited to another") << "edited" << int(msgbox::vbNo) << true << false;
}

void TestProjects::wizardAsksBeforeEmptyingAFile() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    const QString existing = path(QStringLiteral("existing.led"));
    const QString existingScript = path(QStringLiteral("existing.crp"));
    QVERIFY(writeWorkbook(existing, projectCells({{"Z", 500, 500, 65280, 12, 0, 0}})));
    QVERIFY(writeWorkbook(existingScript, scriptCells({"1"})));
    const QByteArray before = readBytes(existing);
    const QByteArray scriptBefore = readBytes(existingScript);

    MsgBoxRecorder messages;
    if (answer) {
        messages.answers << answer;
    }
    Forms forms;
    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        if (how == QLatin1String("typed")) {
            QTest::keyClicks(w.Text1, existing);
        } else if (how == QLatin1String("chosen")) {
            choosePath(forms, w, existing);
        } else {
            choosePath(forms, w, path(QStringLiteral("fresh.led")));
            typeText(w.Text1, existing);
        }
        typeText(w.txttext, QStringLiteral("NEW"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    });
    QCOMPARE(messages.count(), asked ? 1 : 0);
    if (asked) {
        QVERIFY(messages.last().text.contains(QDir::toNativeSeparators(existing)));
        QCOMPARE(messages.last().buttons(), int(msgbox::vbYesNo));
        QCOMPARE(messages.last().title, kInfo);
    }
    QCOMPARE(run.stillOpen, !replaced);
    if (replaced) {
        QCOMPARE(forms.frmmain->duongdanfile_led, existing);
        QCOMPARE(cellsOf(existing).mid(0, 2), (QStringList{"1,1=3", "1,2=NEW"}));
        QVERIFY(cellsOf(existingScript).isEmpty());
    } else {
        QCOMPARE(readBytes(existing), before);
        QCOMPARE(readBytes(existingScript), scriptBefore);
        QVERIFY(forms.frmmain->duongdanfile_led.isEmpty());
        QVERIFY(!forms.frmwork->isLoaded());
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("fresh.led"))));
    }
}

void TestProjects::wizardKeepsOpenWhenThePathCannotBeMade_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("named");
    QTest::newRow("folder that does not exist") << "nowhere/shop.led"
                                                << "nowhere";
    QTest::newRow("a folder, not a file") << "folder.led"
                                          << "folder.led";
    QTest::newRow("the script file's own name") << "shop.crp"
                                                << "shop.crp";
    QTest::newRow("its script path is a folder") << "box.led"
                                                 << "box.crp";
    QTest::newRow("a name too long for the file system")
        << QString(300, QLatin1Char('n')) + ".led" << QString(300, QLatin1Char('n')) + ".led";
}

void TestProjects::wizardKeepsOpenWhenThePathCannotBeMade() {
    QFETCH(QString, name);
    QFETCH(QString, named);
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.led")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("box.crp")));
    MsgBoxRecorder messages;
    Forms forms;
    const QString open = path(QStringLiteral("open.led"));
    QVERIFY(createProject(forms, open, QStringLiteral("KEEP")));
    const QString before = snapshot(forms);
    const QStringList filesBefore = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const WizardRun run = runWizard(forms, [&](frmnew& w) {
        typeText(w.Text1, path(name));
        typeText(w.txttext, QStringLiteral("NO"));
        QTest::mouseClick(w.Command1, Qt::LeftButton);
    });
    QVERIFY(run.stillOpen);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path(named))), qPrintable(messages.last().text));
    QCOMPARE(snapshot(forms), before);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
}

// --- Save ---------------------------------------------------------------------------------------------------

void TestProjects::saveWritesEveryCellAndEntry() {
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("save.led"));
    const QString crp = path(QStringLiteral("save.crp"));
    QVERIFY(createProject(forms, led, QStringLiteral("SAVE")));
    frmwork& work = *forms.frmwork;
    work.lbobject(0)->setCaption(QStringLiteral("ế"));
    work.lbobject(1)->setForeColor(units::kOffColor);
    work.lbobject(2)->setHeight(1500.5f);
    work.lbobject(2)->setWidth(420);
    work.lbobject(2)->setFontSize(9.75f);
    work.lbobject(3)->setTop(2000);
    work.lbobject(3)->setLeft(-30.25f);
    QListWidget* list = forms.frmtool->List1;
    list->addItems({"1011", "0101", "1111"});

    // While Save walks the list, every selection happens with dangluu set.
    QList<bool> flagAtSelection;
    QObject::connect(list->selectionModel(), &QItemSelectionModel::currentChanged, list,
                     [&] { flagAtSelection << forms.frmmain->dangluu; });
    const QString design = snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0);
    forms.frmmain->mnusave->trigger();
    QCOMPARE(messages.count(), 0);
    QVERIFY(!forms.frmmain->dangluu);
    QCOMPARE(flagAtSelection, (QList<bool>{true, true, true}));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0), design);

    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QJsonArray cells = openpyxlCells(led);
    QCOMPARE(cells.size(), 2 + 7 * 4);
    QCOMPARE(cells[0].toArray(), (QJsonArray{1, 1, 4}));
    QCOMPARE(cells[1].toArray(), (QJsonArray{1, 2, "SAVE"})); // as the wizard wrote it
    QCOMPARE(cells[2].toArray(), (QJsonArray{2, 1, QStringLiteral("ế")}));
    QCOMPARE(cells[2 + 7 + 3].toArray(), (QJsonArray{3, 4, 12632256}));
    QCOMPARE(cells[2 + 14 + 1].toArray(), (QJsonArray{4, 2, 1500.5}));
    QCOMPARE(cells[2 + 14 + 2].toArray(), (QJsonArray{4, 3, 420}));
    QCOMPARE(cells[2 + 14 + 4].toArray(), (QJsonArray{4, 5, 9.75}));
    QCOMPARE(cells[2 + 21 + 5].toArray(), (QJsonArray{5, 6, 2000}));
    QCOMPARE(cells[2 + 21 + 6].toArray(), (QJsonArray{5, 7, -30.25}));
    QJsonArray script;
    const QStringList entries{"1011", "0101", "1111"};
    for (int j = 0; j < 3; ++j) {
        for (int k = 0; k < 4; ++k) {
            script << QJsonArray{j + 1, k + 1, QString(entries[j][k])};
        }
    }
    QCOMPARE(openpyxlCells(crp), script);

    // Saving again without changes gives the same cells.
    const QStringList ledCells = cellsOf(led);
    const QStringList crpCells = cellsOf(crp);
    forms.frmmain->Buttons(3)->trigger();
    QCOMPARE(messages.count(), 0);
    QCOMPARE(cellsOf(led), ledCells);
    QCOMPARE(cellsOf(crp), crpCells);
}

void TestProjects::saveLeavesNoStaleScriptRows_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("fewer and shorter entries") << QStringList{"10", "0"};
    QTest::newRow("no entries") << QStringList{};
}

void TestProjects::saveLeavesNoStaleScriptRows() {
    QFETCH(QStringList, entries);
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("stale.led"));
    const QString crp = path(QStringLiteral("stale.crp"));
    QVERIFY(writeWorkbook(led, projectCells({{"A", 1215, 375, 255, 36, 1215, 0},
                                             {"B", 1215, 375, 255, 36, 1215, 375},
                                             {"C", 1215, 375, 255, 36, 1215, 750}})));
    QVERIFY(writeWorkbook(crp, scriptCells({"111", "101", "011", "110"})));
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(listEntries(forms).size(), 4);
    QListWidget* list = forms.frmtool->List1;
    list->clear();
    list->addItems(entries);
    forms.frmmain->mnusave->trigger();
    QCOMPARE(messages.count(), 0);
    // Exactly the entries left, each as long as it is; the rows of the old ones are gone.
    QStringList expected;
    for (const Cell& c : scriptCells(entries)) {
        expected << QStringLiteral("%1,%2=%3").arg(c.row).arg(c.column).arg(c.value.toString());
    }
    QCOMPARE(cellsOf(crp), expected);
    QCOMPARE(listEntries(forms), entries);
}

void TestProjects::saveReportsFailureAndKeepsFiles_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("failed");
    QTest::newRow("project file gone") << "gone"
                                       << "fail.led";
    QTest::newRow("no room on the disk") << "no room"
                                         << "fail.led";
    // A cell holds at most 32767 characters: the other cells are not saved without it.
    QTest::newRow("a caption too long for a cell") << "long caption"
                                                   << "fail.led";
    QTest::newRow("script path is a folder") << "folder"
                                             << "fail.crp";
}

void TestProjects::saveReportsFailureAndKeepsFiles() {
    QFETCH(QString, fault);
    QFETCH(QString, failed);
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("fail.led"));
    const QString crp = path(QStringLiteral("fail.crp"));
    QVERIFY(createProject(forms, led, QStringLiteral("FAIL")));
    forms.frmtool->List1->addItems({"1111", "0000"});
    forms.frmmain->mnusave->trigger();
    QCOMPARE(messages.count(), 0);
    const QByteArray ledBefore = readBytes(led);
    const QByteArray crpBefore = readBytes(crp);

    forms.frmwork->lbobject(0)->setCaption(QStringLiteral("X"));
    forms.frmtool->List1->addItem(QStringLiteral("1010"));
    QString design = snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0);
    if (fault == QLatin1String("long caption")) {
        design.replace(QStringLiteral("[A]"),
                       QStringLiteral("[") + QString(40000, QLatin1Char('y')) + QLatin1Char(']'));
    }
    if (fault == QLatin1String("gone")) {
        QVERIFY(QFile::remove(led));
        forms.frmmain->mnusave->trigger();
    } else if (fault == QLatin1String("no room")) {
        const FileSizeLimit limit(512);
        forms.frmmain->mnusave->trigger();
    } else if (fault == QLatin1String("long caption")) {
        forms.frmwork->lbobject(1)->setCaption(QString(40000, QLatin1Char('y')));
        forms.frmmain->mnusave->trigger();
    } else {
        QVERIFY(QFile::remove(crp));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("fail.crp")));
        forms.frmmain->mnusave->trigger();
    }
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(messages.last().icon(), int(msgbox::vbInformation));
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path(failed))), qPrintable(messages.last().text));
    QVERIFY(!forms.frmmain->dangluu);
    QCOMPARE(snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0), design);

    // The failed file and every file after it stay as they were; a file saved before the failure is saved.
    if (fault == QLatin1String("gone")) {
        QVERIFY(!QFileInfo::exists(led));
        QCOMPARE(readBytes(crp), crpBefore);
    } else if (fault == QLatin1String("no room") || fault == QLatin1String("long caption")) {
        QCOMPARE(readBytes(led), ledBefore);
        QCOMPARE(readBytes(crp), crpBefore);
    } else {
        QVERIFY(cellsOf(led).contains(QStringLiteral("2,1=X")));
        QVERIFY(QFileInfo(crp).isDir());
        QVERIFY(QDir(crp).isEmpty());
    }
    // No half-written file is left beside them.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(),
             fault == QLatin1String("gone") || fault == QLatin1String("folder") ? 1 : 2);
}

// --- Open ---------------------------------------------------------------------------------------------------

namespace {

// The open project as Save stores it: paths, N, menus, the project's cells, how many cells show, the list.
QString projectView(Forms& forms) {
    frmmain& m = *forms.frmmain;
    QStringList out{m.duongdanfile_led, m.duongdanfile_kichban, QString::number(forms.frmnew->tongsoport),
                    QStringLiteral("menus %1%2").arg(m.mnusave->isEnabled()).arg(m.mnuaddscrip->isEnabled())};
    for (int i = 0; i < forms.frmnew->tongsoport; ++i) {
        const DesignObject* c = forms.frmwork->lbobject(i);
        out << QStringLiteral("[%1] %2x%3 %4 %5pt at %6,%7")
                   .arg(c->Caption())
                   .arg(c->Width())
                   .arg(c->Height())
                   .arg(c->ForeColor())
                   .arg(c->FontSize())
                   .arg(c->Left())
                   .arg(c->Top());
    }
    out << QStringLiteral("%1 shown").arg(visibleCaptions(forms).size());
    out << listEntries(forms);
    return out.join(QLatin1Char('\n'));
}

} // namespace

void TestProjects::savedProjectOpensAsItWas() {
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("round.led"));
    QVERIFY(createProject(forms, led, QStringLiteral("Hồ 1")));
    frmwork& work = *forms.frmwork;
    work.lbobject(0)->setForeColor(units::rgb(0, 128, 255));
    work.lbobject(1)->setForeColor(units::kOffColor);
    work.lbobject(1)->setFontSize(20.5f);
    work.lbobject(2)->setCaption(QStringLiteral("😀"));
    work.lbobject(2)->setHeight(900);
    work.lbobject(3)->setWidth(0.1f);
    work.lbobject(3)->setLeft(123.5f);
    work.lbobject(3)->setTop(-7);
    forms.frmtool->List1->addItems({"1011", "0000", "1011", "0111"});
    forms.frmmain->mnusave->trigger();
    const QString saved = projectView(forms);

    // Closed, a longer project made in its place, then the saved one opened over it.
    forms.frmmain->mnucloseproject->trigger();
    QVERIFY(createProject(forms, path(QStringLiteral("seven.led")), QStringLiteral("SEVENXX")));
    forms.frmtool->List1->addItem(QStringLiteral("1111111"));
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(projectView(forms), saved);
    QCOMPARE(forms.frmtool->List1->currentRow(), -1);
    QCOMPARE(forms.frmtool->bangmau[0], units::rgb(0, 128, 255));
    QCOMPARE(forms.frmtool->bangmau[1], units::kOffColor);
    QCOMPARE(frameGeometry(forms.frmwork->subWindow()), units::rect(3800, 0, 11500, 10000));
    QVERIFY(shownInFrame(forms, forms.frmwork->subWindow()));
    QVERIFY(shownInFrame(forms, forms.frmtool->subWindow()));
    QCOMPARE(frameGeometry(forms.frmtool->subWindow()).height(), units::px(10000));
    QCOMPARE(frameGeometry(forms.frmtool->subWindow()).width(), units::px(3800));

    // And again through the toolbar, in a fresh run.
    Forms second;
    second.frmmain->cmlog1.queueFileName(led);
    second.frmmain->Buttons(2)->trigger();
    QCOMPARE(projectView(second), saved);
    QCOMPARE(messages.count(), 0);
}

void TestProjects::openCancelledOrNeverSaved() {
    MsgBoxRecorder messages;
    Forms forms;
    QVERIFY(createProject(forms, path(QStringLiteral("kept.led")), QStringLiteral("KEPT")));
    forms.frmtool->List1->addItems({"1010", "0101"});
    const QString before = snapshot(forms);
    forms.frmmain->cmlog1.queueCancel();
    forms.frmmain->mnuopen->trigger();
    const CommonDialog& dialog = forms.frmmain->cmlog1;
    QCOMPARE(dialog.lastShown, QStringLiteral("open"));
    QCOMPARE(dialog.Filter, QStringLiteral("Brightwave (*.led)|*.led|Text (*.TXT)|*.TXT|All(*.*)|*.*"));
    QCOMPARE(dialog.FilterIndex, 1);
    QCOMPARE(snapshot(forms), before);

    // A project never saved since the wizard opens with an empty script list.
    const QString fresh = path(QStringLiteral("fresh.TXT"));
    QVERIFY(createProject(forms, fresh, QStringLiteral("NEW")));
    forms.frmmain->mnucloseproject->trigger();
    QVERIFY(openThroughDialog(forms, fresh));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(visibleCaptions(forms), (QStringList{"N", "E", "W"}));
    QCOMPARE(forms.frmmain->duongdanfile_kichban, path(QStringLiteral("fresh.crp")));
    QCOMPARE(forms.frmtool->List1->count(), 0);
    QVERIFY(forms.frmmain->mnusave->isEnabled());
}

void TestProjects::openRefusesWhatIsNotAProject_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("named");
    QTest::newRow("missing file") << "missing"
                                  << "bad.led";
    QTest::newRow("damaged zip") << "zip"
                                 << "bad.led";
    QTest::newRow("a text file, not a project") << "text"
                                                << "bad.led";
    QTest::newRow("count is text") << "count abc"
                                   << "bad.led";
    QTest::newRow("count is not whole") << "count 2.5"
                                        << "bad.led";
    QTest::newRow("count beyond the cells") << "count 102"
                                            << "bad.led";
    QTest::newRow("count below zero") << "count -1"
                                      << "bad.led";
    QTest::newRow("count missing") << "count empty"
                                   << "bad.led";
    QTest::newRow("height of the wrong type") << "height"
                                              << "bad.led";
    QTest::newRow("width no cell takes") << "width"
                                         << "bad.led";
    QTest::newRow("font size zero") << "font size"
                                    << "bad.led";
    QTest::newRow("colour beyond a Long") << "colour"
                                          << "bad.led";
    QTest::newRow("a row missing") << "row"
                                   << "bad.led";
    QTest::newRow("damaged script workbook") << "script"
                                             << "bad.crp";
    QTest::newRow("the script file chosen") << "crp chosen"
                                            << "bad.crp";
}

void TestProjects::openRefusesWhatIsNotAProject() {
    QFETCH(QString, fault);
    QFETCH(QString, named);
    const QString bad = path(QStringLiteral("bad.led"));
    const QString badScript = path(QStringLiteral("bad.crp"));
    QList<Cell> cells = projectCells({{"A", 1215, 375, 255, 36, 1215, 0},
                                      {"B", 1215, 375, 255, 36, 1215, 375},
                                      {"C", 1215, 375, 255, 36, 1215, 750}});
    const auto set = [&cells](int row, int column, const xl::Value& value) {
        for (Cell& c : cells) {
            if (c.row == row && c.column == column) {
                c.value = value;
            }
        }
    };
    if (fault.startsWith(QLatin1String("count"))) {
        const QString v = fault.mid(6);
        set(1, 1,
            v == QLatin1String("abc")     ? xl::Value(v)
            : v == QLatin1String("empty") ? xl::Value()
                                          : xl::Value::fromDouble(v.toDouble()));
    } else if (fault == QLatin1String("height")) {
        set(3, 2, xl::Value(QStringLiteral("tall")));
    } else if (fault == QLatin1String("width")) {
        set(2, 3, xl::Value(std::int32_t(40000)));
    } else if (fault == QLatin1String("font size")) {
        set(4, 5, xl::Value(std::int16_t(0)));
    } else if (fault == QLatin1String("colour")) {
        set(2, 4, xl::Value::fromDouble(3e9));
    } else if (fault == QLatin1String("row")) {
        cells.removeIf([](const Cell& c) { return c.row == 4; });
    }
    QVERIFY(writeWorkbook(bad, cells));
    QVERIFY(writeWorkbook(badScript, scriptCells({"111"})));
    if (fault == QLatin1String("missing")) {
        QVERIFY(QFile::remove(bad));
    } else if (fault == QLatin1String("zip")) {
        QVERIFY(writeBytes(bad, QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x')));
    } else if (fault == QLatin1String("text")) {
        QVERIFY(writeBytes(bad, "Shopping list\tmilk\nbread\t2\n"));
    } else if (fault == QLatin1String("script")) {
        QVERIFY(writeBytes(badScript, QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x')));
    }
    const QByteArray badBytes = readBytes(bad);
    const QByteArray badScriptBytes = readBytes(badScript);

    MsgBoxRecorder messages;
    Forms forms;
    const QString good = path(QStringLiteral("good.led"));
    QVERIFY(createProject(forms, good, QStringLiteral("GOOD")));
    forms.frmtool->List1->addItems({"1111", "0110"});
    forms.frmtool->setListIndex(1);
    const QString before = snapshot(forms);

    QVERIFY(openThroughDialog(forms, fault == QLatin1String("crp chosen") ? badScript : bad));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(messages.last().icon(), int(msgbox::vbInformation));
    QCOMPARE(messages.last().buttons(), int(msgbox::vbOKOnly));
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path(named))), qPrintable(messages.last().text));
    QCOMPARE(snapshot(forms), before);
    // Open never writes.
    QCOMPARE(readBytes(bad), badBytes);
    QCOMPARE(readBytes(badScript), badScriptBytes);
}

void TestProjects::openReadsScriptRowsAsStored() {
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("rows.led"));
    QVERIFY(writeWorkbook(led, projectCells({{"A", 1215, 375, 255, 36, 1215, 0},
                                             {"B", 1215, 375, 255, 36, 1215, 375},
                                             {"C", 1215, 375, 255, 36, 1215, 750}})));
    const auto text = [](const char* t) { return xl::Value(QString::fromLatin1(t)); };
    QVERIFY(writeWorkbook(path(QStringLiteral("rows.crp")),
                          {// a row stops at its first empty cell
                           {1, 1, text("1")},
                           {1, 2, text("0")},
                           {1, 3, text("1")},
                           {2, 1, text("1")},
                           {2, 3, text("1")},
                           // numbers, as a spreadsheet program stores a typed 1 and 0
                           {3, 1, xl::Value(std::int16_t(1))},
                           {3, 2, xl::Value(std::int16_t(0))},
                           // longer than the project, and not only 0 and 1
                           {4, 1, text("1")},
                           {4, 2, text("x")},
                           {4, 3, text("1")},
                           {4, 4, text("1")},
                           {4, 5, text("0")},
                           // the list ends at the first row whose first cell is empty
                           {6, 1, text("1")},
                           {6, 2, text("1")},
                           {6, 3, text("1")}}));
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(listEntries(forms), (QStringList{"101", "1", "10", "1x110"}));
    QCOMPARE(forms.frmtool->List1->currentRow(), -1);
}

void TestProjects::openCountBounds() {
    MsgBoxRecorder messages;
    Forms forms;
    const QString none = path(QStringLiteral("none.led"));
    QVERIFY(writeWorkbook(none, {{1, 1, xl::Value(std::int16_t(0))}}));
    QVERIFY(openThroughDialog(forms, none));
    QCOMPARE(forms.frmnew->tongsoport, std::int16_t(0));
    QVERIFY(visibleCaptions(forms).isEmpty());
    QVERIFY(forms.frmmain->mnusave->isEnabled());

    QList<Object> all;
    for (int i = 0; i < frmwork::kCells; ++i) {
        all << Object{QString(QChar(u'A' + i % 26)), 1215, 375, 255, 36, 1215.0f * (1 + i / 10), 375.0f * (i % 10)};
    }
    const QString full = path(QStringLiteral("full.led"));
    QVERIFY(writeWorkbook(full, projectCells(all)));
    QVERIFY(openThroughDialog(forms, full));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(forms.frmnew->tongsoport, std::int16_t(101));
    QCOMPARE(visibleCaptions(forms).size(), 101);
    QVERIFY(forms.frmwork->lbobject(100)->Visible());
    QCOMPARE(forms.frmwork->lbobject(100)->Top(), 1215.0f * 11);

    // Back to no cells: every element from 0 to 99 is hidden again, and element 100 is left as it was.
    QVERIFY(openThroughDialog(forms, none));
    QCOMPARE(visibleCaptions(forms), QStringList{"W"});
    QCOMPARE(messages.count(), 0);
}

void TestProjects::openpyxlWorkbookOpensAsProject() {
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QString led = path(QStringLiteral("other.led"));
    const QString crp = path(QStringLiteral("other.crp"));
    // As another program writes them: whole numbers as integers, shared or inline strings, a second sheet.
    const python::Result made = python::run(QStringLiteral(R"PY(
import os, sys, openpyxl
def save(wb, target):
    wb.save(target + ".xlsx")
    os.replace(target + ".xlsx", target)
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = 3
ws["B1"] = "Hồ😀"
rows = [("H", 1215, 375, 255, 36, 1215, 0),
        ("ồ", 1000.5, 400, 65280, 24.75, 1215, 375),
        ("😀", 1215, 375, 12632256, 36, 2430.25, -15)]
for i, row in enumerate(rows):
    for c, v in enumerate(row):
        ws.cell(row=i + 2, column=c + 1, value=v)
wb.create_sheet("Notes")["A1"] = "not read"
save(wb, sys.argv[1])
wb = openpyxl.Workbook()
wb.active.append([1, 0, 1])
wb.active.append(["0", "1", "1"])
save(wb, sys.argv[2])
)PY"),
                                            {led, crp});
    QVERIFY2(made.exitCode == 0, made.err.constData());

    MsgBoxRecorder messages;
    Forms forms;
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(visibleCaptions(forms), (QStringList{"H", "ồ", "😀"}));
    const DesignObject* o = forms.frmwork->lbobject(1);
    QCOMPARE(o->Height(), 1000.5f);
    QCOMPARE(o->Width(), 400.0f);
    QCOMPARE(o->ForeColor(), 65280);
    QCOMPARE(o->FontSize(), 24.75f);
    QCOMPARE(forms.frmwork->lbobject(2)->Top(), 2430.25f);
    QCOMPARE(forms.frmwork->lbobject(2)->Left(), -15.0f);
    QCOMPARE(forms.frmwork->lbobject(2)->ForeColor(), units::kOffColor);
    QCOMPARE(listEntries(forms), (QStringList{"101", "011"}));
}

void TestProjects::saveKeepsWhatTheProjectDoesNotUse() {
    // A project kept in workbooks that a sign maker also uses for notes, prices and plans.
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QString led = path(QStringLiteral("notes.led"));
    const QString crp = path(QStringLiteral("notes.crp"));
    const char* const describe = R"PY(
import json, sys, openpyxl
out = {}
for path in sys.argv[1:]:
    wb = openpyxl.load_workbook(open(path, "rb"))
    ws = wb.worksheets[0]
    out[path] = {"sheets": wb.sheetnames, "A2": [ws["A2"].value, ws["A2"].font.b], "I2": ws["I2"].value,
                 "width": ws.column_dimensions["A"].width, "freeze": ws.freeze_panes,
                 "notes": [[c.value for c in row] for row in wb.worksheets[-1].iter_rows()]}
print(json.dumps(out, ensure_ascii=False))
)PY";
    const python::Result made = python::run(QStringLiteral(R"PY(
import os, sys, openpyxl
from openpyxl.styles import Font
def save(wb, target):
    wb.save(target + ".xlsx")
    os.replace(target + ".xlsx", target)
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = 2
ws["B1"] = "HI"
for i, caption in enumerate("HI"):
    for c, v in enumerate((caption, 1215, 375, 255, 36, 1215, 375 * i)):
        ws.cell(row=i + 2, column=c + 1, value=v)
ws["A2"].font = Font(bold=True)
ws["I2"] = "=B2*2"
ws.column_dimensions["A"].width = 25
ws.freeze_panes = "A2"
notes = wb.create_sheet("Giá")
notes["A1"] = "price"
notes["B1"] = 250000
notes["C1"] = "=B1*1.1"
save(wb, sys.argv[1])
wb = openpyxl.Workbook()
wb.active.append(["1", "0"])
plan = wb.create_sheet("Plan")
plan["A1"] = "show at 6 pm"
save(wb, sys.argv[2])
)PY"),
                                            {led, crp});
    QVERIFY2(made.exitCode == 0, made.err.constData());
    const python::Result before = python::run(QString::fromLatin1(describe), {led, crp});
    QVERIFY2(before.exitCode == 0, before.err.constData());

    MsgBoxRecorder messages;
    Forms forms;
    QVERIFY(openThroughDialog(forms, led));
    forms.frmwork->lbobject(0)->setCaption(QStringLiteral("Ồ"));
    forms.frmmain->mnusave->trigger();
    QCOMPARE(messages.count(), 0);

    // The caption cell holds the new caption in bold; the formula, width, pane and other sheets are as before.
    const python::Result after = python::run(QString::fromLatin1(describe), {led, crp});
    QVERIFY2(after.exitCode == 0, after.err.constData());
    QJsonObject expected = QJsonDocument::fromJson(before.out).object();
    QJsonObject project = expected[led].toObject();
    project[QLatin1String("A2")] = QJsonArray{QStringLiteral("Ồ"), true};
    expected[led] = project;
    QCOMPARE(QJsonDocument::fromJson(after.out).object(), expected);
}

void TestProjects::missingScriptFileOpensEmptyAndSaveMakesIt() {
    MsgBoxRecorder messages;
    Forms forms;
    const QString led = path(QStringLiteral("alone.led"));
    const QString crp = path(QStringLiteral("alone.crp"));
    QVERIFY(
        writeWorkbook(led, projectCells({{"A", 1215, 375, 255, 36, 1215, 0}, {"B", 1215, 375, 255, 36, 1215, 375}})));
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(visibleCaptions(forms), (QStringList{"A", "B"}));
    QCOMPARE(forms.frmtool->List1->count(), 0);
    QVERIFY(!QFileInfo::exists(crp));
    forms.frmtool->List1->addItem(QStringLiteral("10"));
    forms.frmmain->mnusave->trigger();
    QCOMPARE(messages.count(), 0);
    QCOMPARE(cellsOf(crp), (QStringList{"1,1=1", "1,2=0"}));
}

// --- Start-up -----------------------------------------------------------------------------------------------

void TestProjects::pathGivenAtStartOpens() {
    MsgBoxRecorder messages;
    const QString led = path(QStringLiteral("start.led"));
    QString saved;
    {
        Forms maker;
        QVERIFY(createProject(maker, led, QStringLiteral("START")));
        maker.frmtool->List1->addItems({"10101", "01010"});
        maker.frmmain->mnusave->trigger();
        saved = projectView(maker);
    }

    // Named relative to the working folder, as a shell passes it.
    {
        Forms forms;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir_->path());
        openFromArguments(forms, {QStringLiteral("brightwave"), QStringLiteral("start.led")});
        QDir::setCurrent(previous);
        QCOMPARE(projectView(forms), saved);
        QVERIFY(shownInFrame(forms, forms.frmwork->subWindow()));
        QVERIFY(shownInFrame(forms, forms.frmtool->subWindow()));
        QVERIFY(forms.frmmain->mnucloseproject->isEnabled());
    }
    QCOMPARE(messages.count(), 0);

    // A damaged file: the message Open gives for it, and an empty main window.
    const QString damaged = path(QStringLiteral("damaged.led"));
    QVERIFY(writeBytes(damaged, QByteArray("PK\x03\x04", 4) + QByteArray(100, '?')));
    {
        Forms viaOpen;
        QVERIFY(openThroughDialog(viaOpen, damaged));
    }
    QCOMPARE(messages.count(), 1);
    const msgbox::Call openMessage = messages.last();
    {
        Forms forms;
        openFromArguments(forms, {QStringLiteral("brightwave"), damaged});
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.last().text, openMessage.text);
        QCOMPARE(messages.last().title, openMessage.title);
        QCOMPARE(messages.last().style, openMessage.style);
        QVERIFY(forms.frmmain->mdiArea()->subWindowList().isEmpty());
        QVERIFY(!forms.frmmain->mnusave->isEnabled());
        QVERIFY(forms.frmmain->duongdanfile_led.isEmpty());
    }

    // No argument: the start as before.
    Forms plain;
    openFromArguments(plain, {QStringLiteral("brightwave")});
    QCOMPARE(messages.count(), 2);
    QVERIFY(plain.frmmain->mdiArea()->subWindowList().isEmpty());
    QVERIFY(!plain.frmmain->mnusave->isEnabled());
}

QTEST_MAIN(TestProjects)
#include "tst_projects.moc"
