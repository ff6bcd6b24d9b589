// The application shell: the main window's menus and toolbar, which commands are available when,
// routing, the caption toggles, the Run menu states, the splash, Exit, and the form lifecycle.
#include "msgboxrecorder.h"
#include "ui/commondialog.h"
#include "ui/forms.h"
#include "ui/frmflash.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"
#include "ui/shape.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

struct MenuRow {
    const char* name;
    const char* caption;
    QKeySequence shortcut;
    bool enabledAtStart;
};

// Every item in menu order, as the window shows it after start-up.
const QList<QList<MenuRow>>& menuTree() {
    static const QList<QList<MenuRow>> tree = {
        {{"mnufile", "&File", {}, true},
         {"mnunew", "&New", QKeySequence(Qt::CTRL | Qt::Key_N), true},
         {"mnuopen", "&Open", QKeySequence(Qt::CTRL | Qt::Key_O), true},
         {"mnusave", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S), false},
         {"mnucloseproject", "&Close Project", {}, false},
         {"mnug", "", {}, true},
         {"mnuexit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), true}},
        {{"mnuview", "&View", {}, true},
         {"mnurefresh", "Refresh", QKeySequence(Qt::CTRL | Qt::Key_Z), true},
         {"mnugriddisplay", "Grid Display", {}, false}},
        {{"mnuedit", "&Edit", {}, true},
         {"mnuoff", "Off", QKeySequence(Qt::Key_F1), false},
         {"mnucopyformat", "Copy Format", QKeySequence(Qt::Key_F2), false},
         {"mnug3", "", {}, true},
         {"mnuaddscrip", "Add Scrip", QKeySequence(Qt::CTRL | Qt::Key_A), false},
         {"mnudeletescrip", "Delete Scrip", {}, false}},
        {{"mnurun", "&Run", {}, true},
         {"mnugo", "&Go", QKeySequence(Qt::CTRL | Qt::Key_F5), true},
         {"mnustop", "&Stop", {}, false},
         {"mnupause", "&Pause", QKeySequence(Qt::CTRL | Qt::Key_P), false},
         {"mnu4", "", {}, true},
         {"mnuoption", "&Option", {}, true},
         {"mnucheckcom", "Check COM", {}, true},
         {"mnudownload", "&Download Firmware", QKeySequence(Qt::SHIFT | Qt::Key_F4), true}},
        {{"mnuhelp", "&Help", {}, true}, {"mnuhuongdan", "Huong dan su dung chuong trinh", {}, true}},
    };
    return tree;
}

// The commands that follow the project state; all others keep their state.
const QStringList projectCommands = {"mnusave",        "mnucloseproject", "mnugriddisplay",
                                     "mnuoff",         "mnucopyformat",   "mnuaddscrip",
                                     "mnudeletescrip", "Toolbar1_Save",   "Toolbar1_Download"};

QAction* action(QMainWindow* w, const QString& name) {
    for (QAction* a : w->findChildren<QAction*>(name)) {
        return a;
    }
    for (QMenu* m : w->findChildren<QMenu*>(name)) {
        return m->menuAction();
    }
    return nullptr;
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void menuTreeAfterStartUp();
    void toolbar();
    void availabilityInBothStates();
    void closeProjectReturnsToNoProject();
    void toolbarRouting_data();
    void toolbarRouting();
    void captionToggles();
    void runMenuStates();
    void userGuideMessage();
    void downloadDoesNothing();
    void shortcutsWinOverTextBoxes();
    void exitAndCloseEndTheProcess();
    void splashAnimation();
    void formLifecycleKeepsVariables();
    void commonDialogSeam();
};

void TestShell::menuTreeAfterStartUp() {
    Forms forms;
    QMainWindow* w = forms.frmmain->mainWindow();
    QCOMPARE(w->windowTitle(), QStringLiteral("Brightwave Ver 1.0"));

    const QList<QAction*> top = w->menuBar()->actions();
    QCOMPARE(top.size(), menuTree().size());
    for (int m = 0; m < menuTree().size(); ++m) {
        const QList<MenuRow>& rows = menuTree()[m];
        QCOMPARE(top[m]->objectName(), QString::fromLatin1(rows[0].name));
        QCOMPARE(top[m]->text(), QString::fromLatin1(rows[0].caption));
        const QList<QAction*> items = top[m]->menu()->actions();
        QCOMPARE(items.size(), rows.size() - 1);
        for (int i = 1; i < rows.size(); ++i) {
            QAction* item = items[i - 1];
            const MenuRow& row = rows[i];
            QCOMPARE(item->objectName(), QString::fromLatin1(row.name));
            QCOMPARE(item->isSeparator(), QByteArray(row.caption).isEmpty());
            if (!item->isSeparator()) {
                QCOMPARE(item->text(), QString::fromLatin1(row.caption));
            }
            QCOMPARE(item->shortcut(), row.shortcut);
            QVERIFY2(item->isEnabled() == row.enabledAtStart, row.name);
        }
    }
    QVERIFY(forms.frmmain->mnugriddisplay->isCheckable());
    QVERIFY(!forms.frmmain->mnugriddisplay->isChecked());
    // The start shows no child window.
    QVERIFY(forms.frmmain->mdiArea()->subWindowList().isEmpty());
}

void TestShell::toolbar() {
    Forms forms;
    struct Button {
        const char* key;
        const char* tooltip;
        bool enabledAtStart;
    };
    const Button expected[] = {{"New", "New", true},
                               {"Open", "Open", true},
                               {"Save", "Save", false},
                               {"Download", "Download Firmware", false},
                               {"Check Com", "Check Com", true}};
    QCOMPARE(forms.frmmain->Toolbar1->actions().size(), 5);
    for (int position = 1; position <= 5; ++position) {
        QAction* button = forms.frmmain->Buttons(position);
        const Button& b = expected[position - 1];
        QCOMPARE(button->data().toString(), QString::fromLatin1(b.key));
        QCOMPARE(button->toolTip(), QString::fromLatin1(b.tooltip));
        QCOMPARE(button->isEnabled(), b.enabledAtStart);
        QVERIFY(!button->icon().pixmap(24, 24).isNull());
    }
    QCOMPARE(forms.frmmain->Buttons(0), nullptr);
    QCOMPARE(forms.frmmain->Buttons(6), nullptr);
}

void TestShell::availabilityInBothStates() {
    Forms forms;
    QMainWindow* w = forms.frmmain->mainWindow();
    QHash<QString, bool> before;
    for (QAction* a : w->findChildren<QAction*>()) {
        if (!a->objectName().isEmpty()) {
            before[a->objectName()] = a->isEnabled();
        }
    }
    forms.frmmain->chophepmenu();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const bool expected = projectCommands.contains(it.key()) ? true : it.value();
        QVERIFY2(action(w, it.key())->isEnabled() == expected, qPrintable(it.key()));
    }
    forms.frmmain->mnugriddisplay->setChecked(true);
    forms.frmmain->mnuoff->setText(QStringLiteral("On"));
    forms.frmmain->khongchophepmenu();
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QVERIFY2(action(w, it.key())->isEnabled() == it.value(), qPrintable(it.key()));
    }
    // Only availability changes: check mark and captions stay.
    QVERIFY(forms.frmmain->mnugriddisplay->isChecked());
    QCOMPARE(forms.frmmain->mnuoff->text(), QStringLiteral("On"));
}

