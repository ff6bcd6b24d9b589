// Check COM and the Option window as the user meets them, from the Run menu, over a real pseudo-terminal.
#include "device/seriallink.h"
#include "device/serialsettings.h"
#include "msgboxrecorder.h"
#include "ptypair.h"
#include "ui/mainwindow.h"
#include "ui/runningindicator.h"
#include "uitest.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace {

const QString kFound = QStringLiteral("Da tim thay thiet bi ket noi!");
const QString kNotFound = QStringLiteral("Khong tim thay thiet bi ket noi!\nXin kiem tra lai cap ket noi, "
                                         "hoac nguon dien cung cap cho thiet bi.");
const QString kDialoutAdvice = QStringLiteral("Hay them tai khoan nay vao nhom dialout (sudo usermod -aG dialout "
                                              "$USER), roi dang xuat va dang nhap lai.");
// The kernel refuses to open this file for writing even to root, as it refuses a serial port outside the
// user's groups: the open fails with "Permission denied" whoever runs the tests.
const QString kRefusedPort = QStringLiteral("/proc/sys/kernel/osrelease");

const QColor kRed(255, 0, 0);
const QColor kLightRed(255, 128, 128);

// Which circle a person sees red, from the rendered window; -1 unless exactly one is red and the rest light red.
int redCircle(QWidget* window) {
    auto* circles = window->findChild<RunningIndicator*>(QStringLiteral("Shape1"));
    if (!circles) {
        return -1;
    }
    const QImage image = window->grab().toImage();
    int red = -1;
    for (int i = 0; i < RunningIndicator::circleCount; ++i) {
        const QColor seen = image.pixelColor(circles->mapTo(window, circles->circleRect(i).center()));
        if (seen == kRed) {
            if (red >= 0) {
                return -1;
            }
            red = i;
        } else if (seen != kLightRed) {
            return -1;
        }
    }
    return red;
}

QWidget* shownWindow(const QString& objectName) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == objectName && w->isVisible()) {
            return w;
        }
    }
    return nullptr;
}

// Closes a modal window that a failed check left up, so that the failure ends the test instead of hanging it.
class ModalWatchdog {
public:
    ModalWatchdog() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modal->close();
            }
        });
        timer_.start(10000);
    }

private:
    QTimer timer_;
};

struct Scan {
    QList<msgbox::Call> messages;
    bool portOpenWhileShown = false;
    bool lineHeldWhileShown = false;
    bool windowUpWhileShown = true;
    bool windowLeftUp = true;
    int ticks = 0;
    int interval = 0;
    // The red circle before the first tick, then after every tick.
    QList<int> redCircles;
    QString caption;
    QString label;
};

} // namespace

class TestDevice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void answeringControllerThenSilentOne();
    void silentControllerAndAnimation();
    void unopenablePort_data();
    void unopenablePort();
    void unpluggedDuringScan();
    void closingEarly();
    void optionWindowKeepsPort();
    void optionSwitchesPort();
    void optionTakesTypedPortAndKeepsIt();

private:
    // Runs Check COM from the Run menu as the user does; `during` runs once the window is up.
    Scan runScan(PtyPair* line, const std::function<void(QDialog*)>& during = {});
    // Opens Option from the Run menu; `inside` runs with the window up and must close it.
    void runOption(const std::function<void(QDialog*)>& inside);
    void startRun();

    QTemporaryDir settingsDir_;
    std::unique_ptr<MainWindow> window_;
};

void TestDevice::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
}

void TestDevice::init() {
    savePortName(QString());
    startRun();
}

void TestDevice::cleanup() {
    window_.reset();
}

void TestDevice::startRun() {
    window_.reset();
    window_ = std::make_unique<MainWindow>();
}

