// Show on Sign: the player window on a sign's rectangle. The command line runs the built application on a real X
// server (Xvfb, white root) whose screen ImageMagick's import reads back; the dialog, Stop Showing, Close Project
// and edits run in this process on the offscreen platform.
#include "msgboxrecorder.h"
#include "output/playerwindow.h"
#include "output/signplayer.h"
#include "project/projectfile.h"
#include "render/colours.h"
#include "render/framerenderer.h"
#include "testfiles.h"
#include "ui/cellwidget.h"
#include "ui/dialogs.h"
#include "ui/showonsigndialog.h"
#include "uitest.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <sched.h>

namespace {

// How long a display, a window or an exit is waited for: the player starts in a second or two, and on a machine busy
// with other builds and tests (a sanitizer build above all) it can take many times that.
constexpr int kPatienceMs = 60000;

constexpr std::int32_t kRed = 255;
constexpr std::int32_t kGreen = 0x00FF00;
constexpr std::int32_t kBlue = 0xFF0000;
const QRect kSign(100, 50, 360, 120);

QRgb rgbOf(std::int32_t colour) {
    return units::toQColor(colour).rgb() & 0xFFFFFF;
}

// The colour among the candidates that the pixel is a shade of on black (an edge of a caption), or 0 for black;
// 1 for a pixel that is none of them (grey, white, another colour).
QRgb shadeOf(QRgb pixel, const QList<QRgb>& candidates) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    if (r + g + b <= 6) {
        return 0;
    }
    for (QRgb c : candidates) {
        // pixel = t × c for one t in (0, 1], each component within a step of rounding.
        const int peak = std::max({qRed(c), qGreen(c), qBlue(c)});
        const double t = std::max({r, g, b}) / static_cast<double>(peak);
        if (t <= 1.02 && std::abs(r - t * qRed(c)) <= 3 && std::abs(g - t * qGreen(c)) <= 3 &&
            std::abs(b - t * qBlue(c)) <= 3) {
            return c;
        }
    }
    return 1;
}

// What the sign's rectangle of a screen grab shows: "" when every pixel outside it is the white root and every
// pixel inside is black or a shade of the lit colours, and of which colours it holds lit pixels.
struct SignView {
    QString fault;
    QSet<QRgb> lit;
};

SignView viewOf(const QImage& screen, const QRect& sign, const QList<QRgb>& colours) {
    SignView view;
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const QRgb pixel = screen.pixel(x, y) & 0xFFFFFF;
            const bool inside = sign.contains(x, y);
            QString fault;
            if (!inside && pixel != 0xFFFFFF) {
                fault = QStringLiteral("outside the sign");
            } else if (inside) {
                const QRgb shade = shadeOf(pixel, colours);
                if (shade == 1) {
                    fault = QStringLiteral("inside the sign");
                } else if (shade != 0) {
                    view.lit << shade;
                }
            }
            if (!fault.isEmpty() && view.fault.isEmpty()) {
                view.fault = QStringLiteral("(%1, %2) %3 is #%4")
                                 .arg(x)
                                 .arg(y)
                                 .arg(fault)
                                 .arg(static_cast<uint>(pixel), 6, 16, QChar(u'0'));
            }
        }
    }
    return view;
}

bool hasLitPixels(const QImage& image, const QRect& area) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
            if (pixel != 0 && pixel != 0xFFFFFF) {
                return true;
            }
        }
    }
    return false;
}

// The lit pixels' centre of the colour within the rectangle.
QPointF centreOf(const QImage& image, const QRect& area, QRgb colour) {
    QPointF sum;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == colour) {
                sum += QPointF(x, y);
                ++n;
            }
        }
    }
    return n ? sum / n : QPointF(-1, -1);
}

// A project of three cells (red, green, blue) saved where the command line can read it.
QString savedProject(ProjectOnScreen& p) {
    if (!triggerAction(&p.window, QStringLiteral("mnusave"))) {
        return {};
    }
    return p.dir.filePath(QStringLiteral("shop.led"));
}