void TestShell::closeProjectReturnsToNoProject() {
    Forms forms;
    forms.frmmain->load();
    forms.frmnew->tongsoport = 3;
    forms.frmwork->Show();
    forms.frmtool->Show();
    forms.frmmain->chophepmenu();
    forms.frmwork->chophepsua = true;
    forms.frmtool->solanlaptam = 2;

    forms.frmmain->mnucloseproject->trigger();

    QCOMPARE(forms.frmnew->tongsoport, 0);
    QVERIFY(!forms.frmwork->isLoaded());
    QVERIFY(!forms.frmtool->isLoaded());
    QVERIFY(!forms.frmnew->isLoaded());
    QVERIFY(!forms.frmmain->mnusave->isEnabled());
    QVERIFY(!forms.frmmain->mnucloseproject->isEnabled());
    // The forms' variables outlive their windows.
    QVERIFY(forms.frmwork->chophepsua);
    QCOMPARE(forms.frmtool->solanlaptam, 2);
}

void TestShell::toolbarRouting_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("modal");
    QTest::newRow("New shows the wizard") << "New"
                                          << "frmnew";
    QTest::newRow("Check Com shows the detection window") << "Check Com"
                                                          << "frmcheckcom";
    QTest::newRow("Download does nothing") << "Download"
                                           << "";
    QTest::newRow("an unknown key does nothing") << "Print"
                                                 << "";
    QTest::newRow("keys are case-sensitive") << "new"
                                             << "";
}

