// Projects end to end: the new project wizard, Save and Open, and opening a project named at start, driven
// through the real windows, the file dialog and message box seams, and real workbooks read back by openpyxl.
#include "core/twips.h"
#include "core/vni.h"
#include "msgboxrecorder.h"
#include "openpyxl.h"
#include "project/projectfile.h"
#include "project/projectlayout.h"
#include "python.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/newprojectwizard.h"
#include "uitest.h"
#include "workbook/spreadsheet.h"
#include "zipwriter.h"

#include "testfiles.h"
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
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
#include <QToolButton>

#include <QtGlobal>
#include <algorithm>
#include <csignal>
#include <functional>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif
#include <tuple>

namespace {

using namespace projectlayout;

const QString kInfo = QStringLiteral("Info");

QJsonArray openpyxlCells(const QString& path) {
    return openpyxl::cells(path);
}

// One cell of a workbook, as the tests write them: a number, a text or nothing.
struct SheetCell {
    int row;
    int column;
    workbook::CellValue value;
};

bool writeWorkbook(const QString& path, const QList<SheetCell>& cells) {
    if (!writeBytes(path, {})) {
        return false;
    }
    const auto book = workbook::Workbook::open(path);
    workbook::Sheet& sheet = book->firstSheet();
    for (const SheetCell& c : cells) {
        sheet.setCell(c.row, c.column, c.value);
    }
    book->save();
    book->close();
    return true;
}

// The rows of a project workbook for the given cells (caption, height, width, colour, font size, top, left).
struct Object {
    QString caption;
    float height, width;
    int colour;
    float fontSize, top, left;
};

QList<SheetCell> projectCells(const QList<Object>& objects) {
    QList<SheetCell> cells{{1, 1, workbook::CellValue(int(objects.size()))},
                           {1, 2, workbook::CellValue(QStringLiteral("made here"))}};
    for (int i = 0; i < objects.size(); ++i) {
        const Object& o = objects[i];
        const int row = cellRow(i);
        cells << SheetCell{row, 1, workbook::CellValue(o.caption)} << SheetCell{row, 2, workbook::CellValue(o.height)}
              << SheetCell{row, 3, workbook::CellValue(o.width)}
              << SheetCell{row, 4, workbook::CellValue(std::int32_t(o.colour))}
              << SheetCell{row, 5, workbook::CellValue(o.fontSize)} << SheetCell{row, 6, workbook::CellValue(o.top)}
              << SheetCell{row, 7, workbook::CellValue(o.left)};
    }
    return cells;
}

QList<SheetCell> scriptCells(const QStringList& entries) {
    QList<SheetCell> cells;
    for (int j = 0; j < entries.size(); ++j) {
        for (int k = 0; k < entries[j].size(); ++k) {
            cells << SheetCell{scriptRow(j), scriptColumn(k), workbook::CellValue(QString(entries[j][k]))};
        }
    }
    return cells;
}

// The cells of a workbook as our component reads them, one "row,column=value" line each, for comparisons.
QStringList cellsOf(const QString& path) {
    const auto book = workbook::Workbook::open(path);
    const workbook::Sheet& sheet = book->firstSheet();
    QStringList out;
    for (int r = 1; r <= 120; ++r) {
        for (int c = 1; c <= 110; ++c) {
            const workbook::CellValue v = sheet.cell(r, c);
            if (!v.isEmpty()) {
                out << QStringLiteral("%1,%2=%3").arg(r).arg(c).arg(v.toString());
            }
        }
    }
    book->close();
    return out;
}

// Shown within the main window (which the tests do not put on screen).
bool shownInFrame(MainWindow& forms, const QWidget* frame) {
    return frame && frame->isVisibleTo(&forms);
}

QStringList listEntries(MainWindow& forms) {
    QStringList entries;
    auto* list = forms.findChild<QListWidget*>(QStringLiteral("List1"));
    for (int j = 0; list && j < list->count(); ++j) {
        entries << list->item(j)->text();
    }
    return entries;
}

// What the open project is, as a person could tell it: paths, N, menus, every cell, the script list.
QString snapshot(MainWindow& forms) {
    const Project& project = forms.project();
    QStringList out{project.projectPath(), project.scriptPath(), QString::number(project.cellCount())};
    for (const char* name :
         {"mnusave", "mnucloseproject", "mnugriddisplay", "mnuoff", "mnucopyformat", "mnuaddscrip", "mnudeletescrip"}) {
        out << QStringLiteral("%1:%2")
                   .arg(QString::fromLatin1(name))
                   .arg(findAction(&forms, QString::fromLatin1(name))->isEnabled());
    }
    for (const char* name : {"Toolbar1_Save", "Toolbar1_Download"}) {
        out << QStringLiteral("%1:%2")
                   .arg(QString::fromLatin1(name))
                   .arg(forms.findChild<QToolButton*>(QString::fromLatin1(name))->isEnabled());
    }
    if (forms.designSurface()) {
        out << QStringLiteral("surface shown %1").arg(shownInFrame(forms, forms.designFrame()));
        for (int i = 0; i < Project::kCells; ++i) {
            const Cell& c = project.cell(i);
            out << QStringLiteral("%1 %2 [%3] %4x%5 %6 %7pt at %8,%9")
                       .arg(i)
                       .arg(c.visible)
                       .arg(c.caption)
                       .arg(c.width)
                       .arg(c.height)
                       .arg(c.colour)
                       .arg(c.fontSize)
                       .arg(c.left)
                       .arg(c.top);
        }
    } else {
        out << QStringLiteral("no surface");
    }
    if (forms.toolBox()) {
        out << QStringLiteral("tool box shown %1").arg(shownInFrame(forms, forms.toolBoxFrame()));
        for (const QString& entry : listEntries(forms)) {
            out << QStringLiteral("entry ") + entry;
        }
        out << QStringLiteral("selected %1").arg(forms.findChild<QListWidget*>(QStringLiteral("List1"))->currentRow());
    } else {
        out << QStringLiteral("no tool box");
    }
    return out.join(QLatin1Char('\n'));
}

QStringList visibleCaptions(MainWindow& forms) {
    QStringList captions;
    for (int i = 0; i < Project::kCells; ++i) {
        if (forms.project().cell(i).visible) {
            captions << forms.project().cell(i).caption;
        }
    }
    return captions;
}

// The wizard's controls, found by their names.
struct WizardControls {
    explicit WizardControls(NewProjectWizard* wizard)
        : dialog(wizard), title(find<QLabel>("Label2")), pathLabel(find<QLabel>("Label3")),
          textLabel(find<QLabel>("Label1")), path(find<QLineEdit>("Text1")), text(find<QLineEdit>("txttext")),
          ok(find<QPushButton>("Command1")), exit(find<QPushButton>("Command2")),
          browse(find<QPushButton>("Command3")) {}
    template <typename T> T* find(const char* name) const { return dialog->findChild<T*>(QString::fromLatin1(name)); }

