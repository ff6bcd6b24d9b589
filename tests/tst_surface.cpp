// The design surface: the cells' design values, selecting and deselecting with the mouse, moving a cell by
// double click, the View menu's Grid Display and Refresh, and what a person sees of the cells.
#include "core/twips.h"
#include "render/framerenderer.h"
#include "ui/cellwidget.h"
#include "ui/designsurface.h"
#include "ui/mainwindow.h"
#include "uitest.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>
#include <functional>

namespace {

// Moves the pointer (no button) to a point of a widget; the platform delivers it to whatever is under it.
void hover(QWidget* w, QPoint at) {
    QTest::mouseMove(w, at);
}

QString border(const ProjectOnScreen& p, int n) {
    QString s;
    for (int i = 0; i < n; ++i) {
        s += p.cell(i)->isFramed() ? u'1' : u'0';
    }
    return s;
}

int countPixels(const QImage& image, QRect area, QRgb colour) {
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            n += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return n;
}

QAction* grid(ProjectOnScreen& p) {
    return findAction(&p.window, QStringLiteral("mnugriddisplay"));
}

// One notch of the mouse wheel over the middle of the design window: given to whatever stands there and, while
// left unused, to its parents, as the application passes on a wheel event from the platform.
void turnWheel(ProjectOnScreen& p, QPoint angle) {
    QWidget* view = p.window.designFrame()->widget();
    const QPoint at = view->mapTo(&p.window, view->rect().center());
    for (QWidget* w = p.window.childAt(at); w; w = w->isWindow() ? nullptr : w->parentWidget()) {
        const QPointF local = w->mapFrom(&p.window, at);
        QWheelEvent wheel(local, w->mapToGlobal(local), QPoint(), angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &wheel);
        if (wheel.isAccepted()) {
            return;
        }
    }
}

// Scrolls with the wheel until the whole cell can be seen; false when it never can.
bool scrollUntilShown(ProjectOnScreen& p, CellWidget* cell, QPoint angle) {
    for (int notch = 0; notch < 100; ++notch) {
        if (cell->visibleRegion() == QRegion(cell->rect())) {
            return true;
        }
        turnWheel(p, angle);
    }
    return false;
}

// A click where the cell appears in the main window: the window, not the test, finds what is under the point.
void clickOnScreen(ProjectOnScreen& p, CellWidget* cell) {
    const QPoint at = cell->mapTo(&p.window, cell->rect().center());
    QTest::mouseClick(p.window.windowHandle(), Qt::LeftButton, {}, at);
}

} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void designValuesComeBackWithEveryProject();
    void clickSelectsAndFillsThePanel();
    void deselection_data();
    void deselection();
    void selectingAnOffCell();
    void doubleClickMovesACell();
    void doubleClickMovesTheSelectedCell();
    void clickWhileMovingDeselectsButKeepsMoving();
    void refreshReturnsTheMovedCell();
    void refresh_data();
    void refresh();
    void refreshWithNoProject();
    void gridDisplay();
    void stateSurvivesCloseProject();
    void pixels();
    void wideGlyphsFitTheirCell();
    void projectPaintsOffscreen();
    void scrollingReachesEveryCell();
};

