#include "ui/exportprogress.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <atomic>

Result<SignExport::Animation> ExportProgress::writeAnimation(QWidget* window, render::ScriptFrames& frames,
                                                             const QString& path) {
    QProgressDialog progress(tr("Exporting the animation..."), tr("Cancel"), 0, std::max(1, frames.frameCount()),
                             window);
    progress.setObjectName(QStringLiteral("exportprogress"));
    progress.setWindowTitle(tr("Export Animation"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    progress.setMinimumWidth(360); // room for the title
    progress.setAutoReset(false);
    progress.setAutoClose(false);

    std::atomic<int> done = 0;
    std::atomic<bool> cancelled = false;
    QObject::connect(&progress, &QProgressDialog::canceled, &progress, [&cancelled] { cancelled = true; });
    QEventLoop loop;
    QFutureWatcher<Result<SignExport::Animation>> watcher;
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    // The dialog moves every 20 ms or so: often enough to look live, seldom enough not to slow the frames.
    QTimer ticks;
    ticks.setInterval(20);
    QObject::connect(&ticks, &QTimer::timeout, &progress, [&progress, &done] { progress.setValue(done); });
    watcher.setFuture(QtConcurrent::run([&frames, &path, &done, &cancelled] {
        return SignExport::writeAnimation(frames, path, [&done, &cancelled](int framesDone, int) {
            done = framesDone;
            return !cancelled;
        });
    }));
    ticks.start();
    if (!watcher.isFinished()) {
        loop.exec();
    }
    ticks.stop();
    progress.close();
    return watcher.result();
}
