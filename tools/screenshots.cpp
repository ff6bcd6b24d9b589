// Walks the application through every window and state a user meets and saves a screenshot of each, for a
// look at the layout and for the README. Run it through scripts/screenshots.sh, which gives it a virtual
// screen with a window manager: screenshots OUTDIR
#include "ui/msgbox.h"
#include "core/twips.h"
#include "ui/forms.h"
#include "ui/frmflash.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/designobject.h"
#include "ui/frmwork.h"
#include "ui/frmtool.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

namespace {

QString g_out;

// Lets the window system and the window manager catch up before a picture is taken.
void settle(int ms = 250) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
}

void shoot(const QString& name) {
    settle();
    const QString path = QDir(g_out).filePath(name + QStringLiteral(".png"));
    QApplication::primaryScreen()->grabWindow(0).save(path);
    std::printf("%s\n", qPrintable(path));
}

// Messages are shown as real message boxes, photographed, then answered with OK.
int photographMessage(const msgbox::Call& call, const QString& name) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(call.text);
    box.setWindowTitle(call.title);
    box.setIcon(call.icon() == msgbox::vbInformation ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(call.buttons() == msgbox::vbYesNo ? QMessageBox::Yes | QMessageBox::No
                                                             : QMessageBox::Ok);
    box.show();
    shoot(name);
    return call.buttons() == msgbox::vbYesNo ? msgbox::vbYes : msgbox::vbOK;
}

// Runs a modal window: photographs it after `delayMs`, then closes it unless it closes itself.
void photographModal(const std::function<void()>& open, const QString& name, int delayMs, bool close = true) {
    QTimer::singleShot(delayMs, [name, close] {
        shoot(name);
        if (close) {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        }
    });
    open();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brightwave"));
    if (argc < 2) {
        std::fprintf(stderr, "usage: screenshots OUTDIR\n");
        return 2;
    }
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    QTemporaryDir work;

    Forms forms;
    forms.endProcess = [](int) {};
    QString messageName = QStringLiteral("message");
    msgbox::ScopedHandler messages([&messageName](const msgbox::Call& call) {
        return photographMessage(call, messageName);
    });

    // The splash, on its own (at start it is up only while the main window loads).
    forms.frmflash->Show();
    forms.frmflash->window()->move(400, 250);
    forms.frmflash->Timer1_Timer();
    forms.frmflash->Timer1_Timer();
    shoot(QStringLiteral("01-splash"));
    forms.frmflash->Unload();

    QMainWindow* main = forms.frmmain->mainWindow();
    main->showMaximized();
    shoot(QStringLiteral("02-main-empty"));

    // The wizard, filled in, then OK.
    const QString project = work.filePath(QStringLiteral("shop.led"));
    QTimer::singleShot(300, [&] {
        forms.frmnew->Text1->setText(project);
        forms.frmnew->txttext->setText(QStringLiteral("SALE 50% HÔM NAY"));
        shoot(QStringLiteral("03-wizard"));
        forms.frmnew->Command1_Click();
    });
    forms.frmmain->mnunew->trigger();
    shoot(QStringLiteral("04-project"));

    // A cell selected, some cells switched off.
    frmwork& surface = *forms.frmwork;
    for (int i : {5, 6, 7}) {
        surface.lbobject_Click(i);
        forms.frmtool->Command3_Click();
        surface.lbobject_Click(i);
    }
    surface.lbobject_Click(0);
    shoot(QStringLiteral("05-cell-selected"));

    // Script entries, one shown.
    surface.lbobject_Click(0);
    forms.frmtool->Command2_Click();
    for (int i = 0; i < 4; ++i) {
        surface.lbobject_Click(i);
        forms.frmtool->Command3_Click();
        surface.lbobject_Click(i);
    }
    forms.frmtool->Command2_Click();
    shoot(QStringLiteral("06-script"));

    // Move mode with the grid shown: the cell follows the mouse.
    surface.lbobject_Click(12);
    surface.lbobject_DblClick(12);
    DesignObject* moving = surface.lbobject(12);
    surface.lbobject_MouseMove(12, 0, 0, 100, 100);
    surface.Form_MouseMove(0, 0, moving->Left() + 2500, moving->Top() + 1800);
    shoot(QStringLiteral("07-move-mode-grid"));
    forms.frmmain->mnurefresh->trigger();

    // Playback.
    forms.frmmain->mnugo->trigger();
    settle(550);
    shoot(QStringLiteral("08-playback"));
    forms.frmmain->mnustop->trigger();

    // Check COM, mid-scan, then its result.
    messageName = QStringLiteral("10-check-com-result");
    photographModal([&] { forms.frmmain->mnucheckcom->trigger(); }, QStringLiteral("09-check-com"), 1200, false);

    photographModal([&] { forms.frmmain->mnuoption->trigger(); }, QStringLiteral("11-option"), 400);

    messageName = QStringLiteral("12-message-help");
    forms.frmmain->mnuhuongdan->trigger();
    messageName = QStringLiteral("13-message-delete");
    forms.frmtool->List1->setCurrentRow(-1);
    forms.frmtool->Command6_Click();
    messageName = QStringLiteral("14-message-wizard");
    forms.frmnew->Show();
    forms.frmnew->Text1->clear();
    forms.frmnew->Command1_Click();
    forms.frmnew->Command2_Click();

    // The README's picture: a project with a cell selected.
    if (surface.chophepsua) {
        surface.Form_Click();
    }
    forms.frmtool->setListIndex(0);
    surface.lbobject_Click(9);
    shoot(QStringLiteral("readme"));
    return 0;
}