Scan TestDevice::runScan(PtyPair* line, const std::function<void(QDialog*)>& during) {
    Scan scan;
    QPointer<QDialog> dialog;
    MsgBoxRecorder recorder;
    recorder.onShow = [&](const msgbox::Call&) {
        const SerialLink* link = dialog ? dialog->findChild<SerialLink*>() : nullptr;
        scan.portOpenWhileShown = link && link->isOpen();
        scan.lineHeldWhileShown = line && line->slaveOpen();
        scan.windowUpWhileShown = dialog && dialog->isVisible();
    };
    QTimer::singleShot(0, [&] {
        dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        scan.caption = dialog->windowTitle();
        scan.label = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        auto* timer = dialog->findChild<QTimer*>(QStringLiteral("Timer1"));
        scan.interval = timer->interval();
        scan.redCircles << redCircle(dialog);
        // Connected after the window's own handler, so this sees each tick's result.
        QObject::connect(timer, &QTimer::timeout, dialog, [&scan, window = dialog.data()] {
            ++scan.ticks;
            scan.redCircles << redCircle(window);
        });
        if (during) {
            during(dialog);
        }
    });
    triggerAction(window_.get(), QStringLiteral("mnucheckcom"));
    scan.messages = recorder.calls;
    scan.windowLeftUp = shownWindow(QStringLiteral("frmcheckcom")) != nullptr;
    return scan;
}

void TestDevice::runOption(const std::function<void(QDialog*)>& inside) {
    ModalWatchdog watchdog;
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QCOMPARE(dialog->objectName(), QStringLiteral("frmoption"));
        ran = true;
        inside(dialog);
    });
    triggerAction(window_.get(), QStringLiteral("mnuoption"));
    QVERIFY(ran);
    QVERIFY(!shownWindow(QStringLiteral("frmoption")));
}

void TestDevice::answeringControllerThenSilentOne() {
    PtyPair line;
    QVERIFY(line.isValid());
    line.answer = QByteArray("\x01", 1);
    savePortName(line.portName());

    const Scan found = runScan(&line);
    QCOMPARE(line.received, QByteArray("\xFE", 1));
    QVERIFY(line.settingsAtFirstByte);
    const termios& t = *line.settingsAtFirstByte;
    QCOMPARE(cfgetospeed(&t), speed_t(B9600));
    QCOMPARE(cfgetispeed(&t), speed_t(B9600));
    QCOMPARE(t.c_cflag & CSIZE, tcflag_t(CS8));
    QCOMPARE(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), tcflag_t(0));
    QCOMPARE(t.c_iflag & (IXON | IXOFF), tcflag_t(0));
    QCOMPARE(found.messages.size(), 1);
    QCOMPARE(found.messages[0].text, kFound);
    QCOMPARE(found.messages[0].title, QStringLiteral("Info"));
    QCOMPARE(found.messages[0].icon, QMessageBox::Information);
    QCOMPARE(found.messages[0].buttons, msgbox::Buttons(QMessageBox::Ok));
    QVERIFY(found.portOpenWhileShown);
    QVERIFY(found.lineHeldWhileShown);
    QVERIFY(!found.windowUpWhileShown);
    QVERIFY(!found.windowLeftUp);
    QVERIFY(!line.slaveOpen());

    // The controller falls silent; a late answer waits on the line while the port is closed.
    line.answer.clear();
    line.send(QByteArrayLiteral("late"));
    const Scan silent = runScan(&line);
    QCOMPARE(line.received, QByteArray("\xFE\xFE", 2));
    QCOMPARE(silent.messages.size(), 1);
    QCOMPARE(silent.messages[0].text, kNotFound);
    QVERIFY(silent.portOpenWhileShown);
    QVERIFY(!line.slaveOpen());
}

