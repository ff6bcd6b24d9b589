// The tool box: its layout and design state, the properties panel's editors and spin bars, the caption
// typed one key behind, the On/Off button, the colour swatch, format copy, and what Close Project keeps.
#include "core/twips.h"
#include "msgboxrecorder.h"
#include "render/colours.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/dialogs.h"
#include "ui/mainwindow.h"
#include "ui/toolbox.h"
#include "uitest.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTest>

namespace {

// Replaces a text box's contents by typing: select all, then the keys (Backspace for an empty text).
void retype(QLineEdit* box, const QString& text) {
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_End, Qt::ShiftModifier);
    if (text.isEmpty()) {
        QTest::keyClick(box, Qt::Key_Backspace);
    } else {
        QTest::keyClicks(box, text);
    }
}

void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

struct Format {
    float height;
    float width;
    int colour;
    float fontSize;
};

void giveFormat(Project& project, int index, const Format& f) {
    project.setHeight(index, f.height);
    project.setWidth(index, f.width);
    project.setColour(index, f.colour);
    project.setFontSize(index, f.fontSize);
}

QString formatOf(const Cell& cell) {
    return QStringLiteral("%1/%2/%3/%4")
        .arg(cell.height)
        .arg(cell.width)
        .arg(cell.colour, 6, 16, QLatin1Char('0'))
        .arg(cell.fontSize);
}

// The tool box's controls, found by their names.
struct Panel {
    const ProjectOnScreen& p;
    QLineEdit* box(const char* name) const { return p.find<QLineEdit>(QString::fromLatin1(name)); }
    QScrollBar* bar(const char* name) const { return p.find<QScrollBar>(QString::fromLatin1(name)); }
    QPushButton* button(const char* name) const { return p.find<QPushButton>(QString::fromLatin1(name)); }
    QLabel* label(const char* name) const { return p.find<QLabel>(QString::fromLatin1(name)); }
    QGroupBox* frame(const char* name) const { return p.find<QGroupBox>(QString::fromLatin1(name)); }
    ColourSwatch* swatch() const { return p.find<ColourSwatch>(QStringLiteral("lbcolor")); }
    QString shown() const {
        return QStringLiteral("%1/%2/%3/%4")
            .arg(box("txtheight")->text(), box("txtwidth")->text())
            .arg(swatch()->colour(), 6, 16, QLatin1Char('0'))
            .arg(box("txtkichthuocchu")->text());
    }
};

const QString kCopy = QStringLiteral("&Chép định dạng");
const QString kPaste = QStringLiteral("Dán định dạng");

ProjectContents cellsOf(const QString& text) {
    ProjectContents contents;
    contents.count = static_cast<int>(text.size());
    for (int i = 0; i < text.size(); ++i) {
        StoredCell stored;
        stored.cell.caption = text.mid(i, 1);
        stored.cell.left = 375.0f * static_cast<float>(i);
        stored.cell.top = 1215;
        stored.rememberedColour = stored.cell.colour;
        contents.cells.push_back(stored);
    }
    return contents;
}

} // namespace

class TestToolbox : public QObject {
    Q_OBJECT
private slots:
    void nothingOverlapsOrIsCutOff_data();
    void nothingOverlapsOrIsCutOff();
    void editorsChangeTheSelectedCell_data();
    void editorsChangeTheSelectedCell();
    void nothingSelectedChangesNoCell();
    void spinBars_data();
    void spinBars();
    void selectionRoundsThroughTheBars();
    void barsReachEverySize();
    void valuesBeyondTheBars();
    void captionIsOneKeyBehind();
    void ctrlASelectsTheTypedText();
    void onOffButton();
    void colourSwatch();
    void rememberedColours();
    void formatCopyAndPaste();
    void formatCopyOfAnOffCell();
    void pasteThroughTheMenuWithNothingSelected();
    void formatKeptAcrossCloseProject();
    void closeProjectResetsTheControls();
};

void TestToolbox::nothingOverlapsOrIsCutOff_data() {
    QTest::addColumn<int>("scale");
    QTest::newRow("at scale 1") << 1;
    QTest::newRow("at scale 2") << 2;
}