    NewProjectWizard* dialog;
    QLabel* title;
    QLabel* pathLabel;
    QLabel* textLabel;
    QLineEdit* path;
    QLineEdit* text;
    QPushButton* ok;
    QPushButton* exit;
    QPushButton* browse;
};

struct WizardRun {
    bool shown = false;     // the wizard was the modal window
    bool stillOpen = false; // and was still up after the steps
};

// Chooses New and runs the steps while the wizard is up. A wizard still open after them is hidden, so that
// the test goes on; its controls keep what the steps left in them.
WizardRun runWizard(MainWindow& forms, const std::function<void(WizardControls&)>& steps) {
    WizardRun run;
    QTimer::singleShot(0, [&] {
        NewProjectWizard* wizard = forms.wizard();
        run.shown = wizard && QApplication::activeModalWidget() == wizard;
        if (!run.shown) {
            return;
        }
        WizardControls controls(wizard);
        steps(controls);
        run.stillOpen = forms.wizard() && forms.wizard()->isVisible();
        if (run.stillOpen) {
            forms.wizard()->hide();
        }
    });
    triggerAction(&forms, QStringLiteral("mnunew"));
    return run;
}

void choosePath(WizardControls& w, const QString& path) {
    dialogs::queueFileName(path);
    QTest::mouseClick(w.browse, Qt::LeftButton);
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
bool createProject(MainWindow& forms, const QString& path, const QString& text) {
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        choosePath(w, path);
        typeText(w.text, text);
        QTest::mouseClick(w.ok, Qt::LeftButton);
    });
    return run.shown && !run.stillOpen;
}

bool openThroughDialog(MainWindow& forms, const QString& path) {
    dialogs::queueFileName(path);
    triggerAction(&forms, QStringLiteral("mnuopen"));
    return dialogs::lastRequest().kind == QLatin1String("open");
}

// How long file work goes on before its progress window shows.
constexpr qint64 kProgressAfterMs = 500;

// What a person sees every 20 ms while the window is busy (the tool handles events only while its progress window
// is up): the pointer's shape and the progress window.
class BusyWatcher : public QObject {
public:
    struct Sight {
        int cursor; // -1: the ordinary pointer
        bool progressShown;
    };
    explicit BusyWatcher(MainWindow& window) : window_(window) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            const QCursor* cursor = QApplication::overrideCursor();
            seen << Sight{cursor ? static_cast<int>(cursor->shape()) : -1, progress() && progress()->isVisible()};
        });
        timer_.start(20);
    }
    QWidget* progress() const { return window_.findChild<QWidget*>(QStringLiteral("busyProgress")); }
    void stop() { timer_.stop(); }
    bool alwaysBusy() const {
        return std::all_of(seen.begin(), seen.end(), [](const Sight& s) { return s.cursor == Qt::WaitCursor; });
    }
    bool progressWasShown() const {
        return std::any_of(seen.begin(), seen.end(), [](const Sight& s) { return s.progressShown; });
    }

    QList<Sight> seen;

private:
    MainWindow& window_;
    QTimer timer_;
};

QRect frameGeometry(QMdiSubWindow* frame) {
    return frame ? frame->geometry() : QRect();
}

} // namespace

class TestFileCommands : public QObject {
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
    void saveWritesOnlyWhatChanged();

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
    void longSaveAndOpenShowTheyAreBusy();

    // Start-up.
    void pathGivenAtStartOpens();

private:
    QString path(const QString& name) const { return dir_->filePath(name); }
    // A fresh folder for every test function and row.
    std::unique_ptr<QTemporaryDir> dir_;
};

void TestFileCommands::init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
}

// --- The wizard ---------------------------------------------------------------------------------------------

void TestFileCommands::wizardLaysOutHello() {
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("hello.led"));
    QString designTexts;
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        QDialog* dialog = qobject_cast<QDialog*>(w.dialog);
        designTexts =
            QStringList{dialog->windowTitle(), w.title->text(),  w.pathLabel->text(), w.textLabel->text(), w.ok->text(),
                        w.exit->text(),        w.browse->text(), w.path->text(),      w.text->text()}
                .join(QLatin1Char('|'));
        QCOMPARE(dialog->size(), QSize(units::px(7875), units::px(3930)));
        QCOMPARE(w.text->geometry(), units::rect(2040, 2400, 3735, 375));
        QVERIFY(w.ok->isDefault());
        choosePath(w, led);
        QCOMPARE(w.path->text(), led);
        typeText(w.text, QStringLiteral("HELLO"));
        QTest::keyClick(w.text, Qt::Key_Return); // Enter presses OK
    });
    QVERIFY(run.shown);
    QVERIFY(!run.stillOpen);
    QCOMPARE(designTexts, QStringLiteral("New|PROJECT WIZARD|Chọn đường dẫn|Bạn hãy nhập chuỗi hiển thị vào ô "
                                         "text|Đồng ý|Thoát|...||Text1"));
    QCOMPARE(messages.count(), 0);

    // The save dialog as it was asked: three choices, the project files first, and a question before it names
    // an existing file.
    const dialogs::Request& dialog = dialogs::lastRequest();
    QCOMPARE(dialog.kind, QStringLiteral("save"));
    QCOMPARE(dialog.filters, (QStringList{"Brightwave (*.led)", "Text (*.TXT)", "All(*.*)"}));
    QCOMPARE(dialog.filterIndex, 1);
    QVERIFY(dialog.confirmOverwrite);

    // The open project is the new one.
    QVERIFY(forms.wizard() && !forms.wizard()->isVisible()); // hidden, kept
    QCOMPARE(forms.project().cellCount(), 5);
    QCOMPARE(forms.project().projectPath(), led);
    QCOMPARE(forms.project().scriptPath(), path(QStringLiteral("hello.crp")));
    QVERIFY(findAction(&forms, QStringLiteral("mnusave"))->isEnabled());
    QVERIFY(findAction(&forms, QStringLiteral("mnuaddscrip"))->isEnabled());
    QVERIFY(forms.findChild<QToolButton*>(QStringLiteral("Toolbar1_Save"))->isEnabled());
    QCOMPARE(frameGeometry(forms.designFrame()), units::rect(3800, 0, 11500, 10000));
    QVERIFY(shownInFrame(forms, forms.designFrame()));
    QCOMPARE(frameGeometry(forms.toolBoxFrame()).topLeft(), QPoint(0, 0));
    QCOMPARE(frameGeometry(forms.toolBoxFrame()).height(), units::px(10000));
    // It meets the surface edge to edge.
    QCOMPARE(frameGeometry(forms.toolBoxFrame()).width(), units::px(3800));
    QVERIFY(shownInFrame(forms, forms.toolBoxFrame()));

    QCOMPARE(visibleCaptions(forms), (QStringList{"H", "E", "L", "L", "O"}));
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(forms.project().cell(i).left, 375.0f * i);
        QCOMPARE(forms.project().cell(i).top, 1215.0f);
    }
    QVERIFY(!forms.project().cell(5).visible);
    QCOMPARE(forms.project().cell(5).left, 1875.0f);

    // The workbook, as another program reads it.
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    QJsonArray expected{QJsonArray{1, 1, 5}, QJsonArray{1, 2, "HELLO"}};
    const QString hello = QStringLiteral("HELLO");
    for (int i = 0; i < 5; ++i) {
        const int row = i + 2;
        expected << QJsonArray{row, 1, QString(hello[i])} << QJsonArray{row, 2, 1215} << QJsonArray{row, 3, 375}
                 << QJsonArray{row, 4, 255} << QJsonArray{row, 5, 36} << QJsonArray{row, 6, 1215}
                 << QJsonArray{row, 7, 375 * i} << QJsonArray{row, 8, 255} << QJsonArray{row, 9, i}
                 << QJsonArray{row, 10, 1};
    }
    QCOMPARE(openpyxlCells(led), expected);
    // The script file exists and is still empty.
    QVERIFY(QFileInfo::exists(path(QStringLiteral("hello.crp"))));
    QVERIFY(cellsOf(path(QStringLiteral("hello.crp"))).isEmpty());

    // After OK the next New shows the previous string and path.
    QString shownAgain;
    runWizard(forms, [&](WizardControls& w) { shownAgain = w.path->text() + QLatin1Char('|') + w.text->text(); });
    QCOMPARE(shownAgain, led + QStringLiteral("|HELLO"));
}

