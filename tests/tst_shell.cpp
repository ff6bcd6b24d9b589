// The application shell: the main window's menus and toolbar, which commands are available when, the
// toolbar's buttons, the caption toggles, the Run menu states, the splash, Exit, and the project's windows.
#include "core/twips.h"
#include "msgboxrecorder.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/runningindicator.h"
#include "ui/splashscreen.h"
#include "uitest.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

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
         {"mnusaveas", "Save &As...", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), false},
         {"mnucloseproject", "&Close Project", {}, false},
         {"mnuexportpicture", "Export &Picture...", {}, false},
         {"mnuexportanimation", "Export Ani&mation...", {}, false},
         {"mnug", "", {}, true},
         {"mnuexit", "&Exit", QKeySequence(Qt::CTRL | Qt::Key_Q), true}},
        {{"mnuview", "&View", {}, true},
         {"mnurefresh", "Refresh", QKeySequence(Qt::CTRL | Qt::Key_Z), true},
         {"mnugriddisplay", "Grid Display", {}, false}},
        {{"mnuedit", "&Edit", {}, true},
         {"mnuundo", "Undo", QKeySequence(Qt::ALT | Qt::Key_Backspace), false},
         {"mnuredo", "Redo\tCtrl+Shift+Z, Ctrl+Y", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), false},
         {"mnuundoseparator", "", {}, true},
         {"mnuoff", "Off", QKeySequence(Qt::Key_F1), false},
         {"mnucopyformat", "Copy Format", QKeySequence(Qt::Key_F2), false},
         {"mnug3", "", {}, true},
         {"mnuaddscrip", "Add Scrip", QKeySequence(Qt::CTRL | Qt::Key_A), false},
         {"mnudeletescrip", "Delete Scrip", {}, false}},
        {{"mnurun", "&Run", {}, true},
         {"mnugo", "&Go", QKeySequence(Qt::CTRL | Qt::Key_F5), true},
         {"mnustop", "&Stop", {}, false},
         {"mnupause", "&Pause", QKeySequence(Qt::CTRL | Qt::Key_P), false},
         {"mnusignseparator", "", {}, true},
         {"mnushowonsign", "Show on Sig&n...", {}, false},
         {"mnustopshowing", "Stop Sho&wing", {}, false},
         {"mnulightingseparator", "", {}, true},
         {"mnulightingoutput", "&Lighting Output...", {}, false},
         {"mnustartlighting", "St&art Lighting", {}, false},
         {"mnustoplighting", "Stop L&ighting", {}, false},
         {"mnu4", "", {}, true},
         {"mnuoption", "&Option", {}, true},
         {"mnucheckcom", "Check COM", {}, true},
         {"mnudownload", "&Download Firmware", QKeySequence(Qt::SHIFT | Qt::Key_F4), true}},
        {{"mnuhelp", "&Help", {}, true},
         {"mnuhuongdan", "Huong dan su dung chuong trinh", {}, true},
         {"mnulanguage", "&Language", {}, true}},
    };
    return tree;
}

// The commands that follow the project state; all others keep their state.
const QStringList projectCommands = {"mnusave",          "mnusaveas",          "mnucloseproject",
                                     "mnuexportpicture", "mnuexportanimation", "mnugriddisplay",
                                     "mnuoff",           "mnucopyformat",      "mnuaddscrip",
                                     "mnudeletescrip",   "mnushowonsign",      "mnulightingoutput",
                                     "mnustartlighting"};
const QStringList projectButtons = {"Toolbar1_Save", "Toolbar1_Download"};

void openSmallProject(MainWindow& window, int cells = 3) {
    ProjectContents contents;
    contents.count = cells;
    for (int i = 0; i < cells; ++i) {
        StoredCell stored;
        stored.cell.left = 375.0f * static_cast<float>(i);
        stored.rememberedColour = stored.cell.colour;
        contents.cells.push_back(stored);
    }
    openContents(window, QStringLiteral("/nowhere/small.led"), contents);
}

