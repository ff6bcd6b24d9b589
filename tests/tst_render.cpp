// Frames drawn away from any window: the sign look, a frame turned and fitted into a picture of another size, the
// frames of a script drawn in any order, and a renderer kept across edits of the cells it draws.
#include "project/project.h"
#include "render/colours.h"
#include "render/framerenderer.h"
#include "render/framestyle.h"
#include "render/scriptframes.h"

#include <QGuiApplication>
#include <QPalette>
#include <QTest>

using namespace render;

namespace {

constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlue = 0xFF0000;
const QRgb kGrey = qRgb(192, 192, 192);

// Cells in the given colours side by side on one row, each remembering its colour, with the entries.
void openCells(Project& project, const QList<std::int32_t>& colours, const QStringList& entries = {}) {
    ProjectContents contents;
    contents.count = static_cast<int>(colours.size());
    for (int i = 0; i < colours.size(); ++i) {
        StoredCell stored;
        stored.cell.caption = QStringLiteral("8");
        stored.cell.left = 375.0f * static_cast<float>(i);
        stored.cell.top = 1215;
        stored.cell.colour = colours[i];
        stored.rememberedColour = colours[i];
        contents.cells.push_back(stored);
    }
    contents.entries = entries;
    project.open(QStringLiteral("sign.led"), QStringLiteral("sign.crp"), contents);
}

int countPixels(const QImage& image, QRgb colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        }
    }
    return n;
}

// The mean place of the pixels of exactly this colour.
QPointF centreOf(const QImage& image, QRgb colour) {
    QPointF sum;
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                sum += QPointF(x, y);
                ++n;
            }
        }
    }
    return n ? sum / n : QPointF(-1, -1);
}

// The smallest rectangle holding every pixel that is not the ground.
QRect drawnBox(const QImage& image, QRgb ground) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (ground & 0xFFFFFF)) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

} // namespace

class TestRender : public QObject {
    Q_OBJECT
private slots:
    void coloursHaveRedInTheLowByte();
    void signLookShowsOffCellsBlack();
    void placementTurnsAndFits_data();
    void placementTurnsAndFits();
    void placementRefusesWhatCannotBeDrawn();
    void scriptFramesInAnyOrder();
    void keptRendererFollowsEdits_data();
    void keptRendererFollowsEdits();
};

void TestRender::coloursHaveRedInTheLowByte() {
    QCOMPARE(units::color(255), QColor(255, 0, 0));
    QCOMPARE(units::color(0x123456), QColor(0x56, 0x34, 0x12));
    QCOMPARE(units::colorValue(QColor(192, 192, 192)), kOffColour);
    QCOMPARE(units::colorValue(units::color(0x00ABCDEF)), 0x00ABCDEF);
}

// Off cells are black as an unlit LED is, lit ones their colour; nothing of the surface's grey or white remains,
// and the surface look of the same project keeps its grey.
void TestRender::signLookShowsOffCellsBlack() {
    Project project;
    openCells(project, {kRed, kOffColour});
    const QRect area = FrameRenderer::designArea(project);
    FrameRenderer renderer;
    const QImage sign = renderer.render(project, FrameStyle::sign(), area);
    QCOMPARE(sign.size(), area.size());
    QVERIFY(countPixels(sign, qRgb(255, 0, 0)) > 100);
    // Only black and the red caption with its shades on black.
    for (int y = 0; y < sign.height(); ++y) {
        for (int x = 0; x < sign.width(); ++x) {
            const QColor c = sign.pixelColor(x, y);
            QVERIFY2(c.green() == 0 && c.blue() == 0,
                     qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(c.name())));
        }
    }
    // The off cell's place is black throughout.
    const QRect off = cellGeometry(project.cell(1)).translated(-area.topLeft());
    QCOMPARE(countPixels(sign.copy(off), qRgb(0, 0, 0)), off.width() * off.height());
    const QImage surface = renderer.render(project, FrameStyle::surface(QGuiApplication::palette()), area);
    QVERIFY(countPixels(surface, kGrey) > 100);
}

void TestRender::placementTurnsAndFits_data() {
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("rotation");
    QTest::addColumn<int>("fit");
    // Where the red cell's centre lies from the blue one's: -1, 0 or 1 along x and along y.
    QTest::addColumn<QPoint>("redFromBlue");
    // The design keeps its proportions, centred (else it is stretched to the picture each way).
    QTest::addColumn<bool>("proportional");

    const int keep = static_cast<int>(Fit::KeepProportions);
    const int stretch = static_cast<int>(Fit::Stretch);
    QTest::newRow("upright, wide picture") << QSize(400, 100) << 0 << keep << QPoint(-1, 0) << true;
    QTest::newRow("quarter turn") << QSize(300, 300) << 90 << keep << QPoint(0, -1) << true;
    QTest::newRow("half turn") << QSize(300, 300) << 180 << keep << QPoint(1, 0) << true;
    QTest::newRow("three quarters") << QSize(300, 300) << 270 << keep << QPoint(0, 1) << true;
    QTest::newRow("a turn back is three quarters") << QSize(300, 300) << -90 << keep << QPoint(0, 1) << true;
    QTest::newRow("stretched") << QSize(400, 100) << 0 << stretch << QPoint(-1, 0) << false;
    QTest::newRow("stretched, quarter turn") << QSize(100, 400) << 90 << stretch << QPoint(0, -1) << false;
}