void TestFileCommands::wizardLayout_data() {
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

void TestFileCommands::wizardLayout() {
    QFETCH(QString, text);
    QFETCH(QStringList, captions);
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("layout.led"));
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        choosePath(w, led);
        w.text->setText(text); // pasted: keyClicks cannot type a character made of several code points
        QTest::mouseClick(w.ok, Qt::LeftButton);
    });
    QVERIFY(!run.stillOpen);
    QCOMPARE(messages.count(), 0);
    const int n = static_cast<int>(captions.size());
    QCOMPARE(int(forms.project().cellCount()), n);
    QCOMPARE(visibleCaptions(forms), captions);
    for (int i = 0; i < n; ++i) {
        const Cell& c = forms.project().cell(i);
        QCOMPARE(c.left, 375.0f * static_cast<float>(i % 10));
        QCOMPARE(c.top, 1215.0f * static_cast<float>(1 + i / 10));
    }
    // The element after the last cell is placed but stays hidden.
    QVERIFY(!forms.project().cell(n).visible);
    QCOMPARE(forms.project().cell(n).left, n % 10 == 0 ? 0.0f : 375.0f * static_cast<float>(n % 10));

    const QStringList cells = cellsOf(led);
    QVERIFY(cells.contains(QStringLiteral("1,1=%1").arg(n)));
    QVERIFY(cells.contains(QStringLiteral("1,2=") + captions.join(QString())));
    for (int i = 0; i < n; ++i) {
        QVERIFY2(cells.contains(QStringLiteral("%1,1=%2").arg(i + 2).arg(captions[i])), qPrintable(captions[i]));
    }
    QCOMPARE(cells.size(), 2 + 10 * n);
}

void TestFileCommands::wizardRefusesWhatItCannotLayOut_data() {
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

void TestFileCommands::wizardRefusesWhatItCannotLayOut() {
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, message);
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path.isEmpty() ? QString() : this->path(path);
    bool focusInStringBox = false;
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        w.path->setText(led);
        w.text->setText(text);
        QTest::mouseClick(w.ok, Qt::LeftButton);
        focusInStringBox = w.dialog->focusWidget() == w.text;
    });
    QVERIFY(run.shown);
    QVERIFY(run.stillOpen);
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.contains(message), qPrintable(messages.last().text));
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(messages.last().icon, QMessageBox::Information);
    QCOMPARE(messages.last().buttons, msgbox::Buttons(QMessageBox::Ok));
    QVERIFY(focusInStringBox);
    // Nothing was opened, set or written.
    QCOMPARE(forms.project().cellCount(), int(0));
    QVERIFY(!(forms.designSurface() != nullptr));
    QVERIFY(forms.project().projectPath().isEmpty());
    QVERIFY(!findAction(&forms, QStringLiteral("mnusave"))->isEnabled());
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList());
}

// Row tops are 16-bit: with a tall first cell kept from the open project, ten characters need a second row top
// of 40000 twips.
void TestFileCommands::wizardRefusesRowsBeyondTheSurface() {
    MsgBoxRecorder messages;
    MainWindow forms;
    QVERIFY(createProject(forms, path(QStringLiteral("tall.led")), QStringLiteral("T")));
    forms.project().setHeight(0, 20000);
    const QString before = snapshot(forms);
    // The tall cell is an unsaved change: New asks first, and goes on without saving it.
    messages.answers << QMessageBox::Discard << QMessageBox::Ok << QMessageBox::Discard;
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        typeText(w.path, path(QStringLiteral("next.led")));
        typeText(w.text, QStringLiteral("0123456789"));
        QTest::mouseClick(w.ok, Qt::LeftButton);
    });
    QVERIFY(run.stillOpen);
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(snapshot(forms), before);
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("next.led"))));

    // Nine characters stay in the first row and are laid out.
    runWizard(forms, [&](WizardControls& w) {
        typeText(w.text, QStringLiteral("012345678"));
        QTest::mouseClick(w.ok, Qt::LeftButton);
    });
    QCOMPARE(messages.count(), 3);
    QCOMPARE(forms.project().cellCount(), int(9));
    QCOMPARE(forms.project().cell(8).top, 20000.0f);
}

void TestFileCommands::wizardPairsThePathItIsGiven_data() {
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

void TestFileCommands::wizardPairsThePathItIsGiven() {
    QFETCH(QString, given);
    QFETCH(bool, typed);
    QFETCH(QString, projectName);
    QFETCH(QString, scriptName);
    MsgBoxRecorder messages;
    MainWindow forms;
    const bool relative = given.startsWith(QLatin1String("rel"));
    const QString previous = QDir::currentPath();
    if (relative) {
        QDir::setCurrent(dir_->path());
    }
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        if (typed) {
            QTest::keyClicks(w.path, relative ? given : path(given));
        } else {
            choosePath(w, path(given));
        }
        typeText(w.text, QStringLiteral("AB"));
        QTest::mouseClick(w.ok, Qt::LeftButton);
    });
    QDir::setCurrent(previous);
    QVERIFY(!run.stillOpen);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(forms.project().projectPath(), path(projectName));
    QCOMPARE(forms.project().scriptPath(), path(scriptName));
    QStringList both{projectName, scriptName};
    QStringList files = QDir(dir_->path()).entryList(QDir::Files);
    both.sort();
    files.sort();
    QCOMPARE(files, both);
    QCOMPARE(cellsOf(path(projectName)).mid(0, 3), (QStringList{"1,1=2", "1,2=AB", "2,1=A"}));
    QVERIFY(cellsOf(path(scriptName)).isEmpty());
}

void TestFileCommands::wizardCancelAndExitChangeNothing() {
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString first = path(QStringLiteral("first.led"));
    QVERIFY(createProject(forms, first, QStringLiteral("OPEN")));
    const QByteArray firstBytes = readBytes(first);
    const QString before = snapshot(forms);
    const QString other = path(QStringLiteral("other.led"));

    // A cancelled dialog leaves the box as it was; a chosen path fills it and nothing else, and Exit then
    // leaves the open project with its own files.
    QString afterCancel;
    QString afterChoice;
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        dialogs::queueCancel();
        QTest::mouseClick(w.browse, Qt::LeftButton);
        afterCancel = w.path->text();
        choosePath(w, other);
        afterChoice = w.path->text();
        QTest::mouseClick(w.exit, Qt::LeftButton);
    });
    QVERIFY(run.shown);
    QVERIFY(!run.stillOpen);
    QCOMPARE(afterCancel, first); // the previous path, kept after OK
    QCOMPARE(afterChoice, other);
    QVERIFY(!forms.wizard());
    QCOMPARE(snapshot(forms), before);
    QVERIFY(!QFileInfo::exists(other));
    QVERIFY(!QFileInfo::exists(path(QStringLiteral("other.crp"))));
    QCOMPARE(readBytes(first), firstBytes);

    // After Exit the next New shows the design-time texts; the window's close box leaves as Exit does.
    QString texts;
    const WizardRun again = runWizard(forms, [&](WizardControls& w) {
        texts = w.path->text() + QLatin1Char('|') + w.text->text();
        w.dialog->close();
    });
    QVERIFY(!again.stillOpen);
    QVERIFY(!forms.wizard());
    QCOMPARE(texts, QStringLiteral("|Text1"));
    QCOMPARE(snapshot(forms), before);

    // Escape is not Exit: the wizard stays up.
    const WizardRun escape = runWizard(forms, [&](WizardControls& w) { QTest::keyClick(w.text, Qt::Key_Escape); });
    QVERIFY(escape.stillOpen);
    QCOMPARE(messages.count(), 0);
}