QToolButton* button(MainWindow& window, const QString& name) {
    return window.findChild<QToolButton*>(name);
}

} // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void menuTreeAfterStartUp();
    void mnemonicsAreDistinctInEachMenu();
    void toolbar();
    void availabilityInBothStates();
    void closeProjectReturnsToNoProject();
    void toolbarButtons_data();
    void toolbarButtons();
    void captionsFollowTheModel();
    void runMenuStates();
    void userGuideMessage();
    void downloadDoesNothing();
    void shortcutsWinOverTextBoxes();
    void exitAndCloseEndTheProcess();
    void splashAnimation();
    void splashIsPaintedBeforeTheMainWindow();
    void projectWindowsComeAndGoWithTheProject();
    void dialogSeam();
};

void TestShell::menuTreeAfterStartUp() {
    MainWindow w;
    QCOMPARE(w.windowTitle(), QStringLiteral("Brightwave Ver 1.0"));

    const QList<QAction*> top = w.menuBar()->actions();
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
                QCOMPARE(item->text(), QString::fromUtf8(row.caption));
                QVERIFY(!item->isIconVisibleInMenu() || item->icon().isNull());
            }
            QCOMPARE(item->shortcut(), row.shortcut);
            QVERIFY2(item->isEnabled() == row.enabledAtStart, row.name);
        }
    }
    QAction* grid = findAction(&w, QStringLiteral("mnugriddisplay"));
    QVERIFY(grid->isCheckable());
    QVERIFY(!grid->isChecked());
    // The start shows no child window.
    QVERIFY(w.mdiArea()->subWindowList().isEmpty());
}

// Alt and a letter reaches one item of an open menu only when no other item of that menu claims the letter.
void TestShell::mnemonicsAreDistinctInEachMenu() {
    MainWindow forms;
    for (QAction* top : forms.menuBar()->actions()) {
        QMenu* menu = top->menu();
        QVERIFY(menu);
        QHash<QString, QString> claimed;
        for (QAction* item : menu->actions()) {
            const QKeySequence key = QKeySequence::mnemonic(item->text());
            if (item->isSeparator() || key.isEmpty()) {
                continue;
            }
            const QString letter = key.toString();
            QVERIFY2(!claimed.contains(letter),
                     qPrintable(QStringLiteral("%1: \"%2\" and \"%3\" both take %4")
                                    .arg(top->text(), claimed.value(letter), item->text(), letter)));
            claimed.insert(letter, item->text());
        }
    }
}

void TestShell::toolbar() {
    MainWindow w;
    struct Button {
        const char* name;
        const char* command;
        const char* tooltip;
        bool enabledAtStart;
    };
    const Button expected[] = {{"Toolbar1_New", "mnunew", "New", true},
                               {"Toolbar1_Open", "mnuopen", "Open", true},
                               {"Toolbar1_Save", "mnusave", "Save", false},
                               {"Toolbar1_Download", "mnudownload", "Download Firmware", false},
                               {"Toolbar1_CheckCom", "mnucheckcom", "Check Com", true}};
    auto* bar = w.findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 5);
    for (int position = 0; position < 5; ++position) {
        const Button& b = expected[position];
        QToolButton* tool = button(w, QString::fromLatin1(b.name));
        QVERIFY2(tool, b.name);
        // One action per command: the button is the menu item's own action.
        QCOMPARE(bar->actions().at(position), findAction(&w, QString::fromLatin1(b.command)));
        QCOMPARE(tool->defaultAction(), bar->actions().at(position));
        QCOMPARE(tool->toolTip(), QString::fromLatin1(b.tooltip));
        QCOMPARE(tool->isEnabled(), b.enabledAtStart);
        QVERIFY(!tool->icon().pixmap(24, 24).isNull());
    }
}

void TestShell::availabilityInBothStates() {
    MainWindow w;
    QHash<QString, bool> before;
    for (QAction* a : w.findChildren<QAction*>()) {
        if (!a->objectName().isEmpty()) {
            before[a->objectName()] = a->isEnabled();
        }
    }
    for (const QString& name : projectButtons) {
        before[name] = button(w, name)->isEnabled();
    }
    openSmallProject(w);
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const bool expected = projectCommands.contains(it.key()) || projectButtons.contains(it.key()) || it.value();
        const bool enabled = it.key().startsWith(QLatin1String("Toolbar1_")) ? button(w, it.key())->isEnabled()
                                                                             : findAction(&w, it.key())->isEnabled();
        QVERIFY2(enabled == expected, qPrintable(it.key()));
    }
    findAction(&w, QStringLiteral("mnugriddisplay"))->setChecked(true);
    QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        const bool enabled = it.key().startsWith(QLatin1String("Toolbar1_")) ? button(w, it.key())->isEnabled()
                                                                             : findAction(&w, it.key())->isEnabled();
        QVERIFY2(enabled == it.value(), qPrintable(it.key()));
    }
    // Only availability changes: the check mark stays.
    QVERIFY(findAction(&w, QStringLiteral("mnugriddisplay"))->isChecked());
}

