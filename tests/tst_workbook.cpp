// Workbook files against the file system: a save on a full disk or with a failing flush or close keeps the
// old file byte for byte, saves leave nothing behind (not even when killed), what is not a file is refused
// before it is opened, and files a spreadsheet user tries (OpenDocument, formulas without a value) get a
// message that says what to do.
#include "core/runtimeerror.h"
#include "python.h"
#include "workbook/filesave.h"
#include "workbook/spreadsheet.h"
#include "workbook/spreadsheetdata.h"
#include "workbook/xlsxreader.h"
#include "zipwriter.h"

#include "testfiles.h"
#include "workbooksteps.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Every cell the file holds, as its row, column and text.
QStringList cellsOf(const QString& file) {
    QStringList cells;
    const auto book = workbook::Workbook::open(file);
    const workbook::Sheet* sheet = &book->firstSheet();
    for (int r = 1; r <= 700; ++r) {
        for (int c = 1; c <= 8; ++c) {
            if (const workbook::CellValue v = sheet->cell(r, c); !v.isEmpty()) {
                cells << QStringLiteral("%1,%2 %3").arg(r).arg(c).arg(v.toString());
            }
        }
    }
    book->close();
    return cells;
}

// Fills the file system of folder with one file, then gives back `room` bytes of it.
bool fillDisk(const QString& filler, qint64 room) {
    QFile f(filler);
    if (!f.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray block(4096, 'f');
    while (f.write(block) == block.size() && f.flush()) {
    }
    f.close(); // the last write failed; what it had buffered is gone
    return QFile::resize(filler, std::max<qint64>(0, QFileInfo(filler).size() - room));
}

bool sameKind(const QString& path, mode_t kind) {
    struct stat info {};
    return lstat(QFile::encodeName(path).constData(), &info) == 0 && (info.st_mode & S_IFMT) == kind;
}

// Until stopped, or for three seconds: once a second has passed, opens the named pipe for writing and closes
// it, so that a reader that opened it (and blocked there) gets an empty file instead of blocking for good.
class PipeWatchdog {
public:
    explicit PipeWatchdog(const QString& fifo) : fifo_(QFile::encodeName(fifo)) {
        thread_ = std::thread([this] {
            for (int tick = 0; tick < 60 && !stop_; ++tick) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                if (tick < 20) {
                    continue;
                }
                const int fd = open(fifo_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    close(fd);
                    unblocked = true;
                    return;
                }
            }
        });
    }
    ~PipeWatchdog() {
        stop_ = true;
        thread_.join();
    }
    std::atomic<bool> unblocked{false};

private:
    QByteArray fifo_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

} // namespace

class TestWorkbook : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void fullDiskKeepsTheFile_data();
    void fullDiskKeepsTheFile();
    void failingFileCallKeepsTheFile_data();
    void failingFileCallKeepsTheFile();
    void leftoversOfCutSavesAreRemoved();
    void killedSavesLeaveNothingBehind();
    void notAFileIsRefused_data();
    void notAFileIsRefused();
    void linkToAFile();
    void openDocumentFiles_data();
    void openDocumentFiles();
    void formulaWithoutValue();

private:
    QTemporaryDir dir_;
    QString mountPoint_; // a small file system of its own, empty between tests
    bool mounted_ = false;
    QString path(const QString& name) const { return dir_.filePath(name); }
};

void TestWorkbook::initTestCase() {
    QVERIFY(dir_.isValid());
    mountPoint_ = path(QStringLiteral("small-disk"));
    QVERIFY(QDir().mkpath(mountPoint_));
    QProcess mount;
    mount.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                          QStringLiteral("size=256k,mode=0700"), QStringLiteral("tmpfs"), mountPoint_});
    mounted_ = mount.waitForFinished() && mount.exitStatus() == QProcess::NormalExit && mount.exitCode() == 0;
    if (!mounted_) {
        qWarning("mount of a 256 KB tmpfs failed (%s): the full-disk test will be skipped",
                 mount.readAllStandardError().constData());
    }
}

