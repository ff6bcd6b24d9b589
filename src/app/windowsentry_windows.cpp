#include "app/windowsentry.h"

#include "app/startup.h"

#include <QString>
#include <string>
#include <windows.h>

// The windows live in a module beside the executable, loaded by its full name with the libraries it needs
// found beside it, so that a run without them never loads the widget libraries.
int runWithWindows(int argc, char* argv[]) {
    std::wstring exe(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, exe.data(), static_cast<DWORD>(exe.size()));
    exe.resize(length);
    const std::wstring folder = exe.substr(0, exe.find_last_of(L"\\/") + 1);
    const std::wstring path = folder + QStringLiteral(BRIGHTWAVE_WINDOWS_MODULE).toStdWString();
    HMODULE module =
        LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_SEARCH_DLL_LOAD_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS);
    QString failure;
    if (!module) {
        failure = qt_error_string(static_cast<int>(GetLastError()));
    } else if (auto run =
                   reinterpret_cast<RunWindows>(reinterpret_cast<void*>(GetProcAddress(module, kRunWindowsSymbol)))) {
        return run(argc, argv);
    } else {
        failure = QStringLiteral("no ") + QLatin1String(kRunWindowsSymbol);
    }
    writeErrorLine(QStringLiteral("brightwave: the windows module could not be loaded: %1: %2")
                       .arg(QString::fromStdWString(path), failure));
    return 1;
}