void TestShell::closeProjectReturnsToNoProject() {
    MainWindow w;
    openSmallProject(w);
    w.cellSelection().select(1);
    w.player().setPosition(2);
    QVERIFY(w.designSurface() && w.toolBox());

    QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));

    QCOMPARE(w.project().cellCount(), 0);
    QVERIFY(!w.project().isOpen());
    QVERIFY(!w.designSurface());
    QVERIFY(!w.toolBox());
    QVERIFY(!w.wizard());
    QVERIFY(!findAction(&w, QStringLiteral("mnusave"))->isEnabled());
    QVERIFY(!findAction(&w, QStringLiteral("mnucloseproject"))->isEnabled());
    // The selection and the playback position outlive the project's windows.
    QVERIFY(w.cellSelection().isEditing());
    QCOMPARE(w.player().position(), 2);
}

void TestShell::toolbarButtons_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("modal");
    QTest::addColumn<QString>("dialog");
    QTest::newRow("New shows the wizard") << "Toolbar1_New"
                                          << "frmnew"
                                          << "";
    QTest::newRow("Check Com shows the detection window") << "Toolbar1_CheckCom"
                                                          << "frmcheckcom"
                                                          << "";
    QTest::newRow("Open asks for a file") << "Toolbar1_Open"
                                          << ""
                                          << "open";
    QTest::newRow("Download does nothing") << "Toolbar1_Download"
                                           << ""
                                           << "";
    QTest::newRow("Save does nothing without a project") << "Toolbar1_Save"
                                                         << ""
                                                         << "";
}

void TestShell::toolbarButtons() {
    QFETCH(QString, button);
    QFETCH(QString, modal);
    QFETCH(QString, dialog);
    MainWindow w;
    w.show();
    const bool withProject = button == QLatin1String("Toolbar1_Download");
    if (withProject) {
        openSmallProject(w);
    }
    MsgBoxRecorder messages;
    dialogs::clearQueue();
    dialogs::queueCancel();
    QString seen;
    QTimer::singleShot(0, [&seen] {
        if (QWidget* modalWidget = QApplication::activeModalWidget()) {
            seen = modalWidget->objectName();
            modalWidget->hide();
        }
    });
    const bool clicked = clickToolButton(&w, button);
    QCOMPARE(clicked, button != QLatin1String("Toolbar1_Save"));
    QCoreApplication::processEvents();
    QCOMPARE(seen, modal);
    QCOMPARE(dialogs::hasQueuedAnswer(), dialog.isEmpty());
    if (!dialog.isEmpty()) {
        QCOMPARE(dialogs::lastRequest().kind, dialog);
    }
    QCOMPARE(messages.count(), 0);
    QCOMPARE(w.project().isOpen(), withProject);
    dialogs::clearQueue();
}

// The two captions that change name what the next use does, as the selection and the format clipboard say.
void TestShell::captionsFollowTheModel() {
    MainWindow w;
    openSmallProject(w);
    QAction* off = findAction(&w, QStringLiteral("mnuoff"));
    QAction* copy = findAction(&w, QStringLiteral("mnucopyformat"));
    // With no cell being edited, On/Off switches nothing: its caption stays.
    QVERIFY(triggerAction(&w, QStringLiteral("mnuoff")));
    QCOMPARE(off->text(), QStringLiteral("Off"));
    w.cellSelection().select(1);
    const QStringList offCaptions = {"On", "Off", "On"};
    const QStringList copyCaptions = {"Paste Format", "Copy Format", "Paste Format"};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(triggerAction(&w, QStringLiteral("mnuoff")));
        QCOMPARE(off->text(), offCaptions[i]);
        QVERIFY(triggerAction(&w, QStringLiteral("mnucopyformat")));
        QCOMPARE(copy->text(), copyCaptions[i]);
    }
    // Close Project keeps the held format; the next project's On/Off starts at On.
    MsgBoxRecorder messages;
    messages.answers << msgbox::Discard;
    QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(off->text(), QStringLiteral("Off"));
    QCOMPARE(copy->text(), QStringLiteral("Paste Format"));
}

