#!/usr/bin/env bash
# script/run's picture without a display (script/headless-demo on a virtual one) holds the whole main
# window, however large: at scale 2 under Noto Sans the window alone is 1054 x 734 px, beyond a
# fixed corner of the screen in both directions.
# Usage: headless_demo.sh PROGRAM FONT_CONFIGURATION
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
program="$1"
fonts="$2"

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
FONTCONFIG_FILE="$fonts" QT_SCALE_FACTOR=2 "$root/script/with-xvfb" "$root/script/headless-demo" "$program" \
  "$shots/tovrek.png"
read -r width height < <(identify -format '%w %h\n' "$shots/tovrek.png")
echo "headless_demo: the picture is ${width}x${height} px"
# The board's 1054 x 690 px and a menu bar of 44 px in Noto Sans, and within the 1280 x 1024 screen.
if [ "$width" -lt 1054 ] || [ "$height" -lt 734 ] || [ "$width" -gt 1280 ] || [ "$height" -gt 1024 ]; then
  echo "headless_demo: the picture does not hold the main window of 1054x734 px" >&2
  exit 1
fi
