// Unsaved changes through the real windows: what counts as a change, the title's mark, the question before a
// project is dropped (each of the six ways, each answer), Save As, and the recovery copy in one run.

#include "msgboxrecorder.h"
#include "openpyxl.h"
#include "python.h"
#include "testfiles.h"
#include "uitest.h"

#include "project/projectfile.h"
#include "project/recoverystore.h"
#include "ui/cellwidget.h"
#include "ui/dialogs.h"
#include "ui/newprojectwizard.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const QString kInfo = QStringLiteral("Info");

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The project's cell 0 switched off through the tool box, as the user does it: a change Save would write.
void switchCellOff(ProjectOnScreen& p) {
    click(p.cell(0));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    p.selection().endEditing();
}

// A saved project of two cells at path, made as the wizard makes one.
void makeProjectFiles(const QString& path, const QString& text) {
    Project project;
    QStringList characters;
    for (const QChar c : text) {
        characters << QString(c);
    }
    QVERIFY(ProjectFile::createEmptyPair(path, ProjectFile::scriptPathFor(path)).ok());
    project.create(path, ProjectFile::scriptPathFor(path), characters);
    QVERIFY(ProjectFile::writeNewProject(project).ok());
}

// Opens the project at path through File > Open.
bool openThroughDialog(MainWindow& window, const QString& path) {
    dialogs::queueFileName(path);
    return triggerAction(&window, QStringLiteral("mnuopen")) && window.project().projectPath() == path;
}

QStringList copiesIn(const QString& root) {
    return QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

class TestUnsaved : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void whatCountsAsAChange();
    void titleMark();
    void everyWayAsksOnlyWithChanges_data();
    void everyWayAsksOnlyWithChanges();
    void saveFailingOnAFullDiskKeepsTheProject_data();
    void saveFailingOnAFullDiskKeepsTheProject();
    void saveAs();
    void restoredProjectWithoutItsFilesIsSavedNew_data();
    void restoredProjectWithoutItsFilesIsSavedNew();
    void recoveryCopyInOneRun();
    void twoWindowsOnOneProject();
    void deleteAsksBeforeWritingOverAChangedScript();
    void restoreOverAProjectChangedSince();
    void unreadableCopyIsReportedOnce();

private:
    QTemporaryDir data_;
};

void TestUnsaved::initTestCase() {
#ifdef Q_OS_WIN
    // Windows keeps the copies in the user's local application data, which no variable moves: Qt's test
    // location of it stands in.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(RecoveryStore::defaultRoot().contains(QStringLiteral("qttest")));
#else
    // The recovery copies of these windows go to a data folder of this run.
    qputenv("XDG_DATA_HOME", QFile::encodeName(data_.path()));
    QVERIFY(RecoveryStore::defaultRoot().startsWith(data_.path()));
#endif
}

void TestUnsaved::init() {
    dialogs::clearQueue();
    QDir(RecoveryStore::defaultRoot()).removeRecursively();
}

// Edits mark the project; what only shows it (a selection, playback, a click on an entry) does not, and a
// Delete that wrote the script workbook leaves only the cells' changes.
void TestUnsaved::whatCountsAsAChange() {
    MsgBoxRecorder messages;
    // Font size 9.75 is rounded by the tool box's bar when the cell is selected: still no edit.
    ProjectOnScreen p({255, 255, 255}, {QStringLiteral("101"), QStringLiteral("010")});
    p.project().setFontSize(1, 9.75f);
    p.project().setModified(false);
    Project& project = p.project();

    click(p.cell(1));
    click(p.cell(1));
    click(p.cell(0));
    p.selection().endEditing();
    p.clickLine(1); // shows "010": playback
    QCOMPARE(p.shown(), QStringLiteral("010"));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugo")));
    QTRY_COMPARE(p.shown(), QStringLiteral("101")); // the ticks show the entries
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustop")));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));
    QVERIFY(!project.isModified());

    // On/Off is an edit of the cells.
    click(p.cell(2));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    QVERIFY(project.cellsModified());
    QVERIFY(!project.scriptModified());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QVERIFY(!project.isModified());

    // An entry added changes the script; Delete writes the script workbook, so only the cells are left.
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuaddscrip")));
    QVERIFY(project.scriptModified());
    QVERIFY(!project.cellsModified());
    p.clickLine(0);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnudeletescrip")));
    QVERIFY(!project.isModified());
    p.selection().endEditing();
    click(p.cell(0));
    QVERIFY(p.selection().isEditing());
    QTest::keyClicks(p.find<QLineEdit>(QStringLiteral("txtheight")), QStringLiteral("0"));
    QCOMPARE(project.cell(0).height, 12150.0f);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuaddscrip")));
    p.clickLine(0);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnudeletescrip")));
    QVERIFY(project.cellsModified());
    QVERIFY(!project.scriptModified());
    QCOMPARE(messages.count(), 0);
}