// Runs the function on the dialog Show on Sign opens, while it is up.
bool withDialog(MainWindow& window, const std::function<void(ShowOnSignDialog*)>& act) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<ShowOnSignDialog*>(QApplication::activeModalWidget())) {
            seen = true;
            act(dialog);
            if (dialog->isVisible()) {
                dialog->reject();
            }
        }
    });
    const bool triggered = triggerAction(&window, QStringLiteral("mnushowonsign"));
    QCoreApplication::processEvents();
    return triggered && seen;
}

void fill(ShowOnSignDialog* dialog, const QRect& rect, int rotation, int fitIndex) {
    dialog->findChild<QSpinBox*>(QStringLiteral("txtsignx"))->setValue(rect.x());
    dialog->findChild<QSpinBox*>(QStringLiteral("txtsigny"))->setValue(rect.y());
    dialog->findChild<QSpinBox*>(QStringLiteral("txtsignwidth"))->setValue(rect.width());
    dialog->findChild<QSpinBox*>(QStringLiteral("txtsignheight"))->setValue(rect.height());
    auto* rotations = dialog->findChild<QComboBox*>(QStringLiteral("cbosignrotation"));
    rotations->setCurrentIndex(rotations->findData(rotation));
    dialog->findChild<QComboBox*>(QStringLiteral("cbosignfit"))->setCurrentIndex(fitIndex);
}

void clickShow(ShowOnSignDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdshow")), Qt::LeftButton);
}

// What the player window shows, read back from the platform's own copy of it.
QImage shownBy(const SignPlayer& player) {
    PlayerWindow* window = player.window();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup() { endPlayer(); }

    // In this process.
    void dialogShowsThePlayerAndRemembers();
    void dialogRefusesWhatCannotBeShown();
    void stopShowingCloseProjectAndEscEndIt();
    void windowShowsTheRenderedFramePixelForPixel_data();
    void windowShowsTheRenderedFramePixelForPixel();
    void editReachesTheNextFrame();

    // The built application on a real X server.
    void commandLineShowsTheScriptOnItsRectangle_data();
    void commandLineShowsTheScriptOnItsRectangle();
    void commandLineTurnsThePicture();
    void commandLineEnds_data();
    void commandLineEnds();
    void commandLineRefusals();

private:
    // The whole X screen, as ImageMagick reads it.
    QImage grabScreen();
    // Starts the application on the X server with these arguments and variables.
    void startPlayer(const QStringList& arguments, const QList<std::pair<QString, QString>>& variables = {},
                     QProcess::ProcessChannelMode channels = QProcess::ForwardedErrorChannel);
    // Grabs until the sign's rectangle shows lit pixels; a null picture after ten seconds.
    QImage waitForSign(const QRect& sign);
    void endPlayer();

    QTemporaryDir settingsDir_;
    QTemporaryDir home_;
    QProcess xvfb_;
    QProcess app_;
    QProcessEnvironment env_;
};

