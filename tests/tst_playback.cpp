// Script playback: Go, the tick stepping through the list in a loop, Pause, Stop, the slider with its knob
// one step behind, clicks during playback, ticks with nothing to show, and the button and Run menu states.
#include "core/twips.h"
#include "render/colours.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/mainwindow.h"
#include "uitest.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

constexpr std::int32_t kRed = units::rgb(255, 0, 0);
constexpr std::int32_t kGreen = units::rgb(0, 160, 0);
constexpr std::int32_t kBlue = units::rgb(0, 0, 255);
constexpr std::int32_t kYellow = units::rgb(230, 200, 0);
const QList<std::int32_t> kDesign{kRed, kGreen, kBlue, kYellow};

// An open project of four lit cells in a shown main window, its script list filled as Open fills it.
struct Playing : ProjectOnScreen {
    explicit Playing(const QStringList& entries) : ProjectOnScreen(kDesign, entries, 600) {}

    QSlider* slider() const { return find<QSlider>(QStringLiteral("Slider1")); }
    QPushButton* button(const char* name) const { return find<QPushButton>(QString::fromLatin1(name)); }
    QAction* action(const char* name) const { return findAction(&window, QString::fromLatin1(name)); }

    // Where the slider's knob is drawn at a value, as the style lays it out.
    QPoint knobAt(int value) const {
        const QSlider* s = slider();
        QStyleOptionSlider opt;
        opt.initFrom(s);
        opt.orientation = s->orientation();
        opt.minimum = s->minimum();
        opt.maximum = s->maximum();
        opt.sliderPosition = value;
        opt.sliderValue = value;
        opt.singleStep = s->singleStep();
        opt.pageStep = s->pageStep();
        opt.tickPosition = s->tickPosition();
        opt.upsideDown = s->invertedAppearance() != (s->layoutDirection() == Qt::RightToLeft);
        opt.subControls = QStyle::SC_All;
        return s->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, s).center();
    }

    // The user drags the knob from where it is to the given value.
    void dragKnobTo(int value) {
        QSlider* s = slider();
        QTest::mousePress(s, Qt::LeftButton, {}, knobAt(s->value()));
        QTest::mouseMove(s, knobAt(value));
        QTest::mouseRelease(s, Qt::LeftButton, {}, knobAt(value));
    }

    QList<bool> runMenu() const {
        return {action("mnugo")->isEnabled(), action("mnustop")->isEnabled(), action("mnupause")->isEnabled()};
    }

    // The eight controls that playback switches: Go, Stop, Pause, Add, Delete and the three Run items.
    QList<bool> states() const {
        return QList<bool>{button("Command4")->isEnabled(), button("Command7")->isEnabled(),
                           button("Command5")->isEnabled(), button("Command2")->isEnabled(),
                           button("Command6")->isEnabled()} +
               runMenu();
    }

    void tick() { player().tick(); }
};

const QList<bool> kStopped{true, false, false, true, true, true, false, false};
const QList<bool> kPlaying{false, true, true, false, false, false, true, true};

// How many pixels of the cell's area are drawn in exactly this colour.
int pixelsOf(const QImage& image, const CellWidget* cell, std::int32_t colour) {
    const QRgb wanted = units::toQColor(colour).rgb();
    const QRect area = cell->geometry().intersected(image.rect());
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += image.pixel(x, y) == wanted;
        }
    }
    return n;
}

} // namespace

class TestPlayback : public QObject {
    Q_OBJECT

private slots:
    void ticksShowTheEntriesInALoop();
    void theRealTimerPlaysAndTheSurfaceShowsIt();
    void pauseFreezesAndContinuesWithTheNextEntry();
    void stopKeepsTheLastEntryAndGoStartsAgain();
    void buttonAndMenuStates_data();
    void buttonAndMenuStates();
    void buttonPicturesAreDrawn();
    void sliderSelectsTheLineBeforeThePosition();
    void sliderNeverFails();
    void clickDuringPlaybackShowsThatLineAtOnce();
    void tickWithNothingToShowStartsOver();
    void closeProjectDuringPlayback();
    void aTickRepaintsOnlyTheCellsThatChange();
};

