#include "ui/frmmain.h"

#include "device/serialsettings.h"
#include "ui/checkcomdialog.h"
#include "ui/forms.h"
#include "ui/frmflash.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/msgbox.h"
#include "ui/serialsettingsdialog.h"
#include "workbook/spreadsheet.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>

namespace {

// The frame window. Closing it ends the process, as Exit does.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(frmmain& form) : form_(form) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_.MDIForm_Unload();
    }

private:
    frmmain& form_;
};

// The frame's accelerators win over a focused editor's own keys (Ctrl+Z, Ctrl+A in a text box): a key that
// is one of the menus' shortcuts is not offered to the focused widget first.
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
        const QKeySequence pressed(key->keyCombination());
        for (QAction* action : actions_) {
            if (!action->shortcut().isEmpty() && action->shortcut().matches(pressed) == QKeySequence::ExactMatch) {
                event->ignore();
                return true;
            }
        }
        return false;
    }

private:
    QMainWindow* window_;
    QList<QAction*> actions_;
};

} // namespace

frmmain::frmmain(Forms& f) : Form(f) {}

frmmain::~frmmain() = default;

QMainWindow* frmmain::mainWindow() {
    return static_cast<QMainWindow*>(window());
}

QMdiArea* frmmain::mdiArea() {
    load();
    return area_;
}

QWidget* frmmain::createWindow() {
    auto* w = new MainWindow(*this);
    w->setObjectName(QStringLiteral("frmmain"));
    w->setWindowTitle(QStringLiteral("Brightwave Ver 1.0"));
    w->setWindowIcon(QIcon(QStringLiteral(":/icons/brightwave.png")));
    area_ = new QMdiArea(w);
    area_->setObjectName(QStringLiteral("MDIClient"));
    w->setCentralWidget(area_);

    QList<QAction*> shortcuts;
    auto item = [&](QMenu* menu, QAction*& action, const char* name, const QString& caption, const QKeySequence& key,
                    void (frmmain::*handler)()) {
        action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
            shortcuts << action;
        }
        if (handler) {
            QObject::connect(action, &QAction::triggered, w, [this, handler] { (this->*handler)(); });
        }
    };
    auto separator = [&](QMenu* menu, QAction*& action, const char* name) {
        action = menu->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
    };
    auto menu = [&](QMenu*& m, const char* name, const QString& caption) {
        m = w->menuBar()->addMenu(caption);
        m->setObjectName(QString::fromLatin1(name));
        m->menuAction()->setObjectName(QString::fromLatin1(name));
    };

    menu(mnufile, "mnufile", QStringLiteral("&File"));
    item(mnufile, mnunew, "mnunew", QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &frmmain::mnunew_Click);
    item(mnufile, mnuopen, "mnuopen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O),
         &frmmain::mnuopen_Click);
    item(mnufile, mnusave, "mnusave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S),
         &frmmain::mnusave_Click);
    item(mnufile, mnucloseproject, "mnucloseproject", QStringLiteral("&Close Project"), {},
         &frmmain::mnucloseproject_Click);
    separator(mnufile, mnug, "mnug");
    item(mnufile, mnuexit, "mnuexit", QStringLiteral("&Exit"), QKeySequence(Qt::CTRL | Qt::Key_Q),
         &frmmain::mnuexit_Click);

    menu(mnuview, "mnuview", QStringLiteral("&View"));
    item(mnuview, mnurefresh, "mnurefresh", QStringLiteral("Refresh"), QKeySequence(Qt::CTRL | Qt::Key_Z),
         &frmmain::mnurefresh_Click);
    item(mnuview, mnugriddisplay, "mnugriddisplay", QStringLiteral("Grid Display"), {}, nullptr);
    mnugriddisplay->setCheckable(true);
    // The check mark changes only in mnugriddisplay_Click: undo the item's own toggle first.
    QObject::connect(mnugriddisplay, &QAction::triggered, w, [this](bool checkedNow) {
        mnugriddisplay->setChecked(!checkedNow);
        mnugriddisplay_Click();
    });

    menu(mnuedit, "mnuedit", QStringLiteral("&Edit"));
    item(mnuedit, mnuoff, "mnuoff", QStringLiteral("Off"), QKeySequence(Qt::Key_F1), &frmmain::mnuoff_Click);
    item(mnuedit, mnucopyformat, "mnucopyformat", QStringLiteral("Copy Format"), QKeySequence(Qt::Key_F2),
         &frmmain::mnucopyformat_Click);
    separator(mnuedit, mnug3, "mnug3");
    item(mnuedit, mnuaddscrip, "mnuaddscrip", QStringLiteral("Add Scrip"), QKeySequence(Qt::CTRL | Qt::Key_A),
         &frmmain::mnuaddscrip_Click);
    item(mnuedit, mnudeletescrip, "mnudeletescrip", QStringLiteral("Delete Scrip"), {}, &frmmain::mnudeletescrip_Click);

    menu(mnurun, "mnurun", QStringLiteral("&Run"));
    item(mnurun, mnugo, "mnugo", QStringLiteral("&Go"), QKeySequence(Qt::CTRL | Qt::Key_F5), &frmmain::mnugo_Click);
    item(mnurun, mnustop, "mnustop", QStringLiteral("&Stop"), {}, &frmmain::mnustop_Click);
    item(mnurun, mnupause, "mnupause", QStringLiteral("&Pause"), QKeySequence(Qt::CTRL | Qt::Key_P),
         &frmmain::mnupause_Click);
    mnustop->setEnabled(false);
    mnupause->setEnabled(false);
    separator(mnurun, mnu4, "mnu4");
    item(mnurun, mnuoption, "mnuoption", QStringLiteral("&Option"), {}, &frmmain::mnuoption_Click);
    item(mnurun, mnucheckcom, "mnucheckcom", QStringLiteral("Check COM"), {}, &frmmain::mnucheckcom_Click);
    item(mnurun, mnudownload, "mnudownload", QStringLiteral("&Download Firmware"), QKeySequence(Qt::SHIFT | Qt::Key_F4),
         &frmmain::mnudownload_Click);

    menu(mnuhelp, "mnuhelp", QStringLiteral("&Help"));
    item(mnuhelp, mnuhuongdan, "mnuhuongdan", QStringLiteral("Huong dan su dung chuong trinh"), {},
         &frmmain::mnuhuongdan_Click);

    Toolbar1 = w->addToolBar(QStringLiteral("Toolbar1"));
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setIconSize(QSize(24, 24));
    struct ButtonDesign {
        const char* key;
        const char* tooltip;
        const char* icon;
    };
    static constexpr ButtonDesign buttons[] = {
        {"New", "New", ":/icons/new.png"},
        {"Open", "Open", ":/icons/open.png"},
        {"Save", "Save", ":/icons/save.png"},
        {"Download", "Download Firmware", ":/icons/download.png"},
        {"Check Com", "Check Com", ":/icons/checkcom.png"},
    };
    for (const ButtonDesign& b : buttons) {
        QAction* button = Toolbar1->addAction(QIcon(QString::fromLatin1(b.icon)), QString::fromLatin1(b.key));
        const QString key = QString::fromLatin1(b.key);
        button->setData(key);
        button->setToolTip(QString::fromLatin1(b.tooltip));
        button->setObjectName(QStringLiteral("Toolbar1_") + QString(key).remove(QLatin1Char(' ')));
        QObject::connect(button, &QAction::triggered, w, [this, key] { Toolbar1_ButtonClick(key); });
    }

    qApp->installEventFilter(new AcceleratorFilter(w, shortcuts));
    return w;
}