void TestFileCommands::wizardAsksBeforeEmptyingAFile_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("present"); // which files of the pair exist: "both", "project" or "script"
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("replaced");
    // The dialog's own overwrite question was answered when it returned the name; it named no script file.
    QTest::newRow("chosen, project file only") << "chosen"
                                               << "project" << 0 << false << true;
    QTest::newRow("chosen, both, Yes") << "chosen"
                                       << "both" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("chosen, both, No") << "chosen"
                                      << "both" << int(QMessageBox::No) << true << false;
    QTest::newRow("chosen, script file only, No") << "chosen"
                                                  << "script" << int(QMessageBox::No) << true << false;
    QTest::newRow("typed, both, Yes") << "typed"
                                      << "both" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("typed, both, No") << "typed"
                                     << "both" << int(QMessageBox::No) << true << false;
    QTest::newRow("typed, project file only, No") << "typed"
                                                  << "project" << int(QMessageBox::No) << true << false;
    QTest::newRow("typed, script file only, Yes") << "typed"
                                                  << "script" << int(QMessageBox::Yes) << true << true;
    QTest::newRow("typed, script file only, No") << "typed"
                                                 << "script" << int(QMessageBox::No) << true << false;
    QTest::newRow("chosen, then edited to another") << "edited"
                                                    << "both" << int(QMessageBox::No) << true << false;
}

void TestFileCommands::wizardAsksBeforeEmptyingAFile() {
    QFETCH(QString, how);
    QFETCH(QString, present);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, replaced);
    const QString existing = path(QStringLiteral("existing.led"));
    const QString existingScript = path(QStringLiteral("existing.crp"));
    // A script file without its .led: the script of a project saved as existing.TXT beside it.
    const QString sibling = path(QStringLiteral("existing.TXT"));
    const bool projectThere = present != QLatin1String("script");
    const bool scriptThere = present != QLatin1String("project");
    QVERIFY(writeWorkbook(projectThere ? existing : sibling, projectCells({{"Z", 500, 500, 65280, 12, 0, 0}})));
    if (scriptThere) {
        QVERIFY(writeWorkbook(existingScript, scriptCells({"1"})));
    }
    const QByteArray before = readBytes(projectThere ? existing : sibling);
    const QByteArray scriptBefore = readBytes(existingScript);

    MsgBoxRecorder messages;
    if (answer) {
        messages.answers << static_cast<msgbox::Button>(answer);
    }
    MainWindow forms;
    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        if (how == QLatin1String("typed")) {
            QTest::keyClicks(w.path, existing);
        } else if (how == QLatin1String("chosen")) {
            choosePath(w, existing);
        } else {
            choosePath(w, path(QStringLiteral("fresh.led")));
            typeText(w.path, existing);
        }
        typeText(w.text, QStringLiteral("NEW"));
        QTest::mouseClick(w.ok, Qt::LeftButton);
    });
    QCOMPARE(messages.count(), asked ? 1 : 0);
    if (asked) {
        // One question, naming exactly the files OK would empty.
        const QString& text = messages.last().text;
        QCOMPARE(text.contains(QDir::toNativeSeparators(existing)), projectThere);
        QCOMPARE(text.contains(QDir::toNativeSeparators(existingScript)), scriptThere);
        QVERIFY(!text.contains(QDir::toNativeSeparators(sibling)));
        QCOMPARE(messages.last().buttons, msgbox::Buttons(QMessageBox::Yes | QMessageBox::No));
        QCOMPARE(messages.last().icon, QMessageBox::Warning);
        QCOMPARE(messages.last().title, kInfo);
    }
    QCOMPARE(run.stillOpen, !replaced);
    if (replaced) {
        QCOMPARE(forms.project().projectPath(), existing);
        QCOMPARE(cellsOf(existing).mid(0, 2), (QStringList{"1,1=3", "1,2=NEW"}));
        QVERIFY(cellsOf(existingScript).isEmpty());
    } else {
        QCOMPARE(readBytes(existingScript), scriptBefore);
        QVERIFY(forms.project().projectPath().isEmpty());
        QVERIFY(!(forms.designSurface() != nullptr));
        QVERIFY(!QFileInfo::exists(path(QStringLiteral("fresh.led"))));
        QCOMPARE(QFileInfo::exists(existing), projectThere);
    }
    // The other project beside it is never touched.
    QCOMPARE(readBytes(projectThere ? existing : sibling) == before, !replaced || !projectThere);
}

