#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Brightwave need, and any further packages
# named as arguments (the fuzz build names its compiler). Only what is missing is installed; sudo is used
# when not run as root. openpyxl, Pillow and LibreOffice Calc (headless, without its windows) are the other
# programs the tests read and write workbooks and pictures with.
set -euo pipefail

packages=(
    g++ cmake ninja-build pkg-config clang-format-14
    qt6-base-dev qt6-base-dev-tools qt6-serialport-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    qt6-l10n-tools qt6-translations-l10n
    libxlsxwriter-dev libminizip-dev zlib1g-dev libgif-dev
    libbenchmark-dev
    python3 python3-openpyxl python3-pil
    libreoffice-calc-nogui
    fonts-dejavu-core fonts-roboto-unhinted
    xvfb xauth x11-utils xdotool imagemagick openbox
    ola libola-dev tshark iproute2
    "$@"
)

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

# olad refuses to run as root: the lighting test runs it as this system user.
add_test_user() {
    if ! id brightwave-test >/dev/null 2>&1; then
        "${sudo[@]}" useradd --system --no-create-home --shell /usr/sbin/nologin brightwave-test
    fi
}

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
fi

if [ ${#missing[@]} -eq 0 ]; then
    add_test_user
    exit 0
fi

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
add_test_user