void TestPlayer::initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir_.path());
    for (const char* program : {"Xvfb", "import", "xdotool"}) {
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(),
                 qPrintable(QStringLiteral("%1 is needed (scripts/install-deps.sh installs it)").arg(program)));
    }
    // A white root, so that every pixel the player covers differs from it.
    // -displayfd: the server picks a free display and says which. -noreset: otherwise it starts over, its keymap
    // compiled anew, each time its last client leaves (after every import and xdotool call and every ended
    // player). Its warnings are not read here: a pipe left full would stop the server.
    xvfb_.setStandardErrorFile(QProcess::nullDevice());
    xvfb_.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                                         QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("800x600x24"),
                                         QStringLiteral("-wr"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(xvfb_.waitForStarted());
    QString display;
    for (const QDeadlineTimer deadline(kPatienceMs);
         !display.endsWith(u'\n') && !deadline.hasExpired() && xvfb_.state() == QProcess::Running;) {
        xvfb_.waitForReadyRead(100);
        display += QString::fromLatin1(xvfb_.readAllStandardOutput());
    }
    display = display.trimmed();
    QVERIFY2(!display.isEmpty(), "Xvfb gave no display number");
    env_ = QProcessEnvironment::systemEnvironment();
    env_.insert(QStringLiteral("DISPLAY"), u':' + display);
    env_.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env_.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env_.insert(QStringLiteral("HOME"), home_.path());
    env_.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), home_.filePath(QStringLiteral("runtime")));
    QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("runtime"))));
    QFile::setPermissions(home_.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestPlayer::cleanupTestCase() {
    endPlayer();
    if (xvfb_.state() != QProcess::NotRunning) {
        xvfb_.terminate();
        xvfb_.waitForFinished(5000);
    }
}

QImage TestPlayer::grabScreen() {
    QProcess import;
    import.setProcessEnvironment(env_);
    import.start(QStringLiteral("import"),
                 {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    if (!import.waitForFinished(10000) || import.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(import.readAllStandardOutput(), "PNG").convertToFormat(QImage::Format_RGB32);
}

void TestPlayer::startPlayer(const QStringList& arguments, const QList<std::pair<QString, QString>>& variables,
                             QProcess::ProcessChannelMode channels) {
    QProcessEnvironment environment = env_;
    for (const auto& [name, value] : variables) {
        environment.insert(name, value);
    }
    app_.setProcessEnvironment(environment);
    app_.setProcessChannelMode(channels);
    app_.start(QStringLiteral(BRIGHTWAVE_APP), arguments);
    app_.waitForStarted();
}

QImage TestPlayer::waitForSign(const QRect& sign) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kPatienceMs && app_.state() == QProcess::Running) {
        const QImage screen = grabScreen();
        // The corners covered, and lit pixels inside.
        if (!screen.isNull() && (screen.pixel(sign.topLeft()) & 0xFFFFFF) != 0xFFFFFF &&
            (screen.pixel(sign.bottomRight()) & 0xFFFFFF) != 0xFFFFFF && hasLitPixels(screen, sign)) {
            return screen;
        }
        QTest::qWait(50);
    }
    return {};
}

void TestPlayer::endPlayer() {
    if (app_.state() != QProcess::NotRunning) {
        app_.kill();
        app_.waitForFinished(5000);
    }
}

// The dialog through Run › Show on Sign…: Show puts the player window on the rectangle, frameless, above the others,
// out of the task bar and without a pointer; the values come back the next time.
void TestPlayer::dialogShowsThePlayerAndRemembers() {
    QSettings().clear();
    MsgBoxRecorder messages;
    ProjectOnScreen p({kRed, kGreen}, {QStringLiteral("10"), QStringLiteral("01")});
    QVERIFY(!findAction(&p.window, QStringLiteral("mnustopshowing"))->isEnabled());
    QVERIFY(withDialog(p.window, [](ShowOnSignDialog* dialog) {
        fill(dialog, QRect(40, 30, 200, 100), 90, 1);
        clickShow(dialog);
    }));
    SignPlayer* player = p.window.signPlayer();
    QVERIFY(player);
    PlayerWindow* window = player->window();
    QVERIFY(window->isVisible());
    QCOMPARE(window->geometry(), QRect(40, 30, 200, 100));
    for (Qt::WindowType flag :
         {Qt::FramelessWindowHint, Qt::WindowStaysOnTopHint, Qt::Tool, Qt::X11BypassWindowManagerHint}) {
        QVERIFY(window->flags().testFlag(flag));
    }
    QCOMPARE(window->cursor().shape(), Qt::BlankCursor);
    QCOMPARE(player->placement().rotation, 90);
    QCOMPARE(player->placement().fit, render::Fit::Stretch);
    QCOMPARE(player->lastFrame().size(), QSize(200, 100));
    QVERIFY(findAction(&p.window, QStringLiteral("mnustopshowing"))->isEnabled());
    // The player shares the design window's thread, which keeps its normal scheduling: at real-time priority a busy
    // design window would starve the computer.
    QVERIFY(!player->isRealTime());
    QCOMPARE(sched_getscheduler(0) & ~SCHED_RESET_ON_FORK, SCHED_OTHER);

    // Remembered; Cancel leaves the player as it is.
    QVERIFY(withDialog(p.window, [](ShowOnSignDialog* dialog) {
        const SignPlacement shown = dialog->placement();
        QCOMPARE(shown.rect, QRect(40, 30, 200, 100));
        QCOMPARE(shown.rotation, 90);
        QCOMPARE(shown.fit, render::Fit::Stretch);
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cmdcancel")), Qt::LeftButton);
    }));
    QCOMPARE(p.window.signPlayer(), player);
    QCOMPARE(messages.count(), 0);
}

// A rectangle beyond the screen or a screen that is not there: the dialog says why and offers no Show.
void TestPlayer::dialogRefusesWhatCannotBeShown() {
    ProjectOnScreen p({kRed}, {});
    const QSize screen = signscreens::physicalSize(QGuiApplication::primaryScreen());
    QVERIFY(withDialog(p.window, [&](ShowOnSignDialog* dialog) {
        auto* show = dialog->findChild<QPushButton*>(QStringLiteral("cmdshow"));
        auto* problem = dialog->findChild<QLabel*>(QStringLiteral("lblsignproblem"));
        fill(dialog, QRect(screen.width() - 100, 0, 101, 50), 0, 0);
        QVERIFY(!show->isEnabled());
        QVERIFY2(problem->text().contains(QStringLiteral("not on screen")), qPrintable(problem->text()));
        fill(dialog, QRect(screen.width() - 100, 0, 100, 50), 0, 0);
        QVERIFY(show->isEnabled());
        QVERIFY(problem->isHidden());
    }));
    QVERIFY(!p.window.signPlayer());

    SignPlacement elsewhere;
    elsewhere.screen = static_cast<int>(QGuiApplication::screens().size());
    QVERIFY(signscreens::problem(elsewhere).contains(QStringLiteral("no screen")));
    elsewhere.screen = 0;
    elsewhere.rect = QRect(0, 0, 0, 10);
    QVERIFY(signscreens::problem(elsewhere).contains(QStringLiteral("empty")));
}

// Run › Stop Showing, Close Project and Esc in the player each take the window away.
void TestPlayer::stopShowingCloseProjectAndEscEndIt() {
    MsgBoxRecorder messages;
    ProjectOnScreen p({kRed}, {});
    const auto show = [&] {
        return withDialog(p.window, [](ShowOnSignDialog* dialog) {
            fill(dialog, QRect(0, 0, 64, 32), 0, 0);
            clickShow(dialog);
        });
    };
    QVERIFY(show());
    QPointer<PlayerWindow> window = p.window.signPlayer()->window();
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustopshowing")));
    QVERIFY(!p.window.signPlayer());
    QVERIFY(window.isNull());
    QVERIFY(!findAction(&p.window, QStringLiteral("mnustopshowing"))->isEnabled());

    QVERIFY(show());
    window = p.window.signPlayer()->window();
    QTest::keyClick(window.data(), Qt::Key_Escape);
    QTRY_VERIFY(!p.window.signPlayer());
    QVERIFY(window.isNull());

    QVERIFY(show());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QVERIFY(!p.project().isOpen());
    QVERIFY(!p.window.signPlayer());
    QVERIFY(!findAction(&p.window, QStringLiteral("mnushowonsign"))->isEnabled());
}

void TestPlayer::windowShowsTheRenderedFramePixelForPixel_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("fit");
    QTest::newRow("wide, kept") << QSize(360, 120) << 0 << 0;
    QTest::newRow("tall, turned 90") << QSize(120, 360) << 90 << 0;
    QTest::newRow("small, turned 180, stretched") << QSize(48, 16) << 180 << 1;
}

// What the window shows is the render layer's frame at the sign's size, pixel for pixel.
void TestPlayer::windowShowsTheRenderedFramePixelForPixel() {
    QFETCH(QSize, size);
    QFETCH(int, rotation);
    QFETCH(int, fit);
    ProjectOnScreen p({kRed, kGreen, kBlue}, {});
    SignPlacement placement;
    placement.rect = QRect(QPoint(10, 10), size);
    placement.rotation = rotation;
    placement.fit = static_cast<render::Fit>(fit);
    SignPlayer player(p.project(), placement);
    QVERIFY(player.start());
    QVERIFY(QTest::qWaitForWindowExposed(player.window()));
    const QImage expected =
        render::renderFrame(p.project(), size, render::FrameStyle::sign(), rotation, static_cast<render::Fit>(fit))
            .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), size);
    QTRY_COMPARE(shownBy(player), expected);
}

