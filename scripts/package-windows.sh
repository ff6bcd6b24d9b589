#!/usr/bin/env bash
# Makes Brightwave-1.0-setup.exe (NSIS) and Brightwave-1.0-windows.zip in build-windows/ from the Windows
# build (scripts/build-windows.sh): the program, the Qt libraries and plugins it loads, the MinGW run-time,
# zlib, the spreadsheet writer and the fonts. The zip runs from any folder as it is.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build="${BRIGHTWAVE_WINDOWS_BUILD:-$root/build-windows}"
bin="$build/bin"
package="$build/package"
stage="$package/Brightwave"
version=1.0

rm -rf "$package"
mkdir -p "$stage"/{platforms,styles,imageformats,fonts}
# What the program loads (Qt Test is the tests' only).
for file in brightwave.exe libbrightwave_windows.dll Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6SerialPort.dll Qt6Svg.dll Qt6Network.dll \
    libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll libxlsxwriter.dll; do
    cp "$bin/$file" "$stage/"
done
cp "$bin"/platforms/{qwindows.dll,qoffscreen.dll} "$stage/platforms/"
cp "$bin"/styles/qwindowsvistastyle.dll "$stage/styles/"
cp "$bin"/imageformats/{qgif.dll,qico.dll,qjpeg.dll} "$stage/imageformats/"
cp "$bin"/fonts/*.ttf "$stage/fonts/"
cp "$build/icons/brightwave.ico" "$stage/"
x86_64-w64-mingw32-strip --strip-debug "$stage"/brightwave.exe "$stage"/libbrightwave_windows.dll
# The Qt libraries are under the LGPL: where their sources are, with the program.
cat >"$stage/README.txt" <<TXT
Brightwave $version for Windows: a design tool for LED advertising signs.

Start brightwave.exe. Fonts (Roboto, DejaVu Sans) come in the fonts folder and are used from there.
Qt 6.4.2 (LGPL 3) is used as shared libraries (Qt6*.dll), built from the unchanged Qt 6.4.2 sources;
they can be replaced by other builds of Qt 6.4. The sources are those of Qt 6.4.2 (qtbase as Debian's
qt6-base 6.4.2+dfsg, qtsvg and qtserialport as released by Qt) and are available on request.
TXT

# Every library a shipped file loads is shipped too, or is one of Windows' own (those Wine provides, and the
# API sets api-ms-win-*, which name parts of them).
system_dlls=$(dirname "$(dpkg -L libwine | grep -m1 'x86_64-windows/kernel32.dll$')")
missing=""
while IFS= read -r -d '' file; do
    for dll in $(x86_64-w64-mingw32-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p'); do
        case "${dll,,}" in api-ms-win-* | ext-ms-*) continue ;; esac
        if ! find "$stage" -maxdepth 1 -iname "$dll" | grep -q . && [ ! -e "$system_dlls/${dll,,}" ]; then
            missing="$missing $(basename "$file") needs $dll;"
        fi
    done
done < <(find "$stage" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
if [ -n "$missing" ]; then
    echo "The package lacks libraries:$missing" >&2
    exit 1
fi

# The uninstaller removes exactly what was installed.
{
    (cd "$stage" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|^|    Delete "$INSTDIR\\|; s|$|"|'
    (cd "$stage" && find . -mindepth 1 -type d | sort -r) | sed 's|^\./||; s|/|\\|g; s|^|    RMDir "$INSTDIR\\|; s|$|"|'
} >"$package/uninstall-files.nsh"

makensis -V2 -DSTAGE="$stage" -DOUTFILE="$build/Brightwave-$version-setup.exe" packaging/windows/brightwave.nsi
rm -f "$build/Brightwave-$version-windows.zip"
(cd "$package" && mv Brightwave "Brightwave-$version" && zip -qr "$build/Brightwave-$version-windows.zip" "Brightwave-$version" &&
    mv "Brightwave-$version" Brightwave)
ls -la "$build/Brightwave-$version-setup.exe" "$build/Brightwave-$version-windows.zip"