void TestShell::toolbarRouting() {
    QFETCH(QString, key);
    QFETCH(QString, modal);
    Forms forms;
    forms.frmmain->load();
    MsgBoxRecorder messages;
    QString seen;
    QTimer::singleShot(0, [&seen] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            seen = w->objectName();
            w->hide();
        }
    });
    forms.frmmain->Toolbar1_ButtonClick(key);
    QCoreApplication::processEvents();
    QCOMPARE(seen, modal);
    QCOMPARE(messages.count(), 0);
}

void TestShell::captionToggles() {
    Forms forms;
    forms.frmmain->load();
    forms.frmmain->chophepmenu();
    QAction* off = forms.frmmain->mnuoff;
    QAction* copy = forms.frmmain->mnucopyformat;
    const QStringList offCaptions = {"On", "Off", "On"};
    const QStringList copyCaptions = {"Paste Format", "Copy Format", "Paste Format"};
    for (int i = 0; i < 3; ++i) {
        off->trigger();
        QCOMPARE(off->text(), offCaptions[i]);
        copy->trigger();
        QCOMPARE(copy->text(), copyCaptions[i]);
    }
    // Close Project keeps them.
    forms.frmmain->mnucloseproject_Click();
    QCOMPARE(off->text(), QStringLiteral("On"));
    QCOMPARE(copy->text(), QStringLiteral("Paste Format"));
}

void TestShell::runMenuStates() {
    Forms forms;
    frmmain& m = *forms.frmmain;
    m.load();
    auto state = [&m] {
        return QString("%1%2%3").arg(m.mnugo->isEnabled()).arg(m.mnustop->isEnabled()).arg(m.mnupause->isEnabled());
    };
    QCOMPARE(state(), QStringLiteral("100"));
    m.mnugo->trigger();
    QCOMPARE(state(), QStringLiteral("011"));
    QVERIFY(!m.mnugo->isEnabled());
    m.mnupause->trigger();
    QCOMPARE(state(), QStringLiteral("011"));
    // Close Project does not touch the Run menu.
    m.chophepmenu();
    m.mnucloseproject->trigger();
    QCOMPARE(state(), QStringLiteral("011"));
    m.mnustop->trigger();
    QCOMPARE(state(), QStringLiteral("100"));
}

void TestShell::userGuideMessage() {
    Forms forms;
    forms.frmmain->load();
    MsgBoxRecorder messages;
    forms.frmmain->mnuhuongdan->trigger();
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("Chua co file huong dan"));
    QCOMPARE(messages.last().icon(), int(msgbox::vbInformation));
    QCOMPARE(messages.last().buttons(), int(msgbox::vbOKOnly));
    QCOMPARE(messages.last().title, msgbox::applicationTitle());
}

