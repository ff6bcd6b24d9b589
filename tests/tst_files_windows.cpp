// The Windows program against Windows files: a workbook another program holds open is not replaced and the
// message says so; what is not a file (a folder, a device name, a pipe) is refused without blocking; the
// leftovers of killed saves go at the next save, those a running save holds stay; folders with Vietnamese
// names reached by drive letter and backslashes, read back by openpyxl; numbers keep their decimal point
// whatever the C runtime's locale; serial ports are COMn; the recovery copies go to local application data.
#include "device/seriallink.h"
#include "openpyxl.h"
#include "project/recoverystore.h"
#include "python.h"
#include "testfiles.h"
#include "workbook/filesave.h"
#include "workbook/spreadsheet.h"
#include "workbooksteps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <clocale>
#include <windows.h>

namespace {

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

std::wstring wide(const QString& path) {
    return QDir::toNativeSeparators(path).toStdWString();
}

// Holds the file open as a spreadsheet program holds a workbook it shows: others may read, not write or delete.
class HeldOpen {
public:
    explicit HeldOpen(const QString& path, DWORD share = FILE_SHARE_READ)
        : handle_(CreateFileW(wide(path).c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~HeldOpen() { release(); }
    HeldOpen(const HeldOpen&) = delete;
    HeldOpen& operator=(const HeldOpen&) = delete;
    bool isValid() const { return handle_ != INVALID_HANDLE_VALUE; }
    void release() {
        if (handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
            handle_ = INVALID_HANDLE_VALUE;
        }
    }

private:
    HANDLE handle_;
};

} // namespace

class TestFilesWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void heldOpenWorkbookIsKept();
    void notAFileIsRefused_data();
    void notAFileIsRefused();
    void leftoversOfCutSavesAreRemoved();
    void killedSavesLeaveNothingBehind();
    void windowsPaths_data();
    void windowsPaths();
    void numbersWhateverTheLocale();
    void serialPortNames_data();
    void serialPortNames();
    void recoveryCopiesInLocalAppData();

private:
    QString path(const QString& name) const { return dir_.filePath(name); }
    QTemporaryDir dir_;
};

void TestFilesWindows::initTestCase() {
    QVERIFY(dir_.isValid());
}

void TestFilesWindows::heldOpenWorkbookIsKept() {
    const QString file = path(QStringLiteral("held.led"));
    QVERIFY(writeBytes(file, {}));
    QCOMPARE(saveOnce(file, false, QStringLiteral("old")), QString());
    const QByteArray before = readBytes(file);
    {
        HeldOpen spreadsheet(file);
        QVERIFY(spreadsheet.isValid());
        const QString error = saveOnce(file, false, QStringLiteral("new"));
        QVERIFY2(error.contains(QStringLiteral("open in another program")), qPrintable(error));
        QVERIFY2(error.contains(QDir::toNativeSeparators(file)), qPrintable(error));
        // Still readable while it is held, and whole.
        QCOMPARE(tagOf(file), QStringLiteral("old"));
    }
    QCOMPARE(readBytes(file), before);
    QCOMPARE(entriesOf(dir_.path()), QStringList{QStringLiteral("held.led")});
    // Let go, it saves.
    QCOMPARE(saveOnce(file, false, QStringLiteral("new")), QString());
    QCOMPARE(tagOf(file), QStringLiteral("new"));
    QVERIFY(QFile::remove(file));
}

void TestFilesWindows::notAFileIsRefused_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("opening"); // what opening it says
    QTest::addColumn<QString>("saving");  // what a save under its name says
    const QString device = QStringLiteral("could not be saved: it is a device, not a file");
    // No file of a device's name is there to open.
    const QString notFound = QStringLiteral("could not be found");
    QTest::newRow("folder") << path(QStringLiteral("folder.led")) << QStringLiteral("is a folder, not a workbook")
                            << QStringLiteral("could not be saved: it is a folder, not a file");
    QTest::newRow("NUL") << QStringLiteral("NUL") << notFound << device;
    QTest::newRow("nul.led in a folder") << path(QStringLiteral("nul.led")) << notFound << device;
    QTest::newRow("COM1") << QStringLiteral("COM1") << notFound << device;
    QTest::newRow("CON.xlsx") << path(QStringLiteral("CON.xlsx")) << notFound << device;
    QTest::newRow("named pipe") << QStringLiteral("\\\\.\\pipe\\brightwave-test-%1").arg(GetCurrentProcessId())
                                << notFound << device;
}

