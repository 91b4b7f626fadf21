#!/usr/bin/env bash
# The build's date comes from SOURCE_DATE_EPOCH when it is set, and the settings reach the header as
# the C++ string literals they were, whatever characters they hold.
# Usage: check-buildinfo.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src="$1" work="$2"
rm -rf "$work" && mkdir -p "$work"
write() {
  cmake -DTEMPLATE="$src/program/buildinfo.h.in" -DOUTPUT="$work/$1" -DPROGRAM_NAME=Tovrek -DDESKTOP_ID=io.example.Id \
        -DCONTACT_EMAIL="$2" -DBUILD_PLACE="$3" -P "$src/program/buildinfo.cmake"
}

SOURCE_DATE_EPOCH=1700000000 write a.h someone@example.org 'Room "7" \ east'
grep -qF 'kDate[] = "2023-11-14";' "$work/a.h" || { echo "date is not SOURCE_DATE_EPOCH's:" >&2; cat "$work/a.h" >&2; exit 1; }
grep -qF 'kPlace[] = "Room \"7\" \\ east";' "$work/a.h" || { echo "place not escaped:" >&2; cat "$work/a.h" >&2; exit 1; }
grep -qF 'kDesktopId[] = "io.example.Id";' "$work/a.h"
grep -qF 'kProgramName[] = "Tovrek";' "$work/a.h"

# The same inputs give the same file, byte for byte.
SOURCE_DATE_EPOCH=1700000000 write b.h someone@example.org 'Room "7" \ east'
cmp "$work/a.h" "$work/b.h"

# The header compiles, and its strings read back as given.
cat >"$work/check.cpp" <<'CPP'
#include <cstring>
#include "a.h"
int main() { return std::strcmp(tovrek::build::kPlace, "Room \"7\" \\ east") != 0; }
CPP
c++ -std=c++20 -Wall -Wextra -Werror -I"$work" "$work/check.cpp" -o "$work/check"
"$work/check"
echo "build info: ok"
