// The recovery copy across a kill: the real application runs as a separate process on a virtual X screen of
// its own, is driven with the mouse and the keyboard (xdotool), killed with SIGKILL once its copy is written,
// and started again.

#include "msgboxrecorder.h"
#include "openpyxl.h"
#include "testfiles.h"

#include "project/projectfile.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/mainwindow.h"

#include <QDeadlineTimer>
#include <QDirIterator>
#include <QJsonArray>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// How long a window, a display or an exit is waited for. The application starts in a second or two; on a machine
// busy with other builds and tests (a sanitizer build above all) it can take many times that.
constexpr int kPatienceMs = 60000;

QString run(const QStringList& arguments, const QProcessEnvironment& env, int timeoutMs = 15000) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xdotool"), arguments);
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void restoreAfterAKillThenDiscard();
    void readOnlyFolderIsOfferedAllTheSame();

private:
    // The window of that exact title, waited for; "" when none came.
    QString waitForWindow(const QString& title);
    bool startApp(const QStringList& arguments);
    bool killApp();
    QString copyInfo() const;
    // Clicks the middle of cell index of the project at led, placed as the main window of that size places it.
    bool clickCell(const QString& window, const QString& led, int index);

    // A home of its own for each test: a copy or a lock that one test leaves is never found by the next.
    std::unique_ptr<QTemporaryDir> home_;
    QString display_;
    QProcess xvfb_;
    QProcess app_;
    QProcessEnvironment env_;
};

void TestRecovery::initTestCase() {
    if (QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        QSKIP("Xvfb and xdotool are needed (scripts/install-deps.sh installs them)");
    }
    // -noreset: otherwise the server starts over, its keymap compiled anew, each time its last client leaves
    // (after every xdotool call and every killed run), and the next client connects into that start-over. Its
    // warnings are not read here: a pipe left full would stop the server.
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                 QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"), QStringLiteral("-dpi"),
                 QStringLiteral("96"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(xvfb_.waitForStarted());
    // The server picks a free display itself and writes its number, so parallel runs never share one.
    QString display;
    const QDeadlineTimer deadline(kPatienceMs);
    while (!display.endsWith(u'\n') && !deadline.hasExpired() && xvfb_.state() == QProcess::Running) {
        xvfb_.waitForReadyRead(100);
        display += QString::fromLatin1(xvfb_.readAllStandardOutput());
    }
    display_ = display.trimmed();
    QVERIFY2(!display_.isEmpty(), "Xvfb gave no display number");
}

void TestRecovery::init() {
    QVERIFY2(xvfb_.state() == QProcess::Running, "the virtual X screen has ended");
    home_ = std::make_unique<QTemporaryDir>();
    QVERIFY(home_->isValid());
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("DISPLAY"), u':' + display_);
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env_.insert(QStringLiteral("HOME"), home_->path());
    env_.insert(QStringLiteral("XDG_DATA_HOME"), home_->filePath(QStringLiteral("data")));
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_->filePath(QStringLiteral("config")));
    env_.insert(QStringLiteral("XDG_CACHE_HOME"), home_->filePath(QStringLiteral("cache")));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_->filePath(QStringLiteral("runtime")));
    QVERIFY(QDir().mkpath(home_->filePath(QStringLiteral("runtime"))));
    QFile::setPermissions(home_->filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A check that failed half-way leaves the application running: it goes before the next test starts its own.
void TestRecovery::cleanup() {
    if (app_.state() != QProcess::NotRunning) {
        killApp();
    }
}

void TestRecovery::cleanupTestCase() {
    if (app_.state() != QProcess::NotRunning) {
        killApp();
    }
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
}

QString TestRecovery::waitForWindow(const QString& title) {
    const QString pattern = u'^' + QRegularExpression::escape(title) + u'$';
    for (const QDeadlineTimer deadline(kPatienceMs); !deadline.hasExpired();) {
        const QString found =
            run({QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), pattern}, env_);
        if (!found.isEmpty()) {
            return found.split(u'\n').constFirst();
        }
        QTest::qWait(100);
    }
    return QString();
}

bool TestRecovery::startApp(const QStringList& arguments) {
    app_.setProcessEnvironment(env_);
    app_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    app_.start(QStringLiteral(BRIGHTWAVE_APP), arguments);
    return app_.waitForStarted();
}

bool TestRecovery::killApp() {
    app_.kill(); // SIGKILL: nothing of the application runs after it
    return app_.waitForFinished(kPatienceMs) && app_.exitStatus() == QProcess::CrashExit;
}