void TestShell::runMenuStates() {
    MainWindow w;
    auto state = [&w] {
        return QString("%1%2%3")
            .arg(findAction(&w, QStringLiteral("mnugo"))->isEnabled())
            .arg(findAction(&w, QStringLiteral("mnustop"))->isEnabled())
            .arg(findAction(&w, QStringLiteral("mnupause"))->isEnabled());
    };
    QCOMPARE(state(), QStringLiteral("100"));
    QVERIFY(triggerAction(&w, QStringLiteral("mnugo")));
    QCOMPARE(state(), QStringLiteral("011"));
    QVERIFY(!triggerAction(&w, QStringLiteral("mnugo")));
    QVERIFY(triggerAction(&w, QStringLiteral("mnupause")));
    QCOMPARE(state(), QStringLiteral("011"));
    // Opening and closing a project does not touch the Run menu.
    openSmallProject(w);
    QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
    QCOMPARE(state(), QStringLiteral("011"));
    QVERIFY(triggerAction(&w, QStringLiteral("mnustop")));
    QCOMPARE(state(), QStringLiteral("100"));
}

void TestShell::userGuideMessage() {
    MainWindow w;
    MsgBoxRecorder messages;
    QVERIFY(triggerAction(&w, QStringLiteral("mnuhuongdan")));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().text, QStringLiteral("Chua co file huong dan"));
    QCOMPARE(messages.last().icon(), int(msgbox::Information));
    QCOMPARE(messages.last().buttons(), int(msgbox::OkOnly));
    QCOMPARE(messages.last().title, msgbox::applicationTitle());
}

