// The tool with its windows, in a module of its own that the executable loads only for a run that shows them: an
// export from the command line then runs without the widget libraries.
#include "app/bundledfonts.h"
#include "app/commandline.h"
#include "app/quitonfirstpaint.h"
#include "app/startup.h"
#include "app/windowsentry.h"
#include "output/signplacement.h"
#include "ui/fonts.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <cstdio>

extern "C" Q_DECL_EXPORT int brightwaveRunWindows(int argc, char* argv[]) {
    // The sign's player window must land on its rectangle, which a Wayland session would not allow.
    signscreens::preferPlaceableWindows();
    QApplication app(argc, argv);
    CommandLine::nameApplication();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/brightwave.png")));
    // Before any window exists, so that none is laid out twice.
    loadBundledFonts();
    QApplication::setFont(interfaceFont());
    CommandLine::installLanguage(argc, argv);
    CommandLine commandLine;
    commandLine.parser.process(app);
    if (const QString refusal = commandLine.refusal(); !refusal.isEmpty()) {
        writeErrorLine(QCoreApplication::applicationName().toLower() + QStringLiteral(": ") + refusal);
        return 2;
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
    arguments << commandLine.parser.positionalArguments().mid(0, 1);
    window.openFromArguments(arguments);
    return QApplication::exec();
}
