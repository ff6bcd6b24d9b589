#include "app/commandline.h"

#include "core/language.h"

#include <QCoreApplication>
#include <cstring>
#include <utility>

CommandLine::CommandLine()
    : picture(QStringLiteral("export-picture"),
              QCoreApplication::translate("main", "Writes the project's design as a PNG picture to <file>, as the "
                                                  "design surface draws it, and ends."),
              QStringLiteral("file")),
      animation(QStringLiteral("export-animation"),
                QCoreApplication::translate("main", "Writes the project's script as an animated GIF to <file> (one "
                                                    "frame per entry, 100 ms each, looping forever) and ends."),
                QStringLiteral("file")),
      scale(QStringLiteral("scale"),
            QCoreApplication::translate("main", "The picture's scale for --export-picture: 1 or 2 (1 unless given)."),
            QStringLiteral("n"), QStringLiteral("1")),
      showOnScreen(QStringLiteral("show-on-screen"),
                   QCoreApplication::translate(
                       "main", "Shows the project on a sign without the main window: a frameless window on the "
                               "rectangle X,Y,WxH (physical pixels of the screen, as the sign's sending card is set) "
                               "plays the script, a frame every 100 ms, until Esc, SIGTERM or Ctrl+C."),
                   QStringLiteral("X,Y,WxH")),
      screen(QStringLiteral("screen"),
             QCoreApplication::translate("main", "With --show-on-screen: the screen, from 0 (0 unless given)."),
             QStringLiteral("n")),
      rotate(QStringLiteral("rotate"),
             QCoreApplication::translate("main", "With --show-on-screen: turns the picture clockwise by 0, 90, 180 "
                                                 "or 270 degrees (0 unless given)."),
             QStringLiteral("degrees"), QStringLiteral("0")),
      stretch(QStringLiteral("stretch"),
              QCoreApplication::translate("main", "With --show-on-screen: stretches the design to fill the "
                                                  "rectangle instead of keeping its proportions, centred.")),
      stream(QStringLiteral("stream"),
             QCoreApplication::translate("main",
                                         "Plays the project's script in a loop to the sign's lighting controllers, "
                                         "a frame every 100 ms, without a window, until ended (SIGTERM, Ctrl+C). "
                                         "<url> is e131://HOST[:PORT]/UNIVERSE (e131:///UNIVERSE: multicast), "
                                         "artnet://HOST[:PORT]/UNIVERSE, ddp://HOST[:PORT] or ola://UNIVERSE."),
             QStringLiteral("url")),
      frames(QStringLiteral("frames"),
             QCoreApplication::translate("main", "With --stream: sends exactly <n> frames, then ends."),
             QStringLiteral("n")),
      language(QStringLiteral("language"),
               QCoreApplication::translate("main", "The language of the windows and messages for this run: original "
                                                   "(the tool's own texts), vi (Vietnamese) or en (English). Without "
                                                   "it, the one chosen under Help > Language."),
               QStringLiteral("code")) {
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "A design tool for LED advertising signs. With a project file, opens it; "
                                            "with an export option, writes the file and ends without a window."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOptions({picture, animation, scale, stream, frames, showOnScreen, screen, rotate, stretch, language});
    parser.addPositionalArgument(QStringLiteral("project"),
                                 QCoreApplication::translate("main", "The project file (.led) to open or export."),
                                 QStringLiteral("[project]"));
}

bool CommandLine::showsNoWindow(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        // An option that only belongs with --stream or --show-on-screen is refused without it, display or not.
        for (const char* option :
             {"--export-picture", "--export-animation", "--stream", "--scale", "--frames", "--screen", "--rotate",
              "--stretch", "--help", "-h", "--help-all", "--version", "-v"}) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '=')) {
                return true;
            }
        }
    }
    return false;
}

void CommandLine::installLanguage(int argc, char* argv[]) {
    QString chosen;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) {
            break;
        }
        if (std::strncmp(argv[i], "--language=", 11) == 0) {
            chosen = QString::fromLocal8Bit(argv[i] + 11);
        } else if (std::strcmp(argv[i], "--language") == 0 && i + 1 < argc) {
            chosen = QString::fromLocal8Bit(argv[i + 1]);
        }
    }
    language::install(language::isKnown(chosen) ? chosen : language::saved());
}

QString CommandLine::refusal() const {
    if (parser.isSet(language) && !language::isKnown(parser.value(language))) {
        return QCoreApplication::translate("main", "the language is original, vi or en, not \"%1\".")
            .arg(parser.value(language));
    }
    // An option that belongs to another does nothing without it: a run that would silently ignore it is refused.
    const std::pair<const QCommandLineOption*, const QCommandLineOption*> belongings[] = {
        {&frames, &stream}, {&screen, &showOnScreen}, {&rotate, &showOnScreen}, {&stretch, &showOnScreen}};
    for (const auto& [option, owner] : belongings) {
        if (parser.isSet(*option) && !parser.isSet(*owner)) {
            return QCoreApplication::translate("main", "--%1 is for --%2 only.")
                .arg(option->names().constFirst(), owner->names().constFirst());
        }
    }
    return {};
}

void CommandLine::nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Brightwave"));
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0"));
}
