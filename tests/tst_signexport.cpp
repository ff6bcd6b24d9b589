// File › Export Picture… and Export Animation… and the command-line exports, read back by Pillow: the picture
// against a grab() of the surface, each frame against the surface playing its entry, the timing and looping,
// and what a cancelled or failed export and a damaged project leave behind.
#include "export/signexport.h"
#include "msgboxrecorder.h"
#include "pillow.h"
#include "project/projectfile.h"
#include "python.h"
#include "render/colours.h"
#include "render/scriptframes.h"
#include "testfiles.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/dialogs.h"
#include "uitest.h"

#include <QDir>
#include <QPainter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace {

constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kBlue = 0xFF0000;
constexpr std::int32_t kYellow = 0x00FFFF;
const QRgb kGrey = qRgb(192, 192, 192);

QRgb rgbOf(std::int32_t colour) {
    return units::color(colour).rgb();
}

QImage grabSurface(const ProjectOnScreen& p) {
    return p.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The shown cells' bounding box on the surface with the export's margin, from the cell widgets themselves.
QRect exportedArea(const ProjectOnScreen& p) {
    QRect box;
    for (int i = 0; i < Project::kCells; ++i) {
        if (p.cell(i)->isVisible()) {
            box = box.united(p.cell(i)->geometry());
        }
    }
    return box.adjusted(-render::FrameRenderer::kMargin, -render::FrameRenderer::kMargin,
                        render::FrameRenderer::kMargin, render::FrameRenderer::kMargin);
}

int countPixels(const QImage& image, const QRect& area, QRgb colour) {
    int n = 0;
    const QRect r = area & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return n;
}

// The surface's pixels under the exported area, where the area lies on the surface; the ground elsewhere (the
// margin may reach beyond the surface's edge).
QImage surfaceUnder(const ProjectOnScreen& p, const QRect& area) {
    QImage picture(area.size(), QImage::Format_RGB32);
    picture.fill(render::FrameStyle::surface(p.surface()->palette()).ground);
    QPainter(&picture).drawImage(QPoint(0, 0), grabSurface(p), area);
    return picture;
}

QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// For an exported frame and the picture it was encoded from: the flat colours (the ground, the cells' ground, a
// lit colour, the off grey, wherever a pixel has the colour of its four neighbours) come back exactly, every edge
// shade close; each of the project's cells shows its lit colour when the entry lights it and grey, with none of its
// lit colour, when it is off. "" when all holds.
QString checkFrame(const QImage& drawn, const QImage& shown, ProjectOnScreen& p, const QPoint& origin,
                   const QString& entry) {
    if (drawn.size() != shown.size()) {
        return QStringLiteral("size differs");
    }
    const QRgb ground = render::FrameStyle::surface(p.surface()->palette()).ground.rgb() & 0xFFFFFF;
    if ((shown.pixel(0, 0) & 0xFFFFFF) != ground) {
        return QStringLiteral("the ground is not the surface's");
    }
    const auto at = [](const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; };
    int flat = 0;
    for (int y = 1; y + 1 < drawn.height(); ++y) {
        for (int x = 1; x + 1 < drawn.width(); ++x) {
            const QRgb d = at(drawn, x, y);
            const QColor a(d);
            const QColor b(at(shown, x, y));
            const int off =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
            const bool interior = at(drawn, x - 1, y) == d && at(drawn, x + 1, y) == d && at(drawn, x, y - 1) == d &&
                                  at(drawn, x, y + 1) == d;
            flat += interior;
            if ((interior && off != 0) || off > 24) {
                return QStringLiteral("(%1, %2) is %3, drawn %4").arg(x).arg(y).arg(b.name(), a.name());
            }
        }
    }
    if (flat < drawn.width() * drawn.height() / 2) {
        return QStringLiteral("too few flat pixels");
    }
    for (int i = 0; i < p.project().cellCount(); ++i) {
        const QRect cell = p.cell(i)->geometry().translated(-origin);
        const QRgb lit = rgbOf(p.project().rememberedColour(i));
        const bool on = entry.isNull() ? p.project().cell(i).colour != kOffColour : entry.at(i) == u'1';
        const bool ok =
            on ? countPixels(shown, cell, lit) >= 30
               : countPixels(shown, cell, kGrey) >= 30 && (lit == kGrey || countPixels(shown, cell, lit) == 0);
        if (!ok) {
            return QStringLiteral("cell %1 is not %2").arg(i).arg(on ? QStringLiteral("lit") : QStringLiteral("off"));
        }
    }
    return {};
}

// What the open project shows and which entry is where, to tell that an export left it alone.
QString onScreen(ProjectOnScreen& p) {
    return QStringLiteral("%1 selected %2 position %3 slider %4 modified %5")
        .arg(p.shown())
        .arg(p.project().selectedEntry())
        .arg(p.player().position())
        .arg(p.player().sliderValue())
        .arg(p.project().isModified());
}

struct Run {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// The built application, started as a user starts it from a shell (in folder, when one is given), with the
// environment's variables and those given.
Run runApplication(const QStringList& arguments, bool withPlatform = true, const QString& folder = QString(),
                   const QList<std::pair<QString, QString>>& variables = {}) {
    QProcess process;
    process.setWorkingDirectory(folder);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (withPlatform) {
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(BRIGHTWAVE_APP), arguments);
    Run run;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        run.err = "did not finish";
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// Each file's SHA-256 as Python's hashlib reads it, or what went wrong.
QStringList digests(const QStringList& paths) {
    const python::Result r =
        python::run(QStringLiteral("import hashlib, sys\n"
                                   "for path in sys.argv[1:]:\n"
                                   "    print(hashlib.sha256(open(path, 'rb').read()).hexdigest())\n"),
                    paths);
    if (r.exitCode != 0) {
        return {QString::fromUtf8(r.err)};
    }
    return QString::fromLatin1(r.out).split(u'\n', Qt::SkipEmptyParts);
}

// A symbolic link at name to target (relative to name's folder). Qt makes a shortcut on Windows, which is a
// file of its own; the system's own link is made there.
bool symbolicLink(const QString& target, const QString& name) {
#ifdef Q_OS_WIN
    // Wine's call succeeds and makes nothing: only a link that is there counts.
    return CreateSymbolicLinkW(QDir::toNativeSeparators(name).toStdWString().c_str(),
                               QDir::toNativeSeparators(target).toStdWString().c_str(),
                               SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0 &&
           QFileInfo(name).isSymbolicLink();
#else
    return QFile::link(target, name);
#endif
}

// Why the cases with symbolic links cannot run here; "" where they can.
const char* const kNoSymbolicLinks = "this system makes no symbolic links (Wine's CreateSymbolicLinkW makes nothing)";

// A second name for the file at target.
bool hardLink(const QString& target, const QString& name) {
#ifdef Q_OS_WIN
    return CreateHardLinkW(QDir::toNativeSeparators(name).toStdWString().c_str(),
                           QDir::toNativeSeparators(target).toStdWString().c_str(), nullptr) != 0;
#else
    return ::link(QFile::encodeName(target).constData(), QFile::encodeName(name).constData()) == 0;
#endif
}

// A project saved as its two workbooks, with a symbolic link and a hard link to each file beside it.
struct SavedProject {
    explicit SavedProject(ProjectOnScreen& p)
        : led(p.dir.filePath(QStringLiteral("shop.led"))), crp(p.dir.filePath(QStringLiteral("shop.crp"))) {
        linked = triggerAction(&p.window, QStringLiteral("mnusave")) &&
                 symbolicLink(QStringLiteral("shop.led"), p.dir.filePath(QStringLiteral("led-link.png"))) &&
                 symbolicLink(QStringLiteral("shop.crp"), p.dir.filePath(QStringLiteral("crp-link.gif")));
#ifndef Q_OS_WIN
        if (!linked) {
            led.clear();
        }
#endif
        if (!QFileInfo::exists(led) || !hardLink(led, p.dir.filePath(QStringLiteral("led-hard.gif"))) ||
            !hardLink(crp, p.dir.filePath(QStringLiteral("crp-hard.png")))) {
            led.clear();
        }
        before = digests({led, crp});
        folder = folderEntries(p.dir.path());
    }
    QString led;
    QString crp;
    bool linked = false; // the symbolic links are there
    QStringList before;
    QStringList folder;
};

} // namespace

class TestSignExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pictureIsTheSurface_data();
    void pictureIsTheSurface();
    void framesAreTheSurfacePlayingEachEntry();
    void animationFromTheMenu();
    void emptyScriptIsTheDesign();
    void cancelledLongExportLeavesNoFile();
    void failedExportSaysWhy_data();
    void failedExportSaysWhy();
    void commandLine();
    void commandLineRefusals();
    void commandLineLoadsNoWidgets();
    void commandLineNeverWritesOverTheProject();
    void exportDialogTurnsTheProjectsFilesDown_data();
    void exportDialogTurnsTheProjectsFilesDown();
};

void TestSignExport::initTestCase() {
    QVERIFY2(!readWithPillow(QStringLiteral(BRIGHTWAVE_TESTS_DIR "/../docs/screenshot.png")).format.isEmpty(),
             "Pillow is needed to read the exports back");
}

void TestSignExport::pictureIsTheSurface_data() {
    QTest::addColumn<bool>("grid");
    QTest::addColumn<int>("scale");
    QTest::newRow("1x") << false << 1;
    QTest::newRow("1x with Grid Display") << true << 1;
    QTest::newRow("2x") << false << 2;
}

// The picture is the surface as it draws the cells, cropped to them: a selected cell's frame is left out, Grid
// Display's frames are kept.
void TestSignExport::pictureIsTheSurface() {
    QFETCH(bool, grid);
    QFETCH(int, scale);
    MsgBoxRecorder messages;
    ProjectOnScreen p({kRed, kOffColour, kBlue, kGreen, kOffColour, kYellow}, {});
    p.project().setTop(5, 2430); // a second row
    p.project().setLeft(5, 750);
    if (grid) {
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));
    }
    const QRect area = exportedArea(p);
    const QImage surface = surfaceUnder(p, area);
    QCOMPARE(QColor(surface.pixel(p.cell(0)->geometry().topLeft() - area.topLeft())) == Qt::black, grid);
    QTest::mouseClick(p.cell(1), Qt::LeftButton);
    QVERIFY(p.cell(1)->isFramed());

    const QString path = p.dir.filePath(QStringLiteral("sign.png"));
    dialogs::queueFileName(path, scale);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuexportpicture")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(dialogs::lastRequest().initialPath, p.dir.filePath(QStringLiteral("shop.png")));
    QCOMPARE(dialogs::lastRequest().filters.size(), 2);

    const ReadBack back = readWithPillow(path);
    QCOMPARE(back.format, QStringLiteral("PNG"));
    QCOMPARE(back.size, area.size() * scale);
    const QImage& picture = back.frames.value(0);
    if (scale == 1) {
        const QString difference = firstDifference(surface, picture);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        return;
    }
    // Twice the size: the same colours over four times the pixels.
    QCOMPARE(picture.pixel(0, 0), surface.pixel(0, 0));
    for (int i = 0; i < 6; ++i) {
        const QRect cell = p.cell(i)->geometry().translated(-area.topLeft());
        const QRect doubled(cell.topLeft() * 2, cell.size() * 2);
        const QRgb colour = surface.pixel(cell.center()) == kGrey ? kGrey : rgbOf(p.project().cell(i).colour);
        const int once = countPixels(surface, cell, colour);
        const int twice = countPixels(picture, doubled, colour);
        QVERIFY2(once > 30 && twice > 3 * once && twice < 5 * once,
                 qPrintable(QStringLiteral("cell %1: %2 pixels at 1x, %3 at 2x").arg(i).arg(once).arg(twice)));
    }
}

