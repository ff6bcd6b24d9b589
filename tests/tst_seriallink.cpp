// The serial link, the controller probe and the saved port, over a real pseudo-terminal and without widgets.
#include "device/controllerprobe.h"
#include "device/seriallink.h"
#include "device/serialsettings.h"
#include "ptypair.h"

#include <QFile>
#include <QSerialPort>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The kernel refuses to open this file for writing even to root, as it refuses a serial port outside the
// user's groups: the open fails with "Permission denied" whoever runs the tests.
const QString kRefusedPort = QStringLiteral("/proc/sys/kernel/osrelease");

} // namespace

class TestSerialLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void portNames_data();
    void portNames();
    void linkErrors();
    void openFailures_data();
    void openFailures();
    void probeScan();
    void savedPort();

private:
    QTemporaryDir settingsDir_;
};

void TestSerialLink::initTestCase() {
    QVERIFY(settingsDir_.isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
}

void TestSerialLink::portNames_data() {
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

void TestSerialLink::portNames() {
    QFETCH(QString, typed);
    QFETCH(QString, system);
    QCOMPARE(SerialLink::systemPortName(typed), system);
    QCOMPARE(SerialLink(typed).portName(), system);
}

void TestSerialLink::linkErrors() {
    PtyPair line;
    QVERIFY(line.isValid());
    SerialLink link(line.portName());
    QVERIFY2(!link.write(QByteArray(1, ControllerProbe::probeByte)), "output on a closed port was accepted");
    QVERIFY(!link.errorString().isEmpty());

    QTemporaryDir dir;
    SerialLink missing(dir.filePath(QStringLiteral("ttyMissing")));
    QVERIFY2(!missing.open(), "a missing port opened");
    QCOMPARE(missing.openError(), SerialLink::OpenError::NotFound);
    QVERIFY(!missing.isOpen());

    // The link reports what the line brings while it is open.
    QByteArray arrived;
    connect(&link, &SerialLink::received, this, [&](const QByteArray& bytes) { arrived += bytes; });
    QVERIFY(link.open());
    QVERIFY(link.open()); // opening an open link keeps it as it is
    QVERIFY(link.isOpen());
    QCOMPARE(link.openError(), SerialLink::OpenError::None);
    line.send(QByteArray("\x01\x80", 2));
    QTRY_COMPARE(arrived, QByteArray("\x01\x80", 2));
    QVERIFY(link.write(QByteArrayLiteral("\xFE")));
    QTRY_COMPARE(line.received, QByteArrayLiteral("\xFE"));
    link.close();
    QVERIFY(!line.slaveOpen());
}

void TestSerialLink::openFailures_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<SerialLink::OpenError>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << "missing" << SerialLink::OpenError::NotFound << "No such file or directory";
    QTest::newRow("held by another program") << "busy" << SerialLink::OpenError::Busy << "";
    QTest::newRow("not the user's to open")
        << "refused" << SerialLink::OpenError::PermissionDenied << "Permission denied";
}

void TestSerialLink::openFailures() {
    QFETCH(QString, kind);
    QFETCH(SerialLink::OpenError, error);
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

    SerialLink link(port);
    QVERIFY(!link.open());
    QVERIFY(!link.isOpen());
    QCOMPARE(link.openError(), error);
    QVERIFY(!link.errorString().isEmpty());
    if (!reason.isEmpty()) {
        QCOMPARE(link.errorString(), reason);
    }
    QCOMPARE(holder.isOpen(), kind == QLatin1String("busy"));
}

void TestSerialLink::probeScan() {
    PtyPair line;
    QVERIFY(line.isValid());
    line.answer = QByteArray("\x01", 1);
    ControllerProbe probe(line.portName());
    QList<int> lit;
    QList<ProbeResult> results;
    connect(&probe, &ControllerProbe::ticked, this, [&](int circle) { lit << circle; });
    connect(&probe, &ControllerProbe::finished, this, [&](const ProbeResult& result) {
        results << result;
        // The port is still held while the result is on its way to the user.
        QVERIFY(line.slaveOpen());
    });

    probe.start();
    QVERIFY(probe.isScanning());
    QTRY_COMPARE_WITH_TIMEOUT(results.size(), 1, 6000);
    QCOMPARE(lit, (QList<int>{0, 1, 2, 3, 4, 0, 1, 2, 3, 4, 0, 1, 2, 3, 4}));
    QVERIFY(!probe.isScanning());
    QVERIFY(results[0].found);
    QCOMPARE(results[0].portName, line.portName());
    QCOMPARE(results[0].openError, SerialLink::OpenError::None);
    QCOMPARE(line.received, QByteArrayLiteral("\xFE"));
    QVERIFY(line.slaveOpen());
    probe.release();
    QVERIFY(!line.slaveOpen());

    // A cancelled scan lets go of the port at once and never reports.
    lit.clear();
    probe.start();
    QTest::qWait(450);
    probe.cancel();
    QVERIFY(!probe.isScanning());
    QVERIFY(!line.slaveOpen());
    const int ticks = static_cast<int>(lit.size());
    QVERIFY(ticks >= 1 && ticks < 15);
    QTest::qWait(600);
    QCOMPARE(lit.size(), ticks);
    QCOMPARE(results.size(), 1);
}

void TestSerialLink::savedPort() {
    const QString settingsFile = settingsDir_.filePath(QStringLiteral("Brightwave/Brightwave.conf"));
    QVERIFY(!QFile::exists(settingsFile));
    QCOMPARE(savedPortName(), SerialLink::systemPortName(QStringLiteral("COM1")));

    PtyPair line;
    QVERIFY(line.isValid());
    savePortName(QLatin1Char(' ') + line.portName() + QLatin1Char(' '));
    QCOMPARE(savedPortName(), line.portName());
    // Kept in the user's settings file, where the next run finds it.
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY2(file.readAll().contains(line.portName().toUtf8()), qPrintable(settingsFile));

    savePortName(QStringLiteral("  "));
    QCOMPARE(savedPortName(), SerialLink::systemPortName(QStringLiteral("COM1")));
}

QTEST_GUILESS_MAIN(TestSerialLink)
#include "tst_seriallink.moc"
