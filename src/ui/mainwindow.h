#pragma once

#include "history/edithistory.h"
#include "project/cellselection.h"
#include "project/formatclipboard.h"
#include "project/player.h"
#include "project/project.h"
#include "project/recoverystore.h"
#include "render/framestyle.h"

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "ui/newprojectwizard.h"

#include "ui/designsurface.h"
class QAction;
class QMdiArea;
class SignPlayer;

class QLabel;
class QMenu;
class QToolBar;
class QToolButton;
#include "ui/lightingcontroller.h"
#include "ui/toolbox.h"

// The main window: a frame with child windows (the design surface and the tool box), the menus and the
// toolbar. It owns the project, the selection beside it, its playback and the format clipboard, and every
// command: one QAction each, shared by the menu, the toolbar and the tool box's buttons.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Recovery copies go under recoveryRoot (the user's data folder unless told).
    explicit MainWindow(QWidget* parent = nullptr, const QString& recoveryRoot = RecoveryStore::defaultRoot());
    ~MainWindow() override;

    Project& project() { return project_; }
    CellSelection& cellSelection() { return selection_; }
    EditHistory& history() { return history_; }
    Player& player() { return player_; }
    // The player on the sign's screen, while Show on Sign shows it; null otherwise.
    SignPlayer* signPlayer() const { return signPlayer_.get(); }
    FormatClipboard& formatClipboard() { return clipboard_; }
    LightingController& lighting() { return lighting_; }
    QMdiArea* mdiArea() const { return area_; }
    // The project's windows, while a project is open; null otherwise.
    DesignSurface* designSurface() const { return surface_; }
    ToolBox* toolBox() const { return toolBox_; }
    QMdiSubWindow* designFrame() const { return surfaceFrame_; }
    QMdiSubWindow* toolBoxFrame() const { return toolBoxFrame_; }
    // The wizard while it keeps what was typed into it (from New until Exit or Close Project).
    NewProjectWizard* wizard() const { return wizard_; }

    // Opens the project whose project workbook is at path, as File > Open does once the file is chosen; a
    // file that is not a project gives one message and leaves the open project as it was.
    bool openProject(const QString& path);
    // "brightwave PATH" opens the project at PATH (asking first about unsaved changes of a restored project);
    // with no argument nothing is opened.
    void openFromArguments(const QStringList& arguments);
    // At start: offers each recovery copy left by a run that crashed or was killed. True when one was restored.
    bool offerRecovery();
    RecoveryStore& recoveryStore() { return recovery_; }
    // How long after the last change the recovery copy is written.
    static constexpr int kRecoveryDelayMs = 3000;

    // Ends the process; the application quits its event loop with the code. Tests record the call.
    std::function<void(int)> endProcess;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createActions();
    void createMenus();
    void createToolBar();
    // Sets every command's enabled state from whether a project is open and whether playback runs.
    void updateActions();

    void showProjectWindows();
    void closeProjectWindows();
    std::optional<NewProjectWizard::Field> createProject(const NewProjectRequest& request);

    // Why an open project is about to be dropped; the question names it.
    enum class Drop { Exit, Close, New, Open };
    // Asks, when the project has unsaved changes, whether to save them first: true to go on (saved, or
    // dropped on purpose), false to stop (cancelled, or the save failed and said why).
    bool mayDropProject(Drop why);
    void updateTitle();
    void writeRecoveryCopy();
    // Ends the run once the question about unsaved changes allows it.
    bool exitProcess();

    void newProject();
    void openFromDialog();
    bool saveProject();
    // True when the project was written as the new pair.
    bool saveProjectAs();
    void closeProject();
    render::FrameStyle surfaceLook() const;
    QString exportPathFor(const QString& extension) const;
    void exportPicture();
    void exportAnimation();
    void undo();
    void redo();
    // Shows the cell an undo or redo changed: selected in the tool box, in view on the surface.
    void showChangedCell(int index);
    // Asks before the script file that someone else changed since is written over (by what, which is named);
    // true to go on.
    bool mayWriteScriptOver(const QString& what);
    void updateHistoryActions();
    void refresh();
    void toggleGrid();
    void switchSelectedCell();
    void copyFormat();
    void addEntry();
    void deleteEntry();
    void go();
    void stop();
    void pause();
    void showOnSign();
    void stopShowing();
    void lightingOutput();
    void showLightingState();
    void serialSettings();
    void checkCom();
    void downloadFirmware();
    void userGuide();

    Project project_;
    CellSelection selection_{project_};
    EditHistory history_{project_, selection_};
    Player player_;
    FormatClipboard clipboard_;
    // After the project, which it reads, so that it ends first: its stream says goodbye to the receivers.
    LightingController lighting_;
    QLabel* lightingStatus_ = nullptr;
    RecoveryStore recovery_;
    std::unique_ptr<SignPlayer> signPlayer_;
    QTimer recoveryTimer_;
    // One message per project when its recovery copy cannot be written, not one every few seconds.
    bool recoveryFailureShown_ = false;

    QMdiArea* area_ = nullptr;
    QPointer<DesignSurface> surface_;
    QPointer<ToolBox> toolBox_;
    QPointer<QMdiSubWindow> surfaceFrame_;
    QPointer<QMdiSubWindow> toolBoxFrame_;
    QPointer<NewProjectWizard> wizard_;

    QMenu* fileMenu_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QMenu* runMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* saveAsAction_ = nullptr;
    QAction* closeProjectAction_ = nullptr;
    QAction* exportPictureAction_ = nullptr;
    QAction* exportAnimationAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    QAction* refreshAction_ = nullptr;
    QAction* gridAction_ = nullptr;
    QAction* offAction_ = nullptr;
    QAction* copyFormatAction_ = nullptr;
    QAction* addEntryAction_ = nullptr;
    QAction* deleteEntryAction_ = nullptr;
    QAction* goAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QAction* pauseAction_ = nullptr;
    QAction* showOnSignAction_ = nullptr;
    QAction* stopShowingAction_ = nullptr;
    QAction* lightingOutputAction_ = nullptr;
    QAction* startLightingAction_ = nullptr;
    QAction* stopLightingAction_ = nullptr;
    QAction* optionAction_ = nullptr;
    QAction* checkComAction_ = nullptr;
    QAction* downloadAction_ = nullptr;
    QAction* userGuideAction_ = nullptr;
    QToolBar* toolBar_ = nullptr;
    QToolButton* downloadButton_ = nullptr;
};