void TestUnsaved::titleMark() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255}, {QStringLiteral("10")});
    MainWindow& w = p.window;
    const auto shownTitle = [&w] { return w.windowHandle()->title(); };
    QCOMPARE(shownTitle(), QStringLiteral("Brightwave Ver 1.0 - shop.led"));
    switchCellOff(p);
    QVERIFY(w.isWindowModified());
    QCOMPARE(shownTitle(), QStringLiteral("Brightwave Ver 1.0 - shop.led*"));
    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    QCOMPARE(shownTitle(), QStringLiteral("Brightwave Ver 1.0 - shop.led"));
    QVERIFY(triggerAction(&w, QStringLiteral("mnuaddscrip")));
    QCOMPARE(shownTitle(), QStringLiteral("Brightwave Ver 1.0 - shop.led*"));
    p.clickLine(0);
    QVERIFY(triggerAction(&w, QStringLiteral("mnudeletescrip")));
    QCOMPARE(shownTitle(), QStringLiteral("Brightwave Ver 1.0 - shop.led"));

    const QString other = p.dir.filePath(QStringLiteral("other.led"));
    makeProjectFiles(other, QStringLiteral("XY"));
    switchCellOff(p);
    messages.answers << QMessageBox::Discard;
    dialogs::queueFileName(other);
    QVERIFY(triggerAction(&w, QStringLiteral("mnuopen")));
    QCOMPARE(shownTitle(), QStringLiteral("Brightwave Ver 1.0 - other.led"));
    QVERIFY(!w.isWindowModified());
    QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
    QCOMPARE(shownTitle(), QStringLiteral("Brightwave Ver 1.0"));
    QCOMPARE(messages.count(), 1);
}

void TestUnsaved::everyWayAsksOnlyWithChanges_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<int>("answer"); // 0: no change made, so no question
    const QStringList ways = {"Exit", "Ctrl+Q", "close window", "Close Project", "New", "Open"};
    for (const QString& way : ways) {
        QTest::addRow("%s, nothing changed", qPrintable(way)) << way << 0;
        QTest::addRow("%s, Save", qPrintable(way)) << way << int(QMessageBox::Save);
        QTest::addRow("%s, Don't Save", qPrintable(way)) << way << int(QMessageBox::Discard);
        QTest::addRow("%s, Cancel", qPrintable(way)) << way << int(QMessageBox::Cancel);
    }
}