// Everything of the tool box is in sight, on an ordinary screen and on one of twice the density: no two controls
// of one container overlap, none reaches past its container or the tool box's window, and every caption fits
// its control, in each state that changes a caption.
void TestToolbox::nothingOverlapsOrIsCutOff() {
    QFETCH(int, scale);
    if (qRound(qApp->devicePixelRatio()) != scale) {
        // Qt takes the scale once, at start: a second run of this program lays the tool box out at this one.
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        const QString row = QString::fromLatin1(QTest::currentDataTag());
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("nothingOverlapsOrIsCutOff:") + row});
        QVERIFY(run.waitForFinished(120000));
        const QByteArray output = run.readAll();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, output.constData());
        QVERIFY2(output.contains("PASS   : TestToolbox::nothingOverlapsOrIsCutOff(" + row.toLatin1() + ")"),
                 output.constData());
        return;
    }

    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    QWidget* box = p.toolBox();
    QCOMPARE(box->devicePixelRatio(), qreal(scale));
    const Panel panel{p};
    QMdiSubWindow* toolFrame = p.window.toolBoxFrame();

    auto captionFits = [](const QWidget* w, const QString& caption, const QRect& room) {
        QString text = caption;
        text.remove(QLatin1Char('&'));
        const QFontMetrics metrics = w->fontMetrics();
        const int needed = metrics.horizontalAdvance(text);
        if (needed > room.width() || metrics.height() > room.height()) {
            qWarning("%s: \"%s\" needs %dx%d px, has %dx%d", qPrintable(w->objectName()), qPrintable(text), needed,
                     metrics.height(), room.width(), room.height());
            return false;
        }
        return true;
    };
    auto check = [&](const char* state) {
        for (QWidget* container :
             {box, static_cast<QWidget*>(panel.frame("frthuoctinh")), static_cast<QWidget*>(panel.frame("Frame1"))}) {
            const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            QVERIFY(children.size() > 2);
            for (QWidget* a : children) {
                const QString name = QStringLiteral("%1 %2").arg(QLatin1String(state), a->objectName());
                QVERIFY2(container->rect().contains(a->geometry()), qPrintable(name + QStringLiteral(" cut off")));
                // Inside the window the tool box stands in, as a project places it.
                const QRect inFrame(a->mapTo(toolFrame, QPoint(0, 0)), a->size());
                QVERIFY2(toolFrame->rect().contains(inFrame), qPrintable(name + QStringLiteral(" beyond the window")));
                for (QWidget* b : children) {
                    QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                             qPrintable(name + QStringLiteral(" over ") + b->objectName()));
                }
            }
        }
        for (QLabel* l : box->findChildren<QLabel*>()) {
            QVERIFY2(captionFits(l, l->text(), l->contentsRect()), qPrintable(l->objectName()));
        }
        for (QPushButton* b : box->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(b);
            option.text = b->text();
            option.icon = b->icon();
            option.iconSize = b->iconSize();
            const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
            QVERIFY2(captionFits(b, b->text(), room), qPrintable(b->objectName()));
            // A button without a caption shows its picture whole.
            QVERIFY(b->text().isEmpty() == !b->icon().isNull());
            QVERIFY2(b->icon().isNull() ||
                         (b->iconSize().width() <= room.width() && b->iconSize().height() <= room.height()),
                     qPrintable(b->objectName()));
        }
        for (QGroupBox* g : box->findChildren<QGroupBox*>()) {
            QStyleOptionGroupBox option;
            option.initFrom(g);
            option.text = g->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.textAlignment = g->alignment();
            const QRect title = g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
            QVERIFY2(g->rect().contains(title), qPrintable(g->objectName()));
            QVERIFY2(captionFits(g, g->title(), title), qPrintable(g->objectName()));
        }
    };
    check("at start:");
    // The other captions: a cell's index, Off, and Paste Format.
    click(p.cell(9));
    click(panel.button("Command3"));
    click(panel.button("Command1"));
    QCOMPARE(panel.button("Command3")->text(), QStringLiteral("Off"));
    QCOMPARE(panel.button("Command1")->text(), kPaste);
    check("editing:");

    // Placed as a project places them, the tool box and the surface meet at the top without overlapping.
    const QRect toolArea = toolFrame->geometry();
    const QRect surfaceArea = p.window.designFrame()->geometry();
    QCOMPARE(toolArea.topLeft(), QPoint(0, 0));
    QCOMPARE(surfaceArea.top(), 0);
    QCOMPARE(toolArea.right() + 1, surfaceArea.left());
    QVERIFY(!(toolFrame->windowFlags() & Qt::WindowCloseButtonHint));

    const QString shot = qEnvironmentVariable("BRIGHTWAVE_SCREENSHOT");
    if (!shot.isEmpty()) {
        p.window.setGeometry(p.window.screen()->availableGeometry());
        click(p.cell(9));
        click(p.cell(3));
        p.project().setColour(1, kOffColour);
        QTest::qWait(500);
        QVERIFY(p.window.screen()->grabWindow(0).save(shot));
    }
}

