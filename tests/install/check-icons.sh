#!/usr/bin/env bash
# The committed icon images are what their script draws, and the window icon is 32 x 32 in 24-bit
# colour without alpha.
# Usage: check-icons.sh SOURCE_DIR
set -euo pipefail
src="$1"
python3 "$src/data/icons/draw-icon.py" --check "$src/data/icons"
file -b "$src/data/icons/tovrek-32.png" | grep -q "^PNG image data, 32 x 32, 8-bit/color RGB," ||
  { echo "tovrek-32.png is not 32 x 32 RGB: $(file -b "$src/data/icons/tovrek-32.png")" >&2; exit 1; }
echo "icons: ok"
