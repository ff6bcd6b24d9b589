#include "app/startup.h"

#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <string>
#include <windows.h>

void prepareProcess() {
    // The program has a window, not a console; started from one (brightwave --export-picture ... in a
    // command prompt), it writes its messages there, unless they already go to a file or a pipe.
    if (GetFileType(GetStdHandle(STD_ERROR_HANDLE)) == FILE_TYPE_UNKNOWN && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    // The machine code that Qt's regular expressions compile to on the fly crashed here when a thread that had
    // used one ended (in the saves' worker threads, under Wine); they are matched by the interpreter instead,
    // which is fast enough for the file names and markup this program matches.
    if (!qEnvironmentVariableIsSet("QT_ENABLE_REGEXP_JIT")) {
        qputenv("QT_ENABLE_REGEXP_JIT", QByteArrayLiteral("0"));
    }
}

// A console shows every character when given them as UTF-16; a file or a pipe gets UTF-8, which the ANSI code
// page could not hold (Vietnamese names).
void writeErrorLine(const QString& line) {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    if (error != INVALID_HANDLE_VALUE && GetConsoleMode(error, &mode)) {
        const std::wstring text = (line + QLatin1Char('\n')).toStdWString();
        DWORD written = 0;
        WriteConsoleW(error, text.c_str(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}
