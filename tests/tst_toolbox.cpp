// The tool box: its layout and design state, the properties panel's editors and spin bars, the caption
// typed one key behind, the On/Off button, the colour swatch, format copy, and what Close Project keeps.
#include "core/twips.h"
#include "core/vni.h"
#include "msgboxrecorder.h"
#include "projectfixture.h"
#include "ui/colours.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QAction>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTest>
#include <QTimer>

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

void giveFormat(DesignObject* cell, const Format& f) {
    cell->setHeight(f.height);
    cell->setWidth(f.width);
    cell->setForeColor(f.colour);
    cell->setFontSize(f.fontSize);
}

QString formatOf(const DesignObject* cell) {
    return QStringLiteral("%1/%2/%3/%4")
        .arg(cell->Height())
        .arg(cell->Width())
        .arg(cell->ForeColor(), 6, 16, QLatin1Char('0'))
        .arg(cell->FontSize());
}

QString panelOf(const frmtool& tool) {
    return QStringLiteral("%1/%2/%3/%4")
        .arg(tool.txtheight->text(), tool.txtwidth->text())
        .arg(tool.lbcolor->BackColor(), 6, 16, QLatin1Char('0'))
        .arg(tool.txtkichthuocchu->text());
}

const QString kCopy = vni(u"Cheùp ñònh daïng");
const QString kPaste = vni(u"Daùn ñònh daïng");

} // namespace

class TestToolbox : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void designState();
    void editorsChangeTheSelectedCell_data();
    void editorsChangeTheSelectedCell();
    void nothingSelectedChangesNoCell();
    void spinBars_data();
    void spinBars();
    void selectionRoundsThroughTheBars();
    void valuesBeyondTheBars();
    void captionIsOneKeyBehind();
    void onOffButton();
    void colourSwatch();
    void bangmauAndDocmauled();
    void formatCopyAndPaste();
    void formatCopyOfAnOffCell();
    void pasteThroughTheMenuWithNothingSelected();
    void formatKeptAcrossCloseProject();
    void closeProjectResetsTheControls();
};