// Each frame drawn for the animation is the surface playing that entry, pixel for pixel, and drawing them leaves
// the project on screen as it was. A short entry leaves the cells beyond it as the entry before lit them.
void TestSignExport::framesAreTheSurfacePlayingEachEntry() {
    const QStringList entries = {QStringLiteral("10101"), QStringLiteral("01010"), QStringLiteral("11111"),
                                 QStringLiteral("00000"), QStringLiteral("1"),     QStringLiteral("01")};
    ProjectOnScreen p({kRed, kGreen, kBlue, kYellow, kRed}, entries);
    p.player().showEntry(1);
    const QString before = onScreen(p);
    render::ScriptFrames frames(p.project(), render::FrameStyle::surface(p.surface()->palette()));
    QCOMPARE(frames.frameCount(), int(entries.size()));
    QList<QImage> drawn;
    for (int n = 0; n < frames.frameCount(); ++n) {
        drawn << frames.frame(n);
    }
    QCOMPARE(onScreen(p), before);

    const QRect area = exportedArea(p);
    QCOMPARE(frames.area(), area);
    for (int n = 0; n < entries.size(); ++n) {
        p.player().showEntry(n);
        const QString difference = firstDifference(surfaceUnder(p, area), drawn.at(n));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("entry %1: %2").arg(n).arg(difference)));
    }
    // Entry 4 lit cell 0 only; cells 1 to 4 kept what entry 3 gave them.
    QCOMPARE(countPixels(drawn.at(4), p.cell(4)->geometry().translated(-area.topLeft()), rgbOf(kRed)), 0);
}