void TestUnsaved::everyWayAsksOnlyWithChanges() {
    QFETCH(QString, way);
    QFETCH(int, answer);
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255}, {});
    MainWindow& w = p.window;
    QList<int> ended;
    w.endProcess = [&ended](int code) { ended << code; };
    const QString led = p.project().projectPath();
    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    const QByteArray savedBytes = readBytes(led);
    const QString other = p.dir.filePath(QStringLiteral("other.led"));
    makeProjectFiles(other, QStringLiteral("XYZ"));
    if (answer != 0) {
        switchCellOff(p);
        messages.answers << static_cast<msgbox::Button>(answer);
    }

    bool wizardShown = false;
    bool goneOn = false;
    if (way == QLatin1String("Exit")) {
        QVERIFY(triggerAction(&w, QStringLiteral("mnuexit")));
        goneOn = ended == QList<int>{0};
    } else if (way == QLatin1String("Ctrl+Q")) {
        // A shortcut reaches only the active window. The Save above shows its progress window when it is slow,
        // and here (no window manager) nothing makes the main window active again once that one is gone.
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
        goneOn = ended == QList<int>{0};
    } else if (way == QLatin1String("close window")) {
        const bool closed = w.close();
        goneOn = closed && ended == QList<int>{0};
        QCOMPARE(closed, !w.isVisible());
    } else if (way == QLatin1String("Close Project")) {
        QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
        goneOn = !p.project().isOpen();
    } else if (way == QLatin1String("New")) {
        // Looked for until the wizard is up: a Save first handles events of its own while it writes, so the
        // wizard can come long after the first turn of an event loop. The timer goes with this test, so with no
        // wizard (Cancel) nothing is left to fire into a later one.
        QTimer lookForWizard;
        lookForWizard.setInterval(10);
        QObject::connect(&lookForWizard, &QTimer::timeout, &w, [&] {
            if (NewProjectWizard* wizard = w.wizard(); wizard && wizard->isVisible()) {
                wizardShown = true;
                lookForWizard.stop();
                wizard->hide();
            }
        });
        lookForWizard.start();
        QVERIFY(triggerAction(&w, QStringLiteral("mnunew")));
        goneOn = wizardShown;
    } else {
        dialogs::queueFileName(other);
        QVERIFY(triggerAction(&w, QStringLiteral("mnuopen")));
        goneOn = p.project().projectPath() == other;
    }

    if (answer == 0) {
        QCOMPARE(messages.count(), 0);
        QVERIFY(goneOn);
        QCOMPARE(readBytes(led), savedBytes);
        return;
    }
    QVERIFY(messages.count() >= 1);
    const msgbox::Call& question = messages.calls.first();
    QCOMPARE(question.title, kInfo);
    QCOMPARE(question.buttons, msgbox::Buttons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel));
    QVERIFY2(question.text.startsWith(QStringLiteral("Du an \"shop.led\" co thay doi chua luu. Ban co muon luu truoc "
                                                     "khi ")),
             qPrintable(question.text));
    QCOMPARE(messages.count(), 1);
    if (answer == QMessageBox::Cancel) {
        QVERIFY(!goneOn);
        QVERIFY(ended.isEmpty());
        QVERIFY(p.project().isOpen());
        QVERIFY(p.project().isModified());
        QCOMPARE(p.project().cell(0).colour, kOffColour);
        QCOMPARE(readBytes(led), savedBytes);
        // The dialog of Open was not asked for.
        QCOMPARE(dialogs::hasQueuedAnswer(), way == QLatin1String("Open"));
        return;
    }
    QVERIFY(goneOn);
    if (answer == QMessageBox::Save) {
        QCOMPARE(openpyxl::storedColours(led), (QList<int>{kOffColour, 255}));
    } else {
        QCOMPARE(readBytes(led), savedBytes);
    }
}

void TestUnsaved::saveFailingOnAFullDiskKeepsTheProject_data() {
    QTest::addColumn<QString>("way");
    for (const char* way : {"Exit", "close window", "Close Project", "New", "Open"}) {
        QTest::newRow(way) << QString::fromLatin1(way);
    }
}

