#include "ui/busywork.h"

#include <QApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QSemaphore>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

int busyCount = 0;

} // namespace

BusyWork::BusyWork(QWidget* window, const QString& label) : dialog_(label, QString(), 0, 1, window) {
    ++busyCount;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    dialog_.setObjectName(QStringLiteral("busyProgress"));
    dialog_.setWindowTitle(QCoreApplication::applicationName());
    dialog_.setCancelButton(nullptr);
    dialog_.setWindowModality(Qt::WindowModal);
    dialog_.setMinimumDuration(kShowAfterMs);
    dialog_.setAutoReset(false);
    dialog_.setAutoClose(false);
    clock_.start();
}

BusyWork::~BusyWork() {
    dialog_.hide();
    QApplication::restoreOverrideCursor();
    --busyCount;
}

bool BusyWork::running() {
    return busyCount > 0;
}

ProjectFile::Watch BusyWork::watch() {
    return {[this](int done, int total) { show(done, total); },
            [this](const std::function<void()>& work, const std::function<void()>& tick) { runAside(work, tick); }};
}

void BusyWork::show(int done, int total) {
    if (dialog_.maximum() != total) {
        dialog_.setMaximum(total);
    }
    if (done != dialog_.value()) {
        dialog_.setValue(done);
    }
    // The dialog decides on its own only when the value moves; a long wait at one value counts too.
    if (!dialog_.isVisible() && done < total && clock_.elapsed() >= kShowAfterMs) {
        dialog_.show();
    }
}

void BusyWork::runAside(const std::function<void()>& work, const std::function<void()>& tick) {
    constexpr int kTickMs = 50;
    QSemaphore done;
    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run([&work, &done] {
        work();
        done.release();
    }));
    // Until the progress window is due the window only waits and handles no events at all, so a short step
    // lets nothing in (no timer, no click) and nothing flickers.
    while (!done.tryAcquire(1, kTickMs)) {
        tick();
        if (dialog_.isVisible()) {
            // From now on the windows are painted and timers run; the user's clicks and keys wait until the
            // work is done.
            QTimer ticks;
            ticks.setInterval(kTickMs);
            QObject::connect(&ticks, &QTimer::timeout, &loop, [&tick] { tick(); });
            ticks.start();
            loop.exec(QEventLoop::ExcludeUserInputEvents);
            return;
        }
    }
}
