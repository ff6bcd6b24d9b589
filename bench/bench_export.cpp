// Exports 1,000 script entries of the largest project (101 cells of 375 x 495 twips, ten to a row) as an
// animated GIF, and has ImageMagick's convert assemble the same frames, saved as PNG files, into a GIF of the
// same timing in the same run. Only the writing of the GIF is timed on our side (the frames are drawn
// beforehand, as convert is given them drawn), and only the convert process on the other.
#include "export/gifanimationwriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kCells = 101;
constexpr int kEntries = 1000;
constexpr int kCellWidth = 375 / 15; // pixels, at 15 twips a pixel
constexpr int kCellHeight = 495 / 15;
constexpr int kMargin = 8;
constexpr QRgb kOff = 0xC0C0C0;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

QRect cellRect(int cell) {
    return QRect(kMargin + (cell % 10) * kCellWidth, kMargin + (cell / 10) * kCellHeight, kCellWidth, kCellHeight);
}

QSize frameSize() {
    return QSize(2 * kMargin + 10 * kCellWidth, 2 * kMargin + ((kCells + 9) / 10) * kCellHeight);
}

// The design: each cell's caption and the colour it shows when lit; and the script: which cells each entry
// lights, drawn at random.
struct Design {
    QString captions;
    std::vector<QColor> colours;
    std::vector<std::vector<bool>> entries;
};

const Design& design() {
    static const Design d = [] {
        Design made;
        const QString letters = QStringLiteral("BRIGHTWAVE0123456789SALEOPN");
        const QColor lit[] = {QColor(255, 0, 0),   QColor(0, 255, 0),   QColor(0, 0, 255),  QColor(255, 255, 0),
                              QColor(255, 0, 255), QColor(0, 255, 255), QColor(255, 128, 0)};
        QRandomGenerator random(2024);
        for (int i = 0; i < kCells; ++i) {
            made.captions += letters.at(i % letters.size());
            made.colours.push_back(lit[random.bounded(7)]);
        }
        for (int e = 0; e < kEntries; ++e) {
            std::vector<bool> entry;
            for (int i = 0; i < kCells; ++i) {
                entry.push_back(random.bounded(2) == 1);
            }
            made.entries.push_back(std::move(entry));
        }
        return made;
    }();
    return d;
}

