// Walks the application through every window and state a user meets and saves a screenshot of each, for a
// look at the layout and for the README. Run it through scripts/screenshots.sh, which gives it a virtual
// screen with a window manager: screenshots OUTDIR [original|vi|en] (the language, the original texts unless given)
#include "core/language.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/fonts.h"
#include "ui/mainwindow.h"
#include "ui/msgbox.h"
#include "ui/newprojectwizard.h"
#include "ui/splashscreen.h"
#include "ui/toolbox.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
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
msgbox::Button photographMessage(const msgbox::Call& call, const QString& name) {
    QMessageBox box(QApplication::activeWindow());
    box.setText(call.text);
    box.setWindowTitle(call.title);
    box.setIcon(call.icon);
    box.setStandardButtons(call.buttons);
    box.show();
    shoot(name);
    return call.buttons.testFlag(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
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
        std::fprintf(stderr, "usage: screenshots OUTDIR [original|vi|en]\n");
        return 2;
    }
    QApplication::setFont(interfaceFont());
    language::install(argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("original"));
    g_out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_out);
    QTemporaryDir work;

    MainWindow window;
    window.endProcess = [](int) {};
    QString messageName = QStringLiteral("message");
    msgbox::ScopedHandler messages(
        [&messageName](const msgbox::Call& call) { return photographMessage(call, messageName); });
    const auto trigger = [&window](const char* name) {
        window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
    };
    const auto click = [](QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at); };
    const auto cell = [&window](int i) { return window.designSurface()->cellWidget(i); };
    const auto button = [&window](const char* name) {
        return window.toolBox()->findChild<QPushButton*>(QString::fromLatin1(name));
    };

    // The splash, on its own (at start it is up only while the main window is made).
    {
        SplashScreen splash;
        splash.show();
        splash.move(400, 250);
        splash.advance();
        splash.advance();
        shoot(QStringLiteral("01-splash"));
    }

    window.showMaximized();
    shoot(QStringLiteral("02-main-empty"));

    // The wizard, filled in, then OK.
    const QString project = work.filePath(QStringLiteral("shop.led"));
    QTimer::singleShot(300, [&] {
        NewProjectWizard* wizard = window.wizard();
        wizard->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(project);
        wizard->findChild<QLineEdit*>(QStringLiteral("txttext"))->setText(QStringLiteral("SALE 50% HÔM NAY"));
        shoot(QStringLiteral("03-wizard"));
        wizard->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    });
    trigger("mnunew");
    shoot(QStringLiteral("04-project"));

    // A cell selected, some cells switched off.
    for (int i : {5, 6, 7}) {
        click(cell(i));
        button("Command3")->click();
        click(cell(i));
    }
    click(cell(0));
    shoot(QStringLiteral("05-cell-selected"));

    // Script entries, one shown.
    click(cell(0));
    button("Command2")->click();
    for (int i = 0; i < 4; ++i) {
        click(cell(i));
        button("Command3")->click();
        click(cell(i));
    }
    button("Command2")->click();
    shoot(QStringLiteral("06-script"));

    // Move mode with the grid shown: the cell follows the mouse.
    click(cell(12));
    QTest::mouseMove(cell(12), QPoint(6, 6));
    QTest::mouseDClick(cell(12), Qt::LeftButton, {}, QPoint(6, 6));
    QTest::mouseMove(window.designSurface(), cell(12)->geometry().topLeft() + QPoint(170, 120));
    shoot(QStringLiteral("07-move-mode-grid"));
    trigger("mnurefresh");

    // Playback.
    trigger("mnugo");
    settle(550);
    shoot(QStringLiteral("08-playback"));
    trigger("mnustop");

    // Check COM, mid-scan, then its result.
    messageName = QStringLiteral("10-check-com-result");
    photographModal([&] { trigger("mnucheckcom"); }, QStringLiteral("09-check-com"), 1200, false);

    photographModal([&] { trigger("mnuoption"); }, QStringLiteral("11-option"), 400);

    messageName = QStringLiteral("12-message-help");
    trigger("mnuhuongdan");
    messageName = QStringLiteral("13-message-delete");
    window.project().selectEntry(-1);
    button("Command6")->click();
    messageName = QStringLiteral("14-message-wizard");
    QTimer::singleShot(300, [&] {
        NewProjectWizard* wizard = window.wizard();
        wizard->findChild<QLineEdit*>(QStringLiteral("Text1"))->clear();
        wizard->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        wizard->findChild<QPushButton*>(QStringLiteral("Command2"))->click();
    });
    trigger("mnunew");

    // The README's picture: a project with a cell selected.
    if (window.cellSelection().isEditing()) {
        click(window.designSurface(), QPoint(700, 600));
    }
    window.player().showEntry(0);
    click(cell(9));
    shoot(QStringLiteral("readme"));
    return 0;
}