// An edit in the design window reaches the sign at its next frame; the design window's own playback does not
// start the sign over.
void TestPlayer::editReachesTheNextFrame() {
    ProjectOnScreen p({kRed, kGreen}, {});
    SignPlacement placement;
    placement.rect = QRect(0, 0, 200, 80);
    SignPlayer player(p.project(), placement);
    QVERIFY(player.start());
    const auto colours = [](const QImage& frame) {
        return viewOf(frame, frame.rect(), {rgbOf(kRed), rgbOf(kGreen), rgbOf(kBlue)});
    };
    QCOMPARE(colours(player.lastFrame()).lit, (QSet<QRgb>{rgbOf(kRed), rgbOf(kGreen)}));

    QSignalSpy shown(&player, &SignPlayer::frameShown);
    QVERIFY(shown.wait(1000));
    // Cell 0 turned blue through the tool box's colour dialog, as the user does it.
    QTest::mouseClick(p.cell(0), Qt::LeftButton);
    dialogs::queueColour(kBlue);
    auto* swatch = p.toolBox()->findChild<QWidget*>(QStringLiteral("lbcolor"));
    QVERIFY(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(p.project().cell(0).colour, kBlue);
    const qint64 editedAt = player.lastFrameNumber();
    QVERIFY(shown.wait(1000));
    QCOMPARE(player.lastFrameNumber(), editedAt + 1);
    QCOMPARE(colours(player.lastFrame()).lit, (QSet<QRgb>{rgbOf(kBlue), rgbOf(kGreen)}));
    QCOMPARE(colours(shownBy(player)).lit, (QSet<QRgb>{rgbOf(kBlue), rgbOf(kGreen)}));
}

void TestPlayer::commandLineShowsTheScriptOnItsRectangle_data() {
    QTest::addColumn<QString>("scale");
    QTest::newRow("scale factor 1") << QStringLiteral("1");
    QTest::newRow("scale factor 2") << QStringLiteral("2");
    QTest::newRow("scale factor 1.5") << QStringLiteral("1.5");
}

// Exactly the rectangle changes, whatever the scale factor; it shows black and the lit colours of the entry shown,
// with no grey, and the colours follow the entries in order.
void TestPlayer::commandLineShowsTheScriptOnItsRectangle() {
    QFETCH(QString, scale);
    // Each colour for three frames (300 ms), so that a grab never misses one.
    const QStringList entries = {QStringLiteral("100"), QStringLiteral("100"), QStringLiteral("100"),
                                 QStringLiteral("010"), QStringLiteral("010"), QStringLiteral("010"),
                                 QStringLiteral("001"), QStringLiteral("001"), QStringLiteral("001")};
    ProjectOnScreen p({kRed, kGreen, kBlue}, entries);
    const QString led = savedProject(p);
    QVERIFY(!led.isEmpty());
    startPlayer({QStringLiteral("--show-on-screen"), QStringLiteral("100,50,360x120"), led},
                {{QStringLiteral("QT_SCALE_FACTOR"), scale}});
    QVERIFY2(!waitForSign(kSign).isNull(), "the sign never showed");

    const QList<QRgb> order = {rgbOf(kRed), rgbOf(kGreen), rgbOf(kBlue)};
    QList<QRgb> seen;
    QElapsedTimer watched;
    watched.start();
    while (watched.elapsed() < 2500) {
        const QImage screen = grabScreen();
        const SignView view = viewOf(screen, kSign, order);
        QVERIFY2(view.fault.isEmpty(), qPrintable(view.fault));
        QCOMPARE(view.lit.size(), 1);
        const QRgb colour = *view.lit.begin();
        if (seen.isEmpty() || seen.constLast() != colour) {
            seen << colour;
        }
    }
    endPlayer();
    QVERIFY2(seen.size() >= 4, qPrintable(QString::number(seen.size())));
    for (int i = 1; i < seen.size(); ++i) {
        QCOMPARE(order.indexOf(seen[i]), (order.indexOf(seen[i - 1]) + 1) % 3);
    }
}

// --rotate 90 turns the picture a quarter clockwise: the row of cells stands as a column, its first cell on top.
void TestPlayer::commandLineTurnsThePicture() {
    ProjectOnScreen p({kRed, kGreen, kBlue}, {});
    const QString led = savedProject(p);
    QVERIFY(!led.isEmpty());
    QPointF red[2], blue[2];
    const QRect signs[2] = {kSign, QRect(kSign.topLeft(), kSign.size().transposed())};
    for (int turned = 0; turned < 2; ++turned) {
        const QRect sign = signs[turned];
        startPlayer({QStringLiteral("--show-on-screen"),
                     QStringLiteral("%1,%2,%3x%4").arg(sign.x()).arg(sign.y()).arg(sign.width()).arg(sign.height()),
                     QStringLiteral("--rotate"), turned ? QStringLiteral("90") : QStringLiteral("0"), led});
        const QImage screen = waitForSign(sign);
        QVERIFY(!screen.isNull());
        const SignView view = viewOf(screen, sign, {rgbOf(kRed), rgbOf(kGreen), rgbOf(kBlue)});
        QVERIFY2(view.fault.isEmpty(), qPrintable(view.fault));
        red[turned] = centreOf(screen, sign, rgbOf(kRed));
        blue[turned] = centreOf(screen, sign, rgbOf(kBlue));
        endPlayer();
    }
    // Unturned: red left of blue on one line; turned: red above blue in one column.
    QVERIFY(red[0].x() + 50 < blue[0].x() && std::abs(red[0].y() - blue[0].y()) < 3);
    QVERIFY(red[1].y() + 50 < blue[1].y() && std::abs(red[1].x() - blue[1].x()) < 3);
}

void TestPlayer::commandLineEnds_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("SIGTERM") << QStringLiteral("SIGTERM");
    QTest::newRow("SIGINT") << QStringLiteral("SIGINT");
    QTest::newRow("Esc") << QStringLiteral("Esc");
}