void TestToolbox::layout() {
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmtool& tool = *forms.frmtool;
    QWidget* box = tool.window();

    struct Row {
        const char* name;
        const char* container;
        QRect twips;
    };
    const Row rows[] = {
        {"frthuoctinh", "frmtool", {0, 0, 3735, 4935}},
        {"Label2", "frthuoctinh", {960, 480, 495, 255}},
        {"lbid", "frthuoctinh", {1680, 360, 1335, 495}},
        {"Label1_0", "frthuoctinh", {1200, 1080, 375, 255}},
        {"txttext", "frthuoctinh", {1680, 960, 1335, 375}},
        {"Label1_1", "frthuoctinh", {600, 1560, 975, 255}},
        {"txtheight", "frthuoctinh", {1680, 1440, 1335, 375}},
        {"VSheight", "frthuoctinh", {3120, 1440, 375, 375}},
        {"Label1_2", "frthuoctinh", {480, 2040, 1095, 255}},
        {"txtwidth", "frthuoctinh", {1680, 1920, 1335, 375}},
        {"VSwidth", "frthuoctinh", {3120, 2040, 495, 255}},
        {"Label1_3", "frthuoctinh", {1200, 2400, 375, 255}},
        {"lbcolor", "frthuoctinh", {1680, 2400, 375, 375}},
        {"Label1_4", "frthuoctinh", {240, 2880, 1455, 255}},
        {"txtkichthuocchu", "frthuoctinh", {1680, 2880, 1335, 375}},
        {"VSfontsize", "frthuoctinh", {3120, 2880, 375, 375}},
        {"Command3", "frthuoctinh", {840, 4200, 375, 375}},
        {"Command1", "frthuoctinh", {1680, 4200, 1335, 375}},
        {"Frame1", "frmtool", {0, 5040, 3735, 3735}},
        {"Command4", "Frame1", {1440, 360, 615, 375}},
        {"Command7", "Frame1", {2160, 360, 615, 375}},
        {"Command5", "Frame1", {2880, 360, 615, 375}},
        {"List1", "Frame1", {120, 840, 3495, 2010}},
        {"Command6", "Frame1", {1200, 3120, 1095, 375}},
        {"Command2", "Frame1", {2520, 3120, 1095, 375}},
        {"Slider1", "frmtool", {0, 8880, 3615, 255}},
    };
    for (const Row& row : rows) {
        auto* w = box->findChild<QWidget*>(QString::fromLatin1(row.name));
        QVERIFY2(w, row.name);
        QCOMPARE(w->parentWidget()->objectName(), QString::fromLatin1(row.container));
        const QRect want = units::rect(row.twips.x(), row.twips.y(), row.twips.width(), row.twips.height());
        if (qobject_cast<QGroupBox*>(w)) {
            // A frame gives up to the window's border what the design width cannot keep.
            QCOMPARE(w->geometry().adjusted(0, 0, want.width() - w->width(), 0), want);
            QVERIFY(w->width() >= want.width() - 6);
        } else if (qobject_cast<QLabel*>(w) && w != tool.lbcolor) {
            // A label grows to a line of its font, and rightwards no further than the boxes.
            QCOMPARE(w->pos(), want.topLeft());
            QVERIFY(w->height() >= want.height());
        } else {
            QCOMPARE(w->geometry(), want);
        }
        // Nothing is cut off by its container or by the window.
        QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), row.name);
        QVERIFY2(box->rect().contains(QRect(w->mapTo(box, QPoint(0, 0)), w->size())), row.name);
    }

    // No two controls of one container overlap.
    for (QWidget* container : {box, static_cast<QWidget*>(tool.frthuoctinh), static_cast<QWidget*>(tool.Frame1)}) {
        const QList<QWidget*> children = container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* a : children) {
            for (QWidget* b : children) {
                QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + QLatin1Char(' ') + b->objectName()));
            }
        }
    }

    // Every caption fits its control.
    auto fits = [](QWidget* w, const QString& caption, int room) {
        QString text = caption;
        text.remove(QLatin1Char('&'));
        const int needed = w->fontMetrics().horizontalAdvance(text);
        if (needed > room) {
            qWarning("%s: \"%s\" needs %d px, has %d", qPrintable(w->objectName()), qPrintable(text), needed, room);
        }
        return needed <= room;
    };
    for (QLabel* l : box->findChildren<QLabel*>()) {
        QVERIFY2(fits(l, l->text(), l->contentsRect().width()), qPrintable(l->objectName()));
        QVERIFY2(l->fontMetrics().height() <= l->height(),
                 qPrintable(
                     QStringLiteral("%1 %2 %3").arg(l->objectName()).arg(l->fontMetrics().height()).arg(l->height())));
    }
    for (QPushButton* b : box->findChildren<QPushButton*>()) {
        QVERIFY2(fits(b, b->text(), b->width() - 4), qPrintable(b->objectName()));
        QVERIFY(b->text().isEmpty() == !b->icon().isNull());
    }
    for (QGroupBox* g : box->findChildren<QGroupBox*>()) {
        QVERIFY2(fits(g, g->title(), g->width()), qPrintable(g->objectName()));
    }

    // Placed as a project places them, the tool box and the surface meet without overlapping.
    const QRect toolFrame = tool.subWindow()->geometry();
    const QRect surfaceFrame = forms.frmwork->subWindow()->geometry();
    QCOMPARE(toolFrame.topLeft(), QPoint(0, 0));
    QCOMPARE(toolFrame.height(), units::px(10000));
    QCOMPARE(surfaceFrame, units::rect(3800, 0, 11500, 10000));
    QCOMPARE(toolFrame.right() + 1, surfaceFrame.left());
    QVERIFY(!(tool.subWindow()->windowFlags() & Qt::WindowCloseButtonHint));

    const QString shot = qEnvironmentVariable("BRIGHTWAVE_SCREENSHOT");
    if (!shot.isEmpty()) {
        QMainWindow* main = forms.frmmain->mainWindow();
        main->setGeometry(main->screen()->availableGeometry());
        QTest::mouseClick(forms.frmwork->lbobject(3), Qt::LeftButton);
        forms.frmwork->lbobject(1)->setForeColor(units::kOffColor);
        QTest::qWait(500);
        QVERIFY(main->screen()->grabWindow(0).save(shot));
    }
}

