#!/usr/bin/env bash
# Installs what is missing, builds Brightwave with its tests and runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure --no-tests=error --timeout 600 -j "$(nproc)"