void TestFileCommands::wizardKeepsOpenWhenThePathCannotBeMade_data() {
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

void TestFileCommands::wizardKeepsOpenWhenThePathCannotBeMade() {
    QFETCH(QString, name);
    QFETCH(QString, named);
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.led")));
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("box.crp")));
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString open = path(QStringLiteral("open.led"));
    QVERIFY(createProject(forms, open, QStringLiteral("KEEP")));
    const QString before = snapshot(forms);
    const QStringList filesBefore = QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    const WizardRun run = runWizard(forms, [&](WizardControls& w) {
        typeText(w.path, path(name));
        typeText(w.text, QStringLiteral("NO"));
        QTest::mouseClick(w.ok, Qt::LeftButton);
    });
    QVERIFY(run.stillOpen);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path(named))), qPrintable(messages.last().text));
    QCOMPARE(snapshot(forms), before);
    QCOMPARE(QDir(dir_->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
}

// --- Save ---------------------------------------------------------------------------------------------------

void TestFileCommands::saveWritesEveryCellAndEntry() {
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("save.led"));
    const QString crp = path(QStringLiteral("save.crp"));
    QVERIFY(createProject(forms, led, QStringLiteral("SAVE")));
    forms.project().setCaption(0, QStringLiteral("ế"));
    forms.project().setColour(1, kOffColour);
    forms.project().setHeight(2, 1500.5f);
    forms.project().setWidth(2, 420);
    forms.project().setFontSize(2, 9.75f);
    forms.project().setTop(3, 2000);
    forms.project().setLeft(3, -30.25f);
    forms.project().setEntries({"1011", "0101", "1111"});

    // After Save the list's last entry is selected; the design on the surface is not what that entry shows,
    // and stays as it was.
    auto* list = forms.findChild<QListWidget*>(QStringLiteral("List1"));
    const QString design = snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0);
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(list->selectedItems(), QList<QListWidgetItem*>{list->item(2)});
    QCOMPARE(forms.project().selectedEntry(), 2);
    QCOMPARE(snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0), design);

    // Ten columns a row: the seven properties, the colour the cell lights with, which for the cell that is off
    // is the colour it lit with when the project was made, and the cell's first pixel and pixel count.
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    const QJsonArray cells = openpyxlCells(led);
    QCOMPARE(cells.size(), 2 + 10 * 4);
    QCOMPARE(cells[0].toArray(), (QJsonArray{1, 1, 4}));
    QCOMPARE(cells[1].toArray(), (QJsonArray{1, 2, "SAVE"})); // as the wizard wrote it
    QCOMPARE(cells[2].toArray(), (QJsonArray{2, 1, QStringLiteral("ế")}));
    QCOMPARE(cells[2 + 7].toArray(), (QJsonArray{2, 8, 255}));
    QCOMPARE(cells[2 + 10 + 3].toArray(), (QJsonArray{3, 4, 12632256}));
    QCOMPARE(cells[2 + 10 + 7].toArray(), (QJsonArray{3, 8, 255}));
    QCOMPARE(cells[2 + 20 + 1].toArray(), (QJsonArray{4, 2, 1500.5}));
    QCOMPARE(cells[2 + 20 + 2].toArray(), (QJsonArray{4, 3, 420}));
    QCOMPARE(cells[2 + 20 + 4].toArray(), (QJsonArray{4, 5, 9.75}));
    QCOMPARE(cells[2 + 30 + 5].toArray(), (QJsonArray{5, 6, 2000}));
    QCOMPARE(cells[2 + 30 + 6].toArray(), (QJsonArray{5, 7, -30.25}));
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
    QVERIFY(clickToolButton(&forms, QStringLiteral("Toolbar1_Save")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(cellsOf(led), ledCells);
    QCOMPARE(cellsOf(crp), crpCells);
}

void TestFileCommands::saveLeavesNoStaleScriptRows_data() {
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("fewer and shorter entries") << QStringList{"10", "0"};
    QTest::newRow("no entries") << QStringList{};
}

void TestFileCommands::saveLeavesNoStaleScriptRows() {
    QFETCH(QStringList, entries);
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("stale.led"));
    const QString crp = path(QStringLiteral("stale.crp"));
    QVERIFY(writeWorkbook(led, projectCells({{"A", 1215, 375, 255, 36, 1215, 0},
                                             {"B", 1215, 375, 255, 36, 1215, 375},
                                             {"C", 1215, 375, 255, 36, 1215, 750}})));
    QVERIFY(writeWorkbook(crp, scriptCells({"111", "101", "011", "110"})));
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(listEntries(forms).size(), 4);
    forms.project().setEntries(entries);
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 0);
    // Exactly the entries left, each as long as it is; the rows of the old ones are gone.
    QStringList expected;
    for (const SheetCell& c : scriptCells(entries)) {
        expected << QStringLiteral("%1,%2=%3").arg(c.row).arg(c.column).arg(c.value.toString());
    }
    QCOMPARE(cellsOf(crp), expected);
    QCOMPARE(listEntries(forms), entries);
}

void TestFileCommands::saveReportsFailureAndKeepsFiles_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("failed");
    QTest::newRow("no room on the disk") << "no room"
                                         << "fail.led";
    // A cell holds at most 32767 characters: the other cells are not saved without it.
    QTest::newRow("a caption too long for a cell") << "long caption"
                                                   << "fail.led";
    QTest::newRow("script path is a folder") << "folder"
                                             << "fail.crp";
}

void TestFileCommands::saveReportsFailureAndKeepsFiles() {
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    QFETCH(QString, fault);
    QFETCH(QString, failed);
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("fail.led"));
    const QString crp = path(QStringLiteral("fail.crp"));
    QVERIFY(createProject(forms, led, QStringLiteral("FAIL")));
    forms.project().setEntries(forms.project().entries() + QStringList{"1111", "0000"});
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 0);
    const QByteArray ledBefore = readBytes(led);
    const QByteArray crpBefore = readBytes(crp);

    forms.project().setCaption(0, QStringLiteral("X"));
    forms.project().setEntries(forms.project().entries() + QStringList{QStringLiteral("1010")});
    QString design = snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0);
    if (fault == QLatin1String("long caption")) {
        design.replace(QStringLiteral("[A]"),
                       QStringLiteral("[") + QString(40000, QLatin1Char('y')) + QLatin1Char(']'));
    }
    if (fault == QLatin1String("no room")) {
        const FileSizeLimit limit(512);
        QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    } else if (fault == QLatin1String("long caption")) {
        forms.project().setCaption(1, QString(40000, QLatin1Char('y')));
        QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    } else {
        QVERIFY(QFile::remove(crp));
        QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("fail.crp")));
        QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    }
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(messages.last().icon, QMessageBox::Information);
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path(failed))), qPrintable(messages.last().text));
    // The failed file is there as it was, and the message says so; a folder in its place is no such file.
    QCOMPARE(messages.last().text.contains(QStringLiteral("file nay van giu nhu truoc khi luu")),
             fault != QLatin1String("folder"));
    QCOMPARE(snapshot(forms).section(QStringLiteral("tool box shown"), 0, 0), design);
    // Only a save that succeeded selects the last entry.
    QCOMPARE(forms.findChild<QListWidget*>(QStringLiteral("List1"))->currentRow(), -1);

    // The failed file and every file after it stay as they were; a file saved before the failure is saved.
    if (fault == QLatin1String("no room") || fault == QLatin1String("long caption")) {
        QCOMPARE(readBytes(led), ledBefore);
        QCOMPARE(readBytes(crp), crpBefore);
    } else {
        QVERIFY(cellsOf(led).contains(QStringLiteral("2,1=X")));
        QVERIFY(QFileInfo(crp).isDir());
        QVERIFY(QDir(crp).isEmpty());
    }
    // No half-written file is left beside them.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden).size(), fault == QLatin1String("folder") ? 1 : 2);
}

// --- Open ---------------------------------------------------------------------------------------------------

namespace {

// The open project as Save stores it: paths, N, menus, the project's cells, how many cells show, the list.
QString projectView(MainWindow& forms) {
    const Project& project = forms.project();
    QStringList out{project.projectPath(), project.scriptPath(), QString::number(project.cellCount()),
                    QStringLiteral("menus %1%2")
                        .arg(findAction(&forms, QStringLiteral("mnusave"))->isEnabled())
                        .arg(findAction(&forms, QStringLiteral("mnuaddscrip"))->isEnabled())};
    for (int i = 0; i < project.cellCount(); ++i) {
        const Cell& c = project.cell(i);
        out << QStringLiteral("[%1] %2x%3 %4 %5pt at %6,%7")
                   .arg(c.caption)
                   .arg(c.width)
                   .arg(c.height)
                   .arg(c.colour)
                   .arg(c.fontSize)
                   .arg(c.left)
                   .arg(c.top);
    }
    out << QStringLiteral("%1 shown").arg(visibleCaptions(forms).size());
    out << listEntries(forms);
    return out.join(QLatin1Char('\n'));
}

} // namespace

