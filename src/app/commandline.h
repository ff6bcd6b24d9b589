#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

// The tool's command line, read the same way by a run with windows and by one without.
class CommandLine {
public:
    // After the application object exists, so that the texts can be translated.
    CommandLine();

    // A run that shows no window (an export, the help, the version, an option that is refused): it needs neither
    // widgets nor a display.
    static bool showsNoWindow(int argc, char* argv[]);
    // Before the options are read, so that the help and the parser's own messages are already in it: the language
    // of --language for this run, otherwise the one chosen under Help > Language.
    static void installLanguage(int argc, char* argv[]);
    // After process(): what is wrong with the options every run reads, or "" (a language the tool does not speak, an
    // option such as --frames or --rotate without the one it belongs to).
    QString refusal() const;
    // The name and version the help, the messages and the settings go by.
    static void nameApplication();

    QCommandLineParser parser;
    const QCommandLineOption picture;
    const QCommandLineOption animation;
    const QCommandLineOption scale;
    const QCommandLineOption showOnScreen;
    const QCommandLineOption screen;
    const QCommandLineOption rotate;
    const QCommandLineOption stretch;
    const QCommandLineOption stream;
    const QCommandLineOption frames;
    const QCommandLineOption language;
};
