#!/usr/bin/env bash
# Installs Brightwave-1.0-setup.exe silently (/S) into a Wine prefix of its own, checks what it put where (the
# program, the Start menu entry, the .led association with its icon), runs the installed program twice (a
# --export-picture compared with the Linux build's picture of the same project by Pillow, and the window on
# the windows platform under a virtual screen with a window manager, photographed), uninstalls it silently
# and checks that nothing of it is left: no file outside the prefix's own, no registry key.
#
#   scripts/test-windows-install.sh      after scripts/build-windows.sh and scripts/package-windows.sh
#   BRIGHTWAVE_SCREENSHOT=FILE           keeps the screenshot of the installed program's window
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${BRIGHTWAVE_WINDOWS_BUILD:-$root/build-windows}"
setup="$build/Brightwave-1.0-setup.exe"
linux_app="${BRIGHTWAVE_LINUX_APP:-$root/build/brightwave}"
wine=$(command -v wine64 || echo /usr/lib/wine/wine64)
wineserver=$(command -v wineserver || echo /usr/lib/wine/wineserver)
python=/usr/bin/python3
[ -x "$python" ] || python=python3

[ -f "$setup" ] || { echo "No installer: run scripts/package-windows.sh first" >&2; exit 1; }
[ -x "$linux_app" ] || { echo "No Linux build to compare with ($linux_app): build it first" >&2; exit 1; }

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

run=$(mktemp -d "${TMPDIR:-/tmp}/brightwave-install.XXXXXX")
wm_pid=""
cleanup() {
    "$wineserver" -k 2>/dev/null || true
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
    rm -rf "$run"
}
trap cleanup EXIT
export WINEPREFIX="$run/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
"$wine" wineboot -i >/dev/null 2>&1
"$wineserver" -w
c="$WINEPREFIX/drive_c"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# What Wine itself keeps changing in its prefix, left out of the before-and-after comparison.
snapshot() {
    (cd "$c" && find . \( -path ./windows -o -path './users/*/Temp' -o -path './users/*/AppData/Local/Temp' \) -prune \
        -o -print | sort)
}
snapshot >"$run/before"
query() { "$wine" reg query "$1" ${2:+/v "$2"} 2>/dev/null | tr -d '\r'; }

echo "Installing silently"
"$wine" "$setup" /S
"$wineserver" -w
program="$c/Program Files/Brightwave"
for file in brightwave.exe libbrightwave_windows.dll uninstall.exe Qt6Core.dll Qt6Widgets.dll Qt6Network.dll libxlsxwriter.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll fonts/Roboto-Regular.ttf fonts/RobotoCondensed-Regular.ttf; do
    [ -f "$program/$file" ] || fail "the installer did not put $file in place"
done
[ -f "$c/ProgramData/Microsoft/Windows/Start Menu/Programs/Brightwave.lnk" ] || fail "no Start menu entry"
query 'HKLM\Software\Classes\.led' | grep -q 'Brightwave.Project' || fail ".led is not associated"
query 'HKLM\Software\Classes\Brightwave.Project\DefaultIcon' | grep -qi 'brightwave.exe,1' || fail "no project icon"
query 'HKLM\Software\Classes\Brightwave.Project\shell\open\command' | grep -qi 'brightwave.exe" "%1"' ||
    fail "no open command"
query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brightwave' DisplayName | grep -q Brightwave ||
    fail "not listed among the installed programs"
echo "Installed: files, Start menu entry, .led association and uninstall entry in place"

# The project in a folder with a Vietnamese name, outside the prefix.
work="$run/Bảng hiệu"
mkdir -p "$work"
cp docs/bigsale.led docs/bigsale.crp "$work/" 2>/dev/null || cp docs/bigsale.led "$work/"
winwork="Z:$(echo "$work" | sed 's|/|\\|g')"
"$wine" "$program/brightwave.exe" --export-picture "$winwork\\sign.png" "$winwork\\bigsale.led" ||
    fail "the installed program's --export-picture failed"
"$wineserver" -w
[ -f "$work/sign.png" ] || fail "no picture was exported"
QT_QPA_PLATFORM=offscreen "$linux_app" --export-picture "$run/linux.png" "$work/bigsale.led" 2>/dev/null
"$python" - "$work/sign.png" "$run/linux.png" <<'PY'
import sys
from PIL import Image
windows, linux = (Image.open(p).convert("RGB") for p in sys.argv[1:3])
assert windows.size == linux.size, f"sizes differ: Windows {windows.size}, Linux {linux.size}"
pixels = list(zip(windows.getdata(), linux.getdata()))
same = sum(a == b for a, b in pixels)
# The same cells in the same colours; the two font renderers shade the letters' edges differently.
far = sum(max(abs(x - y) for x, y in zip(a, b)) > 128 for a, b in pixels)
print(f"Exported picture {windows.size[0]}x{windows.size[1]}: {same / len(pixels):.1%} of the pixels as the "
      f"Linux build's, {far / len(pixels):.1%} far apart")
assert same / len(pixels) > 0.9 and far / len(pixels) < 0.05, "the Windows picture is not the Linux one"
PY

# The window, on the windows platform, with a window manager as a desktop has one.
openbox >/dev/null 2>&1 &
wm_pid=$!
sleep 1
"$wine" "$program/brightwave.exe" "$winwork\\bigsale.led" >"$run/window.log" 2>&1 &
window=""
for _ in $(seq 60); do
    window=$(xdotool search --name 'Brightwave Ver 1.0' 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.5
done
[ -n "$window" ] || fail "the installed program's window did not come up"
sleep 3
shot="${BRIGHTWAVE_SCREENSHOT:-$run/window.png}"
import -window root "$shot"
"$python" - "$shot" <<'PY'
import sys
from PIL import Image
image = Image.open(sys.argv[1]).convert("RGB")
colours = image.getcolors(1 << 24)
red = sum(n for n, (r, g, b) in colours if r > 200 and g < 60 and b < 60)
print(f"Window screenshot: {len(colours)} colours, {red} red pixels of the sign")
assert len(colours) > 50 and red > 100, "the window shows no project"
PY
xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null || true
for _ in $(seq 20); do
    xdotool search --name 'Brightwave Ver 1.0' >/dev/null 2>&1 || break
    sleep 0.5
done
"$wineserver" -k 2>/dev/null || true
"$wineserver" -w 2>/dev/null || true

echo "Uninstalling silently"
"$wine" "$program/uninstall.exe" /S
"$wineserver" -w
sleep 1
"$wineserver" -w
[ ! -e "$program" ] || fail "the program folder is still there: $(cd "$program" && find . | head)"
for key in 'HKLM\Software\Classes\.led' 'HKLM\Software\Classes\Brightwave.Project' 'HKLM\Software\Brightwave' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Brightwave'; do
    query "$key" | grep -q . && fail "the registry key $key is still there"
done
snapshot >"$run/after"
# The settings (the serial port) and recovery copies of the user who ran it are the user's, as on every
# Windows program: they stay where the user's data is.
left=$(comm -13 "$run/before" "$run/after" | grep -v -E '^\./users/[^/]+/AppData/(Local|Roaming)/Brightwave' || true)
[ -z "$left" ] || fail "left behind after uninstalling: $left"
echo "Uninstalled: nothing of the program is left"
