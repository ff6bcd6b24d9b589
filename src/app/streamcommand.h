#pragma once

#include <QString>

// brightwave --stream URL [--frames N] PROJECT.led: plays the project's script in a loop to a lighting output,
// without a window, until SIGTERM or SIGINT or for N frames (0: no end). Returns the process's exit code: 0,
// 1 for a project or host that cannot be used, 2 for a bad URL or frame count.
int streamFromCommandLine(const QString& url, const QString& frames, const QString& projectArgument);
