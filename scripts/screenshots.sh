#!/usr/bin/env bash
# Takes a screenshot of every window and state a user meets, on a virtual screen with a window manager:
# scripts/screenshots.sh [OUTDIR [LANGUAGE]]   (default build/screenshots and the original texts; LANGUAGE is
# original, vi or en; docs/screenshot.png is the README's picture, docs/screenshot-en.png its English twin)
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/screenshots}")
command -v openbox >/dev/null || { echo "screenshots need a window manager: apt-get install openbox"; exit 1; }
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target screenshots
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1366x860x24 -dpi 96" \
    bash -c 'openbox >/dev/null 2>&1 & sleep 1; build/screenshots "$0" "$1"' "$out" "${2:-original}"
