// Script playback: Go, the tick stepping through the list in a loop, Pause, Stop, the slider with its knob
// one step behind, clicks during playback, ticks with nothing to show, and the button and Run menu states.
#include "core/twips.h"
#include "ui/colours.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

constexpr std::int32_t kRed = units::rgb(255, 0, 0);
constexpr std::int32_t kGreen = units::rgb(0, 160, 0);
constexpr std::int32_t kBlue = units::rgb(0, 0, 255);
constexpr std::int32_t kYellow = units::rgb(230, 200, 0);
const QList<std::int32_t> kDesign{kRed, kGreen, kBlue, kYellow};

// An open project of four lit cells in a shown main window, its script list filled as Open fills it.
struct Project {
    Forms forms;
    QTemporaryDir dir;
    frmmain& main = *forms.frmmain;
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;

    explicit Project(const QStringList& entries) {
        main.load();
        main.mainWindow()->resize(1200, 900);
        main.mainWindow()->show();
        forms.frmnew->tongsoport = static_cast<std::int16_t>(kDesign.size());
        for (int i = 0; i < kDesign.size(); ++i) {
            DesignObject* cell = surface.lbobject(i);
            cell->setCaption(QString(QChar(u'A' + i)));
            cell->setLeft(static_cast<float>(600 * i));
            cell->setTop(1215);
            cell->setForeColor(kDesign[i]);
            cell->setVisible(true);
        }
        surface.Show();
        surface.Move(3800, 0, 11500, 10000);
        tool.Show();
        tool.Move(0, 0, -1, 10000);
        main.chophepmenu();
        main.duongdanfile_led = dir.filePath(QStringLiteral("shop.led"));
        main.duongdanfile_kichban = dir.filePath(QStringLiteral("shop.crp"));
        QFile(main.duongdanfile_led).open(QIODevice::WriteOnly);
        QFile(main.duongdanfile_kichban).open(QIODevice::WriteOnly);
        tool.List1->blockSignals(true);
        tool.List1->addItems(entries);
        tool.List1->blockSignals(false);
    }

    // Which cells are lit now, as an entry writes it.
    QString shown() {
        QString s;
        for (int i = 0; i < kDesign.size(); ++i) {
            s += surface.lbobject(i)->ForeColor() == units::kOffColor ? u'0' : u'1';
        }
        return s;
    }

    QStringList lines() const {
        QStringList l;
        for (int i = 0; i < tool.List1->count(); ++i) {
            l << tool.List1->item(i)->text();
        }
        return l;
    }

    int selected() const {
        const QListWidgetItem* item = tool.List1->currentItem();
        return item && item->isSelected() ? tool.List1->currentRow() : -1;
    }

    void clickLine(int row) {
        QListWidget* list = tool.List1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    // Where the slider's knob is drawn at a value, as the style lays it out.
    QPoint knobAt(int value) const {
        const QSlider* s = tool.Slider1;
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
        QSlider* s = tool.Slider1;
        QTest::mousePress(s, Qt::LeftButton, {}, knobAt(s->value()));
        QTest::mouseMove(s, knobAt(value));
        QTest::mouseRelease(s, Qt::LeftButton, {}, knobAt(value));
    }

    QList<bool> runMenu() const {
        return {main.mnugo->isEnabled(), main.mnustop->isEnabled(), main.mnupause->isEnabled()};
    }

    // The eight controls that playback switches: Go, Stop, Pause, Add, Delete and the three Run items.
    QList<bool> states() const {
        return {tool.Command4->isEnabled(), tool.Command7->isEnabled(), tool.Command5->isEnabled(),
                tool.Command2->isEnabled(), tool.Command6->isEnabled(), main.mnugo->isEnabled(),
                main.mnustop->isEnabled(),  main.mnupause->isEnabled()};
    }
};

const QList<bool> kStopped{true, false, false, true, true, true, false, false};
const QList<bool> kPlaying{false, true, true, false, false, false, true, true};

// How many pixels of the cell's area are drawn in exactly this colour.
int pixelsOf(const QImage& image, const DesignObject* cell, std::int32_t colour) {
    const QRgb wanted = units::color(colour).rgb();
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
};

void TestPlayback::ticksShowTheEntriesInALoop() {
    Project p({"1000", "0100", "0010"});
    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    // Go shows nothing itself.
    QCOMPARE(p.shown(), QStringLiteral("1111"));
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.tool.solanlaptam, 0);
    QCOMPARE(p.tool.Slider1->maximum(), 3);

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
        p.tool.Timer1_Timer();
        QCOMPARE(p.shown(), QString::fromLatin1(e.shown));
        QCOMPARE(p.selected(), e.selected);
        QCOMPARE(p.tool.solanlaptam, e.position);
        QCOMPARE(p.tool.Slider1->value(), e.slider);
    }
    // Playback never lights a cell in another colour than the remembered one.
    QCOMPARE(p.surface.lbobject(1)->ForeColor(), kGreen);
}