void TestShell::downloadDoesNothing() {
    Forms forms;
    forms.frmmain->load();
    forms.frmmain->chophepmenu();
    MsgBoxRecorder messages;
    QSignalSpy spy(forms.frmmain->mnudownload, &QAction::triggered);
    forms.frmmain->mnudownload->trigger();
    forms.frmmain->Buttons(4)->trigger();
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(messages.count(), 0);
    QVERIFY(forms.frmmain->mdiArea()->subWindowList().isEmpty());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestShell::shortcutsWinOverTextBoxes() {
    Forms forms;
    QMainWindow* w = forms.frmmain->mainWindow();
    forms.frmmain->chophepmenu();
    // A focused text box inside the main window, as the tool box's editors are.
    auto* editor = new QLineEdit;
    forms.frmmain->Toolbar1->addWidget(editor);
    w->show();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    editor->setFocus();
    editor->setText(QStringLiteral("abc"));

    struct Case {
        QKeyCombination key;
        QAction* target;
    };
    const Case cases[] = {{Qt::CTRL | Qt::Key_Z, forms.frmmain->mnurefresh},
                          {Qt::CTRL | Qt::Key_A, forms.frmmain->mnuaddscrip},
                          {QKeyCombination(Qt::Key_F1), forms.frmmain->mnuoff},
                          {QKeyCombination(Qt::Key_F2), forms.frmmain->mnucopyformat},
                          {Qt::CTRL | Qt::Key_P, forms.frmmain->mnupause}};
    for (const Case& c : cases) {
        c.target->setEnabled(true);
        QSignalSpy spy(c.target, &QAction::triggered);
        QTest::keyClick(editor, c.key.key(), c.key.keyboardModifiers());
        QVERIFY2(spy.count() == 1, qPrintable(c.target->objectName()));
    }
    // The editor did not undo or select: the keys went to the menu.
    QCOMPARE(editor->text(), QStringLiteral("abc"));
    QVERIFY(!editor->hasSelectedText());
}

void TestShell::exitAndCloseEndTheProcess() {
    QList<int> codes;
    {
        Forms forms;
        forms.endProcess = [&codes](int code) { codes << code; };
        forms.frmmain->load();
        forms.frmmain->chophepmenu();
        MsgBoxRecorder messages;
        forms.frmmain->mnuexit->trigger();
        QCOMPARE(codes, QList<int>{0});
        forms.frmmain->mainWindow()->show();
        QVERIFY(forms.frmmain->mainWindow()->close());
        QCOMPARE(codes, (QList<int>{0, 0}));
        QCOMPARE(messages.count(), 0); // no question
    }
}

void TestShell::splashAnimation() {
    Forms forms;
    frmflash& splash = *forms.frmflash;
    splash.load();
    auto dark = [&splash] {
        QString s;
        for (Shape* c : splash.Shape1) {
            s += c->FillColor() == frmflash::kDarkGreen ? QLatin1Char('D') : QLatin1Char('b');
        }
        return s;
    };
    QCOMPARE(dark(), QStringLiteral("Dbbbb"));
    QVERIFY(splash.Timer1->isActive());
    QCOMPARE(splash.Timer1->interval(), 100);
    const QStringList order = {"Dbbbb", "bDbbb", "bbDbb", "bbbDb", "bbbbD", "Dbbbb", "bDbbb"};
    for (const QString& expected : order) {
        splash.Timer1_Timer();
        QCOMPARE(dark(), expected);
    }
    // The real timer drives it too.
    QTRY_COMPARE_WITH_TIMEOUT(dark(), QStringLiteral("bbDbb"), 2000);
    QCOMPARE(splash.Label1->text(), QStringLiteral("Brightwave VER1.0"));
    QCOMPARE(splash.Label3->text(), QStringLiteral("Đang tải chương trình..."));
    QVERIFY(splash.window()->windowFlags() & Qt::FramelessWindowHint);

    // Start-up shows and unloads it within the main window's load.
    Forms fresh;
    fresh.frmmain->load();
    QVERIFY(!fresh.frmflash->isLoaded());
}

void TestShell::formLifecycleKeepsVariables() {
    Forms forms;
    forms.frmmain->load();
    frmtool& tool = *forms.frmtool;
    tool.solanlaptam = 7;
    QWidget* first = tool.window();
    QVERIFY(tool.isLoaded());
    QVERIFY(forms.frmmain->mdiArea()->subWindowList().contains(tool.subWindow()));
    tool.Unload();
    QVERIFY(!tool.isLoaded());
    QCOMPARE(tool.solanlaptam, 7);
    QWidget* second = tool.window();
    QVERIFY(second != first);
    QCOMPARE(forms.frmmain->mdiArea()->subWindowList().size(), 1);

    // Placement is in twips, frame included.
    tool.Move(0, 0, 3780, 10000);
    QCOMPARE(tool.subWindow()->geometry(), QRect(0, 0, 252, 667));
}

void TestShell::commonDialogSeam() {
    CommonDialog d;
    d.Filter = QStringLiteral("Brightwave (*.led)|*.led|");
    d.Filter = d.Filter + QStringLiteral("Text (*.TXT)|*.TXT|");
    d.Filter = d.Filter + QStringLiteral("All(*.*)|*.*");
    QCOMPARE(d.nameFilters(), (QStringList{"Brightwave (*.led)", "Text (*.TXT)", "All(*.*)"}));
    d.queueFileName(QStringLiteral("/tmp/a.led"));
    d.queueCancel();
    d.ShowSave();
    QCOMPARE(d.FileName, QStringLiteral("/tmp/a.led"));
    QCOMPARE(d.lastShown, QStringLiteral("save"));
    d.ShowOpen();
    QCOMPARE(d.FileName, QString());
    QCOMPARE(d.lastShown, QStringLiteral("open"));

    // A cancelled colour dialog keeps the previous colour: black at the first use.
    d.queueCancel();
    d.ShowColor();
    QCOMPARE(d.Color, 0);
    d.queueColor(0x00FF00);
    d.ShowColor();
    QCOMPARE(d.Color, 0x00FF00);
    d.queueCancel();
    d.ShowColor();
    QCOMPARE(d.Color, 0x00FF00);
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