// The menu's animation read back: a frame per entry, 100 ms each, looping forever, the frame's size, and in
// every frame the lit cells, the off cells and the ground as the surface showed them.
void TestSignExport::animationFromTheMenu() {
    MsgBoxRecorder messages;
    QStringList entries;
    QRandomGenerator random(16);
    for (int n = 0; n < 8; ++n) {
        QString entry;
        for (int i = 0; i < 12; ++i) {
            entry += random.bounded(2) ? u'1' : u'0';
        }
        entries << entry;
    }
    ProjectOnScreen p({kRed, kGreen, kBlue, kYellow, kRed, kGreen, kBlue, kYellow, 0x0080FF, 0xFF00FF, kRed, kBlue},
                      entries);
    for (int i = 6; i < 12; ++i) { // a second row
        p.project().setTop(i, 2430);
        p.project().setLeft(i, 375.0f * float(i - 6));
    }
    p.player().showEntry(3);
    const QString before = onScreen(p);
    render::ScriptFrames frames(p.project(), render::FrameStyle::surface(p.surface()->palette()));
    QList<QImage> drawn;
    for (int n = 0; n < frames.frameCount(); ++n) {
        drawn << frames.frame(n);
    }

    const QString path = p.dir.filePath(QStringLiteral("sign.gif"));
    dialogs::queueFileName(path);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuexportanimation")));
    QCOMPARE(messages.count(), 0);
    QCOMPARE(dialogs::lastRequest().initialPath, p.dir.filePath(QStringLiteral("shop.gif")));
    QCOMPARE(onScreen(p), before);
    QVERIFY(!p.window.findChild<QProgressDialog*>(QStringLiteral("exportprogress")));

    const ReadBack back = readWithPillow(path);
    QCOMPARE(back.format, QStringLiteral("GIF"));
    QCOMPARE(back.size, exportedArea(p).size());
    QCOMPARE(back.frames.size(), entries.size());
    for (int n = 0; n < entries.size(); ++n) {
        QCOMPARE(back.durations.at(n), 100);
        QCOMPARE(back.loops.at(n), 0);
        const QString problem = checkFrame(drawn.at(n), back.frames.at(n), p, exportedArea(p).topLeft(), entries.at(n));
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(n).arg(problem)));
    }
    QCOMPARE(folderEntries(p.dir.path()),
             (QStringList{QStringLiteral("shop.crp"), QStringLiteral("shop.led"), QStringLiteral("sign.gif")}));
}