void TestSurface::designValuesComeBackWithEveryProject() {
    ProjectOnScreen p{QString()};
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < Project::kCells; ++i) {
            const Cell& c = p.project().cell(i);
            QCOMPARE(c.caption, QStringLiteral("8"));
            QVERIFY(!c.visible);
            QVERIFY(p.cell(i)->isHidden());
            QCOMPARE(c.left, i == 99 ? 2640.0f : 0.0f);
            QCOMPARE(c.top, i == 99 ? 480.0f : 0.0f);
            QCOMPARE(c.width, 375.0f);
            QCOMPARE(c.height, 1215.0f);
            QCOMPARE(c.colour, 255);
            QCOMPARE(c.fontSize, 36.0f);
            QVERIFY(!p.cell(i)->isFramed());
            QCOMPARE(p.cell(i)->backColour(), i == 99 ? render::kSystemButtonHighlight : render::kSystemWindow);
        }
        Project& project = p.project();
        project.setCaption(7, QStringLiteral("X"));
        project.place(7, 10, 20, 30, 40);
        project.setColour(7, 0x123456);
        project.setFontSize(7, 9.75f);
        project.setVisible(7, true);
        p.cell(7)->setFramed(true);
        p.selection().select(7);
        QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
        // The selection belongs to the run, not to the project's windows.
        QCOMPARE(p.selection().selectedCell(), 7);
        QVERIFY(p.selection().isEditing());
        p.selection().endEditing();
        openContents(p.window, p.dir.filePath(QStringLiteral("again.led")), {});
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, p.project().cell(101));
}

void TestSurface::clickSelectsAndFillsThePanel() {
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    auto* panel = p.find<QGroupBox>(QStringLiteral("frthuoctinh"));
    QVERIFY(!panel->isEnabled());

    QTest::mouseClick(p.cell(3), Qt::LeftButton);

    QCOMPARE(p.selection().selectedCell(), 3);
    QVERIFY(p.selection().isEditing());
    QCOMPARE(border(p, 10), QStringLiteral("0001000000"));
    QVERIFY(panel->isEnabled());
    QCOMPARE(p.find<QLabel>(QStringLiteral("lbid"))->text(), QStringLiteral("3"));
    QCOMPARE(p.find<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("On"));
    QCOMPARE(p.selection().lastLitColour(), 255);
    QCOMPARE(p.find<ColourSwatch>(QStringLiteral("lbcolor"))->colour(), 255);
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtwidth"))->text(), QStringLiteral("375"));
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtheight"))->text(), QStringLiteral("1215"));
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txtkichthuocchu"))->text(), QStringLiteral("36"));
    QCOMPARE(p.find<QLineEdit>(QStringLiteral("txttext"))->text(), QStringLiteral("G"));
    QCOMPARE(p.find<QScrollBar>(QStringLiteral("VSwidth"))->value(), 375);
    QCOMPARE(p.find<QScrollBar>(QStringLiteral("VSheight"))->value(), 1215);
    QCOMPARE(p.find<QScrollBar>(QStringLiteral("VSfontsize"))->value(), 36);
    QTRY_VERIFY(p.find<QLineEdit>(QStringLiteral("txttext"))->hasFocus());
}

void TestSurface::deselection_data() {
    QTest::addColumn<int>("second"); // cell of the second click, -1 for the bare surface
    QTest::newRow("same cell") << 3;
    QTest::newRow("other cell") << 6;
    QTest::newRow("bare surface") << -1;
}

void TestSurface::deselection() {
    QFETCH(int, second);
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    QTest::mouseClick(p.cell(3), Qt::LeftButton);
    QWidget* target = second < 0 ? static_cast<QWidget*>(p.surface()) : p.cell(second);
    QTest::mouseClick(target, Qt::LeftButton, {}, second < 0 ? QPoint(600, 500) : QPoint());

    QVERIFY(!p.selection().isEditing());
    QVERIFY(!p.find<QGroupBox>(QStringLiteral("frthuoctinh"))->isEnabled());
    QCOMPARE(border(p, 10), QStringLiteral("0000000000"));
    QCOMPARE(p.selection().selectedCell(), 3);
    // A click on the bare surface with nothing selected does nothing.
    QTest::mouseClick(p.surface(), Qt::LeftButton, {}, QPoint(600, 500));
    QVERIFY(!p.selection().isEditing());
    QCOMPARE(p.selection().selectedCell(), 3);
}

