// The device link: the serial control over a real pseudo-terminal, Check COM and the Option window.
#include "core/runtimeerror.h"
#include "device/mscomm.h"
#include "msgboxrecorder.h"
#include "ptypair.h"
#include "ui/colours.h"
#include "ui/forms.h"
#include "ui/frmcheckcom.h"
#include "ui/frmmain.h"
#include "ui/frmoption.h"
#include "ui/shape.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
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

// Which circle a person sees red, from the rendered window; -1 unless exactly one is red and the rest light red.
int redCircle(QWidget* window) {
    const QImage image = window->grab().toImage();
    int red = -1;
    for (int i = 0; i < 5; ++i) {
        auto* shape = window->findChild<Shape*>(QStringLiteral("Shape1_%1").arg(i));
        if (!shape) {
            return -1;
        }
        const QColor seen = image.pixelColor(shape->geometry().center());
        if (seen == units::color(frmcheckcom::kRed)) {
            if (red >= 0) {
                return -1;
            }
            red = i;
        } else if (seen != units::color(frmcheckcom::kLightRed)) {
            return -1;
        }
    }
    return red;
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
    void init();
    void cleanup();

    void portNames_data();
    void portNames();
    void controlErrors();
    void answeringControllerThenSilentOne();
    void silentControllerAndAnimation();
    void unopenablePort_data();
    void unopenablePort();
    void unpluggedDuringScan();
    void closingEarly();
    void optionWindowKeepsPort();
    void optionSwitchesPort();

private:
    // Runs Check COM from the Run menu as the user does; `during` runs once the window is up.
    Scan runScan(PtyPair* line, const std::function<void(QDialog*)>& during = {});
    MSComm& port() { return *forms->frmmain->MSComm1; }
    void usePort(const QString& name) { port().setPortName(name); }

    std::unique_ptr<Forms> forms;
};

void TestDevice::init() {
    forms = std::make_unique<Forms>();
    forms->frmmain->load();
}

void TestDevice::cleanup() {
    forms.reset();
}

Scan TestDevice::runScan(PtyPair* line, const std::function<void(QDialog*)>& during) {
    Scan scan;
    MsgBoxRecorder recorder;
    recorder.onShow = [&](const msgbox::Call&) {
        scan.portOpenWhileShown = port().PortOpen();
        scan.lineHeldWhileShown = line && line->slaveOpen();
    };
    QTimer::singleShot(0, [&] {
        QPointer<QDialog> dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            return;
        }
        scan.caption = dialog->windowTitle();
        scan.label = dialog->findChild<QLabel*>(QStringLiteral("Label1"))->text();
        scan.interval = forms->frmcheckcom->Timer1->interval();
        scan.redCircles << redCircle(dialog);
        // Connected after the form's own handler, so this sees each tick's result.
        QObject::connect(forms->frmcheckcom->Timer1, &QTimer::timeout, dialog, [&scan, dialog] {
            ++scan.ticks;
            scan.redCircles << redCircle(dialog);
        });
        if (during) {
            during(dialog);
        }
    });
    forms->frmmain->mnucheckcom->trigger();
    scan.messages = recorder.calls;
    return scan;
}

void TestDevice::portNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("system");
#ifndef Q_OS_WIN
    QTest::newRow("COM1") << "COM1"
                          << "/dev/ttyS0";
    QTest::newRow("lower case, two digits") << "com12"
                                            << "/dev/ttyS11";
    QTest::newRow("path, with spaces") << " /dev/pts/7 "
                                       << "/dev/pts/7";
    QTest::newRow("device name") << "ttyUSB0"
                                 << "ttyUSB0";
    QTest::newRow("no COM0") << "COM0"
                             << "COM0";
#else
    QTest::newRow("COM1") << "COM1"
                          << "COM1";
#endif
}

void TestDevice::portNames() {
    QFETCH(QString, typed);
    QFETCH(QString, system);
    QCOMPARE(MSComm::systemPortName(typed), system);
    QCOMPARE(MSComm().PortName(), MSComm::systemPortName(QStringLiteral("COM1")));
}

