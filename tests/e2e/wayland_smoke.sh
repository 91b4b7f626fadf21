#!/usr/bin/env bash
# Runs the program natively on Wayland (a headless weston) and checks, from the Wayland protocol
# log, that its main window appears with its title and app id and draws a frame. The log names an
# object wl_surface@13 before libwayland 1.23 (Debian 12) and wl_surface#13 since (Debian 13).
# Usage: script/with-weston wayland_smoke.sh PROGRAM
set -euo pipefail
program="$1"

# Inside script/with-weston, which starts the compositor and sets XDG_RUNTIME_DIR.
log=$(mktemp)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -f "$log"
}
trap cleanup EXIT

WAYLAND_DEBUG=1 "$program" 2>"$log" &
app_pid=$!
for _ in $(seq 1 100); do
  if grep -q "set_title(\"One Of Velnor's Programs \")" "$log" &&
     grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$log"; then
    grep -o 'set_app_id("[^"]*")' "$log" | head -1
    kill -0 "$app_pid" || { echo "the program ended by itself"; exit 1; }
    echo "wayland: the main window is up and drawn"
    exit 0
  fi
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
echo "wayland: no main window"
grep -v '^\[' "$log" | tail -20
exit 1