void TestSurface::selectingAnOffCell() {
    ProjectOnScreen p(QStringLiteral("ABC"));
    p.project().setColour(1, 0x00FF00);
    p.project().setColour(2, kOffColour);
    QTest::mouseClick(p.cell(1), Qt::LeftButton);
    QTest::mouseClick(p.cell(1), Qt::LeftButton);
    QTest::mouseClick(p.cell(2), Qt::LeftButton);
    QCOMPARE(p.find<QPushButton>(QStringLiteral("Command3"))->text(), QStringLiteral("Off"));
    QCOMPARE(p.selection().lastLitColour(), 0x00FF00); // kept from the lit cell before
    QCOMPARE(p.find<ColourSwatch>(QStringLiteral("lbcolor"))->colour(), kOffColour);
}

void TestSurface::doubleClickMovesACell() {
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    CellWidget* five = p.cell(5);
    QWidget* bare = p.surface();
    const Cell& moved = p.project().cell(5);

    // The grab point is where the pointer last was over a cell before the move.
    hover(five, QPoint(10, 30));
    doubleClick(five, QPoint(10, 30)); // the click selects, the double click starts the move
    QCOMPARE(p.selection().selectedCell(), 5);
    QVERIFY(p.selection().isEditing());
    QVERIFY(p.selection().isMoving());
    QVERIFY(grid(p)->isChecked());
    QCOMPARE(border(p, 10), QStringLiteral("1111111111"));

    hover(bare, QPoint(400, 300));
    QCOMPARE(moved.left, float(units::twips(400 - 10)));
    QCOMPARE(moved.top, float(units::twips(300 - 30)));
    QCOMPARE(five->geometry().topLeft(), QPoint(390, 270));
    // Over another cell the moving cell still follows the pointer, grab point under it.
    CellWidget* zero = p.cell(0);
    hover(zero, QPoint(20, 40));
    QCOMPARE(moved.left, float(units::twips(20 - 10)));
    QCOMPARE(moved.top, float(units::twips(zero->geometry().top() + 40 - 30)));
    // Over itself too.
    hover(five, QPoint(12, 31));
    QCOMPARE(moved.left, float(units::twips(20 - 10 + 2)));

    doubleClick(five, QPoint(10, 30)); // the click deselects, the double click ends the move
    QVERIFY(!p.selection().isEditing());
    QVERIFY(!p.selection().isMoving());
    QVERIFY(!grid(p)->isChecked()); // flipped twice by one move
    QCOMPARE(border(p, 10), QStringLiteral("0000000000"));
    const float left = moved.left;
    hover(bare, QPoint(600, 500));
    QCOMPARE(moved.left, left);
    QCOMPARE(moved.width, 375.0f);
    QCOMPARE(moved.height, 1215.0f);
}

void TestSurface::doubleClickMovesTheSelectedCell() {
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    QTest::mouseClick(p.cell(2), Qt::LeftButton);
    doubleClick(p.cell(5));
    QVERIFY(!p.selection().isEditing());
    QVERIFY(p.selection().isMoving());
    QCOMPARE(p.selection().selectedCell(), 2);
    QVERIFY(p.cell(2)->isFramed());
    hover(p.surface(), QPoint(500, 400));
    QVERIFY(p.project().cell(2).left > 5000);
    QCOMPARE(p.project().cell(5).left, 1875.0f);
}

void TestSurface::clickWhileMovingDeselectsButKeepsMoving() {
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    CellWidget* one = p.cell(1);
    hover(one, QPoint(5, 5));
    doubleClick(one, QPoint(5, 5));
    QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!p.selection().isEditing());
    QVERIFY(p.selection().isMoving());
    hover(p.surface(), QPoint(300, 400));
    QCOMPARE(one->geometry().topLeft(), QPoint(295, 395));
}

