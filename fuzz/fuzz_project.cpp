// Open on any pair of files: the project workbook's bytes, then after a NUL the script workbook's. Open reads
// them into the design surface and the script list of a real run under the offscreen platform.
#include "fuzzcheck.h"
#include "projectchecks.h"
#include "ui/mainwindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace {

struct Run {
    std::unique_ptr<QApplication> app;
    std::unique_ptr<MainWindow> window;
    std::unique_ptr<QTemporaryDir> folder;
};

// Kept to the end of the process and never destroyed: Qt's own globals are gone by the time static objects
// would be, and the run is still reachable, so no leak is reported.
Run& run() {
    static Run* r = new Run;
    return *r;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    run().app = std::make_unique<QApplication>(*argc, *argv);
    run().window = std::make_unique<MainWindow>();
    run().folder = std::make_unique<QTemporaryDir>();
    return run().folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return reportFailure(projectchecks::checkOpen(*run().window, run().folder->path(), fuzzInput(data, size)));
}