void TestToolbox::designState() {
    Forms forms;
    frmtool& tool = *forms.frmtool;
    tool.load();
    QCOMPARE(tool.window()->windowTitle(), QStringLiteral("Tool Box"));
    QVERIFY(!tool.frthuoctinh->isEnabled());
    QCOMPARE(tool.frthuoctinh->title(), QStringLiteral("Thuộc tính"));
    QCOMPARE(tool.Frame1->title(), QStringLiteral("Kịch bản"));
    const QStringList labels = {"Chữ", "Chiều cao", "Chiều rộng", "Màu ", "Kích thước chữ"};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(tool.Label1[static_cast<std::size_t>(i)]->text(), labels[i]);
    }
    QCOMPARE(tool.Label2->text(), QStringLiteral("Index:"));
    QCOMPARE(tool.Command1->text(), QStringLiteral("&Chép định dạng"));
    QCOMPARE(tool.Command3->text(), QStringLiteral("On"));
    QCOMPARE(tool.Command6->text(), QStringLiteral("&Xóa"));
    QCOMPARE(tool.Command2->text(), QStringLiteral("&Thêm"));
    QCOMPARE(tool.Command6->palette().color(QPalette::Button), QColor(255, 128, 128));
    QCOMPARE(tool.lbcolor->BackColor(), 0x0000FF);
    QCOMPARE(tool.lbcolor->palette().color(QPalette::Window), QColor(255, 0, 0));
    QCOMPARE(tool.List1->count(), 0);
    QVERIFY(!tool.Timer1->isActive());
    QCOMPARE(tool.Timer1->interval(), 100);
    QCOMPARE(tool.Slider1->minimum(), 0);
    QCOMPARE(tool.Slider1->maximum(), 10);
    QVERIFY(tool.Command4->isEnabled());
    QVERIFY(!tool.Command7->isEnabled());
    QVERIFY(!tool.Command5->isEnabled());
    QVERIFY(tool.Command6->isEnabled() && tool.Command2->isEnabled());
    // Every whole-number size a cell takes is on its bar.
    QCOMPARE(tool.VSheight->minimum(), 0);
    QCOMPARE(tool.VSheight->maximum(), int(DesignObject::kMaxSize));
    QCOMPARE(tool.VSwidth->maximum(), int(DesignObject::kMaxSize));
    QCOMPARE(tool.VSfontsize->minimum(), 1);
    QCOMPARE(tool.VSfontsize->maximum(), int(DesignObject::kMaxFontSize));
    QCOMPARE(tool.VSheight->orientation(), Qt::Vertical);
    QCOMPARE(tool.VSwidth->orientation(), Qt::Horizontal);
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
    Forms forms;
    openTestProject(forms, QStringLiteral("AB"));
    click(forms.frmwork->lbobject(1));
    auto* editor = forms.frmtool->window()->findChild<QLineEdit*>(box);
    retype(editor, typed);
    QCOMPARE(formatOf(forms.frmwork->lbobject(1)), format);
    QCOMPARE(editor->text(), typed); // the text stays as typed, accepted or not
    QCOMPARE(formatOf(forms.frmwork->lbobject(0)), QStringLiteral("1215/375/0000ff/36"));
}