void TestShell::downloadDoesNothing() {
    MainWindow w;
    w.show();
    openSmallProject(w);
    MsgBoxRecorder messages;
    QSignalSpy spy(findAction(&w, QStringLiteral("mnudownload")), &QAction::triggered);
    QVERIFY(triggerAction(&w, QStringLiteral("mnudownload")));
    QVERIFY(clickToolButton(&w, QStringLiteral("Toolbar1_Download")));
    QCoreApplication::processEvents();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(messages.count(), 0);
    QCOMPARE(w.mdiArea()->subWindowList().size(), 2);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// The menus' keys win over a focused text box's own, Select All excepted.
void TestShell::shortcutsWinOverTextBoxes() {
    MainWindow w;
    openSmallProject(w);
    // A focused text box inside the main window, as the tool box's editors are.
    auto* editor = new QLineEdit;
    w.findChild<QToolBar*>(QStringLiteral("Toolbar1"))->addWidget(editor);
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    editor->setFocus();
    editor->setText(QStringLiteral("abc"));

    struct Case {
        QKeyCombination key;
        const char* target;
    };
    const Case cases[] = {{Qt::CTRL | Qt::Key_Z, "mnurefresh"},
                          {Qt::ALT | Qt::Key_Backspace, "mnuundo"},
                          {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, "mnuredo"},
                          {Qt::CTRL | Qt::Key_Y, "mnuredo"},
                          {QKeyCombination(Qt::Key_F1), "mnuoff"},
                          {QKeyCombination(Qt::Key_F2), "mnucopyformat"},
                          {Qt::CTRL | Qt::Key_P, "mnupause"}};
    for (const Case& c : cases) {
        QAction* target = findAction(&w, QString::fromLatin1(c.target));
        target->setEnabled(true);
        QSignalSpy spy(target, &QAction::triggered);
        QTest::keyClick(editor, c.key.key(), c.key.keyboardModifiers());
        QVERIFY2(spy.count() == 1, c.target);
    }
    // The editor did not undo or select: the keys went to the menu.
    QCOMPARE(editor->text(), QStringLiteral("abc"));
    QVERIFY(!editor->hasSelectedText());

    // Ctrl+A is the one key an editable text box keeps: it selects the text, and no entry is recorded; in a
    // read-only box, as everywhere else, it is Add Scrip.
    QAction* add = findAction(&w, QStringLiteral("mnuaddscrip"));
    QSignalSpy added(add, &QAction::triggered);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(added.count(), 0);
    QCOMPARE(editor->selectedText(), QStringLiteral("abc"));
    editor->deselect();
    editor->setReadOnly(true);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(added.count(), 1);
    QVERIFY(!editor->hasSelectedText());
}

void TestShell::exitAndCloseEndTheProcess() {
    QList<int> codes;
    MainWindow w;
    w.endProcess = [&codes](int code) { codes << code; };
    openSmallProject(w);
    MsgBoxRecorder messages;
    QVERIFY(triggerAction(&w, QStringLiteral("mnuexit")));
    QCOMPARE(codes, QList<int>{0});
    w.show();
    QVERIFY(w.close());
    QCOMPARE(codes, (QList<int>{0, 0}));
    QCOMPARE(messages.count(), 0); // no question
}

void TestShell::splashAnimation() {
    SplashScreen splash;
    const auto* circles = splash.findChild<RunningIndicator*>(QStringLiteral("Shape1"));
    QVERIFY(circles);
    auto dark = [circles] {
        QString s;
        for (int i = 0; i < RunningIndicator::circleCount; ++i) {
            s += i == circles->litCircle() ? QLatin1Char('D') : QLatin1Char('b');
        }
        return s;
    };
    QCOMPARE(dark(), QStringLiteral("Dbbbb"));
    QVERIFY(splash.timer().isActive());
    QCOMPARE(splash.timer().interval(), 100);
    const QStringList order = {"Dbbbb", "bDbbb", "bbDbb", "bbbDb", "bbbbD", "Dbbbb", "bDbbb"};
    for (const QString& expected : order) {
        splash.advance();
        QCOMPARE(dark(), expected);
    }
    // The real timer drives it too.
    QTRY_COMPARE_WITH_TIMEOUT(dark(), QStringLiteral("bbDbb"), 2000);
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Brightwave VER1.0"));
    QCOMPARE(splash.findChild<QLabel*>(QStringLiteral("Label3"))->text(), QStringLiteral("Đang tải chương trình..."));
    QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
    // The circles are drawn dark and bright green where they always stood.
    QCOMPARE(circles->geometry(), QRect(units::px(3480), units::px(3120), units::px(4 * 360 + 375), units::px(255)));
    splash.timer().stop();
    const int lit = circles->litCircle();
    const QImage image = splash.grab().toImage();
    const QPoint at = circles->geometry().topLeft();
    QCOMPARE(image.pixelColor(at + circles->circleRect(lit).center()), QColor(0, 192, 0));
    QCOMPARE(image.pixelColor(at + circles->circleRect((lit + 1) % 5).center()), QColor(0, 255, 0));
}

namespace {

// Watches start-up: when the splash is painted, what reached the screen (the window's backing store, not a
// fresh rendering), and whether that came before the main window was shown. The display's word that the splash
// is exposed comes one event later than the platform here would give it, as from a display server with a
// window manager, where the window is mapped and exposed only after a round trip.
class StartUpWatcher : public QObject {
public:
    QStringList order;
    QImage onScreen;
    QRect title, circles;
    QList<QRect> circleRects;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmflash")) {
            splashWindow_ = static_cast<QWidget*>(watched)->windowHandle();
        } else if (event->type() == QEvent::Expose && watched == splashWindow_.data() && !exposeDelayed_) {
            exposeDelayed_ = true;
            QCoreApplication::postEvent(watched, new QExposeEvent(QRegion(QRect(QPoint(), splashWindow_->size()))));
            return true;
        } else if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("frmflash")) {
            splash_ = static_cast<QWidget*>(watched);
            order << QStringLiteral("splash painted");
        } else if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("frmmain")) {
            order << QStringLiteral("main window shown");
        } else if (splash_ && onScreen.isNull() && !grabbing_ && watched != splash_.data() &&
                   !(watched->isWidgetType() && splash_->isAncestorOf(static_cast<QWidget*>(watched)))) {
            // The first event after the splash's paint, while the main window is being built.
            grabbing_ = true;
            onScreen = splash_->screen()->grabWindow(splash_->winId()).toImage();
            title = splash_->findChild<QLabel*>(QStringLiteral("Label1"))->geometry();
            const auto* indicator = splash_->findChild<RunningIndicator*>(QStringLiteral("Shape1"));
            circles = indicator->geometry();
            for (int i = 0; i < RunningIndicator::circleCount; ++i) {
                circleRects << indicator->circleRect(i).translated(circles.topLeft());
            }
            grabbing_ = false;
        }
        return false;
    }