void TestFilesWindows::notAFileIsRefused() {
    QFETCH(QString, name);
    QFETCH(QString, opening);
    QFETCH(QString, saving);
    QVERIFY(QDir().mkpath(path(QStringLiteral("folder.led"))));
    // A pipe that is there, with a server waiting: opening it would connect to the server.
    HANDLE pipe = INVALID_HANDLE_VALUE;
    if (name.startsWith(QStringLiteral("\\\\.\\pipe\\"))) {
        pipe = CreateNamedPipeW(name.toStdWString().c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 4096,
                                4096, 0, nullptr);
        QVERIFY(pipe != INVALID_HANDLE_VALUE);
    }
    const auto opened = errorOf([&] { workbook::Workbook::open(name); });
    QCOMPARE(opened.first, int(RuntimeError::Component));
    QVERIFY2(opened.second.contains(opening), qPrintable(opened.second));

    const QString source = path(QStringLiteral("source.led"));
    QVERIFY(writeBytes(source, {}));
    const auto book = workbook::Workbook::open(source);
    book->firstSheet().setCell(1, 1, std::int16_t(1));
    const auto saved = errorOf([&] { book->saveAs(name); });
    QCOMPARE(saved.first, int(RuntimeError::Component));
    QVERIFY2(saved.second.contains(saving), qPrintable(saved.second));
    QVERIFY(book->isOpen());
    book->close();
    if (pipe != INVALID_HANDLE_VALUE) {
        // No client ever connected: the pipe still listens (it answers so at once, being in no-wait mode).
        QVERIFY(!ConnectNamedPipe(pipe, nullptr));
        QCOMPARE(GetLastError(), DWORD(ERROR_PIPE_LISTENING));
        CloseHandle(pipe);
    }
    QVERIFY(QFileInfo(path(QStringLiteral("folder.led"))).isDir());
    QCOMPARE(entriesOf(dir_.path()), (QStringList{QStringLiteral("folder.led"), QStringLiteral("source.led")}));
    QVERIFY(QFile::remove(source));
}