void TestToolbox::nothingSelectedChangesNoCell() {
    Forms forms;
    openTestProject(forms, QStringLiteral("AB"));
    frmtool& tool = *forms.frmtool;
    click(forms.frmwork->lbobject(1));
    click(forms.frmwork->lbobject(1));
    // The frame is disabled now; the handlers still run when code sets the values.
    tool.txtheight->setText(QStringLiteral("99"));
    tool.VSwidth->setValue(700);
    tool.txtkichthuocchu->setText(QStringLiteral("8"));
    QTest::keyClick(tool.txttext, Qt::Key_Z);
    QCOMPARE(tool.txtwidth->text(), QStringLiteral("700"));
    QCOMPARE(formatOf(forms.frmwork->lbobject(1)), QStringLiteral("1215/375/0000ff/36"));
    QCOMPARE(forms.frmwork->lbobject(1)->Caption(), QStringLiteral("B"));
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
    Forms forms;
    openTestProject(forms, QStringLiteral("AB"));
    click(forms.frmwork->lbobject(0));
    auto* spin = forms.frmtool->window()->findChild<QScrollBar*>(bar);
    auto* editor = forms.frmtool->window()->findChild<QLineEdit*>(box);
    DesignObject* cell = forms.frmwork->lbobject(0);
    auto property = [&] {
        return box == QLatin1String("txtheight")  ? cell->Height()
               : box == QLatin1String("txtwidth") ? cell->Width()
                                                  : cell->FontSize();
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
    Forms forms;
    openTestProject(forms, QStringLiteral("ABC"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    surface.lbobject(1)->setFontSize(9.75f);
    surface.lbobject(1)->setHeight(1000.4f);
    surface.lbobject(2)->setFontSize(9.75f);
    // After a cell of 36 the font-size bar moves, and its handler writes the rounded size back.
    click(surface.lbobject(0));
    click(surface.lbobject(0));
    click(surface.lbobject(1));
    QCOMPARE(surface.lbobject(1)->FontSize(), 10.0f);
    QCOMPARE(tool.txtkichthuocchu->text(), QStringLiteral("10"));
    QCOMPARE(surface.lbobject(1)->Height(), 1000.0f);
    QCOMPARE(tool.txtheight->text(), QStringLiteral("1000"));
    // Right after a cell of 10 the bar does not move, so 9.75 stays.
    click(surface.lbobject(1));
    click(surface.lbobject(2));
    QCOMPARE(surface.lbobject(2)->FontSize(), 9.75f);
    QCOMPARE(tool.txtkichthuocchu->text(), QStringLiteral("9.75"));
    QCOMPARE(tool.VSfontsize->value(), 10);
}

void TestToolbox::valuesBeyondTheBars() {
    Forms forms;
    openTestProject(forms, QStringLiteral("AB"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    surface.lbobject(1)->setFontSize(0.25f); // a size whose whole number no bar position shows
    click(surface.lbobject(1));
    QCOMPARE(tool.VSfontsize->value(), tool.VSfontsize->minimum());
    QCOMPARE(tool.txtkichthuocchu->text(), QStringLiteral("0.25"));
    QCOMPARE(surface.lbobject(1)->FontSize(), 0.25f);
    // The bar still spins from its end.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up}) {
        QTest::keyClick(tool.VSfontsize, key);
        if (tool.VSfontsize->value() != tool.VSfontsize->minimum()) {
            break;
        }
    }
    QCOMPARE(tool.VSfontsize->value(), 2);
    QCOMPARE(surface.lbobject(1)->FontSize(), 2.0f);
}

void TestToolbox::captionIsOneKeyBehind() {
    Forms forms;
    openTestProject(forms, QStringLiteral("XY"));
    frmtool& tool = *forms.frmtool;
    DesignObject* cell = forms.frmwork->lbobject(1);
    click(cell);
    QCOMPARE(tool.txttext->text(), QStringLiteral("Y"));
    QTest::keyClick(tool.txttext, Qt::Key_End);
    QTest::keyClick(tool.txttext, Qt::Key_Backspace);
    QCOMPARE(cell->Caption(), QStringLiteral("Y")); // the text before the Backspace
    QCOMPARE(tool.txttext->text(), QString());

    const struct {
        char key;
        const char* caption;
        const char* box;
    } keys[] = {{'A', "", "A"}, {'B', "A", "AB"}, {'\r', "AB", "AB"}};
    for (const auto& k : keys) {
        QTest::keyClick(tool.txttext, k.key);
        QCOMPARE(cell->Caption(), QString::fromLatin1(k.caption));
        QCOMPARE(tool.txttext->text(), QString::fromLatin1(k.box));
    }
    // Keys that type nothing (arrows) do not run the handler.
    cell->setCaption(QStringLiteral("Q"));
    QTest::keyClick(tool.txttext, Qt::Key_Left);
    QCOMPARE(cell->Caption(), QStringLiteral("Q"));
    // Vietnamese letters come from an input method, and count as a key each, taken as typed.
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("Ẩ"));
    QCoreApplication::sendEvent(tool.txttext, &commit);
    QCOMPARE(cell->Caption(), QStringLiteral("AB"));
    QCOMPARE(tool.txttext->text(), QStringLiteral("AẨB"));
    QTest::keyClick(tool.txttext, Qt::Key_Return);
    QCOMPARE(cell->Caption(), QStringLiteral("AẨB"));
}

void TestToolbox::onOffButton() {
    Forms forms;
    openTestProject(forms, QStringLiteral("ABC"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    surface.lbobject(0)->setForeColor(0x00AA00);
    surface.lbobject(2)->setForeColor(units::kOffColor);

    click(surface.lbobject(0));
    click(tool.Command3);
    QCOMPARE(tool.Command3->text(), QStringLiteral("Off"));
    QCOMPARE(surface.lbobject(0)->ForeColor(), units::kOffColor);
    click(tool.Command3);
    QCOMPARE(tool.Command3->text(), QStringLiteral("On"));
    QCOMPARE(surface.lbobject(0)->ForeColor(), 0x00AA00);

    // An off cell switched on takes the colour of the last lit cell selected.
    click(surface.lbobject(0));
    click(surface.lbobject(2));
    QCOMPARE(tool.Command3->text(), QStringLiteral("Off"));
    click(tool.Command3);
    QCOMPARE(surface.lbobject(2)->ForeColor(), 0x00AA00);
    QCOMPARE(surface.bienmautam, 0x00AA00);

    // The menu does the same, and flips its own caption whether or not a cell changed.
    QAction* off = forms.frmmain->mnuoff;
    off->trigger();
    QCOMPARE(surface.lbobject(2)->ForeColor(), units::kOffColor);
    QCOMPARE(off->text(), QStringLiteral("On"));
    click(surface.lbobject(2));
    off->trigger();
    QCOMPARE(surface.lbobject(2)->ForeColor(), units::kOffColor);
    QCOMPARE(tool.Command3->text(), QStringLiteral("Off"));
    QCOMPARE(off->text(), QStringLiteral("Off"));
}

void TestToolbox::colourSwatch() {
    Forms forms;
    openTestProject(forms, QStringLiteral("ABC"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    const auto bangmau = tool.bangmau;
    click(surface.lbobject(1));

    struct Pick {
        bool cancel;
        int colour;
        int expected;
    };
    // A cancel gives the colour of the dialog's previous use: black at the first.
    const Pick picks[] = {
        {true, 0, 0}, {false, 0x00FF00, 0x00FF00}, {true, 0, 0x00FF00}, {false, units::kOffColor, units::kOffColor}};
    for (const Pick& p : picks) {
        if (p.cancel) {
            tool.cd1.queueCancel();
        } else {
            tool.cd1.queueColor(p.colour);
        }
        click(tool.lbcolor);
        QCOMPARE(tool.cd1.lastShown, QStringLiteral("color"));
        QCOMPARE(tool.cd1.Flags, 3);
        QCOMPARE(surface.lbobject(1)->ForeColor(), p.expected);
        QCOMPARE(tool.lbcolor->BackColor(), p.expected);
        QCOMPARE(tool.lbcolor->palette().color(QPalette::Window), units::color(p.expected));
    }
    QVERIFY(!tool.cd1.hasQueuedAnswer());
    QCOMPARE(surface.bienmautam, 255);
    QVERIFY(tool.bangmau == bangmau);
}

void TestToolbox::bangmauAndDocmauled() {
    Forms forms;
    forms.frmmain->load();
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    forms.frmnew->tongsoport = 101;
    for (int i = 0; i < frmwork::kCells; ++i) {
        surface.lbobject(i)->setForeColor(1000 + i);
    }
    tool.load(); // the load takes every cell's colour
    QCOMPARE(tool.bangmau[0], 1000);
    QCOMPARE(tool.bangmau[100], 1100);

    forms.frmnew->tongsoport = 2;
    surface.lbobject(0)->setForeColor(7);
    surface.lbobject(1)->setForeColor(8);
    surface.lbobject(2)->setForeColor(9);
    tool.docmauled();
    QCOMPARE(tool.bangmau[0], 7);
    QCOMPARE(tool.bangmau[1], 8);
    QCOMPARE(tool.bangmau[2], 1002); // beyond the project's cells
    // A count beyond the array reads what there is and no more.
    forms.frmnew->tongsoport = 500;
    tool.docmauled();
    QCOMPARE(tool.bangmau[2], 9);
}

void TestToolbox::formatCopyAndPaste() {
    Forms forms;
    openTestProject(forms, QStringLiteral("ABC"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    MsgBoxRecorder messages;
    giveFormat(surface.lbobject(1), {800, 500, 0x00FF00, 20});

    click(surface.lbobject(0));
    click(tool.Command1);
    QVERIFY(tool.chophepchepdinhdang);
    QCOMPARE(tool.Command1->text(), kPaste);
    click(surface.lbobject(0));
    click(surface.lbobject(1));
    QCOMPARE(panelOf(tool), QStringLiteral("800/500/00ff00/20"));
    click(tool.Command1);
    QCOMPARE(formatOf(surface.lbobject(1)), QStringLiteral("1215/375/0000ff/36"));
    QCOMPARE(panelOf(tool), QStringLiteral("1215/375/0000ff/36"));
    QVERIFY(!tool.chophepchepdinhdang);
    QCOMPARE(tool.Command1->text(), kCopy);

    // The copy takes what the panel shows: a typed 9.75 is held, and pasted, as 10.
    retype(tool.txtkichthuocchu, QStringLiteral("9.75"));
    QCOMPARE(surface.lbobject(1)->FontSize(), 9.75f);
    click(tool.Command1);
    QCOMPARE(tool.dinhdangkichthuocchu, 10);
    QCOMPARE(tool.Command1->text(), kPaste);
    click(surface.lbobject(1));
    click(surface.lbobject(2));
    click(tool.Command1);
    QCOMPARE(surface.lbobject(2)->FontSize(), 10.0f);
    QCOMPARE(tool.txtkichthuocchu->text(), QStringLiteral("10"));

    // A text that is not a number holds nothing: the button stays a copy button.
    retype(tool.txtheight, QStringLiteral("tall"));
    click(tool.Command1);
    QVERIFY(!tool.chophepchepdinhdang);
    QCOMPARE(tool.Command1->text(), kCopy);
    QCOMPARE(messages.count(), 0);
    retype(tool.txtheight, QStringLiteral("600"));
    click(tool.Command1);
    QCOMPARE(tool.dinhdangchieucao, 600);
    QCOMPARE(tool.Command1->text(), kPaste);
}

void TestToolbox::formatCopyOfAnOffCell() {
    Forms forms;
    openTestProject(forms, QStringLiteral("AB"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    surface.lbobject(0)->setForeColor(units::kOffColor);
    click(surface.lbobject(0));
    QCOMPARE(tool.lbcolor->BackColor(), units::kOffColor);
    click(tool.Command1);
    QCOMPARE(tool.dinhdangmau, units::kOffColor);
    click(surface.lbobject(0));
    click(surface.lbobject(1));
    click(tool.Command1);
    QCOMPARE(surface.lbobject(1)->ForeColor(), units::kOffColor);
}

void TestToolbox::pasteThroughTheMenuWithNothingSelected() {
    Forms forms;
    openTestProject(forms, QStringLiteral("ABC"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    QAction* menu = forms.frmmain->mnucopyformat;
    giveFormat(surface.lbobject(0), {900, 600, 0x00FF00, 20});
    click(surface.lbobject(0));
    click(tool.Command1); // copied with the button; the menu still reads Copy Format
    click(surface.lbobject(0));
    click(surface.lbobject(2));
    click(surface.lbobject(2)); // cell 2 was selected last
    QCOMPARE(menu->text(), QStringLiteral("Copy Format"));

    menu->trigger();

    QCOMPARE(menu->text(), QStringLiteral("Paste Format"));
    QVERIFY(!tool.chophepchepdinhdang);
    QCOMPARE(tool.Command1->text(), kCopy);
    QCOMPARE(formatOf(surface.lbobject(2)), QStringLiteral("1215/375/00ff00/36"));
    QCOMPARE(formatOf(surface.lbobject(1)), QStringLiteral("1215/375/0000ff/36"));
    QCOMPARE(panelOf(tool), QStringLiteral("900/600/00ff00/20"));
}

void TestToolbox::formatKeptAcrossCloseProject() {
    Forms forms;
    openTestProject(forms, QStringLiteral("AB"));
    giveFormat(forms.frmwork->lbobject(0), {900, 600, 0x00FF00, 20});
    click(forms.frmwork->lbobject(0));
    click(forms.frmtool->Command1);
    click(forms.frmwork->lbobject(0));
    forms.frmmain->mnucloseproject->trigger();

    openTestProject(forms, QStringLiteral("CD"));
    frmtool& tool = *forms.frmtool;
    QCOMPARE(tool.Command1->text(), QStringLiteral("&Chép định dạng"));
    click(forms.frmwork->lbobject(1));
    click(tool.Command1);
    QCOMPARE(formatOf(forms.frmwork->lbobject(1)), QStringLiteral("900/600/00ff00/20"));
    QCOMPARE(tool.Command1->text(), kCopy);
}

void TestToolbox::closeProjectResetsTheControls() {
    Forms forms;
    openTestProject(forms, QStringLiteral("ABC"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    surface.lbobject(1)->setForeColor(0x00FF00);
    click(surface.lbobject(1));
    click(tool.Command3);
    tool.cd1.queueColor(0x112233);
    click(tool.lbcolor);
    tool.List1->addItem(QStringLiteral("101"));
    tool.Command4->setEnabled(false);
    tool.Timer1->start();
    tool.solanlaptam = 4;
    tool.bangmau[1] = 0x777;
    tool.bangmau[50] = 0x888;

    forms.frmmain->mnucloseproject->trigger();
    QVERIFY(!tool.isLoaded());
    QVERIFY(tool.frthuoctinh == nullptr && tool.List1 == nullptr);
    QCoreApplication::processEvents();

    openTestProject(forms, QStringLiteral("ABC"));
    QVERIFY(!tool.frthuoctinh->isEnabled());
    QCOMPARE(tool.Command3->text(), QStringLiteral("On"));
    QCOMPARE(tool.lbcolor->BackColor(), 0x0000FF);
    QCOMPARE(tool.txttext->text(), QString());
    QCOMPARE(tool.List1->count(), 0);
    QVERIFY(tool.Command4->isEnabled());
    QVERIFY(!tool.Timer1->isActive());
    QCOMPARE(tool.cd1.Color, 0);
    // The variables stay: the selection flag, the kept colour, the position; the colours are read anew.
    QVERIFY(surface.chophepsua);
    QCOMPARE(surface.index_object, 1);
    QCOMPARE(surface.bienmautam, 0x00FF00);
    QCOMPARE(tool.solanlaptam, 4);
    QCOMPARE(tool.bangmau[1], 255);
    QCOMPARE(tool.bangmau[50], 0x888);
    QCOMPARE(forms.frmmain->mdiArea()->subWindowList().size(), 2);
}

QTEST_MAIN(TestToolbox)
#include "tst_toolbox.moc"