void TestWorkbook::cleanupTestCase() {
    if (mounted_) {
        QProcess::execute(QStringLiteral("umount"), {mountPoint_});
    }
}

void TestWorkbook::init() {
    if (mounted_) {
        for (const QString& entry : entriesOf(mountPoint_)) {
            const QString full = mountPoint_ + QLatin1Char('/') + entry;
            QFileInfo(full).isDir() ? void(QDir(full).removeRecursively()) : void(QFile::remove(full));
        }
    }
}

// --- A save that fails keeps the file ----------------------------------------------------------------------

void TestWorkbook::fullDiskKeepsTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("room"); // bytes left free, or -1 for half of what the new file takes
    for (const char* name : {"shop.led", "shop.txt"}) {
        for (const bool large : {false, true}) {
            for (const int room : {0, 4096, -1}) {
                if (!large && room > 0 && name[5] == 't') {
                    continue; // a small text workbook fits in 4 KB
                }
                QTest::addRow("%s, %s, %s", name[5] == 'l' ? "xlsx" : "text", large ? "large" : "small",
                              room == 0  ? "disk full"
                              : room > 0 ? "4 KB free"
                                         : "half the new file free")
                    << QString::fromLatin1(name) << large << room;
            }
        }
    }
}

void TestWorkbook::fullDiskKeepsTheFile() {
    QFETCH(QString, name);
    QFETCH(bool, large);
    QFETCH(int, room);
    if (!mounted_) {
        QSKIP("no tmpfs could be mounted (the test needs root, or CAP_SYS_ADMIN, to make a small real disk)");
    }
    // How large the new file is, from the same save on a disk with room.
    const QString measured = path(QStringLiteral("measure-") + name);
    QVERIFY(writeBytes(measured, {}));
    QCOMPARE(saveOnce(measured, large, QStringLiteral("new")), QString());
    const qint64 newSize = QFileInfo(measured).size();

    const QString folder = mountPoint_ + QStringLiteral("/project");
    QVERIFY(QDir().mkpath(folder));
    const QString file = folder + QLatin1Char('/') + name;
    QVERIFY(writeBytes(file, {}));
    QCOMPARE(saveOnce(file, false, QStringLiteral("old")), QString());
    const QByteArray before = readBytes(file);
    QVERIFY(!before.isEmpty());

    const auto book = workbook::Workbook::open(file);
    writeCells(book->firstSheet(), large, QStringLiteral("new"));
    const QString filler = mountPoint_ + QStringLiteral("/filler");
    QVERIFY(fillDisk(filler, room >= 0 ? room : newSize / 2));
    QVERIFY2(newSize > (room >= 0 ? room : newSize / 2), "the new file must not fit");

    const auto [code, description] = errorOf([&] { book->save(); });
    QCOMPARE(code, int(RuntimeError::Component));
    QVERIFY2(description.contains(QDir::toNativeSeparators(file)), qPrintable(description));
    QCOMPARE(readBytes(file), before);
    QCOMPARE(entriesOf(folder), QStringList{name});
    QCOMPARE(tagOf(file), QStringLiteral("old"));

    // With room again, the same workbook saves whole.
    QVERIFY(QFile::remove(filler));
    QCOMPARE(errorOf([&] { book->save(); }).second, QString());
    book->close();
    QCOMPARE(entriesOf(folder), QStringList{name});
    QCOMPARE(cellsOf(file), cellsOf(measured));
    QCOMPARE(tagOf(file), QStringLiteral("new"));
}

