#include "app/stoprequests.h"

#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <windows.h>

namespace {

QMutex guard;
QPointer<QObject> stopContext;
std::function<void()> stopCall;
bool requestedBeforeWatch = false;

void handOver() {
    QMetaObject::invokeMethod(
        stopContext.data(), [] { stopCall(); }, Qt::QueuedConnection);
}

// Called by Windows on a thread of its own: the stop is handed to the event loop.
BOOL WINAPI onConsoleEvent(DWORD event) {
    {
        const QMutexLocker locked(&guard);
        if (stopContext) {
            handOver();
        } else {
            requestedBeforeWatch = true;
        }
    }
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // The process ends when this returns: a moment for the last packets.
        Sleep(1000);
    }
    return TRUE;
}

} // namespace

bool catchStopRequests() {
    return SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
}

void watchStopRequests(QObject* context, std::function<void()> onStop) {
    const QMutexLocker locked(&guard);
    stopContext = context;
    stopCall = std::move(onStop);
    if (requestedBeforeWatch) {
        requestedBeforeWatch = false;
        handOver();
    }
}