void TestPlayback::theRealTimerPlaysAndTheSurfaceShowsIt() {
    Project p({"1000", "0100", "0010"});
    p.main.mnugo->trigger();
    QVERIFY(p.tool.Timer1->isActive());
    QCOMPARE(p.tool.Timer1->interval(), 100);
    QTRY_COMPARE_WITH_TIMEOUT(p.selected(), 2, 3000);
    QTRY_COMPARE_WITH_TIMEOUT(p.selected(), 0, 3000);

    // What a person sees: the first cell's letter in red, the second's in the off grey, no green anywhere.
    const QImage image = p.surface.window()->grab().toImage();
    QVERIFY(pixelsOf(image, p.surface.lbobject(0), kRed) > 20);
    QVERIFY(pixelsOf(image, p.surface.lbobject(1), units::kOffColor) > 20);
    QCOMPARE(pixelsOf(image, p.surface.lbobject(1), kGreen), 0);
}

void TestPlayback::pauseFreezesAndContinuesWithTheNextEntry() {
    Project p({"1000", "0100", "0010"});
    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    p.tool.Timer1_Timer();
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0100"));

    QTest::mouseClick(p.tool.Command5, Qt::LeftButton);
    QVERIFY(!p.tool.Timer1->isActive());
    QTest::qWait(350);
    QCOMPARE(p.shown(), QStringLiteral("0100"));
    QCOMPARE(p.selected(), 1);
    QCOMPARE(p.tool.solanlaptam, 2);
    QCOMPARE(p.states(), kPlaying);

    p.main.mnupause->trigger();
    QVERIFY(p.tool.Timer1->isActive());
    QCOMPARE(p.states(), kPlaying);
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0010"));
}

void TestPlayback::stopKeepsTheLastEntryAndGoStartsAgain() {
    Project p({"1000", "0100", "0010"});
    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    p.tool.Timer1_Timer();
    p.tool.Timer1_Timer();
    QTest::mouseClick(p.tool.Command7, Qt::LeftButton);
    QVERIFY(!p.tool.Timer1->isActive());
    QTest::qWait(250);
    QCOMPARE(p.shown(), QStringLiteral("0100"));
    QCOMPARE(p.selected(), 1);
    QCOMPARE(p.tool.solanlaptam, 2);

    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    QCOMPARE(p.tool.solanlaptam, 0);
    p.tool.Timer1_Timer();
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
    Project p({"1000", "0100"});
    for (const QString& step : steps) {
        if (auto* button = p.tool.window()->findChild<QPushButton*>(step)) {
            QVERIFY2(button->isEnabled(), qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            auto* action = p.main.mainWindow()->findChild<QAction*>(step);
            QVERIFY2(action && action->isEnabled(), qPrintable(step));
            action->trigger();
        }
    }
    QCOMPARE(p.states(), expected);
    QCOMPARE(p.tool.Timer1->isActive(), ticking);
    // Add and Delete stay on the menu during playback.
    QVERIFY(p.main.mnuaddscrip->isEnabled());
    QVERIFY(p.main.mnudeletescrip->isEnabled());
}

// Each picture button shows its own drawing: a green triangle, a red square, two amber bars.
void TestPlayback::buttonPicturesAreDrawn() {
    Project p({});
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
    QCOMPARE(dominant(p.tool.Command4), QStringLiteral("green"));
    QCOMPARE(dominant(p.tool.Command7), QStringLiteral("red"));
    QCOMPARE(dominant(p.tool.Command5), QStringLiteral("amber"));
    QVERIFY(p.tool.Command4->text().isEmpty());
}

void TestPlayback::sliderSelectsTheLineBeforeThePosition() {
    Project p({"1000", "0100", "0010", "0001", "1100"});
    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    p.tool.Timer1_Timer();
    QCOMPARE(p.tool.Slider1->value(), 0);

    p.dragKnobTo(3);
    QCOMPARE(p.selected(), 2);
    QCOMPARE(p.shown(), QStringLiteral("0010"));
    QCOMPARE(p.tool.Slider1->value(), 2);
    QCOMPARE(p.tool.solanlaptam, 2);
    // Playing on from there: the next tick shows entry 2 again, then 3.
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0010"));
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0001"));

    // A position set by code runs nothing: the line selected stays the one the tick chose.
    QCOMPARE(p.selected(), 3);
    QCOMPARE(p.tool.Slider1->value(), 3);

    // Keys move it as the user's own moves too; position 0 selects nothing and leaves the surface.
    p.tool.Slider1->setFocus();
    QTest::keyClick(p.tool.Slider1, Qt::Key_Home);
    QCOMPARE(p.tool.Slider1->value(), 0);
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.shown(), QStringLiteral("0001"));
    QTest::keyClick(p.tool.Slider1, Qt::Key_End);
    QCOMPARE(p.selected(), 4);
    QCOMPARE(p.tool.Slider1->value(), 4);
}