void TestWorkbook::failingFileCallKeepsTheFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("call"); // workbook::detail::FileCall
    QTest::addColumn<int>("error");
    for (const char* name : {"shop.led", "shop.txt"}) {
        const QString format = QString::fromLatin1(name[5] == 'l' ? "xlsx" : "text");
        QTest::addRow("%s, a write fails (input/output error)", qPrintable(format))
            << QString::fromLatin1(name) << int(workbook::detail::FileCall::Write) << EIO;
        QTest::addRow("%s, the flush to disk fails (no space left)", qPrintable(format))
            << QString::fromLatin1(name) << int(workbook::detail::FileCall::Sync) << ENOSPC;
        QTest::addRow("%s, the close fails (quota exceeded, as on a network disk)", qPrintable(format))
            << QString::fromLatin1(name) << int(workbook::detail::FileCall::Close) << EDQUOT;
    }
}

void TestWorkbook::failingFileCallKeepsTheFile() {
    QFETCH(QString, name);
    QFETCH(int, call);
    QFETCH(int, error);
    QTemporaryDir folder(path(QStringLiteral("calls-XXXXXX")));
    const QString file = folder.filePath(name);
    QVERIFY(writeBytes(file, {}));
    QCOMPARE(saveOnce(file, false, QStringLiteral("old")), QString());
    const QByteArray before = readBytes(file);

    const auto book = workbook::Workbook::open(file);
    writeCells(book->firstSheet(), false, QStringLiteral("new"));
    int calls = 0;
    workbook::detail::SaveFaults faults;
    faults.callError = [&](const QString& target, workbook::detail::FileCall made) {
        if (target != file || int(made) != call) {
            return 0;
        }
        ++calls;
        return error;
    };
    std::pair<int, QString> failure;
    {
        const workbook::detail::ScopedSaveFaults injected(faults);
        failure = errorOf([&] { book->save(); });
    }
    QCOMPARE(calls, 1);
    QCOMPARE(failure.first, int(RuntimeError::Component));
    QVERIFY2(failure.second.contains(QDir::toNativeSeparators(file)), qPrintable(failure.second));
    QVERIFY2(failure.second.contains(qt_error_string(error)), qPrintable(failure.second));
    QCOMPARE(readBytes(file), before);
    QCOMPARE(entriesOf(folder.path()), QStringList{name});

    QCOMPARE(errorOf([&] { book->save(); }).second, QString());
    book->close();
    QCOMPARE(tagOf(file), QStringLiteral("new"));
}

// --- Temporary files ---------------------------------------------------------------------------------------

