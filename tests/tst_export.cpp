// Animated GIF and PNG files written from frames drawn here, read back by Pillow: frame count, timing, looping,
// size and the pixels of every frame; and what a failed, refused or dropped export leaves behind.
#include "export/gifanimationwriter.h"
#include "export/picturewriter.h"
#include "pillow.h"
#include "python.h"
#include "testfiles.h"

#include <QDir>
#include <QFont>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// A small sign as the surface draws one: cells of 25 x 33 pixels, ten to a row, on the surface's ground; a lit
// cell's caption in its colour, an off cell's in grey.
const QColor kGround(0xEF, 0xEF, 0xEF);
const QColor kCellGround = Qt::white;
const QColor kOff(0xC0, 0xC0, 0xC0);
const QList<QColor> kLit = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),
                            QColor(255, 255, 0), QColor(255, 0, 255), QColor(0, 128, 255)};
constexpr int kCellWidth = 25;
constexpr int kCellHeight = 33;
constexpr int kMargin = 6;
const QString kCaptions = QStringLiteral("BRIGHTWAVE8MW");

QRect cellRect(int cell) {
    return QRect(kMargin + (cell % 10) * kCellWidth, kMargin + (cell / 10) * kCellHeight, kCellWidth, kCellHeight);
}

QSize signSize(int cells) {
    return QSize(2 * kMargin + 10 * kCellWidth, 2 * kMargin + ((cells + 9) / 10) * kCellHeight);
}

// colours[i] is cell i's caption colour; solid draws each cell as a block of its colour instead of a caption.
QImage drawSign(const QList<QColor>& colours, bool solid) {
    QImage image(signSize(int(colours.size())), QImage::Format_RGB32);
    image.fill(kGround);
    QPainter painter(&image);
    QFont font;
    font.setFamilies({QStringLiteral("Roboto Condensed"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPixelSize(28);
    painter.setFont(font);
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (int i = 0; i < colours.size(); ++i) {
        const QRect r = cellRect(i);
        if (solid) {
            painter.fillRect(r.adjusted(2, 2, -2, -2), colours.at(i));
            continue;
        }
        painter.fillRect(r, kCellGround);
        painter.setPen(colours.at(i));
        painter.drawText(r, Qt::AlignCenter, kCaptions.at(i % kCaptions.size()));
    }
    return image;
}

QList<QColor> randomEntry(QRandomGenerator& random, int cells) {
    QList<QColor> colours;
    for (int i = 0; i < cells; ++i) {
        colours.append(random.bounded(2) ? kLit.at(int(random.bounded(int(kLit.size())))) : kOff);
    }
    return colours;
}

// What a folder holds, hidden files too, so that a left-behind temporary file shows.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool writeAnimation(const QString& path, const QList<QImage>& frames,
                    GifAnimationWriter::Colours colours = GifAnimationWriter::Colours::NearestBeyondLimit,
                    GifAnimationWriter* used = nullptr) {
    GifAnimationWriter own;
    GifAnimationWriter& writer = used ? *used : own;
    if (!writer.open(path, frames.value(0).size(), colours)) {
        return false;
    }
    for (const QImage& frame : frames) {
        if (!writer.addFrame(frame)) {
            return false;
        }
    }
    return writer.finish();
}

void checkTiming(const ReadBack& back, int frames) {
    QCOMPARE(back.format, QStringLiteral("GIF"));
    QCOMPARE(back.frames.size(), frames);
    for (int n = 0; n < frames; ++n) {
        QCOMPARE(back.durations.at(n), 100);
        QCOMPARE(back.loops.at(n), 0); // repeated forever
    }
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void fewColoursAreExactInEveryFrame();
    void antialiasedCaptionsKeepTheirSolidColours();
    void exactOnlyRefusesAFrameOfTooManyColours();
    void unwritableTargets_data();
    void unwritableTargets();
    void unfinishedAnimationsLeaveTheTarget_data();
    void unfinishedAnimationsLeaveTheTarget();
    void pictureIsThePixelsItWasGiven();

private:
    QTemporaryDir dir_;
};

void TestExport::initTestCase() {
    QVERIFY(dir_.isValid());
    QVERIFY2(!python::interpreter().isEmpty(), "no Python with Pillow was found when the build was configured");
}

// Solid blocks of a few colours: every frame Pillow composes must be the frame given, pixel for pixel, through
// an unchanged frame, a change of one cell, a change of everything and of a single corner pixel.
void TestExport::fewColoursAreExactInEveryFrame() {
    QList<QColor> colours = {kLit[0], kOff, kLit[1], kOff, kLit[2], kLit[3], kOff, kLit[4], kLit[5], kOff,
                             kOff,    kOff, kLit[0], kOff, kLit[1], kOff,    kOff, kOff,    kOff,    kLit[2]};
    QList<QImage> frames;
    frames.append(drawSign(colours, true));
    frames.append(frames.last());
    colours[13] = kLit[5];
    frames.append(drawSign(colours, true));
    for (QColor& c : colours) {
        c = c == kOff ? kLit[0] : kOff;
    }
    QImage everything = drawSign(colours, true);
    QPainter(&everything).fillRect(0, 0, everything.width(), kMargin, QColor(0x20, 0x40, 0x60));
    frames.append(everything);
    QImage corner = everything;
    corner.setPixel(corner.width() - 1, corner.height() - 1, qRgb(1, 2, 3));
    frames.append(corner);

    const QString path = dir_.filePath(QStringLiteral("solid.gif"));
    GifAnimationWriter writer;
    QVERIFY2(writeAnimation(path, frames, GifAnimationWriter::Colours::ExactOnly, &writer),
             qPrintable(writer.errorString()));
    QCOMPARE(writer.frameCount(), frames.size());
    QCOMPARE(writer.reducedFrameCount(), 0);

    const ReadBack back = readWithPillow(path);
    QCOMPARE(back.size, frames.first().size());
    checkTiming(back, int(frames.size()));
    for (int n = 0; n < frames.size(); ++n) {
        const QString difference = firstDifference(frames.at(n), back.frames.at(n));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("frame %1: %2").arg(n + 1).arg(difference)));
    }
}

