#include "app/windowsentry.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <dlfcn.h>
#include <string>

// The windows live in a module loaded here, beside the executable in a build or in its library folder once
// installed, so that a run without them never loads the widget libraries.
int runWithWindows(int argc, char* argv[]) {
    const std::string folder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath().toStdString();
    std::string failures;
    for (const std::string& path : {folder + "/" BRIGHTWAVE_WINDOWS_MODULE,
                                    folder + "/" BRIGHTWAVE_WINDOWS_MODULE_INSTALLED "/" BRIGHTWAVE_WINDOWS_MODULE}) {
        void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) {
            failures += std::string("\n  ") + dlerror();
            continue;
        }
        if (auto run = reinterpret_cast<RunWindows>(dlsym(module, kRunWindowsSymbol))) {
            return run(argc, argv);
        }
        failures += "\n  " + path + ": no " + kRunWindowsSymbol;
    }
    std::fprintf(stderr, "brightwave: the windows module could not be loaded:%s\n", failures.c_str());
    return 1;
}