// Save writes only the cells whose value the file does not hold: a caption with formatting inside it keeps its
// runs, a number keeps its own spelling, and a workbook in which nothing differs is left byte for byte.
void TestFileCommands::saveWritesOnlyWhatChanged() {
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    MsgBoxRecorder messages;
    const QString led = path(QStringLiteral("rich.led"));
    const QString crp = path(QStringLiteral("rich.crp"));
    // Cell 0's caption is a shared string of two runs (a bold S), cell 1's an inline one (an italic O).
    const QByteArray sheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>
<row r="1"><c r="A1"><v>2</v></c><c r="B1" t="inlineStr"><is><t>SALE ON</t></is></c></row>
<row r="2"><c r="A2" t="s"><v>0</v></c><c r="B2"><v>1215</v></c><c r="C2"><v>375</v></c><c r="D2"><v>255</v></c><c r="E2"><v>36</v></c><c r="F2"><v>1215</v></c><c r="G2"><v>0</v></c><c r="H2"><v>255</v></c><c r="I2"><v>0</v></c><c r="J2"><v>1</v></c></row>
<row r="3"><c r="A3" t="inlineStr"><is><r><rPr><i/></rPr><t>O</t></r><r><t>N</t></r></is></c><c r="B3"><v>1215</v></c><c r="C3"><v>375</v></c><c r="D3"><v>255</v></c><c r="E3"><v>36</v></c><c r="F3"><v>1215</v></c><c r="G3"><v>375</v></c><c r="H3"><v>255</v></c><c r="I3"><v>1</v></c><c r="J3"><v>1</v></c></row>
</sheetData></worksheet>)";
    const QByteArray shared = R"(<?xml version="1.0" encoding="UTF-8"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1"><si><r><rPr><b/></rPr><t>S</t></r><r><t>ALE</t></r></si></sst>)";
    QVERIFY(zipwriter::write(led, zipwriter::workbook(sheet, shared)));
    QVERIFY(openpyxl::writeCells(crp, QJsonArray{QJsonArray{1, 1, "1"}, QJsonArray{1, 2, "0"}}));
    // The text workbook: numbers spelled as a spreadsheet program would not, Windows line breaks.
    const QString textLed = path(QStringLiteral("plain.led"));
    const QString textCrp = path(QStringLiteral("plain.crp"));
    const QByteArray textRow0 = "S\t1215.0\t0375\t255\t36\t1215\t0\t255\t0\t1\r\n";
    QVERIFY(writeBytes(textLed, "2\tSO\r\n" + textRow0 + "O\t1215\t375\t255\t36\t1215\t375\t255\t1\t1\r\n"));
    QVERIFY(writeBytes(textCrp, "1\t0\r\n"));

    const QString sale = QStringLiteral("SALE");
    const QString s0 = QStringLiteral("S");
    for (const auto& [project, script, caption] : {std::tuple{led, crp, sale}, std::tuple{textLed, textCrp, s0}}) {
        const QByteArray projectBytes = readBytes(project);
        const QByteArray scriptBytes = readBytes(script);
        MainWindow forms;
        QVERIFY(openThroughDialog(forms, project));
        QCOMPARE(forms.project().cell(0).caption, caption);
        QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
        QCOMPARE(readBytes(project), projectBytes);
        QCOMPARE(readBytes(script), scriptBytes);

        forms.project().setColour(1, 0xFF0000);
        QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
        QCOMPARE(messages.count(), 0);
        QVERIFY(!forms.project().isModified());
        QCOMPARE(readBytes(script), scriptBytes);
    }
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{255, 0xFF0000}));

    // Only the changed row's two colour fields were written in the text workbook.
    QCOMPARE(readBytes(textLed), "2\tSO\r\n" + textRow0 + "O\t1215\t375\t16711680\t36\t1215\t375\t16711680\t1\t1\r\n");
    // Both captions still hold their runs, as the workbook's own XML says.
    const python::Result runs = python::run(QStringLiteral(R"PY(
import json, sys, zipfile, xml.etree.ElementTree as ET
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
book = zipfile.ZipFile(sys.argv[1])
sheet = ET.fromstring(book.read("xl/worksheets/sheet1.xml"))
shared = ET.fromstring(book.read("xl/sharedStrings.xml")).findall("m:si", ns)
def runs(holder):
    out = []
    for r in holder.findall("m:r", ns):
        props = r.find("m:rPr", ns)
        out.append([r.findtext("m:t", "", ns), [] if props is None else [p.tag.split("}")[1] for p in props]])
    return out
found = {}
for ref in ("A2", "A3"):
    c = sheet.find(".//m:c[@r='%s']" % ref, ns)
    if c.get("t") == "s":
        found[ref] = runs(shared[int(c.findtext("m:v", "", ns))])
    elif c.get("t") == "inlineStr":
        found[ref] = runs(c.find("m:is", ns))
    else:
        found[ref] = c.get("t")
print(json.dumps(found))
)PY"),
                                            {led});
    QVERIFY2(runs.exitCode == 0, runs.err.constData());
    QCOMPARE(QJsonDocument::fromJson(runs.out).object(),
             (QJsonObject{
                 {QStringLiteral("A2"), QJsonArray{QJsonArray{"S", QJsonArray{"b"}}, QJsonArray{"ALE", QJsonArray()}}},
                 {QStringLiteral("A3"), QJsonArray{QJsonArray{"O", QJsonArray{"i"}}, QJsonArray{"N", QJsonArray()}}}}));
}

void TestFileCommands::savedProjectOpensAsItWas() {
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("round.led"));
    QVERIFY(createProject(forms, led, QStringLiteral("Hồ 1")));
    forms.project().setColour(0, units::rgb(0, 128, 255));
    forms.project().setColour(1, kOffColour);
    forms.project().setFontSize(1, 20.5f);
    forms.project().setCaption(2, QStringLiteral("😀"));
    forms.project().setHeight(2, 900);
    forms.project().setWidth(3, 0.1f);
    forms.project().setLeft(3, 123.5f);
    forms.project().setTop(3, -7);
    forms.project().setEntries(forms.project().entries() + QStringList{"1011", "0000", "1011", "0111"});
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    const QString saved = projectView(forms);

    // Closed, a longer project made in its place, then the saved one opened over it.
    QVERIFY(triggerAction(&forms, QStringLiteral("mnucloseproject")));
    QVERIFY(createProject(forms, path(QStringLiteral("seven.led")), QStringLiteral("SEVENXX")));
    forms.project().setEntries(forms.project().entries() + QStringList{QStringLiteral("1111111")});
    messages.answers << QMessageBox::Discard;
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(messages.count(), 1); // the question about the entry added, answered Don't Save
    messages.calls.clear();
    QCOMPARE(projectView(forms), saved);
    QCOMPARE(forms.findChild<QListWidget*>(QStringLiteral("List1"))->currentRow(), -1);
    QCOMPARE(forms.project().rememberedColour(0), units::rgb(0, 128, 255));
    // The cell saved off keeps the colour it lights with (column 8): an entry lights it so again.
    QCOMPARE(forms.project().cell(1).colour, kOffColour);
    QCOMPARE(forms.project().rememberedColour(1), 255);
    forms.player().showEntry(3); // "0111"
    QCOMPARE(forms.project().cell(1).colour, 255);
    QVERIFY(triggerAction(&forms, QStringLiteral("mnucloseproject")));
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(frameGeometry(forms.designFrame()), units::rect(3800, 0, 11500, 10000));
    QVERIFY(shownInFrame(forms, forms.designFrame()));
    QVERIFY(shownInFrame(forms, forms.toolBoxFrame()));
    QCOMPARE(frameGeometry(forms.toolBoxFrame()).height(), units::px(10000));
    QCOMPARE(frameGeometry(forms.toolBoxFrame()).width(), units::px(3800));

    // And again through the toolbar, in a fresh run.
    MainWindow second;
    dialogs::queueFileName(led);
    QVERIFY(clickToolButton(&second, QStringLiteral("Toolbar1_Open")));
    QCOMPARE(projectView(second), saved);
    QCOMPARE(messages.count(), 0);
}