// One entry as the surface draws it: white cells, each caption anti-aliased in Roboto Condensed Bold, in the
// cell's colour when lit and grey when off.
QImage drawEntry(int entry) {
    const Design& d = design();
    QImage image(frameSize(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QFont font;
    font.setFamilies({QStringLiteral("Roboto Condensed"), QStringLiteral("DejaVu Sans")});
    font.setBold(true);
    font.setPixelSize(24); // 18 points at 96 dpi
    painter.setFont(font);
    for (int i = 0; i < kCells; ++i) {
        painter.setPen(d.entries[std::size_t(entry)][std::size_t(i)] ? d.colours[std::size_t(i)] : QColor(kOff));
        painter.drawText(cellRect(i), Qt::AlignLeft | Qt::AlignTop, d.captions.mid(i, 1));
    }
    return image;
}

struct Findings {
    qint64 bytes = 0;
    int mostColours = 0;
    int reducedFrames = 0;
};
Findings findings;

void BM_ExportThousandEntries(benchmark::State& state) {
    const QString path = folder().filePath(QStringLiteral("ours.gif"));
    for (auto _ : state) {
        GifAnimationWriter writer;
        std::chrono::duration<double> spent{};
        auto start = std::chrono::steady_clock::now();
        bool ok = writer.open(path, frameSize());
        spent += std::chrono::steady_clock::now() - start;
        for (int e = 0; e < kEntries && ok; ++e) {
            const QImage frame = drawEntry(e);
            start = std::chrono::steady_clock::now();
            ok = writer.addFrame(frame);
            spent += std::chrono::steady_clock::now() - start;
        }
        start = std::chrono::steady_clock::now();
        ok = ok && writer.finish();
        spent += std::chrono::steady_clock::now() - start;
        if (!ok) {
            state.SkipWithError(qPrintable(writer.errorString()));
            return;
        }
        state.SetIterationTime(spent.count());
        findings = {QFileInfo(path).size(), writer.mostColoursInAFrame(), writer.reducedFrameCount()};
    }
}
BENCHMARK(BM_ExportThousandEntries)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

class Recorder : public benchmark::ConsoleReporter {
public:
    Recorder() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (!run.error_occurred && run.iterations > 0) {
                seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    double seconds = -1;
};

// ImageMagick's convert: BRIGHTWAVE_CONVERT, else the one on PATH; empty when neither is ImageMagick.
QString convertProgram() {
    const QByteArray chosen = qgetenv("BRIGHTWAVE_CONVERT");
    const QString program =
        chosen.isEmpty() ? QStandardPaths::findExecutable(QStringLiteral("convert")) : QString::fromLocal8Bit(chosen);
    if (program.isEmpty()) {
        return {};
    }
    QProcess version;
    version.start(program, {QStringLiteral("-version")});
    if (!version.waitForFinished(30000) || !version.readAllStandardOutput().contains("Version: ImageMagick")) {
        return {};
    }
    return program;
}

// Seconds convert takes over the frames saved as PNG files, or a negative number on failure.
double convertSeconds(const QString& program, qint64& bytes) {
    const QString frames = folder().filePath(QStringLiteral("frames"));
    QDir().mkpath(frames);
    QStringList args{QStringLiteral("-delay"), QStringLiteral("10"), QStringLiteral("-loop"), QStringLiteral("0")};
    for (int e = 0; e < kEntries; ++e) {
        const QString name = QStringLiteral("f%1.png").arg(e, 4, 10, QLatin1Char('0'));
        if (!drawEntry(e).save(QDir(frames).filePath(name), "PNG")) {
            std::fprintf(stderr, "frame %d could not be saved as PNG\n", e);
            return -1;
        }
        args << name;
    }
    args << QStringLiteral("peer.gif");
    // One run: it takes minutes.
    QProcess peer;
    peer.setWorkingDirectory(frames);
    peer.setProcessChannelMode(QProcess::ForwardedChannels);
    QElapsedTimer timer;
    timer.start();
    peer.start(program, args);
    if (!peer.waitForFinished(30 * 60 * 1000) || peer.exitStatus() != QProcess::NormalExit || peer.exitCode() != 0) {
        std::fprintf(stderr, "convert did not finish: %s\n", qPrintable(peer.errorString()));
        return -1;
    }
    const double seconds = static_cast<double>(timer.nsecsElapsed()) * 1e-9;
    bytes = QFileInfo(QDir(frames).filePath(QStringLiteral("peer.gif"))).size();
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    benchmark::Initialize(&argc, argv);
    if (!folder().isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    const QString convert = convertProgram();
    if (convert.isEmpty()) {
        std::printf("skipped: ImageMagick's convert is not installed (bash scripts/install-deps.sh imagemagick "
                    "installs it; BRIGHTWAVE_CONVERT names another)\n");
        return 0;
    }
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    qint64 peerBytes = 0;
    const double peer = convertSeconds(convert, peerBytes);
    const double ours = recorder.seconds;
    if (ours <= 0 || peer <= 0) {
        std::fprintf(stderr, "a measurement is missing\n");
        return 1;
    }
    const QSize size = frameSize();
    std::printf("%d entries of %d cells, %d x %d pixels: %.0f ms and %lld bytes here, %.0f ms and %lld bytes "
                "with convert -delay 10 -loop 0\n",
                kEntries, kCells, size.width(), size.height(), ours * 1e3, static_cast<long long>(findings.bytes),
                peer * 1e3, static_cast<long long>(peerBytes));
    std::printf("colours: up to %d in one frame's changed area; %d of %d frames held more than a GIF frame's "
                "%d and showed their edge shades by near colours\n",
                findings.mostColours, findings.reducedFrames, kEntries, GifAnimationWriter::kMaxColours);
    std::printf("export ratio vs ImageMagick: %.1f\n", peer / ours);
    return 0;
}
