#!/usr/bin/env bash
# Installs what the build and the tests need from Debian's packages (only what is missing)
# and configures the build folder. Sourced by run.sh, test.sh and fuzz/run.sh.
set -euo pipefail

KD_PACKAGES=(g++ cmake ninja-build git pkg-config clang-format
             qt6-base-dev qt6-svg-dev qt6-multimedia-dev gstreamer1.0-plugins-good
             libgtest-dev libgmock-dev libbenchmark-dev fonts-liberation2 qt6-translations-l10n
             poppler-utils desktop-file-utils appstream)

# The packages of KD_PACKAGES and those named as arguments that are not installed.
kd_missing_packages() {
    local missing=()
    for p in "${KD_PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    echo "${missing[@]:-}"
}

# Installs the missing packages of KD_PACKAGES and of the arguments (fuzz/run.sh adds clang).
kd_install_packages() {
    local missing
    missing=$(kd_missing_packages "$@")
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

# Configures the build folder when it is new or when the options asked for have changed
# since its last configuration; otherwise leaves it to the build, which re-runs CMake by
# itself when a CMakeLists.txt changes. KD_CMAKE_ARGS holds extra CMake arguments, for
# example "-DKD_WERROR=ON" or "-DKD_SANITIZE=ON". KD_WERROR and KD_SANITIZE are passed on
# every configuration, OFF unless KD_CMAKE_ARGS turns them on, so that leaving one out
# turns it off again in a folder that had it.
kd_configure() {
    local dir=$1
    local stamp=$dir/kd_cmake_args.txt
    # shellcheck disable=SC2206
    local args=(-DKD_WERROR=OFF -DKD_SANITIZE=OFF ${KD_CMAKE_ARGS:-})
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$KD_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${args[@]}"
    elif [ "$(cat "$stamp" 2>/dev/null)" != "${args[*]}" ]; then
        cmake -S "$KD_ROOT" -B "$dir" "${args[@]}"
    else
        return 0
    fi
    echo "${args[*]}" > "$stamp"
}

KD_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KD_BUILD=${KD_BUILD:-$KD_ROOT/build}
