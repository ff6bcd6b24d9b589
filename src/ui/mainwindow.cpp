#include "ui/mainwindow.h"

#include "output/signplayer.h"
#include "ui/showonsigndialog.h"

#include "core/numbers.h"
#include "core/twips.h"
#include "device/serialsettings.h"
#include "export/signexport.h"
#include "output/signplayer.h"
#include "project/exporttarget.h"
#include "project/projectfile.h"
#include "ui/cellwidget.h"
#include "ui/checkcomdialog.h"
#include "ui/designsurface.h"
#include "ui/dialogs.h"
#include "ui/fonts.h"
#include "ui/languagemenu.h"
#include "ui/lightingdialog.h"
#include "ui/msgbox.h"
#include "ui/serialsettingsdialog.h"
#include "ui/showonsigndialog.h"
#include "ui/splashscreen.h"
#include "ui/toolbox.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QProgressDialog>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include <algorithm>

namespace {

// Where a project places its windows, in twips: the tool box at the left, the surface beside it.
constexpr double kSurfaceLeft = 3800;
constexpr double kSurfaceWidth = 11500;
constexpr double kWindowHeight = 10000;
constexpr double kToolBoxHeight = 9210;

// True for a text box the user can type into (every text field of the main window is a line edit): there
// Ctrl+A selects the text, as in every other program.
bool isEditableText(const QWidget* widget) {
    const auto* line = qobject_cast<const QLineEdit*>(widget);
    return line && !line->isReadOnly();
}

// The frame's accelerators win over a focused editor's own keys (Ctrl+Z in a text box): a key that is one of
// the menus' shortcuts is not offered to the focused widget first. Select All is the exception: in an editable
// text field Ctrl+A selects its text; everywhere else it is Add Scrip.
class AcceleratorFilter : public QObject {
public:
    AcceleratorFilter(QMainWindow* window, QList<QAction*> actions)
        : QObject(window), window_(window), actions_(std::move(actions)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget->window() != window_) {
            return false;
        }
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::SelectAll) && isEditableText(widget)) {
            return false;
        }
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : actions_) {
            for (const QKeySequence& shortcut : action->shortcuts()) {
                if (shortcut.matches(pressed) == QKeySequence::ExactMatch) {
                    event->ignore();
                    return true;
                }
            }
        }
        return false;
    }

private:
    QMainWindow* window_;
    QList<QAction*> actions_;
};

// Long file work shows a sign of life: the busy cursor at once, and a progress window once the work has lasted
// half a second, which keeps the windows painted while it runs. Both go when this goes.
class BusyWork {
public:
    static constexpr int kShowAfterMs = 500;

    BusyWork(QWidget* window, const QString& label) : dialog_(label, QString(), 0, 1, window) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        dialog_.setObjectName(QStringLiteral("busyProgress"));
        dialog_.setWindowTitle(QCoreApplication::applicationName());
        dialog_.setCancelButton(nullptr);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(kShowAfterMs);
        dialog_.setAutoReset(false);
        dialog_.setAutoClose(false);
        clock_.start();
    }
    ~BusyWork() {
        dialog_.hide();
        QApplication::restoreOverrideCursor();
    }
    BusyWork(const BusyWork&) = delete;
    BusyWork& operator=(const BusyWork&) = delete;

    ProjectFile::Progress progress() {
        return [this](int done, int total) {
            if (dialog_.maximum() != total) {
                dialog_.setMaximum(total);
            }
            if (done != dialog_.value()) {
                dialog_.setValue(done);
            }
            // The dialog decides on its own only when the value moves; a long wait at one value counts too.
            if (!dialog_.isVisible() && done < total && clock_.elapsed() >= kShowAfterMs) {
                dialog_.show();
            }
            if (dialog_.isVisible()) {
                QCoreApplication::processEvents();
            }
        };
    }

private:
    QProgressDialog dialog_;
    QElapsedTimer clock_;
};

// An export is not written over the project's own files; the dialog says so before it offers to replace them.
dialogs::NameCheck exportTargetCheck(const Project& project) {
    return [&project](const QString& fileName) { return exportTargetRefusal(project, fileName); };
}

// The files named as the question names them: "a.led", or "a.led" and "a.crp".
QString namedFiles(const QStringList& paths) {
    QStringList quoted;
    for (const QString& path : paths) {
        quoted << QStringLiteral("\"%1\"").arg(QDir::toNativeSeparators(path));
    }
    return quoted.join(MainWindow::tr(" and "));
}

void inform(const QString& text) {
    msgbox::show(text, msgbox::OkOnly | msgbox::Information, MainWindow::tr("Info"));
}

// A child window of the frame around the widget, sized to the widget's designed client area.
QMdiSubWindow* addChild(QMdiArea* area, QWidget* widget, Qt::WindowFlags flags) {
    QMdiSubWindow* frame = area->addSubWindow(widget);
    frame->setAttribute(Qt::WA_DeleteOnClose, false);
    frame->setObjectName(widget->objectName() + QStringLiteral("_frame"));
    frame->setWindowFlags(flags);
    // The frame starts around the window's designed client area; left alone it shrinks to a title bar.
    frame->resize(widget->size().grownBy(frame->contentsMargins()));
    return frame;
}

} // namespace