void TestSignExport::emptyScriptIsTheDesign() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({kRed, kOffColour, kBlue}, {});
    const QString path = p.dir.filePath(QStringLiteral("design.gif"));
    dialogs::queueFileName(path);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuexportanimation")));
    QCOMPARE(messages.count(), 0);
    const ReadBack back = readWithPillow(path);
    QCOMPARE(back.frames.size(), 1);
    QCOMPARE(back.durations.value(0), 100);
    QCOMPARE(back.loops.value(0), 0);
    const QRect area = exportedArea(p);
    const QImage surface = surfaceUnder(p, area);
    const QString problem = checkFrame(surface, back.frames.value(0), p, area.topLeft(), QString());
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// 10,000 entries: the progress dialog comes up while the window keeps handling events, and its Cancel ends the
// export with no file, no temporary file beside it and no message.
void TestSignExport::cancelledLongExportLeavesNoFile() {
    MsgBoxRecorder messages;
    QStringList entries;
    for (int n = 0; n < 10000; ++n) {
        entries << QString(QStringLiteral("1010101010")).mid(n % 2, 9);
    }
    ProjectOnScreen p({kRed, kGreen, kBlue, kYellow, kRed, kGreen, kBlue, kYellow, kRed}, entries);
    const QStringList before = folderEntries(p.dir.path());
    const QString path = p.dir.filePath(QStringLiteral("long.gif"));
    dialogs::queueFileName(path);

    int ticks = 0;
    int valueWhenCancelled = -1;
    QTimer watcher;
    watcher.setInterval(10);
    connect(&watcher, &QTimer::timeout, this, [&] {
        ++ticks;
        auto* progress = p.window.findChild<QProgressDialog*>(QStringLiteral("exportprogress"));
        if (progress && progress->isVisible() && progress->value() >= 2000 && valueWhenCancelled < 0) {
            valueWhenCancelled = progress->value();
            QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        }
    });
    watcher.start();
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuexportanimation")));
    watcher.stop();

    QVERIFY2(valueWhenCancelled >= 0, "the progress dialog never came up");
    QVERIFY2(valueWhenCancelled < entries.size(), "the export finished before Cancel");
    QVERIFY2(ticks > 5, qPrintable(QStringLiteral("the window handled events %1 times").arg(ticks)));
    QCOMPARE(messages.count(), 0);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(folderEntries(p.dir.path()), before);
}