QString TestRecovery::copyInfo() const {
    QDirIterator it(home_->filePath(QStringLiteral("data")), {QStringLiteral("copy.json")}, QDir::Files,
                    QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

bool TestRecovery::clickCell(const QString& window, const QString& led, int index) {
    const QString shell = run({QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), window}, env_);
    QSize size;
    for (const QString& line : shell.split(u'\n')) {
        if (line.startsWith(QLatin1String("WIDTH="))) {
            size.setWidth(line.mid(6).toInt());
        } else if (line.startsWith(QLatin1String("HEIGHT="))) {
            size.setHeight(line.mid(7).toInt());
        }
    }
    if (size.isEmpty()) {
        return false;
    }
    // The same window laid out here, with the same style, fonts and 96 dpi, says where the cell is.
    MainWindow layout(nullptr, home_->filePath(QStringLiteral("layout-copies")));
    layout.resize(size);
    layout.show();
    if (!layout.openProject(led)) {
        return false;
    }
    QCoreApplication::processEvents();
    const CellWidget* cell = layout.designSurface()->cellWidget(index);
    const QPoint at = cell->mapTo(&layout, cell->rect().center());
    run({QStringLiteral("mousemove"), QStringLiteral("--window"), window, QString::number(at.x()),
         QString::number(at.y())},
        env_);
    run({QStringLiteral("click"), QStringLiteral("1")}, env_);
    return true;
}

void TestRecovery::restoreAfterAKillThenDiscard() {
    QTemporaryDir projects;
    const QString led = projects.filePath(QStringLiteral("shop.led"));
    const QString crp = ProjectFile::scriptPathFor(led);
    {
        Project project;
        QVERIFY(ProjectFile::createEmptyPair(led, crp).ok());
        project.create(led, crp, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QVERIFY(ProjectFile::writeNewProject(project).ok());
    }
    const QByteArray ledBefore = readBytes(led);
    const QByteArray crpBefore = readBytes(crp);
    const QString title = QStringLiteral("Brightwave Ver 1.0 - shop.led");

    // Changes in both workbooks' parts: cell 0 switched off (a click, then F1), the lighting state recorded
    // as an entry (Alt+T, the Thêm button: Ctrl+A would select the caption box's text); then killed once the
    // copy is on disk.
    QVERIFY(startApp({led}));
    QString window = waitForWindow(title);
    QVERIFY2(!window.isEmpty(), "the main window did not come up");
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    QVERIFY(clickCell(window, led, 0));
    run({QStringLiteral("key"), QStringLiteral("F1")}, env_);
    run({QStringLiteral("key"), QStringLiteral("alt+t")}, env_);
    QVERIFY2(!waitForWindow(title + u'*').isEmpty(), "the title shows no unsaved changes");
    QTRY_VERIFY_WITH_TIMEOUT(!copyInfo().isEmpty(), MainWindow::kRecoveryDelayMs + kPatienceMs);
    QVERIFY(killApp());
    QCOMPARE(readBytes(led), ledBefore);
    QCOMPARE(readBytes(crp), crpBefore);

    // Started again: the copy is offered; Restore (the default button) opens it with its changes unsaved, and
    // Save writes them into the project's own files.
    QVERIFY(startApp({}));
    QString box = waitForWindow(QStringLiteral("Info"));
    QVERIFY2(!box.isEmpty(), "no offer of the recovery copy");
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box}, env_);
    run({QStringLiteral("key"), QStringLiteral("Return")}, env_);
    window = waitForWindow(title + u'*');
    QVERIFY2(!window.isEmpty(), "the restored project is not open with its changes unsaved");
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    run({QStringLiteral("key"), QStringLiteral("ctrl+s")}, env_);
    window = waitForWindow(title);
    QVERIFY(!window.isEmpty());
    // A slow Save shows its progress window, and with no window manager here nothing gives the focus back.
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    run({QStringLiteral("key"), QStringLiteral("ctrl+q")}, env_);
    QVERIFY(app_.waitForFinished(kPatienceMs));
    QCOMPARE(app_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{kOffColour, 255, 255}));
    QCOMPARE(openpyxl::cells(crp), (QJsonArray{QJsonArray{1, 1, "0"}, QJsonArray{1, 2, "1"}, QJsonArray{1, 3, "1"}}));
    QVERIFY(copyInfo().isEmpty());
    const QByteArray ledSaved = readBytes(led);
    const QByteArray crpSaved = readBytes(crp);

    // Once more changed and killed; this time Discard: the project is as it was last saved, the copy gone.
    QVERIFY(startApp({led}));
    window = waitForWindow(title);
    QVERIFY(!window.isEmpty());
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    QVERIFY(clickCell(window, led, 1));
    run({QStringLiteral("key"), QStringLiteral("F1")}, env_);
    QVERIFY(!waitForWindow(title + u'*').isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!copyInfo().isEmpty(), MainWindow::kRecoveryDelayMs + kPatienceMs);
    QVERIFY(killApp());

    QVERIFY(startApp({led}));
    box = waitForWindow(QStringLiteral("Info"));
    QVERIFY(!box.isEmpty());
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box}, env_);
    run({QStringLiteral("key"), QStringLiteral("alt+d")}, env_);
    // The project named at start opens as saved: no mark, so Ctrl+Q ends the run without a question.
    window = waitForWindow(title);
    QVERIFY(!window.isEmpty());
    QVERIFY(copyInfo().isEmpty());
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    run({QStringLiteral("key"), QStringLiteral("ctrl+q")}, env_);
    QVERIFY(app_.waitForFinished(kPatienceMs));
    QCOMPARE(app_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(readBytes(led), ledSaved);
    QCOMPARE(readBytes(crp), crpSaved);
}