// Save answered on a full disk: the failure is shown, and the project stays open with its changes.
void TestUnsaved::saveFailingOnAFullDiskKeepsTheProject() {
    QFETCH(QString, way);
    QTemporaryDir base;
    const QString mountPoint = base.filePath(QStringLiteral("small-disk"));
    QVERIFY(QDir().mkpath(mountPoint));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=256k,mode=0700"), QStringLiteral("tmpfs"), mountPoint});
    if (!mount.waitForFinished() || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
        QSKIP("no tmpfs could be mounted (the test needs root, or CAP_SYS_ADMIN, to make a small real disk)");
    }
    const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {mountPoint}); });

    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255, 255}, {QStringLiteral("101")});
    MainWindow& w = p.window;
    QList<int> ended;
    w.endProcess = [&ended](int code) { ended << code; };
    const QString led = mountPoint + QStringLiteral("/shop.led");
    QVERIFY(writeBytes(led, {}));
    QVERIFY(writeBytes(ProjectFile::scriptPathFor(led), {}));
    ProjectContents contents;
    contents.count = 3;
    for (int i = 0; i < 3; ++i) {
        contents.cells.push_back({p.project().cell(i), 255});
    }
    contents.entries = {QStringLiteral("101")};
    openContents(w, led, contents);
    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    const QByteArray savedBytes = readBytes(led);
    switchCellOff(p);

    const QString filler = mountPoint + QStringLiteral("/filler");
    {
        QFile f(filler);
        QVERIFY(f.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'f');
        while (f.write(block) == block.size() && f.flush()) {
        }
    }
    messages.answers << QMessageBox::Save;
    dialogs::queueFileName(led);
    if (way == QLatin1String("Exit")) {
        QVERIFY(triggerAction(&w, QStringLiteral("mnuexit")));
    } else if (way == QLatin1String("close window")) {
        QVERIFY(!w.close());
    } else if (way == QLatin1String("Close Project")) {
        QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
    } else if (way == QLatin1String("New")) {
        QVERIFY(triggerAction(&w, QStringLiteral("mnunew")));
        QVERIFY(!w.wizard());
    } else {
        QVERIFY(triggerAction(&w, QStringLiteral("mnuopen")));
    }
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.calls[0].buttons,
             msgbox::Buttons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel));
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(led)), qPrintable(messages.last().text));
    QVERIFY(ended.isEmpty());
    QVERIFY(w.isVisible());
    QCOMPARE(p.project().projectPath(), led);
    QVERIFY(p.project().isModified());
    QCOMPARE(p.project().cell(0).colour, kOffColour);
    QCOMPARE(readBytes(led), savedBytes);

    // With room again the same question's Save writes the changes and goes on.
    QVERIFY(QFile::remove(filler));
    messages.answers << QMessageBox::Save;
    QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
    QVERIFY(!p.project().isOpen());
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{kOffColour, 255, 255}));
    dialogs::clearQueue();
}