// Anti-aliased captions in six colours have far more shades than a GIF frame holds: the ground, the cells'
// ground, every lit colour and the off grey stay exact, every edge shade comes back close, and the same frames
// give the same file.
void TestExport::antialiasedCaptionsKeepTheirSolidColours() {
    constexpr int kCells = 30;
    QRandomGenerator random(16);
    QList<QList<QColor>> entries;
    QList<QImage> frames;
    for (int n = 0; n < 12; ++n) {
        entries.append(randomEntry(random, kCells));
        frames.append(drawSign(entries.last(), false));
    }
    entries.append(entries.last()); // a repeated entry
    frames.append(frames.last());

    const QString path = dir_.filePath(QStringLiteral("captions.gif"));
    GifAnimationWriter writer;
    QVERIFY2(writeAnimation(path, frames, GifAnimationWriter::Colours::NearestBeyondLimit, &writer),
             qPrintable(writer.errorString()));
    QVERIFY2(writer.mostColoursInAFrame() > GifAnimationWriter::kMaxColours,
             "the frames were meant to hold more colours than a GIF frame");
    QVERIFY(writer.reducedFrameCount() > 0);

    const ReadBack back = readWithPillow(path);
    QCOMPARE(back.size, signSize(kCells));
    checkTiming(back, int(frames.size()));
    for (int n = 0; n < frames.size(); ++n) {
        const QImage& given = frames.at(n);
        const QImage& shown = back.frames.at(n);
        QCOMPARE(shown.pixel(1, 1), kGround.rgb());
        for (int cell = 0; cell < kCells; ++cell) {
            const QRect r = cellRect(cell);
            QCOMPARE(shown.pixel(r.topLeft()), kCellGround.rgb());
            // The caption's own colour where the glyph fully covers a pixel.
            const QRgb caption = entries.at(n).at(cell).rgb();
            int solid = 0;
            for (int y = r.top(); y <= r.bottom(); ++y) {
                for (int x = r.left(); x <= r.right(); ++x) {
                    if (given.pixel(x, y) == caption) {
                        ++solid;
                        QVERIFY2(
                            shown.pixel(x, y) == caption,
                            qPrintable(QStringLiteral("frame %1 cell %2 (%3, %4)").arg(n + 1).arg(cell).arg(x).arg(y)));
                    }
                }
            }
            QVERIFY2(solid > 0, qPrintable(QStringLiteral("frame %1 cell %2 has no solid pixel").arg(n + 1).arg(cell)));
        }
        int worst = 0;
        for (int y = 0; y < given.height(); ++y) {
            for (int x = 0; x < given.width(); ++x) {
                const QColor a = given.pixelColor(x, y);
                const QColor b = shown.pixelColor(x, y);
                worst = std::max({worst, std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                                  std::abs(a.blue() - b.blue())});
            }
        }
        QVERIFY2(worst <= 12, qPrintable(QStringLiteral("frame %1 is off by up to %2 levels").arg(n + 1).arg(worst)));
    }

    const QString again = dir_.filePath(QStringLiteral("captions-again.gif"));
    QVERIFY(writeAnimation(again, frames));
    QCOMPARE(readBytes(again), readBytes(path));
}

