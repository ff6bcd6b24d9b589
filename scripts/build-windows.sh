#!/usr/bin/env bash
# Cross-builds Brightwave for Windows (x86_64, MinGW-w64 with posix threads) from the same CMake project:
# installs the cross tools that are missing, unpacks the Qt for Windows kept in ../shared/windows/, builds
# giflib, minizip and libxlsxwriter from their Debian source packages (cached between runs, keyed by their
# versions), then builds brightwave.exe and the tests in build-windows/ with warnings as errors, and makes the
# installer and the zip (scripts/package-windows.sh).
#
#   scripts/build-windows.sh            the program and the tests
#   BRIGHTWAVE_WINDOWS_CACHE=DIR        where Qt and the libraries are kept (default: ~/.cache/brightwave-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
shared="$root/../shared/windows"
cache="${BRIGHTWAVE_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brightwave-windows}"
build="${BRIGHTWAVE_WINDOWS_BUILD:-$root/build-windows}"
jobs="${BRIGHTWAVE_JOBS:-$(nproc)}"
triplet=x86_64-w64-mingw32

# The cross tools, Wine to run the result and NSIS for the installer: only what is missing.
tools=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools libz-mingw-w64-dev wine64 nsis zip
    dpkg-dev xvfb xauth openbox xdotool imagemagick fonts-dejavu-core)
missing=()
for package in "${tools[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get -o DPkg::Lock::Timeout=900 update
    apt-get -o DPkg::Lock::Timeout=900 install -y --no-install-recommends "${missing[@]}"
fi

if [ ! -f "$shared/qt6.4.2-mingw64.tar.xz" ]; then
    echo "No Qt for Windows: expected ../shared/windows/qt6.4.2-mingw64.tar.xz beside the project" >&2
    exit 1
fi
mkdir -p "$cache"

# Qt, unpacked once per tarball.
qt_key=$(sha256sum "$shared/qt6.4.2-mingw64.tar.xz" | cut -c1-16)
qt="$cache/qt-$qt_key/qt6.4.2-mingw64"
if [ ! -f "$cache/qt-$qt_key/.done" ]; then
    rm -rf "$cache/qt-$qt_key"
    mkdir -p "$cache/qt-$qt_key"
    tar -xJf "$shared/qt6.4.2-mingw64.tar.xz" -C "$cache/qt-$qt_key"
    touch "$cache/qt-$qt_key/.done"
fi