void TestDevice::controlErrors() {
    MSComm control;
    try {
        control.setOutput(QString(QChar(254)));
        QFAIL("output on a closed port was accepted");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.code(), RuntimeError::Device);
    }

    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("ttyMissing"));
    control.setPortName(missing);
    try {
        control.setPortOpen(true);
        QFAIL("a missing port opened");
    } catch (const RuntimeError& e) {
        QCOMPARE(e.code(), RuntimeError::Device);
        QVERIFY2(e.description().contains(missing), qPrintable(e.description()));
    }
    QVERIFY(!control.PortOpen());

    // The control reports what the line brings while it is open.
    PtyPair line;
    QVERIFY(line.isValid());
    control.setPortName(line.portName());
    QByteArray arrived;
    connect(&control, &MSComm::received, this, [&](const QByteArray& bytes) { arrived += bytes; });
    control.setPortOpen(true);
    control.setPortOpen(true); // opening an open port keeps it as it is
    QVERIFY(control.PortOpen());
    line.send(QByteArray("\x01\x80", 2));
    QTRY_COMPARE(arrived, QByteArray("\x01\x80", 2));
    control.setPortOpen(false);
    QVERIFY(!line.slaveOpen());
}

void TestDevice::answeringControllerThenSilentOne() {
    PtyPair line;
    QVERIFY(line.isValid());
    line.answer = QByteArray("\x01", 1);
    usePort(line.portName());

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
    QCOMPARE(found.messages[0].icon(), int(msgbox::vbInformation));
    QCOMPARE(found.messages[0].buttons(), int(msgbox::vbOKOnly));
    QVERIFY(found.portOpenWhileShown);
    QVERIFY(found.lineHeldWhileShown);
    QVERIFY(!port().PortOpen());
    QVERIFY(!line.slaveOpen());
    QVERIFY(forms->frmcheckcom->ketnoi);

    // The controller falls silent; a late answer waits on the line while the port is closed.
    line.answer.clear();
    line.send(QByteArrayLiteral("late"));
    const Scan silent = runScan(&line);
    QCOMPARE(line.received, QByteArray("\xFE\xFE", 2));
    QCOMPARE(silent.messages.size(), 1);
    QCOMPARE(silent.messages[0].text, kNotFound);
    QVERIFY(silent.portOpenWhileShown);
    QVERIFY(!port().PortOpen());
    QVERIFY(!line.slaveOpen());
    QVERIFY(!forms->frmcheckcom->ketnoi);
}

void TestDevice::silentControllerAndAnimation() {
    PtyPair line;
    QVERIFY(line.isValid());
    usePort(line.portName());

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
    QCOMPARE(scan.messages[0].style, int(msgbox::vbInformation | msgbox::vbOKOnly));
    QVERIFY(scan.portOpenWhileShown);
    QVERIFY(!port().PortOpen());
    QVERIFY(!forms->frmcheckcom->isLoaded());
}

void TestDevice::unopenablePort_data() {
    QTest::addColumn<bool>("busy");
    QTest::newRow("missing") << false;
    QTest::newRow("held by another program") << true;
}

void TestDevice::unopenablePort() {
    QFETCH(bool, busy);
    PtyPair line;
    QVERIFY(line.isValid());
    QTemporaryDir dir;
    QSerialPort holder(line.portName());
    if (busy) {
        QVERIFY(holder.open(QIODevice::ReadWrite));
        usePort(line.portName());
    } else {
        usePort(dir.filePath(QStringLiteral("ttyMissing")));
    }

    const Scan scan = runScan(nullptr);
    QCOMPARE(scan.ticks, 15);
    QCOMPARE(scan.messages.size(), 1);
    QCOMPARE(scan.messages[0].text, kNotFound);
    QVERIFY(!scan.portOpenWhileShown);
    QVERIFY(!port().PortOpen());
    QVERIFY(line.received.isEmpty());
    QCOMPARE(holder.isOpen(), busy);
}

