#!/usr/bin/env bash
# Installs the build into an empty tree and checks what a desktop needs from it.
# Usage: check-install.sh BUILD_DIR WORK_DIR DESKTOP_ID
set -euo pipefail
build="$1" work="$2" id="$3"
rm -rf "$work"
cmake --install "$build" --prefix "$work/usr" >/dev/null
cd "$work/usr"

desktop="share/applications/$id.desktop"
metainfo="share/metainfo/$id.metainfo.xml"
page=share/man/man6/tovrek.6.gz
for f in games/tovrek "$desktop" "$metainfo" "$page" share/doc/tovrek/copyright share/doc/tovrek/changelog.gz \
         "share/icons/hicolor/32x32/apps/$id.png" "share/icons/hicolor/48x48/apps/$id.png" \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$f" ] || { echo "not installed: $f" >&2; exit 1; }
done
[ -x games/tovrek ] || { echo "games/tovrek is not executable" >&2; exit 1; }

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

# The manual page renders without a warning from man or groff, and says what the program is.
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >"$work/page.txt") ||
  { echo "man -l failed: $warnings" >&2; exit 1; }
[ -z "$warnings" ] || { echo "man -l warns:" >&2; echo "$warnings" >&2; exit 1; }
grep -q "tovrek - watch a knight tour" "$work/page.txt" || { echo "the manual page has no NAME line" >&2; exit 1; }

# The pieces name each other: the entry runs the installed binary and shows the installed icon, and
# the metainfo launches the entry.
key() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(key Exec)" = tovrek ] || { echo "Exec is not the installed binary: $(key Exec)" >&2; exit 1; }
[ "$(key Icon)" = "$id" ] || { echo "Icon is not $id: $(key Icon)" >&2; exit 1; }
grep -q "<id>$id</id>" "$metainfo" || { echo "metainfo id is not $id" >&2; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  { echo "metainfo does not launch $id.desktop" >&2; exit 1; }
for size in 32 48 128 256; do
  f="share/icons/hicolor/${size}x${size}/apps/$id.png"
  [ ! -e "$f" ] || file "$f" | grep -q "PNG image data, $size x $size," ||
    { echo "$f is not a $size x $size PNG: $(file -b "$f")" >&2; exit 1; }
done
echo "install tree: ok"
