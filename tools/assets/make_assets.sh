#!/usr/bin/env bash
# Regenerates the program's pictures, toolbar icons and sounds, and writes proof sheets
# for a visual check. Needs g++, pkg-config, Qt 6 (qt6-base-dev, qt6-svg-dev) and Python 3.
#   tools/assets/make_assets.sh [work folder]   (default: a fresh folder below /tmp)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here="$root/tools/assets"
work=${1:-$(mktemp -d /tmp/kalidora-assets.XXXXXX)}
mkdir -p "$work"
export QT_QPA_PLATFORM=offscreen

flags=(-std=c++20 -O1 -fPIC -Wall -Wextra)
# shellcheck disable=SC2046
g++ "${flags[@]}" -o "$work/render_pictures" "$here/render_pictures.cpp" \
    $(pkg-config --cflags --libs Qt6Gui)
# shellcheck disable=SC2046
g++ "${flags[@]}" -o "$work/preview_assets" "$here/preview_assets.cpp" \
    $(pkg-config --cflags --libs Qt6Gui Qt6Svg)

"$work/render_pictures" "$root/data"
python3 "$here/generate_icons.py" "$root/src/core/ui/icons"
python3 "$here/generate_sounds.py" "$root/data/wav"
# shellcheck disable=SC2046
g++ "${flags[@]}" -o "$work/render_app_icons" "$here/render_app_icons.cpp" \
    $(pkg-config --cflags --libs Qt6Gui Qt6Svg)
"$work/render_app_icons" "$root/src/core/ui/icons/kalidora.svg" "$root/packaging/icons"
"$work/preview_assets" "$root/data" "$root/src/core/ui/icons" "$work"
echo "Proof sheets: $work/pictures.png and $work/icons.png"