void TestExport::exactOnlyRefusesAFrameOfTooManyColours() {
    QRandomGenerator random(3);
    const QList<QImage> frames = {drawSign(randomEntry(random, 40), false)};
    const QString path = dir_.filePath(QStringLiteral("exact/too-many.gif"));
    QVERIFY(QDir().mkpath(dir_.filePath(QStringLiteral("exact"))));
    GifAnimationWriter writer;
    QVERIFY(!writeAnimation(path, frames, GifAnimationWriter::Colours::ExactOnly, &writer));
    QVERIFY2(writer.errorString().contains(QStringLiteral("too-many.gif")), qPrintable(writer.errorString()));
    QVERIFY2(writer.errorString().contains(QStringLiteral("frame 1 has")), qPrintable(writer.errorString()));
    QVERIFY(!writer.isOpen());
    QCOMPARE(folderEntries(dir_.filePath(QStringLiteral("exact"))), QStringList());
}

void TestExport::unwritableTargets_data() {
    QTest::addColumn<QString>("target"); // relative to a fresh folder that holds a regular file "file"
    QTest::addColumn<bool>("animation");
    for (const bool animation : {true, false}) {
        const char* kind = animation ? "animation" : "picture";
        const QString ext = animation ? QStringLiteral(".gif") : QStringLiteral(".png");
        QTest::addRow("%s in a missing folder", kind) << QStringLiteral("missing/out") + ext << animation;
        QTest::addRow("%s under a regular file", kind) << QStringLiteral("file/out") + ext << animation;
        QTest::addRow("%s over a folder", kind) << QStringLiteral("folder") << animation;
    }
}

void TestExport::unwritableTargets() {
    QFETCH(QString, target);
    QFETCH(bool, animation);
    QTemporaryDir folder;
    QVERIFY(writeBytes(folder.filePath(QStringLiteral("file")), "plain"));
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("folder")));
    const QStringList before = folderEntries(folder.path());
    const QString path = folder.filePath(target);
    const QImage frame = drawSign({kLit[0], kOff}, true);

    QString error;
    if (animation) {
        GifAnimationWriter writer;
        const bool written = writer.open(path, frame.size()) && writer.addFrame(frame) && writer.finish();
        QVERIFY(!written);
        error = writer.errorString();
    } else {
        QVERIFY(!PictureWriter::savePng(frame, path, &error));
    }
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(!error.endsWith(QStringLiteral(": ")), qPrintable(error)); // a reason is given
    QCOMPARE(folderEntries(folder.path()), before);
    QCOMPARE(readBytes(folder.filePath(QStringLiteral("file"))), QByteArray("plain"));
    QCOMPARE(folderEntries(folder.filePath(QStringLiteral("folder"))), QStringList());
}