void TestFilesWindows::leftoversOfCutSavesAreRemoved() {
    QTemporaryDir folder(path(QStringLiteral("left-XXXXXX")));
    const QString file = folder.filePath(QStringLiteral("shop.led"));
    QVERIFY(writeBytes(file, {}));
    QCOMPARE(saveOnce(file, false, QStringLiteral("old")), QString());
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto plant = [&](const QString& name, const QDateTime& when) {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write("a user's own data") > 0 && f.flush() &&
               f.setFileTime(when, QFileDevice::FileModificationTime);
    };
    const QStringList leftovers{QStringLiteral("shop.led.bwsave-Ab12Cd"), QStringLiteral("shop.crp.bwsave-z9Y8x7")};
    for (const QString& name : leftovers) {
        QVERIFY(plant(name, anHourAgo));
    }
    const QString build = folder.filePath(QStringLiteral("shop.led.bwbuild-Qw12Er"));
    QVERIFY(QDir().mkpath(build));
    QVERIFY(writeBytes(build + QStringLiteral("/book.xlsx"), "PK partial"));
    const HANDLE folderHandle =
        CreateFileW(wide(build).c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    QVERIFY(folderHandle != INVALID_HANDLE_VALUE);
    const qint64 ticks = (anHourAgo.toMSecsSinceEpoch() + 11644473600000LL) * 10000;
    const FILETIME old{DWORD(ticks & 0xffffffff), DWORD(ticks >> 32)};
    QVERIFY(SetFileTime(folderHandle, nullptr, nullptr, &old));
    CloseHandle(folderHandle);

    // Not the tool's, newer than the save, or held by a save that still runs: left as they are.
    QStringList kept{QStringLiteral("shop.led.backup"), QStringLiteral("shop.led.bwsave-Ab12C"),
                     QStringLiteral("bwsave-Ab12Cd")};
    for (const QString& name : kept) {
        QVERIFY(plant(name, anHourAgo));
    }
    QVERIFY(plant(QStringLiteral("shop.led.bwsave-Later0"), QDateTime::currentDateTime().addSecs(3600)));
    QVERIFY(plant(QStringLiteral("shop.crp.bwsave-Held00"), anHourAgo));
    kept << QStringLiteral("shop.led.bwsave-Later0") << QStringLiteral("shop.crp.bwsave-Held00");
    HeldOpen running(folder.filePath(QStringLiteral("shop.crp.bwsave-Held00")), FILE_SHARE_READ | FILE_SHARE_WRITE);
    QVERIFY(running.isValid());

    QCOMPARE(saveOnce(file, false, QStringLiteral("new")), QString());
    running.release();
    QCOMPARE(tagOf(file), QStringLiteral("new"));
    kept << QStringLiteral("shop.led");
    kept.sort();
    QCOMPARE(entriesOf(folder.path()), kept);
}

void TestFilesWindows::killedSavesLeaveNothingBehind() {
    // This program saves in a loop in a child (see main below) that is killed at a random moment: the file is
    // the old or a whole new one each time, and the next save leaves nothing else.
    QTemporaryDir folder(path(QStringLiteral("killed-XXXXXX")));
    const QString file = folder.filePath(QStringLiteral("shop.led"));
    QVERIFY(writeBytes(file, {}));
    QCOMPARE(saveOnce(file, true, QStringLiteral("first")), QString());
    int leftBehind = 0;
    for (int run = 0; run < 8; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("BRIGHTWAVE_SAVE_LOOP"), file);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(child.waitForStarted());
        QTest::qWait(300 + 97 * run);
        child.kill();
        QVERIFY(child.waitForFinished());
        const QString tag = tagOf(file);
        QVERIFY2(tag == QLatin1String("first") || tag.startsWith(QLatin1String("run ")), qPrintable(tag));
        leftBehind += entriesOf(folder.path()).size() > 1 ? 1 : 0;
    }
    qInfo("%d of 8 kills left a save's files beside the workbook", leftBehind);
    QCOMPARE(saveOnce(file, true, QStringLiteral("after")), QString());
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("shop.led")});
    QCOMPARE(tagOf(file), QStringLiteral("after"));
}

void TestFilesWindows::windowsPaths_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<bool>("backslashes");
    QTest::newRow("Vietnamese, backslashes") << QStringLiteral("Bảng hiệu Đà Nẵng") << true;
    QTest::newRow("Vietnamese, slashes") << QStringLiteral("Khuyến mãi") << false;
    QTest::newRow("spaces and dots, backslashes") << QStringLiteral("shop signs. 2024") << true;
}

void TestFilesWindows::windowsPaths() {
    QFETCH(QString, folder);
    QFETCH(bool, backslashes);
    const QString absolute = QDir(dir_.path()).absoluteFilePath(folder);
    QVERIFY(QDir().mkpath(absolute));
    // A path with its drive letter, as Explorer and the file dialogs give it.
    QString file = absolute + QStringLiteral("/Cửa hàng.led");
    QVERIFY2(file.at(1) == QLatin1Char(':'), qPrintable(file));
    if (backslashes) {
        file = QDir::toNativeSeparators(file);
    }
    QVERIFY(writeBytes(file, {}));
    {
        const auto book = workbook::Workbook::open(file);
        book->firstSheet().setCell(1, 1, std::int16_t(3));
        book->firstSheet().setCell(1, 2, QStringLiteral("Giảm giá 50%"));
        book->firstSheet().setCell(2, 2, 2.5f);
        book->save();
        book->close();
    }
    QCOMPARE(tagOf(file), QStringLiteral("Giảm giá 50%"));
    QCOMPARE(entriesOf(absolute), QStringList{QStringLiteral("Cửa hàng.led")});
    // The Linux reader opens the same file through the drive Wine maps.
    const QJsonArray cells = openpyxl::cells(file);
    QCOMPARE(cells, (QJsonArray{QJsonArray{1, 1, 3}, QJsonArray{1, 2, QStringLiteral("Giảm giá 50%")},
                                QJsonArray{2, 2, 2.5}}));
}