// Refresh (Ctrl+Z, as the user presses it) puts the moving cell back where it stood itself when it began to
// follow the pointer, whatever cell was selected or under the pointer before.
void TestSurface::refreshReturnsTheMovedCell() {
    struct Row {
        const char* name;
        std::function<void(ProjectOnScreen&)> steps; // ends with a cell moving
        int moving;
        int movedBefore; // a cell moved and put down before, -1 for none
    };
    const auto ctrlZ = [](ProjectOnScreen& p) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : &p.window, Qt::Key_Z, Qt::ControlModifier);
    };
    const auto drag = [](ProjectOnScreen& p, QPoint to) { hover(p.surface(), to); };
    const Row rows[] = {
        {"after the bare surface, a cell double-clicked without a pointer move",
         [&](ProjectOnScreen& p) {
             QTest::mouseClick(p.cell(2), Qt::LeftButton);
             hover(p.cell(2), QPoint(3, 3));
             QTest::mouseClick(p.surface(), Qt::LeftButton, {}, QPoint(600, 500));
             doubleClick(p.cell(5), QPoint(10, 30));
             drag(p, QPoint(500, 400));
         },
         5, -1},
        {"after the bare surface, the pointer onto the cell first",
         [&](ProjectOnScreen& p) {
             QTest::mouseClick(p.cell(2), Qt::LeftButton);
             QTest::mouseClick(p.surface(), Qt::LeftButton, {}, QPoint(600, 500));
             hover(p.cell(5), QPoint(10, 30));
             doubleClick(p.cell(5), QPoint(10, 30));
             drag(p, QPoint(500, 400));
         },
         5, -1},
        {"a second cell moved after another was put down",
         [&](ProjectOnScreen& p) {
             hover(p.cell(4), QPoint(8, 8));
             doubleClick(p.cell(4), QPoint(8, 8));
             drag(p, QPoint(500, 400));
             doubleClick(p.cell(4), QPoint(8, 8));
             hover(p.cell(7), QPoint(8, 8));
             doubleClick(p.cell(7), QPoint(8, 8));
             drag(p, QPoint(300, 450));
         },
         7, 4},
        {"another cell selected during the move, which then follows",
         [&](ProjectOnScreen& p) {
             hover(p.cell(1), QPoint(5, 5));
             doubleClick(p.cell(1), QPoint(5, 5));
             drag(p, QPoint(300, 400));
             QTest::mouseClick(p.cell(1), Qt::LeftButton, {}, QPoint(5, 5)); // ends the selection, not the move
             QTest::mouseClick(p.cell(8), Qt::LeftButton, {}, QPoint(5, 5));
             drag(p, QPoint(600, 450));
         },
         8, 1},
    };
    for (const Row& row : rows) {
        ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
        QList<QPointF> before;
        for (int i = 0; i < 10; ++i) {
            before << QPointF(p.project().cell(i).left, p.project().cell(i).top);
        }
        row.steps(p);
        QVERIFY2(p.selection().isMoving(), row.name);
        QCOMPARE(p.selection().selectedCell(), row.moving);
        const Cell& moving = p.project().cell(row.moving);
        QVERIFY2(QPointF(moving.left, moving.top) != before[row.moving], row.name);
        const QPointF putDown = row.movedBefore < 0 ? QPointF()
                                                    : QPointF(p.project().cell(row.movedBefore).left,
                                                              p.project().cell(row.movedBefore).top);

        ctrlZ(p);

        QVERIFY2(!p.selection().isMoving(), row.name);
        for (int i = 0; i < 10; ++i) {
            const QPointF at(p.project().cell(i).left, p.project().cell(i).top);
            const QPointF expected = i == row.movedBefore ? putDown : before[i];
            QVERIFY2(at == expected, qPrintable(QStringLiteral("%1: cell %2 at %3,%4, not %5,%6")
                                                    .arg(QLatin1String(row.name))
                                                    .arg(i)
                                                    .arg(at.x())
                                                    .arg(at.y())
                                                    .arg(expected.x())
                                                    .arg(expected.y())));
        }
        QCOMPARE(p.cell(row.moving)->geometry().topLeft(),
                 units::rect(before[row.moving].x(), before[row.moving].y(), 0, 0).topLeft());
    }

    // The grab point is still taken from whatever cell the pointer is over outside a move.
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    hover(p.cell(7), QPoint(4, 6));
    QCOMPARE(p.selection().grabX(), 60);
    QCOMPARE(p.selection().grabY(), 90);
}

