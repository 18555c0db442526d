#!/usr/bin/env bash
# Installs what the build needs from Debian's packages (only what is missing) and
# configures the build folder. Sourced by run.sh and test.sh.
set -euo pipefail

KD_PACKAGES=(g++ cmake ninja-build git pkg-config
             qt6-base-dev qt6-svg-dev qt6-multimedia-dev gstreamer1.0-plugins-good
             libgtest-dev libbenchmark-dev fonts-liberation2 qt6-translations-l10n
             poppler-utils)

kd_missing_packages() {
    local missing=()
    for p in "${KD_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

kd_install_packages() {
    local missing
    missing=$(kd_missing_packages)
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installiere fehlende Pakete: $missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q
        # shellcheck disable=SC2086
        apt-get install -y -q --no-install-recommends $missing
    else
        echo "Es fehlen Debian-Pakete. Bitte als root installieren:" >&2
        echo "  sudo apt-get install $missing" >&2
        exit 1
    fi
}

kd_configure() {
    local dir=$1
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$KD_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    fi
}

KD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KD_BUILD=${KD_BUILD:-$KD_ROOT/build}
