#!/usr/bin/env bash
# Renders every picture of both resource bundles from art.py into resources/kavrel/ and
# resources/suggestor/. The rendered files are kept in the repository, so only someone who changes
# the artwork needs to run this.
#
# Needs: python3, cmake, a C++ compiler, Qt 6 Gui and Svg (qt6-base-dev, qt6-svg-dev) for the small
# SVG renderer built here, and ImageMagick (imagemagick) to join the animation frames into a GIF
# and the icon sizes into an ICO file.
#
#   bash resources/art/render.sh                 render everything
#   bash resources/art/render.sh frame bg        render only pictures whose name contains a word
#   KEEP_SVG=/tmp/svg bash resources/art/render.sh    also keep the intermediate SVG files
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# ImageMagick 6 installs convert; 7 installs magick.
convert_bin="$(command -v /usr/bin/convert || command -v magick || command -v convert)"

cmake -S "$here/svgrender" -B "$work/svgrender" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$work/svgrender" >/dev/null

export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$work}"
only=()
[ $# -gt 0 ] && only=(--only "$@")
python3 "$here/art.py" --renderer "$work/svgrender/svgrender" --convert "$convert_bin" \
    --svg-dir "${KEEP_SVG:-$work/svg}" "${only[@]}"