private:
    QPointer<QWindow> splashWindow_;
    bool exposeDelayed_ = false;
    QPointer<QWidget> splash_;
    bool grabbing_ = false;
};

} // namespace

void TestShell::splashIsPaintedBeforeTheMainWindow() {
    StartUpWatcher watcher;
    qApp->installEventFilter(&watcher);
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        qApp->removeEventFilter(&watcher);
        // Start-up takes it away within the main window's construction.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            QVERIFY(top->objectName() != QLatin1String("frmflash"));
        }
    }
    QCOMPARE(watcher.order.value(0), QStringLiteral("splash painted"));
    QVERIFY(watcher.order.contains(QStringLiteral("main window shown")));
    QVERIFY(!watcher.onScreen.isNull());

    // What reached the screen: the title's letters in the title's box and the five circles, the first dark.
    const QImage& image = watcher.onScreen;
    const QColor background = image.pixelColor(2, 2);
    int ink = 0;
    for (int y = watcher.title.top(); y <= watcher.title.bottom(); ++y) {
        for (int x = watcher.title.left(); x <= watcher.title.right(); ++x) {
            ink += image.pixelColor(x, y) != background ? 1 : 0;
        }
    }
    QVERIFY2(ink > 100, qPrintable(QString::number(ink)));
    QCOMPARE(image.pixelColor(watcher.circleRects.at(0).center()), QColor(0, 192, 0));
    for (int i = 1; i < RunningIndicator::circleCount; ++i) {
        QCOMPARE(image.pixelColor(watcher.circleRects.at(i).center()), QColor(0, 255, 0));
    }
}

void TestShell::projectWindowsComeAndGoWithTheProject() {
    MainWindow w;
    openSmallProject(w);
    w.player().setPosition(7);
    ToolBox* first = w.toolBox();
    QVERIFY(first);
    QVERIFY(w.mdiArea()->subWindowList().contains(w.toolBoxFrame()));
    QCOMPARE(w.toolBoxFrame()->objectName(), QStringLiteral("frmtool_frame"));
    QCOMPARE(w.designFrame()->objectName(), QStringLiteral("frmwork_frame"));
    QVERIFY(triggerAction(&w, QStringLiteral("mnucloseproject")));
    QVERIFY(!w.toolBox());
    QVERIFY(w.mdiArea()->subWindowList().isEmpty());
    QCOMPARE(w.player().position(), 7);
    QCoreApplication::processEvents();
    openSmallProject(w);
    QVERIFY(w.toolBox());
    QCOMPARE(w.mdiArea()->subWindowList().size(), 2);

    // Placed in twips, frame included: the tool box as tall as the surface and as wide as the surface's left.
    QCOMPARE(w.toolBoxFrame()->geometry(), QRect(0, 0, 253, 667));
}

void TestShell::dialogSeam() {
    dialogs::clearQueue();
    QCOMPARE(dialogs::projectFilters(), (QStringList{"Brightwave (*.led)", "Text (*.TXT)", "All(*.*)"}));
    dialogs::queueFileName(QStringLiteral("/tmp/a.led"));
    dialogs::queueCancel();
    QCOMPARE(dialogs::saveFileName(nullptr, dialogs::projectFilters(), 1, true), QStringLiteral("/tmp/a.led"));
    QCOMPARE(dialogs::lastRequest().kind, QStringLiteral("save"));
    QVERIFY(dialogs::lastRequest().confirmOverwrite);
    QCOMPARE(dialogs::openFileName(nullptr, dialogs::projectFilters(), 1), QString());
    QCOMPARE(dialogs::lastRequest().kind, QStringLiteral("open"));
    QCOMPARE(dialogs::lastRequest().filterIndex, 1);

    // A cancelled colour dialog gives no colour; the initial colour it was asked with is recorded.
    dialogs::queueCancel();
    QCOMPARE(dialogs::chooseColour(nullptr, 0x123456), std::nullopt);
    QCOMPARE(dialogs::lastRequest().kind, QStringLiteral("colour"));
    QCOMPARE(dialogs::lastRequest().initialColour, 0x123456);
    dialogs::queueColour(0x00FF00);
    QCOMPARE(dialogs::chooseColour(nullptr, 0), std::optional<std::int32_t>(0x00FF00));
    QVERIFY(!dialogs::hasQueuedAnswer());
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
