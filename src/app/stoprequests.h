#pragma once

#include <QObject>
#include <functional>

// Runs onStop from the event loop, in context's thread, when the user asks the process to end (SIGTERM or
// SIGINT; on Windows Ctrl+C, Ctrl+Break or the console closing), so that what the process sends last still
// goes out. False when that cannot be set up. Each system's part is in stoprequests_*.cpp.
bool watchStopRequests(QObject* context, std::function<void()> onStop);