void TestWorkbook::leftoversOfCutSavesAreRemoved() {
    QTemporaryDir folder(path(QStringLiteral("left-XXXXXX")));
    const QString file = folder.filePath(QStringLiteral("shop.led"));
    QVERIFY(writeBytes(file, {}));
    QCOMPARE(saveOnce(file, false, QStringLiteral("old")), QString());
    const QByteArray userData = "a user's own data";
    const QDateTime anHourAgo = QDateTime::currentDateTime().addSecs(-3600);
    const auto plant = [&](const QString& name, const QDateTime& when = {}) {
        const QString full = folder.filePath(name);
        QFile f(full);
        if (!f.open(QIODevice::WriteOnly) || f.write(userData) != userData.size() || !f.flush()) {
            return false;
        }
        return f.setFileTime(when.isValid() ? when : anHourAgo, QFileDevice::FileModificationTime);
    };

    // What saves of the tool leave when they are killed: new files, and build folders with their parts.
    const QStringList leftovers{QStringLiteral("shop.led.bwsave-Ab12Cd"), QStringLiteral("shop.crp.bwsave-z9Y8x7"),
                                QStringLiteral("other.led.bwsave-000000")};
    for (const QString& name : leftovers) {
        QVERIFY(plant(name));
    }
    const QString build = folder.filePath(QStringLiteral("shop.led.bwbuild-Qw12Er"));
    QVERIFY(QDir().mkpath(build));
    QVERIFY(writeBytes(build + QStringLiteral("/book.xlsx"), "PK partial"));
    QVERIFY(writeBytes(build + QStringLiteral("/tmp.abcdefghij"), "part"));
    const timespec old[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
    QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(build).constData(), old, 0), 0);

    // What looks alike but is not the tool's, or is in use: left as it is.
    QStringList kept{QStringLiteral("shop.led.backup"),         QStringLiteral("shop.led.Ab12Cd"),
                     QStringLiteral("shop.led.bwsave-Ab12C"),   QStringLiteral("shop.led.bwsave-Ab12Cd.txt"),
                     QStringLiteral("shop.led.bwsave-Ab_2Cd"),  QStringLiteral("bwsave-Ab12Cd"),
                     QStringLiteral("shop.led.bwbuild-Qw12Er2")};
    for (const QString& name : kept) {
        QVERIFY(plant(name));
    }
    // A name of the pattern that is a folder where the tool makes files, and a link to a user's file.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("notes.bwsave-Folder"))));
    kept << QStringLiteral("notes.bwsave-Folder");
    QVERIFY(plant(QStringLiteral("linked.txt")));
    QVERIFY(
        QFile::link(folder.filePath(QStringLiteral("linked.txt")), folder.filePath(QStringLiteral("a.bwsave-Link00"))));
    kept << QStringLiteral("linked.txt") << QStringLiteral("a.bwsave-Link00");
    // Made after the save began (by another run), and one that a save still running holds.
    QVERIFY(plant(QStringLiteral("shop.led.bwsave-Later0"), QDateTime::currentDateTime().addSecs(3600)));
    QVERIFY(plant(QStringLiteral("shop.crp.bwsave-Held00")));
    kept << QStringLiteral("shop.led.bwsave-Later0") << QStringLiteral("shop.crp.bwsave-Held00");
    const int held = open(QFile::encodeName(folder.filePath(QStringLiteral("shop.crp.bwsave-Held00"))).constData(),
                          O_RDONLY | O_CLOEXEC);
    QVERIFY(held >= 0);
    QCOMPARE(flock(held, LOCK_EX | LOCK_NB), 0);

    QCOMPARE(saveOnce(file, false, QStringLiteral("new")), QString());
    close(held);
    QCOMPARE(tagOf(file), QStringLiteral("new"));

    kept << QStringLiteral("shop.led");
    kept.sort();
    QCOMPARE(entriesOf(folder.path()), kept);
    for (const QString& name : kept) {
        if (QFileInfo(folder.filePath(name)).isFile() && name != QLatin1String("shop.led")) {
            QCOMPARE(readBytes(folder.filePath(name)), userData);
        }
    }
}

void TestWorkbook::killedSavesLeaveNothingBehind() {
    // Nothing of a save goes to the shared temporary folder; what a killed save leaves beside the file goes
    // at the next save, and the file is the old one or the whole new one at every kill.
    QTemporaryDir systemTemp(path(QStringLiteral("systemp-XXXXXX")));
    QTemporaryDir folder(path(QStringLiteral("killed-XXXXXX")));
    const QString file = folder.filePath(QStringLiteral("shop.led"));
    QVERIFY(writeBytes(file, {}));
    QCOMPARE(saveOnce(file, true, QStringLiteral("first")), QString());

    const QByteArray previousTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(systemTemp.path()));
    int killedInSave = 0;
    for (int run = 0; run < 30; ++run) {
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            for (int n = 0;; ++n) {
                saveOnce(file, true, QStringLiteral("run %1").arg(n));
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(2000, 120000)));
        kill(child, SIGKILL);
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QVERIFY2(entriesOf(systemTemp.path()).isEmpty(), qPrintable(entriesOf(systemTemp.path()).join(u' ')));
        const QString tag = tagOf(file);
        QVERIFY2(tag == QLatin1String("first") || tag.startsWith(QLatin1String("run ")), qPrintable(tag));
        killedInSave += entriesOf(folder.path()).size() > 1 ? 1 : 0;
    }
    qputenv("TMPDIR", previousTemp);
    if (previousTemp.isNull()) {
        qunsetenv("TMPDIR");
    }
    qInfo("%d of 30 kills left a save's files beside the workbook", killedInSave);

    QCOMPARE(saveOnce(file, true, QStringLiteral("after")), QString());
    QCOMPARE(entriesOf(folder.path()), QStringList{QStringLiteral("shop.led")});
    QCOMPARE(tagOf(file), QStringLiteral("after"));
}

