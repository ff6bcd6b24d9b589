#include "app/bundledfonts.h"
#include "app/commandline.h"
#include "app/showonscreen.h"
#include "app/startup.h"
#include "app/streamcommand.h"
#include "app/windowsentry.h"
#include "export/signexport.h"
#include "project/projectfile.h"
#include "render/framestyle.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void printError(const QString& message) {
    writeErrorLine(QCoreApplication::applicationName().toLower() + QStringLiteral(": ") + message);
}

// Reads the project as File > Open does and writes the picture (with a scale) or the animation (without one);
// the process's exit code.
int exportFromCommandLine(const QString& output, bool asPicture, int scale, const QString& projectArgument) {
    const QString projectPath = QFileInfo(projectArgument).absoluteFilePath();
    const ReadResult read = ProjectFile::read(projectPath);
    if (!read.contents) {
        printError(read.error);
        return 1;
    }
    Project project;
    project.open(projectPath, ProjectFile::scriptPathFor(projectPath), *read.contents);
    const render::FrameStyle look = render::FrameStyle::surface(QGuiApplication::palette());
    const SignExport::Outcome outcome = asPicture ? SignExport::writePicture(project, look, scale, output)
                                                  : SignExport::writeAnimation(project, look, output);
    if (!outcome.written) {
        printError(outcome.error);
        return 1;
    }
    return 0;
}

// A run without a window: the exports, the stream, the help and the version, under a Qt Gui application alone.
int runWithoutWindow(int argc, char* argv[]) {
    // No display is needed: unless a platform was chosen (QT_QPA_PLATFORM; -platform still wins), it draws
    // offscreen, so that batch use works on a machine without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    CommandLine::nameApplication();
    CommandLine::installLanguage(argc, argv);
    CommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser;
    parser.process(app);
    if (const QString refusal = commandLine.refusal(); !refusal.isEmpty()) {
        printError(refusal);
        return 2;
    }

    const QStringList positional = parser.positionalArguments();
    // An animation is drawn at the surface's size, and a window shows the surface as it is.
    if (parser.isSet(commandLine.scale) && !parser.isSet(commandLine.picture)) {
        printError(QCoreApplication::translate("main", "--scale is for --export-picture only; an animation and the "
                                                       "window show the design at its own size."));
        return 2;
    }
    if (parser.isSet(commandLine.stream)) {
        if (positional.size() != 1) {
            printError(QCoreApplication::translate("main", "name the one project file to stream, as in: brightwave "
                                                           "--stream e131://192.168.1.50/1 shop.led"));
            return 2;
        }
        return streamFromCommandLine(parser.value(commandLine.stream), parser.value(commandLine.frames),
                                     positional.constFirst());
    }
    if (parser.isSet(commandLine.picture) && parser.isSet(commandLine.animation)) {
        printError(QCoreApplication::translate("main", "give --export-picture or --export-animation, not both."));
        return 2;
    }
    if (positional.size() != 1) {
        printError(QCoreApplication::translate("main", "name the one project file to export, as in: brightwave "
                                                       "--export-picture sign.png shop.led"));
        return 2;
    }
    const bool asPicture = parser.isSet(commandLine.picture);
    const QString output = parser.value(asPicture ? commandLine.picture : commandLine.animation);
    if (output.isEmpty()) {
        printError(QCoreApplication::translate("main", "%1 needs the name of the file to write, as in: brightwave "
                                                       "%1 sign.%2 shop.led")
                       .arg(asPicture ? QStringLiteral("--export-picture") : QStringLiteral("--export-animation"),
                            asPicture ? QStringLiteral("png") : QStringLiteral("gif")));
        return 2;
    }
    const QString scaleText = parser.value(commandLine.scale);
    if (scaleText != QLatin1String("1") && scaleText != QLatin1String("2")) {
        printError(QCoreApplication::translate("main", "the scale is 1 or 2, not \"%1\".").arg(scaleText));
        return 2;
    }
    return exportFromCommandLine(output, asPicture, scaleText.toInt(), positional.constFirst());
}

} // namespace

int main(int argc, char* argv[]) {
    prepareProcess();
    if (showonscreen::requested(argc, argv)) {
        return showonscreen::run(argc, argv);
    }
    return CommandLine::showsNoWindow(argc, argv) ? runWithoutWindow(argc, argv) : runWithWindows(argc, argv);
}