void TestUnsaved::saveAs() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({255, 255}, {QStringLiteral("11")});
    MainWindow& w = p.window;
    const QString led = p.project().projectPath();
    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    switchCellOff(p);
    const QByteArray ledBytes = readBytes(led);
    const QByteArray crpBytes = readBytes(ProjectFile::scriptPathFor(led));

    // The new pair's script file is there already: asked before it is replaced; No writes nothing.
    QVERIFY(QDir().mkpath(p.dir.filePath(QStringLiteral("new"))));
    const QString copy = p.dir.filePath(QStringLiteral("new/copy"));
    const QString copyLed = copy + QStringLiteral(".led");
    const QString copyCrp = copy + QStringLiteral(".crp");
    QVERIFY(writeBytes(copyCrp, "old"));
    messages.answers << QMessageBox::No;
    dialogs::queueFileName(copy);
    QVERIFY(triggerAction(&w, QStringLiteral("mnusaveas")));
    QCOMPARE(dialogs::lastRequest().kind, QStringLiteral("save"));
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(copyCrp)), qPrintable(messages.last().text));
    QCOMPARE(messages.last().buttons, msgbox::Buttons(QMessageBox::Yes | QMessageBox::No));
    QVERIFY(!QFileInfo::exists(copyLed));
    QCOMPARE(readBytes(copyCrp), QByteArray("old"));
    QVERIFY(p.project().isModified());

    messages.answers << QMessageBox::Yes;
    dialogs::queueFileName(copy);
    QVERIFY(triggerAction(&w, QStringLiteral("mnusaveas")));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(p.project().projectPath(), copyLed);
    QCOMPARE(p.project().scriptPath(), copyCrp);
    QVERIFY(!p.project().isModified());
    QCOMPARE(w.windowHandle()->title(), QStringLiteral("Brightwave Ver 1.0 - copy.led"));
    QCOMPARE(openpyxl::storedColours(copyLed), (QList<int>{kOffColour, 255}));
    QCOMPARE(openpyxl::cells(copyCrp), (QJsonArray{QJsonArray{1, 1, "1"}, QJsonArray{1, 2, "1"}}));
    // The project's own files were only read.
    QCOMPARE(readBytes(led), ledBytes);
    QCOMPARE(readBytes(ProjectFile::scriptPathFor(led)), crpBytes);

    // From now on Save writes the new pair, and makes its files new when they were deleted.
    click(p.cell(1));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    QVERIFY(QFile::remove(copyLed));
    QVERIFY(QFile::remove(copyCrp));
    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 2);
    QVERIFY(!p.project().isModified());
    QCOMPARE(openpyxl::storedColours(copyLed), (QList<int>{kOffColour, kOffColour}));
    QCOMPARE(openpyxl::cells(copyCrp), (QJsonArray{QJsonArray{1, 1, "1"}, QJsonArray{1, 2, "1"}}));

    // Back to the first pair: both of its files are there, and asked for each.
    dialogs::queueFileName(led);
    messages.answers << QMessageBox::Yes << QMessageBox::Yes;
    QVERIFY(triggerAction(&w, QStringLiteral("mnusaveas")));
    QCOMPARE(messages.count(), 4);
    QVERIFY(!p.project().isModified());
    QCOMPARE(p.project().projectPath(), led);
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{kOffColour, kOffColour}));
    const Result<ProjectContents> read = ProjectFile::read(led);
    QVERIFY(read.ok());
    QCOMPARE(read->entries, QStringList{QStringLiteral("11")});
}

void TestUnsaved::restoredProjectWithoutItsFilesIsSavedNew_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("Save As to the same name") << QStringLiteral("mnusaveas");
    QTest::newRow("Save") << QStringLiteral("mnusave");
}

// A recovery copy whose project files were deleted since: restored, then saved under the project's own name, it
// makes the pair new with the restored changes, asking nothing and saying nothing.
void TestUnsaved::restoredProjectWithoutItsFilesIsSavedNew() {
    QFETCH(QString, command);
    QTemporaryDir projects;
    const QString led = projects.filePath(QStringLiteral("shop.led"));
    const QString crp = ProjectFile::scriptPathFor(led);
    makeProjectFiles(led, QStringLiteral("ABC"));
    {
        const Result<ProjectContents> read = ProjectFile::read(led);
        QVERIFY2(read.ok(), qPrintable(read.error()));
        Project changed;
        changed.open(led, crp, *read);
        changed.setColour(1, kOffColour);
        changed.setEntries({QStringLiteral("101"), QStringLiteral("010")});
        // The copy a run that was killed leaves behind.
        RecoveryStore left(RecoveryStore::defaultRoot());
        QVERIFY(left.write(changed));
    }
    QVERIFY(QFile::remove(led));
    QVERIFY(QFile::remove(crp));

    MsgBoxRecorder messages;
    messages.answers << msgbox::Restore;
    MainWindow w;
    w.show();
    QVERIFY(w.offerRecovery());
    QVERIFY(w.project().isModified());
    QCOMPARE(messages.count(), 1);
    dialogs::queueFileName(led);
    QVERIFY(triggerAction(&w, command));
    QVERIFY2(messages.count() == 1, qPrintable(messages.last().text));
    QVERIFY(!w.project().isModified());
    QCOMPARE(w.windowHandle()->title(), QStringLiteral("Brightwave Ver 1.0 - shop.led"));
    QCOMPARE(w.project().projectPath(), led);
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{255, kOffColour, 255}));
    QCOMPARE(openpyxl::cells(crp), (QJsonArray{QJsonArray{1, 1, "1"}, QJsonArray{1, 2, "0"}, QJsonArray{1, 3, "1"},
                                               QJsonArray{2, 1, "0"}, QJsonArray{2, 2, "1"}, QJsonArray{2, 3, "0"}}));
    QVERIFY(copiesIn(RecoveryStore::defaultRoot()).isEmpty());
    dialogs::clearQueue();
}