void TestSurface::refresh_data() {
    QTest::addColumn<bool>("moving");
    QTest::newRow("during a move") << true;
    QTest::newRow("outside a move") << false;
}

void TestSurface::refresh() {
    QFETCH(bool, moving);
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    CellWidget* four = p.cell(4);
    const Cell& cell = p.project().cell(4);
    QTest::mouseClick(four, Qt::LeftButton);
    QTest::mouseClick(four, Qt::LeftButton);
    hover(four, QPoint(8, 8));
    if (moving) {
        doubleClick(four, QPoint(8, 8));
        hover(p.surface(), QPoint(500, 500));
        QCOMPARE(four->geometry().topLeft(), QPoint(492, 492));
    }
    const bool gridBefore = grid(p)->isChecked();

    QVERIFY(triggerAction(&p.window, QStringLiteral("mnurefresh")));

    QCOMPARE(cell.left, 1500.0f);
    QCOMPARE(cell.top, 1215.0f);
    QCOMPARE(p.selection().isMoving(), !moving);
    QCOMPARE(grid(p)->isChecked(), !gridBefore);
    QCOMPARE(four->isFramed(), !moving);
    hover(p.surface(), QPoint(300, 300));
    QCOMPARE(cell.left == 1500.0f, moving); // outside a move, Refresh started one
}

void TestSurface::refreshWithNoProject() {
    MainWindow w;
    QVERIFY(triggerAction(&w, QStringLiteral("mnurefresh")));
    QVERIFY(!w.designSurface());
    QVERIFY(w.mdiArea()->subWindowList().isEmpty());
    QVERIFY(!w.cellSelection().isMoving());
}

void TestSurface::gridDisplay() {
    MainWindow w;
    QAction* mark = findAction(&w, QStringLiteral("mnugriddisplay"));
    // With no cells only the mark changes, and no surface is made for it.
    mark->setEnabled(true);
    mark->trigger();
    QVERIFY(mark->isChecked());
    mark->trigger();
    QVERIFY(!mark->isChecked());
    QVERIFY(!w.designSurface());

    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE!!"));
    QTest::mouseClick(p.cell(2), Qt::LeftButton);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));
    QVERIFY(grid(p)->isChecked());
    QCOMPARE(border(p, 14), QStringLiteral("11111111111100"));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));
    QVERIFY(!grid(p)->isChecked());
    QCOMPARE(border(p, 14), QStringLiteral("00000000000000")); // the selection frame goes too
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));

    // The mark outlives the project; the next project's cells start unframed.
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QVERIFY(grid(p)->isChecked());
    ProjectContents abc;
    abc.count = 3;
    abc.cells.resize(3);
    openContents(p.window, p.dir.filePath(QStringLiteral("abc.led")), abc);
    QCOMPARE(border(p, 3), QStringLiteral("000"));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));
    QCOMPARE(border(p, 3), QStringLiteral("000"));
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnugriddisplay")));
    QCOMPARE(border(p, 3), QStringLiteral("111"));
}

void TestSurface::stateSurvivesCloseProject() {
    ProjectOnScreen p(QStringLiteral("BRIGHTWAVE"));
    ProjectContents again;
    again.count = 10;
    for (int i = 0; i < 10; ++i) {
        StoredCell stored;
        stored.cell.left = 375.0f * static_cast<float>(i);
        stored.cell.top = 1215;
        again.cells.push_back(stored);
    }
    QTest::mouseClick(p.cell(3), Qt::LeftButton);
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    QVERIFY(p.selection().isEditing());
    QCOMPARE(p.selection().selectedCell(), 3);

    openContents(p.window, p.dir.filePath(QStringLiteral("again.led")), again);
    QTest::mouseClick(p.cell(5), Qt::LeftButton); // deselects what the last project left
    QVERIFY(!p.selection().isEditing());
    QVERIFY(!p.find<QGroupBox>(QStringLiteral("frthuoctinh"))->isEnabled());
    QTest::mouseClick(p.cell(5), Qt::LeftButton);
    QVERIFY(p.selection().isEditing());
    QCOMPARE(p.selection().selectedCell(), 5);

    // A project closed in move mode leaves the next one moving the selected cell, with its grab point.
    hover(p.cell(5), QPoint(12, 40));
    doubleClick(p.cell(5), QPoint(12, 40));
    QVERIFY(p.selection().isMoving());
    QVERIFY(triggerAction(&p.window, QStringLiteral("mnucloseproject")));
    openContents(p.window, p.dir.filePath(QStringLiteral("again.led")), again);
    hover(p.surface(), QPoint(400, 400));
    QCOMPARE(p.cell(5)->geometry().topLeft(), QPoint(400, 400) - QPoint(12, 40));
}

