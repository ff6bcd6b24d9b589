#include "app/quitonfirstpaint.h"
#include "app/streamcommand.h"
#include "project/projectfile.h"
#include "ui/fonts.h"
#include "ui/mainwindow.h"
#include "ui/signexport.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// A run that shows no window (an export, the help, the version) needs no display: unless a platform was
// chosen (QT_QPA_PLATFORM; -platform still wins), it draws offscreen, so that batch use works on a machine without one.
bool showsNoWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        for (const char* option :
             {"--export-picture", "--export-animation", "--stream", "--help", "-h", "--help-all", "--version", "-v"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '=')) {
                return true;
            }
        }
    }
    return false;
}

void printError(const QString& message) {
    std::fprintf(stderr, "%s: %s\n", qPrintable(QCoreApplication::applicationName().toLower()),
                 message.toLocal8Bit().constData());
}

// Reads the project as File > Open does and writes the picture or the animation; the process's exit code.
int exportFromCommandLine(const QString& picturePath, const QString& animationPath, int scale,
                          const QString& projectArgument) {
    const QString projectPath = QFileInfo(projectArgument).absoluteFilePath();
    const Result<ProjectContents> read = ProjectFile::read(projectPath);
    if (!read) {
        printError(read.error());
        return 1;
    }
    Project project;
    project.open(projectPath, ProjectFile::scriptPathFor(projectPath), *read);
    const SignFrames::Look look = SignFrames::lookOf(nullptr, false);
    const SignExport::Outcome outcome = picturePath.isEmpty()
                                            ? SignExport::writeAnimation(project, look, animationPath)
                                            : SignExport::writePicture(project, look, scale, picturePath);
    if (!outcome.written) {
        printError(outcome.error);
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (showsNoWindow(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brightwave"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brightwave.png")));
    // Before any window exists, so that none is laid out twice.
    QApplication::setFont(interfaceFont());

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QApplication::translate("main", "A design tool for LED advertising signs. With a project file, opens it; "
                                        "with an export option, writes the file and ends without a window."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption picture(
        QStringLiteral("export-picture"),
        QApplication::translate("main", "Writes the project's design as a PNG picture to <file>, as the design "
                                        "surface draws it, and ends."),
        QStringLiteral("file"));
    const QCommandLineOption animation(
        QStringLiteral("export-animation"),
        QApplication::translate("main", "Writes the project's script as an animated GIF to <file> (one frame per "
                                        "entry, 100 ms each, looping forever) and ends."),
        QStringLiteral("file"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QApplication::translate("main", "The picture's scale for --export-picture: 1 or 2 (1 unless given)."),
        QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption stream(
        QStringLiteral("stream"),
        QApplication::translate("main", "Plays the project's script in a loop to the sign's lighting controllers, "
                                        "a frame every 100 ms, without a window, until ended (SIGTERM, Ctrl+C). "
                                        "<url> is e131://HOST[:PORT]/UNIVERSE (e131:///UNIVERSE: multicast), "
                                        "artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE."),
        QStringLiteral("url"));
    const QCommandLineOption frames(
        QStringLiteral("frames"),
        QApplication::translate("main", "With --stream: sends exactly <n> frames, then ends."), QStringLiteral("n"));
    parser.addOptions({picture, animation, scale, stream, frames});
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QApplication::translate("main", "The project file (.led) to open or export."),
                                 QStringLiteral("[project]"));
    parser.process(app);

    const QStringList positional = parser.positionalArguments();
    if (parser.isSet(stream)) {
        if (positional.size() != 1) {
            printError(QApplication::translate("main", "name the one project file to stream, as in: brightwave "
                                                       "--stream e131://192.168.1.50/1 shop.led"));
            return 2;
        }
        return streamFromCommandLine(parser.value(stream), parser.value(frames), positional.constFirst());
    }
    if (parser.isSet(picture) || parser.isSet(animation)) {
        if (parser.isSet(picture) && parser.isSet(animation)) {
            printError(QApplication::translate("main", "give --export-picture or --export-animation, not both."));
            return 2;
        }
        if (positional.size() != 1) {
            printError(QApplication::translate("main", "name the one project file to export, as in: brightwave "
                                                       "--export-picture sign.png shop.led"));
            return 2;
        }
        const QString scaleText = parser.value(scale);
        if (scaleText != QLatin1String("1") && scaleText != QLatin1String("2")) {
            printError(QApplication::translate("main", "the scale is 1 or 2, not \"%1\".").arg(scaleText));
            return 2;
        }
        return exportFromCommandLine(parser.value(picture), parser.value(animation), scaleText.toInt(),
                                     positional.constFirst());
    }

    MainWindow window;
    // The start-up benchmark measures the way to the first painted main window.
    if (qEnvironmentVariableIsSet("BRIGHTWAVE_QUIT_WHEN_SHOWN")) {
        window.installEventFilter(new QuitOnFirstPaint(&app));
    }
    window.showMaximized();
    // Changes a crashed or killed run left unsaved are offered first; then "brightwave PATH" opens that
    // project, as File > Open would.
    window.offerRecovery();
    QStringList arguments{QCoreApplication::arguments().value(0)};
    arguments << positional.mid(0, 1);
    window.openFromArguments(arguments);
    return QApplication::exec();
}
