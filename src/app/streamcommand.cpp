#include "app/streamcommand.h"

#include "app/startup.h"
#include "app/stoprequests.h"
#include "output/framesource.h"
#include "output/lightingstream.h"
#include "output/outputsettings.h"
#include "output/udptransport.h"
#include "project/projectfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

namespace {

void printLine(const QString& message) {
    writeErrorLine(QCoreApplication::applicationName().toLower() + QStringLiteral(": ") + message);
}

// The script's entries in order, each as the design surface shows it when played; no entries: the design.
std::vector<PixelFrame> framesOf(Project& project, const OutputSettings& settings) {
    std::vector<PixelFrame> frames;
    for (const QString& entry : project.entries()) {
        project.showEntry(entry);
        frames.push_back(pixelframes::build(project, settings.order, settings.brightness));
    }
    if (frames.empty()) {
        frames.push_back(pixelframes::build(project, settings.order, settings.brightness));
    }
    return frames;
}

} // namespace

int streamFromCommandLine(const QString& url, const QString& frameText, const QString& projectArgument) {
    QString error;
    std::optional<OutputSettings> settings = OutputSettings::fromUrl(url, &error);
    if (!settings) {
        printLine(error);
        return 2;
    }
    qint64 frameLimit = 0;
    if (!frameText.isEmpty()) {
        bool ok = false;
        frameLimit = frameText.toLongLong(&ok);
        if (!ok || frameLimit < 1) {
            printLine(
                QCoreApplication::translate("main", "the number of frames is a whole number from 1 up, not \"%1\".")
                    .arg(frameText));
            return 2;
        }
    }
    // The colour order and the brightness limit are the ones the Lighting Output window keeps.
    QSettings stored(QStringLiteral("Brightwave"), QStringLiteral("Brightwave"));
    const OutputSettings remembered = OutputSettings::load(stored);
    settings->order = remembered.order;
    settings->brightness = remembered.brightness;

    const QString projectPath = QFileInfo(projectArgument).absoluteFilePath();
    const ReadResult read = ProjectFile::read(projectPath);
    if (!read.contents) {
        printLine(read.error);
        return 1;
    }
    if (settings->protocol != LightingProtocol::Ola && !settings->multicast) {
        if (UdpTransport::lookUp(settings->host, &error).isNull()) {
            printLine(error);
            return 1;
        }
    }
    Project project;
    project.open(projectPath, ProjectFile::scriptPathFor(projectPath), *read.contents);
    auto source = std::make_shared<LoopedFrames>(framesOf(project, *settings));

    LightingStream stream(*settings, OutputSettings::sourceId(stored), source);
    stream.setFrameLimit(frameLimit);
    // SIGTERM and SIGINT (Ctrl+C) end the stream from the event loop, so that the terminating packets still go
    // out.
    if (!catchStopRequests()) {
        printLine(QCoreApplication::translate("main", "the signal handler could not be set up."));
        return 1;
    }
    watchStopRequests(&stream, [&stream] { stream.stop(); });
    QObject::connect(&stream, &LightingStream::stopped, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    QObject::connect(&stream, &LightingStream::problem, &stream, [](const QString& why) { printLine(why); });
    QObject::connect(&stream, &LightingStream::recovered, &stream,
                     [] { printLine(QCoreApplication::translate("main", "the frames go out again.")); });
    stream.start();
    QCoreApplication::exec();
    return 0;
}