MainWindow::MainWindow(QWidget* parent, const QString& recoveryRoot)
    : QMainWindow(parent), endProcess([](int code) { QCoreApplication::exit(code); }), player_(project_),
      lighting_(project_), recovery_(recoveryRoot) {
    // The application sets the font before it makes the window; changed under a window that exists, it would
    // be laid out again in the new font.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::font() != interfaceFont()) {
        QApplication::setFont(interfaceFont());
    }
    // On screen, painted, while the window below is built; gone before the window is shown.
    const auto splash = std::make_unique<SplashScreen>();
    splash->showPainted();

    setObjectName(QStringLiteral("frmmain"));
    setWindowTitle(tr("Brightwave Ver 1.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/brightwave.png")));
    area_ = new QMdiArea(this);
    area_->setObjectName(QStringLiteral("MDIClient"));
    setCentralWidget(area_);
    createActions();
    createMenus();
    createToolBar();
    connect(&player_, &Player::playingChanged, this, &MainWindow::updateActions);
    lightingStatus_ = new QLabel(this);
    lightingStatus_->setObjectName(QStringLiteral("lightingStatus"));
    statusBar()->addPermanentWidget(lightingStatus_, 1);
    statusBar()->setVisible(false);
    connect(&lighting_, &LightingController::runningChanged, this, &MainWindow::updateActions);
    connect(&lighting_, &LightingController::runningChanged, this, &MainWindow::showLightingState);
    connect(&lighting_, &LightingController::problemChanged, this, &MainWindow::showLightingState);
    connect(&project_, &Project::opened, this, [this] {
        showProjectWindows();
        updateActions();
    });
    connect(&project_, &Project::closed, this, [this] {
        // The sign and the letters show the project: they go with it.
        signPlayer_.reset();
        lighting_.stop();
        closeProjectWindows();
        if (wizard_) {
            wizard_->deleteLater();
            wizard_.clear();
        }
        updateActions();
    });
    connect(&project_, &Project::opened, this, &MainWindow::updateTitle);
    connect(&project_, &Project::closed, this, &MainWindow::updateTitle);
    connect(&project_, &Project::modifiedChanged, this, &QWidget::setWindowModified);

    recoveryTimer_.setSingleShot(true);
    recoveryTimer_.setInterval(kRecoveryDelayMs);
    connect(&recoveryTimer_, &QTimer::timeout, this, &MainWindow::writeRecoveryCopy);
    connect(&project_, &Project::edited, this, [this] {
        if (project_.isModified()) {
            recoveryTimer_.start();
        }
    });
    // Saved, or dropped (the question allowed it), or a new project: the copy has nothing left to keep.
    connect(&project_, &Project::modifiedChanged, this, [this](bool modified) {
        if (!modified) {
            recoveryTimer_.stop();
            recovery_.discard();
        }
    });
    connect(&project_, &Project::opened, this, [this] { recoveryFailureShown_ = false; });
    updateActions();
    updateTitle();
}

MainWindow::~MainWindow() {
    // The child windows refer to the project, which goes with this object.
    delete wizard_.data();
    delete surfaceFrame_.data();
    delete toolBoxFrame_.data();
}