void TestFilesWindows::numbersWhateverTheLocale() {
    // A locale with a decimal comma for the C runtime, as a user's regional settings can give it.
    const char* chosen = nullptr;
    for (const char* name : {"French_France.1252", "fr-FR", "French", "German_Germany.1252", "de-DE"}) {
        if (std::setlocale(LC_NUMERIC, name)) {
            chosen = name;
            break;
        }
    }
    QVERIFY2(chosen, "the C runtime knows no locale with a decimal comma");
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    QCOMPARE(QByteArray(text), QByteArray("2,5"));
    const QString file = path(QStringLiteral("numbers.led"));
    QVERIFY(writeBytes(file, {}));
    const auto book = workbook::Workbook::open(file);
    book->firstSheet().setCell(1, 1, 2.5f);
    book->firstSheet().setCell(1, 2, 1234.5f);
    book->save();
    book->close();
    std::snprintf(text, sizeof text, "%.1f", 2.5);
    QCOMPARE(QByteArray(text), QByteArray("2,5")); // the save gave the locale back
    std::setlocale(LC_NUMERIC, "C");
    QCOMPARE(openpyxl::cells(file), (QJsonArray{QJsonArray{1, 1, 2.5}, QJsonArray{1, 2, 1234.5}}));
}

void TestFilesWindows::serialPortNames_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("system");
    QTest::newRow("COM1") << QStringLiteral("COM1") << QStringLiteral("COM1");
    QTest::newRow("lower case") << QStringLiteral("com3") << QStringLiteral("COM3");
    QTest::newRow("spaces") << QStringLiteral("  COM2 ") << QStringLiteral("COM2");
    QTest::newRow("two digits, device namespace") << QStringLiteral("\\\\.\\COM12") << QStringLiteral("COM12");
    QTest::newRow("COM256") << QStringLiteral("COM256") << QStringLiteral("COM256");
    QTest::newRow("COM0 is no port number") << QStringLiteral("COM0") << QStringLiteral("COM0");
    QTest::newRow("a Linux device kept") << QStringLiteral("/dev/ttyS0") << QStringLiteral("/dev/ttyS0");
}

void TestFilesWindows::serialPortNames() {
    QFETCH(QString, typed);
    QFETCH(QString, system);
    QCOMPARE(SerialLink::systemPortName(typed), system);
    QCOMPARE(SerialLink::defaultPortName(), QStringLiteral("COM1"));
}

void TestFilesWindows::recoveryCopiesInLocalAppData() {
    const QString local = QDir::fromNativeSeparators(qEnvironmentVariable("LOCALAPPDATA"));
    QVERIFY2(!local.isEmpty(), "no LOCALAPPDATA");
    const QString root = RecoveryStore::defaultRoot();
    QVERIFY2(root.startsWith(local + QLatin1Char('/'), Qt::CaseInsensitive), qPrintable(root + " / " + local));
    QVERIFY2(root.endsWith(QStringLiteral("/recovery")), qPrintable(root));
    QVERIFY2(!root.contains(QStringLiteral("Roaming"), Qt::CaseInsensitive), qPrintable(root));
}

// The child of killedSavesLeaveNothingBehind saves until it is killed.
int main(int argc, char* argv[]) {
    if (const QString file = qEnvironmentVariable("BRIGHTWAVE_SAVE_LOOP"); !file.isEmpty()) {
        QCoreApplication app(argc, argv);
        for (int n = 0;; ++n) {
            saveOnce(file, true, QStringLiteral("run %1").arg(n));
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brightwave"));
    TestFilesWindows test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_files_windows.moc"
