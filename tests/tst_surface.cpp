// The design surface: the cell array's design values, selecting and deselecting with the mouse, moving a
// cell by double click, the View menu's Grid Display and Refresh, and what a person sees of the cells.
#include "core/twips.h"
#include "projectfixture.h"
#include "ui/designobject.h"
#include "ui/forms.h"
#include "ui/frmmain.h"
#include "ui/frmnew.h"
#include "ui/frmtool.h"
#include "ui/frmwork.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

// The events a real double click gives a widget: press, release, press, double click, release.
void doubleClick(QWidget* w, QPoint at = {}) {
    QTest::mouseClick(w, Qt::LeftButton, {}, at);
    QTest::mousePress(w, Qt::LeftButton, {}, at);
    QTest::mouseDClick(w, Qt::LeftButton, {}, at);
    QTest::mouseRelease(w, Qt::LeftButton, {}, at);
}

// Moves the pointer (no button) to a point of a widget; the platform delivers it to whatever is under it.
void hover(QWidget* w, QPoint at) {
    QTest::mouseMove(w, at);
}

QString border(frmwork& surface, int n) {
    QString s;
    for (int i = 0; i < n; ++i) {
        s += QString::number(surface.lbobject(i)->BorderStyle());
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

} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void designValuesComeBackWithEveryLoad();
    void clickSelectsAndFillsThePanel();
    void deselection_data();
    void deselection();
    void selectingAnOffCell();
    void doubleClickMovesACell();
    void doubleClickMovesTheSelectedCell();
    void clickWhileMovingDeselectsButKeepsMoving();
    void trackingRecordsTheSelectedCell();
    void refresh_data();
    void refresh();
    void refreshWithNoProject();
    void gridDisplay();
    void stateSurvivesCloseProject();
    void pixels();
    void wideGlyphsFitTheirCell();
};

void TestSurface::designValuesComeBackWithEveryLoad() {
    Forms forms;
    frmwork& surface = *forms.frmwork;
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < frmwork::kCells; ++i) {
            const DesignObject* c = surface.lbobject(i);
            QCOMPARE(c->Caption(), QStringLiteral("8"));
            QVERIFY(!c->Visible());
            QCOMPARE(c->Left(), i == 99 ? 2640.0f : 0.0f);
            QCOMPARE(c->Top(), i == 99 ? 480.0f : 0.0f);
            QCOMPARE(c->Width(), 375.0f);
            QCOMPARE(c->Height(), 1215.0f);
            QCOMPARE(c->ForeColor(), 255);
            QCOMPARE(c->FontSize(), 36.0f);
            QCOMPARE(c->BorderStyle(), 0);
            QCOMPARE(c->BackColor(), i == 99 ? DesignObject::kSystemButtonHighlight : DesignObject::kSystemWindow);
        }
        DesignObject* c = surface.lbobject(7);
        c->setCaption(QStringLiteral("X"));
        c->Move(10, 20, 30, 40);
        c->setForeColor(0x123456);
        c->setFontSize(9.75f);
        c->setBorderStyle(1);
        c->setVisible(true);
        surface.index_object = 7;
        surface.chophepsua = true;
        surface.Unload();
        // The variables belong to the form, not its window.
        QCOMPARE(surface.index_object, 7);
        QVERIFY(surface.chophepsua);
        surface.chophepsua = false;
    }
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, surface.lbobject(101));
}