void TestToolbox::editorsChangeTheSelectedCell_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("format"); // height/width/colour/font size afterwards
    QTest::newRow("height") << "txtheight"
                            << "2000"
                            << "2000/375/0000ff/36";
    QTest::newRow("fractional height") << "txtheight"
                                       << "12.5"
                                       << "12.5/375/0000ff/36";
    QTest::newRow("empty height") << "txtheight"
                                  << ""
                                  << "1215/375/0000ff/36";
    QTest::newRow("letters") << "txtheight"
                             << "abc"
                             << "1215/375/0000ff/36";
    QTest::newRow("negative height") << "txtheight"
                                     << "-5"
                                     << "1215/375/0000ff/36";
    QTest::newRow("width") << "txtwidth"
                           << "1e3"
                           << "1215/1000/0000ff/36";
    // Each key changes the cell; the last text is too wide, so the one before it stays.
    QTest::newRow("width beyond a cell") << "txtwidth"
                                         << "40000"
                                         << "1215/4000/0000ff/36";
    QTest::newRow("font size") << "txtkichthuocchu"
                               << "9.75"
                               << "1215/375/0000ff/9.75";
    QTest::newRow("font size beyond a cell") << "txtkichthuocchu"
                                             << "3000"
                                             << "1215/375/0000ff/300";
    QTest::newRow("font size zero") << "txtkichthuocchu"
                                    << "0"
                                    << "1215/375/0000ff/36";
    QTest::newRow("comma") << "txtkichthuocchu"
                           << "1,5"
                           << "1215/375/0000ff/1";
}

void TestToolbox::editorsChangeTheSelectedCell() {
    QFETCH(QString, box);
    QFETCH(QString, typed);
    QFETCH(QString, format);
    ProjectOnScreen p(QStringLiteral("AB"));
    click(p.cell(1));
    auto* editor = p.find<QLineEdit>(box);
    retype(editor, typed);
    QCOMPARE(formatOf(p.project().cell(1)), format);
    QCOMPARE(editor->text(), typed); // the text stays as typed, accepted or not
    QCOMPARE(formatOf(p.project().cell(0)), QStringLiteral("1215/375/0000ff/36"));
}

void TestToolbox::nothingSelectedChangesNoCell() {
    ProjectOnScreen p(QStringLiteral("AB"));
    const Panel panel{p};
    QVERIFY(!panel.frame("frthuoctinh")->isEnabled());
    click(p.cell(1));
    click(p.cell(1));
    // The frame is disabled now; the edit handlers still run when the values change as an edit changes them.
    for (const auto& [name, text] : {std::pair{"txtheight", "99"}, std::pair{"txtkichthuocchu", "8"}}) {
        QSignalSpy edited(panel.box(name), &QLineEdit::textEdited);
        panel.box(name)->selectAll();
        panel.box(name)->insert(QString::fromLatin1(text));
        QCOMPARE(edited.count(), 1);
    }
    panel.bar("VSwidth")->setValue(700);
    QTest::keyClick(panel.box("txttext"), Qt::Key_Z);
    QCOMPARE(panel.box("txtwidth")->text(), QStringLiteral("700"));
    QCOMPARE(formatOf(p.project().cell(1)), QStringLiteral("1215/375/0000ff/36"));
    QCOMPARE(p.project().cell(1).caption, QStringLiteral("B"));
}

void TestToolbox::spinBars_data() {
    QTest::addColumn<QString>("bar");
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("step");
    QTest::newRow("font size") << "VSfontsize"
                               << "txtkichthuocchu" << 1;
    QTest::newRow("height") << "VSheight"
                            << "txtheight" << 50;
    QTest::newRow("width") << "VSwidth"
                           << "txtwidth" << 50;
}