void TestSignExport::failedExportSaysWhy_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("picture") << QStringLiteral("mnuexportpicture");
    QTest::newRow("animation") << QStringLiteral("mnuexportanimation");
}

// A folder that is not there: one message naming the file and the reason; nothing written, and a cancelled
// dialog does nothing at all.
void TestSignExport::failedExportSaysWhy() {
    QFETCH(QString, action);
    MsgBoxRecorder messages;
    ProjectOnScreen p({kRed, kBlue}, {QStringLiteral("10")});
    const QString path = p.dir.filePath(QStringLiteral("missing/out.file"));
    dialogs::queueFileName(path);
    QVERIFY(triggerAction(&p.window, action));
    QCOMPARE(messages.count(), 1);
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(path)), qPrintable(messages.last().text));
    QVERIFY2(!messages.last().text.endsWith(QStringLiteral(": ")), qPrintable(messages.last().text));
    QCOMPARE(folderEntries(p.dir.path()), (QStringList{QStringLiteral("shop.crp"), QStringLiteral("shop.led")}));

    dialogs::queueCancel();
    QVERIFY(triggerAction(&p.window, action));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(folderEntries(p.dir.path()), (QStringList{QStringLiteral("shop.crp"), QStringLiteral("shop.led")}));
}

// A saved project exported by the application started from a shell, with no window: the same files as the menu
// writes, pixel for pixel.
void TestSignExport::commandLine() {
    MsgBoxRecorder messages;
    const QStringList entries = {QStringLiteral("1010"), QStringLiteral("0101"), QStringLiteral("1111")};
    ProjectOnScreen p({kRed, kGreen, kBlue, kYellow}, entries);
    p.project().setColour(1, kOffColour);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    QCOMPARE(messages.count(), 0);
    const QString led = p.dir.filePath(QStringLiteral("shop.led"));
    const QString menuPicture = p.dir.filePath(QStringLiteral("menu.png"));
    const QString menuAnimation = p.dir.filePath(QStringLiteral("menu.gif"));
    dialogs::queueFileName(menuPicture, 1);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuexportpicture")));
    dialogs::queueFileName(menuAnimation);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuexportanimation")));

    struct Case {
        QStringList arguments;
        QString output;
        QString sameAs;
        int scale;
    };
    const QString picture = p.dir.filePath(QStringLiteral("cli.png"));
    const QString doubled = p.dir.filePath(QStringLiteral("cli2.png"));
    const QString animation = p.dir.filePath(QStringLiteral("cli.gif"));
    const QString withoutPlatform = p.dir.filePath(QStringLiteral("nodisplay.gif"));
    const QList<Case> cases = {
        {{QStringLiteral("--export-picture"), picture, led}, picture, menuPicture, 1},
        {{QStringLiteral("--export-picture"), doubled, QStringLiteral("--scale"), QStringLiteral("2"), led},
         doubled,
         {},
         2},
        {{QStringLiteral("--export-animation"), animation, led}, animation, menuAnimation, 1},
    };
    const ReadBack menuBack = readWithPillow(menuPicture);
    for (const Case& c : cases) {
        const Run run = runApplication(c.arguments);
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY2(!run.err.contains("brightwave:"), run.err.constData());
        const ReadBack back = readWithPillow(c.output);
        if (!c.sameAs.isEmpty()) {
            const ReadBack expected = readWithPillow(c.sameAs);
            QCOMPARE(back.format, expected.format);
            QCOMPARE(back.durations, expected.durations);
            QCOMPARE(back.loops, expected.loops);
            QCOMPARE(back.frames.size(), expected.frames.size());
            for (int n = 0; n < back.frames.size(); ++n) {
                const QString difference = firstDifference(expected.frames.at(n), back.frames.at(n));
                QVERIFY2(difference.isEmpty(), qPrintable(c.output + QStringLiteral(": ") + difference));
            }
        } else {
            QCOMPARE(back.size, menuBack.size * c.scale);
        }
    }
    const ReadBack gif = readWithPillow(animation);
    QCOMPARE(gif.frames.size(), 3);
    QCOMPARE(gif.durations, (QList<int>{100, 100, 100}));
    QCOMPARE(gif.loops, (QList<int>{0, 0, 0}));
    const QRect area = exportedArea(p);
    QCOMPARE(gif.size, area.size());
    // The project as saved opens with cell 1 off; the entries light it again with the colour it keeps.
    for (int n = 0; n < entries.size(); ++n) {
        p.player().showEntry(n);
        const QString problem = checkFrame(surfaceUnder(p, area), gif.frames.at(n), p, area.topLeft(), entries[n]);
        QVERIFY2(problem.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(n).arg(problem)));
    }

    // Batch use on a machine with no display and no platform chosen.
    const Run bare = runApplication({QStringLiteral("--export-animation"), withoutPlatform, led}, false);
    QVERIFY2(bare.exitCode == 0, bare.err.constData());
    QCOMPARE(readBytes(withoutPlatform), readBytes(animation));

    const Run help = runApplication({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    for (const char* option : {"--export-picture <file>", "--export-animation <file>", "--scale <n>", "project"}) {
        QVERIFY2(help.out.contains(option), help.out.constData());
    }
}

// A damaged, missing or looping project, an output that cannot be written and a wrong use of the options: the
// reason on stderr, a non-zero exit and no file.
void TestSignExport::commandLineRefusals() {
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.led"));
    static const char kDamaged[] = "PK\x03\x04 not a workbook";
    QVERIFY(writeBytes(damaged, QByteArray(kDamaged, sizeof kDamaged - 1)));
    const QString missing = dir.filePath(QStringLiteral("missing.led"));
    const QString out = dir.filePath(QStringLiteral("out.gif"));
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/out.png"));
    const QString loop = dir.filePath(QStringLiteral("loop.led"));
    const bool looped = symbolicLink(QStringLiteral("loop.led"), loop);
#ifdef Q_OS_WIN
    if (!looped) {
        qInfo("the looping link is left out: %s", kNoSymbolicLinks);
        QVERIFY(writeBytes(loop, "PK\x03\x04 not a workbook either"));
    }
#else
    QVERIFY(looped);
#endif

    ProjectOnScreen p({kRed}, {});
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    const QString good = p.dir.filePath(QStringLiteral("shop.led"));

    struct Case {
        QStringList arguments;
        QString message;
        int exitCode;
    };
    const QList<Case> cases = {
        {{QStringLiteral("--export-animation"), out, damaged}, ProjectFile::read(damaged).error, 1},
        {{QStringLiteral("--export-picture"), out, missing}, ProjectFile::read(missing).error, 1},
        {{QStringLiteral("--export-picture"), unwritable, good}, QDir::toNativeSeparators(unwritable), 1},
        {{QStringLiteral("--export-picture"), out, QStringLiteral("--scale"), QStringLiteral("3"), good},
         QStringLiteral("1 or 2"),
         2},
        {{QStringLiteral("--export-picture"), out}, QStringLiteral("project file"), 2},
        {{QStringLiteral("--export-picture"), QString(), good},
         QStringLiteral("brightwave: --export-picture needs the name of the file to write"),
         2},
        {{QStringLiteral("--export-animation"), out, QStringLiteral("--scale"), QStringLiteral("2"), good},
         QStringLiteral("brightwave: --scale is for --export-picture only"),
         2},
        {{QStringLiteral("--scale"), QStringLiteral("1"), good}, QStringLiteral("--scale is for --export-picture"), 2},
        {{QStringLiteral("--export-picture"), out, looped ? loop : damaged},
         looped ? QDir::toNativeSeparators(loop) + QStringLiteral("\" is a symbolic link that leads back to itself")
                : ProjectFile::read(damaged).error,
         1},
    };
    // Every case is run, and each one that goes wrong is told.
    QStringList wrong;
    for (const Case& c : cases) {
        QVERIFY(!c.message.isEmpty());
        const Run run = runApplication(c.arguments);
        // Messages reach a pipe as UTF-8 on every system, their lines ended as the system ends them.
        const QString err = QString::fromUtf8(run.err).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        if (run.exitCode != c.exitCode || !err.contains(c.message) || !run.out.isEmpty()) {
            wrong << QStringLiteral("%1: exit %2, %3").arg(c.arguments.join(u' ')).arg(run.exitCode).arg(err.trimmed());
        }
    }
    // An option of the stream or of the sign without it is refused, on a machine without a display as well.
    const QList<Case> stray = {
        {{QStringLiteral("--frames"), QStringLiteral("3"), good}, QStringLiteral("--frames is for --stream only"), 2},
        {{QStringLiteral("--export-picture"), out, QStringLiteral("--frames"), QStringLiteral("2"), good},
         QStringLiteral("--frames is for --stream only"),
         2},
        {{QStringLiteral("--rotate"), QStringLiteral("90"), good},
         QStringLiteral("--rotate is for --show-on-screen only"),
         2},
        {{QStringLiteral("--screen"), QStringLiteral("1"), good},
         QStringLiteral("--screen is for --show-on-screen only"),
         2},
        {{QStringLiteral("--stream"), QStringLiteral("e131://127.0.0.1/1"), QStringLiteral("--stretch"), good},
         QStringLiteral("--stretch is for --show-on-screen only"),
         2},
    };
    for (const Case& c : stray) {
        const Run run = runApplication(c.arguments, false);
        const QString err = QString::fromLocal8Bit(run.err);
        if (run.exitCode != c.exitCode || !err.contains(c.message) || !run.out.isEmpty()) {
            wrong << QStringLiteral("%1: exit %2, %3").arg(c.arguments.join(u' ')).arg(run.exitCode).arg(err.trimmed());
        }
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    QCOMPARE(folderEntries(dir.path()), (QStringList{QStringLiteral("damaged.led"), QStringLiteral("loop.led")}));
}

// Whatever name leads to the project's own files (the name itself, "./", a symbolic or a hard link, a path through
// another folder), the export is refused with the reason and exit 1, and both files stay byte for byte.
void TestSignExport::commandLineNeverWritesOverTheProject() {
    ProjectOnScreen p({kRed, kGreen}, {QStringLiteral("10"), QStringLiteral("01")});
    QVERIFY(QDir(p.dir.path()).mkdir(QStringLiteral("sub")));
    const SavedProject saved(p);
    QVERIFY(!saved.led.isEmpty());
    struct Case {
        QString option;
        QString output;
        QString project;
        QString named; // the project's file the message names, "" when the output names it itself
    };
    const QString picture = QStringLiteral("--export-picture");
    const QString animation = QStringLiteral("--export-animation");
    QList<Case> cases = {
        {picture, QStringLiteral("shop.led"), QStringLiteral("shop.led"), {}},
        {animation, QStringLiteral("shop.crp"), QStringLiteral("shop.led"), {}},
        {picture, QStringLiteral("./shop.led"), QStringLiteral("shop.led"), {}},
        {animation, QStringLiteral("sub/../shop.crp"), saved.led, {}},
        {picture, QStringLiteral("led-link.png"), QStringLiteral("shop.led"), saved.led},
        {animation, p.dir.filePath(QStringLiteral("crp-link.gif")), QStringLiteral("./shop.led"), saved.crp},
        {animation, QStringLiteral("led-hard.gif"), QStringLiteral("shop.led"), saved.led},
        {picture, QStringLiteral("crp-hard.png"), QStringLiteral("sub/../shop.led"), saved.crp},
    };
    if (!saved.linked) {
        qInfo("the cases through symbolic links are left out: %s", kNoSymbolicLinks);
        cases.removeIf([](const Case& c) { return c.output.contains(QStringLiteral("-link.")); });
    }
    for (const Case& c : cases) {
        const QString what = c.option + u' ' + c.output + u' ' + c.project;
        const Run run = runApplication({c.option, c.output, c.project}, true, p.dir.path());
        const QString err = QString::fromLocal8Bit(run.err);
        QVERIFY2(run.exitCode == 1, qPrintable(what + QStringLiteral(" gave ") + QString::number(run.exitCode)));
        QVERIFY2(err.contains(QStringLiteral("brightwave: An export cannot be written to \"%1\"")
                                  .arg(QDir::toNativeSeparators(c.output))),
                 qPrintable(what + QStringLiteral(": ") + err));
        const QString named = c.named.isEmpty() ? QStringLiteral("itself") : QDir::toNativeSeparators(c.named);
        QVERIFY2(err.contains(named), qPrintable(what + QStringLiteral(": ") + err));
        QCOMPARE(digests({saved.led, saved.crp}), saved.before);
        QCOMPARE(folderEntries(p.dir.path()), saved.folder);
    }
    QVERIFY(!saved.linked || QFileInfo(p.dir.filePath(QStringLiteral("led-link.png"))).symLinkTarget() == saved.led);
}

void TestSignExport::exportDialogTurnsTheProjectsFilesDown_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("named"); // the project's file the message names
    QTest::addColumn<QString>("instead");
    QTest::newRow("picture onto the project file") << "mnuexportpicture"
                                                   << "shop.led"
                                                   << "shop.led"
                                                   << "sign.png";
    QTest::newRow("animation onto a link to the script") << "mnuexportanimation"
                                                         << "crp-link.gif"
                                                         << "shop.crp"
                                                         << "sign.gif";
    QTest::newRow("picture onto a hard link of the script") << "mnuexportpicture"
                                                            << "./crp-hard.png"
                                                            << "shop.crp"
                                                            << "sign.png";
}

// In the real save dialog: a name that leads to the project's own files is turned down with a message while the
// dialog stays open, and the dialog never asks whether to replace it; the next name typed is written.
void TestSignExport::exportDialogTurnsTheProjectsFilesDown() {
    QFETCH(QString, action);
    QFETCH(QString, typed);
    QFETCH(QString, named);
    QFETCH(QString, instead);
    MsgBoxRecorder messages;
    ProjectOnScreen p({kRed, kGreen}, {QStringLiteral("10"), QStringLiteral("01")});
    const SavedProject saved(p);
    QVERIFY(!saved.led.isEmpty());
    if (!saved.linked && typed.contains(QStringLiteral("-link."))) {
        QSKIP(kNoSymbolicLinks);
    }
    dialogs::clearQueue();

    QStringList replaceQuestions;
    QStringList typedNames;
    bool stayedOpen = false;
    QTimer user;
    user.setInterval(20);
    connect(&user, &QTimer::timeout, this, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<QMessageBox*>(modal)) {
            // A user who was asked would say Yes, as one does when meaning to write the file.
            replaceQuestions << question->text();
            question->button(QMessageBox::Yes) ? question->button(QMessageBox::Yes)->click() : question->accept();
            return;
        }
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name || !name->isVisible()) {
            return;
        }
        if (typedNames.isEmpty()) {
            typedNames << typed;
        } else if (typedNames.size() == 1 && messages.count() == 1) {
            stayedOpen = true;
            typedNames << instead;
        } else {
            return;
        }
        name->setText(typedNames.constLast());
        // Pressed after this tick returns, so that the ticks go on while a question the key brings up is open.
        QTimer::singleShot(0, name, [name] { QTest::keyClick(name, Qt::Key_Return); });
    });
    user.start();
    QVERIFY(triggerAction(&p.window, action));
    user.stop();

    QCOMPARE(digests({saved.led, saved.crp}), saved.before);
    QVERIFY2(replaceQuestions.isEmpty(), qPrintable(replaceQuestions.join(u'\n')));
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.last().title, QStringLiteral("Info"));
    QVERIFY2(messages.last().text.contains(QDir::toNativeSeparators(p.dir.filePath(named))),
             qPrintable(messages.last().text));
    QVERIFY(stayedOpen);
    QStringList expected = saved.folder + QStringList{instead};
    expected.sort();
    QCOMPARE(folderEntries(p.dir.path()), expected);
    QCOMPARE(readWithPillow(p.dir.filePath(instead)).format,
             instead.endsWith(QLatin1String(".gif")) ? QStringLiteral("GIF") : QStringLiteral("PNG"));
}

