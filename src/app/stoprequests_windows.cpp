#include "app/stoprequests.h"

#include <QMetaObject>
#include <QPointer>
#include <windows.h>

namespace {

QPointer<QObject> stopContext;
std::function<void()> stopCall;

// Called by Windows on a thread of its own: the stop is handed to the event loop.
BOOL WINAPI onConsoleEvent(DWORD event) {
    if (!stopContext) {
        return FALSE;
    }
    QMetaObject::invokeMethod(
        stopContext.data(), [] { stopCall(); }, Qt::QueuedConnection);
    if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) {
        // The process ends when this returns: a moment for the last packets.
        Sleep(1000);
    }
    return TRUE;
}

} // namespace

bool watchStopRequests(QObject* context, std::function<void()> onStop) {
    stopContext = context;
    stopCall = std::move(onStop);
    return SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
}