void TestToolbox::spinBars() {
    QFETCH(QString, bar);
    QFETCH(QString, box);
    QFETCH(int, step);
    ProjectOnScreen p(QStringLiteral("AB"));
    click(p.cell(0));
    auto* spin = p.find<QScrollBar>(bar);
    auto* editor = p.find<QLineEdit>(box);
    const Cell& cell = p.project().cell(0);
    auto property = [&] {
        return box == QLatin1String("txtheight")  ? cell.height
               : box == QLatin1String("txtwidth") ? cell.width
                                                  : cell.fontSize;
    };
    const float before = property();
    const int start = spin->value();
    int moved = 0;
    const std::pair<Qt::Key, Qt::Key> pairs[] = {{Qt::Key_Down, Qt::Key_Up}, {Qt::Key_Right, Qt::Key_Left}};
    for (const auto& [there, back] : pairs) {
        QTest::keyClick(spin, there);
        if (spin->value() == start) {
            continue; // a key across the bar's direction does nothing
        }
        ++moved;
        QCOMPARE(std::abs(spin->value() - start), step);
        QCOMPARE(editor->text(), QString::number(spin->value()));
        QCOMPARE(property(), float(spin->value()));
        QTest::keyClick(spin, back);
        QCOMPARE(spin->value(), start);
        QCOMPARE(property(), before);
    }
    QVERIFY(moved > 0);
}

void TestToolbox::selectionRoundsThroughTheBars() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    const Panel panel{p};
    Project& project = p.project();
    project.setFontSize(1, 9.75f);
    project.setHeight(1, 1000.4f);
    project.setFontSize(2, 9.75f);
    project.setModified(false);
    // After a cell of 36 the font-size bar moves, and selecting gives the cell the bar's whole number: one
    // change of the cell, and no edit. Selecting a cell of whole sizes changes nothing.
    click(p.cell(0));
    click(p.cell(0));
    QSignalSpy changes(&project, &Project::cellChanged);
    click(p.cell(1));
    QCOMPARE(changes.count(), 1);
    QVERIFY(!project.isModified());
    QCOMPARE(project.cell(1).fontSize, 10.0f);
    QCOMPARE(panel.box("txtkichthuocchu")->text(), QStringLiteral("10"));
    QCOMPARE(project.cell(1).height, 1000.0f);
    QCOMPARE(panel.box("txtheight")->text(), QStringLiteral("1000"));
    // Right after a cell of 10 the bar does not move, so 9.75 stays.
    click(p.cell(1));
    click(p.cell(2));
    QCOMPARE(project.cell(2).fontSize, 9.75f);
    QCOMPARE(panel.box("txtkichthuocchu")->text(), QStringLiteral("9.75"));
    QCOMPARE(panel.bar("VSfontsize")->value(), 10);
    click(p.cell(2));
    changes.clear();
    click(p.cell(0));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!project.isModified());
}

// Selecting shows every whole-number size a cell takes on its bar, the extremes too, and leaves it as it is.
void TestToolbox::barsReachEverySize() {
    ProjectOnScreen p(QStringLiteral("ABCD"));
    const Panel panel{p};
    Project& project = p.project();
    project.setHeight(1, Cell::kMaxSize);
    project.setFontSize(1, Cell::kMaxFontSize);
    project.setWidth(2, Cell::kMaxSize);
    project.setFontSize(2, 1);
    project.setModified(false);
    for (int index : {1, 2}) {
        const Cell before = project.cell(index);
        click(p.cell(index));
        QCOMPARE(panel.bar("VSheight")->value(), int(before.height));
        QCOMPARE(panel.bar("VSwidth")->value(), int(before.width));
        QCOMPARE(panel.bar("VSfontsize")->value(), int(before.fontSize));
        QCOMPARE(panel.box("txtheight")->text(), QString::number(before.height));
        QVERIFY(project.cell(index) == before);
        click(p.cell(index));
    }
    QVERIFY(!project.isModified());
}

