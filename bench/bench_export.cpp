// Exports 1,000 script entries of the largest project (101 cells of 375 x 495 twips at 18 points, ten to a row:
// at New's 1215 twips the 1,000 frames outgrow the pixel cache ImageMagick's stock policy allows convert) as an
// animated GIF through the tool's own export: each frame drawn by the design surface's
// cell drawing and written by the GIF writer. ImageMagick's convert assembles the same frames, saved as PNG files
// beforehand, into a GIF of the same timing in the same run. The whole export is timed on our side, drawing
// included; only the convert process on the other.
#include "export/gifanimationwriter.h"
#include "export/signexport.h"
#include "project/project.h"
#include "render/scriptframes.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPalette>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kEntries = 1000;

QTemporaryDir& folder() {
    static QTemporaryDir dir;
    return dir;
}

// The largest project a file holds: every element, each with a caption and a lit colour drawn at random, and
// entries lighting each cell at random.
Project& project() {
    static const std::unique_ptr<Project> made = [] {
        auto p = std::make_unique<Project>();
        const QString letters = QStringLiteral("BRIGHTWAVE0123456789SALEOPN");
        const std::int32_t lit[] = {0x0000FF, 0x00FF00, 0xFF0000, 0x00FFFF, 0xFF00FF, 0xFFFF00, 0x0080FF};
        QRandomGenerator random(2024);
        ProjectContents contents;
        contents.count = Project::kCells;
        for (int i = 0; i < Project::kCells; ++i) {
            StoredCell stored;
            stored.cell.caption = letters.at(i % letters.size());
            stored.cell.left = 375.0f * float(i % 10);
            stored.cell.top = 495.0f * float(1 + i / 10);
            stored.cell.height = 495;
            stored.cell.fontSize = 18;
            stored.cell.colour = lit[random.bounded(7)];
            stored.rememberedColour = stored.cell.colour;
            contents.cells.push_back(stored);
        }
        for (int e = 0; e < kEntries; ++e) {
            QString entry;
            for (int i = 0; i < Project::kCells; ++i) {
                entry += random.bounded(2) ? u'1' : u'0';
            }
            contents.entries << entry;
        }
        p->open(folder().filePath(QStringLiteral("largest.led")), folder().filePath(QStringLiteral("largest.crp")),
                contents);
        return p;
    }();
    return *made;
}

render::FrameStyle look() {
    return render::FrameStyle::surface(QGuiApplication::palette());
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
        const Result<SignExport::Animation> written = SignExport::writeAnimation(project(), look(), path);
        if (!written) {
            state.SkipWithError(qPrintable(written.error()));
            return;
        }
        findings = {QFileInfo(path).size(), written->mostColoursInAFrame, written->reducedFrames};
    }
}
BENCHMARK(BM_ExportThousandEntries)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
    render::ScriptFrames drawn(project(), look());
    for (int e = 0; e < kEntries; ++e) {
        const QString name = QStringLiteral("f%1.png").arg(e, 4, 10, QLatin1Char('0'));
        if (!drawn.frame(e).save(QDir(frames).filePath(name), "PNG")) {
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
    QApplication app(qtArgc, argv);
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
    const QSize size = render::ScriptFrames(project(), look()).pictureSize();
    std::printf("%d entries of %d cells, %d x %d pixels: %.0f ms and %lld bytes here, %.0f ms and %lld bytes "
                "with convert -delay 10 -loop 0\n",
                kEntries, Project::kCells, size.width(), size.height(), ours * 1e3,
                static_cast<long long>(findings.bytes), peer * 1e3, static_cast<long long>(peerBytes));
    std::printf("colours: up to %d in one frame's changed area; %d of %d frames held more than a GIF frame's "
                "%d and showed their edge shades by near colours\n",
                findings.mostColours, findings.reducedFrames, kEntries, GifAnimationWriter::kMaxColours);
    std::printf("export ratio vs ImageMagick: %.1f\n", peer / ours);
    return 0;
}