void TestPlayback::ticksShowTheEntriesInALoop() {
    Playing p({"1000", "0100", "0010"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    // Go shows nothing itself.
    QCOMPARE(p.shown(), QStringLiteral("1111"));
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.player().position(), 0);
    QCOMPARE(p.slider()->maximum(), 3);

    struct After {
        const char* shown;
        int selected;
        int position;
        int slider;
    };
    // After the last entry the position and the knob are back at 0.
    const After expected[] = {
        {"1000", 0, 1, 0}, {"0100", 1, 2, 1}, {"0010", 2, 0, 0}, {"1000", 0, 1, 0}, {"0100", 1, 2, 1}};
    for (const After& e : expected) {
        p.tick();
        QCOMPARE(p.shown(), QString::fromLatin1(e.shown));
        QCOMPARE(p.selected(), e.selected);
        QCOMPARE(p.player().position(), e.position);
        QCOMPARE(p.slider()->value(), e.slider);
    }
    // Playback never lights a cell in another colour than the remembered one.
    QCOMPARE(p.project().cell(1).colour, kGreen);
}

void TestPlayback::theRealTimerPlaysAndTheSurfaceShowsIt() {
    Playing p({"1000", "0100", "0010"});
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugo")));
    QVERIFY(p.player().timer().isActive());
    QCOMPARE(p.player().timer().interval(), 100);
    QTRY_COMPARE_WITH_TIMEOUT(p.selected(), 2, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(p.selected(), 0, 3000);

    // What a person sees: the first cell's letter in red, the second's in the off grey, no green anywhere.
    const QImage image = p.surface()->grab().toImage();
    QVERIFY(pixelsOf(image, p.cell(0), kRed) > 20);
    QVERIFY(pixelsOf(image, p.cell(1), kOffColour) > 20);
    QCOMPARE(pixelsOf(image, p.cell(1), kGreen), 0);
}

void TestPlayback::pauseFreezesAndContinuesWithTheNextEntry() {
    Playing p({"1000", "0100", "0010"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    p.tick();
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0100"));

    QTest::mouseClick(p.button("Command5"), Qt::LeftButton);
    QVERIFY(!p.player().timer().isActive());
    QTest::qWait(350);
    QCOMPARE(p.shown(), QStringLiteral("0100"));
    QCOMPARE(p.selected(), 1);
    QCOMPARE(p.player().position(), 2);
    QCOMPARE(p.states(), kPlaying);

    QVERIFY(triggerAction(&p.window, QStringLiteral("mnupause")));
    QVERIFY(p.player().timer().isActive());
    QCOMPARE(p.states(), kPlaying);
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0010"));
}

void TestPlayback::stopKeepsTheLastEntryAndGoStartsAgain() {
    Playing p({"1000", "0100", "0010"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    p.tick();
    p.tick();
    QTest::mouseClick(p.button("Command7"), Qt::LeftButton);
    QVERIFY(!p.player().timer().isActive());
    QTest::qWait(250);
    QCOMPARE(p.shown(), QStringLiteral("0100"));
    QCOMPARE(p.selected(), 1);
    QCOMPARE(p.player().position(), 2);

    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    QCOMPARE(p.player().position(), 0);
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("1000"));
}

void TestPlayback::buttonAndMenuStates_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<bool>>("expected");
    QTest::addColumn<bool>("ticking");
    QTest::newRow("at load") << QStringList{} << kStopped << false;
    QTest::newRow("Go button") << QStringList{"Command4"} << kPlaying << true;
    QTest::newRow("Go menu") << QStringList{"mnugo"} << kPlaying << true;
    QTest::newRow("Go, Pause") << QStringList{"Command4", "Command5"} << kPlaying << false;
    QTest::newRow("Go, Pause, Pause") << QStringList{"mnugo", "mnupause", "Command5"} << kPlaying << true;
    QTest::newRow("Go, Stop button") << QStringList{"mnugo", "Command7"} << kStopped << false;
    QTest::newRow("Go, Pause, Stop menu") << QStringList{"Command4", "Command5", "mnustop"} << kStopped << false;
}

void TestPlayback::buttonAndMenuStates() {
    QFETCH(QStringList, steps);
    QFETCH(QList<bool>, expected);
    QFETCH(bool, ticking);
    Playing p({"1000", "0100"});
    for (const QString& step : steps) {
        if (auto* button = p.find<QPushButton>(step)) {
            QVERIFY2(button->isEnabled(), qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            QVERIFY(triggerAction(&p.window, step));
        }
    }
    QCOMPARE(p.states(), expected);
    QCOMPARE(p.player().timer().isActive(), ticking);
    // Add and Delete stay on the menu during playback.
    QVERIFY(p.action("mnuaddscrip")->isEnabled());
    QVERIFY(p.action("mnudeletescrip")->isEnabled());
}

// Each picture button shows its own drawing: a green triangle, a red square, two amber bars.
void TestPlayback::buttonPicturesAreDrawn() {
    Playing p({});
    const auto dominant = [](const QPushButton* button) {
        const QImage image = button->icon().pixmap(24, 24).toImage();
        int counts[3] = {0, 0, 0};
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                if (c.alpha() > 200 && c.saturation() > 120) {
                    counts[c.hue() < 20 ? 0 : c.hue() < 60 ? 1 : c.hue() < 160 ? 2 : 0]++;
                }
            }
        }
        return counts[0] > 40   ? QStringLiteral("red")
               : counts[1] > 40 ? QStringLiteral("amber")
               : counts[2] > 40 ? QStringLiteral("green")
                                : QStringLiteral("none");
    };
    QCOMPARE(dominant(p.button("Command4")), QStringLiteral("green"));
    QCOMPARE(dominant(p.button("Command7")), QStringLiteral("red"));
    QCOMPARE(dominant(p.button("Command5")), QStringLiteral("amber"));
    QVERIFY(p.button("Command4")->text().isEmpty());
}

void TestPlayback::sliderSelectsTheLineBeforeThePosition() {
    Playing p({"1000", "0100", "0010", "0001", "1100"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    p.tick();
    QCOMPARE(p.slider()->value(), 0);

    p.dragKnobTo(3);
    QCOMPARE(p.selected(), 2);
    QCOMPARE(p.shown(), QStringLiteral("0010"));
    QCOMPARE(p.slider()->value(), 2);
    QCOMPARE(p.player().position(), 2);
    // Playing on from there: the next tick shows entry 2 again, then 3.
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0010"));
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0001"));

    // A position set by playback runs nothing: the line selected stays the one the tick chose.
    QCOMPARE(p.selected(), 3);
    QCOMPARE(p.slider()->value(), 3);

    // Keys move it as the user's own moves too; position 0 selects nothing and leaves the surface.
    p.slider()->setFocus();
    QTest::keyClick(p.slider(), Qt::Key_Home);
    QCOMPARE(p.slider()->value(), 0);
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.shown(), QStringLiteral("0001"));
    QTest::keyClick(p.slider(), Qt::Key_End);
    QCOMPARE(p.selected(), 4);
    QCOMPARE(p.slider()->value(), 4);
}

// Before the first Go the slider keeps its range 0 to 10, whatever the length of the list.
void TestPlayback::sliderNeverFails() {
    QStringList twelve;
    for (int i = 0; i < 12; ++i) {
        twelve << QString::number(i % 2) + QStringLiteral("111");
    }
    Playing p(twelve);
    QCOMPARE(p.slider()->maximum(), 10);
    p.clickLine(11);
    QCOMPARE(p.slider()->value(), 10);
    QCOMPARE(p.selected(), 11);
    QCOMPARE(p.player().position(), 11);

    // Past the end of a short list the user's position selects the last line.
    Playing shortList({"1000", "0100", "0010"});
    shortList.dragKnobTo(8);
    QCOMPARE(shortList.selected(), 2);
    QCOMPARE(shortList.slider()->value(), 2);

    // With an empty list no position selects anything.
    Playing empty({});
    empty.dragKnobTo(5);
    QCOMPARE(empty.selected(), -1);
    QCOMPARE(empty.shown(), QStringLiteral("1111"));
}

void TestPlayback::clickDuringPlaybackShowsThatLineAtOnce() {
    Playing p({"1000", "0100", "0010", "0001"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    p.tick();
    p.tick();
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0010"));

    p.clickLine(0);
    QCOMPARE(p.shown(), QStringLiteral("1000"));
    QCOMPARE(p.player().position(), 0);
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("1000"));
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0100"));

    // The line the last tick showed, clicked again, is shown on the next tick again too.
    p.clickLine(1);
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0100"));
}

// An empty list, and a position left past the end by entries deleted from the menu during playback: the
// tick shows nothing, goes back to entry 0 and never fails.
void TestPlayback::tickWithNothingToShowStartsOver() {
    Playing empty({});
    QTest::mouseClick(empty.button("Command4"), Qt::LeftButton);
    QCOMPARE(empty.slider()->maximum(), 0);
    for (int i = 0; i < 3; ++i) {
        empty.tick();
    }
    QCOMPARE(empty.player().position(), 0);
    QCOMPARE(empty.shown(), QStringLiteral("1111"));
    QCOMPARE(empty.selected(), -1);

    Playing p({"1000", "0100", "0010"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    p.tick();
    p.tick();
    p.clickLine(2);
    QVERIFY(!p.button("Command6")->isEnabled());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnudeletescrip")));
    QCOMPARE(p.list()->count(), 2);
    QCOMPARE(p.player().position(), 2);
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("0010"));
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.player().position(), 0);
    QCOMPARE(p.slider()->value(), 0);
    p.tick();
    QCOMPARE(p.shown(), QStringLiteral("1000"));
    QCOMPARE(p.player().position(), 1);

    // A position set out of range from outside is treated alike.
    p.player().setPosition(-4);
    p.tick();
    QCOMPARE(p.player().position(), 0);
}

// The timer goes with the project's windows; the Run menu keeps its playing state until Stop. The next
// project lights its cells in its own remembered colours.
void TestPlayback::closeProjectDuringPlayback() {
    Playing p({"1000", "0100", "0010"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    p.tick();
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QVERIFY(!p.toolBox());
    QVERIFY(!p.player().timer().isActive());
    QTest::qWait(250);
    QVERIFY(!p.player().timer().isActive());
    QCOMPARE(p.runMenu(), kPlaying.mid(5));

    QVERIFY(triggerAction(&p.window, QStringLiteral("mnupause")));
    QVERIFY(!p.player().timer().isActive());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustop")));
    QCOMPARE(p.runMenu(), kStopped.mid(5));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugo")));
    QVERIFY(!p.player().timer().isActive());
    QCOMPARE(p.runMenu(), kPlaying.mid(5));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnustop")));

    // The next project, in other colours: its tool box starts stopped and lights its cells as designed.
    const std::int32_t next[] = {kYellow, kBlue, kGreen};
    ProjectContents contents;
    contents.count = 3;
    for (std::int32_t colour : next) {
        StoredCell stored;
        stored.cell.colour = colour;
        stored.rememberedColour = colour;
        contents.cells.push_back(stored);
    }
    openContents(p.window, p.dir.filePath(QStringLiteral("next.led")), contents);
    QVERIFY(!p.player().timer().isActive());
    QCOMPARE(p.states(), kStopped);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuaddscrip")));
    QCOMPARE(p.lines(), QStringList{"111"});
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(p.project().cell(i).colour, next[i]);
    }
}

// Entries that differ in one cell repaint that cell alone.
void TestPlayback::aTickRepaintsOnlyTheCellsThatChange() {
    Playing p({"1011", "1111"});
    QTest::mouseClick(p.button("Command4"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QList<int> painted;
    struct PaintCounter : QObject {
        QList<int>& painted;
        explicit PaintCounter(QList<int>& p) : painted(p) {}
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                painted << static_cast<CellWidget*>(watched)->index();
            }
            return false;
        }
    } counter(painted);
    for (int i = 0; i < 4; ++i) {
        p.cell(i)->installEventFilter(&counter);
    }
    p.tick();
    QCoreApplication::processEvents();
    QCOMPARE(p.shown(), QStringLiteral("1011"));
    QCOMPARE(painted, QList<int>{1});
    painted.clear();
    p.tick();
    QCoreApplication::processEvents();
    QCOMPARE(painted, QList<int>{1});
    painted.clear();
    p.tick();
    QCoreApplication::processEvents();
    QCOMPARE(painted, QList<int>{1});
}

QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