// The copy is written a few seconds after the last change, into the data folder only; Save and Don't Save
// remove it; another window's start does not offer a copy whose writer still runs.
void TestUnsaved::recoveryCopyInOneRun() {
    MsgBoxRecorder messages;
    const QString root = RecoveryStore::defaultRoot();
    ProjectOnScreen p({255, 255, 255}, {QStringLiteral("111")});
    MainWindow& w = p.window;
    const QString led = p.project().projectPath();
    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    const QByteArray ledBytes = readBytes(led);
    const QStringList projectFolder = QDir(p.dir.path()).entryList(QDir::Files);
    switchCellOff(p);
    QVERIFY(triggerAction(&w, QStringLiteral("mnuaddscrip")));
    QVERIFY(copiesIn(root).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(copiesIn(root).size(), 1, MainWindow::kRecoveryDelayMs + 5000);
    const QString folder = root + u'/' + copiesIn(root).first();
    QTRY_VERIFY(QFileInfo::exists(folder + QStringLiteral("/copy.json")));
    QCOMPARE(readBytes(led), ledBytes);
    QCOMPARE(QDir(p.dir.path()).entryList(QDir::Files), projectFolder);

    {
        // A second window in this process stands for a second instance: the copy is its writer's, not offered.
        MainWindow second(nullptr, root);
        QVERIFY(!second.offerRecovery());
        QCOMPARE(messages.count(), 0);
        QVERIFY(QFileInfo::exists(folder + QStringLiteral("/copy.json")));
    }
    // What the copy holds is the project as it is now.
    const QString gen = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot).first();
    const Result<ProjectContents> copy = ProjectFile::read(folder + u'/' + gen + QStringLiteral("/project.led"));
    QVERIFY2(copy.ok(), qPrintable(copy.error()));
    QCOMPARE(copy->cells[0].cell.colour, kOffColour);
    QCOMPARE(copy->entries.size(), 2);

    QVERIFY(triggerAction(&w, QStringLiteral("mnusave")));
    QVERIFY(copiesIn(root).isEmpty());
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral(".lock")));

    click(p.cell(1));
    click(p.find<QPushButton>(QStringLiteral("Command3")));
    QTRY_COMPARE_WITH_TIMEOUT(copiesIn(root).size(), 1, MainWindow::kRecoveryDelayMs + 5000);
    messages.answers << QMessageBox::Discard;
    QList<int> ended;
    w.endProcess = [&ended](int code) { ended << code; };
    QVERIFY(triggerAction(&w, QStringLiteral("mnuexit")));
    QCOMPARE(ended, QList<int>{0});
    QVERIFY(copiesIn(root).isEmpty());
}