QAction* frmmain::Buttons(int position) {
    load();
    const QList<QAction*> actions = Toolbar1->actions();
    return position >= 1 && position <= actions.size() ? actions[position - 1] : nullptr;
}

void frmmain::MDIForm_Load() {
    forms.frmflash->Show();
    khongchophepmenu();
    forms.frmflash->Unload();
}

void frmmain::MDIForm_Unload() {
    forms.endProcess(0);
}

void frmmain::Toolbar1_ButtonClick(const QString& key) {
    if (key == QLatin1String("New")) {
        mnunew_Click();
    } else if (key == QLatin1String("Open")) {
        mnuopen_Click();
    } else if (key == QLatin1String("Save")) {
        mnusave_Click();
    } else if (key == QLatin1String("Download")) {
        mnudownload_Click();
    } else if (key == QLatin1String("Check Com")) {
        mnucheckcom_Click();
    }
}

void frmmain::mnunew_Click() {
    forms.frmnew->ShowModal();
}

void frmmain::mnuexit_Click() {
    MDIForm_Unload();
}

void frmmain::mnuoff_Click() {
    forms.frmtool->Command3_Click();
    mnuoff->setText(mnuoff->text() == QLatin1String("Off") ? QStringLiteral("On") : QStringLiteral("Off"));
}

void frmmain::mnucopyformat_Click() {
    forms.frmtool->Command1_Click();
    mnucopyformat->setText(mnucopyformat->text() == QLatin1String("Copy Format") ? QStringLiteral("Paste Format")
                                                                                 : QStringLiteral("Copy Format"));
}

void frmmain::mnuaddscrip_Click() {
    forms.frmtool->Command2_Click();
}
void frmmain::mnudeletescrip_Click() {
    forms.frmtool->Command6_Click();
}

void frmmain::mnugo_Click() {
    forms.frmtool->Command4_Click();
    mnustop->setEnabled(true);
    mnugo->setEnabled(false);
    mnupause->setEnabled(true);
}

void frmmain::mnustop_Click() {
    forms.frmtool->Command7_Click();
    mnustop->setEnabled(false);
    mnupause->setEnabled(false);
    mnugo->setEnabled(true);
}

void frmmain::mnupause_Click() {
    forms.frmtool->Command5_Click();
}

void frmmain::mnuoption_Click() {
    SerialSettingsDialog dialog(savedPortName(), mainWindow());
    if (dialog.exec() == QDialog::Accepted) {
        savePortName(dialog.chosenPort());
    }
}
void frmmain::mnucheckcom_Click() {
    CheckComDialog(savedPortName(), mainWindow()).exec();
}

void frmmain::mnudownload_Click() {}

void frmmain::mnuhuongdan_Click() {
    MsgBox(QStringLiteral("Chua co file huong dan"), msgbox::vbInformation);
}