// A copy in a recovery folder that cannot be written (a read-only mount here, which root meets too) is offered
// all the same: Discard, which cannot delete it, says so and leaves it; Restore only reads it.
void TestRecovery::readOnlyFolderIsOfferedAllTheSame() {
    QTemporaryDir projects;
    const QString led = projects.filePath(QStringLiteral("shop.led"));
    {
        Project project;
        QVERIFY(ProjectFile::createEmptyPair(led, ProjectFile::scriptPathFor(led)).ok());
        project.create(led, ProjectFile::scriptPathFor(led), {QStringLiteral("A"), QStringLiteral("B")});
        QVERIFY(ProjectFile::writeNewProject(project).ok());
    }
    const QString title = QStringLiteral("Brightwave Ver 1.0 - shop.led");
    QVERIFY(startApp({led}));
    QString window = waitForWindow(title);
    QVERIFY2(!window.isEmpty(), "the main window did not come up");
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    QVERIFY(clickCell(window, led, 1));
    run({QStringLiteral("key"), QStringLiteral("F1")}, env_);
    QTRY_VERIFY_WITH_TIMEOUT(!copyInfo().isEmpty(), MainWindow::kRecoveryDelayMs + kPatienceMs);
    const QString copy = QFileInfo(copyInfo()).absolutePath();
    const QString root = QFileInfo(copy).absolutePath();

    if (QProcess::execute(QStringLiteral("mount"), {QStringLiteral("--bind"), root, root}) != 0) {
        QSKIP("no bind mount could be made (the test needs root, or CAP_SYS_ADMIN, to make a read-only folder)");
    }
    const auto cleanUp = qScopeGuard([&] {
        QProcess::execute(QStringLiteral("umount"), {root});
        QDir(copy).removeRecursively();
        QFile::remove(copy + QStringLiteral(".lock"));
    });
    QCOMPARE(
        QProcess::execute(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,bind,ro"), root}), 0);
    QVERIFY(!QFile(root + QStringLiteral("/probe")).open(QIODevice::WriteOnly));
    {
        // While its writer runs the copy is not offered, read-only folder or not.
        MsgBoxRecorder messages;
        MainWindow w(nullptr, root);
        QVERIFY(!w.offerRecovery());
        QCOMPARE(messages.count(), 0);
    }
    QVERIFY(killApp());

    {
        MsgBoxRecorder messages;
        messages.answers << QMessageBox::Discard;
        MainWindow w(nullptr, root);
        QVERIFY(!w.offerRecovery());
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.calls[0].buttons,
                 msgbox::Buttons(msgbox::Restore | QMessageBox::Discard | QMessageBox::Cancel));
        QVERIFY2(messages.calls[0].text.contains(QDir::toNativeSeparators(led)), qPrintable(messages.calls[0].text));
        QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(copy)) &&
                     messages.last().text.contains(QStringLiteral("Read-only file system")),
                 qPrintable(messages.last().text));
        QVERIFY(QFileInfo::exists(copy + QStringLiteral("/copy.json")));
    }

    // The next start offers it again; Restore (the default button) opens the project with its changes unsaved,
    // and Save writes them into the project's own files.
    QVERIFY(startApp({}));
    const QString box = waitForWindow(QStringLiteral("Info"));
    QVERIFY2(!box.isEmpty(), "no offer of the recovery copy");
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), box}, env_);
    run({QStringLiteral("key"), QStringLiteral("Return")}, env_);
    window = waitForWindow(title + u'*');
    QVERIFY2(!window.isEmpty(), "the restored project is not open with its changes unsaved");
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    run({QStringLiteral("key"), QStringLiteral("ctrl+s")}, env_);
    window = waitForWindow(title);
    QVERIFY(!window.isEmpty());
    // A slow Save shows its progress window, and with no window manager here nothing gives the focus back.
    run({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}, env_);
    run({QStringLiteral("key"), QStringLiteral("ctrl+q")}, env_);
    QVERIFY(app_.waitForFinished(kPatienceMs));
    QCOMPARE(app_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(openpyxl::storedColours(led), (QList<int>{255, kOffColour}));
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