void TestRender::placementTurnsAndFits() {
    QFETCH(QSize, size);
    QFETCH(int, rotation);
    QFETCH(int, fit);
    QFETCH(QPoint, redFromBlue);
    QFETCH(bool, proportional);

    Project project;
    openCells(project, {kRed, kBlue});
    // Cells on a ground of their own, so that the drawn box is the cells' box.
    FrameStyle style = FrameStyle::sign();
    style.cellGrounds.fill(QColor(40, 40, 40));
    const QImage frame = renderFrame(project, size, style, rotation, static_cast<Fit>(fit));
    QCOMPARE(frame.size(), size);
    const QPointF red = centreOf(frame, qRgb(255, 0, 0));
    const QPointF blue = centreOf(frame, qRgb(0, 0, 255));
    QVERIFY(red.x() >= 0 && blue.x() >= 0);
    const QPointF apart = red - blue;
    const auto sign = [](double v) { return std::abs(v) < 2 ? 0 : (v < 0 ? -1 : 1); };
    QCOMPARE(QPoint(sign(apart.x()), sign(apart.y())), redFromBlue);

    // The two cells of 25 x 81 pixels and the design area around them (8 pixels more each side), turned as the
    // picture shows them.
    const bool across = rotation % 180 != 0;
    const QSizeF cells = across ? QSizeF(81, 50) : QSizeF(50, 81);
    const QSizeF area = cells + QSizeF(16, 16);
    double sx = size.width() / area.width();
    double sy = size.height() / area.height();
    if (proportional) {
        sx = sy = std::min(sx, sy);
    }
    const QRect box = drawnBox(frame, qRgb(0, 0, 0));
    const QString drawn =
        QStringLiteral("drawn at %1, %2, %3 x %4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height());
    QVERIFY2(std::abs(box.width() - cells.width() * sx) <= 2 && std::abs(box.height() - cells.height() * sy) <= 2,
             qPrintable(drawn));
    QVERIFY2(std::abs(box.x() + box.width() / 2.0 - size.width() / 2.0) <= 1.5 &&
                 std::abs(box.y() + box.height() / 2.0 - size.height() / 2.0) <= 1.5,
             qPrintable(drawn));
}

void TestRender::placementRefusesWhatCannotBeDrawn() {
    Project project;
    openCells(project, {kRed});
    FrameRenderer renderer;
    const QRect area = FrameRenderer::designArea(project);
    const FrameStyle style = FrameStyle::sign();
    QVERIFY(renderer.render(project, style, area, Placement{QSize(0, 100)}).isNull());
    QVERIFY(renderer.render(project, style, area, Placement{QSize(FrameRenderer::kMaxSide + 1, 10)}).isNull());
    QVERIFY(renderer.render(project, style, QRect(), Placement{QSize(100, 100)}).isNull());
    QVERIFY(renderer.render(project, style, area, 0).isNull());
    QVERIFY(renderer.render(project, style, QRect(0, 0, FrameRenderer::kMaxSide / 2 + 1, 10), 2).isNull());
}

// A frame depends on the entries before it (a cell beyond a short entry keeps its colour): drawn out of order,
// each is what drawing them in turn gives, and the project itself is left as it was.
void TestRender::scriptFramesInAnyOrder() {
    Project project;
    const QStringList entries{QStringLiteral("111"), QStringLiteral("0"), QStringLiteral("10"), QStringLiteral("001")};
    openCells(project, {kRed, kBlue, 0x00FF00}, entries);
    project.setColour(1, kOffColour);
    project.setModified(false);
    const FrameStyle style = FrameStyle::sign();

    QList<QImage> inTurn;
    {
        ScriptFrames frames(project, style);
        QCOMPARE(frames.frameCount(), 4);
        for (int n = 0; n < frames.frameCount(); ++n) {
            inTurn << frames.frame(n);
        }
    }
    // Entry 2 ("10") leaves cell 2 lit from entry 0: green shows in frames 0 to 2.
    for (int n : {0, 1, 2}) {
        QVERIFY(countPixels(inTurn[n], qRgb(0, 255, 0)) > 100);
    }
    QCOMPARE(countPixels(inTurn[1], qRgb(255, 0, 0)), 0);

    ScriptFrames frames(project, style);
    for (int n : {3, 1, 2, 0, 3, 2}) {
        QVERIFY2(frames.frame(n) == inTurn[n], qPrintable(QStringLiteral("frame %1").arg(n)));
    }
    QCOMPARE(frames.state().cell(2).colour, 0x00FF00);
    QCOMPARE(project.cell(1).colour, kOffColour);
    QCOMPARE(project.cell(0).colour, kRed);
    QCOMPARE(project.isModified(), false);
}

void TestRender::keptRendererFollowsEdits_data() {
    QTest::addColumn<QString>("what");
    QTest::newRow("caption") << QStringLiteral("caption");
    QTest::newRow("font size") << QStringLiteral("font size");
    QTest::newRow("width") << QStringLiteral("width");
    QTest::newRow("colour") << QStringLiteral("colour");
}

// A renderer keeps captions laid out between frames; a frame after an edit of the last cell (drawn over the
// others) is what a new renderer draws.
void TestRender::keptRendererFollowsEdits() {
    QFETCH(QString, what);
    Project project;
    openCells(project, {kRed, kBlue});
    const FrameStyle style = FrameStyle::sign();
    const QRect area(0, 0, 120, 120);
    FrameRenderer kept;
    const QImage before = kept.render(project, style, area);
    if (what == QLatin1String("caption")) {
        QVERIFY(project.setCaption(1, QStringLiteral("W")));
    } else if (what == QLatin1String("font size")) {
        QVERIFY(project.setFontSize(1, 20));
    } else if (what == QLatin1String("width")) {
        QVERIFY(project.setWidth(1, 150));
    } else {
        project.setColour(1, 0x00FF00);
    }
    const QImage after = kept.render(project, style, area);
    QVERIFY(after != before);
    QCOMPARE(after, FrameRenderer().render(project, style, area));
}

QTEST_MAIN(TestRender)
#include "tst_render.moc"