// Before the first Go the slider keeps its range 0 to 10, whatever the length of the list.
void TestPlayback::sliderNeverFails() {
    QStringList twelve;
    for (int i = 0; i < 12; ++i) {
        twelve << QString::number(i % 2) + QStringLiteral("111");
    }
    Project p(twelve);
    QCOMPARE(p.tool.Slider1->maximum(), 10);
    p.clickLine(11);
    QCOMPARE(p.tool.Slider1->value(), 10);
    QCOMPARE(p.selected(), 11);
    QCOMPARE(p.tool.solanlaptam, 11);

    // Past the end of a short list the user's position selects the last line.
    Project shortList({"1000", "0100", "0010"});
    shortList.dragKnobTo(8);
    QCOMPARE(shortList.selected(), 2);
    QCOMPARE(shortList.tool.Slider1->value(), 2);

    // With an empty list no position selects anything.
    Project empty({});
    empty.dragKnobTo(5);
    QCOMPARE(empty.selected(), -1);
    QCOMPARE(empty.shown(), QStringLiteral("1111"));
}

void TestPlayback::clickDuringPlaybackShowsThatLineAtOnce() {
    Project p({"1000", "0100", "0010", "0001"});
    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    p.tool.Timer1_Timer();
    p.tool.Timer1_Timer();
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0010"));

    p.clickLine(0);
    QCOMPARE(p.shown(), QStringLiteral("1000"));
    QCOMPARE(p.tool.solanlaptam, 0);
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("1000"));
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0100"));

    // The line the last tick showed, clicked again, is shown on the next tick again too.
    p.clickLine(1);
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0100"));
}

// An empty list, and a position left past the end by entries deleted from the menu during playback: the
// tick shows nothing, goes back to entry 0 and never fails.
void TestPlayback::tickWithNothingToShowStartsOver() {
    Project empty({});
    QTest::mouseClick(empty.tool.Command4, Qt::LeftButton);
    QCOMPARE(empty.tool.Slider1->maximum(), 0);
    for (int i = 0; i < 3; ++i) {
        empty.tool.Timer1_Timer();
    }
    QCOMPARE(empty.tool.solanlaptam, 0);
    QCOMPARE(empty.shown(), QStringLiteral("1111"));
    QCOMPARE(empty.selected(), -1);

    Project p({"1000", "0100", "0010"});
    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    p.tool.Timer1_Timer();
    p.tool.Timer1_Timer();
    p.clickLine(2);
    QVERIFY(!p.tool.Command6->isEnabled());
    p.main.mnudeletescrip->trigger();
    QCOMPARE(p.tool.List1->count(), 2);
    QCOMPARE(p.tool.solanlaptam, 2);
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("0010"));
    QCOMPARE(p.selected(), -1);
    QCOMPARE(p.tool.solanlaptam, 0);
    QCOMPARE(p.tool.Slider1->value(), 0);
    p.tool.Timer1_Timer();
    QCOMPARE(p.shown(), QStringLiteral("1000"));
    QCOMPARE(p.tool.solanlaptam, 1);

    // A position set out of range from outside is treated alike.
    p.tool.solanlaptam = -4;
    p.tool.Timer1_Timer();
    QCOMPARE(p.tool.solanlaptam, 0);
}

// The timer goes with the tool box; the Run menu keeps its playing state until Stop. Without a project the
// Run menu leaves the tool box unloaded, so the next project's tool box remembers that project's colours.
void TestPlayback::closeProjectDuringPlayback() {
    Project p({"1000", "0100", "0010"});
    QTest::mouseClick(p.tool.Command4, Qt::LeftButton);
    p.tool.Timer1_Timer();
    p.main.mnucloseproject->trigger();
    QVERIFY(!p.tool.isLoaded());
    QTest::qWait(250);
    QVERIFY(!p.tool.isLoaded());
    QVERIFY(!p.main.mnugo->isEnabled());
    QVERIFY(p.main.mnustop->isEnabled());
    QVERIFY(p.main.mnupause->isEnabled());

    p.main.mnupause->trigger();
    p.main.mnustop->trigger();
    QVERIFY(!p.tool.isLoaded());
    QCOMPARE(p.runMenu(), kStopped.mid(5));
    p.main.mnugo->trigger();
    QVERIFY(!p.tool.isLoaded());
    QCOMPARE(p.runMenu(), kPlaying.mid(5));
    p.main.mnustop->trigger();

    // The next project, in other colours: its tool box starts stopped and lights its cells as designed.
    const std::int32_t next[] = {kYellow, kBlue, kGreen};
    p.forms.frmnew->tongsoport = 3;
    for (int i = 0; i < 3; ++i) {
        p.surface.lbobject(i)->setForeColor(next[i]);
        p.surface.lbobject(i)->setVisible(true);
    }
    p.surface.Show();
    p.tool.Show();
    p.main.chophepmenu();
    QVERIFY(!p.tool.Timer1->isActive());
    QCOMPARE(p.states(), kStopped);
    p.main.mnuaddscrip->trigger();
    QCOMPARE(p.lines(), QStringList{"111"});
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(p.surface.lbobject(i)->ForeColor(), next[i]);
    }
}

QTEST_MAIN(TestPlayback)
#include "tst_playback.moc"