void TestExport::unfinishedAnimationsLeaveTheTarget_data() {
    QTest::addColumn<int>("frames");
    QTest::addColumn<QString>("ending");  // finish, cancel, destroy
    QTest::addColumn<bool>("wrongSize");  // the last frame is of another size
    QTest::addColumn<int>("colours");     // of the noise in each frame
    QTest::addColumn<int>("room");        // bytes a file may take; 0 for no limit
    QTest::addColumn<QString>("message"); // part of the error, for a finish that fails
    QTest::newRow("no frames") << 0 << "finish" << false << 200 << 0 << "at least one frame";
    QTest::newRow("a frame of another size") << 3 << "finish" << true << 200 << 0 << "frame 3 is";
    QTest::newRow("cancelled") << 5 << "cancel" << false << 200 << 0 << "";
    QTest::newRow("dropped unfinished") << 5 << "destroy" << false << 200 << 0 << "";
    QTest::newRow("disk full part way") << 60 << "finish" << false << 200 << 64 * 1024 << "too large";
    // A file small enough to wait in the write buffer until finish() flushes it.
    QTest::newRow("disk full at the last flush") << 1 << "finish" << false << 2 << 1024 << "too large";
}

// A failed, cancelled or dropped export keeps the file it would have replaced and leaves nothing beside it.
void TestExport::unfinishedAnimationsLeaveTheTarget() {
    QFETCH(int, frames);
    QFETCH(QString, ending);
    QFETCH(bool, wrongSize);
    QFETCH(int, colours);
    QFETCH(int, room);
    if (room > 0) {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
    }
    QFETCH(QString, message);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("sign.gif"));
    QVERIFY(writeBytes(path, "the previous export"));
    const QSize size = signSize(40);

    // Noise compresses badly, so the frames outgrow a small disk.
    QRandomGenerator random(7);
    const auto noise = [&](const QSize& of) {
        QImage image(of, QImage::Format_RGB32);
        for (int y = 0; y < of.height(); ++y) {
            for (int x = 0; x < of.width(); ++x) {
                image.setPixel(x, y, qRgb(int(random.bounded(colours)), 10, 20));
            }
        }
        return image;
    };

    auto writer = std::make_unique<GifAnimationWriter>();
    bool ok = true;
    {
        std::unique_ptr<FileSizeLimit> limit = room > 0 ? std::make_unique<FileSizeLimit>(rlim_t(room)) : nullptr;
        QVERIFY(writer->open(path, size));
        for (int n = 0; n < frames && ok; ++n) {
            ok = writer->addFrame(noise(wrongSize && n == frames - 1 ? size - QSize(1, 0) : size));
        }
        if (ending == QLatin1String("cancel")) {
            writer->cancel();
        } else if (ending == QLatin1String("destroy")) {
            writer.reset();
        } else if (ok) {
            ok = writer->finish();
        }
    }
    if (!message.isEmpty()) {
        QVERIFY(!ok);
        QVERIFY2(writer->errorString().contains(message, Qt::CaseInsensitive), qPrintable(writer->errorString()));
        QVERIFY(!writer->isOpen());
    }
    QCOMPARE(folderEntries(folder.path()), QStringList{QStringLiteral("sign.gif")});
    QCOMPARE(readBytes(path), QByteArray("the previous export"));
}

// The picture writer adds nothing and loses nothing: anti-aliased captions come back pixel for pixel.
void TestExport::pictureIsThePixelsItWasGiven() {
    QRandomGenerator random(5);
    const QImage picture = drawSign(randomEntry(random, 25), false);
    const QString path = dir_.filePath(QStringLiteral("sign.png"));
    QVERIFY(writeBytes(path, "an older picture"));
    QString error;
    QVERIFY2(PictureWriter::savePng(picture, path, &error), qPrintable(error));
    const ReadBack back = readWithPillow(path);
    QCOMPARE(back.format, QStringLiteral("PNG"));
    QCOMPARE(back.size, picture.size());
    QCOMPARE(back.frames.size(), 1);
    const QString difference = firstDifference(picture, back.frames.first());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));

    // Refused pictures leave the saved one as it was, and nothing beside it.
    const QByteArray saved = readBytes(path);
    const QStringList entries = folderEntries(dir_.path());
    QVERIFY(!PictureWriter::savePng(QImage(), path, &error));
    QVERIFY2(error.contains(QStringLiteral("no picture")), qPrintable(error));
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    {
        const FileSizeLimit limit(static_cast<rlim_t>(saved.size() / 2));
        QVERIFY(!PictureWriter::savePng(picture, path, &error));
    }
    QVERIFY2(error.contains(QStringLiteral("too large")), qPrintable(error));
    QCOMPARE(readBytes(path), saved);
    QCOMPARE(folderEntries(dir_.path()), entries);
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