void TestToolbox::valuesBeyondTheBars() {
    ProjectOnScreen p(QStringLiteral("AB"));
    const Panel panel{p};
    QScrollBar* bar = panel.bar("VSfontsize");
    p.project().setFontSize(1, 0.25f); // a size whose whole number no bar position shows
    click(p.cell(1));
    QCOMPARE(bar->value(), bar->minimum());
    QCOMPARE(panel.box("txtkichthuocchu")->text(), QStringLiteral("0.25"));
    QCOMPARE(p.project().cell(1).fontSize, 0.25f);
    // The bar still spins from its end.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(bar, key);
        if (bar->value() != bar->minimum()) {
            break;
        }
    }
    QCOMPARE(bar->value(), 2);
    QCOMPARE(p.project().cell(1).fontSize, 2.0f);
}

void TestToolbox::captionIsOneKeyBehind() {
    ProjectOnScreen p(QStringLiteral("XY"));
    QLineEdit* box = p.find<QLineEdit>(QStringLiteral("txttext"));
    const Cell& cell = p.project().cell(1);
    click(p.cell(1));
    QCOMPARE(box->text(), QStringLiteral("Y"));
    QTest::keyClick(box, Qt::Key_End);
    QTest::keyClick(box, Qt::Key_Backspace);
    QCOMPARE(cell.caption, QStringLiteral("Y")); // the text before the Backspace
    QCOMPARE(box->text(), QString());

    const struct {
        char key;
        const char* caption;
        const char* box;
    } keys[] = {{'A', "", "A"}, {'B', "A", "AB"}, {'\r', "AB", "AB"}};
    for (const auto& k : keys) {
        QTest::keyClick(box, k.key);
        QCOMPARE(cell.caption, QString::fromLatin1(k.caption));
        QCOMPARE(box->text(), QString::fromLatin1(k.box));
    }
    // Keys that type nothing (arrows) do not run the handler.
    p.project().setCaption(1, QStringLiteral("Q"));
    QTest::keyClick(box, Qt::Key_Left);
    QCOMPARE(cell.caption, QStringLiteral("Q"));
    // Vietnamese letters come from an input method, and count as a key each, taken as typed.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("Ẩ"));
    QCoreApplication::sendEvent(box, &commit);
    QCOMPARE(cell.caption, QStringLiteral("AB"));
    QCOMPARE(box->text(), QStringLiteral("AẨB"));
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(cell.caption, QStringLiteral("AẨB"));
}