void TestSurface::clickSelectsAndFillsThePanel() {
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    frmtool& tool = *forms.frmtool;
    QVERIFY(!tool.frthuoctinh->isEnabled());

    QTest::mouseClick(surface.lbobject(3), Qt::LeftButton);

    QCOMPARE(surface.index_object, 3);
    QVERIFY(surface.chophepsua);
    QCOMPARE(border(surface, 10), QStringLiteral("0001000000"));
    QVERIFY(tool.frthuoctinh->isEnabled());
    QCOMPARE(tool.lbid->text(), QStringLiteral("3"));
    QCOMPARE(tool.Command3->text(), QStringLiteral("On"));
    QCOMPARE(surface.bienmautam, 255);
    QCOMPARE(tool.lbcolor->BackColor(), 255);
    QCOMPARE(tool.txtwidth->text(), QStringLiteral("375"));
    QCOMPARE(tool.txtheight->text(), QStringLiteral("1215"));
    QCOMPARE(tool.txtkichthuocchu->text(), QStringLiteral("36"));
    QCOMPARE(tool.txttext->text(), QStringLiteral("G"));
    QCOMPARE(tool.VSwidth->value(), 375);
    QCOMPARE(tool.VSheight->value(), 1215);
    QCOMPARE(tool.VSfontsize->value(), 36);
    QTRY_VERIFY(tool.txttext->hasFocus());
}

void TestSurface::deselection_data() {
    QTest::addColumn<int>("second"); // cell of the second click, -1 for the bare surface
    QTest::newRow("same cell") << 3;
    QTest::newRow("other cell") << 6;
    QTest::newRow("bare surface") << -1;
}

void TestSurface::deselection() {
    QFETCH(int, second);
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    QTest::mouseClick(surface.lbobject(3), Qt::LeftButton);
    QWidget* target = second < 0 ? surface.window() : surface.lbobject(second);
    QTest::mouseClick(target, Qt::LeftButton, {}, second < 0 ? QPoint(600, 500) : QPoint());

    QVERIFY(!surface.chophepsua);
    QVERIFY(!forms.frmtool->frthuoctinh->isEnabled());
    QCOMPARE(border(surface, 10), QStringLiteral("0000000000"));
    QCOMPARE(surface.index_object, 3);
    // A click on the bare surface with nothing selected does nothing.
    QTest::mouseClick(surface.window(), Qt::LeftButton, {}, QPoint(600, 500));
    QVERIFY(!surface.chophepsua);
    QCOMPARE(surface.index_object, 3);
}

void TestSurface::selectingAnOffCell() {
    Forms forms;
    openTestProject(forms, QStringLiteral("ABC"));
    frmwork& surface = *forms.frmwork;
    surface.lbobject(1)->setForeColor(0x00FF00);
    surface.lbobject(2)->setForeColor(units::kOffColor);
    QTest::mouseClick(surface.lbobject(1), Qt::LeftButton);
    QTest::mouseClick(surface.lbobject(1), Qt::LeftButton);
    QTest::mouseClick(surface.lbobject(2), Qt::LeftButton);
    QCOMPARE(forms.frmtool->Command3->text(), QStringLiteral("Off"));
    QCOMPARE(surface.bienmautam, 0x00FF00); // kept from the lit cell before
    QCOMPARE(forms.frmtool->lbcolor->BackColor(), units::kOffColor);
}

void TestSurface::doubleClickMovesACell() {
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    QAction* grid = forms.frmmain->mnugriddisplay;
    DesignObject* five = surface.lbobject(5);
    QWidget* bare = surface.window();

    // The grab point is where the pointer last was over a cell before the move.
    hover(five, QPoint(10, 30));
    doubleClick(five, QPoint(10, 30)); // the click selects, the double click starts the move
    QCOMPARE(surface.index_object, 5);
    QVERIFY(surface.chophepsua);
    QVERIFY(surface.chophepdichuyen);
    QVERIFY(grid->isChecked());
    QCOMPARE(border(surface, 10), QStringLiteral("1111111111"));

    hover(bare, QPoint(400, 300));
    QCOMPARE(five->Left(), float(units::twips(400 - 10)));
    QCOMPARE(five->Top(), float(units::twips(300 - 30)));
    QCOMPARE(five->geometry().topLeft(), QPoint(390, 270));
    // Over another cell the moving cell still follows the pointer, grab point under it.
    DesignObject* zero = surface.lbobject(0);
    hover(zero, QPoint(20, 40));
    QCOMPARE(five->Left(), float(units::twips(20 - 10)));
    QCOMPARE(five->Top(), float(units::twips(zero->geometry().top() + 40 - 30)));
    // Over itself too.
    hover(five, QPoint(12, 31));
    QCOMPARE(five->Left(), float(units::twips(20 - 10 + 2)));

    doubleClick(five, QPoint(10, 30)); // the click deselects, the double click ends the move
    QVERIFY(!surface.chophepsua);
    QVERIFY(!surface.chophepdichuyen);
    QVERIFY(!grid->isChecked()); // flipped twice by one move
    QCOMPARE(border(surface, 10), QStringLiteral("0000000000"));
    const float left = five->Left();
    hover(bare, QPoint(600, 500));
    QCOMPARE(five->Left(), left);
    QCOMPARE(five->Width(), 375.0f);
    QCOMPARE(five->Height(), 1215.0f);
}