void TestFileCommands::openCancelledOrNeverSaved() {
    MsgBoxRecorder messages;
    MainWindow forms;
    QVERIFY(createProject(forms, path(QStringLiteral("kept.led")), QStringLiteral("KEPT")));
    forms.project().setEntries(forms.project().entries() + QStringList{"1010", "0101"});
    const QString before = snapshot(forms);
    // Don't Save, then the dialog cancelled: the project stays open with its changes, still unsaved.
    messages.answers << QMessageBox::Discard << QMessageBox::Discard;
    dialogs::queueCancel();
    triggerAction(&forms, QStringLiteral("mnuopen"));
    const dialogs::Request& dialog = dialogs::lastRequest();
    QCOMPARE(dialog.kind, QStringLiteral("open"));
    QCOMPARE(dialog.filters, (QStringList{"Brightwave (*.led)", "Text (*.TXT)", "All(*.*)"}));
    QCOMPARE(dialog.filterIndex, 1);
    QCOMPARE(snapshot(forms), before);
    QVERIFY(forms.project().isModified());

    // A project never saved since the wizard opens with an empty script list.
    const QString fresh = path(QStringLiteral("fresh.TXT"));
    QVERIFY(createProject(forms, fresh, QStringLiteral("NEW")));
    QVERIFY(triggerAction(&forms, QStringLiteral("mnucloseproject")));
    QVERIFY(openThroughDialog(forms, fresh));
    QCOMPARE(messages.count(), 2); // the two questions about the entries added, before Open and New
    QCOMPARE(visibleCaptions(forms), (QStringList{"N", "E", "W"}));
    QCOMPARE(forms.project().scriptPath(), path(QStringLiteral("fresh.crp")));
    QCOMPARE(forms.project().entries().size(), 0);
    QVERIFY(findAction(&forms, QStringLiteral("mnusave"))->isEnabled());
}

void TestFileCommands::openRefusesWhatIsNotAProject_data() {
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

void TestFileCommands::openRefusesWhatIsNotAProject() {
    QFETCH(QString, fault);
    QFETCH(QString, named);
    const QString bad = path(QStringLiteral("bad.led"));
    const QString badScript = path(QStringLiteral("bad.crp"));
    QList<SheetCell> cells = projectCells({{"A", 1215, 375, 255, 36, 1215, 0},
                                           {"B", 1215, 375, 255, 36, 1215, 375},
                                           {"C", 1215, 375, 255, 36, 1215, 750}});
    const auto set = [&cells](int row, int column, const workbook::CellValue& value) {
        for (SheetCell& c : cells) {
            if (c.row == row && c.column == column) {
                c.value = value;
            }
        }
    };
    if (fault.startsWith(QLatin1String("count"))) {
        const QString v = fault.mid(6);
        set(1, 1,
            v == QLatin1String("abc")     ? workbook::CellValue(v)
            : v == QLatin1String("empty") ? workbook::CellValue()
                                          : workbook::CellValue::fromDouble(v.toDouble()));
    } else if (fault == QLatin1String("height")) {
        set(3, 2, workbook::CellValue(QStringLiteral("tall")));
    } else if (fault == QLatin1String("width")) {
        set(2, 3, workbook::CellValue(std::int32_t(40000)));
    } else if (fault == QLatin1String("font size")) {
        set(4, 5, workbook::CellValue(int(0)));
    } else if (fault == QLatin1String("colour")) {
        set(2, 4, workbook::CellValue::fromDouble(3e9));
    } else if (fault == QLatin1String("row")) {
        cells.removeIf([](const SheetCell& c) { return c.row == 4; });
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
    MainWindow forms;
    const QString good = path(QStringLiteral("good.led"));
    QVERIFY(createProject(forms, good, QStringLiteral("GOOD")));
    forms.project().setEntries(forms.project().entries() + QStringList{"1111", "0110"});
    forms.player().showEntry(1);
    const QString before = snapshot(forms);

    messages.answers << QMessageBox::Discard;
    QVERIFY(openThroughDialog(forms, fault == QLatin1String("crp chosen") ? badScript : bad));
    QCOMPARE(messages.count(), 2); // Don't Save, then why the file is not a project
    QVERIFY(forms.project().isModified());
    QCOMPARE(messages.last().title, kInfo);
    QCOMPARE(messages.last().icon, QMessageBox::Information);
    QCOMPARE(messages.last().buttons, msgbox::Buttons(QMessageBox::Ok));
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path(named))), qPrintable(messages.last().text));
    QCOMPARE(snapshot(forms), before);
    // Open never writes.
    QCOMPARE(readBytes(bad), badBytes);
    QCOMPARE(readBytes(badScript), badScriptBytes);
}