void MainWindow::createActions() {
    QList<QAction*> shortcuts;
    auto action = [&](QAction*& member, const char* name, const QString& caption, const QKeySequence& key,
                      void (MainWindow::*handler)()) {
        member = new QAction(caption, this);
        member->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            member->setShortcut(key);
            member->setShortcutContext(Qt::WindowShortcut);
            shortcuts << member;
        }
        if (handler) {
            connect(member, &QAction::triggered, this, handler);
        }
    };
    action(newAction_, "mnunew", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &MainWindow::newProject);
    action(openAction_, "mnuopen", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &MainWindow::openFromDialog);
    action(saveAction_, "mnusave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), nullptr);
    connect(saveAction_, &QAction::triggered, this, [this] { saveProject(); });
    action(saveAsAction_, "mnusaveas", tr("Save &As..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), nullptr);
    connect(saveAsAction_, &QAction::triggered, this, [this] { saveProjectAs(); });
    action(closeProjectAction_, "mnucloseproject", tr("&Close Project"), {}, &MainWindow::closeProject);
    action(exportPictureAction_, "mnuexportpicture", tr("Export &Picture..."), {}, &MainWindow::exportPicture);
    action(exportAnimationAction_, "mnuexportanimation", tr("Export Ani&mation..."), {}, &MainWindow::exportAnimation);
    action(exitAction_, "mnuexit", tr("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q), nullptr);
    connect(exitAction_, &QAction::triggered, this, &MainWindow::exitProcess);
    // Ctrl+Z has long been Refresh: Undo takes Alt+Backspace, and Redo both keys other programs give it.
    action(undoAction_, "mnuundo", tr("Undo"), QKeySequence(Qt::ALT | Qt::Key_Backspace), &MainWindow::undo);
    action(redoAction_, "mnuredo", tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), &MainWindow::redo);
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    connect(&history_, &EditHistory::changed, this, &MainWindow::updateHistoryActions);
    connect(&history_, &EditHistory::cellShown, this, &MainWindow::showChangedCell);
    connect(&selection_, &CellSelection::movingChanged, this, &MainWindow::updateHistoryActions);
    history_.writeScript = [this] {
        std::optional<BusyWork> busy(std::in_place, this, tr("Dang ghi file kich ban..."));
        const FileResult written = ProjectFile::writeScript(project_, busy->progress());
        busy.reset();
        if (!written.ok()) {
            inform(written.error);
        }
        return written.ok();
    };
    action(refreshAction_, "mnurefresh", tr("Refresh"), QKeySequence(Qt::CTRL | Qt::Key_Z), &MainWindow::refresh);
    action(gridAction_, "mnugriddisplay", tr("Grid Display"), {}, nullptr);
    gridAction_->setCheckable(true);
    // The check mark changes only in toggleGrid: undo the item's own toggle first.
    connect(gridAction_, &QAction::triggered, this, [this](bool checkedNow) {
        gridAction_->setChecked(!checkedNow);
        toggleGrid();
    });
    action(offAction_, "mnuoff", tr("Off"), QKeySequence(Qt::Key_F1), &MainWindow::switchSelectedCell);
    action(copyFormatAction_, "mnucopyformat", tr("Copy Format"), QKeySequence(Qt::Key_F2), &MainWindow::copyFormat);
    // Each names what it does next, as the model tells: switch the edited cell off or on, copy or paste a format.
    connect(&selection_, &CellSelection::switchChanged, offAction_,
            [this](bool showsOn) { offAction_->setText(showsOn ? tr("Off") : tr("On")); });
    connect(&clipboard_, &FormatClipboard::holdingChanged, copyFormatAction_,
            [this](bool holding) { copyFormatAction_->setText(holding ? tr("Paste Format") : tr("Copy Format")); });
    action(addEntryAction_, "mnuaddscrip", tr("Add Scrip"), QKeySequence(Qt::CTRL | Qt::Key_A), &MainWindow::addEntry);
    action(deleteEntryAction_, "mnudeletescrip", tr("Delete Scrip"), {}, &MainWindow::deleteEntry);
    action(goAction_, "mnugo", tr("&Go"), QKeySequence(Qt::CTRL | Qt::Key_F5), &MainWindow::go);
    action(stopAction_, "mnustop", tr("&Stop"), {}, &MainWindow::stop);
    action(pauseAction_, "mnupause", tr("&Pause"), QKeySequence(Qt::CTRL | Qt::Key_P), &MainWindow::pause);
    action(showOnSignAction_, "mnushowonsign", tr("Show on Sig&n..."), {}, &MainWindow::showOnSign);
    action(stopShowingAction_, "mnustopshowing", tr("Stop Sho&wing"), {}, &MainWindow::stopShowing);
    action(lightingOutputAction_, "mnulightingoutput", tr("&Lighting Output..."), {}, &MainWindow::lightingOutput);
    action(startLightingAction_, "mnustartlighting", tr("St&art Lighting"), {}, nullptr);
    connect(startLightingAction_, &QAction::triggered, &lighting_, &LightingController::start);
    action(stopLightingAction_, "mnustoplighting", tr("Stop L&ighting"), {}, nullptr);
    connect(stopLightingAction_, &QAction::triggered, &lighting_, &LightingController::stop);
    action(optionAction_, "mnuoption", tr("&Option"), {}, &MainWindow::serialSettings);
    action(checkComAction_, "mnucheckcom", tr("Check COM"), {}, &MainWindow::checkCom);
    action(downloadAction_, "mnudownload", tr("&Download Firmware"), QKeySequence(Qt::SHIFT | Qt::Key_F4),
           &MainWindow::downloadFirmware);
    action(userGuideAction_, "mnuhuongdan", tr("Huong dan su dung chuong trinh"), {}, &MainWindow::userGuide);
    qApp->installEventFilter(new AcceleratorFilter(this, shortcuts));
}

void MainWindow::createMenus() {
    auto menu = [this](QMenu*& member, const char* name, const QString& caption) {
        member = menuBar()->addMenu(caption);
        member->setObjectName(QString::fromLatin1(name));
        member->menuAction()->setObjectName(QString::fromLatin1(name));
    };
    auto separator = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(QString::fromLatin1(name)); };
    menu(fileMenu_, "mnufile", tr("&File"));
    fileMenu_->addActions({newAction_, openAction_, saveAction_, saveAsAction_, closeProjectAction_,
                           exportPictureAction_, exportAnimationAction_});
    separator(fileMenu_, "mnug");
    fileMenu_->addAction(exitAction_);
    menu(viewMenu_, "mnuview", tr("&View"));
    viewMenu_->addActions({refreshAction_, gridAction_});
    menu(editMenu_, "mnuedit", tr("&Edit"));
    editMenu_->addActions({undoAction_, redoAction_});
    separator(editMenu_, "mnuundoseparator");
    editMenu_->addActions({offAction_, copyFormatAction_});
    separator(editMenu_, "mnug3");
    editMenu_->addActions({addEntryAction_, deleteEntryAction_});
    menu(runMenu_, "mnurun", tr("&Run"));
    runMenu_->addActions({goAction_, stopAction_, pauseAction_});
    separator(runMenu_, "mnusignseparator");
    runMenu_->addActions({showOnSignAction_, stopShowingAction_});
    separator(runMenu_, "mnulightingseparator");
    runMenu_->addActions({lightingOutputAction_, startLightingAction_, stopLightingAction_});
    separator(runMenu_, "mnu4");
    runMenu_->addActions({optionAction_, checkComAction_, downloadAction_});
    menu(helpMenu_, "mnuhelp", tr("&Help"));
    helpMenu_->addAction(userGuideAction_);
    addLanguageMenu(helpMenu_);
}

void MainWindow::createToolBar() {
    toolBar_ = addToolBar(tr("Toolbar1"));
    toolBar_->setObjectName(QStringLiteral("Toolbar1"));
    toolBar_->setMovable(false);
    toolBar_->setIconSize(QSize(24, 24));
    struct Button {
        QAction* action;
        const char* name;
        QString toolTip;
        const char* icon;
    };
    const Button buttons[] = {
        {newAction_, "Toolbar1_New", tr("New"), ":/icons/new.png"},
        {openAction_, "Toolbar1_Open", tr("Open"), ":/icons/open.png"},
        {saveAction_, "Toolbar1_Save", tr("Save"), ":/icons/save.png"},
        {downloadAction_, "Toolbar1_Download", tr("Download Firmware"), ":/icons/download.png"},
        {checkComAction_, "Toolbar1_CheckCom", tr("Check Com"), ":/icons/checkcom.png"},
    };
    for (const Button& b : buttons) {
        b.action->setIcon(QIcon(QString::fromLatin1(b.icon)));
        b.action->setIconVisibleInMenu(false);
        b.action->setToolTip(b.toolTip);
        toolBar_->addAction(b.action);
        toolBar_->widgetForAction(b.action)->setObjectName(QString::fromLatin1(b.name));
    }
    downloadButton_ = qobject_cast<QToolButton*>(toolBar_->widgetForAction(downloadAction_));
}

void MainWindow::updateActions() {
    const bool open = project_.isOpen();
    const bool playing = player_.isPlaying();
    for (QAction* a : {saveAction_, saveAsAction_, closeProjectAction_, exportPictureAction_, exportAnimationAction_,
                       gridAction_, offAction_, copyFormatAction_, addEntryAction_, deleteEntryAction_}) {
        a->setEnabled(open);
    }
    showOnSignAction_->setEnabled(open);
    stopShowingAction_->setEnabled(signPlayer_ != nullptr);
    goAction_->setEnabled(!playing);
    lightingOutputAction_->setEnabled(open);
    startLightingAction_->setEnabled(open && !lighting_.isRunning());
    stopLightingAction_->setEnabled(lighting_.isRunning());
    stopAction_->setEnabled(playing);
    pauseAction_->setEnabled(playing);
    // The menu's Download Firmware is always there; the toolbar's button only with a project.
    downloadButton_->setEnabled(open);
    updateHistoryActions();
}

// Each names the step it takes back or makes again. Playback changes which cells are lit at every tick, and a
// moving cell is not yet a step: during either, neither is offered.
void MainWindow::updateHistoryActions() {
    const bool free = project_.isOpen() && !player_.isPlaying() && !selection_.isMoving();
    undoAction_->setEnabled(free && history_.canUndo());
    redoAction_->setEnabled(free && history_.canRedo());
    undoAction_->setText(history_.canUndo() ? tr("Undo %1").arg(history_.undoText()) : tr("Undo"));
    // A menu shows one key of an item by itself: both of Redo's are named.
    QStringList keys;
    for (const QKeySequence& key : redoAction_->shortcuts()) {
        keys << key.toString(QKeySequence::NativeText);
    }
    redoAction_->setText((history_.canRedo() ? tr("Redo %1").arg(history_.redoText()) : tr("Redo")) + u'\t' +
                         keys.join(QStringLiteral(", ")));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!exitProcess()) {
        event->ignore();
        return;
    }
    event->accept();
}

bool MainWindow::exitProcess() {
    if (!mayDropProject(Drop::Exit)) {
        return false;
    }
    recoveryTimer_.stop();
    recovery_.discard();
    endProcess(0);
    return true;
}

void MainWindow::updateTitle() {
    if (!project_.isOpen()) {
        setWindowTitle(tr("Brightwave Ver 1.0"));
        setWindowModified(false);
        return;
    }
    setWindowTitle(tr("Brightwave Ver 1.0 - %1[*]").arg(QFileInfo(project_.projectPath()).fileName()));
    setWindowModified(project_.isModified());
}

bool MainWindow::mayDropProject(Drop why) {
    if (!project_.isOpen() || !project_.isModified()) {
        return true;
    }
    const QString name = QFileInfo(project_.projectPath()).fileName();
    QString text;
    switch (why) {
    case Drop::Exit:
        text = tr("Du an \"%1\" co thay doi chua luu. Ban co muon luu truoc khi thoat chuong trinh?");
        break;
    case Drop::Close:
        text = tr("Du an \"%1\" co thay doi chua luu. Ban co muon luu truoc khi dong du an?");
        break;
    case Drop::New:
        text = tr("Du an \"%1\" co thay doi chua luu. Ban co muon luu truoc khi tao du an moi?");
        break;
    case Drop::Open:
        text = tr("Du an \"%1\" co thay doi chua luu. Ban co muon luu truoc khi mo du an khac?");
        break;
    }
    switch (msgbox::show(text.arg(name), msgbox::SaveDiscardCancel | msgbox::Question, tr("Info"))) {
    case msgbox::Save:
        return saveProject();
    case msgbox::Discard:
        return true;
    default:
        return false;
    }
}

void MainWindow::writeRecoveryCopy() {
    if (!project_.isOpen() || !project_.isModified()) {
        return;
    }
    const QString why = recovery_.write(project_);
    if (!why.isEmpty() && !recoveryFailureShown_) {
        recoveryFailureShown_ = true;
        inform(tr("Khong ghi duoc ban sao phuc hoi cua du an \"%1\"; hay luu du an thuong xuyen.\n%2")
                   .arg(QFileInfo(project_.projectPath()).fileName(), why));
    }
}

bool MainWindow::offerRecovery() {
    bool restored = false;
    for (const RecoveryStore::Found& found : recovery_.findLeftCopies()) {
        // One project is open at a time: the other copies wait for the next start.
        if (restored) {
            recovery_.release(found);
            continue;
        }
        if (!found.contents) {
            inform(tr("Khong doc duoc ban sao phuc hoi \"%1\"; ban sao duoc giu nguyen va se khong hoi lai.\n%2")
                       .arg(QDir::toNativeSeparators(found.folder), found.error));
            recovery_.markReported(found);
            continue;
        }
        QString text = tr("Du an \"%1\" co thay doi chua luu tu lan chay truoc (ban sao luc %2). Ban co muon "
                          "khoi phuc lai cac thay doi nay khong?\n\nRestore: mo du an voi cac thay doi, chua "
                          "luu.\nDiscard: xoa ban sao.\nLater: hoi lai lan chay sau.")
                           .arg(QDir::toNativeSeparators(found.projectPath), found.written);
        QStringList changed;
        if (found.contents->projectFile.changedOnDisk(found.projectPath)) {
            changed << found.projectPath;
        }
        if (found.contents->scriptFile.changedOnDisk(found.scriptPath)) {
            changed << found.scriptPath;
        }
        if (!changed.isEmpty()) {
            text += u'\n' + (changed.size() == 1 ? tr("\nThe file %1 was changed after this copy was made (by another "
                                                      "program or window). Restore keeps that change in the file; "
                                                      "Save asks before it writes over it.")
                                                 : tr("\nThe files %1 were changed after this copy was made (by "
                                                      "another program or window). Restore keeps those changes in "
                                                      "the files; Save asks before it writes over them."))
                                .arg(namedFiles(changed));
        }
        switch (msgbox::show(text, msgbox::RestoreDiscardCancel | msgbox::Question, tr("Info"))) {
        case msgbox::Restore:
            project_.open(found.projectPath, found.scriptPath, *found.contents);
            recovery_.adopt(found);
            // Unsaved until Save writes the project's own files, whatever is undone.
            project_.setModified(true);
            history_.forgetSavedState();
            restored = true;
            break;
        case msgbox::Discard: {
            // A folder that cannot be written keeps the copy: said, so that it is not taken for gone.
            const QString why = recovery_.remove(found);
            if (!why.isEmpty()) {
                inform(tr("Khong xoa duoc ban sao phuc hoi \"%1\": %2\nBan sao van con do va se duoc hoi lai o lan "
                          "chay sau.")
                           .arg(QDir::toNativeSeparators(found.folder), why));
            }
            break;
        }
        default:
            recovery_.release(found);
            break;
        }
    }
    return restored;
}

// --- Project windows ----------------------------------------------------------------------------------------

void MainWindow::showProjectWindows() {
    if (!surface_) {
        surface_ = new DesignSurface(project_, selection_);
        // The window keeps its size; cells beyond its edges (a long string's last rows, a cell moved or
        // sized past them) are reached by scrolling.
        auto* scroller = new QScrollArea;
        scroller->setObjectName(QStringLiteral("frmwork_scroll"));
        scroller->setWindowTitle(surface_->windowTitle());
        scroller->setFrameShape(QFrame::NoFrame);
        scroller->setWidgetResizable(true);
        scroller->setWidget(surface_);
        scroller->resize(units::px(kSurfaceWidth), units::px(kWindowHeight));
        // No close button: the surface goes with Close Project, never on its own with the project's cells.
        surfaceFrame_ =
            addChild(area_, scroller,
                     Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
        surfaceFrame_->setObjectName(QStringLiteral("frmwork_frame"));
        connect(surface_, &DesignSurface::gridToggleRequested, this, &MainWindow::toggleGrid);
    }
    surfaceFrame_->show();
    surfaceFrame_->raise();
    surface_->show();
    surfaceFrame_->setGeometry(units::rect(kSurfaceLeft, 0, kSurfaceWidth, kWindowHeight));

    if (!toolBox_) {
        toolBox_ = new ToolBox(
            project_, selection_, player_, clipboard_, history_,
            {offAction_, copyFormatAction_, goAction_, stopAction_, pauseAction_, addEntryAction_, deleteEntryAction_});
        // A fixed tool window: no close, minimise or maximise button.
        toolBoxFrame_ = addChild(area_, toolBox_, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // The window's outer width is the surface's left edge, so the two meet without overlapping; the frames
        // give up what the window's border takes from the design width.
        const QMargins m = toolBoxFrame_->contentsMargins();
        toolBox_->fitFrames(units::px(kSurfaceLeft) - m.left() - m.right());
        toolBoxFrame_->resize(units::px(kSurfaceLeft), units::px(kToolBoxHeight) + m.top() + m.bottom());
    }
    toolBoxFrame_->show();
    toolBoxFrame_->raise();
    toolBox_->show();
    toolBoxFrame_->setGeometry(0, 0, toolBoxFrame_->width(), units::px(kWindowHeight));
}

void MainWindow::closeProjectWindows() {
    for (QMdiSubWindow* frame : {surfaceFrame_.data(), toolBoxFrame_.data()}) {
        if (frame) {
            frame->hide();
            area_->removeSubWindow(frame);
            // Deleted later: the command may run inside one of the window's own handlers.
            frame->widget()->deleteLater();
            frame->deleteLater();
        }
    }
    surface_.clear();
    toolBox_.clear();
    surfaceFrame_.clear();
    toolBoxFrame_.clear();
}

// --- File ---------------------------------------------------------------------------------------------------

void MainWindow::newProject() {
    if (!mayDropProject(Drop::New)) {
        return;
    }
    if (!wizard_) {
        wizard_ =
            new NewProjectWizard([this](const NewProjectRequest& request) { return createProject(request); }, this);
    }
    wizard_->setModal(true);
    wizard_->exec();
    if (wizard_ && wizard_->wasLeft()) {
        wizard_->deleteLater();
        wizard_.clear();
    }
}

std::optional<NewProjectWizard::Field> MainWindow::createProject(const NewProjectRequest& request) {
    // Row tops are 16-bit: a pitch too large for the rows the string needs is refused before anything changes.
    const int n = static_cast<int>(request.characters.size());
    if (!project_.fitsRows(n)) {
        inform(tr("Chuoi qua dai cho o co chieu cao %1: cac dong vuot qua be mat thiet ke. Vui long nhap chuoi ngan "
                  "hon!")
                   .arg(numbers::numberText(project_.cell(0).height)));
        return NewProjectWizard::Field::Text;
    }
    const FileResult made = ProjectFile::createEmptyPair(request.projectPath, request.scriptPath);
    if (!made.ok()) {
        inform(made.error);
        return NewProjectWizard::Field::Path;
    }
    project_.create(request.projectPath, request.scriptPath, request.characters);
    const FileResult written = ProjectFile::writeNewProject(project_);
    ProjectFile::rememberFiles(project_);
    if (!written.ok()) {
        inform(written.error);
    }
    return std::nullopt;
}

bool MainWindow::openProject(const QString& path) {
    std::optional<BusyWork> busy(std::in_place, this, tr("Dang mo du an..."));
    const ReadResult read = ProjectFile::read(path, busy->progress());
    if (!read.contents) {
        busy.reset();
        inform(read.error);
        return false;
    }
    // Showing a long script list takes its time too.
    project_.open(path, ProjectFile::scriptPathFor(path), *read.contents);
    return true;
}

void MainWindow::openFromArguments(const QStringList& arguments) {
    if (arguments.size() < 2 || arguments.at(1).isEmpty() || !mayDropProject(Drop::Open)) {
        return;
    }
    openProject(QFileInfo(arguments.at(1)).absoluteFilePath());
}

void MainWindow::openFromDialog() {
    if (!mayDropProject(Drop::Open)) {
        return;
    }
    const QString path = dialogs::openFileName(this, dialogs::projectFilters(), 1);
    if (!path.isEmpty()) {
        openProject(path);
    }
}

bool MainWindow::saveProject() {
    // Another window or program wrote the files since this project read them: writing over them unasked would
    // lose that work.
    const QStringList changed = ProjectFile::changedOnDisk(project_);
    if (!changed.isEmpty()) {
        const QString text =
            changed.size() == 1
                ? tr("The file %1 was changed by another program or window since this project was opened or last "
                     "saved. Saving writes over that change.\n\nOverwrite: save this project over it.\nSave As: "
                     "save this project as new files and keep that one.\nCancel: do not save.")
                : tr("The files %1 were changed by another program or window since this project was opened or last "
                     "saved. Saving writes over those changes.\n\nOverwrite: save this project over them.\nSave "
                     "As: save this project as new files and keep those.\nCancel: do not save.");
        switch (msgbox::show(text.arg(namedFiles(changed)), msgbox::OverwriteSaveAsCancel | msgbox::Exclamation,
                             tr("Info"))) {
        case msgbox::Overwrite:
            break;
        case msgbox::SaveAs:
            return saveProjectAs();
        default:
            return false;
        }
    }
    std::optional<BusyWork> busy(std::in_place, this, tr("Dang luu du an..."));
    const FileResult saved = ProjectFile::save(project_, busy->progress());
    busy.reset();
    if (!saved.ok()) {
        // One workbook may have been written before the other failed: no state of the history is known to be the
        // one in the files any more, so undoing cannot clear the mark.
        if (project_.isModified()) {
            history_.forgetSavedState();
        }
        inform(saved.error);
        return false;
    }
    project_.setModified(false);
    history_.markSaved();
    // Saved as the list is walked: its last entry ends up selected, the design on the surface as it was.
    if (!project_.entries().isEmpty()) {
        project_.selectEntry(static_cast<int>(project_.entries().size()) - 1);
    }
    return true;
}

bool MainWindow::saveProjectAs() {
    QString path = dialogs::saveFileName(this, dialogs::projectFilters(), 1, false);
    if (path.isEmpty()) {
        return false;
    }
    path = QFileInfo(path).absoluteFilePath();
    // As the wizard does for a typed name: without an extension the name is a project file's.
    if (QFileInfo(path).suffix().isEmpty() && !QFileInfo(path).isDir()) {
        path += QStringLiteral(".led");
    }
    if (path == project_.projectPath()) {
        return saveProject();
    }
    const QString scriptPath = ProjectFile::scriptPathFor(path);
    if (scriptPath == path) {
        inform(tr("File du an \"%1\" trung voi file kich ban cua no. Vui long chon ten file khac, vi du duoi .led!")
                   .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    for (const QString& file : {path, scriptPath}) {
        if (QFileInfo(file).isFile() && file != project_.projectPath() && file != project_.scriptPath()) {
            const int answer = msgbox::show(tr("File \"%1\" da ton tai. Ban co muon ghi de len file nay khong?")
                                                .arg(QDir::toNativeSeparators(file)),
                                            msgbox::YesNo | msgbox::Exclamation, tr("Info"));
            if (answer != msgbox::Yes) {
                return false;
            }
        }
    }
    const FileResult saved = ProjectFile::saveCopy(project_, path);
    if (!saved.ok()) {
        inform(saved.error);
        return false;
    }
    project_.setPaths(path, scriptPath);
    ProjectFile::rememberFiles(project_);
    project_.setModified(false);
    history_.markSaved();
    updateTitle();
    return true;
}

void MainWindow::closeProject() {
    if (mayDropProject(Drop::Close)) {
        project_.close();
    }
}

// An export shows what the surface shows: its colours, and the cells' frames while Grid Display is on.
render::FrameStyle MainWindow::surfaceLook() const {
    return render::FrameStyle::surface(surface_ ? surface_->palette() : palette(),
                                       gridAction_->isChecked() ? project_.cellCount() : 0);
}

// Where an export is offered first: beside the project, under its name.
QString MainWindow::exportPathFor(const QString& extension) const {
    const QFileInfo project(project_.projectPath());
    return project.dir().filePath(project.completeBaseName() + QLatin1Char('.') + extension);
}

void MainWindow::exportPicture() {
    if (!project_.isOpen()) {
        return;
    }
    const dialogs::SaveChoice choice =
        dialogs::saveFileChoice(this, {tr("PNG picture, 1x (*.png)"), tr("PNG picture, 2x (*.png)")}, 1,
                                exportPathFor(QStringLiteral("png")), exportTargetCheck(project_));
    if (choice.fileName.isEmpty()) {
        return;
    }
    const int scale = choice.filterIndex == 2 ? 2 : 1;
    const SignExport::Outcome outcome = SignExport::writePicture(project_, surfaceLook(), scale, choice.fileName);
    if (!outcome.written) {
        inform(outcome.error);
    }
}

void MainWindow::exportAnimation() {
    if (!project_.isOpen()) {
        return;
    }
    const dialogs::SaveChoice choice = dialogs::saveFileChoice(
        this, {tr("GIF animation (*.gif)")}, 1, exportPathFor(QStringLiteral("gif")), exportTargetCheck(project_));
    if (choice.fileName.isEmpty()) {
        return;
    }
    // The window stays responsive: the dialog handles events between frames, and its Cancel drops the file.
    QProgressDialog progress(tr("Exporting the animation..."), tr("Cancel"), 0,
                             std::max<int>(1, static_cast<int>(project_.entries().size())), this);
    progress.setObjectName(QStringLiteral("exportprogress"));
    progress.setWindowTitle(tr("Export Animation"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setMinimumWidth(360); // room for the title
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QElapsedTimer sinceShown;
    sinceShown.start();
    const SignExport::Outcome outcome =
        SignExport::writeAnimation(project_, surfaceLook(), choice.fileName, [&](int done, int total) {
            // Events every 20 ms or so keep the window live without slowing the frames.
            if (done == total || sinceShown.elapsed() >= 20) {
                sinceShown.restart();
                progress.setValue(done);
                QCoreApplication::processEvents();
            }
            return !progress.wasCanceled();
        });
    progress.close();
    if (!outcome.written && !outcome.cancelled) {
        inform(outcome.error);
    }
}

// --- View and Edit ------------------------------------------------------------------------------------------

void MainWindow::toggleGrid() {
    const bool framed = gridAction_->isChecked();
    gridAction_->setChecked(!framed);
    if (surface_) {
        surface_->frameCells(project_.cellCount(), !framed);
    }
}

void MainWindow::undo() {
    if (!undoAction_->isEnabled() || (history_.undoWritesScript() && !mayWriteScriptOver(undoAction_->text()))) {
        return;
    }
    history_.undo();
}

void MainWindow::redo() {
    if (!redoAction_->isEnabled() ||
        (history_.redoWritesScript() && !mayWriteScriptOver(redoAction_->text().section(u'\t', 0, 0)))) {
        return;
    }
    history_.redo();
}

void MainWindow::showChangedCell(int index) {
    if (!surface_) {
        return;
    }
    surface_->selectCell(index);
    if (auto* scroller = qobject_cast<QScrollArea*>(surfaceFrame_->widget())) {
        scroller->ensureWidgetVisible(surface_->cellWidget(index));
    }
}

bool MainWindow::mayWriteScriptOver(const QString& what) {
    if (!ProjectFile::changedOnDisk(project_).contains(project_.scriptPath())) {
        return true;
    }
    const int answer = msgbox::show(
        tr("The file \"%1\" was changed by another program or window since this project was opened or last "
           "saved. %2 writes this project's script over that change. Go on anyway?")
            .arg(QDir::toNativeSeparators(project_.scriptPath()), what),
        msgbox::YesNo | msgbox::Exclamation, tr("Info"));
    return answer == msgbox::Yes;
}

void MainWindow::refresh() {
    // With no project there is no surface to refresh.
    if (!surface_) {
        return;
    }
    selection_.returnSelectedCell();
    surface_->toggleMove();
}

void MainWindow::switchSelectedCell() {
    history_.editCell(EditHistory::CellEdit::Switch, selection_.selectedCell(),
                      [this] { selection_.switchSelectedCell(); });
}

// A copy reads what the tool box's panel shows, so the tool box does the work.
void MainWindow::copyFormat() {
    if (toolBox_) {
        toolBox_->copyOrPasteFormat();
    }
}

void MainWindow::addEntry() {
    if (project_.isOpen()) {
        player_.showEntry(history_.addEntry());
    }
}

void MainWindow::deleteEntry() {
    const int index = project_.selectedEntry();
    if (index < 0) {
        inform(tr("Ban chua chon muc de xoa!"));
        return;
    }
    // Delete writes the script file at once: a script someone else changed since is not written over unasked.
    if (ProjectFile::changedOnDisk(project_).contains(project_.scriptPath())) {
        const int answer = msgbox::show(
            tr("The file \"%1\" was changed by another program or window since this project was opened or last "
               "saved. Deleting the line writes this project's script over that change. Delete the line anyway?")
                .arg(QDir::toNativeSeparators(project_.scriptPath())),
            msgbox::YesNo | msgbox::Exclamation, tr("Info"));
        if (answer != msgbox::Yes) {
            return;
        }
    }
    std::optional<BusyWork> busy(std::in_place, this, tr("Dang ghi file kich ban..."));
    const FileResult deleted = history_.deleteEntry(index, busy->progress());
    busy.reset();
    if (!deleted.ok()) {
        inform(deleted.error);
    }
}

// --- Run and Help -------------------------------------------------------------------------------------------

void MainWindow::go() {
    player_.go();
}

void MainWindow::stop() {
    player_.stop();
}

void MainWindow::pause() {
    player_.pause();
}

void MainWindow::showOnSign() {
    if (!project_.isOpen()) {
        return;
    }
    QSettings settings(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    ShowOnSignDialog dialog(SignPlacement::load(settings), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    const SignPlacement placement = dialog.placement();
    placement.save(settings);
    signPlayer_.reset();
    auto player = std::make_unique<SignPlayer>(project_, placement);
    if (!player->start()) {
        inform(player->problem());
        updateActions();
        return;
    }
    // Esc in the player: ended from the event loop, not from inside the window's own key handler.
    connect(player.get(), &SignPlayer::escapePressed, this, &MainWindow::stopShowing, Qt::QueuedConnection);
    signPlayer_ = std::move(player);
    updateActions();
}

void MainWindow::stopShowing() {
    signPlayer_.reset();
    updateActions();
}

void MainWindow::lightingOutput() {
    LightingDialog dialog(project_, lighting_.settings(), this);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    history_.setPatch(dialog.patch());
    lighting_.setSettings(dialog.settings());
    showLightingState();
}

// While lighting runs, the status bar says where the frames go, or once why they do not.
void MainWindow::showLightingState() {
    statusBar()->setVisible(lighting_.isRunning());
    if (!lighting_.isRunning()) {
        lightingStatus_->clear();
    } else if (!lighting_.problem().isEmpty()) {
        lightingStatus_->setText(tr("Lighting: %1").arg(lighting_.problem()));
    } else {
        lightingStatus_->setText(tr("Lighting: frames go to %1").arg(lighting_.settings().url()));
    }
}

void MainWindow::serialSettings() {
    SerialSettingsDialog dialog(savedPortName(), this);
    if (dialog.exec() == QDialog::Accepted) {
        savePortName(dialog.chosenPort());
    }
}

void MainWindow::checkCom() {
    CheckComDialog(savedPortName(), this).exec();
}

void MainWindow::downloadFirmware() {}

void MainWindow::userGuide() {
    msgbox::show(tr("Chua co file huong dan"), msgbox::Information);
}