// --- What is not a file -------------------------------------------------------------------------------------

void TestWorkbook::notAFileIsRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("linked"); // named through a symbolic link
    for (const char* kind : {"named pipe", "socket", "device"}) {
        for (const bool linked : {false, true}) {
            QTest::addRow("%s%s", kind, linked ? ", through a link" : "") << QString::fromLatin1(kind) << linked;
        }
    }
}

void TestWorkbook::notAFileIsRefused() {
    QFETCH(QString, kind);
    QFETCH(bool, linked);
    QTemporaryDir folder(path(QStringLiteral("special-XXXXXX")));
    const QString special = folder.filePath(QStringLiteral("special.led"));
    const QByteArray name = QFile::encodeName(special);
    mode_t type = 0;
    if (kind == QLatin1String("named pipe")) {
        QCOMPARE(mkfifo(name.constData(), 0600), 0);
        type = S_IFIFO;
    } else if (kind == QLatin1String("socket")) {
        const int s = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        QCOMPARE(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        close(s);
        type = S_IFSOCK;
    } else {
        // The null device, made here so that no save could ever replace the system's own.
        if (mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            QSKIP("no device node can be made here (the test needs root, or CAP_MKNOD)");
        }
        type = S_IFCHR;
    }
    const QString named = linked ? folder.filePath(QStringLiteral("link.led")) : special;
    if (linked) {
        QVERIFY(QFile::link(special, named));
    }

    std::pair<int, QString> opened;
    {
        const PipeWatchdog watchdog(special);
        opened = errorOf([&] { workbook::Workbook::open(named); });
        QVERIFY2(!watchdog.unblocked, "Open blocked on the named pipe");
    }
    QCOMPARE(opened.first, int(RuntimeError::Component));
    QVERIFY2(opened.second.contains(QDir::toNativeSeparators(named)), qPrintable(opened.second));
    QVERIFY2(
        opened.second.contains(QStringLiteral("could not be opened: it is a ") + kind + QStringLiteral(", not a file")),
        qPrintable(opened.second));

    // Nor is it replaced by a save under its name.
    const QString source = folder.filePath(QStringLiteral("source.led"));
    QVERIFY(writeBytes(source, {}));
    const auto book = workbook::Workbook::open(source);
    book->firstSheet().setCell(1, 1, std::int16_t(1));
    std::pair<int, QString> saved;
    {
        const PipeWatchdog watchdog(special);
        saved = errorOf([&] {
            book->saveAs(named);
            book->close();
        });
    }
    QCOMPARE(saved.first, int(RuntimeError::Component));
    QVERIFY2(saved.second.contains(QDir::toNativeSeparators(named)), qPrintable(saved.second));
    QVERIFY2(saved.second.contains(QStringLiteral("not a file")), qPrintable(saved.second));
    QVERIFY(book->isOpen());
    QVERIFY(sameKind(special, type));
    QVERIFY(!linked || sameKind(named, S_IFLNK));
    book->close();
}

void TestWorkbook::linkToAFile() {
    // A link to a workbook opens it, and a save replaces the file it names, not the link.
    QTemporaryDir folder(path(QStringLiteral("link-XXXXXX")));
    const QString real = folder.filePath(QStringLiteral("real/shop.led"));
    QVERIFY(QDir().mkpath(QFileInfo(real).path()));
    QVERIFY(writeBytes(real, {}));
    QCOMPARE(saveOnce(real, false, QStringLiteral("old")), QString());
    const QString link = folder.filePath(QStringLiteral("shop.led"));
    QVERIFY(QFile::link(QStringLiteral("real/shop.led"), link));

    QCOMPARE(tagOf(link), QStringLiteral("old"));
    QCOMPARE(saveOnce(link, false, QStringLiteral("new")), QString());
    QVERIFY(sameKind(link, S_IFLNK));
    QCOMPARE(tagOf(real), QStringLiteral("new"));
    QCOMPARE(entriesOf(folder.path()), (QStringList{QStringLiteral("real"), QStringLiteral("shop.led")}));
    QCOMPARE(entriesOf(QFileInfo(real).path()), QStringList{QStringLiteral("shop.led")});
}

// --- Files a spreadsheet user tries --------------------------------------------------------------------------

void TestWorkbook::openDocumentFiles_data() {
    QTest::addColumn<QList<zipwriter::Part>>("parts"); // empty for a file written as it is
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray content =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" office:version="1.2"><office:body><office:spreadsheet><table:table table:name="Sheet1"><table:table-row><table:table-cell office:value-type="float" office:value="3"/></table:table-row></table:table></office:spreadsheet></office:body></office:document-content>)";
    const QByteArray manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2"><manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/><manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/></manifest:manifest>)";
    QTest::newRow("OpenDocument spreadsheet")
        << QList<zipwriter::Part>{{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.spreadsheet"},
                                  {QStringLiteral("content.xml"), content},
                                  {QStringLiteral("META-INF/manifest.xml"), manifest}}
        << QByteArray();
    QTest::newRow("OpenDocument without its mimetype part")
        << QList<zipwriter::Part>{{QStringLiteral("content.xml"), content},
                                  {QStringLiteral("META-INF/manifest.xml"), manifest}}
        << QByteArray();
    QByteArray flat = content;
    flat.replace("office:document-content", "office:document");
    QTest::newRow("flat OpenDocument") << QList<zipwriter::Part>{} << flat;
}

void TestWorkbook::openDocumentFiles() {
    QFETCH(QList<zipwriter::Part>, parts);
    QFETCH(QByteArray, bytes);
    const QString file = path(QStringLiteral("sheet.led"));
    QFile::remove(file);
    QVERIFY(parts.isEmpty() ? writeBytes(file, bytes) : zipwriter::write(file, parts));
    const QByteArray before = readBytes(file);
    const auto [code, description] = errorOf([&] { workbook::Workbook::open(file); });
    QCOMPARE(code, int(RuntimeError::Component));
    QCOMPARE(description, QStringLiteral("\"%1\" is an OpenDocument file (.ods), which this tool cannot read. Save "
                                         "it as .xlsx in a spreadsheet program first.")
                              .arg(QDir::toNativeSeparators(file)));
    QCOMPARE(readBytes(file), before);
}

void TestWorkbook::formulaWithoutValue() {
    QVERIFY2(!python::interpreter().isEmpty(), "no Python interpreter with openpyxl");
    // As openpyxl writes a formula: <c r="J1"><f>SUM(C2:C9)</f><v></v></c>, beside the cells a project reads.
    const QString file = path(QStringLiteral("formula.led"));
    const python::Result written = python::run(QStringLiteral(R"PY(
import sys, openpyxl
wb = openpyxl.Workbook()
ws = wb.active
ws["A1"] = 3
ws["B1"] = "ABC"
for r in range(2, 5):
    ws.cell(row=r, column=1, value="A")
    ws.cell(row=r, column=3, value=375 * r)
ws["J1"] = "=SUM(C2:C9)"
ws["D2"] = "=C2*2"
wb.save(sys.argv[1])
)PY"),
                                               {file});
    QVERIFY2(written.exitCode == 0, written.err.constData());
    QVERIFY(readBytes(file).size() > 0);

    for (const auto parser : {workbook::detail::SheetParser::Fast, workbook::detail::SheetParser::Reference}) {
        const workbook::detail::BookData book = workbook::detail::readXlsx(readBytes(file), file, parser);
        const workbook::CellValue* j1 = book.sheets[0].cells.find(1, 10);
        QVERIFY(j1);
        QCOMPARE(j1->type(), workbook::CellValue::Type::Formula);
        QCOMPARE(j1->formula(), QStringLiteral("SUM(C2:C9)"));
        QCOMPARE(book.sheets[0].cells.size(), 10);
    }

    {
        const auto book = workbook::Workbook::open(file);
        workbook::Sheet* sheet = &book->firstSheet();
        QCOMPARE(sheet->computedCell(1, 1).toInteger(), std::int16_t(3));
        QCOMPARE(sheet->computedCell(1, 2).toString(), QStringLiteral("ABC"));
        QCOMPARE(sheet->computedCell(3, 3).toLong(), 1125);
        QVERIFY(sheet->cell(1, 10).isUncomputedFormula());
        QVERIFY(!sheet->cell(1, 10).isEmpty());
        // Read as a number or a text, the cell says what it holds, where, and how to get its value.
        const auto asText = errorOf([&] { sheet->computedCell(1, 10).toString(); });
        QCOMPARE(asText.first, int(RuntimeError::Component));
        QCOMPARE(asText.second, QStringLiteral("The cell J1 of \"%1\" holds the formula =SUM(C2:C9) with no computed "
                                               "value. Open the file in a spreadsheet program and save it there: "
                                               "that computes the value.")
                                    .arg(QDir::toNativeSeparators(file)));
        QCOMPARE(errorOf([&] { sheet->computedCell(2, 4).toSingle(); }).second,
                 QStringLiteral("The cell D2 of \"%1\" holds the formula =C2*2 with no computed value. Open the file "
                                "in a spreadsheet program and save it there: that computes the value.")
                     .arg(QDir::toNativeSeparators(file)));
        for (const auto& convert : std::vector<std::function<void(const workbook::CellValue&)>>{
                 [](const workbook::CellValue& v) { v.toString(); }, [](const workbook::CellValue& v) { v.toLong(); },
                 [](const workbook::CellValue& v) { v.toInteger(); },
                 [](const workbook::CellValue& v) { v.toSingle(); }}) {
            const auto error = errorOf([&] { convert(sheet->cell(1, 10)); });
            QCOMPARE(error.first, int(RuntimeError::Component));
            QVERIFY2(error.second.contains(QStringLiteral("=SUM(C2:C9) with no computed value")),
                     qPrintable(error.second));
        }

        // Saved, the formulas stay formulas for spreadsheet programs and for the tool.
        sheet->setCell(1, 1, std::int16_t(4));
        book->save();
        book->close();
    }
    const python::Result read = python::run(QStringLiteral(R"PY(
import sys, json, openpyxl
ws = openpyxl.load_workbook(open(sys.argv[1], "rb")).worksheets[0]
print(json.dumps([ws["A1"].value, ws["J1"].value, ws["D2"].value, ws["C3"].value]))
)PY"),
                                            {file});
    QVERIFY2(read.exitCode == 0, read.err.constData());
    QCOMPARE(QJsonDocument::fromJson(read.out).array(),
             (QJsonArray{4, QStringLiteral("=SUM(C2:C9)"), QStringLiteral("=C2*2"), 1125}));
    const auto book = workbook::Workbook::open(file);
    const workbook::Sheet* sheet = &book->firstSheet();
    QCOMPARE(sheet->cell(1, 10), workbook::CellValue::uncomputedFormula(QStringLiteral("SUM(C2:C9)")));
    QCOMPARE(sheet->computedCell(1, 1).toInteger(), std::int16_t(4));
    book->close();
}

QTEST_GUILESS_MAIN(TestWorkbook)
#include "tst_workbook.moc"