void TestSurface::pixels() {
    ProjectOnScreen p(QStringLiteral("8888\u00f1\u0111"));
    p.project().setColour(0, units::rgb(0, 0, 255));
    p.project().setColour(1, kOffColour);
    p.cell(2)->setFramed(true);
    p.project().setVisible(3, false);

    const QImage image = p.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto area = [&](int i) { return p.cell(i)->geometry(); };
    const QRgb blue = qRgb(0, 0, 255);
    const QRgb red = qRgb(255, 0, 0);
    const QRgb grey = qRgb(192, 192, 192);
    const QRgb black = qRgb(0, 0, 0);

    // A lit cell's glyph in its own colour; an off cell's in grey, with none of the lit colour.
    QVERIFY2(countPixels(image, area(0), blue) > 100, "blue glyph");
    QCOMPARE(countPixels(image, area(0), red), 0);
    QVERIFY2(countPixels(image, area(1), grey) > 100, "grey glyph");
    QCOMPARE(countPixels(image, area(1), red), 0);
    QVERIFY2(countPixels(image, area(2), red) > 100, "red glyph");
    // A framed cell has a one-pixel black frame all round; an unframed one has none.
    const QRect framed = area(2);
    QCOMPARE(countPixels(image, QRect(framed.left(), framed.top(), framed.width(), 1), black), framed.width());
    QCOMPARE(countPixels(image, QRect(framed.left(), framed.bottom(), framed.width(), 1), black), framed.width());
    QCOMPARE(countPixels(image, QRect(framed.left(), framed.top(), 1, framed.height()), black), framed.height());
    QCOMPARE(countPixels(image, QRect(framed.right(), framed.top(), 1, framed.height()), black), framed.height());
    QCOMPARE(countPixels(image, QRect(area(0).left(), area(0).top(), area(0).width(), 1), black), 0);
    // A hidden cell shows the bare surface.
    QCOMPARE(countPixels(image, area(3), red), 0);
    QCOMPARE(countPixels(image, area(3), qRgb(255, 255, 255)), area(3).width() * area(3).height());
    // Captions are drawn as typed: a VNI-looking character is not turned into the letter VNI would make.
    QVERIFY2(countPixels(image, area(4), red) > 20, "glyph drawn");
    const QImage typed = image.copy(area(4));
    const QImage other = image.copy(area(5));
    QVERIFY(typed != other);
}

void TestSurface::wideGlyphsFitTheirCell() {
    ProjectOnScreen p(QStringLiteral("WMI"));
    const QImage image = p.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb red = qRgb(255, 0, 0);
    for (int i : {0, 1}) {
        const QRect cell = p.cell(i)->geometry();
        // The glyph spans most of its cell but stops short of the right edge: narrowed, not cut off.
        int rightmost = -1;
        for (int x = cell.left(); x <= cell.right(); ++x) {
            if (countPixels(image, QRect(x, cell.top(), 1, cell.height()), red) > 0) {
                rightmost = x;
            }
        }
        QVERIFY2(rightmost > cell.left() + cell.width() / 2, "glyph spans its cell");
        QVERIFY2(rightmost < cell.right(), "glyph not cut at the edge");
    }
    // Narrowing follows the cell: a wider cell shows the glyph wider.
    const int before = countPixels(image, p.cell(0)->geometry(), red);
    p.project().setWidth(0, 1200);
    const QImage wider = p.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(countPixels(wider, p.cell(0)->geometry(), red) > before);
}

