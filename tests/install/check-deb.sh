#!/usr/bin/env bash
# Builds the DEB package and checks its contents and control fields.
# Usage: check-deb.sh BUILD_DIR WORK_DIR DESKTOP_ID
set -euo pipefail
build="$1" work="$2" id="$3"
rm -rf "$work"
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
debs=("$work"/tovrek_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single tovrek package in $work" >&2; exit 1; }
deb="${debs[0]}"

contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
for f in ./usr/games/tovrek "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml" \
         "./usr/share/icons/hicolor/48x48/apps/$id.png" "./usr/share/icons/hicolor/scalable/apps/$id.svg" \
         ./usr/share/man/man6/tovrek.6.gz ./usr/share/doc/tovrek/copyright ./usr/share/doc/tovrek/changelog.gz; do
  grep -qxF "$f" <<<"$contents" || { echo "not in the package: $f" >&2; exit 1; }
done

[ "$(dpkg-deb -f "$deb" Package)" = tovrek ]
depends=$(dpkg-deb -f "$deb" Depends)
# The shared libraries come from dpkg-shlibdeps; the window-system plugins are loaded at run time.
# Debian 13 renamed the Qt libraries for its 64-bit time (libqt6core6t64).
for d in libqt6widgets6 libqt6gui6 libqt6core6 libc6 qt6-qpa-plugins; do
  grep -qE "(^|, )$d(t64)?( |,|$)" <<<"$depends" || { echo "Depends lacks $d: $depends" >&2; exit 1; }
done
# Debian's own checks find no error and no warning (its notes, level I, are not findings).
if ! report=$(lintian --fail-on error,warning "$deb" 2>&1); then
  echo "lintian finds errors or warnings in the package:" >&2
  grep -v 'root privileges' <<<"$report" >&2
  exit 1
fi
echo "package: ok ($(basename "$deb"))"
