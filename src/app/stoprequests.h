#pragma once

#include <QObject>
#include <functional>

// The user's asking the process to end (SIGTERM or SIGINT; on Windows Ctrl+C, Ctrl+Break or the console
// closing), handled from the event loop so that what the process sends last still goes out. Each system's part
// is in stoprequests_*.cpp.

// Catches the requests from now on; false when that cannot be set up. A request that comes before
// watchStopRequests() is kept for it.
bool catchStopRequests();
// Runs onStop from the event loop, in context's thread, for each request caught.
void watchStopRequests(QObject* context, std::function<void()> onStop);