void TestFileCommands::openReadsScriptRowsAsStored() {
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("rows.led"));
    QVERIFY(writeWorkbook(led, projectCells({{"A", 1215, 375, 255, 36, 1215, 0},
                                             {"B", 1215, 375, 255, 36, 1215, 375},
                                             {"C", 1215, 375, 255, 36, 1215, 750}})));
    const auto text = [](const char* t) { return workbook::CellValue(QString::fromLatin1(t)); };
    QVERIFY(writeWorkbook(path(QStringLiteral("rows.crp")),
                          {// a row stops at its first empty cell
                           {1, 1, text("1")},
                           {1, 2, text("0")},
                           {1, 3, text("1")},
                           {2, 1, text("1")},
                           {2, 3, text("1")},
                           // numbers, as a spreadsheet program stores a typed 1 and 0
                           {3, 1, workbook::CellValue(int(1))},
                           {3, 2, workbook::CellValue(int(0))},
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
    QCOMPARE(forms.findChild<QListWidget*>(QStringLiteral("List1"))->currentRow(), -1);
}

void TestFileCommands::openCountBounds() {
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString none = path(QStringLiteral("none.led"));
    QVERIFY(writeWorkbook(none, {{1, 1, workbook::CellValue(int(0))}}));
    QVERIFY(openThroughDialog(forms, none));
    QCOMPARE(forms.project().cellCount(), int(0));
    QVERIFY(visibleCaptions(forms).isEmpty());
    QVERIFY(findAction(&forms, QStringLiteral("mnusave"))->isEnabled());

    QList<Object> all;
    for (int i = 0; i < Project::kCells; ++i) {
        all << Object{QString(QChar(u'A' + i % 26)), 1215, 375, 255, 36, 1215.0f * (1 + i / 10), 375.0f * (i % 10)};
    }
    const QString full = path(QStringLiteral("full.led"));
    QVERIFY(writeWorkbook(full, projectCells(all)));
    QVERIFY(openThroughDialog(forms, full));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(forms.project().cellCount(), int(101));
    QCOMPARE(visibleCaptions(forms).size(), 101);
    QVERIFY(forms.project().cell(100).visible);
    QCOMPARE(forms.project().cell(100).top, 1215.0f * 11);

    // Back to no cells: every element from 0 to 99 is hidden again, and element 100 is left as it was.
    QVERIFY(openThroughDialog(forms, none));
    QCOMPARE(visibleCaptions(forms), QStringList{"W"});
    QCOMPARE(messages.count(), 0);
}

void TestFileCommands::openpyxlWorkbookOpensAsProject() {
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
    MainWindow forms;
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(visibleCaptions(forms), (QStringList{"H", "ồ", "😀"}));
    const Cell& o = forms.project().cell(1);
    QCOMPARE(o.height, 1000.5f);
    QCOMPARE(o.width, 400.0f);
    QCOMPARE(o.colour, 65280);
    QCOMPARE(o.fontSize, 24.75f);
    QCOMPARE(forms.project().cell(2).top, 2430.25f);
    QCOMPARE(forms.project().cell(2).left, -15.0f);
    QCOMPARE(forms.project().cell(2).colour, kOffColour);
    // Without column 8 a cell lights with its column 4 colour, as before.
    QCOMPARE(forms.project().rememberedColour(1), 65280);
    QCOMPARE(forms.project().rememberedColour(2), kOffColour);
    QCOMPARE(listEntries(forms), (QStringList{"101", "011"}));
}

void TestFileCommands::saveKeepsWhatTheProjectDoesNotUse() {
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
    out[path] = {"sheets": wb.sheetnames, "A2": [ws["A2"].value, ws["A2"].font.b], "L2": ws["L2"].value,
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
ws["L2"] = "=B2*2"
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
    MainWindow forms;
    QVERIFY(openThroughDialog(forms, led));
    forms.project().setCaption(0, QStringLiteral("Ồ"));
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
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

void TestFileCommands::missingScriptFileOpensEmptyAndSaveMakesIt() {
    MsgBoxRecorder messages;
    MainWindow forms;
    const QString led = path(QStringLiteral("alone.led"));
    const QString crp = path(QStringLiteral("alone.crp"));
    QVERIFY(
        writeWorkbook(led, projectCells({{"A", 1215, 375, 255, 36, 1215, 0}, {"B", 1215, 375, 255, 36, 1215, 375}})));
    QVERIFY(openThroughDialog(forms, led));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(visibleCaptions(forms), (QStringList{"A", "B"}));
    QCOMPARE(forms.project().entries().size(), 0);
    QVERIFY(!QFileInfo::exists(crp));
    forms.project().setEntries(forms.project().entries() + QStringList{QStringLiteral("10")});
    QVERIFY(triggerAction(&forms, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(cellsOf(crp), (QStringList{"1,1=1", "1,2=0"}));
}

void TestFileCommands::longSaveAndOpenShowTheyAreBusy() {
    // The largest script a person reported waiting for: 19,801 entries of a 100-cell project.
    ProjectOnScreen p{QString(100, u'W')};
    QStringList entries;
    for (int j = 0; j < 19801; ++j) {
        QString entry(100, u'0');
        entry[j % 100] = u'1';
        entries << entry;
    }
    p.project().setEntries(entries);
    {
        BusyWatcher watcher(p.window);
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
        watcher.stop();
        QVERIFY(!watcher.seen.isEmpty());
        QVERIFY(watcher.alwaysBusy());
        QVERIFY(watcher.progressWasShown());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!watcher.progress() || !watcher.progress()->isVisible());
    }
    // Reading is quicker than writing, and the script is as large as a workbook may be: the project workbook
    // gets as many notes beside its cells, so that Open too lasts past the half second on a fast machine.
    {
        const std::unique_ptr<workbook::Workbook> book = workbook::Workbook::open(p.project().projectPath());
        for (int row = 1; row <= 19801; ++row) {
            for (int column = 20; column < 120; ++column) {
                book->firstSheet().setCell(row, column, std::int16_t(1));
            }
        }
        book->save();
    }
    p.project().setEntries({});
    // The script is as long as a script workbook can be, and yet a fast machine reads it back in less than the
    // half second after which the progress window is due. How long the read takes here is measured in this run,
    // on the same file: the window is required where the read lasts three times that (not all of it is the part
    // the window watches, and the load of the machine moves).
    QElapsedTimer reading;
    reading.start();
    QVERIFY(ProjectFile::read(p.project().projectPath()).ok());
    const qint64 readMs = reading.elapsed();
    const bool longRead = readMs >= 3 * kProgressAfterMs;
    qInfo("Reading the script took %lld ms: the progress window is %s", static_cast<long long>(readMs),
          longRead ? "required" : "not due for certain");
    {
        BusyWatcher watcher(p.window);
        // The emptied list is dropped unsaved when Open asks.
        MsgBoxRecorder messages;
        messages.answers << QMessageBox::Discard;
        dialogs::queueFileName(p.project().projectPath());
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnuopen")));
        watcher.stop();
        if (longRead) {
            QVERIFY(!watcher.seen.isEmpty());
            QVERIFY(watcher.progressWasShown());
        }
        QVERIFY(watcher.alwaysBusy());
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!watcher.progress() || !watcher.progress()->isVisible());
    }
    QCOMPARE(p.project().entries(), entries);

    // A small save is over before anything needs showing.
    ProjectOnScreen small{QStringLiteral("AB")};
    BusyWatcher watcher(small.window);
    QVERIFY(triggerAction(&small.window, QStringLiteral("mnusave")));
    QCoreApplication::processEvents();
    watcher.stop();
    QVERIFY(!watcher.progressWasShown());
    QVERIFY(!watcher.progress() || !watcher.progress()->isVisible());
    QVERIFY(!QApplication::overrideCursor());
}

// --- Start-up -----------------------------------------------------------------------------------------------

void TestFileCommands::pathGivenAtStartOpens() {
    MsgBoxRecorder messages;
    const QString led = path(QStringLiteral("start.led"));
    QString saved;
    {
        MainWindow maker;
        QVERIFY(createProject(maker, led, QStringLiteral("START")));
        maker.project().setEntries(maker.project().entries() + QStringList{"10101", "01010"});
        QVERIFY(triggerAction(&maker, QStringLiteral("mnusave")));
        saved = projectView(maker);
    }

    // Named relative to the working folder, as a shell passes it.
    {
        MainWindow forms;
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir_->path());
        forms.openFromArguments({QStringLiteral("brightwave"), QStringLiteral("start.led")});
        QDir::setCurrent(previous);
        QCOMPARE(projectView(forms), saved);
        QVERIFY(shownInFrame(forms, forms.designFrame()));
        QVERIFY(shownInFrame(forms, forms.toolBoxFrame()));
        QVERIFY(findAction(&forms, QStringLiteral("mnucloseproject"))->isEnabled());
    }
    QCOMPARE(messages.count(), 0);

    // A damaged file: the message Open gives for it, and an empty main window.
    const QString damaged = path(QStringLiteral("damaged.led"));
    QVERIFY(writeBytes(damaged, QByteArray("PK\x03\x04", 4) + QByteArray(100, '?')));
    {
        MainWindow viaOpen;
        QVERIFY(openThroughDialog(viaOpen, damaged));
    }
    QCOMPARE(messages.count(), 1);
    const msgbox::Call openMessage = messages.last();
    {
        MainWindow forms;
        forms.openFromArguments({QStringLiteral("brightwave"), damaged});
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.last().text, openMessage.text);
        QCOMPARE(messages.last().title, openMessage.title);
        QCOMPARE(messages.last().buttons, openMessage.buttons);
        QCOMPARE(messages.last().icon, openMessage.icon);
        QVERIFY(forms.mdiArea()->subWindowList().isEmpty());
        QVERIFY(!findAction(&forms, QStringLiteral("mnusave"))->isEnabled());
        QVERIFY(forms.project().projectPath().isEmpty());
    }

    // No argument: the start as before.
    MainWindow plain;
    plain.openFromArguments({QStringLiteral("brightwave")});
    QCOMPARE(messages.count(), 2);
    QVERIFY(plain.mdiArea()->subWindowList().isEmpty());
    QVERIFY(!findAction(&plain, QStringLiteral("mnusave"))->isEnabled());
}

QTEST_MAIN(TestFileCommands)
#include "tst_filecommands.moc"