# The Debian source packages, through a private apt configuration that leaves the system's alone.
sources="$cache/sources"
mkdir -p "$sources/apt/lists/partial"
# The source packages come from the archive this machine's own packages come from.
mirror=$(sed -n 's/^URIs: *\([^ ]*\/debian\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1)
if [ -z "$mirror" ]; then
    mirror=$(sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*\/debian\) .*/\2/p' /etc/apt/sources.list 2>/dev/null | head -1)
fi
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
if [ -z "$mirror" ]; then
    echo "No Debian archive found in the apt sources of this machine" >&2
    exit 1
fi
printf 'Types: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "$mirror" "$suite" >"$sources/apt/src.sources"
apt_private=(-o Dir::Etc::sourcelist=/dev/null -o "Dir::Etc::sourceparts=$sources/apt"
    -o "Dir::State::Lists=$sources/apt/lists" -o Dir::Cache="$sources/apt/cache")
packages=(giflib minizip libxlsxwriter)
if ! apt-get "${apt_private[@]}" update >"$sources/update.log" 2>&1; then
    echo "Could not read the Debian source lists (see $sources/update.log); using what is cached" >&2
fi
key=""
for package in "${packages[@]}"; do
    version=$(apt-cache "${apt_private[@]}" showsrc --only-source "$package" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -V | tail -1)
    if [ -z "$version" ] && [ -f "$sources/$package.version" ]; then
        version=$(cat "$sources/$package.version")
    fi
    if [ -z "$version" ]; then
        echo "No version of the source package $package is known" >&2
        exit 1
    fi
    key="$key-$package-$version"
done
patch_key=$(cat scripts/windows/*.patch | sha256sum | cut -c1-8)
deps="$cache/deps$(echo "$key" | tr ':~+' '___')-$patch_key"

cross_gcc=$triplet-gcc-posix
build_deps() {
    local work="$deps.work"
    rm -rf "$work" "$deps"
    mkdir -p "$work" "$deps/include/minizip" "$deps/lib/pkgconfig" "$deps/bin"
    (cd "$work" && apt-get "${apt_private[@]}" source "${packages[@]}" >source.log 2>&1) || {
        cat "$work/source.log" >&2
        exit 1
    }
    for package in "${packages[@]}"; do
        apt-cache "${apt_private[@]}" showsrc --only-source "$package" | sed -n 's/^Version: //p' | sort -V |
            tail -1 >"$sources/$package.version"
    done

    # giflib: its library only, static.
    local gif
    gif=$(find "$work" -maxdepth 1 -type d -name 'giflib-*' | head -1)
    (cd "$gif" && for c in dgif_lib egif_lib gifalloc gif_err gif_font gif_hash openbsd-reallocarray quantize; do
        $cross_gcc -O2 -c "$c.c" -o "$c.o"
    done && $triplet-ar rcs "$deps/lib/libgif.a" ./*.o)
    cp "$gif/gif_lib.h" "$deps/include/"

    # minizip: the reader and writer, static, with a pkg-config file as Debian's.
    local mz
    mz=$(find "$work" -maxdepth 1 -type d -name 'minizip-*' | head -1)
    (cd "$mz" && for c in ioapi unzip zip iowin32; do
        $cross_gcc -O2 -I/usr/$triplet/include -c "$c.c" -o "$c.o"
    done && $triplet-ar rcs "$deps/lib/libminizip.a" ioapi.o unzip.o zip.o iowin32.o)
    cp "$mz"/{ioapi.h,unzip.h,zip.h,iowin32.h,crypt.h} "$deps/include/minizip/"
    cat >"$deps/lib/pkgconfig/minizip.pc" <<PC
prefix=$deps
Name: minizip
Description: zip archives (Windows build)
Version: 1.1
Requires.private: zlib
Libs: -L\${prefix}/lib -lminizip -lz
Cflags: -I\${prefix}/include/minizip
PC

    # libxlsxwriter: a DLL, loaded at the first save; file names reach it as UTF-8 and are opened by their
    # wide form (the patch), so that folders with any name work.
    local lxw
    lxw=$(find "$work" -maxdepth 1 -type d -name 'libxlsxwriter-*' | head -1)
    (cd "$lxw" && patch -p1 <"$root/scripts/windows/libxlsxwriter-utf8-paths.patch" >/dev/null)
    cmake -S "$lxw" -B "$work/lxw-build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$shared/mingw-toolchain.cmake" -DWINDOWS_DEPS_PREFIX="$deps" \
        -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX="$deps" >"$work/lxw-configure.log"
    cmake --build "$work/lxw-build" -j "$jobs" >"$work/lxw-build.log"
    cmake --install "$work/lxw-build" >/dev/null
    if [ ! -f "$deps/lib/pkgconfig/xlsxwriter.pc" ]; then
        cat >"$deps/lib/pkgconfig/xlsxwriter.pc" <<PC
prefix=$deps
Name: xlsxwriter
Description: spreadsheet writer (Windows build)
Version: 1.1.4
Libs: -L\${prefix}/lib -lxlsxwriter
Cflags: -I\${prefix}/include
PC
    fi
    rm -rf "$work"
    touch "$deps/.done"
}
[ -f "$deps/.done" ] || build_deps
echo "Windows libraries: $(basename "$deps")"

# The icons are rendered at build time by a renderer built for this machine.
cmake -S . -B "$build/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build/host" -j "$jobs" --target svg2png >/dev/null

# The program and its tests.
export PKG_CONFIG_LIBDIR="$deps/lib/pkgconfig:/usr/$triplet/lib/pkgconfig"
export PKG_CONFIG_PATH=""
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_TOOLCHAIN_FILE="$shared/mingw-toolchain.cmake" -DQT_WINDOWS_PREFIX="$qt" -DWINDOWS_DEPS_PREFIX="$deps" \
    -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DBRIGHTWAVE_HOST_SVG2PNG="$build/host/svg2png" -DBUILD_TESTING="${BRIGHTWAVE_WINDOWS_TESTS:-ON}"
cmake --build "$build" -j "$jobs" ${BRIGHTWAVE_WINDOWS_TARGET:+--target "$BRIGHTWAVE_WINDOWS_TARGET"}

# The installer and the zip, from what was just built.
scripts/package-windows.sh