// The surface's drawing, reused away from the screen: the same glyph pixels as the window shows.
void TestSurface::projectPaintsOffscreen() {
    ProjectOnScreen p(QStringLiteral("HI"));
    p.project().setColour(1, kOffColour);
    const QImage window = p.surface()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage picture = render::FrameRenderer().render(
        p.project(), render::FrameStyle::surface(p.surface()->palette()), p.surface()->rect());
    for (int i : {0, 1}) {
        const QRect area = p.cell(i)->geometry();
        QCOMPARE(picture.copy(area), window.copy(area));
    }
    QVERIFY(countPixels(picture, p.cell(0)->geometry(), qRgb(255, 0, 0)) > 100);
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"

void TestSurface::scrollingReachesEveryCell() {
    // A 100-character string lays out ten rows; the last one starts at 12,150 twips, below the window's edge.
    ProjectOnScreen p{QString(100, u'W')};
    QCOMPARE(p.window.designFrame()->geometry(), units::rect(3800, 0, 11500, 10000));
    CellWidget* lastRow = p.cell(95);
    QCOMPARE(lastRow->geometry().top(), units::px(12150));
    QVERIFY(lastRow->visibleRegion().isEmpty());

    QVERIFY(scrollUntilShown(p, lastRow, QPoint(0, -120)));
    clickOnScreen(p, lastRow);
    QVERIFY(p.selection().isEditing());
    QCOMPARE(p.selection().selectedCell(), 95);
    clickOnScreen(p, lastRow);
    QVERIFY(!p.selection().isEditing());

    // While scrolled, a moving cell follows the pointer in the surface's own coordinates.
    auto* scroller = p.find<QScrollArea>(QStringLiteral("frmwork_scroll"));
    QVERIFY(scroller);
    QVERIFY(scroller->verticalScrollBar()->value() > 0);
    doubleClick(lastRow, QPoint(5, 7));
    QVERIFY(p.selection().isMoving());
    const QPoint overBare(scroller->viewport()->width() - 20, scroller->viewport()->height() - 20);
    const QPoint onSurface = p.surface()->mapFrom(scroller->viewport(), overBare);
    QVERIFY(onSurface.y() > scroller->viewport()->height()); // the offset of the scrolled view counts
    QTest::mouseMove(p.window.windowHandle(), scroller->viewport()->mapTo(&p.window, overBare));
    QTRY_COMPARE(p.project().cell(95).left, static_cast<float>(units::twips(onSurface.x()) - p.selection().grabX()));
    QCOMPARE(p.project().cell(95).top, static_cast<float>(units::twips(onSurface.y()) - p.selection().grabY()));
    doubleClick(lastRow, QPoint(5, 7));
    QVERIFY(!p.selection().isMoving());

    // A cell placed far beyond the right edge is reached by scrolling across; the window keeps its place.
    CellWidget* far = p.cell(3);
    p.selection().select(3);
    p.selection().moveSelectedTo(20000, 1215);
    p.selection().endEditing();
    QCOMPARE(far->geometry().left(), units::px(20000));
    for (int notch = 0; notch < 100 && scroller->verticalScrollBar()->value() > 0; ++notch) {
        turnWheel(p, QPoint(0, 120));
    }
    QVERIFY(far->visibleRegion().isEmpty());
    QVERIFY(scrollUntilShown(p, far, QPoint(-120, 0)));
    clickOnScreen(p, far);
    QVERIFY(p.selection().isEditing());
    QCOMPARE(p.selection().selectedCell(), 3);
    QCOMPARE(p.window.designFrame()->geometry(), units::rect(3800, 0, 11500, 10000));
}
