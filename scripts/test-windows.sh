#!/usr/bin/env bash
# Runs the Windows build's tests (build-windows/bin/tst_*.exe, from scripts/build-windows.sh) under Wine:
# a Wine prefix of its own made for this run, a virtual screen, and the Linux peer (scripts/windows/peer.py)
# that runs openpyxl and Pillow on the files the Windows program writes. Prints one line per test program
# and the time taken; fails when one fails.
#
#   scripts/test-windows.sh [tst_name ...]     all test programs unless some are named
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${BRIGHTWAVE_WINDOWS_BUILD:-$root/build-windows}"
bin="$build/bin"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
jobs="${BRIGHTWAVE_JOBS:-$(nproc)}"
started=$(date +%s)

if [ -z "${DISPLAY:-}" ]; then
    # The windows platform needs a display when the Wine server starts: everything runs on a virtual one.
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

run=$(mktemp -d "${TMPDIR:-/tmp}/brightwave-wine.XXXXXX")
peer_pid=""
cleanup() {
    [ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null || true
    WINEPREFIX="$run/prefix" "${wine%64}server" -k 2>/dev/null || WINEPREFIX="$run/prefix" wineserver -k 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT

export WINEPREFIX="$run/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot -i >/dev/null 2>&1
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
cleanup() {
    [ -n "$peer_pid" ] && kill "$peer_pid" 2>/dev/null || true
    "$wineserver" -k 2>/dev/null || true
    rm -rf "$run"
}
# Wine maps COM1 to the first /dev/ttyS*, which on a machine without a UART behind it makes every open of
# COM1 wait for good: COM1 is left unmapped, as on a PC without a serial port (the tests use COM1 as the
# project's default port and expect it to be missing or answer).
"$wine" reg add 'HKLM\Software\Wine\Ports' /v COM1 /d "" /f >/dev/null 2>&1
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true
rm -f "$WINEPREFIX/dosdevices/com1"
echo "Wine prefix ready after $(($(date +%s) - started)) s"

python=/usr/bin/python3
[ -x "$python" ] || python=python3
"$python" scripts/windows/peer.py "$run/peer.port" &
peer_pid=$!
for _ in $(seq 50); do [ -f "$run/peer.port" ] && break; sleep 0.1; done
export BRIGHTWAVE_PEER_PORT
BRIGHTWAVE_PEER_PORT=$(cat "$run/peer.port")

# Wine hands the QT_ variables on only with a WINE prefix, which it takes off.
export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
# As the program sets it for itself on Windows (src/app/startup_windows.cpp): see there.
export WINEQT_ENABLE_REGEXP_JIT=0
export WINEQT_QPA_FONTDIR="Z:${bin//\//\\}\\fonts"

tests=()
if [ $# -gt 0 ]; then
    for name in "$@"; do tests+=("$bin/$name.exe"); done
else
    for exe in "$bin"/tst_*.exe; do tests+=("$exe"); done
fi

mkdir -p "$run/logs"
run_one() {
    local exe=$1 name
    name=$(basename "$exe" .exe)
    local work="$run/work/$name"
    mkdir -p "$work"
    local t0 rc=0
    t0=$(date +%s)
    (cd "$work" && timeout 900 "$wine" "$exe" >"$run/logs/$name.log" 2>&1) || rc=$?
    local note=""
    if [ $rc -ne 0 ] && ! grep -aq 'Start testing' "$run/logs/$name.log"; then
        # Now and then Wine fails to start a program at all when many start at once (no line of output):
        # that one start is made again, and said so.
        note=" (started again: Wine had not started it)"
        rc=0
        (cd "$work" && timeout 900 "$wine" "$exe" >"$run/logs/$name.log" 2>&1) || rc=$?
    fi
    local summary
    summary=$(grep -a -E '^Totals:' "$run/logs/$name.log" | tail -1 | tr -d '\r')
    if [ $rc -eq 0 ]; then
        echo "PASS $name ($(($(date +%s) - t0)) s) $summary$note"
    else
        echo "FAIL $name (exit $rc, $(($(date +%s) - t0)) s) $summary$note"
        grep -a -E '^(FAIL!|   Loc:|   Actual|   Expected|XPASS|QFATAL)' "$run/logs/$name.log" | head -40 | tr -d '\r' |
            sed 's/^/    /'
    fi
}
export -f run_one
export run wine
printf '%s\n' "${tests[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$@"' _ {} | tee "$run/results"
if [ -n "${BRIGHTWAVE_WINDOWS_LOGS:-}" ]; then
    mkdir -p "$BRIGHTWAVE_WINDOWS_LOGS" && cp "$run"/logs/*.log "$BRIGHTWAVE_WINDOWS_LOGS"/
fi
failed=$(grep -c '^FAIL' "$run/results" || true)
echo "Windows suite under Wine: ${#tests[@]} test programs, $failed failed, $(($(date +%s) - started)) s"
[ "$failed" -eq 0 ]