void TestSurface::doubleClickMovesTheSelectedCell() {
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    QTest::mouseClick(surface.lbobject(2), Qt::LeftButton);
    doubleClick(surface.lbobject(5));
    QVERIFY(!surface.chophepsua);
    QVERIFY(surface.chophepdichuyen);
    QCOMPARE(surface.index_object, 2);
    QCOMPARE(surface.lbobject(2)->BorderStyle(), 1);
    hover(surface.window(), QPoint(500, 400));
    QVERIFY(surface.lbobject(2)->Left() > 5000);
    QCOMPARE(surface.lbobject(5)->Left(), 1875.0f);
}

void TestSurface::clickWhileMovingDeselectsButKeepsMoving() {
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    DesignObject* one = surface.lbobject(1);
    hover(one, QPoint(5, 5));
    doubleClick(one, QPoint(5, 5));
    QTest::mouseClick(one, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(!surface.chophepsua);
    QVERIFY(surface.chophepdichuyen);
    hover(surface.window(), QPoint(300, 400));
    QCOMPARE(one->geometry().topLeft(), QPoint(295, 395));
}

void TestSurface::trackingRecordsTheSelectedCell() {
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    surface.lbobject(0)->Move(750.6f, 1215, 375, 1215);
    // Before any selection the cell is 0, whichever cell the pointer is over.
    hover(surface.lbobject(7), QPoint(4, 6));
    QCOMPARE(surface.dx_object, 751);
    QCOMPARE(surface.dy_object, 1215);
    QTest::mouseClick(surface.lbobject(7), Qt::LeftButton);
    hover(surface.lbobject(2), QPoint(3, 3));
    QCOMPARE(surface.dx_object, 2625);
    QCOMPARE(surface.dy_object, 1215);
}

void TestSurface::refresh_data() {
    QTest::addColumn<bool>("moving");
    QTest::newRow("during a move") << true;
    QTest::newRow("outside a move") << false;
}

void TestSurface::refresh() {
    QFETCH(bool, moving);
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    DesignObject* four = surface.lbobject(4);
    QTest::mouseClick(four, Qt::LeftButton);
    QTest::mouseClick(four, Qt::LeftButton);
    hover(four, QPoint(8, 8));
    if (moving) {
        doubleClick(four, QPoint(8, 8));
        hover(surface.window(), QPoint(500, 500));
        QCOMPARE(four->geometry().topLeft(), QPoint(492, 492));
    }
    const bool gridBefore = forms.frmmain->mnugriddisplay->isChecked();

    forms.frmmain->mnurefresh->trigger();

    QCOMPARE(four->Left(), 1500.0f);
    QCOMPARE(four->Top(), 1215.0f);
    QCOMPARE(surface.chophepdichuyen, !moving);
    QCOMPARE(forms.frmmain->mnugriddisplay->isChecked(), !gridBefore);
    QCOMPARE(four->BorderStyle(), moving ? 0 : 1);
    hover(surface.window(), QPoint(300, 300));
    QCOMPARE(four->Left() == 1500.0f, moving); // outside a move, Refresh started one
}

void TestSurface::refreshWithNoProject() {
    Forms forms;
    forms.frmmain->mnurefresh->trigger();
    QVERIFY(!forms.frmwork->isLoaded());
    QVERIFY(forms.frmmain->mdiArea()->subWindowList().isEmpty());
    QVERIFY(!forms.frmwork->chophepdichuyen);
}

void TestSurface::gridDisplay() {
    Forms forms;
    QAction* grid = forms.frmmain->mnugriddisplay;
    // With no cells only the mark changes, and no surface is loaded for it.
    grid->setEnabled(true);
    grid->trigger();
    QVERIFY(grid->isChecked());
    grid->trigger();
    QVERIFY(!grid->isChecked());
    QVERIFY(!forms.frmwork->isLoaded());

    openTestProject(forms, QStringLiteral("BRIGHTWAVE!!"));
    frmwork& surface = *forms.frmwork;
    QTest::mouseClick(surface.lbobject(2), Qt::LeftButton);
    grid->trigger();
    QVERIFY(grid->isChecked());
    QCOMPARE(border(surface, 14), QStringLiteral("11111111111100"));
    grid->trigger();
    QVERIFY(!grid->isChecked());
    QCOMPARE(border(surface, 14), QStringLiteral("00000000000000")); // the selection frame goes too
    grid->trigger();

    // The mark outlives the project; the next project's cells start unframed.
    forms.frmmain->mnucloseproject->trigger();
    QVERIFY(grid->isChecked());
    openTestProject(forms, QStringLiteral("ABC"));
    QCOMPARE(border(surface, 3), QStringLiteral("000"));
    grid->trigger();
    QCOMPARE(border(surface, 3), QStringLiteral("000"));
    grid->trigger();
    QCOMPARE(border(surface, 3), QStringLiteral("111"));
}

void TestSurface::stateSurvivesCloseProject() {
    Forms forms;
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    frmwork& surface = *forms.frmwork;
    QTest::mouseClick(surface.lbobject(3), Qt::LeftButton);
    forms.frmmain->mnucloseproject->trigger();
    QVERIFY(surface.chophepsua);
    QCOMPARE(surface.index_object, 3);

    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    QTest::mouseClick(surface.lbobject(5), Qt::LeftButton); // deselects what the last project left
    QVERIFY(!surface.chophepsua);
    QVERIFY(!forms.frmtool->frthuoctinh->isEnabled());
    QTest::mouseClick(surface.lbobject(5), Qt::LeftButton);
    QVERIFY(surface.chophepsua);
    QCOMPARE(surface.index_object, 5);

    // A project closed in move mode leaves the next one moving cell index_object, with its grab point.
    hover(surface.lbobject(5), QPoint(12, 40));
    doubleClick(surface.lbobject(5), QPoint(12, 40));
    QVERIFY(surface.chophepdichuyen);
    forms.frmmain->mnucloseproject->trigger();
    openTestProject(forms, QStringLiteral("BRIGHTWAVE"));
    hover(surface.window(), QPoint(400, 400));
    QCOMPARE(surface.lbobject(5)->geometry().topLeft(), QPoint(400, 400) - QPoint(12, 40));
}

void TestSurface::pixels() {
    Forms forms;
    openTestProject(forms, QStringLiteral("8888\u00f1\u0111"));
    frmwork& surface = *forms.frmwork;
    surface.lbobject(0)->setForeColor(units::rgb(0, 0, 255));
    surface.lbobject(1)->setForeColor(units::kOffColor);
    surface.lbobject(2)->setBorderStyle(1);
    surface.lbobject(3)->setVisible(false);

    const QImage image = surface.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    auto area = [&](int i) { return surface.lbobject(i)->geometry(); };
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
    Forms forms;
    openTestProject(forms, QStringLiteral("WMI"));
    frmwork& surface = *forms.frmwork;
    const QImage image = surface.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRgb red = qRgb(255, 0, 0);
    for (int i : {0, 1}) {
        const QRect cell = surface.lbobject(i)->geometry();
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
    const int before = countPixels(image, surface.lbobject(0)->geometry(), red);
    surface.lbobject(0)->setWidth(1200);
    const QImage wider = surface.window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QVERIFY(countPixels(wider, surface.lbobject(0)->geometry(), red) > before);
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