void TestDevice::silentControllerAndAnimation() {
    PtyPair line;
    QVERIFY(line.isValid());
    savePortName(line.portName());

    const Scan scan = runScan(&line);
    QCOMPARE(scan.caption, QStringLiteral("Check COM"));
    QCOMPARE(scan.label, QStringLiteral("Đang kiểm tra kết nối với thiết bị"));
    QCOMPARE(scan.interval, 200);
    QCOMPARE(scan.ticks, 15);
    const QList<int> expected{0, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4};
    QCOMPARE(scan.redCircles, expected);
    QCOMPARE(line.received, QByteArray("\xFE", 1));
    QCOMPARE(scan.messages.size(), 1);
    QCOMPARE(scan.messages[0].text, kNotFound);
    QCOMPARE(scan.messages[0].title, QStringLiteral("Info"));
    QCOMPARE(scan.messages[0].icon, QMessageBox::Information);
    QCOMPARE(scan.messages[0].buttons, msgbox::Buttons(QMessageBox::Ok));
    QVERIFY(scan.portOpenWhileShown);
    QVERIFY(!line.slaveOpen());
    QVERIFY(!scan.windowLeftUp);
}

void TestDevice::unopenablePort_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing"
                             << "No such file or directory";
    QTest::newRow("held by another program") << "busy"
                                             << "cong dang duoc mot chuong trinh khac su dung";
    QTest::newRow("not the user's to open") << "refused" << QStringLiteral("Permission denied\n") + kDialoutAdvice;
}

void TestDevice::unopenablePort() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    PtyPair line;
    QVERIFY(line.isValid());
    QTemporaryDir dir;
    QSerialPort holder(line.portName());
    QString port;
    if (kind == QLatin1String("missing")) {
        port = dir.filePath(QStringLiteral("ttyMissing"));
    } else if (kind == QLatin1String("busy")) {
        QVERIFY(holder.open(QIODevice::ReadWrite));
        port = line.portName();
    } else {
        if (!QFile::exists(kRefusedPort)) {
            QSKIP("no file here that the kernel refuses to everyone");
        }
        port = kRefusedPort;
    }
    savePortName(port);

    const Scan scan = runScan(nullptr);
    QCOMPARE(scan.ticks, 15);
    QCOMPARE(scan.messages.size(), 1);
    // The not-found message, then the port and why it did not open, each on its own line.
    QCOMPARE(scan.messages[0].text, kNotFound + QStringLiteral("\nKhong mo duoc cong %1: %2").arg(port, reason));
    QCOMPARE(scan.messages[0].icon, QMessageBox::Information);
    QCOMPARE(scan.messages[0].buttons, msgbox::Buttons(QMessageBox::Ok));
    QVERIFY(!scan.portOpenWhileShown);
    QVERIFY(line.received.isEmpty());
    QCOMPARE(holder.isOpen(), kind == QLatin1String("busy"));
}

// The device goes away in the middle of a check: that check already says so, not only the next one (which finds
// no port to open).
void TestDevice::unpluggedDuringScan() {
    PtyPair line;
    QVERIFY(line.isValid());
    const QString port = line.portName();
    savePortName(port);

    const Scan scan = runScan(&line, [&](QDialog*) { QTimer::singleShot(300, [&] { line.unplug(); }); });
    QCOMPARE(scan.ticks, 15);
    QCOMPARE(scan.messages.size(), 1);
    QCOMPARE(scan.messages[0].text,
             kNotFound + QStringLiteral("\nThiet bi o cong %1 da bi ngat trong luc kiem tra.").arg(port));
    // The link let go of the failed line instead of holding it open.
    QVERIFY(!scan.portOpenWhileShown);
}