void TestDevice::unpluggedDuringScan() {
    PtyPair line;
    QVERIFY(line.isValid());
    usePort(line.portName());

    const Scan scan = runScan(&line, [&](QDialog*) { QTimer::singleShot(300, [&] { line.unplug(); }); });
    QCOMPARE(scan.ticks, 15);
    QCOMPARE(scan.messages.size(), 1);
    QCOMPARE(scan.messages[0].text, kNotFound);
    // The control let go of the failed line instead of holding it open.
    QVERIFY(!scan.portOpenWhileShown);
    QVERIFY(!port().PortOpen());
}

void TestDevice::closingEarly() {
    PtyPair line;
    QVERIFY(line.isValid());
    line.answer = QByteArray("\x01", 1);
    usePort(line.portName());
    MsgBoxRecorder outer;

    bool heldBeforeClose = false;
    const Scan scan = runScan(&line, [&](QDialog* dialog) {
        QTimer::singleShot(450, dialog, [&, dialog] {
            heldBeforeClose = port().PortOpen() && line.slaveOpen();
            dialog->close();
        });
    });
    QVERIFY(heldBeforeClose);
    QVERIFY(scan.ticks >= 1 && scan.ticks < 15);
    QVERIFY(scan.messages.isEmpty());
    QVERIFY(!port().PortOpen());
    QVERIFY(!line.slaveOpen());
    QVERIFY(!forms->frmcheckcom->isLoaded());
    // Nothing of the abandoned scan comes back later.
    QTest::qWait(3200);
    QCOMPARE(outer.count(), 0);
    QVERIFY(!port().PortOpen());
}

void TestDevice::optionWindowKeepsPort() {
    PtyPair line;
    QVERIFY(line.isValid());
    usePort(line.portName());

    ModalWatchdog watchdog;
    QStringList listed;
    bool checked = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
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
    forms->frmmain->mnuoption->trigger();
    QVERIFY(checked);
    QVERIFY(!forms->frmoption->isLoaded());
    QVERIFY(listed.contains(line.portName()));
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) {
#ifdef Q_OS_WIN
        QVERIFY2(listed.contains(info.portName()), qPrintable(info.portName()));
#else
        QVERIFY2(listed.contains(info.systemLocation()), qPrintable(info.systemLocation()));
#endif
    }
    QCOMPARE(port().PortName(), line.portName());

    const Scan scan = runScan(&line);
    QCOMPARE(line.received, QByteArray("\xFE", 1));
    QCOMPARE(scan.messages.size(), 1);
}

void TestDevice::optionSwitchesPort() {
    PtyPair first;
    PtyPair second;
    QVERIFY(first.isValid() && second.isValid());
    usePort(first.portName());
    ModalWatchdog watchdog;

    // Types a port into the list and leaves by OK or by the close box.
    auto choose = [&](const QString& typed, bool ok) {
        QTimer::singleShot(0, [&, typed, ok] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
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
        forms->frmmain->mnuoption->trigger();
        QVERIFY(!forms->frmoption->isLoaded());
    };

    choose(second.portName(), false);
    QCOMPARE(port().PortName(), first.portName());

    choose(second.portName(), true);
    QCOMPARE(port().PortName(), second.portName());
    second.answer = QByteArray("\x55", 1);
    const Scan scan = runScan(&second);
    QCOMPARE(second.received, QByteArray("\xFE", 1));
    QVERIFY(first.received.isEmpty());
    QCOMPARE(scan.messages.size(), 1);
    QCOMPARE(scan.messages[0].text, kFound);

    // The window opens on the port now in use.
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* dialog = QApplication::activeModalWidget();
        shown = dialog->findChild<QComboBox*>(QStringLiteral("Combo1"))->currentText();
        dialog->close();
    });
    forms->frmmain->mnuoption->trigger();
    QCOMPARE(shown, second.portName());
}

QTEST_MAIN(TestDevice)
#include "tst_device.moc"
