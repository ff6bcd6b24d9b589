#!/usr/bin/env bash
# Takes a screenshot of the main window with a project's surface and tool box side by side, on a
# virtual X display, for a look at the layout: scripts/screenshot.sh [out.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshot.png}")
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target tst_toolbox
BRIGHTWAVE_SCREENSHOT="$out" QT_QPA_PLATFORM=xcb \
    xvfb-run -a -s "-screen 0 1280x1024x24 -dpi 96" build/tests/tst_toolbox "nothingOverlapsOrIsCutOff:at scale 1"
echo "$out"
