#!/usr/bin/env bash
# Runs the program natively on Wayland (a headless weston) and checks, from the Wayland protocol
# log, that its main window appears with its title and app id and draws a frame. The log names an
# object wl_surface@13 before libwayland 1.23 (Debian 12) and wl_surface#13 since (Debian 13).
# Usage: wayland_smoke.sh PROGRAM
set -euo pipefail
program="$1"

runtime=$(mktemp -d)
chmod 700 "$runtime"
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null || true
  [ -n "${weston_pid:-}" ] && kill "$weston_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$runtime"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR="$runtime"

weston --backend=headless-backend.so --socket=tovrek-wayland --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 1 100); do
  [ -S "$runtime/tovrek-wayland" ] && break
  sleep 0.05
done
[ -S "$runtime/tovrek-wayland" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }

unset DISPLAY
WAYLAND_DISPLAY=tovrek-wayland QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "$program" 2>"$runtime/app.log" &
app_pid=$!
for _ in $(seq 1 100); do
  if grep -q "set_title(\"One Of Velnor's Programs \")" "$runtime/app.log" &&
     grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$runtime/app.log"; then
    grep -o 'set_app_id("[^"]*")' "$runtime/app.log" | head -1
    kill -0 "$app_pid" || { echo "the program ended by itself"; exit 1; }
    echo "wayland: the main window is up and drawn"
    exit 0
  fi
  kill -0 "$app_pid" 2>/dev/null || break
  sleep 0.1
done
echo "wayland: no main window"
grep -v '^\[' "$runtime/app.log" | tail -20
exit 1