// Ctrl+A in a text box selects its text, as in every other program: no entry is recorded and nothing changes.
// With the focus anywhere else it is Add Scrip.
void TestToolbox::ctrlASelectsTheTypedText() {
    ProjectOnScreen p(QStringLiteral("XY"));
    click(p.cell(1));
    for (const char* name : {"txtheight", "txttext"}) {
        QLineEdit* box = p.find<QLineEdit>(QString::fromLatin1(name));
        click(box);
        QCOMPARE(QApplication::focusWidget(), box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QVERIFY2(box->hasSelectedText() && box->selectedText() == box->text(), name);
        QCOMPARE(p.lines(), QStringList());
        QVERIFY(!p.project().isModified());
    }
    // The selection is a real one: a key typed replaces it.
    QTest::keyClick(QApplication::focusWidget(), 'Z');
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txttext"))->text(), QStringLiteral("Z"));

    click(p.list()->viewport());
    QCOMPARE(QApplication::focusWidget(), p.list());
    QTest::keyClick(p.list(), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(p.lines(), QStringList{QStringLiteral("11")});
    QVERIFY(p.project().scriptModified());
}

void TestToolbox::onOffButton() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    Project& project = p.project();
    QPushButton* onOff = p.find<QPushButton>(QStringLiteral("Command3"));
    project.setColour(0, 0x00AA00);
    project.setColour(2, kOffColour);

    click(p.cell(0));
    click(onOff);
    QCOMPARE(onOff->text(), QStringLiteral("Off"));
    QCOMPARE(project.cell(0).colour, kOffColour);
    click(onOff);
    QCOMPARE(onOff->text(), QStringLiteral("On"));
    QCOMPARE(project.cell(0).colour, 0x00AA00);

    // An off cell switched on takes the colour of the last lit cell selected.
    click(p.cell(0));
    click(p.cell(2));
    QCOMPARE(onOff->text(), QStringLiteral("Off"));
    click(onOff);
    QCOMPARE(project.cell(2).colour, 0x00AA00);
    QCOMPARE(p.selection().lastLitColour(), 0x00AA00);

    // The menu runs the same command. Both captions follow the cell: the button's names its state, the menu's
    // what the next use does; with no cell being edited nothing switches, and neither caption changes.
    QAction* off = findAction(&p.window, QStringLiteral("mnuoff"));
    QCOMPARE(off->text(), QStringLiteral("Off"));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuoff")));
    QCOMPARE(project.cell(2).colour, kOffColour);
    QCOMPARE(onOff->text(), QStringLiteral("Off"));
    QCOMPARE(off->text(), QStringLiteral("On"));
    click(p.cell(2));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnuoff")));
    QCOMPARE(project.cell(2).colour, kOffColour);
    QCOMPARE(onOff->text(), QStringLiteral("Off"));
    QCOMPARE(off->text(), QStringLiteral("On"));
    // The button runs the menu's command, F1 included.
    click(p.cell(2));
    QSignalSpy triggered(off, &QAction::triggered);
    click(onOff);
    QCOMPARE(triggered.count(), 1);
    QCOMPARE(off->text(), QStringLiteral("Off"));
    QTest::keyClick(p.find<QLineEdit>(QStringLiteral("txtheight")), Qt::Key_F1);
    QCOMPARE(triggered.count(), 2);
    QCOMPARE(project.cell(2).colour, kOffColour);
    QCOMPARE(onOff->text(), QStringLiteral("Off"));
}

void TestToolbox::colourSwatch() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    ColourSwatch* swatch = p.find<ColourSwatch>(QStringLiteral("lbcolor"));
    const std::int32_t remembered = p.project().rememberedColour(1);
    p.project().setColour(2, 0x123456);
    // Red at the start, while the frame is disabled too.
    QVERIFY(!swatch->isEnabled());
    QCOMPARE(swatch->grab().toImage().pixelColor(swatch->rect().center()), QColor(Qt::red));

    struct Pick {
        int cell; // the cell selected when the swatch is clicked
        bool cancel;
        int colour;
        int expected;
        int initial; // what the dialog opens on: the cell's colour
    };
    // A cancel leaves the cell and the swatch as they were.
    const Pick picks[] = {{1, true, 0, 255, 255},           {1, false, 0x00FF00, 0x00FF00, 255},
                          {1, true, 0, 0x00FF00, 0x00FF00}, {1, false, kOffColour, kOffColour, 0x00FF00},
                          {2, true, 0, 0x123456, 0x123456}, {2, false, 0x0000FF, 0x0000FF, 0x123456}};
    dialogs::clearQueue();
    int selected = -1;
    for (const Pick& pick : picks) {
        if (pick.cell != selected) {
            if (selected >= 0) {
                click(p.cell(selected));
            }
            click(p.cell(pick.cell));
            selected = pick.cell;
        }
        if (pick.cancel) {
            dialogs::queueCancel();
        } else {
            dialogs::queueColour(pick.colour);
        }
        click(swatch);
        QVERIFY(!dialogs::hasQueuedAnswer());
        QCOMPARE(dialogs::lastRequest().kind, QStringLiteral("colour"));
        QCOMPARE(dialogs::lastRequest().initialColour, pick.initial);
        QCOMPARE(p.project().cell(pick.cell).colour, pick.expected);
        QCOMPARE(swatch->colour(), pick.expected);
        QCOMPARE(swatch->palette().color(QPalette::Window), units::toQColor(pick.expected));
        QCOMPARE(swatch->grab().toImage().pixelColor(swatch->rect().center()), units::toQColor(pick.expected));
    }
    QCOMPARE(p.project().cell(1).colour, kOffColour); // another cell's pick left it alone
    QCOMPARE(p.selection().lastLitColour(), 0x123456);
    QCOMPARE(p.project().rememberedColour(1), remembered);
}

