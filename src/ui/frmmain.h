#pragma once

#include "core/resumenext.h"
#include "ui/commondialog.h"
#include "ui/form.h"

#include <QString>
#include <memory>

class QAction;
class QMainWindow;
class QMdiArea;
class QMenu;
class QToolBar;

namespace xl {
class Application;
class Workbook;
class Worksheet;
} // namespace xl

// The main window: a frame with child windows (the design surface and the tool box), the menus and the
// toolbar. It routes every command and holds the project state that the other forms share.
class frmmain : public Form {
public:
    explicit frmmain(Forms& forms);
    ~frmmain() override;

    QMainWindow* mainWindow();
    QMdiArea* mdiArea();

    // Project state (shared with the other forms).
    QString duongdanfile_led;
    QString duongdanfile_kichban;
    bool dangluu = false;
    std::shared_ptr<xl::Application> xlApp;
    std::shared_ptr<xl::Workbook> Wb;
    std::shared_ptr<xl::Worksheet> ws;
    // The storage procedures record every failing statement here (they show nothing); a caller resets it
    // before its storage steps and reads firstError() after them. After KhoiTaoCell, Wb and ws are never
    // null: when the open failed they are stand-ins on which every call fails (and is recorded).
    ResumeNext storageErrors;

    // Controls that live with the main window for the whole run.
    CommonDialog cmlog1;

    // Menus, in menu order. Created with the window, which lives until the process ends.
    QMenu* mnufile = nullptr;
    QAction* mnunew = nullptr;
    QAction* mnuopen = nullptr;
    QAction* mnusave = nullptr;
    QAction* mnucloseproject = nullptr;
    QAction* mnug = nullptr;
    QAction* mnuexit = nullptr;
    QMenu* mnuview = nullptr;
    QAction* mnurefresh = nullptr;
    QAction* mnugriddisplay = nullptr;
    QMenu* mnuedit = nullptr;
    QAction* mnuoff = nullptr;
    QAction* mnucopyformat = nullptr;
    QAction* mnug3 = nullptr;
    QAction* mnuaddscrip = nullptr;
    QAction* mnudeletescrip = nullptr;
    QMenu* mnurun = nullptr;
    QAction* mnugo = nullptr;
    QAction* mnustop = nullptr;
    QAction* mnupause = nullptr;
    QAction* mnu4 = nullptr;
    QAction* mnuoption = nullptr;
    QAction* mnucheckcom = nullptr;
    QAction* mnudownload = nullptr;
    QMenu* mnuhelp = nullptr;
    QAction* mnuhuongdan = nullptr;

    QToolBar* Toolbar1 = nullptr;
    // Toolbar button by position, 1 to 5; its key is the action's data.
    QAction* Buttons(int position);

    // Handlers.
    void MDIForm_Load();
    void MDIForm_Unload();
    void Toolbar1_ButtonClick(const QString& key);

    void mnunew_Click();
    void mnuopen_Click();
    void mnusave_Click();
    void mnucloseproject_Click();
    void mnuexit_Click();
    void mnurefresh_Click();
    void mnugriddisplay_Click();
    void mnuoff_Click();
    void mnucopyformat_Click();
    void mnuaddscrip_Click();
    void mnudeletescrip_Click();
    void mnugo_Click();
    void mnustop_Click();
    void mnupause_Click();
    void mnuoption_Click();
    void mnucheckcom_Click();
    void mnudownload_Click();
    void mnuhuongdan_Click();

    // Menu availability.
    void chophepmenu();
    void khongchophepmenu();

    // Storage procedures: every storage step runs between KhoiTaoCell and KetThucLuu or KetThucMo.
    void KhoiTaoDuongDanFile(QString& duongdan);
    void KhoiTaoCell(QString& duongdan);
    void KetThucLuu(QString& duongdan);
    void KetThucMo(QString& duongdan);

protected:
    QWidget* createWindow() override;
    void Form_Load() override { MDIForm_Load(); }

private:
    QMdiArea* area_ = nullptr;
};