// SIGTERM, SIGINT or Esc: exit 0 within a second, and the screen as it was before.
void TestPlayer::commandLineEnds() {
    QFETCH(QString, how);
    ProjectOnScreen p({kRed}, {});
    const QString led = savedProject(p);
    QVERIFY(!led.isEmpty());
    startPlayer({QStringLiteral("--show-on-screen"), QStringLiteral("100,50,360x120"), led});
    QVERIFY(!waitForSign(kSign).isNull());
    if (how == QLatin1String("Esc")) {
        QProcess key;
        key.setProcessEnvironment(env_);
        key.start(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Escape")});
        QVERIFY(key.waitForFinished(5000));
    } else {
        ::kill(static_cast<pid_t>(app_.processId()), how == QLatin1String("SIGTERM") ? SIGTERM : SIGINT);
    }
    QElapsedTimer ending;
    ending.start();
    QVERIFY(app_.waitForFinished(5000));
    QVERIFY2(ending.elapsed() < 1000, qPrintable(QString::number(ending.elapsed())));
    QCOMPARE(app_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(app_.exitCode(), 0);
    const QImage screen = grabScreen();
    QVERIFY(!screen.isNull());
    QCOMPARE(viewOf(screen, QRect(), {}).fault, QString());
}

// A missing or damaged project, a rectangle off the screen or empty, a screen that is not there: the reason and
// exit 1; a wrong use of the options: exit 2; no window either way. --help lists the options.
void TestPlayer::commandLineRefusals() {
    ProjectOnScreen p({kRed}, {});
    const QString led = savedProject(p);
    QVERIFY(!led.isEmpty());
    QTemporaryDir dir;
    const QString damaged = dir.filePath(QStringLiteral("damaged.led"));
    static const char kDamaged[] = "PK\x03\x04 not a workbook";
    QVERIFY(writeBytes(damaged, QByteArray(kDamaged, sizeof kDamaged - 1)));
    const QString missing = dir.filePath(QStringLiteral("missing.led"));
    const QString rect = QStringLiteral("100,50,360x120");
    const QString show = QStringLiteral("--show-on-screen");

    struct Case {
        QStringList arguments;
        QString message;
        int exitCode;
        QList<std::pair<QString, QString>> variables = {};
    };
    const QList<std::pair<QString, QString>> noDisplay = {{QStringLiteral("DISPLAY"), QString()},
                                                          {QStringLiteral("QT_QPA_PLATFORM"), QString()}};
    const QList<Case> cases = {
        {{show, rect, missing}, ProjectFile::read(missing).error(), 1},
        {{show, rect, damaged}, ProjectFile::read(damaged).error(), 1},
        {{show, QStringLiteral("500,50,360x120"), led}, QStringLiteral("not on screen 0"), 1},
        {{show, QStringLiteral("-1,0,10x10"), led}, QStringLiteral("not on screen 0"), 1},
        {{show, QStringLiteral("100,50,0x120"), led}, QStringLiteral("empty"), 1},
        {{show, rect, QStringLiteral("--screen"), QStringLiteral("1"), led}, QStringLiteral("no screen 1"), 1},
        {{show, QStringLiteral("100,50"), led}, QStringLiteral("X,Y,WxH"), 2},
        {{show, rect, QStringLiteral("--rotate"), QStringLiteral("45"), led}, QStringLiteral("0, 90, 180 or 270"), 2},
        {{show, rect, QStringLiteral("--screen"), QStringLiteral("first"), led}, QStringLiteral("number"), 2},
        {{show, rect, QStringLiteral("--bogus"), led}, QStringLiteral("bogus"), 2},
        {{show, rect}, QStringLiteral("project file"), 2},
        {{show, rect, led}, QStringLiteral("DISPLAY"), 1, noDisplay},
        {{show, QStringLiteral("100,50"), led}, QStringLiteral("X,Y,WxH"), 2, noDisplay},
        {{show, rect, QStringLiteral("--export-picture"), dir.filePath(QStringLiteral("x.png")), led},
         QStringLiteral("--export-picture"),
         2},
        {{show, rect, QStringLiteral("--stream"), QStringLiteral("ddp://127.0.0.1"), led},
         QStringLiteral("--stream"),
         2},
        {{show, rect, QStringLiteral("--language"), QStringLiteral("xx"), led}, QStringLiteral("xx"), 2},
    };
    for (const Case& c : cases) {
        QVERIFY(!c.message.isEmpty());
        startPlayer(c.arguments, c.variables, QProcess::SeparateChannels);
        QVERIFY(app_.waitForFinished(kPatienceMs));
        const QString err = QString::fromLocal8Bit(app_.readAllStandardError());
        QVERIFY2(app_.exitCode() == c.exitCode,
                 qPrintable(c.arguments.join(u' ') + QStringLiteral(" gave ") + QString::number(app_.exitCode())));
        QVERIFY2(err.startsWith(QStringLiteral("brightwave: ")) && err.contains(c.message), qPrintable(err));
        QCOMPARE(viewOf(grabScreen(), QRect(), {}).fault, QString());
    }
    startPlayer({QStringLiteral("--help")});
    QVERIFY(app_.waitForFinished(kPatienceMs));
    const QByteArray help = app_.readAllStandardOutput();
    for (const char* option : {"--show-on-screen <X,Y,WxH>", "--screen <n>", "--rotate <degrees>", "--stretch"}) {
        QVERIFY2(help.contains(option), help.constData());
    }
}

QTEST_MAIN(TestPlayer)
#include "tst_player.moc"