// The colours a played entry lights cells with are taken when a project opens, for its own cells only.
void TestToolbox::rememberedColours() {
    MainWindow w;
    Project& project = w.project();
    ProjectContents all;
    all.count = Project::kCells;
    for (int i = 0; i < Project::kCells; ++i) {
        StoredCell stored;
        stored.cell.colour = 1000 + i;
        stored.rememberedColour = 1000 + i;
        all.cells.push_back(stored);
    }
    openContents(w, QStringLiteral("/nowhere/all.led"), all);
    QCOMPARE(project.rememberedColour(0), 1000);
    QCOMPARE(project.rememberedColour(100), 1100);

    ProjectContents two = all;
    two.count = 2;
    two.cells.resize(2);
    two.cells[0].rememberedColour = 7;
    two.cells[1].rememberedColour = 8;
    openContents(w, QStringLiteral("/nowhere/two.led"), two);
    QCOMPARE(project.rememberedColour(0), 7);
    QCOMPARE(project.rememberedColour(1), 8);
    QCOMPARE(project.rememberedColour(2), 1002); // beyond the project's cells
    // Taking the cells' colours as they are now reads the project's cells and no more.
    project.setColour(0, 9);
    project.setColour(2, 10);
    project.rememberColours();
    QCOMPARE(project.rememberedColour(0), 9);
    QCOMPARE(project.rememberedColour(2), 1002);
}

void TestToolbox::formatCopyAndPaste() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    const Panel panel{p};
    Project& project = p.project();
    FormatClipboard& clipboard = p.window.formatClipboard();
    QPushButton* format = panel.button("Command1");
    MsgBoxRecorder messages;
    giveFormat(project, 1, {800, 500, 0x00FF00, 20});

    click(p.cell(0));
    click(format);
    QVERIFY(clipboard.isHolding());
    QCOMPARE(format->text(), kPaste);
    click(p.cell(0));
    click(p.cell(1));
    QCOMPARE(panel.shown(), QStringLiteral("800/500/00ff00/20"));
    click(format);
    QCOMPARE(formatOf(project.cell(1)), QStringLiteral("1215/375/0000ff/36"));
    QCOMPARE(panel.shown(), QStringLiteral("1215/375/0000ff/36"));
    QVERIFY(!clipboard.isHolding());
    QCOMPARE(format->text(), kCopy);

    // The copy takes what the panel shows: a typed 9.75 is held, and pasted, as 10.
    retype(panel.box("txtkichthuocchu"), QStringLiteral("9.75"));
    QCOMPARE(project.cell(1).fontSize, 9.75f);
    click(format);
    QCOMPARE(clipboard.held().fontSize, 10);
    QCOMPARE(format->text(), kPaste);
    click(p.cell(1));
    click(p.cell(2));
    click(format);
    QCOMPARE(project.cell(2).fontSize, 10.0f);
    QCOMPARE(panel.box("txtkichthuocchu")->text(), QStringLiteral("10"));

    // A text that is not a number holds nothing: the button stays a copy button.
    retype(panel.box("txtheight"), QStringLiteral("tall"));
    click(format);
    QVERIFY(!clipboard.isHolding());
    QCOMPARE(format->text(), kCopy);
    QCOMPARE(messages.count(), 0);
    retype(panel.box("txtheight"), QStringLiteral("600"));
    click(format);
    QCOMPARE(clipboard.held().height, 600);
    QCOMPARE(format->text(), kPaste);
}

void TestToolbox::formatCopyOfAnOffCell() {
    ProjectOnScreen p(QStringLiteral("AB"));
    const Panel panel{p};
    p.project().setColour(0, kOffColour);
    click(p.cell(0));
    QCOMPARE(panel.swatch()->colour(), kOffColour);
    click(panel.button("Command1"));
    QCOMPARE(p.window.formatClipboard().held().colour, kOffColour);
    click(p.cell(0));
    click(p.cell(1));
    click(panel.button("Command1"));
    QCOMPARE(p.project().cell(1).colour, kOffColour);
}

void TestToolbox::pasteThroughTheMenuWithNothingSelected() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    const Panel panel{p};
    QAction* menu = findAction(&p.window, QStringLiteral("mnucopyformat"));
    giveFormat(p.project(), 0, {900, 600, 0x00FF00, 20});
    click(p.cell(0));
    QSignalSpy triggered(menu, &QAction::triggered);
    click(panel.button("Command1")); // the button runs the menu's command: the menu reads Paste Format now
    QCOMPARE(triggered.count(), 1);
    click(p.cell(0));
    click(p.cell(2));
    click(p.cell(2)); // cell 2 was selected last
    QCOMPARE(menu->text(), QStringLiteral("Paste Format"));

    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucopyformat")));

    QCOMPARE(menu->text(), QStringLiteral("Copy Format"));
    QVERIFY(!p.window.formatClipboard().isHolding());
    QCOMPARE(panel.button("Command1")->text(), kCopy);
    QCOMPARE(formatOf(p.project().cell(2)), QStringLiteral("1215/375/00ff00/36"));
    QCOMPARE(formatOf(p.project().cell(1)), QStringLiteral("1215/375/0000ff/36"));
    QCOMPARE(panel.shown(), QStringLiteral("900/600/00ff00/20"));
}

