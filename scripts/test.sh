#!/usr/bin/env bash
# Installs what is missing, builds Brightwave with its tests and runs the whole suite headless:
# once as released, once more under AddressSanitizer and UndefinedBehaviorSanitizer; then the Windows
# program: cross-built, its suite under Wine, its installer installed, run and uninstalled
# (BRIGHTWAVE_SKIP_WINDOWS=1 leaves the Windows part out).
set -euo pipefail
cd "$(dirname "$0")/.."
started=$(date +%s)
scripts/install-deps.sh

# Every source file as clang-format writes it: CI fails on unformatted code.
find src tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) -not -path 'tests/fixtures/*' -print0 |
    xargs -0 clang-format-14 --dry-run --Werror

# No include reaches above its layer (the suite runs this check too).
python3 scripts/check-layers.py

# The translation files in step with the texts of the code: CI fails when lupdate would change one.
scripts/translations.sh check

export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build --output-on-failure --no-tests=error --timeout 600 -j "$jobs"

if [ "${BRIGHTWAVE_SKIP_SANITIZERS:-0}" != "1" ]; then
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRIGHTWAVE_SANITIZE=ON
    cmake --build build-sanitize -j "$jobs"
    export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
    export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
    export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizers/lsan.supp:print_suppressions=0"
    ctest --test-dir build-sanitize --output-on-failure --no-tests=error --timeout 900 -j "$jobs"
fi

echo "Linux: built and tested in $(($(date +%s) - started)) s"

if [ "${BRIGHTWAVE_SKIP_WINDOWS:-0}" != "1" ]; then
    windows_started=$(date +%s)
    unset QT_QPA_PLATFORM
    scripts/build-windows.sh
    windows_built=$(date +%s)
    scripts/test-windows.sh
    scripts/test-windows-install.sh
    echo "Windows: built in $((windows_built - windows_started)) s, tested in $(($(date +%s) - windows_built)) s"
fi