// Two windows on one project: each asks before it writes over what the other saved, and each answer does what
// it says; a window that saved last overwrites nothing it has not seen and asks nothing.
void TestUnsaved::twoWindowsOnOneProject() {
    MsgBoxRecorder messages;
    QTemporaryDir dir;
    const QString led = dir.filePath(QStringLiteral("shop.led"));
    const QString crp = ProjectFile::scriptPathFor(led);
    makeProjectFiles(led, QStringLiteral("AB"));
    MainWindow first;
    MainWindow second;
    QVERIFY(openThroughDialog(first, led));
    QVERIFY(openThroughDialog(second, led));

    first.project().setColour(0, 0x00FF00);
    QVERIFY(triggerAction(&first, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{0x00FF00, 255}));
    const QByteArray firstSaved = readBytes(led);

    // Cancel: nothing written, the changes stay.
    second.project().setColour(1, 0xFF0000);
    messages.answers << QMessageBox::Cancel;
    QVERIFY(triggerAction(&second, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().buttons, msgbox::Buttons(msgbox::Overwrite | msgbox::SaveAs | QMessageBox::Cancel));
    QVERIFY2(messages.last().text.contains(QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(led))),
             qPrintable(messages.last().text));
    // The script file did not change: it is not named.
    QVERIFY2(!messages.last().text.contains(QDir::toNativeSeparators(crp)), qPrintable(messages.last().text));
    QCOMPARE(readBytes(led), firstSaved);
    QVERIFY(second.project().isModified());

    // Overwrite: the second window's project is written, and its next save asks nothing.
    messages.answers << msgbox::Overwrite;
    QVERIFY(triggerAction(&second, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{255, 0xFF0000}));
    QVERIFY(!second.project().isModified());
    QVERIFY(triggerAction(&second, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 2);

    // Save As...: the first window, behind now, writes a new pair and leaves the other's file as it was.
    const QByteArray secondSaved = readBytes(led);
    first.project().setColour(1, 0x0000FF);
    messages.answers << msgbox::SaveAs;
    const QString copy = dir.filePath(QStringLiteral("mine.led"));
    dialogs::queueFileName(copy);
    QVERIFY(triggerAction(&first, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 3);
    QCOMPARE(readBytes(led), secondSaved);
    QCOMPARE(first.project().projectPath(), copy);
    QVERIFY(!first.project().isModified());
    QCOMPARE(openpyxl::storedColours(copy), (QList<int>{0x00FF00, 0x0000FF}));
}

// Delete writes the script file at once: over a script another window saved since, only when told to; after it
// the script file is this window's own, so Save asks nothing.
void TestUnsaved::deleteAsksBeforeWritingOverAChangedScript() {
    MsgBoxRecorder messages;
    QTemporaryDir dir;
    const QString led = dir.filePath(QStringLiteral("shop.led"));
    const QString crp = ProjectFile::scriptPathFor(led);
    makeProjectFiles(led, QStringLiteral("AB"));
    MainWindow first;
    MainWindow second;
    QVERIFY(openThroughDialog(first, led));
    QVERIFY(openThroughDialog(second, led));
    QVERIFY(triggerAction(&first, QStringLiteral("mnuaddscrip")));
    QVERIFY(triggerAction(&first, QStringLiteral("mnusave")));
    const QByteArray firstScript = readBytes(crp);
    QCOMPARE(openpyxl::cells(crp), (QJsonArray{QJsonArray{1, 1, "1"}, QJsonArray{1, 2, "1"}}));

    second.project().setColour(0, kOffColour);
    QVERIFY(triggerAction(&second, QStringLiteral("mnuaddscrip")));
    QVERIFY(triggerAction(&second, QStringLiteral("mnuaddscrip")));
    second.project().selectEntry(0);
    messages.answers << QMessageBox::No;
    QVERIFY(triggerAction(&second, QStringLiteral("mnudeletescrip")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().buttons, msgbox::Buttons(QMessageBox::Yes | QMessageBox::No));
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(crp)), qPrintable(messages.last().text));
    QCOMPARE(second.project().entries().size(), 2);
    QCOMPARE(readBytes(crp), firstScript);

    messages.answers << QMessageBox::Yes;
    QVERIFY(triggerAction(&second, QStringLiteral("mnudeletescrip")));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(second.project().entries().size(), 1);
    QCOMPARE(openpyxl::cells(crp), (QJsonArray{QJsonArray{1, 1, "0"}, QJsonArray{1, 2, "1"}}));
    // The project file was not written by the first window (its cells did not change), the script file is
    // this window's now: nothing to ask.
    QVERIFY(triggerAction(&second, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 2);
    QVERIFY(!second.project().isModified());
}

// A crash, then a spreadsheet program changes a cell, then the copy is restored: the offer says the file
// changed since, and Save asks before it writes over that change.
void TestUnsaved::restoreOverAProjectChangedSince() {
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    MsgBoxRecorder messages;
    QTemporaryDir dir;
    const QString led = dir.filePath(QStringLiteral("shop.led"));
    makeProjectFiles(led, QStringLiteral("AB"));
    {
        MainWindow crashed;
        QVERIFY(openThroughDialog(crashed, led));
        crashed.project().setColour(0, 0x00FF00);
        const QString root = RecoveryStore::defaultRoot();
        QTRY_VERIFY_WITH_TIMEOUT(!copiesIn(root).isEmpty() &&
                                     QFileInfo::exists(root + u'/' + copiesIn(root).first() + "/copy.json"),
                                 MainWindow::kRecoveryDelayMs + 5000);
        // Gone without a word, as a killed run goes: the copy stays, its lock goes with the window.
    }
    const python::Result edited = python::run(QStringLiteral(R"PY(
import os, sys, openpyxl
wb = openpyxl.load_workbook(open(sys.argv[1], "rb"))
wb.worksheets[0]["D3"] = 16711680
wb.save(sys.argv[1] + ".xlsx")
os.replace(sys.argv[1] + ".xlsx", sys.argv[1])
)PY"),
                                              {led});
    QVERIFY2(edited.exitCode == 0, edited.err.constData());
    const QByteArray outside = readBytes(led);

    MainWindow restored;
    messages.answers << msgbox::Restore;
    QVERIFY(restored.offerRecovery());
    QCOMPARE(messages.count(), 1);
    QVERIFY2(
        messages.last().text.contains(
            QStringLiteral("The file \"%1\" was changed after this copy was made").arg(QDir::toNativeSeparators(led))),
        qPrintable(messages.last().text));
    QCOMPARE(restored.project().cell(0).colour, 0x00FF00);

    messages.answers << QMessageBox::Cancel;
    QVERIFY(triggerAction(&restored, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 2);
    QCOMPARE(messages.last().buttons, msgbox::Buttons(msgbox::Overwrite | msgbox::SaveAs | QMessageBox::Cancel));
    QCOMPARE(readBytes(led), outside);
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{255, 16711680}));
    QVERIFY(restored.project().isModified());

    messages.answers << msgbox::Overwrite;
    QVERIFY(triggerAction(&restored, QStringLiteral("mnusave")));
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{0x00FF00, 255}));
    QVERIFY(!restored.project().isModified());
}

void TestUnsaved::unreadableCopyIsReportedOnce() {
    const QString root = RecoveryStore::defaultRoot();
    const QString folder = root + QStringLiteral("/1-1");
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/g1")));
    QVERIFY(writeBytes(folder + QStringLiteral("/copy.json"), "{\"projectPath\": \"/x/shop.led\", \"scriptPath\": "
                                                              "\"/x/shop.crp\", \"generation\": 1}"));
    QVERIFY(writeBytes(folder + QStringLiteral("/g1/project.led"), QByteArray("PK\x03\x04", 4) + "damaged"));
    // A folder whose writer died before its first copy was whole holds nothing: it goes.
    QVERIFY(QDir().mkpath(root + QStringLiteral("/2-2/g1")));

    MsgBoxRecorder messages;
    MainWindow w;
    QVERIFY(!w.offerRecovery());
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, kInfo);
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(folder)), qPrintable(messages.last().text));
    QVERIFY(!w.project().isOpen());
    QVERIFY(!w.offerRecovery());
    QCOMPARE(messages.count(), 1);
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/g1/project.led")));
    QCOMPARE(copiesIn(root), QStringList{QStringLiteral("1-1")});
}

QTEST_MAIN(TestUnsaved)
#include "tst_unsaved.moc"