// The exports from the command line need no widgets: the dynamic loader, asked to name every library it loads,
// names no Qt Widgets library for them, and names it for a run that shows the window.
void TestSignExport::commandLineLoadsNoWidgets() {
#ifdef Q_OS_WIN
    // What a process loaded is read from the Linux dynamic loader's account of it (LD_DEBUG); the Windows
    // package checks the program's imports instead (scripts/package-windows.sh).
    QSKIP("the libraries a process loads are read from the Linux dynamic loader");
#endif
    ProjectOnScreen p({kRed, kGreen}, {QStringLiteral("10"), QStringLiteral("01")});
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnusave")));
    const QString led = p.dir.filePath(QStringLiteral("shop.led"));
    const QList<std::pair<QString, QString>> loads{{QStringLiteral("LD_DEBUG"), QStringLiteral("files")}};
    const auto loadsWidgets = [](const Run& run) { return run.err.contains("file=libQt6Widgets.so"); };

    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--export-picture"), p.dir.filePath(QStringLiteral("a.png")), led},
          QStringList{QStringLiteral("--export-animation"), p.dir.filePath(QStringLiteral("a.gif")), led},
          QStringList{QStringLiteral("--help")}}) {
        const Run run = runApplication(arguments, true, QString(), loads);
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.err.contains("file=libQt6Gui.so"), "the loader named what it loaded");
        QVERIFY2(!loadsWidgets(run), qPrintable(arguments.join(u' ')));
    }
    QVERIFY(QFileInfo(p.dir.filePath(QStringLiteral("a.png"))).size() > 0);
    QVERIFY(QFileInfo(p.dir.filePath(QStringLiteral("a.gif"))).size() > 0);

    // With a data folder of its own, so that no recovery copy left by another test is offered first.
    QTemporaryDir data;
    const Run shown = runApplication({led}, true, QString(),
                                     {loads.constFirst(),
                                      {QStringLiteral("BRIGHTWAVE_QUIT_WHEN_SHOWN"), QStringLiteral("1")},
                                      {QStringLiteral("XDG_DATA_HOME"), data.path()}});
    QCOMPARE(shown.exitCode, 0);
    QVERIFY(loadsWidgets(shown));
}

QTEST_MAIN(TestSignExport)
#include "tst_signexport.moc"