void TestDevice::closingEarly() {
    PtyPair line;
    QVERIFY(line.isValid());
    line.answer = QByteArray("\x01", 1);
    savePortName(line.portName());
    MsgBoxRecorder outer;

    bool heldBeforeClose = false;
    const Scan scan = runScan(&line, [&](QDialog* dialog) {
        QTimer::singleShot(450, dialog, [&, dialog] {
            heldBeforeClose = line.slaveOpen();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    });
    QVERIFY(heldBeforeClose);
    QVERIFY(scan.ticks >= 1 && scan.ticks < 15);
    QVERIFY(scan.messages.isEmpty());
    QVERIFY(!line.slaveOpen());
    QVERIFY(!scan.windowLeftUp);
    // Nothing of the abandoned scan comes back later.
    QTest::qWait(3200);
    QCOMPARE(outer.count(), 0);
    QVERIFY(!line.slaveOpen());
}

void TestDevice::optionWindowKeepsPort() {
    PtyPair line;
    QVERIFY(line.isValid());
    savePortName(line.portName());

    QStringList listed;
    bool checked = false;
    runOption([&](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Option"));
        auto* tabs = dialog->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(tabs);
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Setup COM Port"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Tab 1"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Tab 2"));
        QCOMPARE(tabs->currentIndex(), 0);
        auto* frame = dialog->findChild<QGroupBox*>(QStringLiteral("Frame1"));
        QVERIFY(frame);
        QCOMPARE(frame->title(), QStringLiteral("Chọn cổng COM"));
        QVERIFY(tabs->widget(0)->isAncestorOf(frame));
        QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
        QCOMPARE(tabs->currentIndex(), 2);
        QVERIFY(tabs->currentWidget()->findChildren<QWidget*>().isEmpty());
        QVERIFY(tabs->widget(1)->findChildren<QWidget*>().isEmpty());

        auto* combo = frame->findChild<QComboBox*>(QStringLiteral("Combo1"));
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        for (int i = 0; i < combo->count(); ++i) {
            listed << combo->itemText(i);
        }
        QCOMPARE(combo->currentText(), line.portName());
        checked = true;
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    });
    QVERIFY(checked);
    QVERIFY(listed.contains(line.portName()));
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        QVERIFY2(listed.contains(info.portName()), qPrintable(info.portName()));
#else
        QVERIFY2(listed.contains(info.systemLocation()), qPrintable(info.systemLocation()));
#endif
    }
    QCOMPARE(savedPortName(), line.portName());

    const Scan scan = runScan(&line);
    QCOMPARE(line.received, QByteArray("\xFE", 1));
    QCOMPARE(scan.messages.size(), 1);
}

void TestDevice::optionSwitchesPort() {
    PtyPair first;
    PtyPair second;
    QVERIFY(first.isValid() && second.isValid());
    savePortName(first.portName());

    // Types a port into the list and leaves by OK or by the close box.
    auto choose = [&](const QString& typed, bool ok) {
        runOption([&](QDialog* dialog) {
            auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"));
            QVERIFY(combo);
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), typed);
            if (ok) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
            } else {
                dialog->close();
            }
        });
    };

    choose(second.portName(), false);
    QCOMPARE(savedPortName(), first.portName());

    choose(second.portName(), true);
    QCOMPARE(savedPortName(), second.portName());
    second.answer = QByteArray("\x55", 1);
    const Scan scan = runScan(&second);
    QCOMPARE(second.received, QByteArray("\xFE", 1));
    QVERIFY(first.received.isEmpty());
    QCOMPARE(scan.messages.size(), 1);
    QCOMPARE(scan.messages[0].text, kFound);

    // The window opens on the port now in use.
    QString shown;
    runOption([&](QDialog* dialog) {
        shown = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
        dialog->close();
    });
    QCOMPARE(shown, second.portName());
}

void TestDevice::optionTakesTypedPortAndKeepsIt() {
    PtyPair line;
    QVERIFY(line.isValid());
    line.answer = QByteArray("\x01", 1);

    // The user opens Option, types the port straight away and presses Enter.
    QString focused;
    runOption([&](QDialog* dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        focused =
            focus->objectName().isEmpty() && focus->parent() ? focus->parent()->objectName() : focus->objectName();
        QTest::keyClicks(focus, line.portName());
        QTest::keyClick(focus, Qt::Key_Return);
    });
    QCOMPARE(focused, QStringLiteral("Combo1"));

    // The next run of the tool opens Option on that port and probes it.
    startRun();
    QString shown;
    runOption([&](QDialog* dialog) {
        shown = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QCOMPARE(shown, line.portName());
    const Scan scan = runScan(&line);
    QCOMPARE(line.received, QByteArray("\xFE", 1));
    QCOMPARE(scan.messages.size(), 1);
    QCOMPARE(scan.messages[0].text, kFound);
}

QTEST_MAIN(TestDevice)
#include "tst_device.moc"