void TestToolbox::formatKeptAcrossCloseProject() {
    ProjectOnScreen p(QStringLiteral("AB"));
    giveFormat(p.project(), 0, {900, 600, 0x00FF00, 20});
    click(p.cell(0));
    click(p.find<QPushButton>(QStringLiteral("Command1")));
    click(p.cell(0));
    MsgBoxRecorder messages;
    messages.answers << QMessageBox::Discard;
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QCOMPARE(messages.count(), 1);

    openContents(p.window, p.dir.filePath(QStringLiteral("cd.led")), cellsOf(QStringLiteral("CD")));
    // The new tool box's button, like the menu, says that its next press pastes.
    QPushButton* format = p.find<QPushButton>(QStringLiteral("Command1"));
    QCOMPARE(format->text(), kPaste);
    QCOMPARE(findAction(&p.window, QStringLiteral("mnucopyformat"))->text(), QStringLiteral("Paste Format"));
    click(p.cell(1));
    click(format);
    QCOMPARE(formatOf(p.project().cell(1)), QStringLiteral("900/600/00ff00/20"));
    QCOMPARE(format->text(), kCopy);
}

void TestToolbox::closeProjectResetsTheControls() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    Project& project = p.project();
    {
        const Panel panel{p};
        project.setColour(1, 0x00FF00);
        click(p.cell(1));
        click(panel.button("Command3"));
        dialogs::clearQueue();
        dialogs::queueColour(0x112233);
        click(panel.swatch());
        project.setEntries({QStringLiteral("101")});
        p.player().timer().start();
        p.player().setPosition(4);
        project.setRememberedColour(1, 0x777);
        project.setRememberedColour(50, 0x888);
    }

    MsgBoxRecorder messages;
    messages.answers << QMessageBox::Discard;
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QCOMPARE(messages.count(), 1);
    QVERIFY(!p.toolBox());
    QVERIFY(!p.find<QGroupBox>(QStringLiteral("frthuoctinh")));
    QVERIFY(!p.player().timer().isActive());
    QCoreApplication::processEvents();

    openContents(p.window, p.dir.filePath(QStringLiteral("abc.led")), cellsOf(QStringLiteral("ABC")));
    const Panel panel{p};
    QVERIFY(!panel.frame("frthuoctinh")->isEnabled());
    QCOMPARE(panel.button("Command3")->text(), QStringLiteral("On"));
    QCOMPARE(findAction(&p.window, QStringLiteral("mnuoff"))->text(), QStringLiteral("Off"));
    QCOMPARE(panel.swatch()->colour(), 0x0000FF);
    QCOMPARE(panel.box("txttext")->text(), QString());
    QCOMPARE(p.list()->count(), 0);
    QVERIFY(panel.button("Command4")->isEnabled());
    QVERIFY(!p.player().timer().isActive());
    // The run keeps the selection, the kept colour and the position; the colours are taken anew.
    QVERIFY(p.selection().isEditing());
    QCOMPARE(p.selection().selectedCell(), 1);
    QCOMPARE(p.selection().lastLitColour(), 0x00FF00);
    QCOMPARE(p.player().position(), 4);
    QCOMPARE(project.rememberedColour(1), 255);
    QCOMPARE(project.rememberedColour(50), 0x888);
    QCOMPARE(p.window.mdiArea()->subWindowList().size(), 2);
    // The colour dialog opens on the cell's colour, not on the last answer.
    dialogs::queueCancel();
    click(p.cell(1));
    click(p.cell(1));
    click(panel.swatch());
    QCOMPARE(dialogs::lastRequest().initialColour, 255);
    QCOMPARE(project.cell(1).colour, 255);
}

QTEST_MAIN(TestToolbox)
#include "tst_toolbox.moc"
