#include "app/showonscreen.h"

#include "app/bundledfonts.h"
#include "app/commandline.h"
#include "app/stoprequests.h"
#include "output/signplacement.h"
#include "output/signplayer.h"
#include "project/projectfile.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <cstdio>
#include <cstring>

namespace showonscreen {

namespace {

void printError(const QString& message) {
    std::fprintf(stderr, "brightwave: %s\n", message.toLocal8Bit().constData());
}

bool isOption(const char* argument, const char* option) {
    const std::size_t length = std::strlen(option);
    return std::strncmp(argument, option, length) == 0 && (argument[length] == '\0' || argument[length] == '=');
}

// A display to show on: without one Qt would end the process with a message of its own.
bool hasDisplay() {
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

bool requested(int argc, char* argv[]) {
    bool show = false;
    for (int i = 1; i < argc; ++i) {
        for (const char* option : {"--help", "-h", "--help-all", "--version", "-v"}) {
            if (isOption(argv[i], option)) {
                return false;
            }
        }
        show = show || isOption(argv[i], "--show-on-screen");
    }
    return show;
}

int run(int argc, char* argv[]) {
    // From the start: a signal that comes while the window is being made ends the run as soon as the loop runs,
    // so that the window goes as after Esc.
    if (!catchStopRequests()) {
        printError(QCoreApplication::translate("main", "the signal handler could not be set up."));
        return 1;
    }
    signscreens::preferPlaceableWindows();
    bool platformGiven = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    for (int i = 1; i < argc; ++i) {
        platformGiven = platformGiven || std::strcmp(argv[i], "-platform") == 0;
    }
    // Without a display Qt would end the process with a message of its own: the options are still read, offscreen,
    // so that a wrong use is told as such, and then the missing display.
    const bool noDisplay = !platformGiven && !hasDisplay();
    if (noDisplay) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    loadBundledFonts();
    CommandLine::nameApplication();
    CommandLine::installLanguage(argc, argv);
    CommandLine commandLine;
    QCommandLineParser& parser = commandLine.parser;
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText());
        return 2;
    }
    if (const QString refusal = commandLine.refusal(); !refusal.isEmpty()) {
        printError(refusal);
        return 2;
    }
    for (const QCommandLineOption* other :
         {&commandLine.picture, &commandLine.animation, &commandLine.scale, &commandLine.stream}) {
        if (parser.isSet(*other)) {
            printError(QCoreApplication::translate("main", "--show-on-screen does not go with --%1.")
                           .arg(other->names().constFirst()));
            return 2;
        }
    }
    const QStringList positional = parser.positionalArguments();
    if (positional.size() != 1) {
        printError(QCoreApplication::translate(
            "main", "name the one project file to show, as in: brightwave --show-on-screen 0,0,192x64 shop.led"));
        return 2;
    }

    SignPlacement placement;
    static const QRegularExpression rectangle(QStringLiteral("^(-?\\d{1,6}),(-?\\d{1,6}),(\\d{1,6})x(\\d{1,6})$"));
    const QString rectText = parser.value(commandLine.showOnScreen);
    const QRegularExpressionMatch match = rectangle.match(rectText);
    if (!match.hasMatch()) {
        printError(QCoreApplication::translate(
                       "main", "the sign's rectangle is X,Y,WxH in physical pixels, as in 0,0,192x64, not \"%1\".")
                       .arg(rectText));
        return 2;
    }
    placement.rect = QRect(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                           match.captured(4).toInt());
    bool ok = true;
    placement.screen = parser.isSet(commandLine.screen) ? parser.value(commandLine.screen).toInt(&ok) : 0;
    if (!ok) {
        printError(QCoreApplication::translate("main", "the screen is a number from 0, not \"%1\".")
                       .arg(parser.value(commandLine.screen)));
        return 2;
    }
    const QString rotation = parser.value(commandLine.rotate);
    if (!QStringList{"0", "90", "180", "270"}.contains(rotation)) {
        printError(QCoreApplication::translate("main", "the rotation is 0, 90, 180 or 270, not \"%1\".").arg(rotation));
        return 2;
    }
    placement.rotation = rotation.toInt();
    placement.fit = parser.isSet(commandLine.stretch) ? render::Fit::Stretch : render::Fit::KeepProportions;

    if (noDisplay) {
        printError(
            QCoreApplication::translate("main", "there is no display to show the sign on (DISPLAY is not set)."));
        return 1;
    }
    const QString projectPath = QFileInfo(positional.constFirst()).absoluteFilePath();
    const ReadResult read = ProjectFile::read(projectPath);
    if (!read.contents) {
        printError(read.error);
        return 1;
    }
    Project project;
    project.open(projectPath, ProjectFile::scriptPathFor(projectPath), *read.contents);

    SignPlayer player(project, placement);
    if (!player.start()) {
        printError(player.problem());
        return 1;
    }
    watchStopRequests(&app, [] { QCoreApplication::quit(); });
    QObject::connect(&player, &SignPlayer::escapePressed, &app, &QCoreApplication::quit);
    QGuiApplication::exec();
    player.stop();
    return 0;
}

} // namespace showonscreen
